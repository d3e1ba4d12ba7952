/*
 * Qt Test cases drive the terrarium tab and its dialogs: the two-part terrarium dialog, in which
 * CNouveauTerrarium1 opens CNouveauTerrarium2 on accept, backed by the shared library in
 * persistant_.listeTerrarium; the variation dialog CNouvelleVariation; and the page's per-type
 * variation lists. preparer() gives the fiche three terrariums, T1, T2 and T3, puts five
 * variations on T1 and opens the view. The dialogs are built in the nouveau, edition(n) and
 * detache modes. Because part 1's accept opens part 2 through the scripted platform, each test
 * registers prevoirDialogue for part 2 before calling accept.
 */
#include "enregistrements.h"
#include "lignes.h"
#include "pages/animal/graphiques.h"
#include "pages/keeping/description.h"
#include "pages/keeping/nouveauterrarium.h"
#include "pages/keeping/nouvellevariation.h"
#include "testfiche.h"
#include "widgets/nombibliotheque.h"
#include "widgets/selecteurs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Builds a record with fixed fields; "?" is the unknown-date marker, which the dialog shows as
// having no value, and the dimensions string splits on " x " into the dialog's three dimension
// fields.
CFTerrarium terrarium(const std::string& nom, const std::string& materiaux) {
    CFTerrarium t;
    t.nom = nom;
    t.numero = 1;
    t.dateCreation = "5/11/2003";
    t.dateArrivee = "?";
    t.dimensions = "100 x 50 x 60";
    t.materiaux = materiaux;
    t.temperatureMoyenne = "25";
    t.hygrometrie = "70";
    return t;
}

} // namespace

// The terrarium page, its two dialogs with the library, and the variations.
class TestTerrarium : public CTestFiche {
    Q_OBJECT

private slots:
    void libraryNamesFillTheDialogAndOkReplacesByName();
    void aNameIsNeededSupprAndCancellingPartTwo();
    void libraryModeLeavesTheFicheAlone();
    void modifyingShowsTheTerrariumAndKeepsItsVariations();
    void selectorListsTheLastFirstAndFollowsDeletes();
    void theChoiceSurvivesTabsAndStartsAtTheLastOpened();
    void refusalsWithoutTerrariumAndOnAReadOnlyFiche();
    void variationListsByTypeAndPosition();
    void variationDialogAddModifyAndHelp();
    void variationsModifiedAndDeletedFromThePage();
    void graphsOpenFromThePage();

private:
    void preparer() override;
    CDescription* page() const;
};

void TestTerrarium::preparer() {
    preparerFiche();
    CFTerrarium t1 = terrarium("T1", "verre");
    // The type argument indexes the dialog's type list (0 Température, 1 Hygrométrie, 2 Eclairage,
    // 3 Cycle jour/nuit), and -1 means no type. Two variations share a date under type 0, type 2
    // has none, and the -1 entry is listed nowhere.
    t1.variations = {variation("1/1/2026", 0, "+2"), variation("1/1/2026", 0, "-3"),
                     variation("2/1/2026", 1, "10"), variation("3/1/2026", -1, "sans type"),
                     variation("4/1/2026", 3, "90")};
    document_->fiche().terrariums = {t1, terrarium("T2", "bois"), terrarium("T3", "PVC")};
    // The tests show this index following the selector, which lists the last terrarium first, so 0
    // here opens on T3.
    document_->selectionTerrarium = 0;
    ouvrirVue();
}

// Finds the tab by its title and returns null when no tab bears it.
CDescription* TestTerrarium::page() const {
    for (int i = 0; i < vue_->onglets()->count(); ++i) {
        if (vue_->onglets()->tabText(i) == QStringLiteral("Terrarium")) {
            return qobject_cast<CDescription*>(vue_->onglets()->widget(i));
        }
    }
    return nullptr;
}

void TestTerrarium::libraryNamesFillTheDialogAndOkReplacesByName() {
    CFTerrarium rack = terrarium("Rack", "mélaminé");
    rack.typeClimat = "tropical";
    CFTerrarium minuscule = terrarium("rack", "verre");
    minuscule.dateCreation = "?";
    minuscule.dimensions = " x 40 x ";
    minuscule.typeClimat = "désert";
    // Two library entries whose names differ only in case, to check that a pick shows its own
    // entry.
    persistant_.listeTerrarium = {rack, minuscule};

    // A new-terrarium dialog whose number field starts at the 4 passed in.
    CNouveauTerrarium1 d(*contexte_, document_.get(), CModeSaisie::nouveau(), 4);
    QCOMPARE(d.windowTitle(), QStringLiteral("Nouveau Terrarium (1ère partie) - Description"));
    // "<Nouveau>" heads the list, followed by the library names in their stored order; the name
    // starts empty and the creation date starts at today.
    QCOMPARE(entreesDe(d.nom()->deroulant()), QStringList({"<Nouveau>", "Rack", "rack"}));
    QCOMPARE(d.nom()->texte(), QString());
    QCOMPARE(d.numero()->text(), QStringLiteral("4"));
    QCOMPARE(d.dateCreation()->texte(), std::string("12/12/2026"));
    // Picking "rack" shows that very entry, not the first of its name in
    // another case.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(d.nom()->deroulant(), Qt::Key_Down);
    }
    QCOMPARE(d.nom()->texte(), QStringLiteral("rack"));
    QCOMPARE(d.champ(&CFTerrarium::materiaux)->text(), QStringLiteral("verre"));
    // The entry's "?" date shows as unset, and " x 40 x " fills only the middle dimension.
    QVERIFY(!d.dateCreation()->aUneValeur());
    QCOMPARE(d.dateArrivee()->aUneValeur(), false);
    QCOMPARE(d.dimension(0)->text(), QString());
    QCOMPARE(d.dimension(1)->text(), QStringLiteral("40"));
    // Picking a library entry keeps the number given to the dialog.
    QCOMPARE(d.numero()->text(), QStringLiteral("4"));
    // "<Nouveau>" empties the fields, both dates known at today.
    QTest::keyClick(d.nom()->deroulant(), Qt::Key_Up);
    QTest::keyClick(d.nom()->deroulant(), Qt::Key_Up);
    QCOMPARE(d.champ(&CFTerrarium::materiaux)->text(), QString());
    QCOMPARE(d.dateCreation()->texte(), std::string("12/12/2026"));
    QCOMPARE(d.dimension(1)->text(), QString());
    QTest::keyClick(d.nom()->deroulant(), Qt::Key_Down);
    QTest::keyClick(d.nom()->deroulant(), Qt::Key_Down);

    // Text typed into a dimension field is kept as is, even with an x inside, giving "2x1 x 40 x
    // ".
    d.dimension(0)->setText("2x1");
    // Part 2 opens prefilled from the chosen entry ("désert") and from the helper's temperature.
    plateforme().prevoirDialogue<CNouveauTerrarium2>([](CNouveauTerrarium2& suite) {
        QCOMPARE(suite.windowTitle(), QStringLiteral("Nouveau Terrarium (2ème partie) - Type"));
        QCOMPARE(suite.champ(&CFTerrarium::typeClimat)->text(), QStringLiteral("désert"));
        QCOMPARE(suite.champ(&CFTerrarium::temperatureMoyenne)->text(), QStringLiteral("25"));
        suite.champ(&CFTerrarium::typeClimat)->setText("savane");
        suite.accept();
    });
    // accept runs part 2 through the queued handler and then stores the result.
    d.accept();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // Still two entries: "Rack" is untouched and "rack" is replaced by the new record, so the name
    // match here depends on case.
    QCOMPARE(persistant_.listeTerrarium.size(), std::size_t{2});
    QCOMPARE(persistant_.listeTerrarium[0], rack);
    const CFTerrarium& ajoute = document_->fiche().terrariums.back();
    QCOMPARE(persistant_.listeTerrarium[1], ajoute);
    QCOMPARE(ajoute.nom, std::string("rack"));
    QCOMPARE(ajoute.numero, 4);
    // The creation date stays "?" because the picked entry had no value for it.
    QCOMPARE(ajoute.dateCreation, std::string("?"));
    QCOMPARE(ajoute.dimensions, std::string("2x1 x 40 x "));
    QCOMPARE(ajoute.typeClimat, std::string("savane"));
    // Three preset terrariums plus the one just added.
    QCOMPARE(document_->fiche().terrariums.size(), std::size_t{4});
    QVERIFY(document_->estModifie());
    // The page shows the terrarium added.
    QCOMPARE(page()->selecteur()->currentText(), QStringLiteral("Terrarium : rack"));
    // The new terrarium is the last one, so it is shown at the top of the selector, index 0.
    QCOMPARE(document_->selectionTerrarium, 0);
}

void TestTerrarium::aNameIsNeededSupprAndCancellingPartTwo() {
    persistant_.listeTerrarium = {terrarium("Rack", "mélaminé"), terrarium("Vivarium", "bois")};
    CNouveauTerrarium1 d(*contexte_, document_.get(), CModeSaisie::nouveau(), 4);
    // An empty name, and then "<Nouveau>" itself, are each refused with the same text, and the
    // dialog stays unaccepted.
    d.accept();
    d.nom()->deroulant()->setCurrentIndex(0);
    d.accept();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList({"Entrez un nom correct", "Entrez un nom correct"}));
    QCOMPARE(d.result(), int(QDialog::Rejected));

    // Cancelling part 2 comes back with every field; nothing is stored.
    d.nom()->deroulant()->setEditText("Nouveau bac");
    d.champ(&CFTerrarium::plantes)->setText("pothos");
    d.dimension(2)->setText("60");
    d.dateArrivee()->caseValeur()->setChecked(false);
    // "Nouveau bac" is not in the library, so part 2 starts empty.
    plateforme().prevoirDialogue<CNouveauTerrarium2>([](CNouveauTerrarium2& suite) {
        QCOMPARE(suite.champ(&CFTerrarium::typeClimat)->text(), QString());
        suite.reject();
    });
    // Rejecting part 2 rejects part 1 too, but keeps every field typed there.
    d.accept();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(d.nom()->texte(), QStringLiteral("Nouveau bac"));
    QCOMPARE(d.champ(&CFTerrarium::plantes)->text(), QStringLiteral("pothos"));
    QCOMPARE(d.dimension(2)->text(), QStringLiteral("60"));
    QVERIFY(!d.dateArrivee()->aUneValeur());
    QCOMPARE(persistant_.listeTerrarium.size(), std::size_t{2});
    QCOMPARE(document_->fiche().terrariums.size(), std::size_t{3});
    QVERIFY(!document_->estModifie());

    // "Suppr" forgets the chosen entry only, and empties the fields.
    d.nom()->supprimer()->click();
    QCOMPARE(persistant_.listeTerrarium.size(), std::size_t{2});
    QCOMPARE(d.champ(&CFTerrarium::plantes)->text(), QString());
    // Three Down presses reach the third entry, "Vivarium".
    QTest::keyClick(d.nom()->deroulant(), Qt::Key_Down);
    QTest::keyClick(d.nom()->deroulant(), Qt::Key_Down);
    QTest::keyClick(d.nom()->deroulant(), Qt::Key_Down);
    QCOMPARE(d.nom()->texte(), QStringLiteral("Vivarium"));
    d.nom()->supprimer()->click();
    QCOMPARE(persistant_.listeTerrarium.size(), std::size_t{1});
    QCOMPARE(persistant_.listeTerrarium[0].nom, std::string("Rack"));
    // Only "Vivarium" is removed, from both the library and the list.
    QCOMPARE(entreesDe(d.nom()->deroulant()), QStringList({"<Nouveau>", "Rack"}));
    QCOMPARE(d.nom()->texte(), QString());
    QCOMPARE(d.champ(&CFTerrarium::materiaux)->text(), QString());
}

void TestTerrarium::libraryModeLeavesTheFicheAlone() {
    // Detached mode has no document; the result is read only through enregistrement().
    CNouveauTerrarium1 d(*contexte_, nullptr, CModeSaisie::detache(), 1);
    d.nom()->deroulant()->setEditText("Rack du groupe");
    for (QLineEdit* dimension : {d.dimension(0), d.dimension(1), d.dimension(2)}) {
        dimension->clear();
    }
    d.numero()->clear();
    plateforme().prevoirDialogue<CNouveauTerrarium2>([](CNouveauTerrarium2& suite) {
        suite.champ(&CFTerrarium::hygrometrie)->setText("60");
        suite.accept();
    });
    d.accept();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.enregistrement().nom, std::string("Rack du groupe"));
    QCOMPARE(d.enregistrement().hygrometrie, std::string("60"));
    // Three empty dimensions still join as " x  x ", and an empty number is stored as 0.
    QCOMPARE(d.enregistrement().dimensions, std::string(" x  x "));
    QCOMPARE(d.enregistrement().numero, 0);
    // The record goes into the library, which was empty, while the fiche stays as it was.
    QCOMPARE(persistant_.listeTerrarium.size(), std::size_t{1});
    QCOMPARE(document_->fiche().terrariums.size(), std::size_t{3});
    QVERIFY(!document_->estModifie());
}

void TestTerrarium::modifyingShowsTheTerrariumAndKeepsItsVariations() {
    // Copied before the edit so the variations can be compared afterwards.
    const std::vector<CFVariations> variations = document_->fiche().terrariums[0].variations;
    persistant_.listeTerrarium = {terrarium("T1", "bambou")};
    persistant_.listeTerrarium[0].typeClimat = "de la bibliothèque";
    document_->fiche().terrariums[0].typeClimat = "de la fiche";
    // Set on the fiche only, so the dialog's number must come from the fiche.
    document_->fiche().terrariums[0].numero = 7;
    // T1 is the last entry of the selector.
    page()->selecteur()->setCurrentIndex(2);
    plateforme().prevoirDialogue<CNouveauTerrarium1>([](CNouveauTerrarium1& d) {
        QCOMPARE(d.numero()->text(), QStringLiteral("7"));
        QCOMPARE(d.nom()->texte(), QStringLiteral("T1"));
        // Index -1 shows that the name is filled from the fiche, not picked in the list, even
        // though the library holds a "T1".
        QCOMPARE(d.nom()->deroulant()->currentIndex(), -1);
        QCOMPARE(d.dateCreation()->texte(), std::string("5/11/2003"));
        QVERIFY(!d.dateArrivee()->aUneValeur());
        QCOMPARE(d.dimension(0)->text(), QStringLiteral("100"));
        QCOMPARE(d.dimension(1)->text(), QStringLiteral("50"));
        QCOMPARE(d.dimension(2)->text(), QStringLiteral("60"));
        QCOMPARE(d.champ(&CFTerrarium::materiaux)->text(), QStringLiteral("verre"));
        // Unchecking the date stores "?", and clearing the number stores 0, as checked below.
        d.dateCreation()->caseValeur()->setChecked(false);
        d.champ(&CFTerrarium::substrat)->setText("écorce");
        d.numero()->clear();
        d.accept();
    });
    plateforme().prevoirDialogue<CNouveauTerrarium2>([](CNouveauTerrarium2& suite) {
        // The fiche's own values win over the library's.
        QCOMPARE(suite.champ(&CFTerrarium::typeClimat)->text(), QStringLiteral("de la fiche"));
        suite.accept();
    });
    page()->modifierTerrarium();
    const CFTerrarium& modifie = document_->fiche().terrariums[0];
    QCOMPARE(modifie.substrat, std::string("écorce"));
    QCOMPARE(modifie.dateCreation, std::string("?"));
    QCOMPARE(modifie.dateArrivee, std::string("?"));
    QCOMPARE(modifie.numero, 0);
    // The fiche's terrarium keeps its variations, while the library copy of the same name is
    // stored without any.
    QCOMPARE(modifie.variations, variations);
    QCOMPARE(persistant_.listeTerrarium.size(), std::size_t{1});
    QCOMPARE(persistant_.listeTerrarium[0].substrat, std::string("écorce"));
    QVERIFY(persistant_.listeTerrarium[0].variations.empty());
    // Still the one shown, with its variations.
    QCOMPARE(page()->selecteur()->currentIndex(), 2);
    // Display slot 7 holds the substrate; the type-0 list still shows its two rows.
    QCOMPARE(page()->valeursAffichees()[7], QStringLiteral("écorce"));
    QCOMPARE(lignesDe(page()->variations(0)), QStringList({"1/1/2026", "1/1/2026"}));
}

void TestTerrarium::selectorListsTheLastFirstAndFollowsDeletes() {
    CDescription* p = page();
    // Each entry is prefixed "Terrarium : ", with the last terrarium first.
    QCOMPARE(entreesDe(p->selecteur()),
             QStringList({"Terrarium : T3", "Terrarium : T2", "Terrarium : T1"}));
    p->selecteur()->setCurrentIndex(1);
    // Displayed values come in a fixed order: creation date, arrival date, dimensions and
    // materials first; slot 14 is the mean temperature.
    QCOMPARE(p->valeursAffichees().mid(0, 4),
             QStringList({"5/11/2003", "?", "100 x 50 x 60", "bois"}));
    QCOMPARE(p->valeursAffichees()[14], QStringLiteral("25"));
    QCOMPARE(document_->selectionTerrarium, 1);
    // A "no" answer leaves all three terrariums.
    plateforme().prevoirQuestion(false);
    p->supprimerTerrarium();
    QCOMPARE(document_->fiche().terrariums.size(), std::size_t{3});
    plateforme().prevoirQuestion(true);
    // A "yes" deletes T2, the one shown, and the question uses the "!!!" title.
    p->supprimerTerrarium();
    QCOMPARE(plateforme().questions().last(),
             (CPlateformeScenario::CEchange{"Etes vous sûr de vouloir supprimer la sélection ?",
                                            "!!!"}));
    QCOMPARE(entreesDe(p->selecteur()), QStringList({"Terrarium : T3", "Terrarium : T1"}));
    // Nothing chosen then: the dots, not the terrarium deleted.
    QCOMPARE(p->selecteur()->currentIndex(), -1);
    // All 18 display slots show "...." while nothing is chosen.
    QCOMPARE(p->valeursAffichees(), QStringList(18, QStringLiteral("....")));
    p->selecteur()->setCurrentIndex(1);
    QCOMPARE(p->valeursAffichees()[3], QStringLiteral("verre"));
    p->selecteur()->setCurrentIndex(0);
    QCOMPARE(p->valeursAffichees()[3], QStringLiteral("PVC"));
}

void TestTerrarium::theChoiceSurvivesTabsAndStartsAtTheLastOpened() {
    CDescription* p = page();
    // Opened with terrariums: the last one, at the top, is shown.
    QCOMPARE(p->selecteur()->currentIndex(), 0);
    QCOMPARE(p->valeursAffichees()[3], QStringLiteral("PVC"));
    p->selecteur()->setCurrentIndex(2);
    // Leaving the tab, reloading and coming back keeps selector index 2 and T1's values.
    vue_->onglets()->setCurrentIndex(0);
    document_->marquerModifie();
    vue_->afficherOnglet(COnglet::Terrarium);
    QCOMPARE(vue_->onglets()->currentWidget(), p);
    QCOMPARE(p->selecteur()->currentIndex(), 2);
    QCOMPARE(p->valeursAffichees()[3], QStringLiteral("verre"));

    // A new fiche: nothing is chosen until the keeper chooses.
    CVivadexDoc neuve;
    neuve.fiche().terrariums = {terrarium("T1", "verre")};
    CVivadexView vue(neuve, *contexte_);
    auto* autre = vue.findChild<CDescription*>();
    QCOMPARE(autre->selecteur()->currentIndex(), -1);
    QCOMPARE(autre->valeursAffichees()[0], QStringLiteral("...."));
}

void TestTerrarium::refusalsWithoutTerrariumAndOnAReadOnlyFiche() {
    // With no terrariums the selector is empty; the five calls produce only two texts, the first
    // coming from modifierTerrarium.
    document_->fiche().terrariums.clear();
    document_->selectionTerrarium = -1;
    document_->marquerModifie();
    CDescription* p = page();
    QCOMPARE(p->selecteur()->count(), 0);
    QCOMPARE(p->valeursAffichees()[5], QStringLiteral("...."));
    p->modifierTerrarium();
    p->ajouterVariation();
    p->modifierVariation();
    plateforme().prevoirQuestion(true);
    p->supprimerTerrarium();
    plateforme().prevoirQuestion(true);
    p->supprimerVariation();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList({"Sélectionner d'abord le terrarium à modifier !",
                          "Ajouter ou sélectionner d'abords un terrarium"}));

    // Read-only: every change is refused, deletes before any question, as
    // on the other pages.
    document_->fiche().terrariums = {terrarium("T1", "verre")};
    document_->fiche().terrariums[0].variations = {variation("1/1/2026", 0, "+2")};
    document_->selectionTerrarium = 0;
    document_->fiche().lectureSeule = 1;
    document_->marquerModifie();
    // Counted before the calls, to show that the read-only deletes are refused before any question
    // is asked.
    const qsizetype questions = plateforme().questions().size();
    // A row is chosen before each variation action, so the refusal can come only from read-only
    // mode and not from an empty selection.
    p->variations(0)->setCurrentRow(0);
    p->ajouterTerrarium();
    p->modifierTerrarium();
    p->ajouterVariation();
    p->variations(0)->setCurrentRow(0);
    p->modifierVariation();
    p->supprimerTerrarium();
    p->variations(0)->setCurrentRow(0);
    p->supprimerVariation();
    QCOMPARE(plateforme().questions().size(), questions);
    // Six changes, six identical refusals, and neither the terrarium nor its variation is lost.
    QCOMPARE(plateforme().prendreTextes(), QStringList(6, "Cette fiche est en lecture seule"));
    QCOMPARE(document_->fiche().terrariums.size(), std::size_t{1});
    QCOMPARE(document_->fiche().terrariums[0].variations.size(), std::size_t{1});
}

void TestTerrarium::variationListsByTypeAndPosition() {
    CDescription* p = page();
    p->selecteur()->setCurrentIndex(2);
    // Lists 0 to 3 follow the types; type 2 has no rows.
    QCOMPARE(lignesDe(p->variations(0)), QStringList({"1/1/2026", "1/1/2026"}));
    QCOMPARE(lignesDe(p->variations(1)), QStringList({"2/1/2026"}));
    QCOMPARE(p->variations(2)->count(), 0);
    QCOMPARE(lignesDe(p->variations(3)), QStringList({"4/1/2026"}));
    // One date twice: each row is its own variation, the last added first.
    p->variations(0)->setCurrentRow(1);
    QCOMPARE(p->valeurVariation(0)->text(), QStringLiteral("+2"));
    p->variations(0)->setCurrentRow(0);
    QCOMPARE(p->valeurVariation(0)->text(), QStringLiteral("-3"));
    // Choosing in another list leaves only that one chosen.
    p->variations(3)->setCurrentRow(0);
    QCOMPARE(p->valeurVariation(3)->text(), QStringLiteral("90"));
    QVERIFY(p->variations(0)->selectedItems().isEmpty());
    QCOMPARE(p->valeurVariation(0)->text(), QString());
    // Another terrarium empties the lists and the boxes.
    p->selecteur()->setCurrentIndex(0);
    QCOMPARE(p->variations(0)->count(), 0);
    QCOMPARE(p->valeurVariation(3)->text(), QString());
}

void TestTerrarium::variationDialogAddModifyAndHelp() {
    // The third argument selects the fiche's terrarium at index 0, T1, as the stored result below
    // shows.
    CNouvelleVariation d(*contexte_, *document_, 0, CModeSaisie::nouveau());
    QCOMPARE(d.windowTitle(), QStringLiteral("Nouvelle VARIATION"));
    QCOMPARE(entreesDe(d.type()),
             QStringList({"Température", "Hygrométrie", "Eclairage", "Cycle jour/nuit"}));
    // No type is chosen at first, and the date has no unset option because its checkbox is hidden.
    QCOMPARE(d.type()->currentIndex(), -1);
    QCOMPARE(d.date()->texte(), std::string("12/12/2026"));
    QVERIFY(d.date()->caseValeur()->isHidden());
    QCOMPARE(d.valeur()->text(), QString());
    d.boutonAide()->click();
    const QList<CPlateformeScenario::CEchange> aide = plateforme().prendreMessages();
    QCOMPARE(aide.size(), 1);
    QCOMPARE(aide[0].titre, QStringLiteral("Aide pour les graphiques"));
    QVERIFY(aide[0].texte.startsWith("Pour pouvoir visualiser correctement les variarions"));
    // Only the start and end of the help text are checked.
    QVERIFY(aide[0].texte.endsWith("- Variation de la température = -3\n...."));
    d.valeur()->setText("+1");
    d.accept();
    // Without a type: stored, and listed nowhere.
    const CFVariations& ajoutee = document_->fiche().terrariums[0].variations.back();
    // Accepted with no type chosen, the variation is stored with type -1 and today's date.
    QCOMPARE(ajoutee, variation("12/12/2026", -1, "+1"));
    QVERIFY(document_->estModifie());

    // edition(2) opens variations[2], the type-1 entry with value 10.
    CNouvelleVariation modifier(*contexte_, *document_, 0, CModeSaisie::edition(2));
    QCOMPARE(modifier.type()->currentIndex(), 1);
    QCOMPARE(modifier.date()->texte(), std::string("2/1/2026"));
    QCOMPARE(modifier.valeur()->text(), QStringLiteral("10"));
    modifier.type()->setCurrentIndex(2);
    modifier.date()->definirDate(QDate(2026, 3, 4));
    modifier.accept();
    // The date is stored day first without leading zeros, and the entry is changed in place at
    // index 2.
    QCOMPARE(document_->fiche().terrariums[0].variations[2], variation("4/3/2026", 2, "10"));
    // Five preset variations plus the one added above; the edit added none.
    QCOMPARE(document_->fiche().terrariums[0].variations.size(), std::size_t{6});
}

void TestTerrarium::variationsModifiedAndDeletedFromThePage() {
    CDescription* p = page();
    p->selecteur()->setCurrentIndex(2);
    // With no row chosen, modifying is refused with a text.
    p->modifierVariation();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList{"Sélectionnez d'abord ce qui doit être modifié !"});
    // Row 1 of the type-0 list is the first variation added, "+2", stored at variations[0].
    p->variations(0)->setCurrentRow(1);
    plateforme().prevoirDialogue<CNouvelleVariation>([](CNouvelleVariation& d) {
        QCOMPARE(d.valeur()->text(), QStringLiteral("+2"));
        d.valeur()->setText("+4");
        d.accept();
    });
    p->modifierVariation();
    QCOMPARE(document_->fiche().terrariums[0].variations[0].valeur, std::string("+4"));
    // After the edit no row stays chosen, which is why the delete below is refused.
    QVERIFY(p->variations(0)->selectedItems().isEmpty());

    plateforme().prevoirQuestion(true);
    p->supprimerVariation();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList{"Selectionnez d'abord ce qui doit supprimé"});
    // The only type-1 row is variations[2]; confirming deletes it, taking the count from five to
    // four.
    p->variations(1)->setCurrentRow(0);
    plateforme().prevoirQuestion(true);
    p->supprimerVariation();
    QCOMPARE(document_->fiche().terrariums[0].variations.size(), std::size_t{4});
    QCOMPARE(p->variations(1)->count(), 0);
    QCOMPARE(lignesDe(p->variations(3)), QStringList({"4/1/2026"}));

    // The new type-2 variation appears in list 2, and the selector stays on T1 at index 2.
    plateforme().prevoirDialogue<CNouvelleVariation>([](CNouvelleVariation& d) {
        d.type()->setCurrentIndex(2);
        d.valeur()->setText("UV");
        d.accept();
    });
    p->ajouterVariation();
    QCOMPARE(lignesDe(p->variations(2)), QStringList({"12/12/2026"}));
    QCOMPARE(p->selecteur()->currentIndex(), 2);
}

void TestTerrarium::graphsOpenFromThePage() {
    plateforme().prevoirDialogue<CGraphiques>([](CGraphiques& g) {
        // The graphs dialog offers at least one curve for each of the four variation types.
        QVERIFY(g.courbes()->count() >= 4);
        g.reject();
    });
    page()->graphiques();
    // The platform records the opened dialog by its title.
    QCOMPARE(plateforme().dialogues(), QStringList{"Graphiques"});
}

QTEST_MAIN(TestTerrarium)
#include "terrarium_test.moc"
