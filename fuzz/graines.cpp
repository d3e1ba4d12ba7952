// Writes the seed corpus of the fuzzers: fiches and shared data files as the
// program saves them, each in the folder of its fuzzer.

#include "document/coeur/historiquescsv.h"
#include "fichierfiche.h"
#include "persistant.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

// Fills many lists of the fiche with one entry and builds parents, a grandparent and a grandchild,
// so the writer's nested and repeated parts are exercised; the accented texts and "€" carry
// characters beyond ASCII.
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
    // The first terrarium gets two variations and the second only one with a date, so one fiche
    // holds terrariums of different shapes.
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

// Opened in binary so the bytes go to disk unchanged; the stream state after the write gives false
// for a path that cannot be opened or a write that fails.
bool ecrireOctets(const std::string& chemin, const COctets& octets) {
    std::ofstream sortie(chemin, std::ios::binary);
    sortie.write(reinterpret_cast<const char*>(octets.data()),
                 static_cast<std::streamsize>(octets.size()));
    return static_cast<bool>(sortie);
}

// Each history of the fiche as the export writes it.
bool ecrireCsv(const std::string& dossier, const CFicheVivadex& fiche) {
    // The fiche is given to fichierCsv under the name complete.vdx, like its seed in the fiche
    // folder.
    const CFicheNommee nommee[] = {{"complete.vdx", &fiche}};
    for (const CDefinitionHistoire& d : kHistoiresCsv) {
        // The third argument is true only for the Soins history.
        const std::string texte = fichierCsv(d.histoire, nommee, d.histoire == CHistoireCsv::Soins);
        // Stops at the first file that fails, leaving the later histories unwritten.
        if (!ecrireOctets(dossier + "/" + nomFichierCsv(d.histoire),
                          COctets(texte.begin(), texte.end()))) {
            return false;
        }
    }
    return true;
}

bool ecrire(const std::string& chemin, CFicheVivadex fiche) {
    return ecrireOctets(chemin, ecrireFiche(fiche));
}

// Puts at least one entry in each list it sets; the kaa.vdx path appears both among the fiches and
// as a group element, and the memo's title is also one of titresMemos.
CPersistant donneesCompletes() {
    CPersistant p;
    p.genres = {"Python", "Élaphe"};
    p.typesNourriture = {"Souris"};
    p.proprietairesConnus.emplace_back().nom = "Lyon";
    p.listeTerrarium.emplace_back().nom = "Grand";
    p.gardeManger.emplace_back().type = "Souris";
    p.titresMemos = {"Vermifuge"};
    p.messagesMemos = {"Donner le vermifuge"};
    p.fichesSerpents = {"/home/k/kaa.vdx"};
    p.groupes.emplace_back().elements = {"/home/k/kaa.vdx"};
    p.infosGroupes.emplace_back();
    CFMemos& memo = p.memos.emplace_back();
    memo.date = "1/1/2026";
    memo.titre = "Vermifuge";
    return p;
}

// Each of the three files is written as dossier/nom followed by its own name from kNomsFichiers;
// the && stops the writing after the first failure.
bool ecrireDonnees(const std::string& dossier, CPersistant donnees, const std::string& nom) {
    bool ok = true;
    for (auto f : {CPersistant::kReglages, CPersistant::kGroupes, CPersistant::kMemos}) {
        ok = ok &&
             ecrireOctets(dossier + "/" + nom + CPersistant::kNomsFichiers[f], donnees.ecrire(f));
    }
    return ok;
}

} // namespace

// Exits with 2 on a wrong argument count, 1 when a write fails, 0 otherwise; the subfolders are
// not created, so a missing one fails its first write.
int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage : ecrire_graines DOSSIER (ses sous-dossiers fiche, donnees et csv "
                     "existent)\n";
        return 2;
    }
    const std::string dossier = std::string(argv[1]) + "/fiche";
    const std::string donnees = std::string(argv[1]) + "/donnees";
    // A fiche of 100 default meals and one with a 300-character state give seeds of long lists and
    // long texts.
    CFicheVivadex repasNombreux;
    repasNombreux.repas.resize(100);
    CFicheVivadex texteLong;
    texteLong.general.etat = std::string(300, 'x');
    // The first failure stops the rest of the chain; ficheComplete() is built twice, once for its
    // .vdx and once for the CSV files.
    const bool ok = ecrire(dossier + "/vide.vdx", CFicheVivadex()) &&
                    ecrire(dossier + "/complete.vdx", ficheComplete()) &&
                    ecrire(dossier + "/repas.vdx", repasNombreux) &&
                    ecrire(dossier + "/texte-long.vdx", texteLong) &&
                    ecrireCsv(std::string(argv[1]) + "/csv", ficheComplete()) &&
                    ecrireDonnees(donnees, CPersistant(), "vide-") &&
                    ecrireDonnees(donnees, donneesCompletes(), "complete-");
    return ok ? 0 : 1;
}
