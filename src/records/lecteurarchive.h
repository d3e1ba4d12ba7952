#pragma once

#include "ecrivainarchive.h"
#include "serialiseur.h"

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

// Reads records from the archive encoding. Every value is checked against
// what remains of the stream before anything is allocated for it; any
// inconsistency throws CErreurArchive and the caller drops what was read.
class CLecteurArchive final : public CSerialiseur {
public:
    explicit CLecteurArchive(std::span<const std::uint8_t> octets,
                             std::uint32_t indexMax = kIndexMax)
        : octets_(octets), indexMax_(indexMax) {}
    // The reader only looks at the bytes: they must outlive it.
    explicit CLecteurArchive(std::vector<std::uint8_t>&&, std::uint32_t = kIndexMax) = delete;

    std::size_t position() const { return position_; }
    std::size_t restant() const { return octets_.size() - position_; }
    // A file is read whole or not at all: bytes after its last record mean
    // it is damaged (or two files glued together).
    void exigerFin() const;

    std::uint8_t lireOctet();
    std::uint16_t lireMot();
    std::int32_t lireEntier();
    std::uint32_t lireCompte();
    // Returns UTF-8 text, from the 8-bit or the wide form.
    std::string lireTexte();
    void lireTexte(std::string& sortie);
    // Reads the tag of a new object that must be of class `attendue`, and
    // gives the object its index; its body follows.
    void lireEtiquette(const CClasse& attendue);

    bool charge() const override { return true; }
    bool champsPresents(int versionFichier, int depuis) const override {
        return versionFichier >= depuis;
    }
    void entier(const char* nom, std::int32_t& valeur) override;
    void texte(const char* nom, std::string& valeur) override;
    void textes(const char* nom, std::vector<std::string>& valeurs) override;
    void tableau(std::span<const CChampTableau> champs) override;
    void enregistrement(const char* nom, CEnregistrement& r) override;
    void emplacement(const char* nom, CEmplacement& e) override;
    void objets(const char* nom, CListe& liste) override;
    void suite(const char* nom, CListe& liste) override;

private:
    void exiger(std::size_t taille) const;
    std::uint32_t lireLongueur();
    // The wide form, after its marker: 16-bit characters.
    void lireTexteLarge(std::string& sortie);
    const CClasse& lireDescripteur();
    std::uint32_t nouvelIndex();

    std::span<const std::uint8_t> octets_;
    std::size_t position_ = 0;
    std::uint32_t indexMax_;
    std::uint32_t suivant_ = 1;
    std::unordered_map<std::uint32_t, const CClasse*> classes_;
};
