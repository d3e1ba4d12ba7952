#include "genealogie.h"

#include "erreurarchive.h"
#include "fichier.h"
#include "fichierfiche.h"

#include <optional>

const CFGeneral* individu(const CFGeneral& racine, const CChemin& chemin) {
    const CFGeneral* courant = &racine;
    for (const bool pere : chemin) {
        courant = pere ? courant->pere.get() : courant->mere.get();
        if (courant == nullptr) {
            return nullptr;
        }
    }
    return courant;
}

std::string ligneDescendant(std::size_t numero, const CFGeneral& descendant) {
    return "N°" + std::to_string(numero) + " : " +
           (descendant.petitNom.empty() ? std::string("Sans nom") : descendant.petitNom);
}

std::array<const CFGeneral*, 6> parents(const CFGeneral& i) {
    const CFGeneral* pere = i.pere.get();
    const CFGeneral* mere = i.mere.get();
    return {pere != nullptr ? pere->pere.get() : nullptr,
            pere != nullptr ? pere->mere.get() : nullptr,
            mere != nullptr ? mere->pere.get() : nullptr,
            mere != nullptr ? mere->mere.get() : nullptr,
            pere,
            mere};
}

CLiaison lierDescendants(CFicheVivadex& fiche, const std::vector<std::filesystem::path>& fichiers,
                         const CMoment& maintenant) {
    CLiaison liaison;
    const bool male = fiche.general.sexe == "Mâle";
    if (!male && fiche.general.sexe != "Femelle") {
        liaison.sexeInconnu = true;
        return liaison;
    }
    struct CLue {
        std::filesystem::path chemin;
        CFicheVivadex fiche;
    };
    std::vector<CLue> lues;
    for (const std::filesystem::path& chemin : fichiers) {
        try {
            lues.push_back({chemin, chargerFiche(chemin, maintenant).fiche});
        } catch (const CErreurFichier&) {
            liaison.illisibles.push_back(chemin.string());
        } catch (const CErreurArchive&) {
            liaison.illisibles.push_back(chemin.string());
        }
    }
    for (const CLue& lue : lues) {
        fiche.general.descendants.push_back(lue.fiche.general);
        ++liaison.ajoutes;
    }
    for (CLue& lue : lues) {
        if (lue.fiche.lectureSeule == 1) {
            liaison.lectureSeule.push_back(lue.chemin.string());
            continue;
        }
        CPointeurValeur<CFGeneral>& parent = male ? lue.fiche.general.pere : lue.fiche.general.mere;
        parent.creer() = fiche.general;
        try {
            enregistrerFiche(lue.chemin, lue.fiche);
            liaison.ecrits.push_back(lue.chemin.string());
        } catch (const CErreurFichier& e) {
            liaison.echecs.push_back(e.what());
        }
    }
    return liaison;
}
