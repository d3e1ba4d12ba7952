/*
 * Shows the general fields as read-only widgets, one per entry of kChampsGeneral, each placed in
 * the frame its entry names. The widgets are kept in valeurs_ in table order, so afficher and
 * textes walk the table and the widgets by the same index.
 */
#include "pages/animal/affichagegeneral.h"

#include "pages/animal/cadresgeneral.h"
#include "pages/animal/coeur/general.h"
#include "widgets/valeur.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

// The petit nom label gets a bold, underlined title font and is centred. That same label serves as
// the row value for its field.
CAffichageGeneral::CAffichageGeneral(QWidget* parent)
    : QWidget(parent), petitNom_(creerValeur(this)) {
    QFont titre(QStringLiteral("Comic Sans MS"));
    titre.setWeight(QFont::Bold);
    titre.setUnderline(true);
    petitNom_->setFont(titre);
    petitNom_->setAlignment(Qt::AlignCenter);

    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(0, 0, 0, 0);
    std::map<CCadreGeneral, QFormLayout*> cadres = creerCadresGeneral(this, grille);
    for (const CChampGeneral& c : kChampsGeneral) {
        QWidget* valeur = nullptr;
        if (c.champ == &CFGeneral::petitNom) {
            valeur = petitNom_;
        } else if (c.saisie == CSaisieGeneral::Multiligne) {
            auto* texte = new QPlainTextEdit(this);
            texte->setReadOnly(true);
            texte->setTabChangesFocus(true);
            texte->setMaximumHeight(50);
            valeur = texte;
        } else {
            valeur = creerValeur(this);
        }
        valeurs_.push_back(valeur);
        auto* rangee = new QHBoxLayout;
        rangee->addWidget(valeur, 1);
        // When the table gives a unit, such as "cm", it sits to the right of the value.
        if (c.unite != nullptr) {
            rangee->addWidget(new QLabel(QString::fromUtf8(c.unite), this));
        }
        cadres[c.cadre]->addRow(QString::fromUtf8(c.page), rangee);
    }
}

void CAffichageGeneral::afficher(const CFGeneral& general) {
    for (std::size_t i = 0; i < kChampsGeneral.size(); ++i) {
        // Each field is read through its member pointer; valeurs_[i] belongs to kChampsGeneral[i]
        // because the constructor pushed exactly one widget per entry, in order.
        const QString texte = QString::fromStdString(general.*kChampsGeneral[i].champ);
        if (auto* etiquette = qobject_cast<QLabel*>(valeurs_[i])) {
            etiquette->setText(texte);
        } else if (auto* bloc = qobject_cast<QPlainTextEdit*>(valeurs_[i])) {
            bloc->setPlainText(texte);
        }
    }
}

// A widget that is neither a label nor a text box adds nothing, so the list lines up with the
// fields only while every value is one of these two kinds.
QStringList CAffichageGeneral::textes() const {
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
