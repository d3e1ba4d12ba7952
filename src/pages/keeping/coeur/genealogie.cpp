/*
 * Builds and links a fiche's family tree, in which each fiche stores copies of its relatives'
 * general records. CParenteMiseDeCote moves a record's father, mother and offspring out while its
 * fields are copied, so a plain copy does not drag whole lineages along. lierDescendants reads
 * every file, then measures the resulting depth against the serializer's limit before changing
 * anything. Only then does it add the offspring to the fiche and write each offspring file, with
 * the folder sync deferred and confirmed once at the end. messagesLiaison turns the outcome into
 * the keeper's messages.
 */
#include "genealogie.h"

#include "erreurarchive.h"
#include "fichier.h"
#include "fichierfiche.h"

#include "serialiseur.h"

#include <algorithm>
#include <optional>

namespace {

// Sets a record's relatives aside for the length of a copy of its fields;
// moving them cannot fail, so they always come back.
class CParenteMiseDeCote {
public:
    // The constructor moves the three relatives out and the destructor moves them back, so the
    // record is whole again even when the field copy throws.
    explicit CParenteMiseDeCote(CFGeneral& general)
        : general_(general), pere_(std::move(general.pere)), mere_(std::move(general.mere)),
          descendants_(std::move(general.descendants)) {}
    ~CParenteMiseDeCote() {
        general_.pere = std::move(pere_);
        general_.mere = std::move(mere_);
        general_.descendants = std::move(descendants_);
    }
    CParenteMiseDeCote(const CParenteMiseDeCote&) = delete;
    CParenteMiseDeCote& operator=(const CParenteMiseDeCote&) = delete;

private:
    CFGeneral& general_;
    CPointeurValeur<CFGeneral> pere_;
    CPointeurValeur<CFGeneral> mere_;
    std::vector<CFGeneral> descendants_;
};

} // namespace

const CFGeneral* individu(const CFGeneral& racine, const CChemin& chemin) {
    const CFGeneral* courant = &racine;
    // true steps to the father and false to the mother; an empty path returns the root itself.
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
    // Grandparents come first and then parents, matching kRoles. A missing parent makes both of
    // its parents null.
    return {pere != nullptr ? pere->pere.get() : nullptr,
            pere != nullptr ? pere->mere.get() : nullptr,
            mere != nullptr ? mere->pere.get() : nullptr,
            mere != nullptr ? mere->mere.get() : nullptr,
            pere,
            mere};
}

bool peutEtreParent(const CFGeneral& general) {
    return general.sexe == "Mâle" || general.sexe == "Femelle";
}

CFGeneral copieSansParente(CFGeneral& general) {
    // The return value is built from general while the relatives are set aside. The guard's
    // destructor restores them only after that copy is made, so the copy carries none.
    const CParenteMiseDeCote miseDeCote(general);
    return general;
}

CFGeneral copieDeParent(CFGeneral& general) {
    // Ancestors recurse fully, each as a parent copy, while offspring get only their own fields.
    // For example, a record with a father and two offspring yields a copy holding the father's
    // whole line and two bare records.
    CFGeneral copie = copieSansParente(general);
    if (general.pere) {
        copie.pere.creer() = copieDeParent(*general.pere);
    }
    if (general.mere) {
        copie.mere.creer() = copieDeParent(*general.mere);
    }
    copie.descendants.reserve(general.descendants.size());
    for (CFGeneral& descendant : general.descendants) {
        copie.descendants.push_back(copieSansParente(descendant));
    }
    return copie;
}

std::size_t profondeur(const CFGeneral& general) {
    std::size_t plusProfond = 0;
    // Each level adds 1 across both parents and offspring. For example, a record whose father has
    // a mother gives 1 + (1 + 1) = 3.
    for (const CFGeneral* parent : {general.pere.get(), general.mere.get()}) {
        if (parent != nullptr) {
            plusProfond = std::max(plusProfond, profondeur(*parent));
        }
    }
    for (const CFGeneral& descendant : general.descendants) {
        plusProfond = std::max(plusProfond, profondeur(descendant));
    }
    return 1 + plusProfond;
}

CLiaison lierDescendants(CFicheVivadex& fiche, const std::vector<std::filesystem::path>& fichiers,
                         const CMoment& maintenant) {
    CLiaison liaison;
    const bool male = fiche.general.sexe == "Mâle";
    // The sex is checked before any file is read, so an unknown sex leaves every file untouched.
    if (!peutEtreParent(fiche.general)) {
        liaison.sexeInconnu = true;
        return liaison;
    }
    struct CLue {
        std::filesystem::path chemin;
        CFicheVivadex fiche;
    };
    std::vector<CLue> lues;
    for (const std::filesystem::path& chemin : fichiers) {
        // An unreadable file is only noted; the remaining files are still read.
        try {
            lues.push_back({chemin, chargerFiche(chemin, maintenant).fiche});
        } catch (const CErreurFichier&) {
            liaison.illisibles.push_back(chemin.string());
        } catch (const CErreurArchive&) {
            liaison.illisibles.push_back(chemin.string());
        }
    }
    // What each offspring will carry is built and measured before anything
    // changes: its general record holds the parent copy one level down.
    std::vector<CFGeneral> nouveaux;
    for (CLue& lue : lues) {
        nouveaux.push_back(copieSansParente(lue.fiche.general));
    }
    // The copy includes the fiche's existing offspring plus the new ones, so the depth measured is
    // that of the record each offspring will receive.
    CFGeneral copie = copieDeParent(fiche.general);
    copie.descendants.insert(copie.descendants.end(), nouveaux.begin(), nouveaux.end());
    // The extra 1 counts the offspring record that will hold this copy as its parent. Over the
    // limit, nothing is added to the fiche and no file is written.
    if (1 + profondeur(copie) > CSerialiseur::kProfondeurMax) {
        liaison.tropProfond = true;
        return liaison;
    }
    liaison.ajoutes = nouveaux.size();
    // Every readable offspring is added here, even those whose own file is later skipped or fails
    // to write; CLiaison reports those separately.
    fiche.general.descendants.insert(fiche.general.descendants.end(),
                                     std::make_move_iterator(nouveaux.begin()),
                                     std::make_move_iterator(nouveaux.end()));
    CSynchroGroupee synchro;
    for (CLue& lue : lues) {
        // A read-only offspring is skipped before its parent slot is touched, so the copy stays in
        // copie for the next one.
        if (lue.fiche.lectureSeule == 1) {
            liaison.lectureSeule.push_back(lue.chemin.string());
            continue;
        }
        // The copy is lent to each offspring for its write rather than
        // copied again: a lineage of ten generations holds some 20,000
        // records.
        CPointeurValeur<CFGeneral>& parent = male ? lue.fiche.general.pere : lue.fiche.general.mere;
        // The one copy is moved into this offspring's father or mother slot, replacing any parent
        // it had. After the write, whether it succeeded or not, it is moved back out for the next
        // offspring.
        parent.creer() = std::move(copie);
        try {
            // The folder sync is deferred; synchro notes each written path, and synchroniser
            // confirms them together after the loop.
            enregistrerFiche(lue.chemin, lue.fiche, CSynchroDossier::Differee);
            liaison.ecrits.push_back(lue.chemin.string());
            synchro.noter(lue.chemin);
        } catch (const CErreurFichier& e) {
            liaison.echecs.push_back(e.what());
        }
        copie = std::move(*parent);
    }
    if (!synchro.synchroniser()) {
        // A failed confirmation adds a single message covering every file, while ecrits still
        // lists them.
        liaison.echecs.emplace_back("Le disque n'a pas confirmé l'écriture des fiches des "
                                    "descendants : vérifiez-les.");
    }
    return liaison;
}

std::vector<std::string> messagesLiaison(const CLiaison& liaison) {
    if (liaison.sexeInconnu) {
        return {kSexeARenseigner};
    }
    if (liaison.tropProfond) {
        return {"L'arbre généalogique de cette fiche est trop profond pour être copié dans ses "
                "descendants (plus de " +
                std::to_string(CSerialiseur::kProfondeurMax - 2) +
                " générations d'ancêtres). Aucune fiche n'a été liée."};
    }
    std::vector<std::string> messages;
    for (const std::string& illisible : liaison.illisibles) {
        messages.push_back("Ce fichier n'est pas une fiche lisible ; il n'a été ni ajouté ni "
                           "modifié :\n" +
                           illisible);
    }
    // One identical message is added per read-only fiche, without its path.
    messages.insert(messages.end(), liaison.lectureSeule.size(),
                    "Une fiche est en lecture seule. Pas de modification possible dessus.");
    messages.insert(messages.end(), liaison.echecs.begin(), liaison.echecs.end());
    return messages;
}
