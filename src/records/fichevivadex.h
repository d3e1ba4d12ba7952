#pragma once

#include "enregistrement.h"
#include "fdanger.h"
#include "fgeneral.h"
#include "flots.h"
#include "fmensuration.h"
#include "fobservations.h"
#include "fproprietaires.h"
#include "fquotidien.h"
#include "frepas.h"
#include "freproduction.h"
#include "fsoins.h"
#include "fterrarium.h"

#include <cstdint>
#include <string>
#include <vector>

// Version of the fiche format this program writes.
inline constexpr std::int32_t kVersionFiche = 33;

// Root record of a ".vdx" file: one animal, with its general information,
// venomous information and dated histories.
// The refusal of any change to a protected fiche.
inline constexpr const char* kFicheEnLectureSeule = "Cette fiche est en lecture seule";

class CFicheVivadex final : public CEnregistrementDe<CFicheVivadex> {
public:
    static const CClasse kClasse;
    void serialiser(CSerialiseur& s) override;
    bool operator==(const CFicheVivadex&) const = default;

    std::int32_t version = kVersionFiche;
    std::int32_t lectureSeule = 0; // 1 when protected against changes
    std::string motDePasse;
    std::int32_t tailleRegle = 0; // ruler of the measurement graphs
    std::int32_t jourCreation = 1;
    std::int32_t moisCreation = 1;
    std::int32_t anneeCreation = 1;
    CFGeneral general;
    std::vector<CFRepas> repas;
    std::vector<CFMensuration> mensurations;
    std::vector<CFSoins> soins;
    std::vector<CFReproduction> reproductions;
    std::vector<CFObservations> observations;
    std::vector<CFTerrarium> terrariums;
    std::vector<CFProprietaires> proprietaires;
    std::vector<CFQuotidien> quotidiens;
    CFDanger danger;
    std::vector<CFLots> lots;
    std::vector<std::string> photos;     // file names of the photo album
    std::int32_t modeAffichage = 0x7FFF; // mask of the tabs shown
};
