// "vdxtool csv" and "vdxtool importer": a fiche's histories to a spreadsheet
// and back, as the fiche window does it.

#include "csv.h"
#include "commandes.h"
#include "document/coeur/historiquescsv.h"
#include "fichierfiche.h"
#include "horloge.h"

#include <iostream>
#include <string_view>

// The fiche is loaded at the current time and exposed under its bare file name; nommee points to
// this local fiche, so it is used only within this call.
int csv(const char* chemin, std::optional<std::string_view> nom) {
    const CFicheVivadex fiche = chargerFiche(chemin, CHorloge().maintenant()).fiche;
    const CFicheNommee nommee[] = {{std::filesystem::path(chemin).filename().string(), &fiche}};
    if (nom) {
        const std::optional<CHistoireCsv> histoire = histoireCsvNommee(*nom);
        if (!histoire) {
            // An unknown history name is a usage error and produces no output.
            return kUsage;
        }
        std::cout << fichierCsv(*histoire, nommee, false);
        return kSucces;
    }
    // Every history in turn, each under its file's name, for reading.
    for (const CDefinitionHistoire& d : kHistoiresCsv) {
        const std::string texte = fichierCsv(d.histoire, nommee, false);
        std::cout << "== " << nomFichierCsv(d.histoire) << " ==\r\n"
                  << std::string_view(texte).substr(kBomUtf8.size()) << "\r\n";
    }
    return kSucces;
}

int importer(const char* chemin, std::string_view nom, const char* fichierCsv, bool avecDoublons) {
    const std::optional<CHistoireCsv> histoire = histoireCsvNommee(nom);
    // Only histories that can be imported are accepted; any other name, like an unknown one, is a
    // usage error.
    if (!histoire || !estImportable(*histoire)) {
        return kUsage;
    }
    CTableCsv table;
    try {
        table = lireFichierCsv(fichierCsv);
    } catch (const CErreurCsv& e) {
        std::cerr << fichierCsv << " : " << e.what() << '\n';
        return kEchec;
    }
    if (table.lignes.empty()) {
        std::cerr << fichierCsv << " : fichier vide.\n";
        return kEchec;
    }
    // Column positions are matched from the header row; either of the two date columns is enough
    // to go on.
    const CCorrespondance colonnes = correspondanceDe(table.lignes[0].champs, *histoire);
    if (!colonnes[0] && !colonnes[1]) {
        std::cerr << fichierCsv
                  << " : aucune colonne « Date » ni « Date ISO » ; l'en-tête doit nommer les "
                     "colonnes comme Vivadex les exporte.\n";
        return kEchec;
    }
    const CImportCsv import = analyserImport(table, *histoire, colonnes);
    // A script gets the whole file or nothing.
    if (!import.refus.empty()) {
        for (const CRefusCsv& r : import.refus) {
            std::cerr << fichierCsv << ", ligne " << r.ligne << " : " << r.raison << '\n';
        }
        std::cerr << "Rien n'est importé : " << import.refus.size() << " ligne(s) refusée(s).\n";
        return kEchec;
    }
    CFicheVivadex fiche = chargerFiche(chemin, CHorloge().maintenant()).fiche;
    // A read-only fiche is refused before duplicates are counted.
    if (fiche.lectureSeule == 1) {
        std::cerr << kFicheEnLectureSeule << '\n';
        return kEchec;
    }
    // For example, when 2 of the file's entries are already in the fiche, nothing is added unless
    // --doublons is given.
    if (const std::size_t deja = doublons(fiche, import); deja > 0 && !avecDoublons) {
        std::cerr << deja << " entrée(s) du fichier sont déjà dans la fiche : rien n'est "
                  << "importé (--doublons pour les ajouter quand même).\n";
        return kEchec;
    }
    const std::size_t ajoutees = ajouterImport(fiche, import, true);
    // The fiche is written only after every check has passed, so a failure leaves the file
    // untouched.
    enregistrerFiche(chemin, fiche);
    std::cout << "Entrées importées : " << ajoutees << ".\n";
    return kSucces;
}
