/*
 * Enters one climate variation of a given terrarium: a type from kTypesVariation, a date and a
 * signed value, with a help button that shows kAide. The dialog reaches the record list through a
 * function that returns the terrarium's variations, or nullptr when the position is past the
 * fiche's terrariums. The type is stored as its index in kTypesVariation.
 */
#include "pages/keeping/nouvellevariation.h"

#include "pages/keeping/coeur/terrarium.h"
#include "widgets/plateforme.h"
#include "widgets/selecteurs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

const QString CNouvelleVariation::kAide = QStringLiteral(
    "Pour pouvoir visualiser correctement les variarions dans les graphiques vous devez utiliser "
    "les bonnes unités:\n- Températures en °c\n- Hygrométries en %\n- Cycles jour/nuit en "
    "minutes.\n\nAttention : Les valeurs à saisir sont des chiffres représentant TOUJOURS la "
    "variation par rapport à la valeur de base saisie dans le deuxième onglet 'terrarium'.\nPour "
    "indiquer un gain, mettez une valeur positive,pour une perte mettez une valeur "
    "négative.\n\nPar exemple pour les températures :\n- Valeur de la température moyenne dans le "
    "deuxième onglet = 25\n- Variation de la température = -2\n- Variation de la température = "
    "+5\n- Variation de la température = -3\n....");

CNouvelleVariation::CNouvelleVariation(const CContexte& contexte, CVivadexDoc& document,
                                       std::size_t terrarium, CModeSaisie mode, QWidget* parent)
    : CDialogueEnregistrement(
          contexte, &document, mode,
          [terrarium](CFicheVivadex& fiche) {
              return terrarium < fiche.terrariums.size() ? &fiche.terrariums[terrarium].variations
                                                         : nullptr;
          },
          QStringLiteral("Nouvelle VARIATION"), parent),
      type_(new QComboBox(this)), date_(creerDate()), valeur_(new QLineEdit(this)),
      aide_(new QPushButton(QStringLiteral("?"), this)) {
    // Items follow kTypesVariation's order, so a row index is also a table index. No row is
    // current at first, so the keeper must pick a type.
    for (const CTypeVariation& t : kTypesVariation) {
        type_->addItem(QString::fromUtf8(t.titre));
    }
    type_->setCurrentIndex(-1);
    date_->rendreObligatoire();
    aide_->setToolTip(QStringLiteral("Aide pour les graphiques"));
    // The help button is as wide as its "?" text plus 24 pixels of margin.
    aide_->setFixedWidth(aide_->fontMetrics().horizontalAdvance(aide_->text()) + 24);
    champs()->addRow(QStringLiteral("Choix du type"), type_);
    champs()->addRow(QStringLiteral("Date"), date_);
    auto* ligneValeur = new QHBoxLayout;
    ligneValeur->addWidget(valeur_, 1);
    ligneValeur->addWidget(aide_);
    champs()->addRow(QStringLiteral("Variation"), ligneValeur);
    terminerDisposition();
    // The help text appears in the platform's message box under its own title.
    connect(aide_, &QPushButton::clicked, this, [this] {
        this->contexte().plateforme.message(kAide, QStringLiteral("Aide pour les graphiques"));
    });

    if (const CFVariations* variation = edite()) {
        date_->definirTexte(variation->date);
        valeur_->setText(QString::fromStdString(variation->valeur));
        // A stored type outside 0 to the table's size minus one selects no row rather than an
        // invalid one.
        const bool connu = variation->typeVariation >= 0 &&
                           variation->typeVariation < static_cast<int>(kTypesVariation.size());
        type_->setCurrentIndex(connu ? variation->typeVariation : -1);
    }
}

CFVariations CNouvelleVariation::construire() {
    CFVariations variation;
    variation.date = date_->texte();
    // With no type chosen, the index stored is -1.
    variation.typeVariation = type_->currentIndex();
    variation.valeur = valeur_->text().toStdString();
    return variation;
}
