#include "serialiseurjson.h"

#include <limits>
#include <utility>

CJson CEcrivainJson::versJson(CEnregistrement& r) {
    return versJson([&r](CSerialiseur& s) { r.serialiser(s); });
}

CJson CEcrivainJson::versJson(const std::function<void(CSerialiseur&)>& corps) {
    CEcrivainJson ecrivain;
    CJson objet = CJson::object();
    ecrivain.objet_ = &objet;
    corps(ecrivain);
    return objet;
}

CJson CEcrivainJson::imbrique(CEnregistrement& r) {
    CNiveau niveau(*this);
    CJson objet = CJson::object();
    CJson* const parent = objet_;
    objet_ = &objet;
    r.serialiser(*this);
    objet_ = parent;
    // A record made of one unnamed field shows as that field alone.
    if (objet.size() == 1 && objet.contains("")) {
        return std::move(objet[""]);
    }
    return objet;
}

void CEcrivainJson::entier(const char* nom, std::int32_t& valeur) {
    (*objet_)[nom] = valeur;
}

void CEcrivainJson::texte(const char* nom, std::string& valeur) {
    (*objet_)[nom] = valeur;
}

void CEcrivainJson::textes(const char* nom, std::vector<std::string>& valeurs) {
    (*objet_)[nom] = valeurs;
}

void CEcrivainJson::tableau(std::span<const CChampTableau> champs) {
    for (const CChampTableau& champ : champs) {
        (*objet_)[champ.nom] = *champ.valeur;
    }
}

void CEcrivainJson::enregistrement(const char* nom, CEnregistrement& r) {
    CJson valeur = imbrique(r);
    (*objet_)[nom] = std::move(valeur);
}

void CEcrivainJson::emplacement(const char* nom, CEmplacement& e) {
    CEnregistrement* present = e.valeur();
    CJson valeur = present != nullptr ? imbrique(*present) : CJson(nullptr);
    (*objet_)[nom] = std::move(valeur);
}

void CEcrivainJson::objets(const char* nom, CListe& liste) {
    CJson tableau = CJson::array();
    for (std::size_t i = 0; i < liste.taille(); ++i) {
        tableau.push_back(imbrique(liste.element(i)));
    }
    (*objet_)[nom] = std::move(tableau);
}

void CEcrivainJson::suite(const char* nom, CListe& liste) {
    objets(nom, liste);
}

void CLecteurJson::depuisJson(const CJson& json, CEnregistrement& r) {
    if (!json.is_object()) {
        throw CErreurJson("le document JSON doit être un objet");
    }
    CLecteurJson lecteur;
    lecteur.lire(json, "", r);
}

void CLecteurJson::lire(const CJson& json, const std::string& chemin, CEnregistrement& r) {
    if (json.is_object()) {
        lireObjet(json, chemin, r);
        return;
    }
    // Perhaps the bare value of a record made of one unnamed field; any
    // other record leaves the unnamed key unread and is refused.
    lireObjet(CJson::object({{"", json}}), chemin, r);
}

void CLecteurJson::lireObjet(const CJson& json, const std::string& chemin, CEnregistrement& r) {
    CNiveau niveau(*this);
    const CJson* const objetParent = objet_;
    std::string cheminParent = std::exchange(chemin_, chemin);
    std::unordered_set<std::string> vuesParent = std::exchange(vues_, {});
    objet_ = &json;
    r.serialiser(*this);
    for (const auto& [cle, _] : json.items()) {
        if (vues_.count(cle) == 0) {
            throw CErreurJson(cle.empty() ? "« " + chemin_ + " » : un objet est attendu"
                                          : "« " + chemin_ + cle + " » : clé inconnue");
        }
    }
    objet_ = objetParent;
    chemin_ = std::move(cheminParent);
    vues_ = std::move(vuesParent);
}

const CJson* CLecteurJson::trouver(const char* nom) {
    vues_.insert(nom);
    const auto trouvee = objet_->find(nom);
    return trouvee == objet_->end() ? nullptr : &*trouvee;
}

void CLecteurJson::refuser(const char* nom, const char* attendu) const {
    throw CErreurJson("« " + chemin_ + nom + " » : " + attendu + " est attendu");
}

void CLecteurJson::entier(const char* nom, std::int32_t& valeur) {
    const CJson* json = trouver(nom);
    if (json == nullptr) {
        return;
    }
    if (!json->is_number_integer()) {
        refuser(nom, "un nombre entier");
    }
    constexpr auto minimum = std::numeric_limits<std::int32_t>::min();
    constexpr auto maximum = std::numeric_limits<std::int32_t>::max();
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
        lire(*json, chemin_ + nom + ".", r);
    }
}

void CLecteurJson::emplacement(const char* nom, CEmplacement& e) {
    const CJson* json = trouver(nom);
    if (json != nullptr && !json->is_null()) {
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
        lire((*json)[i], chemin_ + nom + "[" + std::to_string(i) + "].", liste.ajouterNouveau());
    }
}

void CLecteurJson::objets(const char* nom, CListe& liste) {
    lireListe(nom, liste);
}

void CLecteurJson::suite(const char* nom, CListe& liste) {
    lireListe(nom, liste);
}
