#include "pages/animal/repas.h"

#include "document/vivadexdoc.h"
#include "document/vivadexview.h"
#include "pages/animal/coeur/repas.h"
#include "pages/animal/nouveaurepas.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

CRepas::CRepas(CVivadexView& vue)
    : CPageDatee(vue, QStringLiteral("Informations sur le repas sélectionné"),
                 {QStringLiteral("Supprimer sel."), QStringLiteral("Ajouter un repas"),
                  QStringLiteral("Modifier sel.")}),
      heure_(new QLabel(this)), type_(new QLabel(this)), quantite_(new QLabel(this)),
      poids_(new QLabel(this)), rapportCaP_(new QLabel(this)), note_(new QPlainTextEdit(this)) {
    note_->setReadOnly(true);
    note_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* lignePoids = new QHBoxLayout;
    lignePoids->addWidget(poids_, 1);
    lignePoids->addWidget(new QLabel(QStringLiteral("g"), this));
    auto* champs = new QFormLayout(cadreDetails());
    champs->addRow(QStringLiteral("Heure"), heure_);
    champs->addRow(QStringLiteral("Type"), type_);
    champs->addRow(QStringLiteral("Quantité"), quantite_);
    champs->addRow(QStringLiteral("Poids"), lignePoids);
    champs->addRow(QStringLiteral("Rapport Ca/P"), rapportCaP_);
    champs->addRow(QStringLiteral("Note"), note_);
}

std::size_t CRepas::nombre() const {
    return vue().document().fiche().repas.size();
}

QString CRepas::ligne(std::size_t position) const {
    return QString::fromStdString(ligneRepas(vue().document().fiche().repas[position]));
}

void CRepas::afficherDetails(std::optional<std::size_t> position) {
    const CFRepas vide;
    const CFRepas& r = position ? vue().document().fiche().repas[*position] : vide;
    heure_->setText(QString::fromStdString(r.heure));
    type_->setText(QString::fromStdString(r.typeRepas));
    quantite_->setText(QString::fromStdString(r.quantite));
    poids_->setText(QString::fromStdString(r.poids));
    rapportCaP_->setText(QString::fromStdString(r.rapportCaP));
    note_->setPlainText(QString::fromStdString(r.note));
}

void CRepas::editer(int position) {
    CNouveauRepas dialogue(vue().contexte(), &vue().document(), position, this);
    dialogue.exec();
}

void CRepas::effacer(std::size_t position) {
    auto& repas = vue().document().fiche().repas;
    repas.erase(repas.begin() + static_cast<std::ptrdiff_t>(position));
}

QStringList CRepas::valeursAffichees() const {
    return {heure_->text(), type_->text(),       quantite_->text(),
            poids_->text(), rapportCaP_->text(), note_->toPlainText()};
}
