/*
 * Edits the explorer's stock settings in a dialog: the stock folder, whether the bin shows, and
 * the weight loss, as a percentage over a number of days, that flags an animal. Folder and bin
 * come from the persistent data, the loss figures from the tracking file. accept checks the
 * folder, saves the figures to that file first, and only then writes folder and bin back into the
 * persistent data. A failed save keeps the dialog open and leaves the persistent data untouched.
 */
#include "explorer/optionscheptel.h"

#include "fichier.h"
#include "pages/animal/coeur/poids.h"
#include "persistant.h"
#include "widgets/clavier.h"
#include "widgets/plateforme.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

COptionsCheptel::COptionsCheptel(const CContexte& contexte, QWidget* parent)
    : QDialog(parent), contexte_(contexte), racine_(new QLineEdit(this)),
      corbeille_(new QCheckBox(
          QStringLiteral("La vivadex-corbeille est affichée dans l'explorateur du cheptel ?"),
          this)),
      pourcentPerte_(new QSpinBox(this)), joursPerte_(new QSpinBox(this)) {
    setWindowTitle(QStringLiteral("Options du cheptel"));
    const std::string& racine = contexte_.persistant.repertoireCheptel;
    // An empty stored folder shows the default one instead.
    racine_->setText(racine.empty() ? racineParDefaut() : QString::fromStdString(racine));
    racine_->setMinimumWidth(360);
    racine_->setAccessibleName(QStringLiteral("Répertoire de base"));
    corbeille_->setChecked(contexte_.persistant.corbeilleVisible != 0);
    auto* cadre = new QGroupBox(
        QStringLiteral("Répertoire de base de travail pour l'exporateur du cheptel"), this);
    auto* ligne = new QHBoxLayout(cadre);
    auto* selectionner = new QPushButton(QStringLiteral("Selectionner"), this);
    ligne->addWidget(racine_, 1);
    ligne->addWidget(selectionner);
    const CReglagePerte reglage = chargerReglagePerte(contexte_.emplacements.suivi);
    // Both boxes start at 1, so a zero figure cannot be entered; QSpinBox::setValue clamps a
    // stored value that falls out of range.
    pourcentPerte_->setRange(1, kPourcentPerteMax);
    pourcentPerte_->setSuffix(QStringLiteral(" %"));
    pourcentPerte_->setValue(reglage.pourcent);
    joursPerte_->setRange(1, kJoursPerteMax);
    joursPerte_->setSuffix(QStringLiteral(" jours"));
    joursPerte_->setValue(reglage.jours);
    auto* suivi = new QGroupBox(QStringLiteral("Perte de poids"), this);
    auto* ligneSuivi = new QHBoxLayout(suivi);
    auto* signaler = new QLabel(QStringLiteral("Signaler un animal qui perd"), this);
    // Ties each label to its box, so the label names that box.
    signaler->setBuddy(pourcentPerte_);
    auto* en = new QLabel(QStringLiteral("de son poids en"), this);
    en->setBuddy(joursPerte_);
    ligneSuivi->addWidget(signaler);
    ligneSuivi->addWidget(pourcentPerte_);
    ligneSuivi->addWidget(en);
    ligneSuivi->addWidget(joursPerte_);
    ligneSuivi->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(ok);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(cadre);
    disposition->addWidget(corbeille_);
    disposition->addWidget(suivi);
    disposition->addLayout(boutons);
    connect(selectionner, &QPushButton::clicked, this, &COptionsCheptel::selectionner);
    connect(ok, &QPushButton::clicked, this, &COptionsCheptel::accept);
    reserverEntree(this, ok);
    ordonnerTabulation(this);
}

QString COptionsCheptel::racineParDefaut() {
    return QDir::homePath() + QStringLiteral("/Vivadex/MesFiches");
}

void COptionsCheptel::selectionner() {
    const QString chemin = contexte_.plateforme.repertoire(QStringLiteral(
        "Sélectionnez le répertoire du cheptel où placer toutes vos fiches d'animaux :"));
    // An empty answer leaves the field as it was.
    if (!chemin.isEmpty()) {
        racine_->setText(chemin);
    }
}

void COptionsCheptel::accept() {
    // An empty folder is refused: the keeper is told, the field gets the default, and the dialog
    // stays open so it can be checked before OK.
    if (racine_->text().isEmpty()) {
        contexte_.plateforme.message(QStringLiteral("Entrez un meilleur chemin de travail"),
                                     kTitreInformation);
        racine_->setText(racineParDefaut());
        return;
    }
    // With no tracking file path the figures are not saved, but folder and bin still are.
    if (!contexte_.emplacements.suivi.empty()) {
        try {
            enregistrerReglagePerte(contexte_.emplacements.suivi,
                                    {pourcentPerte_->value(), joursPerte_->value()});
        } catch (const CErreurFichier& e) {
            // On a write error the message is shown and the dialog stays open, before anything
            // reaches the persistent data.
            contexte_.plateforme.message(QString::fromStdString(e.what()), kTitreInformation);
            return;
        }
    }
    // Only the stored values change here; the message below says a restart is what applies them.
    contexte_.persistant.repertoireCheptel = racine_->text().toStdString();
    contexte_.persistant.corbeilleVisible = corbeille_->isChecked() ? 1 : 0;
    contexte_.plateforme.message(
        QStringLiteral("Redémarrez le logiciel Vivadex pour appliquer les changements."),
        kTitreInformation);
    QDialog::accept();
}
