/*
 * Shows the fiche's venomous safety record in read-only widgets, filled from
 * document().fiche().danger each time actualiser runs. The widgets never write back: modifier
 * hands the same record to the CModifDangers dialog and flags the document as modified only when
 * that dialog is accepted. valeursAffichees reads the widgets back in the order actualiser fills
 * them.
 */
#include "pages/keeping/dangers.h"

#include "pages/fiche/vivadexdoc.h"
#include "pages/keeping/coeur/fichegardien.h"
#include "pages/keeping/modifdangers.h"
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

CDangers::CDangers(CHoteOnglets& hote, QWidget* parent)
    : CPage(hote, parent), dentition_(creerValeur(this)), effetVenin_(creerValeur(this)),
      typeSerum_(creerValeur(this)), nombreFioles_(creerValeur(this)),
      adresse_(new QPlainTextEdit(this)) {
    // The address is display-only, like the labels; changes to it go through the dialog.
    adresse_->setReadOnly(true);
    auto* fonction = new QGroupBox(QStringLiteral("Fonction venimeuse"), this);
    auto* champsFonction = new QFormLayout(fonction);
    champsFonction->addRow(QStringLiteral("dentition"), dentition_);
    champsFonction->addRow(QStringLiteral("effets du venin"), effetVenin_);
    auto* serum = new QGroupBox(QStringLiteral("Sérum et centre anti poison"), this);
    auto* champsSerum = new QFormLayout(serum);
    champsSerum->addRow(QStringLiteral("type de sérum"), typeSerum_);
    champsSerum->addRow(QStringLiteral("nombre de fioles"), nombreFioles_);
    champsSerum->addRow(QStringLiteral("Adresse"), adresse_);
    auto* telephones = new QGroupBox(QStringLiteral("N° de téléphones utiles"), this);
    auto* grille = new QGridLayout(telephones);
    // Row i of the grid is telephone line i, with column 0 holding its label and column 1 its
    // number, the same indices actualiser uses.
    for (std::size_t i = 0; i < telephones_.size(); ++i) {
        for (std::size_t j = 0; j < 2; ++j) {
            telephones_[i][j] = creerValeur(this);
            grille->addWidget(telephones_[i][j], static_cast<int>(i), static_cast<int>(j));
        }
    }
    auto* avertir = new QPushButton(QStringLiteral("Avertissement"), this);
    auto* modifier = new QPushButton(QStringLiteral("Modifier"), this);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(avertir);
    boutons->addWidget(modifier);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(fonction);
    // Stretch factor 1 gives the serum group the spare height, which the multi-line address box
    // uses.
    disposition->addWidget(serum, 1);
    disposition->addWidget(telephones);
    disposition->addLayout(boutons);
    connect(avertir, &QPushButton::clicked, this, &CDangers::avertissement);
    connect(modifier, &QPushButton::clicked, this, &CDangers::modifier);
}

void CDangers::actualiser() {
    // The record is read afresh on every call, so the page always reflects whatever the dialog
    // last stored.
    const CFDanger& d = document().fiche().danger;
    const auto qt = [](const std::string& s) { return QString::fromStdString(s); };
    dentition_->setText(qt(d.dentition));
    effetVenin_->setText(qt(d.effetVenin));
    typeSerum_->setText(qt(d.typeSerum));
    nombreFioles_->setText(qt(d.nombreFioles));
    adresse_->setPlainText(qt(d.adresseCentre));
    for (std::size_t i = 0; i < telephones_.size(); ++i) {
        // kLignesTelephone[i] holds member pointers into CFDanger for line i, so it needs at least
        // as many entries as telephones_ has rows, four.
        telephones_[i][0]->setText(qt(d.*kLignesTelephone[i].nom));
        telephones_[i][1]->setText(qt(d.*kLignesTelephone[i].numero));
    }
}

void CDangers::modifier() {
    // The read-only check comes before the dialog is built, so a read-only document never opens
    // it.
    if (refuserSiLectureSeule()) {
        return;
    }
    CModifDangers dialogue(document().fiche().danger, this);
    // A rejected dialog leaves the modified flag untouched.
    if (plateforme().executer(dialogue) == QDialog::Accepted) {
        marquerModifie();
    }
}

// A Yes/No box whose answer does not matter, as the keepers know it.
void CDangers::avertissement() {
    // The contact constant is appended to the message as Latin-1 text.
    plateforme().question(
        QStringLiteral(
            "Vous êtes responsable des infos que vous renseignez dans cet onglet.\nDe plus il ne "
            "s'agit pas ici d'un historique,\nmais d'une 'photo instantannée' de l'état des lieux "
            "c'est pourquoi il n'y a pas de dates.\nCette rubrique ne doit contenir que des "
            "informations générales et peu urgentes.\n\nEt puis je n'ai pas d'expérience avec les "
            "venimeux\ndonc si vous constatez des manques sur cet onglet n'hésitez pas à me faire "
            "signe.\n\nMon mail :   ") +
            QString::fromLatin1(kContact),
        kTitreInformation);
}

// Five field texts, then a label and number for each of the four telephone rows: thirteen values
// in all.
QStringList CDangers::valeursAffichees() const {
    QStringList valeurs{dentition_->text(), effetVenin_->text(), typeSerum_->text(),
                        nombreFioles_->text(), adresse_->toPlainText()};
    for (const auto& ligne : telephones_) {
        valeurs << ligne[0]->text() << ligne[1]->text();
    }
    return valeurs;
}
