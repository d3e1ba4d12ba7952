/*
 * Edits a venom safety sheet in a modal form: two drop-down lists of fixed items, free text lines,
 * an address box and a grid of useful phone names and numbers. The widgets start from the sheet's
 * values. The sheet itself is written only in accept, so cancelling leaves it untouched. Text
 * lines are kept as pairs of a member pointer and its line edit, which lets accept and champ treat
 * them all alike.
 */
#include "pages/keeping/modifdangers.h"

#include "pages/keeping/coeur/fichegardien.h"
#include "widgets/clavier.h"

#include <QCollator>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A list of fixed items in French alphabetical order, showing the stored
// value when it is one of them (case ignored).
QComboBox* liste(QWidget* parent, const std::vector<std::string>& items,
                 const std::string& valeur) {
    QStringList textes;
    for (const std::string& item : items) {
        textes << QString::fromStdString(item);
    }
    QCollator francais{QLocale(QLocale::French, QLocale::France)};
    francais.setCaseSensitivity(Qt::CaseInsensitive);
    // stable_sort keeps items that the collator finds equal, such as two that differ only by case,
    // in the order the table gave them.
    std::stable_sort(textes.begin(), textes.end(), francais);
    auto* deroulant = new QComboBox(parent);
    deroulant->addItems(textes);
    // The stored value is looked up in the sorted copy, so the index found is the row of the combo
    // box that shows it. An index of -1 leaves the list with no current item.
    std::vector<std::string> tries;
    for (const QString& texte : textes) {
        tries.push_back(texte.toStdString());
    }
    const auto item = itemDe(tries, valeur);
    deroulant->setCurrentIndex(item ? static_cast<int>(*item) : -1);
    return deroulant;
}

} // namespace

CModifDangers::CModifDangers(CFDanger& danger, QWidget* parent)
    : QDialog(parent), danger_(danger),
      dentition_(liste(this, {kDentitionsVenin.begin(), kDentitionsVenin.end()}, danger.dentition)),
      effetVenin_(liste(this, {kEffetsVenin.begin(), kEffetsVenin.end()}, danger.effetVenin)),
      adresse_(new QPlainTextEdit(QString::fromStdString(danger.adresseCentre), this)) {
    setWindowTitle(QStringLiteral("Modifier infos sur venimeux"));
    // Each line edit made here is registered in champs_ with the member it shows, so accept writes
    // it back without needing a field of its own.
    const auto edition = [this](std::string CFDanger::*membre, const QString& nom) {
        auto* ligne = new QLineEdit(QString::fromStdString(danger_.*membre), this);
        ligne->setAccessibleName(nom);
        champs_.emplace_back(membre, ligne);
        return ligne;
    };
    auto* fonction = new QFormLayout;
    fonction->addRow(QStringLiteral("dentition"), dentition_);
    fonction->addRow(QStringLiteral("effets du venin"), effetVenin_);
    fonction->addRow(QStringLiteral("type de sérum"),
                     edition(&CFDanger::typeSerum, QStringLiteral("type de sérum")));
    fonction->addRow(QStringLiteral("nombre de fioles"),
                     edition(&CFDanger::nombreFioles, QStringLiteral("nombre de fioles")));
    fonction->addRow(QStringLiteral("Adresse"), adresse_);
    auto* telephones = new QGroupBox(QStringLiteral("N° de téléphones utiles"), this);
    auto* grille = new QGridLayout(telephones);
    for (std::size_t i = 0; i < kLignesTelephone.size(); ++i) {
        const int rang = static_cast<int>(i);
        // Rows are named counting down: row 0 gives "Nom 4" and "Numéro 4", and row 1 gives "Nom
        // 3" and "Numéro 3".
        grille->addWidget(edition(kLignesTelephone[i].nom, QStringLiteral("Nom %1").arg(4 - rang)),
                          rang, 0);
        grille->addWidget(
            edition(kLignesTelephone[i].numero, QStringLiteral("Numéro %1").arg(4 - rang)), rang,
            1);
    }
    QDialogButtonBox* boutons = boutonsOkCancel(this);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(fonction);
    disposition->addWidget(telephones);
    disposition->addWidget(boutons);
    reserverEntree(this, boutons->button(QDialogButtonBox::Ok));
    ordonnerTabulation(this);
}

QLineEdit* CModifDangers::champ(std::string CFDanger::*membre) const {
    for (const auto& [m, ligne] : champs_) {
        if (m == membre) {
            return ligne;
        }
    }
    // A member without a line edit, such as adresseCentre, which has its own text box, gives
    // nullptr.
    return nullptr;
}

void CModifDangers::accept() {
    for (const auto& [membre, ligne] : champs_) {
        danger_.*membre = ligne->text().toStdString();
    }
    danger_.adresseCentre = adresse_->toPlainText().toStdString();
    danger_.dentition = dentition_->currentText().toStdString();
    danger_.effetVenin = effetVenin_->currentText().toStdString();
    // The sheet is fully written before the dialog closes as accepted.
    QDialog::accept();
}
