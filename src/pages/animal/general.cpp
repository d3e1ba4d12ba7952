#include "pages/animal/general.h"

#include "pages/animal/cadresgeneral.h"
#include "pages/animal/coeur/general.h"
#include "pages/animal/editiongeneral.h"
#include "pages/fiche/vivadexdoc.h"
#include "widgets/contexte.h"
#include "widgets/plateforme.h"
#include "widgets/valeur.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>

CGeneral::CGeneral(CHoteOnglets& hote, QWidget* parent)
    : CPage(hote, parent), petitNom_(creerValeur(this)) {
    QFont titre(QStringLiteral("Comic Sans MS"));
    titre.setWeight(QFont::Bold);
    titre.setUnderline(true);
    petitNom_->setFont(titre);
    petitNom_->setAlignment(Qt::AlignCenter);

    auto* grille = new QGridLayout;
    std::map<CCadreGeneral, QFormLayout*> cadres = creerCadresGeneral(this, grille);
    for (const CChampGeneral& c : kChampsGeneral) {
        QWidget* valeur = nullptr;
        if (c.champ == &CFGeneral::petitNom) {
            valeur = petitNom_;
        } else if (c.saisie == CSaisieGeneral::Multiligne) {
            auto* texte = new QPlainTextEdit(this);
            texte->setReadOnly(true);
            texte->setMaximumHeight(50);
            valeur = texte;
        } else {
            valeur = creerValeur(this);
        }
        valeurs_.push_back(valeur);
        auto* rangee = new QHBoxLayout;
        rangee->addWidget(valeur, 1);
        if (c.unite != nullptr) {
            rangee->addWidget(new QLabel(QString::fromUtf8(c.unite), this));
        }
        cadres[c.cadre]->addRow(QString::fromUtf8(c.page), rangee);
    }

    auto* proprietaires = new QPushButton(QStringLiteral("Propriétaires"), this);
    auto* modifier = new QPushButton(QStringLiteral("Modifier l'individu"), this);
    auto* dangers = new QPushButton(QStringLiteral("Dangers"), this);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(proprietaires);
    boutons->addWidget(modifier);
    boutons->addWidget(dangers);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(grille, 1);
    disposition->addLayout(boutons);

    // By identity: on a fiche that hides some tabs, a position would show
    // another page.
    connect(proprietaires, &QPushButton::clicked, this,
            [this] { this->hote().afficherOnglet(COnglet::Proprietaires); });
    connect(dangers, &QPushButton::clicked, this,
            [this] { this->hote().afficherOnglet(COnglet::Dangers); });
    connect(modifier, &QPushButton::clicked, this, &CGeneral::modifier);
}

void CGeneral::actualiser() {
    const CFGeneral& general = document().fiche().general;
    for (std::size_t i = 0; i < kChampsGeneral.size(); ++i) {
        const QString texte = QString::fromStdString(general.*kChampsGeneral[i].champ);
        if (auto* etiquette = qobject_cast<QLabel*>(valeurs_[i])) {
            etiquette->setText(texte);
        } else if (auto* bloc = qobject_cast<QPlainTextEdit*>(valeurs_[i])) {
            bloc->setPlainText(texte);
        }
    }
}

void CGeneral::modifier() {
    if (refuserSiLectureSeule()) {
        return;
    }
    CFGeneral& general = document().fiche().general;
    CEditionGeneral dialogue(contexte(), general, &general, this);
    if (plateforme().executer(dialogue) == QDialog::Accepted) {
        marquerModifie();
    }
}

QStringList CGeneral::textes() const {
    QStringList t;
    for (QWidget* valeur : valeurs_) {
        if (auto* etiquette = qobject_cast<QLabel*>(valeur)) {
            t << etiquette->text();
        } else if (auto* bloc = qobject_cast<QPlainTextEdit*>(valeur)) {
            t << bloc->toPlainText();
        }
    }
    return t;
}
