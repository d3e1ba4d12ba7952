/*
 * Edits which tabs a fiche shows, stored as a bit mask in fiche_.modeAffichage. There is one
 * checkbox per kOnglets entry, laid out in two columns in that order, so cases_[i] stands for
 * kOnglets[i].bit. appliquerMasque sets the boxes from a mask and masque rebuilds a mask from
 * them. The preset buttons apply fixed masks to the boxes, and only accept writes back to the
 * fiche.
 */
#include "document/modeaffichage.h"

#include "fichevivadex.h"
#include "pages/fiche/coeur/onglets.h"
#include "widgets/clavier.h"
#include "widgets/plateforme.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

CModeAffichage::CModeAffichage(CFicheVivadex& fiche, CPlateforme& plateforme, QWidget* parent)
    : QDialog(parent), fiche_(fiche), plateforme_(plateforme) {
    setWindowTitle(QStringLiteral("Mode d'affichage de la fiche"));
    auto* onglets = new QGroupBox(QStringLiteral("Choisissez les onglets à afficher"), this);
    auto* grille = new QGridLayout(onglets);
    for (const CDefinitionOnglet& o : kOnglets) {
        auto* caseOnglet = new QCheckBox(QString::fromUtf8(o.caseMode), this);
        // Row and column come from the count so far: the fifth box (count 4) goes to row 2, column
        // 0.
        grille->addWidget(caseOnglet, static_cast<int>(cases_.size()) / 2,
                          static_cast<int>(cases_.size()) % 2);
        cases_.append(caseOnglet);
    }

    auto* reglages = new QGroupBox(QStringLiteral("Reglages par défaut"), this);
    auto* boutons = new QVBoxLayout(reglages);
    // Each preset button only sets the boxes from its mask, captured by value; the fiche changes
    // only on accept.
    const auto preset = [&](const char* texte, std::int32_t masque) {
        auto* bouton = new QPushButton(QString::fromUtf8(texte), this);
        boutons->addWidget(bouton);
        connect(bouton, &QPushButton::clicked, this, [this, masque] { appliquerMasque(masque); });
    };
    // These buttons carry no mask and only show a message.
    const auto aVenir = [&](const char* texte) {
        auto* bouton = new QPushButton(QString::fromUtf8(texte), this);
        boutons->addWidget(bouton);
        connect(bouton, &QPushButton::clicked, this, [this] {
            plateforme_.message(QStringLiteral("Prévu pour une prochaine version"),
                                kTitreInformation);
        });
    };
    preset("Tout sélectionner", kMasqueTout);
    preset("Ne rien sélectionner", kMasqueRien);
    preset("Fiche type Ophidien simple", kMasqueOphidienSimple);
    preset("Fiche type Ophidien confirmé", kMasqueOphidienConfirme);
    aVenir("Fiche type Chélonien");
    aVenir("Fiche type Arachnide");
    aVenir("Fiche type Oeuf");
    preset("Fiche Terrarium seul", kMasqueTerrariumSeul);

    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    ok->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(ok, &QDialogButtonBox::accepted, this, &QDialog::accept);
    reserverEntree(this, ok->button(QDialogButtonBox::Ok));
    auto* colonnes = new QHBoxLayout;
    colonnes->addWidget(onglets, 1);
    colonnes->addWidget(reglages);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(colonnes);
    disposition->addWidget(ok);
    // The boxes start from the fiche's current mask, once they all exist.
    appliquerMasque(fiche_.modeAffichage);
}

void CModeAffichage::appliquerMasque(std::int32_t masque) {
    for (std::size_t i = 0; i < kOnglets.size(); ++i) {
        // A box is checked when its tab's bit is set; mask bits that belong to no tab are ignored.
        cases_[static_cast<int>(i)]->setChecked((masque & kOnglets[i].bit) != 0);
    }
}

std::int32_t CModeAffichage::masque() const {
    // Starts from zero, so the result holds only tab bits, and accept drops any other bits the
    // fiche's mask held.
    std::int32_t masque = 0;
    for (std::size_t i = 0; i < kOnglets.size(); ++i) {
        if (cases_[static_cast<int>(i)]->isChecked()) {
            masque |= kOnglets[i].bit;
        }
    }
    return masque;
}

void CModeAffichage::accept() {
    // The mask is stored before the dialog closes.
    fiche_.modeAffichage = masque();
    QDialog::accept();
}
