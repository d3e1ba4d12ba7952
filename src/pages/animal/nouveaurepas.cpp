#include "pages/animal/nouveaurepas.h"

#include "app/dates.h"
#include "pages/animal/gestiongardemanger.h"

#include "app/champquantite.h"
#include "app/deroulants.h"
#include "app/plateforme.h"
#include "app/selecteurs.h"
#include "document/vivadexdoc.h"
#include "horloge.h"
#include "pages/animal/coeur/gardemanger.h"
#include "pages/animal/coeur/repas.h"
#include "persistant.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimeEdit>

namespace {

const QString kSansType = QStringLiteral("<Type nourriture>");

} // namespace

CNouveauRepas::CNouveauRepas(const CContexte& contexte, CVivadexDoc* document, int position,
                             QWidget* parent)
    : QDialog(parent), contexte_(contexte), document_(document), position_(position),
      date_(new CSelecteurDate(this)), heure_(new CSelecteurHeure(this)),
      type_(new QComboBox(this)), quantite_(new CChampQuantite(this)), poids_(new QLineEdit(this)),
      rapportCaP_(new QLineEdit(this)), note_(new QPlainTextEdit(this)) {
    setWindowTitle(QStringLiteral("Nouveau REPAS"));
    type_->setEditable(true);
    type_->setInsertPolicy(QComboBox::NoInsert);
    poids_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), poids_));
    auto* supprimer = new QPushButton(QStringLiteral("Supprimer"), this);
    auto* ligneType = new QHBoxLayout;
    ligneType->addWidget(type_, 1);
    ligneType->addWidget(supprimer);
    auto* lignePoids = new QHBoxLayout;
    lignePoids->addWidget(poids_, 1);
    lignePoids->addWidget(new QLabel(QStringLiteral("g"), this));
    auto* champs = new QFormLayout;
    champs->addRow(QStringLiteral("Date"), date_);
    champs->addRow(QStringLiteral("Heure"), heure_);
    champs->addRow(QStringLiteral("Type"), ligneType);
    champs->addRow(QStringLiteral("Quantité"), quantite_);
    champs->addRow(QStringLiteral("Poids"), lignePoids);
    champs->addRow(QStringLiteral("Rapport Ca/P"), rapportCaP_);
    champs->addRow(QStringLiteral("Note"), note_);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    boutons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(champs);
    disposition->addWidget(boutons);
    connect(boutons, &QDialogButtonBox::accepted, this, &CNouveauRepas::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(supprimer, &QPushButton::clicked, this, &CNouveauRepas::supprimerType);

    const CMoment maintenant = contexte_.horloge.maintenant();
    date_->definirDate(versQDate(maintenant));
    heure_->definirHeure(QTime(maintenant.heure, maintenant.minute, maintenant.seconde));
    initialiser();
}

void CNouveauRepas::initialiser() {
    remplirDeroulant(type_, contexte_.persistant.typesNourriture);
    ajouterAbsents(type_, typesDuGardeManger(contexte_.persistant.gardeManger));
    type_->model()->sort(0);
    type_->setCurrentIndex(-1);
    quantite_->definirTexte(QStringLiteral("1"));
    if (position_ < 0 || document_ == nullptr ||
        static_cast<std::size_t>(position_) >= document_->fiche().repas.size()) {
        return;
    }
    const CFRepas& repas = document_->fiche().repas[static_cast<std::size_t>(position_)];
    quantite_->definirTexte(QString::fromStdString(repas.quantite));
    poids_->setText(QString::fromStdString(repas.poids));
    rapportCaP_->setText(QString::fromStdString(repas.rapportCaP));
    note_->setPlainText(QString::fromStdString(repas.note));
    date_->definirTexte(repas.date);
    heure_->definirTexte(repas.heure);
    type_->setEditText(QString::fromStdString(repas.typeRepas));
}

void CNouveauRepas::supprimerType() {
    const int index = type_->currentIndex();
    if (index < 0 || type_->currentText() != type_->itemText(index)) {
        return;
    }
    const std::string type = type_->itemText(index).toStdString();
    enleverDuDeroulant(type_, contexte_.persistant.typesNourriture);
    if (contexte_.plateforme.question(
            QStringLiteral("Voulez vous vraiment supprimer ce type de repas du garde manger ?"),
            kTitreConfirmation)) {
        retirerDuType(contexte_.persistant.gardeManger, type);
    }
    initialiser();
}

void CNouveauRepas::accept() {
    if (type_->currentText() != kSansType) {
        retenirDuDeroulant(type_, contexte_.persistant.typesNourriture);
    }
    repas_ = CFRepas();
    repas_.quantite = quantite_->texte().toStdString();
    repas_.poids = poids_->text().toStdString();
    repas_.rapportCaP = rapportCaP_->text().toStdString();
    repas_.note = note_->toPlainText().toStdString();
    repas_.date = date_->texte();
    repas_.heure = heure_->texte();
    repas_.typeRepas = type_->currentText().toStdString();
    if (position_ != kDetache && document_ != nullptr) {
        const auto alerte =
            stockerRepas(document_->fiche(), contexte_.persistant.gardeManger, position_, repas_);
        document_->marquerModifie();
        avertirStock(contexte_.plateforme, alerte);
    }
    QDialog::accept();
}
