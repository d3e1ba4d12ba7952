/*
 * Carries out the explorer's bulk changes to fiche files and the copying of a model fiche.
 * appliquerAuxFiches reads each path whole, hands the fiche to a change function (such as those
 * built by proteger, liberer or ajouterEntree), and saves it with the folder flush put off. It
 * then flushes each touched folder once at the end. Each failure is sorted into the report by
 * kind, and the loop goes on. The remaining functions read the copy count typed by the keeper,
 * grade it against the limits, name numbered copies and write one copy beside its model.
 */
#include "operations.h"

#include "arborescence.h"
#include "erreurarchive.h"
#include "fichier.h"
#include "fichierfiche.h"
#include "valeurs.h"

#include <charconv>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

// File and archive errors both end as absence, so the caller can only class the path as
// unreadable; the reason is dropped.
std::optional<CFicheVivadex> lire(const std::string& chemin) {
    try {
        return lireFiche(lireOctetsFiche(chemin)).fiche;
    } catch (const CErreurFichier&) {
    } catch (const CErreurArchive&) {
    }
    return std::nullopt;
}

} // namespace

CBilanLot appliquerAuxFiches(const std::vector<std::string>& chemins,
                             const CChangementFiche& changer, const CSuiviLot& suivi) {
    CBilanLot bilan;
    CSynchroGroupee synchro;
    for (std::size_t i = 0; i < chemins.size(); ++i) {
        // Asked before each path with the count done so far. A stop at i = 3 of 10 puts paths 3 to
        // 9 in nonAtteintes, and path 3 itself is not tried.
        if (!suivi.continuer(i, chemins.size())) {
            bilan.interrompu = true;
            bilan.nonAtteintes.assign(chemins.begin() + static_cast<std::ptrdiff_t>(i),
                                      chemins.end());
            break;
        }
        const std::string& chemin = chemins[i];
        std::error_code erreur;
        // With an error_code, a failed check counts as "not a folder", so that path falls through
        // to reading.
        if (fs::is_directory(chemin, erreur)) {
            continue;
        }
        std::optional<CFicheVivadex> fiche = lire(chemin);
        if (!fiche) {
            bilan.illisibles.push_back(chemin);
            continue;
        }
        // Tested after reading, so a fiche that is both open and unreadable is reported as
        // unreadable.
        if (suivi.estOuverte(chemin)) {
            bilan.ouvertes.push_back(chemin);
            continue;
        }
        if (!changer(*fiche)) {
            bilan.refusees.push_back(chemin);
            continue;
        }
        try {
            // The folder flush is postponed; noting the path lets synchroniser flush its folder
            // once after the loop.
            enregistrerFiche(chemin, *fiche, CSynchroDossier::Differee);
            synchro.noter(chemin);
            ++bilan.modifiees;
        } catch (const CErreurFichier& e) {
            // A failed save is recorded with its message, and the remaining paths are still tried.
            bilan.nonEnregistrees.emplace_back(chemin, e.what());
        }
    }
    // Each folder once, rather than once a fiche.
    bilan.dossiersNonSynchronises = !synchro.synchroniser();
    return bilan;
}

CChangementFiche proteger(std::string motDePasse) {
    return [motDePasse = std::move(motDePasse)](CFicheVivadex& fiche) {
        // An already protected fiche is refused, so its existing password is never overwritten.
        if (fiche.lectureSeule != 0) {
            return false;
        }
        fiche.lectureSeule = 1;
        fiche.motDePasse = motDePasse;
        return true;
    };
}

CChangementFiche liberer(std::string motDePasse) {
    return [motDePasse = std::move(motDePasse)](CFicheVivadex& fiche) {
        // Both must hold: the fiche is protected and the password is byte for byte the same.
        if (fiche.lectureSeule == 0 || fiche.motDePasse != motDePasse) {
            return false;
        }
        fiche.lectureSeule = 0;
        fiche.motDePasse.clear();
        return true;
    };
}

std::optional<int> lireNombre(const std::string& texte) {
    std::size_t debut = 0;
    // Skips leading blanks and then one '+', which from_chars does not take. " +12abc" gives 12,
    // "-5" gives -5, and "++3", "abc" or an out-of-range number give none.
    while (debut < texte.size() && estBlanc(texte[debut])) {
        ++debut;
    }
    if (debut < texte.size() && texte[debut] == '+') {
        ++debut;
    }
    int nombre = 0;
    const auto [fin, erreur] =
        std::from_chars(texte.data() + debut, texte.data() + texte.size(), nombre);
    return erreur == std::errc() ? std::optional(nombre) : std::nullopt;
}

CAccordCopies accordCopies(int nombre) {
    // 100 is granted at once, 101 needs confirming, 10001 is refused; zero and negatives fall in
    // the first case.
    return nombre > kCopiesMaximum        ? CAccordCopies::Refusees
           : nombre > kCopiesSansQuestion ? CAccordCopies::AConfirmer
                                          : CAccordCopies::Accordees;
}

std::string nomNumerote(const std::string& modele, int k) {
    // The last four characters are dropped whatever they are: "Boa.vdx" with k = 3 gives
    // "Boa_3.vdx", and a model of fewer than four characters gives "_3.vdx".
    const std::string base = modele.size() >= 4 ? modele.substr(0, modele.size() - 4) : "";
    return base + "_" + std::to_string(k) + ".vdx";
}

bool nomSimpleValable(const std::string& nom) {
    return !nom.empty() && nom != "." && nom != ".." && nom.find('/') == std::string::npos &&
           nom.find('\0') == std::string::npos;
}

std::optional<std::string> copierModele(const std::string& modele, const std::string& nom,
                                        const CMoment& maintenant) {
    // The name is checked before the model is read, so a bad name touches no file.
    if (!nomSimpleValable(nom)) {
        return "« " + nom + " » n'est pas un nom de fichier.";
    }
    try {
        CFicheVivadex fiche = lireFiche(lireOctetsFiche(modele)).fiche;
        // The animal takes the file name minus its last four characters: "Kaa.vdx" gives "Kaa".
        fiche.general.petitNom = nom.size() >= 4 ? nom.substr(0, nom.size() - 4) : "";
        fiche.general.dateNaissance = fiche.general.dateArrivee = texteDate(maintenant.date());
        fiche.general.neCaptif = "Oui";
        ecrireFichierNouveau(fs::path(modele).parent_path() / nom, ecrireFiche(fiche));
    } catch (const CErreurFichier& e) {
        return e.what();
    } catch (const CErreurArchive&) {
        // An archive error means the model itself is not a fiche; file errors return their own
        // message instead.
        return "le modèle « " + modele + " » n'est pas une fiche lisible.";
    }
    return std::nullopt;
}
