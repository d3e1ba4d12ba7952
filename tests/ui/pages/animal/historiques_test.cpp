/*
 * Exercises the care, breeding, observation and daily-log pages of the document view and their
 * entry dialogs. preparer fills the fiche with two care records, one breeding event, one
 * observation and five daily entries before opening the view. Pages are reached by tab index
 * through page<T>: 1 daily, 4 care, 5 breeding, 7 observations. Dialogs are either scripted
 * through plateforme() and opened by a page's ajouter or modifier, or built directly with a
 * CModeSaisie: nouveau appends a record, edition(i) rewrites record i, and detache fills only
 * enregistrement(), with no document. persistant_ holds the remembered problem, medicine and event
 * names that dialogs read and change.
 */
#include "enregistrements.h"
#include "fichierfiche.h"
#include "lignes.h"
#include "pages/animal/nouveauquotidien.h"
#include "pages/animal/nouveausoins.h"
#include "pages/animal/nouvelleobservation.h"
#include "pages/animal/nouvellereproduction.h"
#include "pages/animal/observations.h"
#include "pages/animal/quotidien.h"
#include "pages/animal/reproduction.h"
#include "pages/animal/soins.h"
#include "testfiche.h"
#include "widgets/listesouvenirs.h"
#include "widgets/selecteurs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using CEchanges = QList<CPlateformeScenario::CEchange>;

} // namespace

// The care, reproduction, observation and daily pages over the dated-list
// mechanism: what is particular to each.
class TestHistoriques : public CTestFiche {
    Q_OBJECT

private slots:
    void eachPageListsItsRecordsNewestFirst();
    void careRemembersProblemsAndMedicines();
    void breedingEventsAndTheirTime();
    void anEntryConfirmedUntouchedStaysAsStored();
    void anUntitledObservationIsListedAndModified();
    void detachedDialogsTouchNoFiche();
    void dailyLogFilterAndRows();
    void dailyLogFilterAndRows_data();
    void dailyLogAsksBeforeItRefuses();
    void dailyEventNeedsAKind();
    void everythingComesBackAfterSavingAndReopening();

private:
    void preparer() override;
};

void TestHistoriques::preparer() {
    // The clock at 12/12/2026 9:05:00 gives new records the date "12/12/2026" and, for breeding,
    // the time "9 : 5 : 0".
    preparerFiche(CMoment{2026, 12, 12, 9, 5, 0});
    CFicheVivadex& f = document_->fiche();
    f.soins.resize(2);
    f.soins[0].date = "1/3/2026";
    f.soins[0].probleme = "Acariens";
    f.soins[1].date = "?";
    f.soins[1].probleme = "Mue difficile";
    f.reproductions.emplace_back().evenement = "Ponte";
    f.reproductions.back().date = "4/5/2026";
    f.observations.emplace_back().titre = "Chasse";
    f.observations.back().date = "?";
    // Entry 2, "Bain", is not one of the daily page's kinds: it is not listed even with all five
    // filters ticked, and it opens with no kind selected.
    f.quotidiens = {quotidien("Mue", "1/1/2026"), quotidien("Déjection", "2/1/2026"),
                    quotidien("Bain", "3/1/2026"), quotidien("Mue", "4/1/2026"),
                    quotidien("Changement de l'eau", "5/1/2026")};
    ouvrirVue();
}

// Rows come last record first, each as "date : title"; soins[1], dated "?", is listed above
// soins[0].
void TestHistoriques::eachPageListsItsRecordsNewestFirst() {
    QCOMPARE(lignesDe(page<CSoins>(4)->liste()),
             QStringList({"? : Mue difficile", "1/3/2026 : Acariens"}));
    QCOMPARE(lignesDe(page<CReproduction>(5)->liste()), QStringList{"4/5/2026 : Ponte"});
    QCOMPARE(lignesDe(page<CObservations>(7)->liste()), QStringList{"? : Chasse"});
    QCOMPARE(vue_->onglets()->tabText(1), QStringLiteral("Quotidien"));
    for (const int onglet : {1, 4, 5, 7}) {
        QVERIFY(vue_->onglets()->isTabEnabled(onglet));
    }
}

// A new problem is remembered, while a medicine that matches a remembered entry apart from case is
// not added again.
void TestHistoriques::careRemembersProblemsAndMedicines() {
    persistant_.medicamentsSoins = {"Bétadine"};
    plateforme().prevoirDialogue<CNouveauSoins>([](CNouveauSoins& d) {
        // A new care record opens on today's date.
        QCOMPARE(d.date()->texte(), std::string("12/12/2026"));
        d.probleme()->deroulant()->setEditText("Brûlure");
        d.medicament()->deroulant()->setEditText("bétadine");
        d.dosage()->setText("2 fois par jour");
        d.accept();
    });
    page<CSoins>(4)->ajouter();
    QCOMPARE(persistant_.problemesSoins, std::vector<std::string>{"Brûlure"});
    // An entry in another case is not remembered again.
    QCOMPARE(persistant_.medicamentsSoins, std::vector<std::string>{"Bétadine"});
    QCOMPARE(document_->fiche().soins.back().dosage, std::string("2 fois par jour"));

    // "Suppr." with a typed text forgets nothing; with an entry, it does.
    CNouveauSoins d(*contexte_, document_.get(), CModeSaisie::edition(0));
    QCOMPARE(d.probleme()->texte(), QStringLiteral("Acariens"));
    d.medicament()->deroulant()->setEditText("Bétadine");
    d.medicament()->boutonEnlever()->click();
    QCOMPARE(persistant_.medicamentsSoins.size(), std::size_t{1});
    d.medicament()->definirTexte("Bétadine");
    d.medicament()->boutonEnlever()->click();
    QVERIFY(persistant_.medicamentsSoins.empty());
    // The record edited is shown again, what was typed discarded.
    QCOMPARE(d.probleme()->texte(), QStringLiteral("Acariens"));
}

// A new breeding record takes its time from the clock, and its new event name goes to the front of
// the remembered types.
void TestHistoriques::breedingEventsAndTheirTime() {
    persistant_.typesReproduction = {"Accouplement", "Ponte"};
    CNouvelleReproduction d(*contexte_, document_.get(), CModeSaisie::nouveau());
    d.evenement()->definirTexte("Mise bas");
    d.accept();
    const CFReproduction& nouvelle = document_->fiche().reproductions.back();
    QCOMPARE(nouvelle.heure, std::string("9 : 5 : 0"));
    QCOMPARE(persistant_.typesReproduction.front(), std::string("Mise bas"));

    CNouvelleReproduction sansHeure(*contexte_, document_.get(), CModeSaisie::edition(0));
    sansHeure.heure()->caseValeur()->click();
    sansHeure.evenement()->definirTexte("Ponte");
    // "Ponte" leaves the remembered list; "Mise bas" and "Accouplement" keep their order.
    sansHeure.supprimerEvenement()->click();
    QCOMPARE(persistant_.typesReproduction, (std::vector<std::string>{"Mise bas", "Accouplement"}));
    sansHeure.heure()->caseValeur()->setChecked(false);
    sansHeure.accept();
    // The records that use a forgotten name keep it; the record shown again
    // after "Suppr" keeps its empty time as stored.
    QCOMPARE(document_->fiche().reproductions[0].evenement, std::string("Ponte"));
    QCOMPARE(document_->fiche().reproductions[0].heure, std::string(""));
}

// Values stored in another case than the remembered entries: OK without a
// change keeps them as they are.
void TestHistoriques::anEntryConfirmedUntouchedStaysAsStored() {
    persistant_.problemesSoins = {"Acariens"};
    persistant_.medicamentsSoins = {"Bétadine"};
    persistant_.typesReproduction = {"Ponte"};
    CFicheVivadex& f = document_->fiche();
    f.soins[0].probleme = "acariens";
    f.soins[0].medicament = "BÉTADINE";
    f.reproductions[0].evenement = "ponte";
    // Copy of the whole fiche taken before the dialogs, to compare the two record lists against
    // afterwards.
    const CFicheVivadex avant = f;
    CNouveauSoins soins(*contexte_, document_.get(), CModeSaisie::edition(0));
    soins.accept();
    CNouvelleReproduction reproduction(*contexte_, document_.get(), CModeSaisie::edition(0));
    reproduction.accept();
    QVERIFY(f.soins == avant.soins);
    QVERIFY(f.reproductions == avant.reproductions);
    // Confirming untouched does not add the stored spelling "acariens" to the remembered problems.
    QCOMPARE(persistant_.problemesSoins, std::vector<std::string>{"Acariens"});
}

void TestHistoriques::anUntitledObservationIsListedAndModified() {
    // Observation with a date and no title, appended at the end; marquerModifie makes the page
    // list it.
    document_->fiche().observations.emplace_back().date = "2/2/2026";
    document_->marquerModifie();
    auto* p = page<CObservations>(7);
    // Because it is stored last, it is the first row, shown with an empty title after " : ".
    QCOMPARE(lignesDe(p->liste()).first(), QStringLiteral("2/2/2026 : "));
    plateforme().prevoirDialogue<CNouvelleObservation>([](CNouvelleObservation& d) {
        // modifier edits record 1, the observation just added.
        QCOMPARE(d.mode(), CModeSaisie::edition(1));
        d.texte()->setPlainText("Reste caché le jour");
        d.accept();
    });
    p->modifier();
    QCOMPARE(document_->fiche().observations.size(), std::size_t{2});
    QCOMPARE(document_->fiche().observations[1].note, std::string("Reste caché le jour"));
    // The time stays empty because the dialog left it unset.
    QCOMPARE(document_->fiche().observations[1].heure, std::string(""));
}

// Each dialog built with no document in detache mode keeps its result only in enregistrement(),
// and the fiche is never marked modified.
void TestHistoriques::detachedDialogsTouchNoFiche() {
    CNouveauSoins soins(*contexte_, nullptr, CModeSaisie::detache());
    soins.probleme()->deroulant()->setEditText("Vermifuge");
    soins.accept();
    QCOMPARE(soins.enregistrement().probleme, std::string("Vermifuge"));
    CNouvelleReproduction repro(*contexte_, nullptr, CModeSaisie::detache());
    repro.accept();
    QCOMPARE(repro.enregistrement().date, std::string("12/12/2026"));
    CNouvelleObservation obs(*contexte_, nullptr, CModeSaisie::detache());
    obs.titre()->setText("Groupe calme");
    obs.accept();
    QCOMPARE(obs.enregistrement().titre, std::string("Groupe calme"));
    CNouveauQuotidien quotidien(*contexte_, nullptr, CModeSaisie::detache());
    // Index 2 of the daily kinds is "Changement du substrat".
    quotidien.evenement()->setCurrentIndex(2);
    quotidien.accept();
    QCOMPARE(quotidien.enregistrement().evenement, std::string("Changement du substrat"));
    QVERIFY(!document_->estModifie());
}

// Data-driven: sets the five kind filters to cases and checks the listed rows. It then deletes the
// first row, or, when no row is listed, expects modifier to refuse.
void TestHistoriques::dailyLogFilterAndRows() {
    QFETCH(QList<bool>, cases);
    QFETCH(QStringList, lignes);
    QFETCH(int, effacee);
    auto* p = page<CQuotidien>(1);
    for (int i = 0; i < 5; ++i) {
        // Only boxes whose state differs are clicked, so each filter ends in the wanted state
        // whatever state it started in.
        if (p->filtres()[static_cast<std::size_t>(i)]->isChecked() != cases[i]) {
            p->filtres()[static_cast<std::size_t>(i)]->click();
        }
    }
    QCOMPARE(lignesDe(p->liste()), lignes);
    // Filtering leaves no row selected.
    QCOMPARE(p->liste()->selectedItems().size(), 0);
    if (effacee < 0) {
        p->modifier();
        QCOMPARE(plateforme().prendreTextes(),
                 QStringList{"Sélectionnez d'abord ce qui doit être modifié !"});
        return;
    }
    // The first row goes, and no other record.
    p->liste()->setCurrentRow(0);
    // The deletion asks first; the scripted yes lets it go through, dropping the count from 5 to
    // 4.
    plateforme().prevoirQuestion(true);
    p->supprimer();
    QCOMPARE(document_->fiche().quotidiens.size(), std::size_t{4});
    const auto& q = document_->fiche().quotidiens;
    QVERIFY(std::none_of(q.begin(), q.end(), [&](const CFQuotidien& r) {
        // effacee is the day of the first row's record, for example 5 for "5/1/2026" when all
        // kinds are shown, so that record must be gone.
        return r.date == std::to_string(effacee) + "/1/2026";
    }));
}

void TestHistoriques::dailyLogFilterAndRows_data() {
    QTest::addColumn<QList<bool>>("cases");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<int>("effacee"); // day of the record the first row shows
    QTest::newRow("les cinq") << QList<bool>{true, true, true, true, true}
                              << QStringList{"Changement de l'eau (5/1/2026) : ",
                                             "Mue (4/1/2026) : ", "Déjection (2/1/2026) : ",
                                             "Mue (1/1/2026) : "}
                              << 5;
    QTest::newRow("les mues seules") << QList<bool>{true, false, false, false, false}
                                     << QStringList{"Mue (4/1/2026) : ", "Mue (1/1/2026) : "} << 4;
    QTest::newRow("aucune") << QList<bool>{false, false, false, false, false} << QStringList{}
                            << -1;
}

// Deleting asks its question even with no row selected and only then refuses. On a read-only
// fiche, a no answer does nothing and a yes answer brings the read-only message. Three questions
// are asked and no entry is deleted.
void TestHistoriques::dailyLogAsksBeforeItRefuses() {
    auto* p = page<CQuotidien>(1);
    plateforme().prevoirQuestion(true);
    p->supprimer();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList{"Sélectionnez d'abord ce qui doit être modifié !"});
    document_->fiche().lectureSeule = 1;
    p->liste()->setCurrentRow(0);
    plateforme().prevoirQuestion(false);
    p->supprimer();
    plateforme().prevoirQuestion(true);
    p->supprimer();
    QCOMPARE(plateforme().questions().size(), 3);
    QCOMPARE(plateforme().prendreMessages(),
             (CEchanges{{"Cette fiche est en lecture seule", "!!!!"}}));
    QCOMPARE(document_->fiche().quotidiens.size(), std::size_t{5});
}

// A daily entry cannot be saved without a kind: accept shows a text and leaves the dialog Rejected
// until a kind is chosen.
void TestHistoriques::dailyEventNeedsAKind() {
    CNouveauQuotidien d(*contexte_, document_.get(), CModeSaisie::nouveau());
    QCOMPARE(d.evenement()->currentIndex(), -1);
    d.accept();
    QCOMPARE(plateforme().prendreTextes(), QStringList{"Choisissez le type d'évènement."});
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(document_->fiche().quotidiens.size(), std::size_t{5});
    d.evenement()->setCurrentIndex(0);
    d.note()->setPlainText("complète");
    d.accept();
    // Index 0 is "Mue", and the note follows " : " in the list row.
    QCOMPARE(document_->fiche().quotidiens.back().evenement, std::string("Mue"));
    QCOMPARE(lignesDe(page<CQuotidien>(1)->liste()).first(),
             QStringLiteral("Mue (12/12/2026) : complète"));
    // Edited, a record of another program keeps no kind and must get one.
    CNouveauQuotidien bain(*contexte_, document_.get(), CModeSaisie::edition(2));
    QCOMPARE(bain.evenement()->currentIndex(), -1);
}

// Saves the fiche to a temporary file and opens it into a new document at the same moment; all
// four record lists must compare equal.
void TestHistoriques::everythingComesBackAfterSavingAndReopening() {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("kaa.vdx");
    document_->enregistrer(chemin);
    CVivadexDoc relu;
    relu.ouvrir(chemin, horloge_.maintenant());
    QCOMPARE(relu.fiche().soins, document_->fiche().soins);
    QCOMPARE(relu.fiche().reproductions, document_->fiche().reproductions);
    QCOMPARE(relu.fiche().observations, document_->fiche().observations);
    QCOMPARE(relu.fiche().quotidiens, document_->fiche().quotidiens);
}

QTEST_MAIN(TestHistoriques)
#include "historiques_test.moc"
