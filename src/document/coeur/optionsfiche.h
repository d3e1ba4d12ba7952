#pragma once

#include "fichevivadex.h"

#include <string>

// What "OK" of the fiche options does: the read-only protection, set or
// lifted with the password, and the ruler size.
enum class CIssueOptions {
    Inchangee,  // the protection was not touched
    Protegee,   // "Cette fiche est maintenant en lecture seule avec le mot de passe : "
    Liberee,    // "Cette fiche n'est plus en lecture seule"
    MauvaisMot, // "Mauvais mot de passe.": nothing changes, the dialog stays
};

// Applies the dialog to the fiche; on a wrong password nothing changes.
CIssueOptions appliquerOptions(CFicheVivadex& fiche, bool protectionChangee, bool protegee,
                               const std::string& motSaisi, int tailleRegle);
