/*
 * Writes records as JSON and reads them back through the same serialiser interface: each record's
 * serialiser names its fields in turn. CEcrivainJson prints the fields, and CLecteurJson looks
 * each one up in a parsed CJson object. The writer tracks depth in niveau_ and, in premiers_,
 * whether the open object or array has a member yet; that flag decides the commas, line breaks and
 * indentation. The reader keeps the current object, a dotted path for messages and the set of keys
 * the record asked for; a key left unasked is refused once the record is read. Nested objects save
 * and restore that state, so each object is checked on its own.
 */
#include "serialiseurjson.h"

#include "cp1252.h"

#include <limits>
#include <utility>

CEcrivainJson::CEcrivainJson(std::ostream& sortie, std::optional<std::int32_t> versionRacine,
                             bool compact)
    : sortie_(sortie), versionRacine_(versionRacine), compact_(compact) {}

// A root with no member prints as "{}", because fermer receives the first-member flag still set.
void CEcrivainJson::ecrire(const std::function<void(CSerialiseur&)>& corps) {
    ouvrir('{');
    corps(*this);
    fermer('}', premiers_.back());
    sortie_ << '\n';
}

// Two spaces per level plus decalage; at niveau_ 2 a line starts with four spaces, and compact
// output gets no newline at all.
void CEcrivainJson::retour(int decalage) {
    if (!compact_) {
        sortie_ << '\n' << std::string(static_cast<std::size_t>(2 * (niveau_ + decalage)), ' ');
    }
}

void CEcrivainJson::ouvrir(char signe) {
    sortie_ << signe;
    ++niveau_;
    premiers_.push_back(true);
}

// The level is lowered first, so the closing sign lines up with the line that opened it; an empty
// container closes right after its opening sign, as "[]".
void CEcrivainJson::fermer(char signe, bool vide) {
    --niveau_;
    premiers_.pop_back();
    if (!vide) {
        retour();
    }
    sortie_ << signe;
}

// A comma comes before every key except the first in its container.
void CEcrivainJson::cle(const char* nom) {
    if (!premiers_.back()) {
        sortie_ << ',';
    }
    premiers_.back() = false;
    retour();
    chaine(nom);
    sortie_ << (compact_ ? ":" : ": ");
}

// JSON's escapes; what is not valid UTF-8 becomes U+FFFD.
void CEcrivainJson::chaine(std::string_view texte) {
    sortie_ << '"';
    std::size_t pos = 0;
    while (pos < texte.size()) {
        // lireUtf8 moves pos past the code point it read.
        const char32_t point = lireUtf8(texte, pos);
        switch (point) {
        case U'"':
            sortie_ << "\\\"";
            break;
        case U'\\':
            sortie_ << "\\\\";
            break;
        case U'\b':
            sortie_ << "\\b";
            break;
        case U'\f':
            sortie_ << "\\f";
            break;
        case U'\n':
            sortie_ << "\\n";
            break;
        case U'\r':
            sortie_ << "\\r";
            break;
        case U'\t':
            sortie_ << "\\t";
            break;
        default:
            if (point < 0x20) {
                static constexpr char kHex[] = "0123456789abcdef";
                sortie_ << "\\u00" << kHex[point >> 4] << kHex[point & 0xF];
            } else {
                std::string utf8;
                ajouterUtf8(point, utf8);
                sortie_ << utf8;
            }
        }
    }
    sortie_ << '"';
}

void CEcrivainJson::objet(CEnregistrement& r) {
    CNiveau niveau(*this);
    ouvrir('{');
    r.serialiser(*this);
    fermer('}', premiers_.back());
}

void CEcrivainJson::entier(const char* nom, std::int32_t& valeur) {
    cle(nom);
    // The root object is the only one at niveau_ 1, because ecrire's ouvrir raises niveau_ from 0,
    // so a nested "version" key keeps its own value; the record itself is left unchanged.
    const bool versionLue = niveau_ == 1 && versionRacine_ && std::string_view(nom) == "version";
    sortie_ << (versionLue ? *versionRacine_ : valeur);
}

void CEcrivainJson::texte(const char* nom, std::string& valeur) {
    cle(nom);
    chaine(valeur);
}

void CEcrivainJson::textes(const char* nom, std::vector<std::string>& valeurs) {
    cle(nom);
    ouvrir('[');
    for (const std::string& valeur : valeurs) {
        if (!premiers_.back()) {
            sortie_ << ',';
        }
        premiers_.back() = false;
        retour();
        chaine(valeur);
    }
    fermer(']', valeurs.empty());
}

void CEcrivainJson::tableau(std::span<const CChampTableau> champs) {
    for (const CChampTableau& champ : champs) {
        texte(champ.nom, *champ.valeur);
    }
}

void CEcrivainJson::enregistrement(const char* nom, CEnregistrement& r) {
    cle(nom);
    objet(r);
}

void CEcrivainJson::emplacement(const char* nom, CEmplacement& e) {
    cle(nom);
    if (CEnregistrement* present = e.valeur()) {
        objet(*present);
    } else {
        // An empty slot is written as null, and the reader treats null the same as an absent key.
        sortie_ << "null";
    }
}

void CEcrivainJson::objets(const char* nom, CListe& liste) {
    cle(nom);
    ouvrir('[');
    for (std::size_t i = 0; i < liste.taille(); ++i) {
        if (!premiers_.back()) {
            sortie_ << ',';
        }
        premiers_.back() = false;
        retour();
        objet(liste.element(i));
    }
    fermer(']', liste.taille() == 0);
}

// In JSON a sequence and a list of objects have the same form.
void CEcrivainJson::suite(const char* nom, CListe& liste) {
    objets(nom, liste);
}

void CLecteurJson::depuisJson(const CJson& json, CEnregistrement& r) {
    if (!json.is_object()) {
        throw CErreurJson("le document JSON doit être un objet");
    }
    // A fresh reader is used for each document, so no seen keys or path are carried over.
    CLecteurJson lecteur;
    // The root is no nesting, as in an archive.
    lecteur.lireObjet(json, "", r);
}

void CLecteurJson::lire(const CJson& json, const std::string& chemin, CEnregistrement& r) {
    CNiveau niveau(*this);
    if (json.is_object()) {
        lireObjet(json, chemin, r);
        return;
    }
    // Perhaps the bare value of a record made of one unnamed field; any
    // other record leaves the unnamed key unread and is refused.
    lireObjet(CJson::object({{"", json}}), chemin, r);
}

void CLecteurJson::lireObjet(const CJson& json, const std::string& chemin, CEnregistrement& r) {
    const CJson* const objetParent = objet_;
    // The parent's path and seen keys are saved, and the child starts with an empty set, so keys
    // seen in one object never excuse another.
    std::string cheminParent = std::exchange(chemin_, chemin);
    std::unordered_set<std::string> vuesParent = std::exchange(vues_, {});
    objet_ = &json;
    r.serialiser(*this);
    for (const auto& [cle, _] : json.items()) {
        // Checked only after serialiser has asked for every field; the unnamed key added by lire
        // gives "un objet est attendu" instead of "clé inconnue".
        if (vues_.count(cle) == 0) {
            throw CErreurJson(cle.empty() ? "« " + chemin_ + " » : un objet est attendu"
                                          : "« " + chemin_ + cle + " » : clé inconnue");
        }
    }
    // This restore is reached only on success; after a throw the reader is abandoned.
    objet_ = objetParent;
    chemin_ = std::move(cheminParent);
    vues_ = std::move(vuesParent);
}

const CJson* CLecteurJson::trouver(const char* nom) {
    // The name is marked as seen before the lookup, so a field the record asks for counts as known
    // even when the key is absent.
    vues_.insert(nom);
    const auto trouvee = objet_->find(nom);
    return trouvee == objet_->end() ? nullptr : &*trouvee;
}

void CLecteurJson::refuser(const char* nom, const char* attendu) const {
    throw CErreurJson("« " + chemin_ + nom + " » : " + attendu + " est attendu");
}

void CLecteurJson::entier(const char* nom, std::int32_t& valeur) {
    const CJson* json = trouver(nom);
    // An absent key leaves the field as it was.
    if (json == nullptr) {
        return;
    }
    if (!json->is_number_integer()) {
        refuser(nom, "un nombre entier");
    }
    constexpr auto minimum = std::numeric_limits<std::int32_t>::min();
    constexpr auto maximum = std::numeric_limits<std::int32_t>::max();
    // The range is checked before get<std::int32_t>: an unsigned 3000000000 is above the maximum
    // and -3000000000 is below the minimum, and both are refused.
    if (json->is_number_unsigned()
            ? json->get<std::uint64_t>() > std::uint64_t{maximum}
            : json->get<std::int64_t>() < minimum || json->get<std::int64_t>() > maximum) {
        refuser(nom, "un nombre entier sur 32 bits");
    }
    valeur = json->get<std::int32_t>();
}

void CLecteurJson::texte(const char* nom, std::string& valeur) {
    const CJson* json = trouver(nom);
    if (json == nullptr) {
        return;
    }
    if (!json->is_string()) {
        refuser(nom, "un texte");
    }
    valeur = json->get<std::string>();
}

void CLecteurJson::textes(const char* nom, std::vector<std::string>& valeurs) {
    const CJson* json = trouver(nom);
    if (json == nullptr) {
        return;
    }
    if (!json->is_array()) {
        refuser(nom, "un tableau de textes");
    }
    // Existing contents are replaced, not added to.
    valeurs.clear();
    for (const CJson& element : *json) {
        if (!element.is_string()) {
            refuser(nom, "un tableau de textes");
        }
        valeurs.push_back(element.get<std::string>());
    }
}

void CLecteurJson::tableau(std::span<const CChampTableau> champs) {
    for (const CChampTableau& champ : champs) {
        texte(champ.nom, *champ.valeur);
    }
}

void CLecteurJson::enregistrement(const char* nom, CEnregistrement& r) {
    const CJson* json = trouver(nom);
    if (json != nullptr) {
        // The path grows by one level: inside "a.", field "b" reports as "a.b.".
        lire(*json, chemin_ + nom + ".", r);
    }
}

void CLecteurJson::emplacement(const char* nom, CEmplacement& e) {
    const CJson* json = trouver(nom);
    if (json != nullptr && !json->is_null()) {
        // The slot is created only for a non-null value, so null leaves it empty.
        lire(*json, chemin_ + nom + ".", e.creer());
    }
}

void CLecteurJson::lireListe(const char* nom, CListe& liste) {
    const CJson* json = trouver(nom);
    if (json == nullptr) {
        return;
    }
    if (!json->is_array()) {
        refuser(nom, "un tableau d'objets");
    }
    for (std::size_t i = 0; i < json->size(); ++i) {
        // Each element is added to what the list already holds, and its errors report paths such
        // as "nom[2].".
        lire((*json)[i], chemin_ + nom + "[" + std::to_string(i) + "].", liste.ajouterNouveau());
    }
}

void CLecteurJson::objets(const char* nom, CListe& liste) {
    lireListe(nom, liste);
}

void CLecteurJson::suite(const char* nom, CListe& liste) {
    lireListe(nom, liste);
}
