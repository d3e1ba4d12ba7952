/*
 * Edits one measurement: date, weight, three rows of a remembered type and a size in cm, a note
 * and a moult flag. Each row's list shares typesMensuration, and the delete button removes an
 * entry through the third row's list, after which initialiser refills all rows. valable asks
 * before keeping a weight that the fiche's other weighings make doubtful, and construire writes
 * the rows into the record through kRangsMesure's member pointers.
 */
#include "pages/animal/nouvellemensuration.h"

#include "pages/animal/coeur/mensuration.h"
#include "pages/animal/coeur/poids.h"
#include "persistant.h"
#include "souvenirs.h"
#include "widgets/donnees.h"
#include "widgets/listesouvenirs.h"
#include "widgets/plateforme.h"
#include "widgets/selecteurs.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

CNouvelleMensuration::CNouvelleMensuration(const CContexte& contexte, CVivadexDoc* document,
                                           CModeSaisie mode, QWidget* parent)
    : CDialogueEnregistrement(contexte, document, mode, &CFicheVivadex::mensurations,
                              QStringLiteral("Nouvelle MENSURATION"), parent),
      date_(creerDate()), poids_(new QLineEdit(this)),
      supprimer_(new QPushButton(QStringLiteral("Supprimer 3ème type de mesure"), this)),
      note_(new QPlainTextEdit(this)),
      surMue_(new QCheckBox(QStringLiteral("Mesure(s) sur mue ?"), this)) {
    // The value box inside the date selector gets its own accessible name.
    date_->caseValeur()->setAccessibleName(QStringLiteral("Date"));
    champs()->addRow(QStringLiteral("Date"), date_);
    auto* lignePoids = new QHBoxLayout;
    lignePoids->addWidget(poids_, 1);
    lignePoids->addWidget(new QLabel(QStringLiteral("g"), this));
    champs()->addRow(QStringLiteral("Poids"), lignePoids);
    for (std::size_t rang = 0; rang < types_.size(); ++rang) {
        types_[rang] = new CListeSouvenirs(contexte, contexte.persistant.typesMensuration,
                                           QString(), true, this);
        tailles_[rang] = new QLineEdit(this);
        tailles_[rang]->setAccessibleName(QStringLiteral("Taille %1").arg(rang + 1));
        auto* ligne = new QHBoxLayout;
        ligne->addWidget(types_[rang], 2);
        ligne->addWidget(tailles_[rang], 1);
        ligne->addWidget(new QLabel(QStringLiteral("cm"), this));
        champs()->addRow(QStringLiteral("Mesure %1").arg(rang + 1), ligne);
    }
    champs()->addRow(QString(), supprimer_);
    champs()->addRow(QStringLiteral("Note"), note_);
    champs()->addRow(QString(), surMue_);
    terminerDisposition();
    // Only types_[2], the third row in the dialog, is wired to the delete button.
    connect(supprimer_, &QPushButton::clicked, types_[2], &CListeSouvenirs::enlever);
    // After a removal, initialiser refills the three lists and clears every size, then reloads an
    // edited record.
    connect(types_[2], &CListeSouvenirs::enleve, this, &CNouvelleMensuration::initialiser);
    initialiser();
}

void CNouvelleMensuration::initialiser() {
    for (std::size_t rang = 0; rang < types_.size(); ++rang) {
        types_[rang]->remplir();
        tailles_[rang]->clear();
    }
    const CFMensuration* mesure = edite();
    if (mesure == nullptr) {
        return;
    }
    for (std::size_t rang = 0; rang < types_.size(); ++rang) {
        types_[rang]->definirTexte(QString::fromStdString(mesure->*kRangsMesure[rang].first));
        tailles_[rang]->setText(QString::fromStdString(mesure->*kRangsMesure[rang].second));
    }
    note_->setPlainText(QString::fromStdString(mesure->note));
    poids_->setText(QString::fromStdString(mesure->poids));
    // Only the value 1 checks the box.
    surMue_->setChecked(mesure->surMue == 1);
    date_->definirTexte(mesure->date);
}

bool CNouvelleMensuration::valable() {
    // With no list to compare against, the weight is accepted unchecked.
    const std::vector<CFMensuration>* mesures = liste();
    if (mesures == nullptr) {
        return true;
    }
    // When editing, the record at mode().position() is left out of the copy, so a weight is never
    // compared with its own older value.
    std::vector<CFMensuration> autres = *mesures;
    if (edite() != nullptr) {
        autres.erase(autres.begin() + static_cast<std::ptrdiff_t>(mode().position()));
    }
    const QString poids = poids_->text().trimmed();
    const auto precedente = peseeDouteuse(autres, date_->texte(), poids.toStdString());
    // An empty result means nothing doubtful; otherwise the keeper's answer decides whether the
    // dialog accepts.
    if (!precedente) {
        return true;
    }
    return contexte().plateforme.question(
        QStringLiteral("Le poids saisi (%1 g) s'écarte de plus de moitié de la pesée "
                       "précédente (%2 g).\nGarder ce poids ?")
            .arg(poids)
            .arg(precedente->poids),
        QStringLiteral("Pesée inhabituelle"));
}

CFMensuration CNouvelleMensuration::construire() {
    // A reference, so types remembered here change the shared list directly.
    std::vector<std::string>& types = contexte().persistant.typesMensuration;
    CFMensuration mesure;
    for (std::size_t rang = 0; rang < types_.size(); ++rang) {
        // A new type is remembered once, while the shared data can be
        // saved; a known one keeps its spelling.
        const std::string type = typeDeMesure(types, types_[rang]->texte().toStdString());
        // exigerModifiable runs only for a new type, because of the short circuit; if it refuses,
        // the type still goes into the record but is not remembered.
        if (estNouvelleValeur(types, type) &&
            exigerModifiable(contexte(), {CPersistant::kReglages})) {
            retenir(types, type);
        }
        mesure.*kRangsMesure[rang].first = type;
        mesure.*kRangsMesure[rang].second = tailles_[rang]->text().toStdString();
    }
    mesure.date = date_->texte();
    mesure.poids = poids_->text().toStdString();
    mesure.surMue = surMue_->isChecked() ? 1 : 0;
    mesure.note = note_->toPlainText().toStdString();
    return mesure;
}
