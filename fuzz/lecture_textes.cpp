// The text files the program reads, the species database, the tips and the
// keeper's weight figures: any byte string reads without a crash, within the
// database's capacity, every tip it announces can be looked up, and the
// figures stay within their bounds.

#include "cp1252.h"
#include "pages/animal/coeur/poids.h"
#include "pages/keeping/coeur/baseespeces.h"
#include "tools/coeur/astuces.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string texte = texteDeFichier({reinterpret_cast<const char*>(donnees), taille});
    const CBaseEspeces base = CBaseEspeces::lire(texte);
    if (base.nombre() > CBaseEspeces::kCapacite) {
        std::abort();
    }
    for (const std::string& ordre : base.ordres()) {
        for (const std::string& nom : base.especesDeLOrdre(ordre)) {
            if (base.espece(nom) == nullptr) {
                std::abort();
            }
        }
    }
    if (const std::optional<int> nombre = nombreAstuces(texte)) {
        for (int numero = -1; numero <= std::min(*nombre, 64); ++numero) {
            astuce(texte, numero);
        }
    }
    const CReglagePerte reglage = lireReglagePerte(texte);
    if (reglage.pourcent < 1 || reglage.pourcent > kPourcentPerteMax || reglage.jours < 1 ||
        reglage.jours > kJoursPerteMax) {
        std::abort();
    }
    return 0;
}
