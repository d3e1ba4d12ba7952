#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One species of the database: the 19 values that fill a general record.
struct CEspece {
    std::string nomVernaculaire;
    std::string ordre;
    std::string famille;
    std::string genre;
    std::string espece;
    std::string tailleMoyenne;
    std::string dureeVie;
    std::string distribution;
    std::string habitat;
    std::string regime;
    std::string temperatureMoyenne;
    std::string chuteTemperature;
    std::string hygrometrieMoyenne;
    std::string eclairageType;
    std::string modeReproduction;
    std::string periodeReproduction;
    std::string tempsIncubation;
    std::string porteeMoyenne;
    std::string ageAdulte;

    // "genre espece", the name the species is chosen by.
    std::string nom() const { return genre + " " + espece; }
};

// The fields of a species in file order, with the label that introduces each.
struct CChampEspece {
    std::string CEspece::*champ;
    const char* etiquette;
};
extern const std::array<CChampEspece, 19> kChampsEspece;

// The species database "BaseDeDonneeEspeces.dat": a header up to "~#", then
// records of 19 labelled lines, until a record that does not start with
// "N" or the end of the file.
class CBaseEspeces {
public:
    static constexpr std::size_t kCapacite = 1000;
    static constexpr std::size_t kLongueurValeur = 249;
    static constexpr const char* kNomFichier = "BaseDeDonneeEspeces.dat";

    // Reads the file's text (already in UTF-8).
    static CBaseEspeces lire(std::string_view texte);

    // False when the header has no "~#": the file was altered.
    bool enteteValide() const { return enteteValide_; }
    const std::vector<CEspece>& entrees() const { return entrees_; }
    std::size_t nombre() const { return entrees_.size(); }

    // Each order once (case ignored), in file order.
    std::vector<std::string> ordres() const;
    // "genre espece" of the species of exactly that order, in file order.
    std::vector<std::string> especesDeLOrdre(std::string_view ordre) const;
    // The first species of that name.
    const CEspece* espece(std::string_view nom) const;

private:
    bool enteteValide_ = false;
    std::vector<CEspece> entrees_;
};

// The database of the program's data folder, read whole; `erreur` (in
// French) says why it could not be read or why it looks altered, in which
// case the base holds what could be read.
struct CChargementEspeces {
    CBaseEspeces base;
    std::optional<std::string> erreur;
};
CChargementEspeces chargerBaseEspeces(const std::filesystem::path& dossierDonnees);
