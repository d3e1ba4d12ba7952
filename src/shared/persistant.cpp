/*
 * Loads and saves the program's shared data as three archive files: settings, groups and memos.
 * Each file's path is its name appended to a data prefix. Each file has one serialiser method,
 * picked from kCorps by its Fichier value, and the same method both reads and writes, so field
 * order and version tests are identical in both directions. The settings file holds the version
 * that the groups and memos methods test, so it is read first. A file marked illisible_ is left
 * out of every save, so a file that could not be read is never replaced.
 */
#include "persistant.h"

#include "ecrivainarchive.h"
#include "erreurarchive.h"
#include "fichier.h"
#include "lecteurarchive.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Corps = void (CPersistant::*)(CSerialiseur&);
// lire and ecrire index this array with a Fichier value, so its order must follow those values:
// settings, groups, memos.
constexpr std::array<Corps, 3> kCorps{&CPersistant::serialiserReglages,
                                      &CPersistant::serialiserGroupes,
                                      &CPersistant::serialiserMemos};

fs::path cheminDe(const std::string& prefixe, CPersistant::Fichier f) {
    // This is plain concatenation, so the prefix's final "D" runs straight into the file name.
    return prefixe + CPersistant::kNomsFichiers[f];
}

// The journal of the set's saves, beside the three files.
fs::path journal(const std::string& prefixe) {
    return prefixe + "Journal.vdxjournal";
}

} // namespace

void CPersistant::serialiserReglages(CSerialiseur& s) {
    s.version("version", version, kVersion);
    // Every field after the lists of the first versions sits behind a champsPresents test on this
    // version, with a number that rises down the list. The order of the calls here is therefore
    // the order of the fields in the file.
    const int v = version;
    s.textes("genres", genres);
    s.textes("especes", especes);
    s.textes("nomsCommuns", nomsCommuns);
    s.textes("etats", etats);
    s.textes("typesNourriture", typesNourriture);
    s.textes("typesMensuration", typesMensuration);
    s.textes("typesReproduction", typesReproduction);
    if (s.champsPresents(v, 5)) {
        s.textes("problemesSoins", problemesSoins);
        s.textes("medicamentsSoins", medicamentsSoins);
    }
    if (s.champsPresents(v, 6)) {
        s.liste("proprietairesConnus", proprietairesConnus);
    }
    if (s.champsPresents(v, 7)) {
        s.liste("listeTerrarium", listeTerrarium);
    }
    if (s.champsPresents(v, 8)) {
        s.textes("regimes", regimes);
    }
    if (s.champsPresents(v, 10)) {
        s.texte("repertoireCheptel", repertoireCheptel);
    }
    if (s.champsPresents(v, 11)) {
        s.entier("explorateurAuDemarrage", explorateurAuDemarrage);
    }
    if (s.champsPresents(v, 12)) {
        s.entier("corbeilleVisible", corbeilleVisible);
    }
    if (s.champsPresents(v, 17)) {
        s.textes("typesEvenementLot", typesEvenementLot);
    }
    if (s.champsPresents(v, 18)) {
        s.textes("titresMemos", titresMemos);
        s.textes("messagesMemos", messagesMemos);
    }
    if (s.champsPresents(v, 20)) {
        s.liste("gardeManger", gardeManger);
    }
    if (s.champsPresents(v, 21)) {
        s.texte("pseudo", pseudo);
        // When loading, an empty pseudo is replaced by kPseudoParDefaut, so an empty pseudo never
        // survives a load.
        if (s.charge() && pseudo.empty()) {
            pseudo = kPseudoParDefaut;
        }
        s.texte("texteComplementaire1", texteComplementaire1);
    }
    if (s.champsPresents(v, 22)) {
        s.textes("fichesSerpents", fichesSerpents);
        s.textes("fichesTortues", fichesTortues);
        s.textes("fichesLezards", fichesLezards);
        s.textes("fichesMygales", fichesMygales);
        s.textes("fichesAmphibiens", fichesAmphibiens);
    }
    if (s.champsPresents(v, 23)) {
        s.entier("astucesAuDemarrage", astucesAuDemarrage);
    }
    if (s.champsPresents(v, 24)) {
        s.texte("texteComplementaire2", texteComplementaire2);
    }
}

void CPersistant::serialiserGroupes(CSerialiseur& s) {
    // Groups and memos carry no version of their own. They test the one held in version, which is
    // the settings file's after a load.
    if (s.champsPresents(version, 13)) {
        s.liste("groupes", groupes);
    }
    if (s.champsPresents(version, 14)) {
        s.liste("infosGroupes", infosGroupes);
    }
}

void CPersistant::serialiserMemos(CSerialiseur& s) {
    if (s.champsPresents(version, 19)) {
        s.liste("memos", memos);
    }
}

CPersistant::CBilan CPersistant::charger(const std::string& prefixe) {
    CBilan bilan;
    // A save interrupted once its journal was written is finished first;
    // while it cannot be, the set may be half new: nothing of it is changed
    // and its temporary files are kept for the next try.
    std::optional<std::string> inacheve;
    try {
        terminerEnsemble(journal(prefixe));
    } catch (const CErreurFichier& e) {
        inacheve = e.what();
    }
    for (Fichier f : {kReglages, kGroupes, kMemos}) {
        const fs::path chemin = cheminDe(prefixe, f);
        // While an interrupted save cannot be finished, every file of the set is reported with
        // that same error and marked unreadable, so no save can overwrite a half-written set.
        if (inacheve) {
            illisible_[f] = true;
            bilan.illisibles.emplace_back(chemin, *inacheve);
            continue;
        }
        nettoyerTemporaires(chemin);
        std::error_code ec;
        // A missing file keeps its current values and stays modifiable, so the next save creates
        // it.
        if (!fs::exists(chemin, ec)) {
            bilan.manquants.push_back(chemin);
            continue;
        }
        // Groups and memos depend on the settings file's version. If that file could not be read,
        // they are marked unreadable too instead of being read against the wrong version.
        if (illisible_[kReglages]) {
            illisible_[f] = true;
            bilan.illisibles.emplace_back(chemin, std::string("il se lit avec la version de ") +
                                                      kNomsFichiers[kReglages] +
                                                      ", qui est illisible");
            continue;
        }
        try {
            const std::vector<std::uint8_t> octets = lireFichier(chemin);
            // An empty file, as installation creates, is read as holding nothing and not as
            // damaged.
            if (!octets.empty()) {
                lire(f, octets);
            }
        } catch (const CErreurArchive& e) {
            illisible_[f] = true;
            bilan.illisibles.emplace_back(chemin, e.what());
        } catch (const CErreurFichier& e) {
            illisible_[f] = true;
            bilan.illisibles.emplace_back(chemin, e.what());
        }
    }
    return bilan;
}

std::vector<std::string> CPersistant::creerVides(const std::vector<fs::path>& chemins) {
    std::vector<std::string> erreurs;
    for (const fs::path& chemin : chemins) {
        // O_EXCL creates the file only when it is absent. An existing file is left untouched, and
        // EEXIST is not reported; the 0666 mode is further reduced by the process umask.
        const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
        } else if (errno != EEXIST) {
            erreurs.push_back("Impossible de créer le fichier « " + chemin.string() +
                              " » : " + std::strerror(errno) + ".");
        }
    }
    return erreurs;
}

void CPersistant::lire(Fichier fichier, std::span<const std::uint8_t> octets) {
    // Read into a copy: a damaged file changes nothing.
    CPersistant lu = *this;
    CLecteurArchive lecteur(octets);
    (lu.*kCorps[fichier])(lecteur);
    // The version is checked after the body has been read, for every file. For groups and memos it
    // is the value the copy already held, since their bodies never read it.
    if (lu.version < 1) {
        throw CErreurArchive(CErreurArchive::Genre::Format,
                             "version " + std::to_string(lu.version));
    }
    // Bytes left over after the last field make the file unreadable, so a longer, unknown layout
    // is not half-read.
    lecteur.exigerFin();
    *this = std::move(lu);
}

COctets CPersistant::ecrire(Fichier fichier) {
    CEcrivainArchive ecrivain;
    (this->*kCorps[fichier])(ecrivain);
    return ecrivain.prendreOctets();
}

bool CPersistant::modifiable(Fichier fichier) const {
    return !illisible_[fichier];
}

std::array<COctets, 3> CPersistant::octetsDuJeu() {
    std::array<COctets, 3> octets;
    for (Fichier f : {kReglages, kGroupes, kMemos}) {
        // Unreadable files are left as empty COctets in the array; enregistrer skips them too.
        if (!illisible_[f]) {
            octets[f] = ecrire(f);
        }
    }
    return octets;
}

std::vector<std::string> CPersistant::enregistrer(const std::string& prefixe) {
    std::array<COctets, 3> octets = octetsDuJeu();
    std::vector<CFichierAEcrire> fichiers;
    for (Fichier f : {kReglages, kGroupes, kMemos}) {
        if (!illisible_[f]) {
            // Only readable files are handed to ecrireFichiersAtomiques with the journal path, so
            // a failure is reported as one message and an empty result means every file was
            // written.
            fichiers.push_back({cheminDe(prefixe, f), octets[f]});
        }
    }
    try {
        ecrireFichiersAtomiques(fichiers, journal(prefixe));
    } catch (const CErreurFichier& e) {
        return {e.what()};
    }
    return {};
}
