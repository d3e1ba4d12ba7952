/*
 * Keeps a QComboBox and a remembered list of the shared data in step. Matching uses findText with
 * MatchFixedString, which compares case-insensitively, so "souris" finds "Souris". Filling leaves
 * nothing selected. Remembering puts a new typed value at the front of both the list (through
 * retenir) and the drop-down. Forgetting takes it out of the list through oublier but leaves the
 * entry in the drop-down.
 */
#include "app/deroulants.h"

#include "souvenirs.h"

#include <QComboBox>

namespace {

int entreeExacte(QComboBox* deroulant, const QString& valeur) {
    return deroulant->findText(valeur, Qt::MatchFixedString);
}

} // namespace

void remplirDeroulant(QComboBox* deroulant, const std::vector<std::string>& liste, bool trie) {
    deroulant->clear();
    for (const std::string& entree : liste) {
        deroulant->addItem(QString::fromStdString(entree));
    }
    if (trie) {
        deroulant->model()->sort(0);
    }
    // Index -1 leaves no entry selected after filling, instead of the first one.
    deroulant->setCurrentIndex(-1);
}

void ajouterAbsents(QComboBox* deroulant, const std::vector<std::string>& valeurs) {
    for (const std::string& valeur : valeurs) {
        const QString texte = QString::fromStdString(valeur);
        if (entreeExacte(deroulant, texte) < 0) {
            deroulant->addItem(texte);
        }
    }
}

void afficherDansDeroulant(QComboBox* deroulant, const QString& valeur) {
    const int entree = entreeExacte(deroulant, valeur);
    if (entree >= 0) {
        deroulant->setCurrentIndex(entree);
    } else {
        deroulant->setCurrentIndex(-1);
        deroulant->setEditText(valeur);
    }
}

bool retenirDuDeroulant(QComboBox* deroulant, std::vector<std::string>& liste) {
    const QString valeur = deroulant->currentText();
    if (valeur.isEmpty() || entreeExacte(deroulant, valeur) >= 0) {
        return false;
    }
    retenir(liste, valeur.toStdString());
    deroulant->insertItem(0, valeur);
    deroulant->setCurrentIndex(0);
    return true;
}

bool enleverDuDeroulant(QComboBox* deroulant, std::vector<std::string>& liste) {
    const int index = deroulant->currentIndex();
    // When the edit text differs from the selected item, the keeper has typed over it and there is
    // nothing to forget.
    if (index < 0 || deroulant->currentText() != deroulant->itemText(index)) {
        return false;
    }
    oublier(liste, deroulant->itemText(index).toStdString());
    return true;
}
