#include "widgets/champquantite.h"
#include "widgets/selecteurs.h"
#include "document/vivadexdoc.h"
#include "document/vivadexview.h"
#include "environnementtest.h"
#include "horloge.h"
#include "lignes.h"
#include "tools/gardemanger.h"
#include "tools/gestiongardemanger.h"
#include "pages/animal/nouveaurepas.h"
#include "pages/animal/repas.h"
#include "persistant.h"
#include "plateformescenario.h"
#include "repondeur.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

CFRepas repas(const std::string& date, const std::string& quantite, const std::string& type) {
    CFRepas r;
    r.date = date;
    r.quantite = quantite;
    r.typeRepas = type;
    return r;
}

CFEntreeGardeManger entree(const std::string& type, const std::string& quantite,
                           const std::string& alarme) {
    CFEntreeGardeManger e;
    e.type = type;
    e.quantite = quantite;
    e.niveauAlarme = alarme;
    return e;
}

} // namespace

class TestRepas : public QObject {
    Q_OBJECT

private slots:
    void init();
    void pageListsNewestAddedFirst();
    void rowMappingFollowsAddModifyAndDelete();
    void readOnlyFicheRefusesAddAndModifyButNotDelete();
    void modifyWithoutSelection();
    void editModeLoadsTheMealAndNeverTouchesThePantry();
    void newMealDrawsThePantryAndRemembersItsType();
    void removingATypeAsksAboutThePantry();
    void detachedModeTouchesNoFiche();
    void pantryDialogs();

private:
    CRepas* pageRepas();

    std::unique_ptr<CPlateformeScenario> plateforme_;
    std::unique_ptr<CContexte> contexte_;
    std::unique_ptr<CVivadexDoc> document_;
    std::unique_ptr<CVivadexView> vue_;
    CPersistant persistant_;
    CHorloge horloge_;
};

void TestRepas::init() {
    vue_.reset();
    plateforme_ = std::make_unique<CPlateformeScenario>();
    persistant_ = CPersistant();
    horloge_.fixer(CMoment{2026, 12, 12, 20, 15, 30});
    contexte_ = std::make_unique<CContexte>(CContexte{*plateforme_, persistant_, horloge_, "/D"});
    document_ = std::make_unique<CVivadexDoc>();
    document_->fiche().repas = {repas("1/1/2026", "1", "Souris"), repas("?", "2", "Rats"),
                                repas("3/1/2020", "1", "Souris")};
    vue_ = std::make_unique<CVivadexView>(*document_, *contexte_);
}

CRepas* TestRepas::pageRepas() {
    return qobject_cast<CRepas*>(vue_->onglets()->widget(2));
}

void TestRepas::pageListsNewestAddedFirst() {
    CRepas* page = pageRepas();
    QVERIFY(page != nullptr);
    QCOMPARE(lignesDe(page->liste()),
             QStringList({"3/1/2020 : 1 Souris", "? : 2 Rats", "1/1/2026 : 1 Souris"}));
    QCOMPARE(page->liste()->currentRow(), 0);
    QCOMPARE(page->positionSelectionnee(), std::optional<std::size_t>(2));
    page->liste()->setCurrentRow(1);
    QCOMPARE(page->valeursAffichees()[1], QStringLiteral("Rats"));
}

void TestRepas::rowMappingFollowsAddModifyAndDelete() {
    CRepas* page = pageRepas();
    CRepondeur repondeur([](QWidget* dialogue) {
        auto* d = qobject_cast<CNouveauRepas*>(dialogue);
        d->type()->setEditText("Poussin");
        d->accept();
    });
    page->ajouter();
    QCOMPARE(document_->fiche().repas.size(), std::size_t{4});
    QCOMPARE(lignesDe(page->liste()).first(), QStringLiteral("12/12/2026 : 1 Poussin"));
    QCOMPARE(document_->fiche().repas.back().heure, std::string("20 : 15 : 30"));

    page->liste()->setCurrentRow(2);
    page->modifier();
    QCOMPARE(document_->fiche().repas[1].typeRepas, std::string("Poussin"));
    QCOMPARE(document_->fiche().repas[1].date, std::string("?"));
    QCOMPARE(lignesDe(page->liste())[2], QStringLiteral("? : 2 Poussin"));

    page->liste()->setCurrentRow(3);
    plateforme_->prevoirQuestion(true);
    page->supprimer();
    QCOMPARE(document_->fiche().repas.front().date, std::string("?"));
    QCOMPARE(lignesDe(page->liste()),
             QStringList({"12/12/2026 : 1 Poussin", "3/1/2020 : 1 Souris", "? : 2 Poussin"}));
    plateforme_->prevoirQuestion(false);
    page->supprimer();
    QCOMPARE(document_->fiche().repas.size(), std::size_t{3});
    QVERIFY(document_->estModifie());
}

void TestRepas::readOnlyFicheRefusesAddAndModifyButNotDelete() {
    document_->fiche().lectureSeule = 1;
    CRepas* page = pageRepas();
    page->ajouter();
    page->modifier();
    QCOMPARE(plateforme_->textes(),
             QStringList({"Cette fiche est en lecture seule", "Cette fiche est en lecture seule"}));
    QCOMPARE(plateforme_->echanges().first().titre, QStringLiteral("!!!!"));
    plateforme_->prevoirQuestion(true);
    page->supprimer();
    QCOMPARE(document_->fiche().repas.size(), std::size_t{2});
}

void TestRepas::modifyWithoutSelection() {
    document_->fiche().repas.clear();
    document_->marquerModifie();
    CRepas* page = pageRepas();
    QCOMPARE(page->liste()->count(), 0);
    page->modifier();
    QCOMPARE(plateforme_->textes(), QStringList{"Sélectionnez d'abord ce qui doit être modifié !"});
    plateforme_->prevoirQuestion(true);
    page->supprimer();
    QVERIFY(document_->fiche().repas.empty());
}

void TestRepas::editModeLoadsTheMealAndNeverTouchesThePantry() {
    document_->fiche().repas[0].heure = "8 : 5 : 0";
    document_->fiche().repas[0].poids = "25";
    document_->fiche().repas[0].quantite = "7";
    persistant_.gardeManger = {entree("Souris", "10", "")};
    CNouveauRepas d(*contexte_, document_.get(), 0);
    QCOMPARE(d.quantite()->texte(), QStringLiteral("7"));
    QCOMPARE(d.quantite()->compteur()->value(), 7);
    d.quantite()->compteur()->stepUp();
    QCOMPARE(d.quantite()->texte(), QStringLiteral("8"));
    QCOMPARE(d.poids()->text(), QStringLiteral("25"));
    QCOMPARE(d.date()->texte(), std::string("1/1/2026"));
    QCOMPARE(d.heure()->texte(), std::string("8 : 5 : 0"));
    QCOMPARE(d.type()->currentText(), QStringLiteral("Souris"));
    d.accept();
    QCOMPARE(document_->fiche().repas[0].quantite, std::string("8"));
    QCOMPARE(persistant_.gardeManger[0].quantite, std::string("10"));

    CNouveauRepas sansDate(*contexte_, document_.get(), 1);
    QVERIFY(!sansDate.date()->date().has_value());
}

void TestRepas::newMealDrawsThePantryAndRemembersItsType() {
    persistant_.typesNourriture = {"Souris"};
    persistant_.gardeManger = {entree("Rats", "3", "2")};
    CNouveauRepas d(*contexte_, document_.get(), CNouveauRepas::kNouveau);
    QCOMPARE(d.quantite()->texte(), QStringLiteral("1"));
    QCOMPARE(d.type()->count(), 2);
    d.type()->setEditText("Rats");
    d.accept();
    QCOMPARE(persistant_.gardeManger[0].quantite, std::string("2"));
    QCOMPARE(plateforme_->echanges().last().texte,
             QStringLiteral("Attention les Rats de votre garde manger ont atteint leur niveau "
                            "d'alerte !\nIl en reste 2"));
    QCOMPARE(plateforme_->echanges().last().titre, QStringLiteral("Vivadex"));
    // Rats was already an entry (from the pantry): the remembered list keeps it.
    QCOMPARE(persistant_.typesNourriture, std::vector<std::string>{"Souris"});

    CNouveauRepas nouveau(*contexte_, document_.get(), CNouveauRepas::kNouveau);
    nouveau.type()->setEditText("Grillons");
    nouveau.accept();
    CNouveauRepas encore(*contexte_, document_.get(), CNouveauRepas::kNouveau);
    encore.type()->setEditText("grillons");
    encore.quantite()->definirTexte("");
    encore.accept();
    QCOMPARE(persistant_.typesNourriture, (std::vector<std::string>{"Grillons", "Souris"}));
    QCOMPARE(persistant_.gardeManger.size(), std::size_t{2});
    QCOMPARE(persistant_.gardeManger[1].type, std::string("Grillons"));
    QCOMPARE(persistant_.gardeManger[1].quantite, std::string("0"));

    CNouveauRepas sansType(*contexte_, document_.get(), CNouveauRepas::kNouveau);
    sansType.type()->setEditText("<Type nourriture>");
    sansType.accept();
    QCOMPARE(persistant_.typesNourriture.size(), std::size_t{2});
    QCOMPARE(document_->fiche().repas.size(), std::size_t{7});
}

void TestRepas::removingATypeAsksAboutThePantry() {
    persistant_.typesNourriture = {"Souris", "Rats"};
    persistant_.gardeManger = {entree("Souris", "3", "")};
    CNouveauRepas d(*contexte_, document_.get(), CNouveauRepas::kNouveau);
    d.type()->setCurrentIndex(d.type()->findText("Souris"));
    plateforme_->prevoirQuestion(false);
    d.supprimerType();
    QCOMPARE(persistant_.typesNourriture, std::vector<std::string>{"Rats"});
    QCOMPARE(persistant_.gardeManger.size(), std::size_t{1});
    QVERIFY(d.type()->findText("Souris") >= 0);

    d.type()->setCurrentIndex(d.type()->findText("Souris"));
    plateforme_->prevoirQuestion(true);
    d.supprimerType();
    QVERIFY(persistant_.gardeManger.empty());
    QCOMPARE(d.type()->findText("Souris"), -1);
    QCOMPARE(plateforme_->echanges().last().texte,
             QStringLiteral("Voulez vous vraiment supprimer ce type de repas du garde manger ?"));
}

void TestRepas::detachedModeTouchesNoFiche() {
    persistant_.gardeManger = {entree("Souris", "3", "")};
    CNouveauRepas d(*contexte_, nullptr, CNouveauRepas::kDetache);
    d.type()->setEditText("Souris");
    d.quantite()->definirTexte("2");
    d.note()->setPlainText("Repas du groupe");
    d.accept();
    QCOMPARE(d.repas().typeRepas, std::string("Souris"));
    QCOMPARE(d.repas().quantite, std::string("2"));
    QCOMPARE(d.repas().note, std::string("Repas du groupe"));
    QCOMPARE(persistant_.gardeManger[0].quantite, std::string("3"));
    QVERIFY(!document_->estModifie());
}

void TestRepas::pantryDialogs() {
    persistant_.gardeManger = {entree("Souris", "3", "5")};
    persistant_.typesNourriture = {"Rats"};
    CGardeManger gardeManger(*contexte_);
    QTreeWidget* liste = gardeManger.liste();
    QCOMPARE(liste->headerItem()->text(0), QStringLiteral("Quantité"));
    QCOMPARE(liste->columnWidth(1), 170);
    QCOMPARE(liste->topLevelItem(0)->text(1), QStringLiteral("Souris"));

    CGestionGardeManger retrait(*contexte_, CGestionGardeManger::kRetrait);
    QVERIFY(!retrait.alarme()->isEnabled());
    QCOMPARE(retrait.type()->count(), 2);
    CGestionGardeManger ajout(*contexte_, CGestionGardeManger::kAjout);
    QCOMPARE(ajout.alarme()->texte(), QStringLiteral("0"));
    const int souris = ajout.type()->findText("Souris");
    ajout.type()->setCurrentIndex(souris);
    emit ajout.type()->activated(souris);
    QCOMPARE(ajout.alarme()->texte(), QStringLiteral("5"));
    ajout.accept();
    QCOMPARE(persistant_.gardeManger[0].quantite, std::string("4"));
    QCOMPARE(plateforme_->textes().last(),
             QStringLiteral("Attention les Souris de votre garde manger ont atteint leur niveau "
                            "d'alerte !\nIl en reste 4"));

    liste->setCurrentItem(nullptr);
    plateforme_->prevoirQuestion(true);
    gardeManger.supprimer();
    QCOMPARE(persistant_.gardeManger.size(), std::size_t{1});
    liste->setCurrentItem(liste->topLevelItem(0));
    plateforme_->prevoirQuestion(true);
    gardeManger.supprimer();
    QVERIFY(persistant_.gardeManger.empty());
    QCOMPARE(liste->topLevelItemCount(), 0);
}

QTEST_MAIN(TestRepas)
#include "repas_test.moc"
