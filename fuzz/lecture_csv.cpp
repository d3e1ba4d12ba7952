// The CSV reader and the import of meals and measurements: any byte string
// reads or is refused without a crash; a file read gives each line after
// the header an entry or a reason, and the entries go into a fiche with
// readable dates.

#include "csv.h"
#include "document/coeur/historiquescsv.h"
#include "valeurs.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    CTableCsv table;
    try {
        table = lireCsv({reinterpret_cast<const char*>(donnees), taille});
    } catch (const CErreurCsv&) {
        return 0;
    }
    if (table.lignes.empty()) {
        return 0;
    }
    for (const CHistoireCsv histoire : {CHistoireCsv::Repas, CHistoireCsv::Mensurations}) {
        const CImportCsv import =
            analyserImport(table, histoire, correspondanceDe(table.lignes[0].champs, histoire));
        if (import.nombre() + import.refus.size() != table.lignes.size() - 1) {
            std::abort();
        }
        CFicheVivadex fiche;
        if (ajouterImport(fiche, import, true) != import.nombre()) {
            std::abort();
        }
        for (const CFRepas& r : fiche.repas) {
            if (!lireDate(r.date)) {
                std::abort();
            }
        }
        for (const CFMensuration& m : fiche.mensurations) {
            if (!lireDate(m.date)) {
                std::abort();
            }
        }
    }
    return 0;
}
