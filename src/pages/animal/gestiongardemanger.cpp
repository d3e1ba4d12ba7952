#include "pages/animal/gestiongardemanger.h"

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
    type_->setInsertPolicy(QComboBox::NoInsert);
    for (const CFEntreeGardeManger& entree : contexte_.persistant.gardeManger) {
        type_->addItem(QString::fromStdString(entree.type));
    }
    for (const std::string& type : contexte_.persistant.typesNourriture) {
        if (type_->findText(QString::fromStdString(type), Qt::MatchFixedString) < 0) {
            type_->addItem(QString::fromStdString(type));
        }
    }
    type_->model()->sort(0);
    type_->setCurrentIndex(-1);
    quantite_->definirTexte(QStringLiteral("1"));
    alarme_->definirTexte(QStringLiteral("0"));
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
    connect(type_, &QComboBox::activated, this, &CGestionGardeManger::choisirType);
}

void CGestionGardeManger::choisirType() {
    const CFEntreeGardeManger* entree =
        entreeDuType(contexte_.persistant.gardeManger, type_->currentText().toStdString());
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
    if (alerte) {
        contexte_.plateforme.message(QString::fromStdString(messageAlerte(*alerte)),
                                     QStringLiteral("Vivadex"));
    }
    QDialog::accept();
}
