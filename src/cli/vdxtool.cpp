// vdxtool: reads and writes fiches without the window, for keepers who
// script and for our own checks.

#include "commandes.h"
#include "communs.h"
#include "erreurarchive.h"
#include "explorer/coeur/basesqlite.h"
#include "fichier.h"
#include "fichierfiche.h"
#include "pages/keeping/coeur/genealogie.h"
#include "persistant.h"
#include "serialiseurjson.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <new>
#include <span>
#include <string_view>
#include <unistd.h>

namespace {

// This text is printed on the error stream whenever a command is unknown, has the wrong number of
// arguments, or returns kUsage from its own parsing of them.
constexpr const char* kUsageTexte =
    "usage :\n"
    "  vdxtool dump FICHE.vdx [--compact] affiche la fiche en JSON (sur une ligne)\n"
    "  vdxtool build FICHE.json SORTIE.vdx écrit la fiche que décrit le JSON\n"
    "  vdxtool resave ENTREE.vdx SORTIE.vdx relit et réenregistre une fiche\n"
    "  vdxtool check FICHE.vdx            vérifie qu'une fiche se lit\n"
    "  vdxtool data-dump DOSSIER          affiche les données partagées en JSON\n"
    "  vdxtool data-resave DOSSIER SORTIE relit et réécrit les données partagées\n"
    "  vdxtool lier PARENT.vdx DESCENDANT.vdx...\n"
    "                                     lie des descendants à leur père ou leur mère\n"
    "  vdxtool aujourdhui DOSSIER [--json] [--perte P] [--jours J] [--date J/M/AAAA]\n"
    "                                     les animaux à nourrir ou qui perdent du poids\n"
    "  vdxtool chercher DOSSIER [TEXTE] [--sexe S] [--etat E] [--espece E] [--groupe G]\n"
    "                   [--dossier D] [--repas-plus-de N] [--retard] [--perte]\n"
    "                   [--mue-moins-de N] [--histoire H --du J/M/AAAA --au J/M/AAAA\n"
    "                   [--aucune]] [--date J/M/AAAA] [--donnees DOSSIER_DATA] [--json]\n"
    "                                     les fiches qui répondent (H : repas, mensurations,\n"
    "                                     soins, reproduction, observations, quotidien, lots)\n"
    "  vdxtool csv FICHE.vdx [HISTOIRE]   une histoire en CSV (sans nom : toutes) ; HISTOIRE :\n"
    "                                     repas, mensurations, soins, reproduction,\n"
    "                                     observations, quotidien, lots, proprietaires,\n"
    "                                     terrariums, variations\n"
    "  vdxtool importer FICHE.vdx repas|mensurations FICHIER.csv [--doublons]\n"
    "                                     ajoute les lignes du fichier, toutes ou aucune\n"
    "  vdxtool carte FICHE.vdx SORTIE.pdf [--a6]\n"
    "                                     la carte de l'animal, en A4 ou A6\n"
    "  vdxtool etiquettes SORTIE.pdf FICHE.vdx... [--grille 3x8|3x7|2x7|2x4]\n"
    "                                     une planche d'étiquettes A4 (3x8 sans --grille)\n";

// The fiche is written as it is visited: no copy of it is built in memory.
int dump(const char* chemin, bool compact) {
    // The fiche is loaded as of now. The version it was read with is passed on, so the JSON's root
    // "version" shows the file's version rather than the current one.
    CHorloge horloge;
    CFicheLue lue = chargerFiche(chemin, horloge.maintenant());
    CEcrivainJson(std::cout, lue.versionLue, compact).ecrire([&lue](CSerialiseur& s) {
        lue.fiche.serialiser(s);
    });
    return kSucces;
}

int build(const char* source, const char* sortie) {
    CFicheVivadex fiche;
    {
        // The bytes and the parsed document live only in this block, so both are freed before the
        // fiche is written. A syntax error leaves parse as a CJson::exception, which main reports.
        const std::vector<std::uint8_t> octets = lireFichier(source);
        const CJson json = CJson::parse(octets.begin(), octets.end());
        try {
            CLecteurJson::depuisJson(json, fiche);
        } catch (const CErreurArchive& e) {
            // Too deep a structure: the JSON is what is wrong here.
            throw CErreurJson(e.what());
        }
    }
    enregistrerFiche(sortie, fiche);
    return kSucces;
}

// The creation date is kept as stored, so that a current fiche comes back
// byte for byte.
int resave(const char* source, const char* sortie) {
    // The fiche is read, then written straight back, so any error in reading throws before the
    // output file is touched.
    CFicheLue lue = lireFiche(lireOctetsFiche(source));
    enregistrerFiche(sortie, lue.fiche);
    return kSucces;
}

int check(const char* chemin) {
    // The fiche that was read is discarded: success only means that reading did not throw. Any
    // failure reaches main, which prints it and returns kEchec.
    lireFiche(lireOctetsFiche(chemin));
    return kSucces;
}

int dataDump(const char* dossier) {
    CPersistant persistant = chargerDonnees(dossier);
    // One object holds the settings, groups and memos, in that order, with the data's own version
    // at the root.
    CEcrivainJson(std::cout, persistant.version).ecrire([&persistant](CSerialiseur& s) {
        persistant.serialiserReglages(s);
        persistant.serialiserGroupes(s);
        persistant.serialiserMemos(s);
    });
    return kSucces;
}

int dataResave(const char* dossier, const char* sortie) {
    CPersistant persistant = chargerDonnees(dossier);
    const std::vector<std::string> erreurs =
        persistant.enregistrer((std::filesystem::path(sortie) / "D").string());
    for (const std::string& erreur : erreurs) {
        std::cerr << erreur << '\n';
    }
    return erreurs.empty() ? kSucces : kEchec;
}

// "Ajouter" of the genealogy page: the same refusals and messages, the
// offspring then the parent written atomically. Succeeds only when every
// offspring was linked and written.
int lier(const char* chemin, std::span<char*> descendants) {
    CHorloge horloge;
    CFicheVivadex parent = chargerFiche(chemin, horloge.maintenant()).fiche;
    // A read-only parent is refused before any offspring is read or written.
    if (parent.lectureSeule == 1) {
        std::cerr << kFicheEnLectureSeule << '\n';
        return kEchec;
    }
    const std::vector<std::filesystem::path> fichiers(descendants.begin(), descendants.end());
    const CLiaison liaison = lierDescendants(parent, fichiers, horloge.maintenant());
    const std::vector<std::string> messages = messagesLiaison(liaison);
    for (const std::string& message : messages) {
        std::cerr << message << '\n';
    }
    // The parent is saved only when at least one offspring was added to it; otherwise its file is
    // left untouched.
    if (liaison.ajoutes > 0) {
        enregistrerFiche(chemin, parent);
    }
    // The summary goes to standard output even when some offspring were refused, e.g. "Descendants
    // ajoutés : 2. Fiches liées : 2 sur 3.".
    std::cout << "Descendants ajoutés : " << liaison.ajoutes
              << ". Fiches liées : " << liaison.ecrits.size() << " sur " << fichiers.size()
              << ".\n";
    // The status follows the messages, not the counts: a single refusal fails the command even
    // when other offspring were linked.
    return messages.empty() ? kSucces : kEchec;
}

// Memory kept aside, given back when memory runs out: what is unwound then
// (JSON documents free their elements through a list of their own) finds
// room, and the tool ends with its message instead of aborting.
constexpr std::size_t kReserve = 64 * 1024 * 1024;
// Allocated in main before the handler is installed; null once it has been given back.
char* reserve = nullptr;

// Installed as the new-handler. It frees the reserve and removes itself before throwing, so a
// second failure throws std::bad_alloc at once instead of calling this again with nothing left to
// free.
void memoireEpuisee() {
    delete[] reserve;
    reserve = nullptr;
    std::set_new_handler(nullptr);
    throw std::bad_alloc();
}

// The PDF commands run in the helper beside this program, with the same
// arguments; it reports its own usage and errors.
int confierPdf(char* argv[]) {
    // The program's own path comes from the /proc/self/exe link. If the link cannot be read, the
    // error code is set, the path is empty, and the helper is looked for by its bare name.
    std::error_code erreur;
    const std::filesystem::path assistant =
        std::filesystem::read_symlink("/proc/self/exe", erreur).parent_path() / kAssistantPdf;
    ::execv(assistant.c_str(), argv);
    std::cerr << "« " << argv[1] << " » demande " << kAssistantPdf
              << ", installé avec Vivadex à côté de vdxtool : " << std::strerror(errno) << '\n';
    return kEchec;
}

int executer(int argc, char* argv[]) {
    // With no argument the command is empty, so it falls through every test to the usage text.
    const std::string_view commande = argc > 1 ? argv[1] : "";
    // Each command is matched together with its exact argument count; a wrong count falls through
    // to the usage text.
    if (commande == "dump" && argc == 3) {
        return dump(argv[2], false);
    }
    if (commande == "dump" && argc == 4 && std::string_view(argv[3]) == "--compact") {
        return dump(argv[2], true);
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
    if (commande == "data-dump" && argc == 3) {
        return dataDump(argv[2]);
    }
    if (commande == "data-resave" && argc == 4) {
        return dataResave(argv[2], argv[3]);
    }
    // At least one offspring must follow the parent, and all the remaining arguments are taken as
    // offspring files.
    if (commande == "lier" && argc >= 4) {
        return lier(argv[2], std::span(argv + 3, argv + argc));
    }
    // When csv returns kUsage, the usage text is printed here, and the same status is returned.
    if (commande == "csv" && (argc == 3 || argc == 4)) {
        const auto statut =
            csv(argv[2], argc == 4 ? std::optional<std::string_view>(argv[3]) : std::nullopt);
        if (statut == kUsage) {
            std::cerr << kUsageTexte;
        }
        return statut;
    }
    // This takes five arguments, or six when the sixth is exactly --doublons; importer's last
    // parameter is true only in that case.
    if (commande == "importer" && (argc == 5 || argc == 6) &&
        (argc == 5 || std::string_view(argv[5]) == "--doublons")) {
        const auto statut = importer(argv[2], argv[3], argv[4], argc == 6);
        if (statut == kUsage) {
            std::cerr << kUsageTexte;
        }
        return statut;
    }
    // The PDF commands are handed over whatever their arguments, since the helper checks them
    // itself.
    if (commande == "carte" || commande == "etiquettes") {
        return confierPdf(argv);
    }
    // aujourdhui and chercher parse their own options; any other command leaves the status at
    // kUsage.
    int statut = kUsage;
    if (commande == "aujourdhui") {
        statut = aujourdhui(std::span(argv + 2, argv + argc));
    } else if (commande == "chercher") {
        statut = chercher(std::span(argv + 2, argv + argc));
    }

    if (statut == kUsage) {
        std::cerr << kUsageTexte;
    }
    return statut;
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        // The reserve is allocated inside the try, so failing to get it is reported as lack of
        // memory like any other failure.
        reserve = new char[kReserve];
        std::set_new_handler(memoireEpuisee);
        return executer(argc, argv);
    } catch (const CErreurArchive& e) {
        std::cerr << kMessageFormatInattendu << '\n' << e.what() << '\n';
    } catch (const CErreurFichier& e) {
        std::cerr << e.what() << '\n';
    } catch (const CJson::exception& e) {
        std::cerr << "JSON invalide : " << e.what() << '\n';
    } catch (const CErreurJson& e) {
        std::cerr << "JSON invalide : " << e.what() << '\n';
    } catch (const CErreurSqlite& e) {
        std::cerr << "L'index du cheptel n'a pu être ouvert : " << e.what() << '\n';
    } catch (const std::bad_alloc&) {
        std::cerr << "Mémoire insuffisante.\n";
    }
    return kEchec;
}
