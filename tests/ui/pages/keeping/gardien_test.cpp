/*
 * Tests three keeper tabs of a fiche: the venomous sheet (tab 9), the owners (tab 6) and the lots
 * (tab 11). The venomous sheet and its dialog edit one danger record field by field. Owners and
 * lot events are lists shown latest first, edited through dialogs that also keep shared libraries
 * of known owners and remembered event types. The preparer stores one danger record and three
 * owners, then opens the view. Dialogs either are answered through callbacks queued on the
 * scenario platform or are built directly in new, edition or detached mode.
 */
#include "lignes.h"
#include "pages/keeping/dangers.h"
#include "pages/keeping/lots.h"
#include "pages/keeping/modifdangers.h"
#include "pages/keeping/nouveauproprietaire.h"
#include "pages/keeping/nouvelevenementlot.h"
#include "pages/keeping/proprietaires.h"
#include "testfiche.h"
#include "widgets/listesouvenirs.h"
#include "widgets/nombibliotheque.h"
#include "widgets/selecteurs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Builds an owner with only name, city and capacitaire set; capacitaire defaults to empty.
CFProprietaires proprietaire(const std::string& nom, const std::string& ville,
                             const std::string& capacitaire = "") {
    CFProprietaires p;
    p.nom = nom;
    p.ville = ville;
    p.capacitaire = capacitaire;
    return p;
}

} // namespace

// The venomous sheet, the owners with their library, and the lots.
class TestGardien : public CTestFiche {
    Q_OBJECT

private slots:
    void venomousSheetShowsItsValuesAndTelephonesFromPairFour();
    void venomousDialogKeepsEverythingButAnUnmatchedListValue();
    void venomousWarningAndReadOnly();
    void ownersListedLatestFirst();
    void ownerLibraryByName();
    void ownerNeedsANameAndTheLibraryModeHandsItBack();
    void lotEventsTypesAndRemoval();
    void readOnlyDeletesAreRefusedFirst();

private:
    void preparer() override;
};

// Gives the danger record a dentition and venom value that the dialog lists must match or drop,
// telephone pairs four and one, and three owners, P3 carrying "oui".
void TestGardien::preparer() {
    preparerFiche();
    CFDanger& d = document_->fiche().danger;
    d.dentition = "Vipère";
    d.effetVenin = "neurotoxique";
    d.typeSerum = "Viperfav";
    d.nomTelephone4 = "Centre anti-poison";
    d.numeroTelephone4 = "04 72 11 69 11";
    d.numeroTelephone1 = "15";
    document_->fiche().proprietaires = {proprietaire("P1", "Lyon"), proprietaire("P2", "Nice"),
                                        proprietaire("P3", "Brest", "oui")};
    ouvrirVue();
}

void TestGardien::venomousSheetShowsItsValuesAndTelephonesFromPairFour() {
    auto* dangers = page<CDangers>(9);
    QVERIFY(dangers != nullptr);
    QCOMPARE(vue_->onglets()->tabText(9), QStringLiteral("Venimeux"));
    // Thirteen values in display order; the telephone pairs run from pair four, so pair one's
    // number "15" ends the list at index 12.
    QCOMPARE(dangers->valeursAffichees(),
             QStringList({"Vipère", "neurotoxique", "Viperfav", "", "", "Centre anti-poison",
                          "04 72 11 69 11", "", "", "", "", "", "15"}));
    // A fresh document and view show all thirteen values empty.
    CVivadexDoc neuve;
    CVivadexView vue(neuve, *contexte_);
    const QStringList vides = qobject_cast<CDangers*>(vue.onglets()->widget(9))->valeursAffichees();
    QCOMPARE(vides, QStringList(13, QString()));
}

void TestGardien::venomousDialogKeepsEverythingButAnUnmatchedListValue() {
    const CFDanger avant = document_->fiche().danger;
    CFDanger danger = avant;
    // The dialog edits a copy, so the fiche is untouched until the page applies it.
    CModifDangers d(danger);
    QCOMPARE(entreesDe(d.dentition()), QStringList({"Aglyphe", "Chélicères", "Opistoglyphe",
                                                    "Proteroglyphe", "Solenopglyphe"}));
    QCOMPARE(entreesDe(d.effetVenin()),
             QStringList({"Actif", "Cytotoxique", "Hémotoxique", "Neurotoxique", "Peu actif"}));
    // "Vipère" matches no dentition entry, so nothing is selected and OK stores an empty
    // dentition.
    QCOMPARE(d.dentition()->currentIndex(), -1);
    // "neurotoxique" matches an entry despite its case, and OK stores the list's spelling
    // "Neurotoxique".
    QCOMPARE(d.effetVenin()->currentText(), QStringLiteral("Neurotoxique"));
    QCOMPARE(d.champ(&CFDanger::nomTelephone4)->accessibleName(), QStringLiteral("Nom 4"));
    d.accept();
    CFDanger attendu = avant;
    attendu.dentition = "";
    attendu.effetVenin = "Neurotoxique";
    // Every field except those two list values comes back as it went in.
    QCOMPARE(danger, attendu);

    // Through the page: the fiche changes only on OK.
    plateforme().prevoirDialogue<CModifDangers>([](CModifDangers& m) {
        m.champ(&CFDanger::nombreFioles)->setText("3");
        m.reject();
    });
    // Rejecting leaves the vial count empty, while OK stores "3" and shows it at display index 3.
    page<CDangers>(9)->modifier();
    QCOMPARE(document_->fiche().danger.nombreFioles, std::string());
    plateforme().prevoirDialogue<CModifDangers>([](CModifDangers& m) {
        m.champ(&CFDanger::nombreFioles)->setText("3");
        m.accept();
    });
    page<CDangers>(9)->modifier();
    QCOMPARE(document_->fiche().danger.nombreFioles, std::string("3"));
    QCOMPARE(page<CDangers>(9)->valeursAffichees()[3], QStringLiteral("3"));
    QVERIFY(document_->estModifie());
}

void TestGardien::venomousWarningAndReadOnly() {
    plateforme().prevoirQuestion(true);
    // The warning is a question; the test checks only its title and the start and end of its text.
    page<CDangers>(9)->avertissement();
    QCOMPARE(plateforme().questions().last().titre, QStringLiteral("!!!!"));
    QVERIFY(plateforme().questions().last().texte.startsWith(
        "Vous êtes responsable des infos que vous renseignez dans cet onglet.\n"));
    QVERIFY(plateforme().questions().last().texte.endsWith(QStringLiteral("Mon mail :   ") +
                                                           CDangers::kContact));
    document_->fiche().lectureSeule = 1;
    // On a read-only fiche, modify posts the refusal without opening the dialog.
    page<CDangers>(9)->modifier();
    QCOMPARE(plateforme().prendreTextes(), QStringList{"Cette fiche est en lecture seule"});
}

void TestGardien::ownersListedLatestFirst() {
    auto* p = page<CProprietaires>(6);
    // Owners are shown in reverse storage order, and the top row, P3, is the one selected.
    QCOMPARE(lignesDe(p->liste()), QStringList({"P3", "P2", "P1"}));
    QCOMPARE(p->valeursAffichees()[0], QStringLiteral("P3"));
    QCOMPARE(p->valeursAffichees()[6], QStringLiteral("oui"));
    // After the list is emptied and the document marked modified, the page refreshes with a
    // placeholder instead of details and refuses modify.
    document_->fiche().proprietaires.clear();
    document_->marquerModifie();
    QCOMPARE(p->valeursAffichees()[3], QStringLiteral("...."));
    p->modifier();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList{"Sélectionnez d'abord ce qui doit être modifié !"});
}

void TestGardien::ownerLibraryByName() {
    persistant_.proprietairesConnus = {proprietaire("Dupont", "Lyon", "Non"),
                                       proprietaire("Martin", "Nice", "?")};
    CNouveauProprietaire d(*contexte_, document_.get(), CModeSaisie::nouveau());
    // The name drop-down starts with the "<Nouveau>" entry and then lists the library's names.
    QCOMPARE(entreesDe(d.nom()->deroulant()), QStringList({"<Nouveau>", "Dupont", "Martin"}));
    // Tab follows the rows: the name, its button, then the address.
    const auto suivant = [](QWidget* w) {
        QWidget* apres = w->nextInFocusChain();
        while (w->isAncestorOf(apres)) {
            apres = apres->nextInFocusChain();
        }
        return apres;
    };
    QCOMPARE(suivant(d.nom()->deroulant()), d.supprimer());
    QCOMPARE(suivant(d.supprimer()), d.champ(&CFProprietaires::adresse));
    // Two steps down land on Dupont, and choosing it fills city and capacitaire from the library.
    QTest::keyClick(d.nom()->deroulant(), Qt::Key_Down);
    QTest::keyClick(d.nom()->deroulant(), Qt::Key_Down);
    QCOMPARE(d.nom()->texte(), QStringLiteral("Dupont"));
    QCOMPARE(d.champ(&CFProprietaires::ville)->text(), QStringLiteral("Lyon"));
    QCOMPARE(d.capacitaire()->currentText(), QStringLiteral("Non"));
    d.champ(&CFProprietaires::ville)->setText("Lille");
    d.accept();
    // The library entry of that name is replaced, and the owner appended.
    QCOMPARE(persistant_.proprietairesConnus.size(), std::size_t{2});
    QCOMPARE(persistant_.proprietairesConnus[0].ville, std::string("Lille"));
    QCOMPARE(document_->fiche().proprietaires.back().nom, std::string("Dupont"));

    // Modifying keeps the typed name; a new name is a new library entry.
    CNouveauProprietaire modifier(*contexte_, document_.get(), CModeSaisie::edition(2));
    QCOMPARE(modifier.nom()->texte(), QStringLiteral("P3"));
    QCOMPARE(modifier.capacitaire()->currentText(), QStringLiteral("Oui"));
    modifier.accept();
    QCOMPARE(persistant_.proprietairesConnus.size(), std::size_t{3});
    QCOMPARE(document_->fiche().proprietaires[2].capacitaire, std::string("Oui"));

    // "Suppr" forgets the chosen name, and empties the dialog.
    CNouveauProprietaire suppr(*contexte_, document_.get(), CModeSaisie::nouveau());
    // Suppr removes Martin, 3 - 1 = 2 entries, and clears the name and capacitaire.
    suppr.nom()->definirTexte("Martin");
    suppr.supprimer()->click();
    QCOMPARE(persistant_.proprietairesConnus.size(), std::size_t{2});
    QCOMPARE(entreesDe(suppr.nom()->deroulant()), QStringList({"<Nouveau>", "Dupont", "P3"}));
    QCOMPARE(suppr.nom()->texte(), QString());
    QCOMPARE(suppr.capacitaire()->currentIndex(), -1);
}

void TestGardien::ownerNeedsANameAndTheLibraryModeHandsItBack() {
    // Detached mode has no document; accepting with "<Nouveau>" as the name posts a message and
    // leaves the dialog rejected.
    CNouveauProprietaire d(*contexte_, nullptr, CModeSaisie::detache());
    d.nom()->definirTexte("<Nouveau>");
    d.accept();
    QCOMPARE(plateforme().prendreMessages(),
             (QList<CPlateformeScenario::CEchange>{{"Entrez un nom correct", "!!!!"}}));
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // A real name is accepted, handed back through enregistrement and added to the library, while
    // the fiche keeps its three owners.
    d.nom()->deroulant()->setEditText("Vendeur");
    d.accept();
    QCOMPARE(d.enregistrement().nom, std::string("Vendeur"));
    QCOMPARE(persistant_.proprietairesConnus.size(), std::size_t{1});
    QCOMPARE(document_->fiche().proprietaires.size(), std::size_t{3});

    // With a settings file that could not be read, the library keeps no
    // copy and loses no entry; the keeper is told each time.
    const std::vector<CFProprietaires> bibliotheque = persistant_.proprietairesConnus;
    // The library is restored after the data are made unreadable, so the test can check that
    // neither accept nor Suppr changes it.
    rendreDonneesIllisibles();
    persistant_.proprietairesConnus = bibliotheque;
    CNouveauProprietaire autre(*contexte_, nullptr, CModeSaisie::detache());
    autre.nom()->deroulant()->setEditText("Éleveur");
    autre.accept();
    QCOMPARE(autre.enregistrement().nom, std::string("Éleveur"));
    autre.nom()->deroulant()->setCurrentIndex(1);
    autre.nom()->supprimer()->click();
    QVERIFY(persistant_.proprietairesConnus == bibliotheque);
    QCOMPARE(plateforme().prendreTextes().size(), 2);
}

void TestGardien::lotEventsTypesAndRemoval() {
    // One remembered type, in title case, so that "naissance" below is a case-only variant.
    persistant_.typesEvenementLot = {"Naissance"};
    auto* p = page<CLots>(11);
    QCOMPARE(vue_->onglets()->tabText(11), QStringLiteral("Lots"));
    // An empty lot list shows two placeholders.
    QCOMPARE(p->valeursAffichees(), QStringList({"...", "..."}));
    for (const auto& [date, type] :
         {std::pair{QDate(2003, 1, 1), "naissance"}, std::pair{QDate(2002, 6, 1), "Vente"}}) {
        plateforme().prevoirDialogue<CNouvelEvenementLot>([&](CNouvelEvenementLot& d) {
            d.date()->definirDate(date);
            d.type()->deroulant()->setEditText(type);
            d.accept();
        });
        p->ajouter();
    }
    // An event with no date is shown as "?" with an empty type.
    plateforme().prevoirDialogue<CNouvelEvenementLot>([](CNouvelEvenementLot& d) {
        d.date()->definirDate(std::nullopt);
        d.accept();
    });
    p->ajouter();
    QCOMPARE(lignesDe(p->liste()),
             QStringList({"? : ", "1/6/2002 : Vente", "1/1/2003 : naissance"}));
    // A type differing only in case adds nothing.
    QCOMPARE(persistant_.typesEvenementLot, (std::vector<std::string>{"Vente", "Naissance"}));

    CNouvelEvenementLot modifier(*contexte_, document_.get(), CModeSaisie::edition(1));
    QCOMPARE(modifier.type()->texte(), QStringLiteral("Vente"));
    modifier.note()->setPlainText("tapé");
    modifier.type()->definirTexte("Vente");
    // Removing the type drops it from the remembered list, while the field keeps its text and the
    // typed note is emptied.
    modifier.type()->boutonEnlever()->click();
    QCOMPARE(persistant_.typesEvenementLot, std::vector<std::string>{"Naissance"});
    QCOMPARE(modifier.type()->texte(), QStringLiteral("Vente"));
    QCOMPARE(modifier.note()->toPlainText(), QString());
}

// On a read-only fiche, owners and lots refuse a delete before any
// question, as the other pages do.
void TestGardien::readOnlyDeletesAreRefusedFirst() {
    // One lot is added so that a delete on the lots page has something to refuse.
    document_->fiche().lots.emplace_back().date = "1/1/2003";
    document_->fiche().lectureSeule = 1;
    document_->marquerModifie();
    page<CProprietaires>(6)->supprimer();
    page<CLots>(11)->supprimer();
    // Both pages post the read-only refusal once and never ask their confirmation.
    QCOMPARE(plateforme().prendreTextes(), QStringList(2, "Cette fiche est en lecture seule"));
    QVERIFY(plateforme().questions().isEmpty());
    QCOMPARE(document_->fiche().proprietaires.size(), std::size_t{3});
    QCOMPARE(document_->fiche().lots.size(), std::size_t{1});
}

QTEST_MAIN(TestGardien)
#include "gardien_test.moc"
