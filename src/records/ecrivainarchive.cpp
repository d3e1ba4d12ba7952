/*
 * Turns records into the archive's byte stream: each record's serialiser body calls back the field
 * methods here, which append to octets_. Integers go little-endian; counts and text lengths use a
 * short form with an escape to 32 bits; texts are converted to Windows-1252 first. ecrireObjet
 * tags each object with its class, written in full the first time and by index afterwards, and
 * classes and objects draw on one shared index counter.
 */
#include "ecrivainarchive.h"

#include "cp1252.h"
#include "erreurarchive.h"

#include <limits>

// Low byte first: 0x1234 gives 34 12.
void CEcrivainArchive::ecrireMot(std::uint16_t valeur) {
    octets_.push_back(static_cast<std::uint8_t>(valeur));
    octets_.push_back(static_cast<std::uint8_t>(valeur >> 8));
}

void CEcrivainArchive::ecrireEntier(std::int32_t valeur) {
    const auto u = static_cast<std::uint32_t>(valeur);
    for (int decalage = 0; decalage < 32; decalage += 8) {
        octets_.push_back(static_cast<std::uint8_t>(u >> decalage));
    }
}

// Below 0xFFFF the count is one word; 0xFFFF is the escape, followed by a 32-bit count. Example:
// 70000 writes FF FF, then 70 11 01 00.
void CEcrivainArchive::ecrireCompte(std::size_t compte) {
    if (compte < 0xFFFF) {
        ecrireMot(static_cast<std::uint16_t>(compte));
        return;
    }
    if (compte > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw CErreurArchive(CErreurArchive::Genre::Format, "liste trop longue pour le format");
    }
    ecrireMot(0xFFFF);
    ecrireEntier(static_cast<std::int32_t>(compte));
}

// Length prefix: one byte below 0xFF; otherwise 0xFF and a word below 0xFFFE; otherwise 0xFF,
// 0xFFFF and a 32-bit length. Example: 300 bytes give FF 2C 01.
void CEcrivainArchive::ecrireOctetsTexte(std::string_view octets) {
    const std::size_t n = octets.size();
    if (n < 0xFF) {
        ecrireOctet(static_cast<std::uint8_t>(n));
    } else if (n < 0xFFFE) {
        ecrireOctet(0xFF);
        ecrireMot(static_cast<std::uint16_t>(n));
    } else {
        if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            throw CErreurArchive(CErreurArchive::Genre::Format, "texte trop long pour le format");
        }
        ecrireOctet(0xFF);
        ecrireMot(0xFFFF);
        ecrireEntier(static_cast<std::int32_t>(n));
    }
    const auto* debut = reinterpret_cast<const std::uint8_t*>(octets.data());
    octets_.insert(octets_.end(), debut, debut + octets.size());
}

void CEcrivainArchive::ecrireTexte(std::string_view texte) {
    if (estAscii(texte)) {
        ecrireOctetsTexte(texte);
        return;
    }
    // conversion_ is a buffer reused from one text to the next.
    conversion_.clear();
    utf8VersCp1252(texte, conversion_);
    ecrireOctetsTexte(conversion_);
}

// Indexes start at 1 and are never reused; going past indexMax_ throws MauvaisIndex.
std::uint32_t CEcrivainArchive::nouvelIndex() {
    if (suivant_ > indexMax_) {
        throw CErreurArchive(CErreurArchive::Genre::MauvaisIndex,
                             "trop d'objets pour un seul fichier");
    }
    return suivant_++;
}

void CEcrivainArchive::ecrireObjet(CEnregistrement& r) {
    const CClasse& classe = r.classe();
    const auto trouvee = classes_.find(&classe);
    if (trouvee == classes_.end()) {
        // For the first object of its class, the class is given an index and written as 0xFFFF,
        // the schema, the name length and the name bytes.
        const std::uint32_t index = nouvelIndex();
        ecrireMot(0xFFFF);
        ecrireMot(classe.schema);
        ecrireMot(static_cast<std::uint16_t>(classe.nom.size()));
        octets_.insert(octets_.end(), classe.nom.begin(), classe.nom.end());
        classes_.emplace(&classe, index);
    } else if (trouvee->second < 0x7FFF) {
        ecrireMot(static_cast<std::uint16_t>(0x8000 | trouvee->second));
    } else {
        ecrireMot(0x7FFF);
        ecrireEntier(static_cast<std::int32_t>(0x80000000u | trouvee->second));
    }
    // Each object also takes an index, though none is written. Example: the first object of class
    // A gives A index 1 and itself 2; class B then gets 3 and its object 4; a second A object
    // writes 0x8001.
    nouvelIndex();
    r.serialiser(*this);
}

void CEcrivainArchive::entier(const char*, std::int32_t& valeur) {
    ecrireEntier(valeur);
}

void CEcrivainArchive::texte(const char*, std::string& valeur) {
    ecrireTexte(valeur);
}

void CEcrivainArchive::textes(const char*, std::vector<std::string>& valeurs) {
    ecrireCompte(valeurs.size());
    for (const std::string& valeur : valeurs) {
        ecrireTexte(valeur);
    }
}

void CEcrivainArchive::tableau(std::span<const CChampTableau> champs) {
    ecrireCompte(champs.size());
    for (const CChampTableau& champ : champs) {
        ecrireTexte(*champ.valeur);
    }
}

void CEcrivainArchive::enregistrement(const char*, CEnregistrement& r) {
    CNiveau niveau(*this);
    r.serialiser(*this);
}

void CEcrivainArchive::emplacement(const char*, CEmplacement& e) {
    CEnregistrement* valeur = e.valeur();
    // A 32-bit flag, 1 when the slot holds a record, comes before its fields.
    ecrireEntier(valeur != nullptr ? 1 : 0);
    if (valeur != nullptr) {
        CNiveau niveau(*this);
        valeur->serialiser(*this);
    }
}

void CEcrivainArchive::objets(const char*, CListe& liste) {
    ecrireCompte(liste.taille());
    for (std::size_t i = 0; i < liste.taille(); ++i) {
        ecrireObjet(liste.element(i));
    }
}

// Unlike objets, the count here is always 32 bits and the elements carry no class tag.
void CEcrivainArchive::suite(const char*, CListe& liste) {
    if (liste.taille() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw CErreurArchive(CErreurArchive::Genre::Format, "liste trop longue pour le format");
    }
    ecrireEntier(static_cast<std::int32_t>(liste.taille()));
    for (std::size_t i = 0; i < liste.taille(); ++i) {
        CNiveau niveau(*this);
        liste.element(i).serialiser(*this);
    }
}
