/*
 * Answers a keeper's search against the SQLite index. The text is split into folded words and
 * turned into a full-text prefix query. chercherDans then runs one SELECT over the readable
 * fiches, joined to one history's dates when a span is asked for, and narrowed in SQL by the
 * full-text table when no group name matched the words. Each row is then filtered in C++ by group,
 * folder, sex, state, species, meals, moult, weight loss and span. Each hit is labelled with the
 * field that matched, and the results are sorted by folded name, then path.
 */
#include "recherche.h"

#include "basesqlite.h"
#include "cp1252.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <unordered_set>

namespace {

// Only ASCII non-alphanumerics separate words; bytes 0x80 and above are never separators.
bool estSeparateur(char c) {
    const auto octet = static_cast<unsigned char>(c);
    return octet < 0x80 && std::isalnum(octet) == 0;
}

// The keeper's words, folded as the fields are.
std::vector<std::string> motsRecherches(const std::string& texte) {
    std::vector<std::string> mots;
    std::string mot;
    // The added space flushes the last word. Only space, tab and newline split, so "FR-2024" stays
    // one word.
    for (const char c : texte + ' ') {
        if (c == ' ' || c == '\t' || c == '\n') {
            if (!mot.empty()) {
                mots.push_back(cleAlphabetique(mot));
            }
            mot.clear();
        } else {
            mot += c;
        }
    }
    // A word of separators only ("-") holds nothing to look for.
    std::erase_if(mots, [](const std::string& m) { return std::ranges::all_of(m, estSeparateur); });
    return mots;
}

// Whether a folded field holds the folded word at the start of one of its
// words.
bool commenceUnMot(const std::string& champ, const std::string& mot) {
    // Every occurrence is tried, not just the first. For the field "akaa kaa" and the word "kaa",
    // the hit at 1 follows 'a' and fails, while the one at 5 follows a space and succeeds.
    for (std::size_t position = champ.find(mot); position != std::string::npos;
         position = champ.find(mot, position + 1)) {
        if (position == 0 || estSeparateur(champ[position - 1])) {
            return true;
        }
    }
    return false;
}

bool contientTous(const std::string& champ, const std::vector<std::string>& mots) {
    // contientTous serves group names, where every word must appear; contientUn serves naming a
    // result's field, where one word suffices.
    const std::string replie = cleAlphabetique(champ);
    return std::ranges::all_of(mots,
                               [&](const std::string& m) { return commenceUnMot(replie, m); });
}

bool contientUn(const std::string& champ, const std::vector<std::string>& mots) {
    const std::string replie = cleAlphabetique(champ);
    return std::ranges::any_of(mots,
                               [&](const std::string& m) { return commenceUnMot(replie, m); });
}

// "Rack 1/" and "Rack 1" compare alike, and "/" alone becomes empty, meaning no folder filter.
std::string sansBarresFinales(std::string dossier) {
    while (!dossier.empty() && dossier.back() == '/') {
        dossier.pop_back();
    }
    return dossier;
}

// Without words the table is not queried and the set stays empty.
std::unordered_set<std::int64_t> fichesDesMots(const CBaseSqlite& base, const std::string& texte) {
    std::unordered_set<std::int64_t> ids;
    const std::string requete = requeteTextes(texte);
    if (requete.empty()) {
        return ids;
    }
    CRequete r(base, "SELECT rowid FROM textes WHERE textes MATCH ?1");
    r.lier(1, requete);
    while (r.avancer()) {
        ids.insert(r.entier(0));
    }
    return ids;
}

// The columns read for each fiche.
enum CColonne {
    // The values are used as column numbers of the SELECT in chercherDans, so this order must
    // match its 18 columns, from f.id at 0 to the dates at 17.
    kId,
    kChemin,
    kNom,
    kNomVernaculaire,
    kGenre,
    kEspece,
    kSexe,
    kEtat,
    kProprietaire,
    kTerrarium,
    kCites,
    kAbsent,
    kDernierRepas,
    kProchainRepas,
    kDerniereMue,
    kPerteMaximale,
    kPesees,
    kJours,
};

struct CChampNomme {
    CColonne colonne;
    const char* libelle;
};
// The fields a result names, in the order they are tried.
constexpr CChampNomme kChampsNommes[] = {
    {kNom, "Nom"},           {kNomVernaculaire, "Nom commun"}, {kGenre, "Genre"},
    {kEspece, "Espèce"},     {kProprietaire, "Propriétaire"},  {kTerrarium, "Terrarium"},
    {kCites, "N° de CITES"},
};

} // namespace

// A text of blanks or separators only, and a folder of slashes only, still count as empty.
bool CRecherche::vide() const {
    return motsRecherches(texte).empty() && sexe.empty() && etat.empty() && espece.empty() &&
           groupe.empty() && sansBarresFinales(dossier).empty() && !repasPlusDe && !retardRepas &&
           !pertePoids && !mueMoinsDe && !periode;
}

std::string requeteTextes(const std::string& texte) {
    std::string requete;
    for (const std::string& mot : motsRecherches(texte)) {
        // Each folded word is quoted with inner quotes doubled, then starred as a prefix, and the
        // words are joined with AND. The words kaa and py give "kaa"* AND "py"*.
        std::string cite = "\"";
        for (const char c : mot) {
            cite += c == '"' ? std::string("\"\"") : std::string(1, c);
        }
        requete += (requete.empty() ? "" : " AND ") + cite + "\"*";
    }
    return requete;
}

std::optional<CHistoire> histoireNommee(const std::string& nom) {
    // The index found is cast to CHistoire, so kNomsHistoires must list the histories in the
    // enum's order.
    const std::string cle = cleAlphabetique(nom);
    for (std::size_t i = 0; i < kNomsHistoires.size(); ++i) {
        if (cle == kNomsHistoires[i]) {
            return static_cast<CHistoire>(i);
        }
    }
    return std::nullopt;
}

std::vector<CResultatRecherche> chercherDans(const CBaseSqlite& base, const CRecherche& recherche,
                                             const std::vector<CGroupeCheptel>& groupes,
                                             std::int32_t aujourdhui,
                                             const CReglagePerte& reglage) {
    const std::vector<std::string> mots = motsRecherches(recherche.texte);
    // A fiche is found by a group's name as by its own fields, and the
    // group filter keeps the members of the group of that name.
    std::unordered_map<std::string, std::string> groupeTrouve;
    std::optional<std::unordered_set<std::string>> membres;
    for (const CGroupeCheptel& g : groupes) {
        // Every word must be in the group's name. A path in several such groups keeps the first
        // group's name, because try_emplace does not overwrite.
        if (!mots.empty() && contientTous(g.nom, mots)) {
            for (const std::string& chemin : g.chemins) {
                groupeTrouve.try_emplace(chemin, g.nom);
            }
        }
        // If several groups share the folded name, emplace replaces the set each time, so the last
        // one's members are used.
        if (!recherche.groupe.empty() &&
            cleAlphabetique(g.nom) == cleAlphabetique(recherche.groupe)) {
            membres.emplace(g.chemins.begin(), g.chemins.end());
        }
    }
    // A group filter naming no existing group finds nothing.
    if (!recherche.groupe.empty() && !membres) {
        return {};
    }
    // When some group matched, the full-text ids are fetched apart and checked row by row. This
    // lets a fiche be found through its own text or through its group.
    const std::unordered_set<std::int64_t> parMots = groupeTrouve.empty()
                                                         ? std::unordered_set<std::int64_t>()
                                                         : fichesDesMots(base, recherche.texte);
    const std::string dossier = sansBarresFinales(recherche.dossier);
    const std::string sexe = cleAlphabetique(recherche.sexe);
    const std::string etat = cleAlphabetique(recherche.etat);
    const std::string espece = cleAlphabetique(recherche.espece);

    // The dates are joined only for a span, and a search by words alone
    // reads only the fiches the full-text table gives.
    std::string sql = "SELECT f.id, f.chemin, f.nom, f.nomVernaculaire, f.genre, f.espece, f.sexe, "
                      "f.etat, f.proprietaire, f.terrarium, f.cites, f.absent, f.dernierRepas, "
                      "f.prochainRepas, f.derniereMue, f.perteMaximale, f.pesees, ";
    // The LEFT JOIN keeps fiches with no dates for that history (column 17 is NULL). Without a
    // span, a NULL still fills column 17, so the indices stay the same.
    sql += recherche.periode ? "d.jours FROM fiches f LEFT JOIN dates d ON d.fiche = f.id AND "
                               "d.histoire = ?1 WHERE f.refus IS NULL"
                             : "NULL FROM fiches f WHERE f.refus IS NULL";
    const bool parMotsSeuls = !mots.empty() && groupeTrouve.empty();
    if (parMotsSeuls) {
        sql += " AND f.id IN (SELECT rowid FROM textes WHERE textes MATCH ?2)";
    }
    CRequete r(base, sql);
    if (recherche.periode) {
        r.lier(1, static_cast<std::int64_t>(recherche.periode->histoire));
    }
    if (parMotsSeuls) {
        r.lier(2, requeteTextes(recherche.texte));
    }
    // A NULL day column reads as no date.
    const auto jour = [&r](CColonne c) {
        return r.estNul(c) ? std::nullopt : std::optional(static_cast<std::int32_t>(r.entier(c)));
    };
    std::vector<std::pair<std::string, CResultatRecherche>> trouves;
    while (r.avancer()) {
        const std::string chemin = r.texte(kChemin);
        std::string champ;
        if (!mots.empty()) {
            const auto parGroupe = groupeTrouve.find(chemin);
            // A text hit wins over a group hit. The first listed field holding one of the words
            // names the result; a full-text hit in none of them is put down to the notes.
            if (parMotsSeuls || parMots.contains(r.entier(kId))) {
                champ = "Notes";
                for (const CChampNomme& c : kChampsNommes) {
                    if (contientUn(r.texte(c.colonne), mots)) {
                        champ = std::string(c.libelle) + " : " + r.texte(c.colonne);
                        break;
                    }
                }
            } else if (parGroupe != groupeTrouve.end()) {
                champ = "Groupe : " + parGroupe->second;
            } else {
                // Reached only when groups matched, since otherwise the SQL already kept only
                // full-text hits.
                continue;
            }
        }
        // The "/" keeps "Rack 1" from matching "Rack 10/Kaa.vdx". The species filter is a
        // substring of the folded "genus species", so "python reg" finds "Python regius".
        if ((membres && !membres->contains(chemin)) ||
            (!dossier.empty() && !chemin.starts_with(dossier + "/")) ||
            (!sexe.empty() && cleAlphabetique(r.texte(kSexe)) != sexe) ||
            (!etat.empty() && cleAlphabetique(r.texte(kEtat)) != etat) ||
            (!espece.empty() &&
             cleAlphabetique(r.texte(kGenre) + " " + r.texte(kEspece)).find(espece) ==
                 std::string::npos)) {
            continue;
        }
        const auto dernierRepas = jour(kDernierRepas);
        const auto prochainRepas = jour(kProchainRepas);
        const auto derniereMue = jour(kDerniereMue);
        // With repasPlusDe = 7 and today = 100, a last meal on day 92 (8 days) is kept and one on
        // day 93 is dropped. Absent fiches never count as late, and the next meal must fall before
        // today. With mueMoinsDe = 30, a moult on day 75 (25 days) is kept.
        if ((recherche.repasPlusDe &&
             (!dernierRepas || aujourdhui - *dernierRepas <= *recherche.repasPlusDe)) ||
            (recherche.retardRepas &&
             (r.entier(kAbsent) != 0 || !prochainRepas || *prochainRepas >= aujourdhui)) ||
            (recherche.mueMoinsDe &&
             (!derniereMue || aujourdhui - *derniereMue >= *recherche.mueMoinsDe))) {
            continue;
        }
        // The stored perteMaximale column rejects fiches below the threshold before any weighings
        // are decoded.
        if (recherche.pertePoids &&
            (r.entier(kPerteMaximale) < reglage.pourcent ||
             !perteSignalee(pertePesees(decoderPesees(r.octets(kPesees)), reglage), reglage))) {
            continue;
        }
        // Days count when du ≤ j ≤ au. With aucune set, a fiche is kept only when no day falls in
        // the span, so a fiche with no dates at all passes; without aucune, that fiche is dropped.
        if (const auto& p = recherche.periode) {
            const std::vector<std::int32_t> jours =
                r.estNul(kJours) ? std::vector<std::int32_t>() : decoderJours(r.octets(kJours));
            const bool dedans = std::ranges::any_of(
                jours, [&p](std::int32_t j) { return j >= p->du && j <= p->au; });
            if (dedans == p->aucune) {
                continue;
            }
        }
        CResultatRecherche resultat{
            chemin, r.texte(kNom),
            especeAffichee(r.texte(kGenre), r.texte(kEspece), r.texte(kNomVernaculaire)),
            r.texte(kSexe), std::move(champ)};
        // Sorting on the folded name, with the path breaking ties, gives same-named fiches a fixed
        // order.
        trouves.emplace_back(cleAlphabetique(resultat.nom), std::move(resultat));
    }
    std::ranges::sort(trouves, [](const auto& a, const auto& b) {
        return std::tie(a.first, a.second.chemin) < std::tie(b.first, b.second.chemin);
    });
    std::vector<CResultatRecherche> resultats;
    resultats.reserve(trouves.size());
    for (auto& t : trouves) {
        resultats.push_back(std::move(t.second));
    }
    return resultats;
}
