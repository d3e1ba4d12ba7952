/*
 * Drives the general-information editing dialog, the read-only view of a relative and the general
 * page of the document view through Qt Test, checking what each writes back into a CFGeneral
 * record or into the fiche. preparer installs a fresh data folder, empties the remembered lists,
 * fixes the clock at 12/12/2026 10:00 and builds the context that every dialog opened by ouvrir
 * shares. A dialog reads its CFGeneral when built and writes it back on accept, so tests change
 * widgets, accept, then compare the record's strings. plateforme() is scripted beforehand with
 * prevoirDialogue and collects the texts and messages shown, which tests read back with
 * prendreTextes and prendreMessages.
 */
#include "document/vivadexview.h"
#include "environnementtest.h"
#include "horloge.h"
#include "pages/animal/affichagegeneral.h"
#include "pages/animal/editiongeneral.h"
#include "pages/animal/general.h"
#include "pages/animal/vuegeneral.h"
#include "pages/fiche/vivadexdoc.h"
#include "persistant.h"
#include "testinterface.h"
#include "widgets/listesouvenirs.h"
#include "widgets/selecteurs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Casts a widget handed back by controle() to the concrete control a field uses; qobject_cast
// returns nullptr when the widget is of another type, so the type asked for must match the
// dialog's control.
template <class T> T* en(QWidget* w) {
    return qobject_cast<T*>(w);
}

} // namespace

// Fixture holding the installation, remembered lists and fixed clock that the dialogs see through
// contexte_.
class TestGeneral : public CTestInterface {
    Q_OBJECT

private slots:
    void unusualAnswersComeBackNormalised();
    void arrivalWithoutDateBecomesToday();
    void newGenusGoesFirstOnce();
    void unreadableDatesAreKeptAndTickingStartsAtToday();
    void removingForgetsTheSelectedEntry();
    void speciesChoiceFillsTheNineteenFields();
    void lotRule();
    void aRelativeIsShownReadOnly();
    void damagedDatabaseIsReported();
    void pageEditsThroughTheDialogUnlessReadOnly();
    void pageButtonsShowTheirTabWhateverTheDisplayMode();
    void pageButtonsShowTheirTabWhateverTheDisplayMode_data();

private:
    // Rebuilds the fixture; the context is built last because it takes the installation's data
    // path, persistant_ and horloge_, which must already be set up.
    void preparer() override;
    // Each call builds a new dialog on the shared context; general is the record that accept fills
    // in, so it must stay alive while the dialog is used.
    std::unique_ptr<CEditionGeneral> ouvrir(CFGeneral& general);

    std::unique_ptr<CInstallationTest> installation_;
    std::unique_ptr<CContexte> contexte_;
    // Remembered lists (genres, especes) that dialogs read when built and then extend or shrink;
    // tests set them before ouvrir and read them afterwards.
    CPersistant persistant_;
    // Its fixed moment is the "today" that an unknown arrival date and a newly ticked date picker
    // take.
    CHorloge horloge_;
};

void TestGeneral::preparer() {
    installation_ = std::make_unique<CInstallationTest>();
    installation_->installer();
    // Reset to a default object so entries remembered by an earlier test do not show up in the
    // next test's drop-downs.
    persistant_ = CPersistant();
    horloge_.fixer(CMoment{2026, 12, 12, 10, 0, 0});
    contexte_ = std::make_unique<CContexte>(
        CContexte{plateforme(), persistant_, horloge_, installation_->cheminDonnees()});
}

std::unique_ptr<CEditionGeneral> TestGeneral::ouvrir(CFGeneral& general) {
    return std::make_unique<CEditionGeneral>(*contexte_, general);
}

// Stored answers outside the dialog's choices are mapped on opening: "male" checks button 2,
// written back as "Juvénile ou indéterminé", and "Peut-être" shows as "?". An empty lot answer
// comes back as "Non".
void TestGeneral::unusualAnswersComeBackNormalised() {
    CFGeneral general;
    general.sexe = "male";
    general.neCaptif = "Peut-être";
    general.autotomie = "Oui";
    auto d = ouvrir(general);
    QCOMPARE(d->sexe()->checkedId(), 2);
    QCOMPARE(en<QComboBox>(d->controle(&CFGeneral::neCaptif))->currentText(), QStringLiteral("?"));
    // The dialog stays usable after accept, so the same dialog is changed and accepted a second
    // time below.
    d->accept();
    QCOMPARE(general.sexe, std::string("Juvénile ou indéterminé"));
    QCOMPARE(general.neCaptif, std::string("?"));
    QCOMPARE(general.autotomie, std::string("Oui"));
    QCOMPARE(general.estUnLot, std::string("Non"));
    // Button 0 is the choice written back as "Mâle".
    d->sexe()->button(0)->click();
    d->accept();
    QCOMPARE(general.sexe, std::string("Mâle"));
}

// Only the arrival date takes today's date when unknown; departure keeps its "?" and a partial
// birth date such as "?/?/2018" is kept as typed.
void TestGeneral::arrivalWithoutDateBecomesToday() {
    CFGeneral general;
    general.dateArrivee = "?";
    general.dateDepart = "?";
    general.dateDeces = "";
    general.dateNaissance = "?/?/2018";
    auto d = ouvrir(general);
    // A "?" date opens with its picker unticked, that is with no date value.
    QVERIFY(!en<CSelecteurDate>(d->controle(&CFGeneral::dateDepart))->date().has_value());
    d->accept();
    QCOMPARE(general.dateArrivee, std::string("12/12/2026"));
    QCOMPARE(general.dateDepart, std::string("?"));
    // An empty date, untouched, stays as stored.
    QCOMPARE(general.dateDeces, std::string(""));
    QCOMPARE(general.dateNaissance, std::string("?/?/2018"));

    // Dates are written day/month/year without leading zeros: 5 March 2025 gives "5/3/2025".
    en<CSelecteurDate>(d->controle(&CFGeneral::dateDepart))->definirDate(QDate(2025, 3, 5));
    d->accept();
    QCOMPARE(general.dateDepart, std::string("5/3/2025"));
}

// Text that no picker can read is kept on accept as long as its picker is not touched.
void TestGeneral::unreadableDatesAreKeptAndTickingStartsAtToday() {
    CFGeneral general;
    general.dateArrivee = "printemps 2019";
    general.dateDeces = "vers 2010";
    general.dateDepart = "?";
    auto d = ouvrir(general);
    d->accept();
    QCOMPARE(general.dateArrivee, std::string("printemps 2019"));
    QCOMPARE(general.dateDeces, std::string("vers 2010"));
    QCOMPARE(general.dateDepart, std::string("?"));

    // Ticking a date the fiche did not have starts at today.
    auto* depart = en<CSelecteurDate>(d->controle(&CFGeneral::dateDepart));
    depart->caseValeur()->click();
    QCOMPARE(depart->date(), std::optional(QDate(2026, 12, 12)));
    // A change of the picker replaces what could not be read.
    en<CSelecteurDate>(d->controle(&CFGeneral::dateDeces))->caseValeur()->click();
    // Setting the editor's date directly also counts as a change: "printemps 2019" becomes
    // "1/4/2019".
    en<CSelecteurDate>(d->controle(&CFGeneral::dateArrivee))->editeur()->setDate(QDate(2019, 4, 1));
    d->accept();
    QCOMPARE(general.dateDepart, std::string("12/12/2026"));
    QCOMPARE(general.dateDeces, std::string("12/12/2026"));
    QCOMPARE(general.dateArrivee, std::string("1/4/2019"));
}

// A typed genus that is not remembered goes to the front of persistant_.genres, and is matched
// without regard to case on later openings.
void TestGeneral::newGenusGoesFirstOnce() {
    persistant_.genres = {"Boa", "Python"};
    CFGeneral general;
    auto d = ouvrir(general);
    auto* genre = d->souvenir(&CFGeneral::genre)->deroulant();
    QCOMPARE(genre->count(), 2);
    genre->setEditText("Morelia");
    d->accept();
    // "Morelia" is placed ahead of the two entries already there, which keep their order.
    QCOMPARE(persistant_.genres, (std::vector<std::string>{"Morelia", "Boa", "Python"}));
    QCOMPARE(general.genre, std::string("Morelia"));

    // Now an entry (case ignored): nothing more is added, and the entry's
    // own spelling is shown.
    general.genre = "MORELIA";
    auto encore = ouvrir(general);
    QCOMPARE(encore->souvenir(&CFGeneral::genre)->texte(), QStringLiteral("Morelia"));
    encore->accept();
    QCOMPARE(persistant_.genres.size(), std::size_t{3});
}

// The remove button forgets the selected entry from persistant_ at once; rejecting the dialog
// afterwards does not bring it back.
void TestGeneral::removingForgetsTheSelectedEntry() {
    persistant_.genres = {"Boa", "Python"};
    persistant_.especes = {"regius"};
    CFGeneral general;
    general.genre = "Python";
    general.espece = "regius";
    auto d = ouvrir(general);
    // The etat field offers no remove button at all.
    QVERIFY(d->souvenir(&CFGeneral::etat)->boutonEnlever() == nullptr);
    d->souvenir(&CFGeneral::genre)->boutonEnlever()->click();
    QCOMPARE(persistant_.genres, std::vector<std::string>{"Boa"});
    // Every drop-down is filled again, and loses its text.
    QCOMPARE(d->souvenir(&CFGeneral::espece)->texte(), QString());
    d->reject();
    QCOMPARE(persistant_.genres, std::vector<std::string>{"Boa"});
}

// Choosing a species from the bundled database fills the taxonomy and care fields of the record
// and leaves the pet name alone.
void TestGeneral::speciesChoiceFillsTheNineteenFields() {
    CFGeneral general;
    general.genre = "Autre";
    general.petitNom = "Kaa";
    auto d = ouvrir(general);
    QVERIFY(
        d->nombreEspeces()->text().startsWith("Choix d'une espèce dans la base de donnée des "));
    QVERIFY(d->filtre()->findText("Serpent") >= 0);
    // The filter narrows the species list to one order before the choice is looked up by its
    // display text.
    d->filtre()->setCurrentIndex(d->filtre()->findText("Serpent"));
    const int royal = d->choixEspece()->findText("Python regius");
    QVERIFY(royal >= 0);
    d->choixEspece()->setCurrentIndex(royal);
    // In Qt, setCurrentIndex alone does not emit activated, and activated is what fills the
    // fields, so the test emits it by hand.
    emit d->choixEspece()->activated(royal);
    d->accept();
    QCOMPARE(general.genre, std::string("Python"));
    QCOMPARE(general.espece, std::string("regius"));
    QCOMPARE(general.nomVernaculaire, std::string("Python royal"));
    QCOMPARE(general.famille, std::string("Pythonidae"));
    QCOMPARE(general.ordre, std::string("Serpent"));
    QCOMPARE(general.ageAdulte, std::string("3 ans"));
    QCOMPARE(general.chuteTemperature, std::string("4"));
    QCOMPARE(general.petitNom, std::string("Kaa"));

    // vider clears every field that the species choice filled, but not petitNom.
    d->vider();
    d->accept();
    QCOMPARE(general.genre, std::string());
    QCOMPARE(general.tempsIncubation, std::string());
    QCOMPARE(general.petitNom, std::string("Kaa"));
}

// Unticking the lot box disables the number of individuals and clears it, so accept writes "Non"
// and an empty count.
void TestGeneral::lotRule() {
    CFGeneral general;
    general.estUnLot = "Oui";
    general.nombreIndividus = "12";
    auto d = ouvrir(general);
    auto* nombre = en<QLineEdit>(d->controle(&CFGeneral::nombreIndividus));
    QVERIFY(nombre->isEnabled());
    QCOMPARE(nombre->text(), QStringLiteral("12"));
    en<QCheckBox>(d->controle(&CFGeneral::estUnLot))->click();
    QVERIFY(!nombre->isEnabled());
    QVERIFY(nombre->text().isEmpty());
    d->accept();
    QCOMPARE(general.estUnLot, std::string("Non"));
    QCOMPARE(general.nombreIndividus, std::string());
}

// A relative is shown as the page shows a fiche: text, no box to type in,
// no drop-down, and a way out by the keyboard.
void TestGeneral::aRelativeIsShownReadOnly() {
    CFGeneral parent;
    parent.genre = "Python";
    parent.petitNom = "Grand-père";
    // The view takes only the record, with no context, and shows its fields as labels.
    CVueGeneral d(parent);
    QCOMPARE(d.windowTitle(), QStringLiteral("Informations générales"));
    QVERIFY(d.affichage()->textes().contains("Python"));
    QCOMPARE(d.affichage()->petitNom()->text(), QStringLiteral("Grand-père"));
    QVERIFY(d.findChildren<QLineEdit*>().isEmpty());
    QVERIFY(d.findChildren<QComboBox*>().isEmpty());
    for (QPlainTextEdit* texte : d.findChildren<QPlainTextEdit*>()) {
        QVERIFY(texte->isReadOnly());
    }
    d.show();
    // Escape closes the dialog, which then reports Rejected.
    QTest::keyClick(&d, Qt::Key_Escape);
    QCOMPARE(d.result(), int(QDialog::Rejected));
}

// Overwriting the species database in the program folder makes it unreadable; opening the dialog
// reports this and leaves the species count at 0 and the filter empty.
void TestGeneral::damagedDatabaseIsReported() {
    QFile base(installation_->programme() + "/Data/BaseDeDonneeEspeces.dat");
    QVERIFY(base.open(QIODevice::WriteOnly | QIODevice::Truncate));
    base.write("pas de marque\n");
    base.close();
    CFGeneral general;
    auto d = ouvrir(general);
    // Exactly one text is collected: the database error.
    QCOMPARE(plateforme().prendreTextes(),
             QStringList{"Le fichier de la base de donnée n'est pas correct.\nIl a sans doute "
                         "été modifié."});
    QCOMPARE(d->nombreEspeces()->text(),
             QStringLiteral("Choix d'une espèce dans la base de donnée des 0 espèces :"));
    QCOMPARE(d->filtre()->count(), 0);
}

// modifier opens CEditionGeneral through plateforme(), which runs the scripted lambda on it;
// accepting copies the edited record into the document and marks it modified.
void TestGeneral::pageEditsThroughTheDialogUnlessReadOnly() {
    CVivadexDoc document;
    CVivadexView vue(document, *contexte_);
    // Tab 0 of the view holds the general page.
    auto* page = qobject_cast<CGeneral*>(vue.onglets()->widget(0));
    QVERIFY(page != nullptr);
    plateforme().prevoirDialogue<CEditionGeneral>([](CEditionGeneral& d) {
        qobject_cast<QLineEdit*>(d.controle(&CFGeneral::petitNom))->setText("<i>Kaa</i>");
        d.accept();
    });
    page->modifier();
    QCOMPARE(document.fiche().general.petitNom, std::string("<i>Kaa</i>"));
    // Shown as typed, brackets included.
    for (QLabel* etiquette : {page->petitNom(), vue.titre(), vue.sousTitre()}) {
        QCOMPARE(etiquette->textFormat(), Qt::PlainText);
    }
    // The view's title shows the pet name.
    QCOMPARE(vue.titre()->text(), QStringLiteral("<i>Kaa</i>"));
    QVERIFY(document.estModifie());

    // Rejecting leaves the fiche as it was, even though the dialog's text was changed.
    plateforme().prevoirDialogue<CEditionGeneral>([](CEditionGeneral& d) {
        qobject_cast<QLineEdit*>(d.controle(&CFGeneral::petitNom))->setText("Autre");
        d.reject();
    });
    page->modifier();
    QCOMPARE(document.fiche().general.petitNom, std::string("<i>Kaa</i>"));

    // A read-only fiche refuses before any dialog opens, and only the message with its title is
    // collected.
    document.fiche().lectureSeule = 1;
    page->modifier();
    QCOMPARE(plateforme().prendreMessages(),
             (QList<CPlateformeScenario::CEchange>{{"Cette fiche est en lecture seule", "!!!!"}}));
}

// Data-driven: for each display mask, clicking the general page's button named bouton must make
// the tab named onglet current.
void TestGeneral::pageButtonsShowTheirTabWhateverTheDisplayMode() {
    QFETCH(int, masque);
    QFETCH(QString, bouton);
    QFETCH(QString, onglet);
    CVivadexDoc document;
    document.fiche().modeAffichage = masque;
    CVivadexView vue(document, *contexte_);
    // Every button on the general page whose text matches is clicked; when none matches, the
    // current tab stays unchanged.
    for (QPushButton* b : vue.onglets()->widget(0)->findChildren<QPushButton*>()) {
        if (b->text() == bouton) {
            b->click();
        }
    }
    QCOMPARE(vue.onglets()->tabText(vue.onglets()->currentIndex()), onglet);
}

void TestGeneral::pageButtonsShowTheirTabWhateverTheDisplayMode_data() {
    QTest::addColumn<int>("masque");
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<QString>("onglet");
    QTest::newRow("toute la fiche, Dangers") << 0x7FFF << "Dangers"
                                             << "Venimeux";
    QTest::newRow("toute la fiche, Propriétaires") << 0x7FFF << "Propriétaires"
                                                   << "Propriétaires";
    QTest::newRow("ophidien confirmé, Dangers") << 0x487D << "Dangers"
                                                << "Venimeux";
    QTest::newRow("ophidien confirmé, Propriétaires") << 0x487D << "Propriétaires"
                                                      << "Propriétaires";
    // The row named for a missing tab expects the general tab to stay current after the Dangers
    // click.
    QTest::newRow("sans l'onglet, rien ne change") << 0x101F << "Dangers"
                                                   << "Informations générales";
}

QTEST_MAIN(TestGeneral)
#include "general_test.moc"
