/*
 * Fills the daily-events page, whose list is filtered by kind. There is one check box per entry of
 * kEvenementsQuotidiens, kept in filtres_ by the same index. filtre() keeps a record only when
 * evenementQuotidien finds its kind and that kind's box is checked.
 */
#include "pages/animal/quotidien.h"

#include "pages/animal/coeur/historiques.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QVBoxLayout>

CQuotidien::CQuotidien(CHoteOnglets& hote, QWidget* parent)
    : CPageListe(hote, parent, &CFicheVivadex::quotidiens,
                 {QStringLiteral("Supprimer sélection"), QStringLiteral("Ajouter"),
                  QStringLiteral("Modifier sélection"), QString(),
                  COrdreSuppression::QuestionDAbord, false}) {
    // The boxes sit three to a row. Index i goes to row i / 3 and column i % 3, so index 4 lands
    // in row 1, column 1.
    auto* cases = new QGridLayout;
    for (std::size_t i = 0; i < filtres_.size(); ++i) {
        auto* filtre = new QCheckBox(QString::fromUtf8(kEvenementsQuotidiens[i].caseFiltre), this);
        // Every box starts checked, so the page first shows all kinds.
        filtre->setChecked(true);
        // Any click rebuilds the list, which applies the boxes anew.
        connect(filtre, &QCheckBox::clicked, this, &CQuotidien::actualiser);
        cases->addWidget(filtre, static_cast<int>(i) / 3, static_cast<int>(i) % 3);
        filtres_[i] = filtre;
    }
    // Index 0 puts the boxes above everything else in the list column.
    colonneListe()->insertLayout(0, cases);
}

QString CQuotidien::ligneDe(const CFQuotidien& quotidien) const {
    return QString::fromStdString(ligneQuotidien(quotidien));
}

bool CQuotidien::filtre(const CFQuotidien& quotidien) const {
    const int evenement = evenementQuotidien(quotidien.evenement);
    // A negative index, meaning an unrecognised kind, hides the record whatever boxes are checked.
    return evenement >= 0 && filtres_[static_cast<std::size_t>(evenement)]->isChecked();
}
