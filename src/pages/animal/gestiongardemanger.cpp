/*
 * Adds food to the stock or takes some out by hand, depending on whether the mode text equals
 * kAjout or kRetrait. The type combo lists the types already in stock, adds the persisted food
 * types, and is sorted with nothing selected. Choosing a stocked type loads its alarm level.
 * "Valider" passes the three texts to mettreAJourStock, which updates gardeManger and may return
 * an alert that avertirStock shows.
 */
#include "pages/animal/gestiongardemanger.h"

#include "app/deroulants.h"

#include "app/champquantite.h"
#include "app/plateforme.h"
#include "pages/animal/coeur/gardemanger.h"
#include "persistant.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CGestionGardeManger::CGestionGardeManger(const CContexte& contexte, const QString& mode,
                                         QWidget* parent)
    : QDialog(parent), contexte_(contexte), mode_(mode), type_(new QComboBox(this)),
      quantite_(new CChampQuantite(this)), alarme_(new CChampQuantite(this)) {
    setWindowTitle(QStringLiteral("Gestion du garde manger"));
    type_->setEditable(true);
    // Typed types are not added to the list; accept reads the edit text as it stands.
    type_->setInsertPolicy(QComboBox::NoInsert);
    remplirDeroulant(type_, typesDuGardeManger(contexte_.persistant.gardeManger), true);
    ajouterAbsents(type_, contexte_.persistant.typesNourriture);
    type_->model()->sort(0);
    type_->setCurrentIndex(-1);
    // Defaults: a quantity of one and no alarm.
    quantite_->definirTexte(QStringLiteral("1"));
    alarme_->definirTexte(QStringLiteral("0"));
    // In remove mode the alarm cannot be edited, but its text is still passed to mettreAJourStock.
    alarme_->setEnabled(mode_ != QString::fromUtf8(kRetrait));

    auto* cadre = new QGroupBox(mode_, this);
    auto* champs = new QFormLayout(cadre);
    champs->addRow(QStringLiteral("Type :"), type_);
    champs->addRow(QStringLiteral("Quantité :"), quantite_);
    champs->addRow(QStringLiteral("Niveau d'alarme :"), alarme_);
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    auto* valider = new QPushButton(QStringLiteral("Valider"), this);
    valider->setDefault(true);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(annuler);
    boutons->addWidget(valider);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(cadre);
    disposition->addLayout(boutons);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(valider, &QPushButton::clicked, this, &CGestionGardeManger::accept);
    // `activated` fires only on a pick from the list, not while typing.
    connect(type_, &QComboBox::activated, this, &CGestionGardeManger::choisirType);
}

void CGestionGardeManger::choisirType() {
    const CFEntreeGardeManger* entree =
        entreeDuType(contexte_.persistant.gardeManger, type_->currentText().toStdString());
    // A type not yet in stock keeps whatever alarm level is shown.
    if (entree != nullptr) {
        alarme_->definirTexte(QString::fromStdString(entree->niveauAlarme));
    }
}

void CGestionGardeManger::accept() {
    const CModeStock mode =
        mode_ == QString::fromUtf8(kAjout) ? CModeStock::Ajout : CModeStock::Retrait;
    const auto alerte =
        mettreAJourStock(contexte_.persistant.gardeManger, mode, type_->currentText().toStdString(),
                         quantite_->texte().toStdString(), alarme_->texte().toStdString());
    avertirStock(contexte_.plateforme, alerte);
    QDialog::accept();
}

void avertirStock(CPlateforme& plateforme, const std::optional<CAlerteStock>& alerte) {
    // Without an alert nothing is shown.
    if (alerte) {
        plateforme.message(QString::fromStdString(messageAlerte(*alerte)), kTitreApplication);
    }
}
