#include "explorer/optionscheptel.h"

#include "persistant.h"
#include "widgets/clavier.h"
#include "widgets/plateforme.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

COptionsCheptel::COptionsCheptel(const CContexte& contexte, QWidget* parent)
    : QDialog(parent), contexte_(contexte), racine_(new QLineEdit(this)),
      corbeille_(new QCheckBox(
          QStringLiteral("La vivadex-corbeille est affichée dans l'explorateur du cheptel ?"),
          this)) {
    setWindowTitle(QStringLiteral("Options du cheptel"));
    const std::string& racine = contexte_.persistant.repertoireCheptel;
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
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(ok);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(cadre);
    disposition->addWidget(corbeille_);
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
    if (!chemin.isEmpty()) {
        racine_->setText(chemin);
    }
}

void COptionsCheptel::accept() {
    if (racine_->text().isEmpty()) {
        contexte_.plateforme.message(QStringLiteral("Entrez un meilleur chemin de travail"),
                                     kTitreInformation);
        racine_->setText(racineParDefaut());
        return;
    }
    contexte_.persistant.repertoireCheptel = racine_->text().toStdString();
    contexte_.persistant.corbeilleVisible = corbeille_->isChecked() ? 1 : 0;
    contexte_.plateforme.message(
        QStringLiteral("Redémarrez le logiciel Vivadex pour appliquer les changements."),
        kTitreInformation);
    QDialog::accept();
}
