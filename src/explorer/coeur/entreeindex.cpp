/*
 * Turns a parsed fiche into its index entry. The entry holds the identity fields, whether the
 * animal is gone, its last owner and terrarium, and its last meal. It also holds the sorted
 * distinct days of each kind of record, the meal rhythm and next meal, the last moult and
 * substrate change, the weighings with their greatest loss, and a word list of the keeper's texts
 * for search. Each record's date is read into a day number once and reused. The file also packs
 * day lists and weighings into compact byte blobs and unpacks them, and builds the species label.
 */
#include "entreeindex.h"

#include "explorer/coeur/resume.h"
#include "pages/animal/coeur/rythme.h"
#include "valeurs.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

using namespace std::chrono;

namespace {

// Day number since the epoch; none when the text is not a readable date.
std::optional<std::int32_t> jour(const std::string& date) {
    const auto lu = lireDate(date);
    return lu ? std::optional(static_cast<std::int32_t>(sys_days{*lu}.time_since_epoch().count()))
              : std::nullopt;
}

template <class T> std::vector<std::optional<std::int32_t>> joursDe(const std::vector<T>& liste) {
    // One entry per record, at the record's own position, so position i gives record i's day.
    std::vector<std::optional<std::int32_t>> jours;
    jours.reserve(liste.size());
    for (const T& entree : liste) {
        jours.push_back(jour(entree.date));
    }
    return jours;
}

// The readable days, in order, each once.
std::vector<std::int32_t> tries(const std::vector<std::optional<std::int32_t>>& jours) {
    std::vector<std::int32_t> lisibles;
    lisibles.reserve(jours.size());
    for (const auto& j : jours) {
        if (j) {
            lisibles.push_back(*j);
        }
    }
    std::sort(lisibles.begin(), lisibles.end());
    // Duplicates sit side by side after sorting; for example, {5, 3, 5, unreadable} becomes {3,
    // 5}.
    lisibles.erase(std::unique(lisibles.begin(), lisibles.end()), lisibles.end());
    return lisibles;
}

// The words of the keeper's texts, each once in the order met: the search
// looks for words, and a word written a hundred times is found once.
class CMots {
public:
    // The views in `textes_` and `vus_` point into the texts passed to `ajouter`, so those strings
    // must stay alive and unchanged while this object is used.
    explicit CMots(std::string& sortie) : sortie_(sortie) {
        textes_.reserve(256);
        vus_.reserve(1024);
    }
    void ajouter(const std::string& texte) {
        // Keepers repeat whole notes ("RAS", "complète"): those are met once.
        if (texte.empty() || !textes_.insert(texte).second) {
            return;
        }
        std::size_t debut = 0;
        // The loop runs to `i == size`, so the last word, with no separator after it, is closed
        // too: "Mue ok" yields "Mue" at i = 3 and "ok" at i = 6.
        for (std::size_t i = 0; i <= texte.size(); ++i) {
            if (i < texte.size() && !estSeparateur(texte[i])) {
                continue;
            }
            // Two separators in a row give an empty span, which is skipped.
            if (i > debut) {
                const std::string_view mot(texte.data() + debut, i - debut);
                // Words are compared byte for byte, so "Mue" and "mue" are both written.
                if (vus_.insert(mot).second) {
                    sortie_.append(mot);
                    sortie_ += ' ';
                }
            }
            debut = i + 1;
        }
    }

private:
    // ASCII marks and blanks; other characters are left for the search's
    // own reading to split.
    static bool estSeparateur(char c) {
        const auto u = static_cast<unsigned char>(c);
        // OR-ing with 0x20 folds ASCII capitals to lower case, so letters and digits stay inside
        // words. Bytes from 0x80 up never split a word.
        return u < 0x80 && !estChiffre(c) && !((u | 0x20) >= 'a' && (u | 0x20) <= 'z');
    }

    // Words are short: FNV-1a, inline, costs less than the library's hash.
    struct CHash {
        std::size_t operator()(std::string_view mot) const {
            // These are the 64-bit FNV offset basis and prime.
            std::uint64_t h = 0xcbf29ce484222325ULL;
            for (const char c : mot) {
                h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
            }
            return static_cast<std::size_t>(h);
        }
    };

    std::string& sortie_;
    std::unordered_set<std::string_view> textes_;
    std::unordered_set<std::string_view, CHash> vus_;
};

void ajouterOctets(std::vector<std::uint8_t>& octets, std::int32_t valeur) {
    // Little-endian, low byte first; a negative value goes through its unsigned two's-complement
    // form.
    const auto v = static_cast<std::uint32_t>(valeur);
    for (int decalage = 0; decalage < 32; decalage += 8) {
        octets.push_back(static_cast<std::uint8_t>(v >> decalage));
    }
}

std::int32_t lireOctets(std::span<const std::uint8_t> octets, std::size_t position) {
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
        // The caller guarantees four bytes from `position`.
        v |= static_cast<std::uint32_t>(octets[position + static_cast<std::size_t>(k)]) << (8 * k);
    }
    return static_cast<std::int32_t>(v);
}

} // namespace

CEntreeIndex extraireEntree(const CFicheVivadex& fiche) {
    const CFGeneral& g = fiche.general;
    CEntreeIndex e;
    e.nom = g.petitNom;
    e.nomVernaculaire = g.nomVernaculaire;
    e.genre = g.genre;
    e.espece = g.espece;
    e.sexe = g.sexe;
    e.etat = g.etat;
    e.dateNaissance = g.dateNaissance;
    e.cites = g.numeroCites;
    // The animal is gone as soon as either its death date or its departure date reads as a date;
    // unreadable text counts as unset.
    e.absent = jour(g.dateDeces).has_value() || jour(g.dateDepart).has_value();
    if (!fiche.proprietaires.empty()) {
        // The last owner listed, and below it the last terrarium, is taken as the current one.
        e.proprietaire = fiche.proprietaires.back().nom;
    }
    if (!fiche.terrariums.empty()) {
        e.terrarium = fiche.terrariums.back().nom;
    }
    // Each date is read once: a fiche holds thousands.
    const std::vector<std::optional<std::int32_t>> joursRepas = joursDe(fiche.repas);
    const std::vector<std::optional<std::int32_t>> joursQuotidiens = joursDe(fiche.quotidiens);
    const auto joursRepasDe = [&](std::size_t i) { return joursRepas[i]; };
    // Every meal passes the filter here. The rank found indexes both `joursRepas` and
    // `fiche.repas`, which line up.
    if (const auto rang =
            rangPlusRecent(fiche.repas.size(), joursRepasDe, [](std::size_t) { return true; })) {
        e.dernierRepas = joursRepas[*rang];
        e.typeDernierRepas = fiche.repas[*rang].typeRepas;
    }
    // The kinds keep this order in `e.dates`: meals are at index 0, which the rhythm below reads.
    e.dates = {tries(joursRepas),
               tries(joursDe(fiche.mensurations)),
               tries(joursDe(fiche.soins)),
               tries(joursDe(fiche.reproductions)),
               tries(joursDe(fiche.observations)),
               tries(joursQuotidiens),
               tries(joursDe(fiche.lots))};
    // The rhythm is worked from the distinct, sorted meal days, turned back into dates.
    std::vector<sys_days> datesRepas;
    datesRepas.reserve(e.dates[0].size());
    for (const std::int32_t j : e.dates[0]) {
        datesRepas.push_back(sys_days{days{j}});
    }
    if (const auto rythme = rythmeDates(std::move(datesRepas))) {
        e.intervalleRepas = rythme->intervalle;
        e.prochainRepas =
            static_cast<std::int32_t>(sys_days{rythme->prochain}.time_since_epoch().count());
    }
    const auto dateEvenement = [&](const char* evenement) {
        const auto rang = rangPlusRecent(
            fiche.quotidiens.size(), [&](std::size_t i) { return joursQuotidiens[i]; },
            [&](std::size_t i) { return fiche.quotidiens[i].evenement == evenement; });
        return rang ? joursQuotidiens[*rang] : std::nullopt;
    };
    e.derniereMue = dateEvenement("Mue");
    e.dernierSubstrat = dateEvenement("Changement du substrat");
    e.pesees = pesees(fiche.mensurations);
    // Computed with settings 0 and `kJoursPerteMax`, not the keeper's, so the stored figure does
    // not depend on the keeper's threshold.
    if (const auto perte = pertePesees(e.pesees, CReglagePerte{0, kJoursPerteMax})) {
        e.perteMaximale = perte->pourcent;
    }
    // Words go into `e.notes`. The texts they point into belong to `fiche`, which outlives
    // `textes`.
    CMots textes(e.notes);
    for (const CFRepas& r : fiche.repas) {
        textes.ajouter(r.note);
    }
    for (const CFMensuration& m : fiche.mensurations) {
        textes.ajouter(m.note);
    }
    for (const CFSoins& s : fiche.soins) {
        textes.ajouter(s.probleme);
        textes.ajouter(s.medicament);
        textes.ajouter(s.dosage);
        textes.ajouter(s.note);
    }
    for (const CFReproduction& r : fiche.reproductions) {
        textes.ajouter(r.evenement);
        textes.ajouter(r.note);
    }
    for (const CFObservations& o : fiche.observations) {
        textes.ajouter(o.titre);
        textes.ajouter(o.note);
    }
    for (const CFQuotidien& q : fiche.quotidiens) {
        textes.ajouter(q.note);
    }
    for (const CFLots& l : fiche.lots) {
        textes.ajouter(l.typeEvenement);
        textes.ajouter(l.note);
    }
    return e;
}

// Sorted days are small steps apart: each is written as its step from the
// one before (the first from 0), zigzag-coded, 7 bits a byte.
std::vector<std::uint8_t> encoderJours(std::span<const std::int32_t> jours) {
    std::vector<std::uint8_t> octets;
    // One byte per small step, plus room for the first value, which is large.
    octets.reserve(jours.size() + 4);
    std::int64_t precedent = 0;
    for (const std::int32_t j : jours) {
        // The subtraction is done in 64 bits, so no pair of 32-bit days overflows.
        const std::int64_t pas = j - precedent;
        // Zigzag maps 0, -1, 1, -2 to 0, 1, 2, 3. For days {19000, 19003}, the first step 19000
        // becomes 38000 and is written as F0 A8 02; the step 3 becomes 6 and is written as 06,
        // four bytes in all.
        auto v = static_cast<std::uint64_t>((pas << 1) ^ (pas >> 63));
        do {
            octets.push_back(static_cast<std::uint8_t>((v & 0x7F) | (v > 0x7F ? 0x80 : 0)));
            v >>= 7;
        } while (v != 0);
        precedent = j;
    }
    return octets;
}

std::vector<std::int32_t> decoderJours(std::span<const std::uint8_t> octets) {
    std::vector<std::int32_t> jours;
    std::int64_t precedent = 0;
    std::uint64_t v = 0;
    int decalage = 0;
    for (const std::uint8_t o : octets) {
        // Bits past the 64th, from an overlong run, are dropped rather than shifted out of range.
        if (decalage < 64) {
            v |= static_cast<std::uint64_t>(o & 0x7F) << decalage;
        }
        decalage += 7;
        if ((o & 0x80) == 0) {
            // This undoes the zigzag: 6 gives 3, 1 gives -1. A trailing run whose last byte still
            // has its high bit set adds no day.
            const auto pas = static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
            precedent += pas;
            jours.push_back(static_cast<std::int32_t>(precedent));
            v = 0;
            decalage = 0;
        }
    }
    return jours;
}

std::vector<std::uint8_t> encoderPesees(std::span<const CPesee> pesees) {
    std::vector<std::uint8_t> octets;
    // Eight bytes per weighing: its day, then its weight.
    octets.reserve(pesees.size() * 8);
    for (const CPesee& p : pesees) {
        ajouterOctets(octets, static_cast<std::int32_t>(p.date.time_since_epoch().count()));
        ajouterOctets(octets, p.poids);
    }
    return octets;
}

std::vector<CPesee> decoderPesees(std::span<const std::uint8_t> octets) {
    std::vector<CPesee> liste;
    liste.reserve(octets.size() / 8);
    // A trailing piece shorter than eight bytes is ignored.
    for (std::size_t i = 0; i + 8 <= octets.size(); i += 8) {
        liste.push_back({sys_days{days{lireOctets(octets, i)}}, lireOctets(octets, i + 4)});
    }
    return liste;
}

std::string especeAffichee(const std::string& genre, const std::string& espece,
                           const std::string& nomVernaculaire) {
    // "Python" and "regius" give "Python regius"; a species alone gives just the species; with
    // neither, the vernacular name is returned.
    std::string latin = genre;
    if (!espece.empty()) {
        latin += (latin.empty() ? "" : " ") + espece;
    }
    return latin.empty() ? nomVernaculaire : latin;
}
