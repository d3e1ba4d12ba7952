#pragma once

#include <QString>
#include <string>
#include <vector>

class QComboBox;

// The drop-downs that offer remembered values, filled from and remembered
// into a list of the shared data, the same way in every dialog.

// Empties the drop-down and puts the list's entries in it, in list order
// (alphabetical order when `trie`).
void remplirDeroulant(QComboBox* deroulant, const std::vector<std::string>& liste,
                      bool trie = false);

// Appends the values that are not yet entries (case ignored), in order.
void ajouterAbsents(QComboBox* deroulant, const std::vector<std::string>& valeurs);

// Selects the entry equal to `valeur` (case ignored), or puts the value in
// the edit part when there is none.
void afficherDansDeroulant(QComboBox* deroulant, const QString& valeur);

// A typed value that is not yet an entry (case ignored) goes to the front of
// the list and of the drop-down, where it is selected; true when it did.
bool retenirDuDeroulant(QComboBox* deroulant, std::vector<std::string>& liste);

// Forgets the selected entry: every entry of the list equal to it goes;
// false when no entry is selected.
bool enleverDuDeroulant(QComboBox* deroulant, std::vector<std::string>& liste);
