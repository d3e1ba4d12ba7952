#pragma once

#include "serialiseur.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>

using CJson = nlohmann::ordered_json;

// A JSON document that does not describe a record; the message names the key.
class CErreurJson : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes a record as a JSON object keyed by its field names, straight to a
// stream as the record is visited: the memory used is the record's own,
// whatever its size. Indented by two, as nlohmann's dump(2).
class CEcrivainJson final : public CSerialiseur {
public:
    // `versionRacine`, when given, is written for the root's "version"
    // field in the place of the current version. Compact, the JSON is one
    // line without indentation: deep genealogies would be mostly blanks.
    CEcrivainJson(std::ostream& sortie, std::optional<std::int32_t> versionRacine,
                  bool compact = false);

    // The fields that `corps` visits, as one object.
    void ecrire(const std::function<void(CSerialiseur&)>& corps);

    bool charge() const override { return false; }
    bool champsPresents(int, int) const override { return true; }
    void entier(const char* nom, std::int32_t& valeur) override;
    void texte(const char* nom, std::string& valeur) override;
    void textes(const char* nom, std::vector<std::string>& valeurs) override;
    void tableau(std::span<const CChampTableau> champs) override;
    void enregistrement(const char* nom, CEnregistrement& r) override;
    void emplacement(const char* nom, CEmplacement& e) override;
    void objets(const char* nom, CListe& liste) override;
    void suite(const char* nom, CListe& liste) override;

private:
    // Opens the next member of the current object: its key.
    void cle(const char* nom);
    void chaine(std::string_view texte);
    void retour(int decalage = 0);
    void ouvrir(char signe);
    void fermer(char signe, bool vide);
    void objet(CEnregistrement& r);

    std::ostream& sortie_;
    std::optional<std::int32_t> versionRacine_;
    bool compact_;
    int niveau_ = 0;
    // Whether the current object or array has a member already.
    std::vector<bool> premiers_;
};

// Fills a record from a JSON object: a missing key keeps the field's
// default, a key of the wrong type or unknown to the record is an error.
class CLecteurJson final : public CSerialiseur {
public:
    static void depuisJson(const CJson& json, CEnregistrement& r);

    bool charge() const override { return true; }
    bool champsPresents(int, int) const override { return true; }
    void entier(const char* nom, std::int32_t& valeur) override;
    void texte(const char* nom, std::string& valeur) override;
    void textes(const char* nom, std::vector<std::string>& valeurs) override;
    void tableau(std::span<const CChampTableau> champs) override;
    void enregistrement(const char* nom, CEnregistrement& r) override;
    void emplacement(const char* nom, CEmplacement& e) override;
    void objets(const char* nom, CListe& liste) override;
    void suite(const char* nom, CListe& liste) override;

private:
    // The value of `nom` in the current object, or null when the key is absent.
    const CJson* trouver(const char* nom);
    // Reads `r` from `json`, an object found at `chemin`.
    void lire(const CJson& json, const std::string& chemin, CEnregistrement& r);
    void lireObjet(const CJson& json, const std::string& chemin, CEnregistrement& r);
    void lireListe(const char* nom, CListe& liste);
    [[noreturn]] void refuser(const char* nom, const char* attendu) const;

    const CJson* objet_ = nullptr;
    std::string chemin_;
    std::unordered_set<std::string> vues_;
};
