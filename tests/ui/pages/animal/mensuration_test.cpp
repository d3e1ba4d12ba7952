/*
 * Tests the measurement page of the document view (tab 3), its entry dialog, the graphs dialog and
 * the weight-loss warning in the view's heading. preparer remembers two measurement types, selects
 * ruler 0 and stores two records: a 250 g weighing on 12/3/2003, and a record dated "?" of 300 g
 * with Longueur 80,5 and Tête 12. The page's gauge and ruler show one size of the first listed
 * record, picked by the radio buttons in rangs, on the scale chosen by tailleRegle. Tests change
 * the fiche and then call marquerModifie so that the page and the heading redraw from it.
 */
#include "enregistrements.h"
#include "lignes.h"
#include "pages/animal/echelle.h"
#include "pages/animal/graphiques.h"
#include "pages/animal/nmensuration.h"
#include "pages/animal/nouvellemensuration.h"
#include "testfiche.h"
#include "widgets/listesouvenirs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

class TestMensuration : public CTestFiche {
    Q_OBJECT

private slots:
    void pageListsBothFormsAndTheGauge();
    void aRadioButtonShowsItsRowOfTheFirstRecord();
    void aSizePastTheRulerFillsTheGauge();
    void theGaugeFillsUpToTheLabelOfItsSize();
    void refusalsOfTheMechanism();
    void dialogTypesPlaceholdersAndSpelling();
    void removingTheThirdTypeAndTheDetachedMode();
    void graphsListTheirChartsAndTerrariums();
    void graphsDrawTheAxesAndThePoints();
    void graphsMarkTheEventsWhenAsked();
    void aWeightFarFromThePreviousOneIsConfirmed();
    void theHeadingWarnsOfAWeightLoss();

private:
    void preparer() override;
    // Tab 3 of the view, cast to the measurement page.
    CNMensuration* page();
};

void TestMensuration::preparer() {
    preparerFiche();
    persistant_.typesMensuration = {"Longueur", "Tête"};
    document_->fiche().tailleRegle = 0;
    document_->fiche().mensurations = {
        mesure("12/3/2003", "250"), mesure("?", "300", {"Longueur", "80,5", "Tête", "12", "", ""})};
    ouvrirVue();
}

CNMensuration* TestMensuration::page() {
    return qobject_cast<CNMensuration*>(vue_->onglets()->widget(3));
}

// Ruler 0 tops out at 65, so the 80,5 cm length fills the gauge to its maximum. Ruler 1 goes up to
// 260, where the same length shows as 80.
void TestMensuration::pageListsBothFormsAndTheGauge() {
    CNMensuration* p = page();
    QVERIFY(p != nullptr);
    QCOMPARE(lignesDe(p->liste()),
             QStringList({"? : Longueur = 80,5cm", "12/3/2003 Poids = 250 g"}));
    QCOMPARE(p->echelle()->etiquettes().mid(0, 3), QStringList({"0", "10 cm", "20 cm"}));
    QCOMPARE(p->jauge()->maximum(), 65);
    QCOMPARE(p->jauge()->value(), 65);
    // The three type and size pairs, then the weight 300 and the moult answer "Non", all from the
    // first listed record.
    QCOMPARE(p->valeursAffichees(),
             QStringList({"Longueur", "80,5", "Tête", "12", "", "", "300", "Non", ""}));
    QCOMPARE(p->rangs()->checkedId(), 0);
    document_->fiche().tailleRegle = 1;
    document_->marquerModifie();
    QCOMPARE(p->jauge()->maximum(), 260);
    QCOMPARE(p->jauge()->value(), 80);
}

// Clicking a radio button moves the selection back to row 0 and shows that row's size on the
// gauge: button 1 shows Tête 12, and button 2 shows an empty size as 0.
void TestMensuration::aRadioButtonShowsItsRowOfTheFirstRecord() {
    document_->fiche().tailleRegle = 2;
    document_->marquerModifie();
    CNMensuration* p = page();
    p->liste()->setCurrentRow(1);
    p->rangs()->button(1)->click();
    QCOMPARE(p->liste()->currentRow(), 0);
    QCOMPARE(p->jauge()->value(), 12);
    p->rangs()->button(2)->click();
    QCOMPARE(p->jauge()->value(), 0);
}

void TestMensuration::aSizePastTheRulerFillsTheGauge() {
    CNMensuration* p = page();
    QCOMPARE(p->jauge()->value(), 65);
    // A negative size leaves the gauge empty rather than going below zero.
    document_->fiche().mensurations.back().valeurMesure3 = "-4";
    document_->marquerModifie();
    QCOMPARE(p->jauge()->value(), 0);
}

// A 120 cm snake on the 2,60 m ruler: the gauge's fill ends under the
// "1,20 m" label, wherever the window puts the page.
void TestMensuration::theGaugeFillsUpToTheLabelOfItsSize() {
    document_->fiche().tailleRegle = 1;
    document_->fiche().mensurations.back().valeurMesure3 = "120";
    document_->marquerModifie();
    // The window must be shown and exposed so that the gauge and ruler have real geometry before
    // pixels are grabbed.
    vue_->resize(900, 700);
    vue_->onglets()->setCurrentIndex(3);
    vue_->show();
    QVERIFY(QTest::qWaitForWindowExposed(vue_.get()));
    CNMensuration* p = page();
    QCOMPARE(p->jauge()->value(), 120);
    QCOMPARE(p->echelle()->etiquettes()[3], QStringLiteral("1,20 m"));
    const QImage jauge = p->jauge()->grab().toImage();
    // Background colour sampled 4 pixels from the right edge at mid-height, where a value of 120
    // on a 260 scale leaves the gauge unfilled.
    const QColor fond = jauge.pixelColor(jauge.width() - 4, jauge.height() / 2);
    int finRemplissage = -1;
    for (int x = 0; x < jauge.width(); ++x) {
        const QColor c = jauge.pixelColor(x, jauge.height() / 2);
        // The last highlight-coloured pixel, or any non-background pixel in the left half, marks
        // the end of the fill; 120/260 is under half, so the fill ends in that half whatever
        // colour the style paints it.
        if (c == p->palette().color(QPalette::Highlight) || (c != fond && x < jauge.width() / 2)) {
            finRemplissage = x;
        }
    }
    // Both ends are mapped into the page's coordinates so that gauge and ruler positions compare;
    // a difference of up to 3 pixels is allowed.
    const int xJauge = p->jauge()->mapTo(p, QPoint(finRemplissage, 0)).x();
    const int xEtiquette = p->echelle()->mapTo(p, QPoint(p->echelle()->abscisse(120), 0)).x();
    QVERIFY2(
        std::abs(xJauge - xEtiquette) <= 3,
        qPrintable(
            QStringLiteral("remplissage jusqu'à %1, étiquette à %2").arg(xJauge).arg(xEtiquette)));
}

// modifier with no selection, then ajouter on a read-only fiche, each refuse with a text,
// collected in that order.
void TestMensuration::refusalsOfTheMechanism() {
    CNMensuration* p = page();
    p->liste()->clearSelection();
    p->modifier();
    document_->fiche().lectureSeule = 1;
    p->ajouter();
    QCOMPARE(plateforme().prendreTextes(),
             QStringList({"Sélectionnez d'abord ce qui doit être modifié !",
                          "Cette fiche est en lecture seule"}));
}

// The dialog's first type field fills nomMesure3 and its third fills nomMesure1. A type matching a
// remembered one apart from case takes the remembered spelling, the placeholder text counts as no
// type, and a new type goes to the front of the list.
void TestMensuration::dialogTypesPlaceholdersAndSpelling() {
    plateforme().prevoirDialogue<CNouvelleMensuration>([](CNouvelleMensuration& d) {
        d.type(0)->deroulant()->setEditText("longueur");
        d.taille(0)->setText("81");
        d.type(1)->deroulant()->setEditText("<Type de mensuration 2>");
        d.taille(1)->setText("3");
        d.type(2)->deroulant()->setEditText("Queue");
        d.poids()->setText("320");
        d.surMue()->setChecked(true);
        d.accept();
    });
    page()->ajouter();
    const CFMensuration& nouvelle = document_->fiche().mensurations.back();
    QCOMPARE(nouvelle.nomMesure3, std::string("Longueur"));
    QCOMPARE(nouvelle.valeurMesure3, std::string("81"));
    QCOMPARE(nouvelle.nomMesure2, std::string());
    QCOMPARE(nouvelle.nomMesure1, std::string("Queue"));
    // A ticked moult box is stored as 1.
    QCOMPARE(nouvelle.surMue, 1);
    QCOMPARE(nouvelle.date, std::string("12/12/2026"));
    QCOMPARE(persistant_.typesMensuration, (std::vector<std::string>{"Queue", "Longueur", "Tête"}));
    // The new record, on today's date, is listed first with its length.
    QCOMPARE(lignesDe(page()->liste()).first(), QStringLiteral("12/12/2026 : Longueur = 81cm"));
}

void TestMensuration::removingTheThirdTypeAndTheDetachedMode() {
    // edition(1) loads the "?" record: Longueur in the first type field and 12 as the second size.
    CNouvelleMensuration d(*contexte_, document_.get(), CModeSaisie::edition(1));
    QCOMPARE(d.type(0)->texte(), QStringLiteral("Longueur"));
    QCOMPARE(d.taille(1)->text(), QStringLiteral("12"));
    d.type(2)->definirTexte("Tête");
    // Removing the remembered type "Tête" reloads the edited record into the fields.
    d.supprimerType()->click();
    QCOMPARE(persistant_.typesMensuration, std::vector<std::string>{"Longueur"});
    // The edited record is shown again.
    QCOMPARE(d.type(1)->texte(), QStringLiteral("Tête"));

    CNouvelleMensuration detache(*contexte_, nullptr, CModeSaisie::detache());
    detache.poids()->setText("90");
    // A detached dialog keeps the weighing only in enregistrement(), and the fiche keeps its two
    // records.
    detache.accept();
    QCOMPARE(detache.enregistrement().poids, std::string("90"));
    QCOMPARE(document_->fiche().mensurations.size(), std::size_t{2});
}

void TestMensuration::graphsListTheirChartsAndTerrariums() {
    document_->fiche().terrariums.resize(2);
    document_->fiche().terrariums[0].numero = 7;
    document_->fiche().terrariums[1].numero = 3;
    // The curve list holds the four fixed curves followed by the remembered types, with nothing
    // selected at first; terrariums are listed by number, 3 before 7.
    CGraphiques g(*contexte_, *document_);
    QStringList courbes;
    for (int i = 0; i < g.courbes()->count(); ++i) {
        courbes << g.courbes()->itemText(i);
    }
    QCOMPARE(courbes, QStringList({"Poids", "Variation températures", "Variation hygrométrie",
                                   "Variation cycle jour/nuit", "Longueur", "Tête"}));
    QCOMPARE(g.courbes()->currentIndex(), -1);
    QCOMPARE(g.terrariums()->itemText(0), QStringLiteral("Terrarium n° : 3"));
    QVERIFY(!g.terrariums()->isEnabled());
    // The terrarium choice is enabled for the temperature curve at index 1 and disabled again for
    // the Longueur curve at index 4.
    g.courbes()->setCurrentIndex(1);
    QVERIFY(g.terrariums()->isEnabled());
    g.courbes()->setCurrentIndex(4);
    QVERIFY(!g.terrariums()->isEnabled());

    plateforme().prevoirDialogue<CGraphiques>([](CGraphiques& graphiques) {
        QCOMPARE(graphiques.windowTitle(), QStringLiteral("Graphiques"));
        graphiques.accept();
    });
    // The page's Graphiques button opens the dialog through plateforme(), which records the
    // dialog's window title.
    for (QPushButton* b : page()->findChildren<QPushButton*>()) {
        if (b->text() == "Graphiques") {
            b->click();
        }
    }
    QCOMPARE(plateforme().dialogues(), QStringList{"Graphiques"});
}

void TestMensuration::graphsDrawTheAxesAndThePoints() {
    document_->fiche().mensurations = {mesure("1/1/2020", "100"), mesure("1/1/2021", "200")};
    CGraphiques g(*contexte_, *document_);
    g.courbes()->setCurrentIndex(0);
    // The drawing area is 613 by 350 pixels; the axes are drawn in (1,1,1) and the curve in red on
    // white.
    const QImage image = g.zone()->grab().toImage();
    QCOMPARE(image.size(), QSize(613, 350));
    const auto couleur = [&image](int x, int y) { return image.pixelColor(x, y); };
    QCOMPARE(couleur(0, 0), QColor(Qt::white));
    QCOMPARE(couleur(50, 200), QColor(1, 1, 1));
    QCOMPARE(couleur(400, 320), QColor(1, 1, 1));
    QCOMPARE(couleur(53, 95), QColor(1, 1, 1));
    // The line from the first point, at the origin, to the second, at the
    // top right, passes through the middle.
    QCOMPARE(couleur(300, 170), QColor(Qt::red));
    QCOMPARE(couleur(548, 20), QColor(Qt::red));
    QCOMPARE(couleur(300, 100), QColor(Qt::white));

    // Variations with decimals, drawn as stored whatever the system's
    // language: 25.5 then 25.9 rise to the top right.
    CFTerrarium& t = document_->fiche().terrariums.emplace_back();
    t.temperatureMoyenne = "25";
    t.variations = {variation("1/6/2020", 0, "0.5"), variation("1/6/2021", 0, "0,9")};
    CGraphiques temperatures(*contexte_, *document_);
    temperatures.courbes()->setCurrentIndex(1);
    temperatures.terrariums()->setCurrentIndex(0);
    const QImage variations = temperatures.zone()->grab().toImage();
    QCOMPARE(variations.pixelColor(548, 20), QColor(Qt::red));
    QCOMPARE(variations.pixelColor(300, 170), QColor(Qt::red));
}

// Event marks appear only when the events box is ticked: a moult from the daily log in green, and
// a care record in blue.
void TestMensuration::graphsMarkTheEventsWhenAsked() {
    document_->fiche().mensurations = {mesure("1/1/2020", "100"), mesure("1/1/2022", "200")};
    document_->fiche().quotidiens = {quotidien("Mue", "1/1/2021")};
    CFSoins soin;
    soin.date = "1/12/2020";
    document_->fiche().soins = {soin};
    CFTerrarium& t = document_->fiche().terrariums.emplace_back();
    t.temperatureMoyenne = "25";
    t.variations = {variation("1/6/2020", 0, "1"), variation("1/6/2021", 0, "2")};
    CGraphiques g(*contexte_, *document_);
    QVERIFY(!g.evenements()->isChecked());
    // Weighings on 1/1/2020 and 1/1/2022 place the moult of 1/1/2021 at x 300, the middle of the
    // curve.
    g.courbes()->setCurrentIndex(0);
    // The moult of 2021 halfway along the weight curve, marked on top.
    QCOMPARE(g.zone()->grab().toImage().pixelColor(300, 26), QColor(Qt::white));
    g.evenements()->setChecked(true);
    const QImage poids = g.zone()->grab().toImage();
    QCOMPARE(poids.pixelColor(300, 26), QColor(0, 140, 0));
    // Its dotted line goes down to the axis.
    int pointilles = 0;
    // Green pixels are counted down the column at x 300; a dotted line gives more than 50 of the
    // 270 checked.
    for (int y = 40; y < 310; ++y) {
        pointilles += poids.pixelColor(300, y) == QColor(0, 140, 0) ? 1 : 0;
    }
    QVERIFY2(pointilles > 50, qPrintable(QString::number(pointilles)));
    // The care of December 2020, halfway along the terrarium's year.
    g.courbes()->setCurrentIndex(1);
    g.terrariums()->setCurrentIndex(0);
    // The events box keeps its state when another curve is chosen.
    QVERIFY(g.evenements()->isChecked());
    QCOMPARE(g.zone()->grab().toImage().pixelColor(300, 26), QColor(0, 0, 220));
}

// A weight more than half away from the previous weighing asks for confirmation: 10500 against
// 1050 differs by 9450, well over 525.
void TestMensuration::aWeightFarFromThePreviousOneIsConfirmed() {
    document_->fiche().mensurations = {mesure("1/12/2026", "1050")};
    CNouvelleMensuration d(*contexte_, document_.get(), CModeSaisie::nouveau());
    d.poids()->setText("10500");
    // "No" keeps the dialog open with the weight to mend.
    plateforme().prevoirQuestion(false);
    d.accept();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(document_->fiche().mensurations.size(), std::size_t{1});
    QCOMPARE(plateforme().questions().size(), 1);
    QCOMPARE(plateforme().questions().back().texte,
             QStringLiteral("Le poids saisi (10500 g) s'écarte de plus de moitié de la pesée "
                            "précédente (1050 g).\nGarder ce poids ?"));
    QCOMPARE(plateforme().questions().back().titre, QStringLiteral("Pesée inhabituelle"));
    // 1100 differs from 1050 by 50, under half, so no question is asked and the dialog closes
    // Accepted.
    d.poids()->setText("1100");
    d.accept();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(plateforme().questions().size(), 1);

    // A confirmed weight is kept; mending it later compares with the other
    // weighings, not with itself.
    CNouvelleMensuration erreur(*contexte_, document_.get(), CModeSaisie::nouveau());
    // 3000 against the previous 1100 is asked about, and the yes answer keeps it as record 2.
    erreur.poids()->setText("3000");
    plateforme().prevoirQuestion(true);
    erreur.accept();
    QCOMPARE(document_->fiche().mensurations.back().poids, std::string("3000"));
    QCOMPARE(plateforme().questions().size(), 2);
    CNouvelleMensuration edition(*contexte_, document_.get(), CModeSaisie::edition(2));
    // 1060 is close to the 1050 and 1100 weighings, so no second question is asked.
    edition.poids()->setText("1060");
    edition.accept();
    QCOMPARE(document_->fiche().mensurations.back().poids, std::string("1060"));
    QCOMPARE(plateforme().questions().size(), 2);
}

// The heading shows a warning when weight drops: 1050 g on 18/11/2026 to 924 g on 12/12/2026 is a
// loss of 126 g, or -12 %, over 24 days.
void TestMensuration::theHeadingWarnsOfAWeightLoss() {
    QVERIFY(vue_->alertePoids()->isHidden());
    document_->fiche().mensurations = {mesure("18/11/2026", "1050"), mesure("12/12/2026", "924")};
    document_->marquerModifie();
    QVERIFY(!vue_->alertePoids()->isHidden());
    QCOMPARE(vue_->alertePoids()->text(), QStringLiteral("Perte de poids : -12 % en 24 jours"));
    // A third weighing of 1000 g on the last date hides the warning again.
    document_->fiche().mensurations.push_back(mesure("12/12/2026", "1000"));
    document_->marquerModifie();
    QVERIFY(vue_->alertePoids()->isHidden());
}

QTEST_MAIN(TestMensuration)
#include "mensuration_test.moc"
