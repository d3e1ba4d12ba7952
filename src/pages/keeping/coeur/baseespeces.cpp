/*
 * Parses the species database text into at most kCapacite species. After the header's "~#" marker,
 * each record is read by matching every label of kChampsEspece in order and taking the rest of its
 * line as the value. CLecture is the cursor that walks the text, once "\r\n" line ends have been
 * reduced to "\n". A header without the marker yields an empty base flagged invalid. A label that
 * does not match ends the reading but keeps the records before it. chargerBaseEspeces adds the
 * file read and turns each failure into a French message.
 */
#include "baseespeces.h"

#include "cp1252.h"
#include "fichier.h"
#include "souvenirs.h"
#include "valeurs.h"

#include <algorithm>

// This order is the file's field order, since lire matches these labels one after another. Apart
// from blanks, each label must match the file byte for byte.
const std::array<CChampEspece, 19> kChampsEspece{{
    {&CEspece::nomVernaculaire, "Nom vernaculaire (en français) : "},
    {&CEspece::ordre, "Ordre (Serpent, lézard, amphibien, ...) : "},
    {&CEspece::famille, "Famille (nom latin) : "},
    {&CEspece::genre, "Genre (nom latin) : "},
    {&CEspece::espece, "Espèce (nom latin) : "},
    {&CEspece::tailleMoyenne, "Taille adulte moyenne (en cm) : "},
    {&CEspece::dureeVie, "Durée de vie moyenne (en années) : "},
    {&CEspece::distribution, "Distribution géographique (pays, région, continent, ...) : "},
    {&CEspece::habitat, "Habitat typique (type de zone) : "},
    {&CEspece::regime, "Régime alimentaire (souris, grillons, ...) : "},
    {&CEspece::temperatureMoyenne, "Température moyenne (en °C) : "},
    {&CEspece::chuteTemperature, "Chute de température jour-nuit (en °C) : "},
    {&CEspece::hygrometrieMoyenne, "Hygrométrie moyenne (en pourcent) : "},
    {&CEspece::eclairageType, "Eclairage type (\"fort\", \"moyen\" ou \"faible\") : "},
    {&CEspece::modeReproduction, "Mode de reproduction (vivipare, ovipare, ou ovovivipare) : "},
    {&CEspece::periodeReproduction, "Période de reproduction (mois) : "},
    {&CEspece::tempsIncubation, "Temps d'incubation moyen (en jours) : "},
    {&CEspece::porteeMoyenne, "Portée moyenne (nombre de bébés ou d'oeufs) : "},
    {&CEspece::ageAdulte, "Age adulte (préciser en mois ou années) : "},
}};

namespace {

class CLecture {
public:
    explicit CLecture(std::string_view texte) : texte_(texte) {}

    bool fini() const { return pos_ >= texte_.size(); }
    char courant() const { return texte_[pos_]; }

    bool sauterEntete() {
        // Everything up to and including the first "~#" is header; the cursor lands just after the
        // marker.
        const std::size_t fin = texte_.find("~#");
        if (fin == std::string_view::npos) {
            return false;
        }
        pos_ = fin + 2;
        return true;
    }

    void sauterBlancs() {
        while (!fini() && estBlanc(courant())) {
            ++pos_;
        }
    }

    // A blank of the label stands for any run of white space; the blank
    // that ends it stops at the line end, so that an empty value stays empty.
    bool lireEtiquette(std::string_view etiquette) {
        for (std::size_t i = 0; i < etiquette.size(); ++i) {
            // An inner blank of the label matches zero or more characters that estBlanc accepts.
            // For example, "Genre (nom latin) : " tolerates extra or missing spacing between its
            // words.
            if (etiquette[i] != ' ') {
                if (fini() || courant() != etiquette[i]) {
                    return false;
                }
                ++pos_;
            } else if (i + 1 == etiquette.size()) {
                // The final blank skips only spaces and tabs. This way an empty value does not
                // swallow the newline and take the next line's text as its value.
                while (!fini() && (courant() == ' ' || courant() == '\t')) {
                    ++pos_;
                }
            } else {
                sauterBlancs();
            }
        }
        return true;
    }

    // The rest of the line, at most 249 characters kept; the line end is
    // consumed.
    std::string lireValeur() {
        const std::size_t debut = pos_;
        // When there is no further newline, find returns npos and min clips it to the text size,
        // so the last line needs no line end.
        const std::size_t finLigne = std::min(texte_.find('\n', pos_), texte_.size());
        pos_ = std::min(finLigne + 1, texte_.size());
        std::string valeur(texte_.substr(debut, finLigne - debut));
        std::size_t caracteres = 0;
        for (std::size_t i = 0; i < valeur.size(); ++i) {
            // Count characters, not the bytes that continue one in UTF-8.
            if ((static_cast<unsigned char>(valeur[i]) & 0xC0) != 0x80 &&
                ++caracteres > CBaseEspeces::kLongueurValeur) {
                valeur.resize(i);
                break;
            }
        }
        return valeur;
    }

private:
    std::string_view texte_;
    std::size_t pos_ = 0;
};

std::string sansRetoursChariot(std::string_view texte) {
    std::string s;
    s.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        // A "\r" is dropped only when a "\n" follows it, so a lone "\r" stays in the text.
        if (!(texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n')) {
            s.push_back(texte[i]);
        }
    }
    return s;
}

} // namespace

CBaseEspeces CBaseEspeces::lire(std::string_view texte) {
    const std::string lignes = sansRetoursChariot(texte);
    CBaseEspeces base;
    CLecture lecture(lignes);
    base.enteteValide_ = lecture.sauterEntete();
    if (!base.enteteValide_) {
        return base;
    }
    lecture.sauterBlancs();
    // A record must start with 'N', the first letter of the first label. Any other character, the
    // end of the text, or kCapacite records already read stops the loop.
    while (base.entrees_.size() < kCapacite && !lecture.fini() && lecture.courant() == 'N') {
        CEspece espece;
        for (const CChampEspece& champ : kChampsEspece) {
            if (!lecture.lireEtiquette(champ.etiquette)) {
                // A damaged record ends the database; what came before stays.
                return base;
            }
            // The member pointer writes the value into the field this label introduces.
            espece.*champ.champ = lecture.lireValeur();
        }
        base.entrees_.push_back(std::move(espece));
        // Blank lines between records are skipped, so the 'N' test sees the next record's first
        // character.
        lecture.sauterBlancs();
    }
    return base;
}

std::vector<std::string> CBaseEspeces::ordres() const {
    std::vector<std::string> ordres;
    for (const CEspece& e : entrees_) {
        // The first spelling met of each order is kept, in file order, with duplicates tested by
        // entreeExacte.
        if (!entreeExacte(ordres, e.ordre)) {
            ordres.push_back(e.ordre);
        }
    }
    return ordres;
}

std::vector<std::string> CBaseEspeces::especesDeLOrdre(std::string_view ordre) const {
    std::vector<std::string> noms;
    for (const CEspece& e : entrees_) {
        // This is an exact, case-sensitive comparison with the stored order.
        if (e.ordre == ordre) {
            noms.push_back(e.nom());
        }
    }
    return noms;
}

const CEspece* CBaseEspeces::espece(std::string_view nom) const {
    // This is a linear search. When two species share a "genre espece" name, only the first is
    // found. The pointer refers into entrees_ and lives as long as this base.
    const auto trouvee = std::find_if(entrees_.begin(), entrees_.end(),
                                      [&](const CEspece& e) { return e.nom() == nom; });
    return trouvee == entrees_.end() ? nullptr : &*trouvee;
}

CChargementEspeces chargerBaseEspeces(const std::filesystem::path& dossierDonnees) {
    CChargementEspeces chargement;
    try {
        const std::vector<std::uint8_t> octets =
            lireFichier(dossierDonnees / CBaseEspeces::kNomFichier);
        chargement.base = CBaseEspeces::lire(
            texteDeFichier({reinterpret_cast<const char*>(octets.data()), octets.size()}));
        // A readable file without the header marker still yields a base, empty, together with the
        // message.
        if (!chargement.base.enteteValide()) {
            chargement.erreur = "Le fichier de la base de donnée n'est pas correct.\nIl a sans "
                                "doute été modifié.";
        }
    } catch (const CErreurFichier& e) {
        chargement.erreur = e.what();
    }
    return chargement;
}
