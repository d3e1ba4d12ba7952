/*
 * Opens each entry dialog in turn and walks it with Tab. Each data row gives an index into a table
 * of factories. The dialog is built from the document, context and persistent lists prepared in
 * preparer. Tab is pressed from the first expected control until the focus comes back to it. The
 * controls visited are then checked against those that should take the focus: each one reached,
 * each group of radio buttons reached once, and no other stop.
 */
#include "document/assistant.h"
#include "document/impression.h"
#include "document/modeaffichage.h"
#include "document/optionsfiche.h"
#include "explorer/optionscheptel.h"
#include "pages/animal/editiongeneral.h"
#include "pages/animal/nouveauquotidien.h"
#include "pages/animal/nouveaurepas.h"
#include "pages/animal/nouveausoins.h"
#include "pages/animal/nouvellemensuration.h"
#include "pages/animal/nouvelleobservation.h"
#include "pages/animal/nouvellereproduction.h"
#include "pages/keeping/modifdangers.h"
#include "pages/keeping/nouveauproprietaire.h"
#include "pages/keeping/nouveauterrarium.h"
#include "pages/keeping/nouvelevenementlot.h"
#include "pages/keeping/nouvellevariation.h"
#include "testfiche.h"
#include "tools/dialoguememos.h"
#include "tools/gestiongardemanger.h"
#include "widgets/saisie.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// Every control Tab may stop at: shown, enabled and taking the focus by Tab.
// A group of radio buttons is one stop, where the arrows move on: its
// buttons are left out here and counted apart.
QList<QWidget*> controlesTabulables(QWidget* dialogue) {
    // The list follows findChildren order, and its first entry is where the tour starts; the test
    // never compares it with the order in which Tab moves.
    QList<QWidget*> controles;
    for (QWidget* w : dialogue->findChildren<QWidget*>()) {
        // A control with a focus proxy passes its focus on to the proxy, so only the proxy is
        // expected as a stop.
        if (w->isVisibleTo(dialogue) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) != 0 &&
            w->focusProxy() == nullptr && qobject_cast<QRadioButton*>(w) == nullptr) {
            controles.append(w);
        }
    }
    return controles;
}

// Builds the name used in the failure message: the class name followed by the accessible name or,
// failing that, the button text, as in QPushButton « OK ».
QString nomDe(const QWidget* w) {
    QString nom = w->accessibleName();
    if (nom.isEmpty()) {
        if (const auto* bouton = qobject_cast<const QAbstractButton*>(w)) {
            nom = bouton->text();
        }
    }
    return QStringLiteral("%1 « %2 »").arg(QString::fromLatin1(w->metaObject()->className()), nom);
}

} // namespace

// Tab walks each entry dialog from its first field to OK and round again,
// stopping at every control once: none is left out of reach, no pair of
// controls keeps the focus between them, and a multi-line box passes Tab on.
class TestTabulation : public CTestFiche {
    Q_OBJECT

private slots:
    void tabReachesEveryControl_data();
    void tabReachesEveryControl();

private:
    void preparer() override;

    // These records outlive each dialog that edits them by reference, since they are members of
    // the test object.
    CFGeneral general_;
    CFDanger danger_;
};

// Seeds the fiche and the remembered lists so that the dialogs built from them have entries to
// show and a terrarium to work on.
void TestTabulation::preparer() {
    preparerFiche();
    contexte_->cheminDonnees = VIVADEX_DONNEES "/D";
    persistant_.typesNourriture = {"Souris"};
    persistant_.problemesSoins = {"Acariens"};
    persistant_.medicamentsSoins = {"Bétadine"};
    persistant_.typesEvenementLot = {"Naissance"};
    document_->fiche().terrariums.emplace_back();
}

void TestTabulation::tabReachesEveryControl_data() {
    QTest::addColumn<int>("dialogue");
    // The rows are numbered by position, so this list of names must stay in the same order as the
    // factories in tabReachesEveryControl.
    const char* noms[] = {"repas",
                          "soins",
                          "reproduction",
                          "observation",
                          "quotidien",
                          "mensuration",
                          "propriétaire",
                          "lot",
                          "terrarium 1",
                          "terrarium 2",
                          "variation",
                          "venimeux",
                          "général",
                          "mémos",
                          "garde manger",
                          "options de la fiche",
                          "mode d'affichage",
                          "options du cheptel",
                          "impression",
                          "assistant",
                          "saisie"};
    for (int i = 0; i < static_cast<int>(std::size(noms)); ++i) {
        QTest::newRow(noms[i]) << i;
    }
}

void TestTabulation::tabReachesEveryControl() {
    QFETCH(int, dialogue);
    const CContexte& c = *contexte_;
    CVivadexDoc* d = document_.get();
    const CModeSaisie n = CModeSaisie::nouveau();
    // Each lambda captures locals by reference, which holds because only the one picked by the row
    // is called, within this function.
    const std::function<QDialog*()> fabriques[] = {
        [&] { return new CNouveauRepas(c, d, n); },
        [&] { return new CNouveauSoins(c, d, n); },
        [&] { return new CNouvelleReproduction(c, d, n); },
        [&] { return new CNouvelleObservation(c, d, n); },
        [&] { return new CNouveauQuotidien(c, d, n); },
        [&] { return new CNouvelleMensuration(c, d, n); },
        [&] { return new CNouveauProprietaire(c, d, n); },
        [&] { return new CNouvelEvenementLot(c, d, n); },
        [&] { return new CNouveauTerrarium1(c, d, n, 1); },
        [&] { return new CNouveauTerrarium2(c, d, n, CFTerrarium()); },
        [&] { return new CNouvelleVariation(c, *d, 0, n); },
        [&] { return new CModifDangers(danger_); },
        [&] { return new CEditionGeneral(c, general_); },
        [&] { return new CDialogueMemos(persistant_, plateforme(), horloge_); },
        [&] { return new CGestionGardeManger(c, CModeStock::Ajout); },
        [&] { return new COptionsFiche(d->fiche(), plateforme()); },
        [&] { return new CModeAffichage(d->fiche(), plateforme()); },
        [&] { return new COptionsCheptel(c); },
        [&] { return new CChoixImpressionDialogue(c); },
        [&] { return new CAssistant(*d, c); },
        [&] { return new CSaisie(QStringLiteral("Nom :")); },
    };
    // The dialog is owned here, so it is deleted even when a QVERIFY returns early.
    std::unique_ptr<QDialog> fenetre(fabriques[dialogue]());
    fenetre->show();

    // Key clicks go to the focus widget, so the window must be active before the tour starts.
    QVERIFY(QTest::qWaitForWindowActive(fenetre.get()));
    const QList<QWidget*> attendus = controlesTabulables(fenetre.get());
    QVERIFY(!attendus.isEmpty());
    attendus.first()->setFocus(Qt::TabFocusReason);
    // A date or time box takes Tab from one of its parts to the next before
    // it lets the focus go: the same box may keep it for a few presses.
    QList<QWidget*> vus{attendus.first()};
    // The cap is four presses per expected control, enough for date boxes that keep the focus
    // across their parts. With 5 controls, the tour gives up after 20 presses and leaves the
    // missing controls to be reported.
    for (int pas = 0; pas < 4 * attendus.size(); ++pas) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus != nullptr, "le focus a quitté le dialogue");
        if (focus == vus.first()) {
            break;
        }
        // Repeated stops on the same box are recorded once.
        if (!vus.contains(focus)) {
            vus.append(focus);
        }
    }
    // Radio buttons were left out of the expected list; each one reached stands for its group.
    const qsizetype radios = std::count_if(vus.begin(), vus.end(), [](QWidget* w) {
        return qobject_cast<QRadioButton*>(w) != nullptr;
    });
    const auto groupes = fenetre->findChildren<QButtonGroup*>();
    // A group counts only if at least one of its radio buttons is enabled. So each such group must
    // be reached by exactly one radio button.
    const qsizetype groupesRadios = std::count_if(groupes.begin(), groupes.end(), [](auto* g) {
        const QList<QAbstractButton*> boutons = g->buttons();
        return std::any_of(boutons.begin(), boutons.end(), [](QAbstractButton* b) {
            return qobject_cast<QRadioButton*>(b) != nullptr && b->isEnabled();
        });
    });
    QCOMPARE(radios, groupesRadios);
    QStringList manquants;
    for (QWidget* w : attendus) {
        if (!vus.contains(w)) {
            manquants << nomDe(w);
        }
    }
    // The message names every control that the tour never reached, not only the first one.
    QVERIFY2(manquants.isEmpty(), qPrintable(QStringLiteral("hors d'atteinte : ") +
                                             manquants.join(QStringLiteral(", "))));
    // The tour closes on its start: the last control leads back to the first.
    QCOMPARE(QApplication::focusWidget(), vus.first());
    // Apart from radio buttons, there is no stop beyond the expected ones. For example, 6 expected
    // controls and one radio group give 7 stops.
    QCOMPARE(vus.size() - radios, attendus.size());
    for (QPlainTextEdit* texte : fenetre->findChildren<QPlainTextEdit*>()) {
        // A multi-line box must hand Tab on to the next control rather than insert a tab
        // character.
        QVERIFY(texte->tabChangesFocus());
    }
}

QTEST_MAIN(TestTabulation)
#include "tabulation_test.moc"
