/*
 * Edits one care: date, problem, medicine, dosage and note. Problem and medicine are remembered
 * lists over the shared problemesSoins and medicamentsSoins; removing an entry from either reruns
 * initialiser, which refills both and reloads an edited record. construire remembers both texts
 * before building the CFSoins.
 */
#include "pages/animal/nouveausoins.h"

#include "persistant.h"
#include "widgets/listesouvenirs.h"
#include "widgets/selecteurs.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

CNouveauSoins::CNouveauSoins(const CContexte& contexte, CVivadexDoc* document, CModeSaisie mode,
                             QWidget* parent)
    : CDialogueEnregistrement(contexte, document, mode, &CFicheVivadex::soins,
                              QStringLiteral("Nouveau SOINS"), parent),
      date_(creerDate()),
      probleme_(new CListeSouvenirs(contexte, contexte.persistant.problemesSoins,
                                    QStringLiteral("Suppr."), true, this)),
      medicament_(new CListeSouvenirs(contexte, contexte.persistant.medicamentsSoins,
                                      QStringLiteral("Suppr."), true, this)),
      dosage_(new QLineEdit(this)), note_(new QPlainTextEdit(this)) {
    champs()->addRow(QStringLiteral("Date"), date_);
    champs()->addRow(QStringLiteral("Problème ou état"), probleme_);
    champs()->addRow(QStringLiteral("Médicament ou soin"), medicament_);
    champs()->addRow(QStringLiteral("Dosage"), dosage_);
    champs()->addRow(QStringLiteral("Note"), note_);
    terminerDisposition();
    // Both lists share one handler, so a removal in one also refills the other.
    for (CListeSouvenirs* liste : {probleme_, medicament_}) {
        connect(liste, &CListeSouvenirs::enleve, this, &CNouveauSoins::initialiser);
    }
    initialiser();
}

void CNouveauSoins::initialiser() {
    probleme_->remplir();
    medicament_->remplir();
    if (const CFSoins* soins = edite()) {
        date_->definirTexte(soins->date);
        probleme_->definirTexte(QString::fromStdString(soins->probleme));
        medicament_->definirTexte(QString::fromStdString(soins->medicament));
        dosage_->setText(QString::fromStdString(soins->dosage));
        note_->setPlainText(QString::fromStdString(soins->note));
    }
}

CFSoins CNouveauSoins::construire() {
    // Both lists' current texts go to retenir before the record is built, at every build, new or
    // edited.
    probleme_->retenir();
    medicament_->retenir();
    CFSoins soins;
    soins.date = date_->texte();
    soins.probleme = probleme_->texte().toStdString();
    soins.medicament = medicament_->texte().toStdString();
    soins.dosage = dosage_->text().toStdString();
    soins.note = note_->toPlainText().toStdString();
    return soins;
}
