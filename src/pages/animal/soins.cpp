/*
 * Fills the care page: each care record's list line and its problem, treatment, dosage and note. A
 * null selection shows a default-constructed record, so the fields are blanked instead of keeping
 * the previous record's values.
 */
#include "pages/animal/soins.h"

#include "pages/animal/coeur/historiques.h"

#include <QLabel>
#include <QPlainTextEdit>

// The four texts name the delete, add and modify buttons and the details frame. The fields are
// created in display order.
CSoins::CSoins(CHoteOnglets& hote, QWidget* parent)
    : CPageListe(hote, parent, &CFicheVivadex::soins,
                 {QStringLiteral("Supprimer la sel."), QStringLiteral("Ajouter un soin"),
                  QStringLiteral("Modifier la sel."),
                  QStringLiteral("Informations sur le soin sélectionné")}),
      probleme_(ajouterValeur(QStringLiteral("Problème ou état"))),
      medicament_(ajouterValeur(QStringLiteral("Médicament ou soin"))),
      dosage_(ajouterValeur(QStringLiteral("Dosage"))), note_(ajouterNote(QStringLiteral("Note"))) {
}

QString CSoins::ligneDe(const CFSoins& soins) const {
    return QString::fromStdString(ligneSoins(soins));
}

// Null stands for no selected row.
void CSoins::montrer(const CFSoins* soins) {
    const CFSoins vide;
    const CFSoins& s = soins != nullptr ? *soins : vide;
    probleme_->setText(QString::fromStdString(s.probleme));
    medicament_->setText(QString::fromStdString(s.medicament));
    dosage_->setText(QString::fromStdString(s.dosage));
    note_->setPlainText(QString::fromStdString(s.note));
}
