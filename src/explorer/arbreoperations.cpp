// The explorer's work on the checked fiches and on the groups.
#include "document/exportcsv.h"
#include "document/importcsv.h"
#include "document/impressioncarte.h"
#include "erreurarchive.h"
#include "explorer/arbreview.h"
#include "explorer/coeur/arborescence.h"
#include "explorer/coeur/groupes.h"
#include "explorer/indexeur.h"
#include "explorer/infosgroupe.h"
#include "fichierfiche.h"
#include "pages/animal/coeur/repas.h"
#include "pages/animal/nouveauquotidien.h"
#include "pages/animal/nouveaurepas.h"
#include "pages/animal/nouveausoins.h"
#include "pages/animal/nouvellemensuration.h"
#include "pages/animal/nouvelleobservation.h"
#include "pages/animal/nouvellereproduction.h"
#include "pages/keeping/nouveauproprietaire.h"
#include "pages/keeping/nouveauterrarium.h"
#include "persistant.h"
#include "tools/gestiongardemanger.h"
#include "widgets/donnees.h"
#include "widgets/plateforme.h"

#include <QComboBox>
#include <QProgressDialog>
#include <QTreeWidget>
#include <filesystem>
#include <memory>
#include <set>

namespace {

// Shown when a group command runs while the combo box is on its first entry, which is a prompt and
// not a group.
const QString kSansGroupe = QStringLiteral("Sélectionnez un groupe, svp");

} // namespace

// Runs one change over every checked path and reports the outcome, returning how many fiches were
// modified. collecterCoches unchecks the tree, and only the paths the run did not reach are
// checked again afterwards.
std::size_t CArbreView::appliquerAuxCoches(const CChangementFiche& changement) {
    const std::vector<std::string> chemins = collecterCoches();
    // Folders are left out of the total shown to the keeper; a path whose status cannot be read
    // counts as a fiche, since is_directory returns false on error.
    const auto fiches = std::count_if(chemins.begin(), chemins.end(), [](const std::string& c) {
        std::error_code erreur;
        return !std::filesystem::is_directory(c, erreur);
    });
    std::unique_ptr<QProgressDialog> progression;
    // Small batches run without a progress dialog; above kFichesSansProgression paths a
    // window-modal dialog appears at once, minimum duration 0, and its Stop button can cancel.
    if (chemins.size() > kFichesSansProgression) {
        progression = std::make_unique<QProgressDialog>(
            QStringLiteral("Modification des fiches cochées..."), QStringLiteral("Arrêter"), 0,
            static_cast<int>(chemins.size()), this);
        progression->setWindowTitle(QStringLiteral("Explorateur du cheptel"));
        progression->setWindowModality(Qt::WindowModal);
        progression->setMinimumDuration(0);
    }
    CSuiviLot suivi;
    // The batch gets the context's test for open fiches; the report's ouvertes list names the
    // fiches left untouched for that reason.
    suivi.estOuverte = contexte_.ficheOuverte;
    // The progress callback moves the bar to the count done and asks to stop once Stop has been
    // pressed; without a dialog it always answers true.
    suivi.continuer = [&progression](std::size_t fait, std::size_t) {
        if (!progression) {
            return true;
        }
        progression->setValue(static_cast<int>(fait));
        return !progression->wasCanceled();
    };
    const CBilanLot bilan = appliquerAuxFiches(chemins, changement, suivi);
    // The progress window is destroyed before any message box opens, so it is gone when the
    // reports are shown.
    progression.reset();
    // "Aujourd'hui" follows at once, from these fiches alone.
    if (indexeur_ != nullptr) {
        // Only the checked paths are indexed again, not the whole stock.
        indexeur_->actualiserFiches(chemins);
    }

    // Lists paths relative to the stock root, one per line, for the reports below.
    const auto liste = [this](const std::vector<std::string>& chemins) {
        QString texte;
        for (const std::string& chemin : chemins) {
            texte +=
                QStringLiteral("\n- ") + QString::fromStdString(cheminDansRacine(racine(), chemin));
        }
        return texte;
    };
    if (!bilan.refusees.empty()) {
        message(QStringLiteral("Certaines fiches en lecture seules n'ont pu être modifiées."));
    }
    if (!bilan.illisibles.empty()) {
        message(QStringLiteral("Ces fichiers ne sont pas des fiches lisibles ; ils n'ont pas été "
                               "modifiés :") +
                liste(bilan.illisibles));
    }
    if (!bilan.ouvertes.empty()) {
        message(QStringLiteral("Ces fiches sont ouvertes dans Vivadex ; elles n'ont pas été "
                               "modifiées. Enregistrez-les et fermez-les, puis recommencez :") +
                liste(bilan.ouvertes));
    }
    // Each failed save gets its own message, with the reason the batch gave.
    for (const auto& [chemin, raison] : bilan.nonEnregistrees) {
        message(QString::fromStdString(raison));
    }
    if (bilan.dossiersNonSynchronises) {
        message(QStringLiteral("Le disque n'a pas confirmé l'écriture de toutes les fiches : "
                               "vérifiez-les."));
    }
    // What a stop left is checked again: the same button resumes it.
    cocher(bilan.nonAtteintes);
    // Example: 10 checked paths of which 2 are folders, stopped after 5 fiches were changed, gives
    // "Opération arrêtée. Fiches modifiées : 5 sur 8." followed by the count still checked.
    message((bilan.interrompu ? QStringLiteral("Opération arrêtée. ") : QString()) +
            QStringLiteral("Fiches modifiées : %1 sur %2.").arg(bilan.modifiees).arg(fiches) +
            (bilan.nonAtteintes.empty()
                 ? QString()
                 : QStringLiteral("\nLes %1 fiches que l'opération n'a pas atteintes restent "
                                  "cochées.")
                       .arg(bilan.nonAtteintes.size())));
    // The Infos panel is redrawn, since the selected fiche may have changed on disk.
    afficherResume();
    return bilan.modifiees;
}

// Runs a filled-in entry dialog and, if it is accepted, appends its record to the chosen list of
// every checked fiche; the list is named by a member pointer so one template serves every kind of
// entry.
template <class Dialogue, class T>
void CArbreView::ajouterAuxCoches(std::vector<T> CFicheVivadex::*liste, Dialogue& dialogue) {
    if (contexte_.plateforme.executer(dialogue) == QDialog::Accepted) {
        appliquerAuxCoches(ajouterEntree(liste, dialogue.enregistrement()));
    }
}

template <class Dialogue, class T>
void CArbreView::ajouterAuxCoches(std::vector<T> CFicheVivadex::*liste) {
    // The dialog gets no fiche (null) and the CModeSaisie::detache mode, since its record goes to
    // many fiches.
    Dialogue dialogue(contexte_, nullptr, CModeSaisie::detache(), this);
    ajouterAuxCoches(liste, dialogue);
}

// Unlike the other entries, a meal also passes the number of fiches actually modified to
// servirRepas with the larder, so a refused or unreached fiche does not count; any alert it
// returns is shown by avertirStock.
void CArbreView::ajouterRepas() {
    CNouveauRepas dialogue(contexte_, nullptr, CModeSaisie::detache(), this);
    if (contexte_.plateforme.executer(dialogue) != QDialog::Accepted) {
        return;
    }
    const CFRepas& repas = dialogue.enregistrement();
    const std::size_t nourris = appliquerAuxCoches(ajouterEntree(&CFicheVivadex::repas, repas));
    const std::optional<CAlerteStock> alerte =
        servirRepas(contexte_.persistant.gardeManger, repas, nourris);
    avertirStock(contexte_.plateforme, alerte);
}

void CArbreView::ajouterQuotidien() {
    ajouterAuxCoches<CNouveauQuotidien>(&CFicheVivadex::quotidiens);
}

void CArbreView::ajouterMensuration() {
    ajouterAuxCoches<CNouvelleMensuration>(&CFicheVivadex::mensurations);
}

void CArbreView::ajouterSoin() {
    ajouterAuxCoches<CNouveauSoins>(&CFicheVivadex::soins);
}

void CArbreView::ajouterReproduction() {
    ajouterAuxCoches<CNouvelleReproduction>(&CFicheVivadex::reproductions);
}

void CArbreView::ajouterProprietaire() {
    ajouterAuxCoches<CNouveauProprietaire>(&CFicheVivadex::proprietaires);
}

void CArbreView::ajouterObservation() {
    ajouterAuxCoches<CNouvelleObservation>(&CFicheVivadex::observations);
}

void CArbreView::ajouterTerrarium() {
    // The terrarium dialog takes one more argument, 1, so it is built here and handed to the
    // two-argument overload.
    CNouveauTerrarium1 dialogue(contexte_, nullptr, CModeSaisie::detache(), 1, this);
    ajouterAuxCoches(&CFicheVivadex::terrariums, dialogue);
}

// The password is asked once and applied to every checked fiche; cancelling the prompt changes
// nothing.
void CArbreView::lectureSeule() {
    if (const std::optional<QString> motDePasse = contexte_.plateforme.saisie(
            QStringLiteral("Entrez le mot de passe de protection pour les fiches sel."))) {
        appliquerAuxCoches(proteger(motDePasse->toStdString()));
    }
}

void CArbreView::supprimerLectureSeule() {
    if (const std::optional<QString> motDePasse = contexte_.plateforme.saisie(
            QStringLiteral("Entrez le mot de passe pour déprotection des fiches sel."))) {
        appliquerAuxCoches(liberer(motDePasse->toStdString()));
    }
}

// The checked paths become the group's members; the tree is left unchecked afterwards, whichever
// way the method ends.
void CArbreView::creerGroupe() {
    std::vector<std::string> chemins = collecterCoches();
    if (chemins.empty()) {
        message(QStringLiteral("Pour créer un groupe, commencez par cocher les animaux souhaités, "
                               "puis recliquez ici."));
        return;
    }
    // When exigerModifiable refuses the stored groups, nothing is asked or saved.
    if (!exigerModifiable(contexte_, {CPersistant::kGroupes})) {
        return;
    }
    const std::optional<QString> nom =
        contexte_.plateforme.saisie(QStringLiteral("Entrez le nom du groupe"));
    if (!nom) {
        return;
    }
    ::creerGroupe(contexte_.persistant, std::move(chemins), nom->toStdString());
    // The combo is refilled so the new group appears, after the prompt entry.
    remplirGroupes(QStringLiteral("Aucun groupe sélectionné"));
}

// Index 0 is the combo's prompt, so the group at combo index k is groupes[k - 1]; example: index 3
// picks groupes[2]. Its members are checked on a cleared tree and each one found is scrolled into
// view.
void CArbreView::choisirGroupe(int index) {
    // Called for its side effect only: it clears every check, so the tree then shows the chosen
    // group alone.
    collecterCoches();
    // Ignores the prompt entry and any index past the stored groups.
    if (index <= 0 || static_cast<std::size_t>(index) > contexte_.persistant.groupes.size()) {
        return;
    }
    const std::vector<std::string> membres =
        membresGroupe(contexte_.persistant.groupes[static_cast<std::size_t>(index) - 1]);
    const std::set<std::string> chemins(membres.begin(), membres.end());
    // Members are matched by full path, so a member whose file has gone or moved checks nothing.
    std::function<void(QTreeWidgetItem*)> visiter = [&](QTreeWidgetItem* item) {
        if (chemins.contains(cheminDe(item))) {
            item->setCheckState(0, Qt::Checked);
            arbre_->scrollToItem(item);
        }
        for (int i = 0; i < item->childCount(); ++i) {
            visiter(item->child(i));
        }
    };
    for (int i = 0; i < arbre_->topLevelItemCount(); ++i) {
        visiter(arbre_->topLevelItem(i));
    }
}

// Deletes the group shown in the combo, shifting its index by one for the prompt entry, as
// choisirGroupe does.
void CArbreView::supprimerGroupe() {
    const int index = groupes_->currentIndex();
    if (index <= 0) {
        message(kSansGroupe);
        return;
    }
    if (!exigerModifiable(contexte_, {CPersistant::kGroupes})) {
        return;
    }
    ::supprimerGroupe(contexte_.persistant, static_cast<std::size_t>(index) - 1);
    remplirGroupes(QStringLiteral("Aucun groupe sélectionné"));
}

void CArbreView::infosGroupe() {
    const int index = groupes_->currentIndex();
    if (index <= 0) {
        message(kSansGroupe);
        return;
    }
    CInfosGroupe dialogue(contexte_, static_cast<std::size_t>(index) - 1, this);
    contexte_.plateforme.executer(dialogue);
}

// Reads every checked file into memory and returns it with its path relative to the root. The
// checks are put back at once, since collecterCoches cleared them. Folders are skipped, and
// unreadable files are listed in one message whose middle part is pourquoi.
std::vector<std::pair<std::string, CFicheVivadex>> CArbreView::lireCoches(const QString& pourquoi) {
    const std::vector<std::string> chemins = collecterCoches();
    cocher(chemins);
    std::vector<std::pair<std::string, CFicheVivadex>> fiches;
    QString illisibles;
    for (const std::string& chemin : chemins) {
        std::error_code erreur;
        if (std::filesystem::is_directory(chemin, erreur)) {
            continue;
        }
        try {
            // Both reading steps can throw; either error type puts the file on the unreadable list
            // and the loop goes on.
            fiches.emplace_back(cheminDansRacine(racine(), chemin),
                                lireFiche(lireOctetsFiche(chemin)).fiche);
        } catch (const CErreurFichier&) {
            illisibles += QStringLiteral("\n- ") + QString::fromStdString(chemin);
        } catch (const CErreurArchive&) {
            illisibles += QStringLiteral("\n- ") + QString::fromStdString(chemin);
        }
    }
    if (!illisibles.isEmpty()) {
        message(QStringLiteral("Ces fichiers ne sont pas des fiches lisibles ; ") + pourquoi +
                QStringLiteral(" :") + illisibles);
    }
    return fiches;
}

void CArbreView::exporterCsv() {
    const auto fiches = lireCoches(QStringLiteral("ils ne sont pas exportés"));
    if (fiches.empty()) {
        message(QStringLiteral("Cochez d'abord les fiches à exporter."));
        return;
    }
    // CFicheNommee holds a pointer into fiches, which lives as a local until the export call
    // returns.
    std::vector<CFicheNommee> nommees;
    for (const auto& [nom, fiche] : fiches) {
        nommees.push_back({nom, &fiche});
    }
    ::exporterCsv(contexte_, nommees, true, this);
}

void CArbreView::etiquettes() {
    const auto fiches = lireCoches(QStringLiteral("ils n'ont pas d'étiquette"));
    if (fiches.empty()) {
        message(QStringLiteral("Cochez d'abord les fiches dont il faut les étiquettes."));
        return;
    }
    std::vector<CContenuCarte> cartes;
    for (const auto& [nom, fiche] : fiches) {
        // Each label gets the file name and the folder of the full path, rebuilt from the root and
        // the relative name.
        const std::filesystem::path chemin = std::filesystem::path(racine()) / nom;
        cartes.push_back(contenuCarte(fiche, chemin.filename().string(),
                                      chemin.parent_path().string(),
                                      contexte_.horloge.maintenant()));
    }
    imprimerEtiquettes(contexte_, cartes, this);
}

void CArbreView::importerCsv() {
    const std::vector<std::string> chemins = collecterCoches();
    // The checks are put back at once, so a cancelled import leaves the checked fiches as they
    // were.
    cocher(chemins);
    if (chemins.empty()) {
        message(QStringLiteral("Cochez d'abord les fiches où importer."));
        return;
    }
    const std::optional<CImportCsv> import = choisirImport(contexte_, this);
    if (!import) {
        return;
    }
    // Fiches that already hold entries of the file, asked about once.
    std::size_t deja = 0;
    // An unreadable file adds nothing to the duplicate count; the batch below reports it.
    for (const std::string& chemin : chemins) {
        try {
            deja += doublons(lireFiche(lireOctetsFiche(chemin)).fiche, *import);
        } catch (const CErreurFichier&) {
        } catch (const CErreurArchive&) {
        }
    }
    // An empty result means the keeper cancelled; otherwise it tells whether entries already
    // present are imported again.
    const std::optional<bool> avecDoublons =
        accepterDoublons(contexte_, deja, QStringLiteral("dans les fiches cochées"));
    if (!avecDoublons) {
        return;
    }
    // The lambda copies the import and the choice; it returns false for a fiche whose read-only
    // flag is non-zero, and true after adding the entries.
    appliquerAuxCoches([import = *import, avec = *avecDoublons](CFicheVivadex& fiche) {
        if (fiche.lectureSeule != 0) {
            return false;
        }
        ajouterImport(fiche, import, avec);
        return true;
    });
}
