#pragma once

#include "enregistrement.h"
#include "pointeurvaleur.h"

#include <string>
#include <vector>

// General information of an animal, and one node of its genealogy tree: the
// parents and descendants are whole records of the same kind.
class CFGeneral final : public CEnregistrementDe<CFGeneral> {
public:
    static const CClasse kClasse;
    void serialiser(CSerialiseur& s) override;
    bool operator==(const CFGeneral&) const = default;

    std::string genre;
    std::string espece;
    std::string phase;
    std::string nomVernaculaire;
    std::string sexe; // "Mâle", "Femelle" or "Juvénile ou indéterminé"
    std::string neCaptif;
    std::string dateNaissance;
    std::string petitNom;
    std::string etat;
    std::string dateArrivee;
    std::string complementGeneral; // kept as read, never shown
    std::string distribution;      // from version 16
    std::string tailleAchat;
    std::string numeroCites;
    std::string prix;
    std::string eleveur;
    std::string regime;    // from version 20
    std::string dentition; // from version 23
    std::string autotomie; // from version 24
    std::string estUnLot;  // from version 25
    std::string nombreIndividus;
    std::string dateDeces; // from version 26
    std::string ageAdulte; // from version 27
    std::string eclairageType;
    std::string famille;
    std::string ordre;
    std::string habitat;
    std::string hygrometrieMoyenne;
    std::string modeReproduction;
    std::string periodeReproduction;
    std::string porteeMoyenne;
    std::string tailleMoyenne;
    std::string temperatureMoyenne;
    std::string tempsIncubation;
    std::string dureeVie;
    std::string chuteTemperature;    // from version 28
    CPointeurValeur<CFGeneral> pere; // genealogy, from version 31
    CPointeurValeur<CFGeneral> mere;
    std::vector<CFGeneral> descendants;
    std::string dateDepart; // from version 32
};
