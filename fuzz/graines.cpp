// Writes the seed corpus of the fiche fuzzer: fiches as the program saves them.

#include "fichierfiche.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

CFicheVivadex ficheComplete() {
    CFicheVivadex f;
    f.lectureSeule = 1;
    f.motDePasse = "sésame";
    f.tailleRegle = 2;
    f.jourCreation = 3;
    f.moisCreation = 4;
    f.anneeCreation = 2005;
    f.general.genre = "Python";
    f.general.espece = "regius";
    f.general.sexe = "Mâle";
    f.general.pere.creer().petitNom = "Père";
    f.general.mere.creer().pere.creer().petitNom = "Grand-père";
    f.general.descendants.emplace_back().descendants.emplace_back().petitNom = "Petit-fils";
    f.repas.emplace_back().typeRepas = "Souris";
    f.mensurations.emplace_back().surMue = 1;
    f.soins.emplace_back().medicament = "Bétadine";
    f.reproductions.emplace_back().evenement = "Ponte";
    f.observations.emplace_back().titre = "Mue";
    CFTerrarium& t = f.terrariums.emplace_back();
    t.numero = 3;
    t.nom = "Grand";
    t.variations.emplace_back().typeVariation = -1;
    t.variations.emplace_back().valeur = "+2";
    f.terrariums.emplace_back().variations.emplace_back().date = "1/1/2005";
    f.proprietaires.emplace_back().capacitaire = "Oui";
    f.quotidiens.emplace_back().evenement = "Déjection";
    f.danger.effetVenin = "Neurotoxique";
    f.lots.emplace_back().typeEvenement = "Naissance";
    f.photos = {"kaa.jpg", "€.png"};
    f.modeAffichage = 0x0105;
    return f;
}

bool ecrire(const std::string& chemin, CFicheVivadex fiche) {
    const COctets octets = ecrireFiche(fiche);
    std::ofstream sortie(chemin, std::ios::binary);
    sortie.write(reinterpret_cast<const char*>(octets.data()),
                 static_cast<std::streamsize>(octets.size()));
    return static_cast<bool>(sortie);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage : ecrire_graines DOSSIER\n";
        return 2;
    }
    const std::string dossier = argv[1];
    CFicheVivadex repasNombreux;
    repasNombreux.repas.resize(100);
    CFicheVivadex texteLong;
    texteLong.general.etat = std::string(300, 'x');
    const bool ok = ecrire(dossier + "/vide.vdx", CFicheVivadex()) &&
                    ecrire(dossier + "/complete.vdx", ficheComplete()) &&
                    ecrire(dossier + "/repas.vdx", repasNombreux) &&
                    ecrire(dossier + "/texte-long.vdx", texteLong);
    return ok ? 0 : 1;
}
