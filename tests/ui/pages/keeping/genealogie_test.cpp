/*
 * Qt Test cases drive the genealogy tab of an open fiche: the six ancestor buttons, the label
 * naming the current animal, the offspring list and its add button. preparer() builds a male fiche
 * named Kaa, opens the view, takes the genealogy tab, and answers the context's ficheOuverte
 * question from ouvertes_, so a test can pretend some files are open elsewhere. The scripted
 * platform is primed with files or dialogs before an action, and its messages and texts are read
 * afterwards, so each check sees only what that action produced.
 */
#include "fichierfiche.h"
#include "lignes.h"
#include "pages/animal/affichagegeneral.h"
#include "pages/animal/vuegeneral.h"
#include "pages/keeping/genealogie.h"
#include "testfiche.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gathers the captions in button order, so a single comparison covers all six: the four
// grandparents first, then father and mother, as the first test expects.
QStringList textes(const std::array<QPushButton*, 6>& boutons) {
    QStringList t;
    for (QPushButton* b : boutons) {
        t << b->text();
    }
    return t;
}

} // namespace

class TestGenealogie : public CTestFiche {
    Q_OBJECT

private slots:
    void aFicheWithoutRelatives();
    void walkingUpTheTreeAndBack();
    void linkingOffspringFromTheFiche();
    void linkingIsRefusedWithoutASex();

private:
    void preparer() override;

    QTemporaryDir dossier_;
    CGenealogie* page_ = nullptr;
    // Paths the test treats as open in another window; cleared in preparer so each test starts
    // with none.
    QStringList ouvertes_;
};

void TestGenealogie::preparer() {
    preparerFiche();
    ouvertes_.clear();
    // Matches paths exactly as given, so entries must be built with dossier_.filePath just as the
    // offspring paths are.
    contexte_->ficheOuverte = [this](const std::string& chemin) {
        return ouvertes_.contains(QString::fromStdString(chemin));
    };
    document_->fiche().general.petitNom = "Kaa";
    document_->fiche().general.sexe = "Mâle";
    ouvrirVue();
    page_ = page<CGenealogie>(12);
}

void TestGenealogie::aFicheWithoutRelatives() {
    QVERIFY(page_ != nullptr);
    // Without relatives, each button falls back to the name of its role.
    QCOMPARE(textes(page_->parentsAffiches()),
             QStringList({"Grand père paternel", "Grand mère paternelle", "Grand père maternel",
                          "Grand mère maternelle", "Père", "Mère"}));
    QCOMPARE(page_->courant()->text(), QStringLiteral("Kaa"));
    QCOMPARE(page_->progeniture()->count(), 0);
    QVERIFY(page_->boutonAjouter()->isEnabled());
    // Moving to a missing parent keeps Kaa current and yields one message each, both titled
    // Vivadex, read back in call order.
    page_->passerAuPere();
    page_->passerALaMere();
    QCOMPARE(plateforme().prendreMessages(),
             (QList<CPlateformeScenario::CEchange>{{"Il n'y a pas de père", "Vivadex"},
                                                   {"Il n'y a pas de mère", "Vivadex"}}));
    // A missing relative's button does nothing.
    page_->parentsAffiches()[4]->click();
}

void TestGenealogie::walkingUpTheTreeAndBack() {
    CFGeneral& g = document_->fiche().general;
    g.pere.creer().petitNom = "Père";
    g.pere->pere.creer().petitNom = "Grand-père";
    g.pere->pere->mere.creer().petitNom = "Arrière";
    // The ancestors are written straight into the fiche, so the page is checked only after
    // marquerModifie.
    document_->marquerModifie();
    QCOMPARE(textes(page_->parentsAffiches())[0], QStringLiteral("Grand-père"));
    // Once the father is current, every slot moves up a generation: his father fills slot 4, the
    // father's role, and that man's mother fills slot 1, the paternal grandmother's.
    page_->passerAuPere();
    QCOMPARE(page_->courant()->text(), QStringLiteral("Père"));
    QCOMPARE(textes(page_->parentsAffiches())[4], QStringLiteral("Grand-père"));
    QCOMPARE(textes(page_->parentsAffiches())[1], QStringLiteral("Arrière"));
    // Adding offspring is disabled while a relative, not the fiche's own animal, is current.
    QVERIFY(!page_->boutonAjouter()->isEnabled());
    // A relative is shown in the view-only general information.
    plateforme().prevoirDialogue<CVueGeneral>([](CVueGeneral& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Informations générales"));
        QCOMPARE(d.affichage()->petitNom()->text(), QStringLiteral("Grand-père"));
        d.reject();
    });
    page_->parentsAffiches()[4]->click();
    // recentrer brings Kaa back as the current animal and enables adding again.
    page_->recentrer();
    QCOMPARE(page_->courant()->text(), QStringLiteral("Kaa"));
    QVERIFY(page_->boutonAjouter()->isEnabled());
}

void TestGenealogie::linkingOffspringFromTheFiche() {
    CFicheVivadex petit;
    petit.general.petitNom = "Petit";
    // Two offspring files are saved in the temporary folder, the second with no pet name.
    enregistrerFiche(dossier_.filePath("petit.vdx").toStdString(), petit);
    CFicheVivadex sansNom;
    enregistrerFiche(dossier_.filePath("sans-nom.vdx").toStdString(), sansNom);
    // Only petit.vdx counts as open, so exactly one window notice is expected below.
    ouvertes_ << dossier_.filePath("petit.vdx");
    // Both paths are queued as the answer to the file chooser that the add button opens.
    plateforme().prevoirFichiers(
        {dossier_.filePath("petit.vdx"), dossier_.filePath("sans-nom.vdx")});
    page_->boutonAjouter()->click();
    // Rows are numbered from 1, and an offspring without a name is listed as "Sans nom".
    QCOMPARE(lignesDe(page_->progeniture()), QStringList({"N°1 : Petit", "N°2 : Sans nom"}));
    QVERIFY(document_->estModifie());
    // The window of an offspring that is open is told about.
    const QStringList messages = plateforme().prendreTextes();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].startsWith("La fiche " + dossier_.filePath("petit.vdx")));
    // Rereading the file from disk shows the link is written into the offspring's own fiche, with
    // Kaa, a male, as its father.
    const CFicheVivadex relue =
        chargerFiche(dossier_.filePath("petit.vdx").toStdString(), horloge_.maintenant()).fiche;
    QCOMPARE(relue.general.pere->petitNom, std::string("Kaa"));
    QCOMPARE(plateforme().choixFichiers().last().titre, QStringLiteral("Sélection :"));
}

void TestGenealogie::linkingIsRefusedWithoutASex() {
    // An undetermined sex is refused before anything else is asked.
    document_->fiche().general.sexe = "Juvénile ou indéterminé";
    page_->ajouter();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList{"Veuillez renseigner le sexe de l'animal de cette fiche."});
    // The sex is made valid first, so the refusal that follows can come only from read-only mode.
    document_->fiche().general.sexe = "Femelle";
    document_->fiche().lectureSeule = 1;
    page_->ajouter();
    QCOMPARE(plateforme().prendreTextes(), QStringList{"Cette fiche est en lecture seule"});
}

QTEST_MAIN(TestGenealogie)
#include "genealogie_test.moc"
