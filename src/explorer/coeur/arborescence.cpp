#include "arborescence.h"

#include "fichier.h"
#include "fichierfiche.h"

#include <algorithm>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The letters of U+00C0 to U+00FF without their accent, lower case; '\0'
// for the two signs, which keep their code.
constexpr char kSansAccent[] = "aaaaaaaceeeeiiii"
                               "dnooooo\0ouuuuyts"
                               "aaaaaaaceeeeiiii"
                               "dnooooo\0ouuuuyty";

// The Latin letter of two UTF-8 bytes that starts at `i` (U+00C0 to U+017F);
// none for anything else.
std::optional<char32_t> lettreLatine(std::string_view t, std::size_t i) {
    const auto c = static_cast<unsigned char>(t[i]);
    if ((c != 0xC3 && c != 0xC5) || i + 1 >= t.size()) {
        return std::nullopt;
    }
    const auto suite = static_cast<unsigned char>(t[i + 1]);
    if ((suite & 0xC0) != 0x80) {
        return std::nullopt;
    }
    return static_cast<char32_t>(((c & 0x1F) << 6) | (suite & 0x3F));
}

std::vector<CNoeud> lireDossier(const fs::path& dossier, bool corbeilleVisible) {
    std::vector<CNoeud> noeuds;
    std::error_code erreur;
    for (fs::directory_iterator it(dossier, erreur), fin; !erreur && it != fin;
         it.increment(erreur)) {
        CNoeud noeud;
        noeud.nom = it->path().filename().string();
        if (!corbeilleVisible && noeud.nom == kCorbeille) {
            continue;
        }
        std::error_code etat;
        noeud.dossier = it->symlink_status(etat).type() == fs::file_type::directory;
        noeuds.push_back(std::move(noeud));
    }
    std::vector<std::pair<std::string, std::size_t>> cles;
    cles.reserve(noeuds.size());
    for (std::size_t i = 0; i < noeuds.size(); ++i) {
        cles.emplace_back(cleAlphabetique(noeuds[i].nom), i);
    }
    std::sort(cles.begin(), cles.end(), [&](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : noeuds[a.second].nom < noeuds[b.second].nom;
    });
    std::vector<CNoeud> tries;
    tries.reserve(noeuds.size());
    for (const auto& [cle, i] : cles) {
        tries.push_back(std::move(noeuds[i]));
        if (tries.back().dossier) {
            tries.back().enfants = lireDossier(dossier / tries.back().nom, corbeilleVisible);
        }
    }
    return tries;
}

} // namespace

std::string cleAlphabetique(std::string_view texte) {
    std::string cle;
    cle.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        const std::optional<char32_t> lettre = lettreLatine(texte, i);
        if (!lettre) {
            cle.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
            continue;
        }
        ++i;
        if (*lettre == 0x152 || *lettre == 0x153) {
            cle.append("oe");
        } else if (*lettre >= 0xC0 && *lettre <= 0xFF && kSansAccent[*lettre - 0xC0] != '\0') {
            cle.push_back(kSansAccent[*lettre - 0xC0]);
            if (*lettre == 0xC6 || *lettre == 0xE6) {
                cle.push_back('e');
            } else if (*lettre == 0xDF) {
                cle.push_back('s');
            }
        } else {
            cle.append(texte.substr(i - 1, 2));
        }
    }
    return cle;
}

std::vector<CNoeud> lireArborescence(const fs::path& racine, bool corbeilleVisible) {
    return lireDossier(racine, corbeilleVisible);
}

std::string cheminComplet(const std::string& racine, const std::vector<std::string>& noms) {
    std::string chemin = racine;
    for (const std::string& nom : noms) {
        chemin += '/';
        chemin += nom;
    }
    return chemin;
}

std::string cheminDansRacine(const std::string& racine, const std::string& chemin) {
    const std::string prefixe = racine + "/";
    return chemin.starts_with(prefixe) ? chemin.substr(prefixe.size()) : chemin;
}

bool creerDossier(const fs::path& chemin) {
    std::error_code erreur;
    return fs::create_directory(chemin, erreur) && !erreur;
}

bool supprimerDossierVide(const fs::path& chemin) {
    std::error_code erreur;
    if (fs::symlink_status(chemin, erreur).type() != fs::file_type::directory) {
        return false;
    }
    return fs::remove(chemin, erreur) && !erreur;
}

std::optional<std::string> copierSansRemplacer(const fs::path& source,
                                               const fs::path& destination) {
    std::error_code erreur;
    if (fs::symlink_status(destination.parent_path(), erreur).type() != fs::file_type::directory) {
        return "« " + destination.parent_path().string() + " » n'est pas un dossier.";
    }
    try {
        ecrireFichierNouveau(destination, lireOctetsFiche(source));
    } catch (const CErreurFichier& e) {
        return e.what();
    }
    return std::nullopt;
}

bool mettreALaCorbeille(const fs::path& racine, const fs::path& chemin) {
    const fs::path corbeille = racine / kCorbeille;
    std::error_code erreur;
    fs::create_directory(corbeille, erreur);
    const fs::path destination = corbeille / chemin.filename();
    // rename() would replace a file of that name: the one in the bin is kept.
    if (erreur || fs::symlink_status(destination, erreur).type() != fs::file_type::not_found ||
        fs::symlink_status(chemin, erreur).type() == fs::file_type::not_found) {
        return false;
    }
    fs::rename(chemin, destination, erreur);
    return !erreur;
}

void viderCorbeille(const fs::path& racine) {
    const fs::path corbeille = racine / kCorbeille;
    std::error_code erreur;
    std::vector<fs::path> fichiers;
    for (fs::directory_iterator it(corbeille, erreur), fin; !erreur && it != fin;
         it.increment(erreur)) {
        std::error_code etat;
        if (it->symlink_status(etat).type() != fs::file_type::directory) {
            fichiers.push_back(it->path());
        }
    }
    for (const fs::path& fichier : fichiers) {
        fs::remove(fichier, erreur);
    }
    fs::remove(corbeille, erreur);
}
