/*
 * Holds the table of the 36 general fields in page order. Each entry gives the member, its frame,
 * a page label, a second label ending in a colon, an optional unit and an input kind. A second
 * table lists the 19 fields copied from a species. The helpers turn the sex, born-captive,
 * autotomy and lot texts into choice indices or flags, and validerGeneral writes them back from
 * those choices.
 */
#include "general.h"

#include <algorithm>

namespace {

using C = CCadreGeneral;
using S = CSaisieGeneral;

} // namespace

// The widget order in CAffichageGeneral follows this table. The count in the type must match the
// number of entries, because missing entries would be value-initialised with a null member
// pointer.
const std::array<CChampGeneral, 36> kChampsGeneral{{
    {&CFGeneral::nomVernaculaire, C::Classification, "Nom commun", "Nom commun :", nullptr,
     S::Souvenir},
    {&CFGeneral::ordre, C::Classification, "Ordre", "Ordre :", nullptr, S::Texte},
    {&CFGeneral::famille, C::Classification, "Famille", "Famille :", nullptr, S::Texte},
    {&CFGeneral::genre, C::Classification, "Genre", "Genre :", nullptr, S::Souvenir},
    {&CFGeneral::espece, C::Classification, "Espèce", "Espèce :", nullptr, S::Souvenir},
    {&CFGeneral::tailleMoyenne, C::Description, "Taille moyenne", "Taille moyenne :", "cm",
     S::Texte},
    {&CFGeneral::regime, C::Description, "Régime alimentaire", "Régime alimentaire :", nullptr,
     S::Souvenir},
    {&CFGeneral::dureeVie, C::Description, "Durée de vie moy.", "Durée de vie moy. :", "ans",
     S::Texte},
    {&CFGeneral::habitat, C::Description, "Habitat typique", "Habitat typique :", nullptr,
     S::Texte},
    {&CFGeneral::distribution, C::Description, "Distribution géo.", "Distribution géo. :", nullptr,
     S::Texte},
    {&CFGeneral::ageAdulte, C::Description, "Age adulte", "Age adulte :", nullptr, S::Texte},
    {&CFGeneral::modeReproduction, C::Description, "Mode de reproduction",
     "Mode de repro.  :", nullptr, S::Texte},
    {&CFGeneral::periodeReproduction, C::Description, "Période de reproduction",
     "Période de repro. :", nullptr, S::Texte},
    {&CFGeneral::porteeMoyenne, C::Description, "Portée moyenne", "Portée moyenne :", nullptr,
     S::Texte},
    {&CFGeneral::tempsIncubation, C::Description, "Tps d'incubation moy.",
     "Tps d'incubation moy. :", "jours", S::Texte},
    {&CFGeneral::temperatureMoyenne, C::Captivite, "Température moyenne",
     "Température moyenne :", "°C", S::Texte},
    {&CFGeneral::chuteTemperature, C::Captivite, "Chute temp. jour-nuit",
     "Chute temp. jour-nuit :", "°C", S::Texte},
    {&CFGeneral::hygrometrieMoyenne, C::Captivite, "Hygrométrie moy.", "Hygrométrie moyenne :", "%",
     S::Texte},
    {&CFGeneral::eclairageType, C::Captivite, "Eclairage type", "Eclairage type :", nullptr,
     S::Texte},
    {&CFGeneral::petitNom, C::Specimen, "Petit nom", "Petit nom :", nullptr, S::Texte},
    {&CFGeneral::phase, C::Specimen, "Couleur et phase", "Couleur et phase :", nullptr, S::Texte},
    {&CFGeneral::sexe, C::Specimen, "Sexe", "Sexe :", nullptr, S::Sexe},
    {&CFGeneral::neCaptif, C::Specimen, "Né en captivité", "Né en captivité ? :", nullptr,
     S::NeCaptif},
    {&CFGeneral::dateNaissance, C::Specimen, "Date de naissance", "Date de naissance :", nullptr,
     S::DateNaissance},
    {&CFGeneral::dentition, C::Specimen, "Dentition", "Dentition :", nullptr, S::Dentition},
    {&CFGeneral::etat, C::Specimen, "Etat courant", "Etat courant :", nullptr, S::Souvenir},
    {&CFGeneral::autotomie, C::Specimen, "Autotomie ?", "Autotomie ? :", nullptr, S::OuiNon},
    {&CFGeneral::dateDeces, C::Specimen, "Date de décès", "Date de décès :", nullptr,
     S::DateOptionnelle},
    {&CFGeneral::prix, C::Acquisition, "Prix", "Prix :", nullptr, S::Texte},
    {&CFGeneral::numeroCites, C::Acquisition, "N° de CITES", "N° de CITES :", nullptr, S::Texte},
    {&CFGeneral::tailleAchat, C::Acquisition, "Taille à l'achat", "Taille à l'achat :", nullptr,
     S::Texte},
    {&CFGeneral::dateArrivee, C::Acquisition, "Date d'arrivée", "Date d'arrivée :", nullptr,
     S::DateArrivee},
    {&CFGeneral::dateDepart, C::Acquisition, "Date de départ", "Date de départ :", nullptr,
     S::DateOptionnelle},
    {&CFGeneral::eleveur, C::Acquisition, "Eleveur", "Eleveur :", nullptr, S::Multiligne},
    {&CFGeneral::estUnLot, C::Lots, "Est un lot ?", "Est un lot ?", nullptr, S::OuiNon},
    {&CFGeneral::nombreIndividus, C::Lots, "Nombre d'individus", "Nombre d'individus :", nullptr,
     S::NombreIndividus},
}};

// The final empty string is reached only for a value outside the six enumerators.
const char* titreCadre(CCadreGeneral cadre) {
    switch (cadre) {
    case C::Classification:
        return "Classification";
    case C::Description:
        return "Description";
    case C::Captivite:
        return "Maintien en captivité";
    case C::Specimen:
        return "Description du spécimen";
    case C::Acquisition:
        return "Acquisition";
    case C::Lots:
        return "Lots";
    }
    return "";
}

// A text equal to kSexes[0] gives 0 and one equal to kSexes[1] gives 1. Anything else, including
// an empty text, gives 2.
int choixSexe(std::string_view sexe) {
    return sexe == kSexes[0] ? 0 : sexe == kSexes[1] ? 1 : 2;
}

// Only the first three entries of kNeCaptif are matched, and no match gives 3. validerGeneral maps
// 3 back to kNeCaptif[3], so that array needs at least four entries.
int choixNeCaptif(std::string_view neCaptif) {
    for (int i = 0; i < 3; ++i) {
        if (neCaptif == kNeCaptif[static_cast<std::size_t>(i)]) {
            return i;
        }
    }
    return 3;
}

// Pairs each species member with its general field. Exactly the fields of the Classification,
// Description and Captivité frames are copied, while specimen and acquisition fields are not; the
// order differs from the page's order.
const std::array<CCopieEspece, 19> kCopieEspece{{
    {&CEspece::nomVernaculaire, &CFGeneral::nomVernaculaire},
    {&CEspece::ordre, &CFGeneral::ordre},
    {&CEspece::famille, &CFGeneral::famille},
    {&CEspece::genre, &CFGeneral::genre},
    {&CEspece::espece, &CFGeneral::espece},
    {&CEspece::tailleMoyenne, &CFGeneral::tailleMoyenne},
    {&CEspece::dureeVie, &CFGeneral::dureeVie},
    {&CEspece::distribution, &CFGeneral::distribution},
    {&CEspece::habitat, &CFGeneral::habitat},
    {&CEspece::regime, &CFGeneral::regime},
    {&CEspece::temperatureMoyenne, &CFGeneral::temperatureMoyenne},
    {&CEspece::hygrometrieMoyenne, &CFGeneral::hygrometrieMoyenne},
    {&CEspece::eclairageType, &CFGeneral::eclairageType},
    {&CEspece::modeReproduction, &CFGeneral::modeReproduction},
    {&CEspece::periodeReproduction, &CFGeneral::periodeReproduction},
    {&CEspece::tempsIncubation, &CFGeneral::tempsIncubation},
    {&CEspece::porteeMoyenne, &CFGeneral::porteeMoyenne},
    {&CEspece::ageAdulte, &CFGeneral::ageAdulte},
    {&CEspece::chuteTemperature, &CFGeneral::chuteTemperature},
}};

// Autotomy and lot read as true only for the exact text "Oui"; anything else, including an empty
// text, reads as no.
CChoixGeneral choixDuGeneral(const CFGeneral& general) {
    CChoixGeneral choix;
    choix.sexe = choixSexe(general.sexe);
    choix.neCaptif = choixNeCaptif(general.neCaptif);
    choix.autotomie = general.autotomie == "Oui";
    choix.estUnLot = general.estUnLot == "Oui";
    return choix;
}

// Fields whose input kind is free entry are copied from saisi, and the sex, born-captive and
// yes/no fields are skipped there, then rewritten from choix. Fields outside kChampsGeneral stay
// untouched. A new CSaisieGeneral kind left out of the switch would not be copied.
void validerGeneral(CFGeneral& general, const CFGeneral& saisi, const CChoixGeneral& choix) {
    for (const CChampGeneral& c : kChampsGeneral) {
        switch (c.saisie) {
        case S::Texte:
        case S::Souvenir:
        case S::Dentition:
        case S::DateNaissance:
        case S::Multiligne:
        case S::NombreIndividus:
        case S::DateOptionnelle:
        case S::DateArrivee:
            general.*c.champ = saisi.*c.champ;
            break;
        case S::NeCaptif:
        case S::Sexe:
        case S::OuiNon:
            break;
        }
    }
    const auto ouiNon = [](bool oui) { return std::string(oui ? "Oui" : "Non"); };
    // The choices are clamped before indexing, so for example a sex of -1 becomes 0 and a
    // born-captive choice of 5 becomes 3.
    general.sexe = kSexes[static_cast<std::size_t>(std::clamp(choix.sexe, 0, 2))];
    general.neCaptif = kNeCaptif[static_cast<std::size_t>(std::clamp(choix.neCaptif, 0, 3))];
    general.autotomie = ouiNon(choix.autotomie);
    general.estUnLot = ouiNon(choix.estUnLot);
    // When the animal is not a lot, any typed number of individuals is dropped.
    if (!choix.estUnLot) {
        general.nombreIndividus.clear();
    }
}
