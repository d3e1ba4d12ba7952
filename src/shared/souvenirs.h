#pragma once

#include <string>
#include <vector>

// The values the entry dialogs remember for their drop-downs: a value typed
// that is not yet in its list goes to the front; the dialog's removal button
// forgets it.

// Puts `valeur` at the front of `liste` when it is not empty and not there
// yet, case ignored; true when it was added.
bool retenir(std::vector<std::string>& liste, const std::string& valeur);

// Removes every entry equal to `valeur`, case included.
void oublier(std::vector<std::string>& liste, const std::string& valeur);

// The same for a list that has a parallel list (the memo titles and their
// messages): both change together, position by position.
bool retenirAvec(std::vector<std::string>& liste, std::vector<std::string>& parallele,
                 const std::string& valeur, const std::string& valeurParallele);
void oublierAvec(std::vector<std::string>& liste, std::vector<std::string>& parallele,
                 const std::string& valeur);
