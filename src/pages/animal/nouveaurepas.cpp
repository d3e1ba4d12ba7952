/*
 * Edits one meal: date, time, food type, quantity, weight, Ca/P ratio and note. The type list is
 * filled from the pantry's types, and removing a type asks whether to take it out of the pantry
 * before the list is rebuilt. construire remembers a real type and builds the CFRepas; stocker
 * stores it through stockerRepas, which is given the fiche, the pantry and the dialog's mode.
 */
#include "pages/animal/nouveaurepas.h"

#include "horloge.h"
#include "pages/animal/coeur/repas.h"
#include "persistant.h"
#include "tools/coeur/gardemanger.h"
#include "tools/gestiongardemanger.h"
#include "widgets/champquantite.h"
#include "widgets/dates.h"
#include "widgets/listesouvenirs.h"
#include "widgets/plateforme.h"
#include "widgets/selecteurs.h"
#include "widgets/valeur.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

namespace {

// Offered by no list, and never remembered.
const QString kSansType = QStringLiteral("<Type nourriture>");

} // namespace

CNouveauRepas::CNouveauRepas(const CContexte& contexte, CVivadexDoc* document, CModeSaisie mode,
                             QWidget* parent)
    : CDialogueEnregistrement(contexte, document, mode, &CFicheVivadex::repas,
                              QStringLiteral("Nouveau REPAS"), parent),
      date_(creerDate()), heure_(creerHeure()),
      type_(new CListeSouvenirs(contexte, contexte.persistant.typesNourriture,
                                QStringLiteral("Supprimer"), true, this)),
      quantite_(new CChampQuantite(this)), poids_(new QLineEdit(this)),
      rapportCaP_(new QLineEdit(this)), note_(new QPlainTextEdit(this)) {
    // Only digits are accepted, and an empty field too: "250" passes, "25a" does not.
    poids_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), poids_));
    auto* lignePoids = new QHBoxLayout;
    lignePoids->addWidget(poids_, 1);
    lignePoids->addWidget(new QLabel(QStringLiteral("g"), this));
    champs()->addRow(QStringLiteral("Date"), date_);
    champs()->addRow(QStringLiteral("Heure"), heure_);
    champs()->addRow(QStringLiteral("Type"), type_);
    champs()->addRow(QStringLiteral("Quantité"), quantite_);
    champs()->addRow(QStringLiteral("Poids"), lignePoids);
    champs()->addRow(QStringLiteral("Rapport Ca/P"), rapportCaP_);
    champs()->addRow(QStringLiteral("Note"), note_);
    terminerDisposition();
    // Removing an entry from the type list leads to typeEnleve.
    connect(type_, &CListeSouvenirs::enleve, this, &CNouveauRepas::typeEnleve);
    initialiser();
}

void CNouveauRepas::initialiser() {
    // A new meal starts with a quantity of 1 and returns here; an edited one then overwrites it.
    type_->remplir(typesDuGardeManger(contexte().persistant.gardeManger));
    quantite_->definirTexte(QStringLiteral("1"));
    const CFRepas* repas = edite();
    if (repas == nullptr) {
        return;
    }
    quantite_->definirTexte(QString::fromStdString(repas->quantite));
    poids_->setText(QString::fromStdString(repas->poids));
    rapportCaP_->setText(QString::fromStdString(repas->rapportCaP));
    note_->setPlainText(QString::fromStdString(repas->note));
    date_->definirTexte(repas->date);
    heure_->definirTexte(repas->heure);
    type_->definirTexte(QString::fromStdString(repas->typeRepas));
}

// Either answer ends in initialiser, so the list is rebuilt from the pantry whether or not the
// type was removed; for a new meal the quantity goes back to 1.
void CNouveauRepas::typeEnleve(const QString& type) {
    if (contexte().plateforme.question(
            QStringLiteral("Voulez vous vraiment supprimer ce type de repas du garde manger ?"),
            kTitreConfirmation)) {
        retirerDuType(contexte().persistant.gardeManger, type.toStdString());
    }
    initialiser();
}

CFRepas CNouveauRepas::construire() {
    // Any other text, typed or chosen, is remembered before the record is built.
    if (type_->texte() != kSansType) {
        type_->retenir();
    }
    CFRepas repas;
    repas.quantite = quantite_->texte().toStdString();
    repas.poids = poids_->text().toStdString();
    repas.rapportCaP = rapportCaP_->text().toStdString();
    repas.note = note_->toPlainText().toStdString();
    repas.date = date_->texte();
    repas.heure = heure_->texte();
    repas.typeRepas = type_->texte().toStdString();
    return repas;
}

// The result of stockerRepas goes to avertirStock with the platform.
void CNouveauRepas::stocker(CFicheVivadex& fiche, const CFRepas& repas) {
    avertirStock(contexte().plateforme,
                 stockerRepas(fiche, contexte().persistant.gardeManger, mode(), repas));
}
