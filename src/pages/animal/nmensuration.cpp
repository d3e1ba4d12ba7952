/*
 * Runs the measurements page: CPageListe lists the fiche's mensurations, and the selected record
 * is spread over three rows of type and size labels, then weight, moult flag and note. A CEchelle
 * ruler works with a progress bar used as a gauge, and a radio group picks which row's size the
 * gauge shows. actualiser sets the ruler from the fiche before the base refresh, montrer fills the
 * labels, and choisirRang moves the gauge to the chosen row.
 */
#include "pages/animal/nmensuration.h"

#include "pages/animal/coeur/mensuration.h"
#include "pages/animal/echelle.h"
#include "pages/animal/graphiques.h"
#include "widgets/valeur.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

// jauge_ is declared before echelle_, so it already exists when CEchelle receives a reference to
// it; poids_, surMue_ and note_ stay null until they are built after the rows.
CNMensuration::CNMensuration(CHoteOnglets& hote, QWidget* parent)
    : CPageListe(hote, parent, &CFicheVivadex::mensurations,
                 {QStringLiteral("Suppr. sél"), QStringLiteral("Ajouter une mesure"),
                  QStringLiteral("Modif.sél"), QStringLiteral("Différentes tailles")}),
      jauge_(new QProgressBar(this)), echelle_(new CEchelle(*jauge_, this)),
      rangs_(new QButtonGroup(this)), poids_(nullptr), surMue_(nullptr), note_(nullptr) {
    jauge_->setTextVisible(false);
    jauge_->setAccessibleName(QStringLiteral("Règle"));
    entete()->addWidget(echelle_);
    entete()->addWidget(jauge_);
    // Each radio button's id is its row index, 0 to 2, which idClicked hands to choisirRang to
    // index kRangsMesure.
    for (std::size_t rang = 0; rang < types_.size(); ++rang) {
        types_[rang] = creerValeur(this);
        tailles_[rang] = creerValeur(this);
        auto* bouton = new QRadioButton(this);
        bouton->setAccessibleName(QStringLiteral("Taille %1 sur la règle").arg(rang + 1));
        rangs_->addButton(bouton, static_cast<int>(rang));
        auto* ligne = new QHBoxLayout;
        ligne->addWidget(types_[rang], 2);
        ligne->addWidget(bouton);
        ligne->addWidget(tailles_[rang], 1);
        ligne->addWidget(new QLabel(QStringLiteral("cm"), this));
        champsDetails()->addRow(ligne);
    }
    // One row is checked from the start, so the group names a row before any click.
    rangs_->button(0)->setChecked(true);
    // Built after the loop, so the weight, moult and note rows sit below the three size rows.
    poids_ = ajouterValeur(QStringLiteral("Poids"), QStringLiteral("g"));
    surMue_ = ajouterValeur(QStringLiteral("Mesure(s) sur une mue ?"));
    note_ = ajouterNote(QStringLiteral("Note"));
    QPushButton* graphiques = ajouterBouton(QStringLiteral("Graphiques"));
    connect(graphiques, &QPushButton::clicked, this,
            [this] { ouvrirGraphiques(contexte(), document(), this); });
    connect(rangs_, &QButtonGroup::idClicked, this, &CNMensuration::choisirRang);
}

// The gauge's range is set before the base refresh because placerJauge clamps against the gauge's
// current maximum.
void CNMensuration::actualiser() {
    const CRegle r = regle(document().fiche().tailleRegle);
    echelle_->definirRegle(r);
    jauge_->setRange(0, r.maximum);
    CPageDatee::actualiser();
}

// With no selected record, only the refresh happens and the gauge stays where it left it.
void CNMensuration::choisirRang(int rang) {
    actualiser();
    if (const auto position = positionSelectionnee()) {
        const CFMensuration& mesure = enregistrements()[*position];
        placerJauge(mesure.*kRangsMesure[static_cast<std::size_t>(rang)].second);
    }
}

// A size past the ruler fills the gauge.
void CNMensuration::placerJauge(const std::string& taille) {
    // With a maximum of 100, a position of 130 shows as 100 and a negative one as 0.
    jauge_->setValue(std::clamp(positionJauge(taille), 0, jauge_->maximum()));
}

QString CNMensuration::ligneDe(const CFMensuration& mesure) const {
    return QString::fromStdString(ligneMensuration(mesure));
}

void CNMensuration::montrer(const CFMensuration* mesure) {
    const CFMensuration vide;
    // A null record means nothing is selected; a default record then clears every field through
    // the same code.
    const CFMensuration& m = mesure != nullptr ? *mesure : vide;
    for (std::size_t rang = 0; rang < types_.size(); ++rang) {
        types_[rang]->setText(QString::fromStdString(m.*kRangsMesure[rang].first));
        tailles_[rang]->setText(QString::fromStdString(m.*kRangsMesure[rang].second));
    }
    poids_->setText(QString::fromStdString(m.poids));
    // Only the value 1 shows as Oui; any other value shows Non.
    surMue_->setText(m.surMue == 1 ? QStringLiteral("Oui") : QStringLiteral("Non"));
    note_->setPlainText(QString::fromStdString(m.note));
    placerJauge(m.valeurMesure3);
}

// Nine strings in order: type and size for each of the three rows, then weight, Oui or Non, and
// note.
QStringList CNMensuration::valeursAffichees() const {
    QStringList valeurs;
    for (std::size_t rang = 0; rang < types_.size(); ++rang) {
        valeurs << types_[rang]->text() << tailles_[rang]->text();
    }
    return valeurs << poids_->text() << surMue_->text() << note_->toPlainText();
}
