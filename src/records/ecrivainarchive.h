#pragma once

#include "serialiseur.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

using COctets = std::vector<std::uint8_t>;

// Highest index an archive may give to a class or an object.
inline constexpr std::uint32_t kIndexMax = 0x3FFFFFFE;

// Writes records in the archive encoding: little-endian integers,
// length-prefixed Windows-1252 texts, tagged object lists.
class CEcrivainArchive final : public CSerialiseur {
public:
    explicit CEcrivainArchive(std::uint32_t indexMax = kIndexMax) : indexMax_(indexMax) {}

    const COctets& octets() const { return octets_; }
    COctets prendreOctets() { return std::move(octets_); }
    // Room for `n` bytes at once, rather than growing by doubling.
    void reserver(std::size_t n) { octets_.reserve(n); }

    void ecrireOctet(std::uint8_t valeur) { octets_.push_back(valeur); }
    void ecrireMot(std::uint16_t valeur);
    void ecrireEntier(std::int32_t valeur);
    void ecrireCompte(std::size_t compte);
    // `texte` is UTF-8; it is written in Windows-1252.
    void ecrireTexte(std::string_view texte);
    void ecrireObjet(CEnregistrement& r);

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
    std::uint32_t nouvelIndex();
    void ecrireOctetsTexte(std::string_view octets);

    COctets octets_;
    std::uint32_t indexMax_;
    std::uint32_t suivant_ = 1;
    std::unordered_map<const CClasse*, std::uint32_t> classes_;
    std::string conversion_;
};
