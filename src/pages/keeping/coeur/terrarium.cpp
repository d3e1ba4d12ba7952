/*
 * Formats terrarium entries, filters a terrarium's variations by type, and stores an edited
 * terrarium while keeping its recorded variations. Dimensions travel as one string joined with " x
 * " and are split back into three parts.
 */
#include "terrarium.h"

#include "pages/coeur/listedatee.h"

#include <charconv>

namespace {

constexpr std::string_view kSeparateur = " x ";

} // namespace

std::string entreeSelecteur(const CFTerrarium& terrarium) {
    return "Terrarium : " + terrarium.nom;
}

std::vector<std::size_t> variationsDuType(const CFTerrarium& terrarium, int type) {
    return lignesDeListe(terrarium.variations.size(), [&](std::size_t position) {
        return terrarium.variations[position].typeVariation == type;
    });
}

std::string joindreDimensions(const CDimensions& tailles) {
    return tailles[0] + std::string(kSeparateur) + tailles[1] + std::string(kSeparateur) +
           tailles[2];
}

CDimensions decouperDimensions(const std::string& dimensions) {
    // Only the first two separators cut, and whatever follows, extra separators included, lands in
    // the last part filled. For example, "60 x 40" gives "60" and "40", and the third part keeps
    // its default value.
    CDimensions tailles;
    std::size_t debut = 0;
    std::size_t taille = 0;
    for (; taille < 2; ++taille) {
        const std::size_t coupe = dimensions.find(kSeparateur, debut);
        if (coupe == std::string::npos) {
            break;
        }
        tailles[taille] = dimensions.substr(debut, coupe - debut);
        debut = coupe + kSeparateur.size();
    }
    tailles[taille] = dimensions.substr(debut);
    return tailles;
}

// Text that does not start with a number, or whose number overflows, reads as 0. Digits followed
// by other text still parse, so "12cm" gives 12.
std::int32_t lireNumero(const std::string& texte) {
    std::int32_t numero = 0;
    const auto resultat = std::from_chars(texte.data(), texte.data() + texte.size(), numero);
    return resultat.ec == std::errc() ? numero : 0;
}

void stockerTerrarium(std::vector<CFTerrarium>& terrariums, CModeSaisie mode,
                      CFTerrarium terrarium) {
    // When the mode edits an existing record, that record's variations are carried over, so
    // storing the edited fields keeps the variations already recorded.
    if (const CFTerrarium* remplace = enregistrementEdite(terrariums, mode)) {
        terrarium.variations = remplace->variations;
    }
    stockerSelonMode(terrariums, mode, std::move(terrarium));
}
