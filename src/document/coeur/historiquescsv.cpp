/*
 * Converts a fiche's histories to and from CSV rows. For export, enteteCsv gives each history's
 * columns, lignesCsv gives one row per entry in the same order, and fichierCsv joins them for
 * several fiches behind a UTF-8 BOM. Import covers meals and measurements only: correspondanceDe
 * maps the expected fields to the file's columns by folded header names. analyserImport then
 * checks each data row, turns the valid ones into entries and records refusals by line number.
 * Finally, ajouterImport appends the entries to the fiche sorted by date, skipping those already
 * there unless duplicates are allowed.
 */
#include "historiquescsv.h"

#include "cp1252.h"
#include "pages/keeping/coeur/terrarium.h"
#include "valeurs.h"

#include <algorithm>
#include <cstdio>

using namespace std::chrono;

namespace {

// Gives a fiche date in ISO form, so "6/12/2026" becomes "2026-12-06"; an unreadable date gives an
// empty string.
std::string dateIso(const std::string& date) {
    const auto jour = lireDate(date);
    if (!jour) {
        return "";
    }
    char texte[16];
    std::snprintf(texte, sizeof texte, "%04d-%02u-%02u", static_cast<int>(jour->year()),
                  static_cast<unsigned>(jour->month()), static_cast<unsigned>(jour->day()));
    return texte;
}

// "2026-12-06" as the fiches write it: "6/12/2026".
std::optional<std::string> dateDeIso(const std::string& texte) {
    int annee = 0;
    unsigned mois = 0;
    unsigned jour = 0;
    char fin = 0;
    // The text must have exactly ten characters and yield exactly three fields: the trailing %c
    // would make it four if anything followed. The date must then exist, so "2026-02-30" fails.
    if (texte.size() != 10 ||
        std::sscanf(texte.c_str(), "%4d-%2u-%2u%c", &annee, &mois, &jour, &fin) != 3) {
        return std::nullopt;
    }
    const year_month_day date{year{annee} / month{mois} / day{jour}};
    return date.ok() ? std::optional(texteDate(date)) : std::nullopt;
}

// Accepts an optional leading '-', then digits with at most one ',' or '.' among them and at least
// one digit: "-12,5" passes, while "1.2.3", "-" and "" do not.
bool estNombre(const std::string& texte) {
    std::size_t i = texte.starts_with('-') ? 1 : 0;
    std::size_t chiffres = 0;
    bool separateur = false;
    for (; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c >= '0' && c <= '9') {
            ++chiffres;
        } else if ((c == ',' || c == '.') && !separateur) {
            separateur = true;
        } else {
            return false;
        }
    }
    return chiffres > 0;
}

// The histories whose entries are dated, with the date first.
template <class T> std::vector<std::string> avecDate(const T& entree) {
    // Date and ISO date, the first two columns of every dated history's row.
    return {entree.date, dateIso(entree.date)};
}

// This column order is the order of champsRepas and the positions repasDe reads. The number lists
// below index into it: 4 and 5 are Quantité and Poids.
const std::vector<std::string> kEnteteRepas{"Date",     "Date ISO",  "Heure",        "Type",
                                            "Quantité", "Poids (g)", "Rapport Ca/P", "Note"};
const std::vector<std::string> kEnteteMensurations{
    "Date",          "Date ISO", "Poids (g)",     "Mesure 1", "Taille 1 (cm)", "Mesure 2",
    "Taille 2 (cm)", "Mesure 3", "Taille 3 (cm)", "Sur mue",  "Note"};
// The fields that must hold a number when they are not empty.
constexpr std::size_t kNombresRepas[] = {4, 5};
// 2, 4, 6 and 8 are Poids and the three sizes in kEnteteMensurations.
constexpr std::size_t kNombresMensurations[] = {2, 4, 6, 8};

std::vector<std::string> champsRepas(const CFRepas& r) {
    return {r.date,     dateIso(r.date), r.heure,      r.typeRepas,
            r.quantite, r.poids,         r.rapportCaP, r.note};
}

std::vector<std::string> champsMensuration(const CFMensuration& m) {
    return {
        m.date,       dateIso(m.date), m.poids,      m.nomMesure1,    m.valeurMesure1,
        m.nomMesure2, m.valeurMesure2, m.nomMesure3, m.valeurMesure3, m.surMue == 1 ? "Oui" : "Non",
        m.note};
}

// The positions are those of kEnteteRepas. Column 1, the ISO date, is skipped because the analysis
// has already put the date in the fiche's form in column 0.
CFRepas repasDe(const std::vector<std::string>& c) {
    CFRepas r;
    r.date = c[0];
    r.heure = c[2];
    r.typeRepas = c[3];
    r.quantite = c[4];
    r.poids = c[5];
    r.rapportCaP = c[6];
    r.note = c[7];
    return r;
}

CFMensuration mensurationDe(const std::vector<std::string>& c) {
    CFMensuration m;
    m.date = c[0];
    m.poids = c[2];
    m.nomMesure1 = c[3];
    m.valeurMesure1 = c[4];
    m.nomMesure2 = c[5];
    m.valeurMesure2 = c[6];
    m.nomMesure3 = c[7];
    m.valeurMesure3 = c[8];
    // Oui or 1 marks a moult; anything else, empty included, gives 0.
    m.surMue = cleAlphabetique(c[9]) == "oui" || c[9] == "1" ? 1 : 0;
    m.note = c[10];
    return m;
}

// A header name as it is compared: folded, its unit in brackets left out.
std::string cleEntete(const std::string& entete) {
    std::string cle = cleAlphabetique(entete);
    // For example, "Poids (g)" and "Poids" give the same key. Trailing spaces are trimmed so that
    // the comparison ignores them.
    if (const auto parenthese = cle.find(" ("); parenthese != std::string::npos) {
        cle.erase(parenthese);
    }
    while (!cle.empty() && cle.back() == ' ') {
        cle.pop_back();
    }
    return cle;
}

// The date of a line: the fiche's form when it can be read, else the ISO
// date made into it.
std::optional<std::string> dateDeLigne(const std::string& date, const std::string& iso) {
    if (lireDate(date)) {
        return date;
    }
    // When the ISO value is empty, a ten-character date is tried as ISO itself: date "2026-12-06"
    // with iso "" gives "6/12/2026".
    return iso.empty() && date.size() == 10 ? dateDeIso(date) : dateDeIso(iso);
}

template <class T>
std::size_t ajouter(std::vector<T>& cible, const std::vector<T>& entrees, bool avecDoublons) {
    std::vector<T> nouvelles;
    for (const T& e : entrees) {
        // Duplicates are looked for only among the fiche's existing entries, not within the import
        // itself.
        if (avecDoublons || std::ranges::find(cible, e) == cible.end()) {
            nouvelles.push_back(e);
        }
    }
    // Every date must be readable here, which analyserImport ensures by rewriting or refusing each
    // line's date. The sorted new entries go after the existing ones, which keep their order.
    std::ranges::stable_sort(nouvelles, [](const T& a, const T& b) {
        return sys_days{*lireDate(a.date)} < sys_days{*lireDate(b.date)};
    });
    cible.insert(cible.end(), nouvelles.begin(), nouvelles.end());
    return nouvelles.size();
}

} // namespace

// kHistoiresCsv must follow the order of the enum's values, since the value is used as its index.
const CDefinitionHistoire& definition(CHistoireCsv histoire) {
    return kHistoiresCsv[static_cast<std::size_t>(histoire)];
}

// Compares exactly with each definition's name; no match gives no value.
std::optional<CHistoireCsv> histoireCsvNommee(std::string_view nom) {
    for (const CDefinitionHistoire& d : kHistoiresCsv) {
        if (nom == d.nom) {
            return d.histoire;
        }
    }
    return std::nullopt;
}

std::string nomFichierCsv(CHistoireCsv histoire) {
    return std::string(definition(histoire).nom) + ".csv";
}

std::vector<std::string> enteteCsv(CHistoireCsv histoire) {
    switch (histoire) {
    case CHistoireCsv::Repas:
        return kEnteteRepas;
    case CHistoireCsv::Mensurations:
        return kEnteteMensurations;
    case CHistoireCsv::Soins:
        return {"Date", "Date ISO", "Problème ou état", "Médicament ou soin", "Dosage", "Note"};
    case CHistoireCsv::Reproduction:
        return {"Date", "Date ISO", "Heure", "Evènement", "Note"};
    case CHistoireCsv::Observations:
        return {"Date", "Date ISO", "Heure", "Titre", "Note"};
    case CHistoireCsv::Quotidien:
    case CHistoireCsv::Lots:
        return {"Date", "Date ISO", "Evènement", "Note"};
    case CHistoireCsv::Proprietaires:
        return {"Nom",  "Adresse",     "Code postal",       "Ville", "Pays", "Téléphone",
                "Mail", "Capacitaire", "Année de naissance"};
    // The terrarium header lists the description fields, then the type fields, in table order,
    // which is the order lignesCsv writes them in.
    case CHistoireCsv::Terrariums: {
        std::vector<std::string> entete{"N°",
                                        "Nom",
                                        "Date de création",
                                        "Date de création ISO",
                                        "Date d'arrivée",
                                        "Date d'arrivée ISO",
                                        "Dimensions"};
        for (const auto& champ : kChampsDescription) {
            entete.emplace_back(champ.etiquetteDialogue);
        }
        for (const auto& champ : kChampsType) {
            entete.emplace_back(champ.etiquetteDialogue);
        }
        return entete;
    }
    case CHistoireCsv::Variations:
        return {"Terrarium n°", "Date", "Date ISO", "Type", "Variation"};
    }
    // Reached only with a value outside the enum, and gives no columns.
    return {};
}

std::vector<std::vector<std::string>> lignesCsv(const CFicheVivadex& fiche, CHistoireCsv histoire) {
    std::vector<std::vector<std::string>> lignes;
    // Puts the date and ISO date in front of the fields that suite returns, one row per entry.
    const auto dateeAvec = [&](const auto& liste, auto suite) {
        for (const auto& e : liste) {
            std::vector<std::string> ligne = avecDate(e);
            for (const std::string& champ : suite(e)) {
                ligne.push_back(champ);
            }
            lignes.push_back(std::move(ligne));
        }
    };
    using Champs = std::vector<std::string>;
    switch (histoire) {
    // Meals and measurements already start with the dates through their own field functions, which
    // the import shares.
    case CHistoireCsv::Repas:
        for (const CFRepas& r : fiche.repas) {
            lignes.push_back(champsRepas(r));
        }
        break;
    case CHistoireCsv::Mensurations:
        for (const CFMensuration& m : fiche.mensurations) {
            lignes.push_back(champsMensuration(m));
        }
        break;
    case CHistoireCsv::Soins:
        dateeAvec(fiche.soins, [](const CFSoins& s) {
            return Champs{s.probleme, s.medicament, s.dosage, s.note};
        });
        break;
    case CHistoireCsv::Reproduction:
        dateeAvec(fiche.reproductions, [](const CFReproduction& r) {
            return Champs{r.heure, r.evenement, r.note};
        });
        break;
    case CHistoireCsv::Observations:
        dateeAvec(fiche.observations, [](const CFObservations& o) {
            return Champs{o.heure, o.titre, o.note};
        });
        break;
    case CHistoireCsv::Quotidien:
        dateeAvec(fiche.quotidiens, [](const CFQuotidien& q) {
            return Champs{q.evenement, q.note};
        });
        break;
    case CHistoireCsv::Lots:
        dateeAvec(fiche.lots, [](const CFLots& l) { return Champs{l.typeEvenement, l.note}; });
        break;
    // Owners have no date column.
    case CHistoireCsv::Proprietaires:
        for (const CFProprietaires& p : fiche.proprietaires) {
            lignes.push_back({p.nom, p.adresse, p.codePostal, p.ville, p.pays, p.telephone, p.mail,
                              p.capacitaire, p.anneeNaissance});
        }
        break;
    case CHistoireCsv::Terrariums:
        for (const CFTerrarium& t : fiche.terrariums) {
            Champs ligne{std::to_string(t.numero),
                         t.nom,
                         t.dateCreation,
                         dateIso(t.dateCreation),
                         t.dateArrivee,
                         dateIso(t.dateArrivee),
                         t.dimensions};
            for (const auto& champ : kChampsDescription) {
                ligne.push_back(t.*champ.membre);
            }
            for (const auto& champ : kChampsType) {
                ligne.push_back(t.*champ.membre);
            }
            lignes.push_back(std::move(ligne));
        }
        break;
    case CHistoireCsv::Variations:
        for (const CFTerrarium& t : fiche.terrariums) {
            for (const CFVariations& v : t.variations) {
                // A type outside kTypesVariation is written as its number rather than as a title.
                const bool connu = v.typeVariation >= 0 &&
                                   v.typeVariation < static_cast<int>(kTypesVariation.size());
                lignes.push_back(
                    {std::to_string(t.numero), v.date, dateIso(v.date),
                     connu ? kTypesVariation[static_cast<std::size_t>(v.typeVariation)].titre
                           : std::to_string(v.typeVariation),
                     v.valeur});
            }
        }
        break;
    }
    return lignes;
}

std::string fichierCsv(CHistoireCsv histoire, std::span<const CFicheNommee> fiches, bool nommer) {
    std::string texte(kBomUtf8);
    std::vector<std::string> entete = enteteCsv(histoire);
    // With nommer, the header and each row start with a "Fiche" column holding the fiche's name,
    // so rows from several fiches stay apart.
    if (nommer) {
        entete.insert(entete.begin(), "Fiche");
    }
    texte += ligneCsv(entete);
    for (const CFicheNommee& f : fiches) {
        for (std::vector<std::string>& ligne : lignesCsv(*f.fiche, histoire)) {
            if (nommer) {
                ligne.insert(ligne.begin(), f.nom);
            }
            texte += ligneCsv(ligne);
        }
    }
    return texte;
}

bool estImportable(CHistoireCsv histoire) {
    return histoire == CHistoireCsv::Repas || histoire == CHistoireCsv::Mensurations;
}

CCorrespondance correspondanceDe(const std::vector<std::string>& entete, CHistoireCsv histoire) {
    const std::vector<std::string> champs = enteteCsv(histoire);
    // Each expected field takes the first column whose header key matches. A field with no match
    // is left without a column and is ignored on import.
    CCorrespondance correspondance(champs.size());
    for (std::size_t c = 0; c < champs.size(); ++c) {
        const std::string cle = cleEntete(champs[c]);
        for (std::size_t colonne = 0; colonne < entete.size(); ++colonne) {
            if (cleEntete(entete[colonne]) == cle) {
                correspondance[c] = colonne;
                break;
            }
        }
    }
    return correspondance;
}

CHistoireCsv histoireProbable(const std::vector<std::string>& entete) {
    const auto reconnus = [&](CHistoireCsv h) {
        return std::ranges::count_if(correspondanceDe(entete, h),
                                     [](const auto& colonne) { return colonne.has_value(); });
    };
    // The history whose fields match more columns wins, and a tie gives Repas.
    return reconnus(CHistoireCsv::Mensurations) > reconnus(CHistoireCsv::Repas)
               ? CHistoireCsv::Mensurations
               : CHistoireCsv::Repas;
}

CImportCsv analyserImport(const CTableCsv& table, CHistoireCsv histoire,
                          const CCorrespondance& correspondance) {
    CImportCsv import;
    import.histoire = histoire;
    const std::vector<std::string> champs = enteteCsv(histoire);
    const std::span<const std::size_t> nombres =
        histoire == CHistoireCsv::Repas ? std::span<const std::size_t>(kNombresRepas)
                                        : std::span<const std::size_t>(kNombresMensurations);
    // Row 0 is the header and is skipped; refusals keep each row's own number.
    for (std::size_t l = 1; l < table.lignes.size(); ++l) {
        const CLigneCsv& ligne = table.lignes[l];
        std::vector<std::string> valeurs(champs.size());
        std::optional<std::string> refus;
        // The first problem stops the checks of a row, so only that reason is recorded.
        for (std::size_t c = 0; c < champs.size() && !refus; ++c) {
            if (!correspondance[c]) {
                continue;
            }
            // A short row that lacks a mapped column is refused rather than read as empty.
            if (*correspondance[c] >= ligne.champs.size()) {
                refus = "colonne manquante : " + champs[c];
            } else {
                valeurs[c] = ligne.champs[*correspondance[c]];
            }
        }
        // At least one of Date and Date ISO must be mapped.
        if (!refus && !correspondance[0] && !correspondance[1]) {
            refus = "aucune colonne ne donne la date";
        }
        if (!refus) {
            // The date column is replaced by the fiche's form of the date, so later steps and
            // repasDe read only column 0.
            if (const auto date = dateDeLigne(valeurs[0], valeurs[1])) {
                valeurs[0] = *date;
            } else {
                refus = "date non comprise : " + (valeurs[0].empty() ? valeurs[1] : valeurs[0]);
            }
        }
        for (const std::size_t c : nombres) {
            if (!refus && !valeurs[c].empty() && !estNombre(valeurs[c])) {
                refus = "nombre non compris (" + champs[c] + ") : " + valeurs[c];
            }
        }
        // Sur mue accepts oui, non, 1, 0 or empty, as folded by cleAlphabetique.
        if (!refus && histoire == CHistoireCsv::Mensurations) {
            const std::string mue = cleAlphabetique(valeurs[9]);
            if (!mue.empty() && mue != "oui" && mue != "non" && mue != "1" && mue != "0") {
                refus = "« Sur mue » attend Oui ou Non : " + valeurs[9];
            }
        }
        if (refus) {
            import.refus.push_back({ligne.numero, *refus});
            continue;
        }
        import.lignesLues.push_back(ligne.numero);
        if (histoire == CHistoireCsv::Repas) {
            import.repas.push_back(repasDe(valeurs));
        } else {
            import.mensurations.push_back(mensurationDe(valeurs));
        }
    }
    return import;
}

// Counts the imported entries that equal one already in the fiche, for the history being imported.
std::size_t doublons(const CFicheVivadex& fiche, const CImportCsv& import) {
    const auto compter = [](const auto& liste, const auto& entrees) {
        return static_cast<std::size_t>(std::ranges::count_if(
            entrees, [&](const auto& e) { return std::ranges::find(liste, e) != liste.end(); }));
    };
    return import.histoire == CHistoireCsv::Repas
               ? compter(fiche.repas, import.repas)
               : compter(fiche.mensurations, import.mensurations);
}

// Returns how many entries were appended; without avecDoublons, those equal to existing entries
// are left out.
std::size_t ajouterImport(CFicheVivadex& fiche, const CImportCsv& import, bool avecDoublons) {
    return import.histoire == CHistoireCsv::Repas
               ? ajouter(fiche.repas, import.repas, avecDoublons)
               : ajouter(fiche.mensurations, import.mensurations, avecDoublons);
}
