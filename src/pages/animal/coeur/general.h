#pragma once

#include "fgeneral.h"
#include "pages/keeping/coeur/baseespeces.h"

#include <array>
#include <string>
#include <string_view>

// How the general record is shown on its page and edited in its dialog.

enum class CCadreGeneral { Classification, Description, Captivite, Specimen, Acquisition, Lots };

enum class CSaisieGeneral {
    Texte,           // a text box
    Souvenir,        // an editable drop-down fed by a remembered list
    Dentition,       // an editable drop-down with fixed suggestions
    NeCaptif,        // a drop-down list of four answers
    Sexe,            // three radio buttons
    DateNaissance,   // a text box and its "?" help
    DateOptionnelle, // a date picker with its no-date box
    DateArrivee,     // a date picker that always holds a date
    OuiNon,          // a check box
    Multiligne,      // a text box of several lines
    NombreIndividus, // digits only, enabled for a lot
};

struct CChampGeneral {
    std::string CFGeneral::*champ;
    CCadreGeneral cadre;
    const char* page;     // label on the page
    const char* dialogue; // label in the dialog
    const char* unite;    // shown after the value, or null
    CSaisieGeneral saisie;
};

// Every field of the page, frame by frame, in page order.
extern const std::array<CChampGeneral, 36> kChampsGeneral;
const char* titreCadre(CCadreGeneral cadre);

inline constexpr std::array<const char*, 3> kSexes{"Mâle", "Femelle", "Juvénile ou indéterminé"};
inline constexpr std::array<const char*, 4> kNeCaptif{"Oui", "Non", "Farming", "?"};
inline constexpr std::array<const char*, 7> kDentitions{
    "Aglyphe",   "Opistoglyphe", "Proteroglyphe", "Solénoglyphe",
    "Acrodonte", "Pleurodonte",  "Chélicères"};

// The radio button of a stored sex: any other text is the third.
int choixSexe(std::string_view sexe);
// The item of a stored "Né captif ?": any other text is "?".
int choixNeCaptif(std::string_view neCaptif);

// The 19 fields that a species of the database fills.
struct CCopieEspece {
    std::string CEspece::*source;
    std::string CFGeneral::*cible;
};
extern const std::array<CCopieEspece, 19> kCopieEspece;

// What the dialog's controls hold beyond plain text: the sex and
// "Né en captivité" choices and the two check boxes. The three dates are
// edited by date pickers, which give their text.
struct CChoixGeneral {
    int sexe = 2;
    int neCaptif = 3;
    bool autotomie = false;
    bool estUnLot = false;

    bool operator==(const CChoixGeneral&) const = default;
};

// The choices a stored record opens with.
CChoixGeneral choixDuGeneral(const CFGeneral& general);

// "Valider": the texts of `saisi` (the fields edited as text, and the dates
// as their pickers give them) and the choices written into the record: the
// sex and "Né en captivité" texts, "Oui" or "Non", and no count of
// individuals for what is not a lot. The other fields are kept.
void validerGeneral(CFGeneral& general, const CFGeneral& saisi, const CChoixGeneral& choix);
