// vdxtool: reads and writes fiches without the window, for keepers who
// script and for our own checks.

#include "erreurarchive.h"
#include "fichier.h"
#include "fichierfiche.h"
#include "serialiseurjson.h"

#include <cstring>
#include <exception>
#include <iostream>
#include <string_view>

namespace {

constexpr int kSucces = 0;
constexpr int kEchec = 1;
constexpr int kUsage = 2;

constexpr const char* kUsageTexte =
    "usage :\n"
    "  vdxtool dump FICHE.vdx             affiche la fiche en JSON\n"
    "  vdxtool build FICHE.json SORTIE.vdx écrit la fiche que décrit le JSON\n"
    "  vdxtool resave ENTREE.vdx SORTIE.vdx relit et réenregistre une fiche\n"
    "  vdxtool check FICHE.vdx            vérifie qu'une fiche se lit\n";

CJson jsonDeFiche(CFicheLue& lue) {
    CJson json = CEcrivainJson::versJson(lue.fiche);
    json["version"] = lue.versionLue;
    return json;
}

int dump(const char* chemin) {
    CHorloge horloge;
    CFicheLue lue = chargerFiche(chemin, horloge.maintenant());
    std::cout << jsonDeFiche(lue).dump(2, ' ', false, CJson::error_handler_t::replace) << '\n';
    return kSucces;
}

int build(const char* source, const char* sortie) {
    const std::vector<std::uint8_t> octets = lireFichier(source);
    const CJson json = CJson::parse(octets.begin(), octets.end());
    CFicheVivadex fiche;
    CLecteurJson::depuisJson(json, fiche);
    enregistrerFiche(sortie, fiche);
    return kSucces;
}

// The creation date is kept as stored, so that a current fiche comes back
// byte for byte.
int resave(const char* source, const char* sortie) {
    CFicheLue lue = lireFiche(lireFichier(source));
    enregistrerFiche(sortie, lue.fiche);
    return kSucces;
}

int check(const char* chemin) {
    lireFiche(lireFichier(chemin));
    return kSucces;
}

int executer(int argc, char* argv[]) {
    const std::string_view commande = argc > 1 ? argv[1] : "";
    if (commande == "dump" && argc == 3) {
        return dump(argv[2]);
    }
    if (commande == "build" && argc == 4) {
        return build(argv[2], argv[3]);
    }
    if (commande == "resave" && argc == 4) {
        return resave(argv[2], argv[3]);
    }
    if (commande == "check" && argc == 3) {
        return check(argv[2]);
    }
    std::cerr << kUsageTexte;
    return kUsage;
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        return executer(argc, argv);
    } catch (const CErreurArchive& e) {
        std::cerr << kMessageFormatInattendu << '\n' << e.what() << '\n';
    } catch (const CErreurFichier& e) {
        std::cerr << e.what() << '\n';
    } catch (const CJson::exception& e) {
        std::cerr << "JSON invalide : " << e.what() << '\n';
    } catch (const CErreurJson& e) {
        std::cerr << "JSON invalide : " << e.what() << '\n';
    } catch (const std::bad_alloc&) {
        std::cerr << "Mémoire insuffisante.\n";
    }
    return kEchec;
}
