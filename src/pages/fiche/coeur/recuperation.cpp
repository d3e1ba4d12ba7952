/*
 * Keeps recovery copies of fiches in a folder. Each copy is a .vdx file named by a hash of its
 * key, beside an .origine text file that holds the origin on its first line and the save moment on
 * its second. Listing reads both files and tries to open each fiche, noting any failure instead of
 * stopping. Recoveries can be removed either by key or through a listed entry.
 */
#include "recuperation.h"

#include "erreurarchive.h"
#include "fichier.h"
#include "fichierfiche.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The name of a recovery: a hash of its key, in hex.
std::string identifiant(const std::string& cle) {
    // This is 64-bit FNV-1a. The same key always gives the same name, so writing a recovery for
    // that key again replaces the earlier one.
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : cle) {
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    // Sixteen hex digits, zero-padded, plus the terminating null.
    char texte[17];
    std::snprintf(texte, sizeof texte, "%016llx", static_cast<unsigned long long>(h));
    return texte;
}

fs::path origineDe(const fs::path& archive) {
    fs::path origine = archive;
    return origine.replace_extension(".origine");
}

std::string texteMoment(const CMoment& m) {
    char texte[32];
    // The date is not padded, as in 3/7/2024 09:05:00, but the time is.
    std::snprintf(texte, sizeof texte, "%d/%d/%d %02d:%02d:%02d", m.jour, m.mois, m.annee, m.heure,
                  m.minute, m.seconde);
    return texte;
}

} // namespace

void ecrireRecuperation(const fs::path& dossier, const CCleRecuperation& cle, CFicheVivadex& fiche,
                        const CMoment& moment) {
    std::error_code erreur;
    // Errors are ignored here. A folder that cannot be created makes the writes below fail
    // instead.
    fs::create_directories(dossier, erreur);
    const fs::path archive = dossier / (identifiant(cle.cle) + ".vdx");
    const std::string origine = cle.origine + "\n" + texteMoment(moment) + "\n";
    // The origin file is written before the fiche, so a listed fiche normally already has its
    // origin.
    ecrireFichierAtomique(origineDe(archive),
                          {reinterpret_cast<const std::uint8_t*>(origine.data()), origine.size()});
    enregistrerFiche(archive, fiche);
}

void effacerRecuperation(const fs::path& dossier, const std::string& cle) {
    const fs::path archive = dossier / (identifiant(cle) + ".vdx");
    std::error_code ignore;
    fs::remove(archive, ignore);
    fs::remove(origineDe(archive), ignore);
}

std::vector<CRecuperable> listerRecuperations(const fs::path& dossier) {
    std::vector<CRecuperable> liste;
    std::error_code erreur;
    // A missing or unreadable folder gives an empty list. A read error partway through ends the
    // listing with what was gathered so far.
    for (fs::directory_iterator it(dossier, erreur), fin; !erreur && it != fin;
         it.increment(erreur)) {
        if (it->path().extension() != ".vdx" || estTemporaire(it->path().filename().string())) {
            continue;
        }
        CRecuperable r;
        r.fichier = it->path();
        try {
            const std::vector<std::uint8_t> texte = lireFichier(origineDe(r.fichier));
            const std::string lignes(texte.begin(), texte.end());
            // Without a newline, the whole text becomes the origin and the moment stays empty.
            // Without a second newline, the moment runs to the end of the text.
            const std::size_t fin = lignes.find('\n');
            r.origine = lignes.substr(0, fin);
            if (fin != std::string::npos) {
                r.moment = lignes.substr(fin + 1, lignes.find('\n', fin + 1) - fin - 1);
            }
        } catch (const CErreurFichier&) {
            // The fiche is offered all the same, under its recovery name.
        }
        try {
            // The fiche is read only to check that it opens. The result is discarded, and the
            // error text is kept so the entry can still be listed.
            lireRecuperation(r);
        } catch (const CErreurFichier& e) {
            r.erreur = e.what();
        } catch (const CErreurArchive& e) {
            r.erreur = e.what();
        }
        liste.push_back(std::move(r));
    }
    // Sorting by path gives the same order on each listing, whatever order the directory returns.
    std::sort(liste.begin(), liste.end(),
              [](const CRecuperable& a, const CRecuperable& b) { return a.fichier < b.fichier; });
    return liste;
}

CFicheVivadex lireRecuperation(const CRecuperable& recuperable) {
    return lireFiche(lireOctetsFiche(recuperable.fichier)).fiche;
}

void supprimerRecuperation(const CRecuperable& recuperable) {
    std::error_code ignore;
    // Errors are ignored, so removing an entry that is already gone does nothing.
    fs::remove(recuperable.fichier, ignore);
    fs::remove(origineDe(recuperable.fichier), ignore);
}
