#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The values the entry dialogs remember for their drop-downs: a value typed
// that is not yet in its list goes to the front; the dialog's removal button
// forgets it.

// The position of the exact entry of a text: the first entry equal to it
// when case is ignored; none when there is none.
std::optional<std::size_t> entreeExacte(const std::vector<std::string>& entrees,
                                        std::string_view texte);

// Whether a typed value is worth remembering: not empty, and not an exact
// entry of the drop-down's entries.
bool estNouvelleValeur(const std::vector<std::string>& entrees, std::string_view valeur);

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
