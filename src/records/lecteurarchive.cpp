/*
 * Decodes the little-endian archive encoding into records: bytes, 16-bit words, 32-bit integers,
 * counts and lengths with escape values, 8-bit CP1252 or 16-bit wide texts, and tagged object
 * lists. Every read passes through exiger, which throws before position_ can pass the end of the
 * span. Class descriptors and new objects share one numbering from suivant_, starting at 1, so
 * tags can point back at a class read earlier through classes_. Record bodies drive the reading by
 * calling back into entier, texte, objets and the rest from their serialiser; embedded bodies
 * count their depth with CNiveau.
 */
#include "lecteurarchive.h"

#include "cp1252.h"
#include "erreurarchive.h"
#include "tableclasses.h"

namespace {

using Genre = CErreurArchive::Genre;

constexpr std::uint16_t kMarqueLarge = 0xFFFE;
// High bit of a 32-bit tag marking a class reference; 16-bit tags carry it as 0x8000 and are
// widened to it.
constexpr std::uint32_t kBitClasse = 0x80000000u;
// Memory a list may reserve ahead, per byte of the file left to read.
constexpr std::size_t kEspaceParOctet = 32;

} // namespace

// Compared against what is left rather than position_ + taille, so a huge length cannot overflow
// the check.
void CLecteurArchive::exiger(std::size_t taille) const {
    if (taille > restant()) {
        throw CErreurArchive(Genre::FinDeFichier,
                             "fin de fichier inattendue : " + std::to_string(taille) +
                                 " octets attendus à la position " + std::to_string(position_) +
                                 ", il en reste " + std::to_string(restant()));
    }
}

std::uint8_t CLecteurArchive::lireOctet() {
    exiger(1);
    return octets_[position_++];
}

// Low byte first: bytes 34 12 give 0x1234.
std::uint16_t CLecteurArchive::lireMot() {
    exiger(2);
    const auto valeur =
        static_cast<std::uint16_t>(octets_[position_] | (octets_[position_ + 1] << 8));
    position_ += 2;
    return valeur;
}

// Built from the last byte down, so bytes 78 56 34 12 give 0x12345678; the cast makes FF FF FF FF
// read as -1.
std::int32_t CLecteurArchive::lireEntier() {
    exiger(4);
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i) {
        u = (u << 8) | octets_[position_ + static_cast<std::size_t>(i)];
    }
    position_ += 4;
    return static_cast<std::int32_t>(u);
}

// A word below 0xFFFF is the count itself; 0xFFFF escapes to a 32-bit integer, so FF FF 00 00 01
// 00 gives 65536.
std::uint32_t CLecteurArchive::lireCompte() {
    const std::uint16_t mot = lireMot();
    return mot < 0xFFFF ? mot : static_cast<std::uint32_t>(lireEntier());
}

// Three tiers: a byte below 255, else a word below 65535, else a 32-bit integer; each escape value
// sends the read on to the next tier.
std::uint32_t CLecteurArchive::lireLongueur() {
    const std::uint8_t octet = lireOctet();
    if (octet < 0xFF) {
        return octet;
    }
    const std::uint16_t mot = lireMot();
    if (mot < 0xFFFF) {
        return mot;
    }
    return static_cast<std::uint32_t>(lireEntier());
}

void CLecteurArchive::lireTexte(std::string& sortie) {
    std::size_t n = 0;
    // Texts shorter than 255 bytes, by far the most common, skip the general prefix.
    if (position_ < octets_.size() && octets_[position_] < 0xFF) {
        // The bounds check here is the explicit comparison, since exiger is not called for the
        // prefix byte.
        n = octets_[position_++];
    } else {
        const std::size_t debut = position_;
        n = lireLongueur();
        // FF FE FF marks the wide form: the three-byte prefix never carries
        // 65534, which the long form holds.
        if (n == kMarqueLarge && position_ - debut == 3) {
            lireTexteLarge(sortie);
            return;
        }
    }
    // Checked before the view is built, so the view never reaches past the span.
    exiger(n);
    const std::string_view octets(reinterpret_cast<const char*>(octets_.data() + position_), n);
    position_ += n;
    // ASCII bytes mean the same in CP1252 and UTF-8 and are copied as they are; other texts are
    // converted, after clearing, because the conversion adds to the string it is given.
    if (estAscii(octets)) {
        sortie.assign(octets);
    } else {
        sortie.clear();
        cp1252VersUtf8(octets, sortie);
    }
}

// The length counts 16-bit units, so the byte check is done in size_t to keep n * 2 from
// overflowing 32 bits.
void CLecteurArchive::lireTexteLarge(std::string& sortie) {
    sortie.clear();
    const std::uint32_t n = lireLongueur();
    exiger(std::size_t{n} * 2);
    const auto unite = [this](std::size_t i) -> char32_t {
        const std::size_t p = position_ + 2 * i;
        return static_cast<char32_t>(octets_[p] | (octets_[p + 1] << 8));
    };
    // A high surrogate followed by a low one becomes one code point: D83D DE00 gives 0x10000 +
    // (0x3D << 10) + 0x200 = 0x1F600. An unpaired surrogate goes on as it is.
    for (std::size_t i = 0; i < n; ++i) {
        char32_t point = unite(i);
        if (point >= 0xD800 && point < 0xDC00 && i + 1 < n && unite(i + 1) >= 0xDC00 &&
            unite(i + 1) < 0xE000) {
            point = 0x10000 + ((point - 0xD800) << 10) + (unite(i + 1) - 0xDC00);
            ++i;
        }
        // Each code point goes through CP1252 on its way to UTF-8, so the output holds only what
        // CP1252 can express.
        const char octet = cp1252DepuisUnicode(point);
        cp1252VersUtf8({&octet, 1}, sortie);
    }
    // The position moves only once the loop ends, because unite reads relative to position_.
    position_ += std::size_t{n} * 2;
}

std::string CLecteurArchive::lireTexte() {
    std::string sortie;
    lireTexte(sortie);
    return sortie;
}

// Indices run from 1 to indexMax_; the limit bounds how many entries classes_ and the numbering
// can reach.
std::uint32_t CLecteurArchive::nouvelIndex() {
    if (suivant_ > indexMax_) {
        throw CErreurArchive(Genre::MauvaisIndex, "trop d'objets dans le fichier");
    }
    return suivant_++;
}

// Layout: schema word, name length word, then the name bytes, which are matched as stored, without
// conversion.
const CClasse& CLecteurArchive::lireDescripteur() {
    const std::uint16_t schema = lireMot();
    const std::uint16_t longueur = lireMot();
    exiger(longueur);
    const std::string nom(reinterpret_cast<const char*>(octets_.data() + position_), longueur);
    position_ += longueur;
    const CClasse* classe = classeNommee(nom);
    if (classe == nullptr) {
        throw CErreurArchive(Genre::MauvaiseClasse,
                             "classe inconnue « " + cp1252VersUtf8(nom) + " »");
    }
    if (schema != classe->schema) {
        throw CErreurArchive(Genre::MauvaisSchema, "schéma " + std::to_string(schema) +
                                                       " inattendu pour la classe " + nom);
    }
    // The descriptor takes the next index, so that later tags with the class bit can name it.
    classes_.emplace(nouvelIndex(), classe);
    return *classe;
}

// Tag words: 0 is a null element and is refused; FFFF introduces a descriptor inline; 7FFF escapes
// to a 32-bit tag; a set high bit names a class read earlier (0x8001 is class index 1); anything
// else refers to an object and is refused.
void CLecteurArchive::lireEtiquette(const CClasse& attendue) {
    const std::uint16_t mot = lireMot();
    if (mot == 0) {
        throw CErreurArchive(Genre::MauvaiseClasse,
                             "élément vide dans une liste de " + std::string(attendue.nom));
    }
    const CClasse* classe = nullptr;
    if (mot == 0xFFFF) {
        classe = &lireDescripteur();
    } else {
        std::uint32_t tag = mot;
        if (mot == 0x7FFF) {
            tag = static_cast<std::uint32_t>(lireEntier());
        } else if ((mot & 0x8000) != 0) {
            tag = kBitClasse | (mot & 0x7FFFu);
        }
        const std::uint32_t index = tag & ~kBitClasse;
        if ((tag & kBitClasse) == 0) {
            // Our records are owned by one list each: a second reference to
            // an object would make two owners of it.
            throw CErreurArchive(Genre::MauvaisIndex,
                                 index != 0 && index < suivant_
                                     ? "référence à un objet déjà lu (index " +
                                           std::to_string(index) + ")"
                                     : "index " + std::to_string(index) + " jamais lu");
        }
        const auto trouvee = classes_.find(index);
        if (trouvee == classes_.end()) {
            throw CErreurArchive(Genre::MauvaisIndex,
                                 "index de classe " + std::to_string(index) + " jamais lu");
        }
        classe = trouvee->second;
    }
    // Compared by address: each class is one static CClasse taken from the table.
    if (classe != &attendue) {
        throw CErreurArchive(Genre::MauvaiseClasse, "un élément " + std::string(classe->nom) +
                                                        " dans une liste de " +
                                                        std::string(attendue.nom));
    }
    // The new object takes its own index so that later indices line up with the numbering in the
    // file.
    nouvelIndex();
}

void CLecteurArchive::entier(const char*, std::int32_t& valeur) {
    valeur = lireEntier();
}

void CLecteurArchive::texte(const char*, std::string& valeur) {
    lireTexte(valeur);
}

void CLecteurArchive::textes(const char*, std::vector<std::string>& valeurs) {
    const std::uint32_t compte = lireCompte();
    // Every text takes at least one byte, so a count larger than the bytes left fails before any
    // element is added.
    exiger(compte);
    valeurs.clear();
    for (std::uint32_t i = 0; i < compte; ++i) {
        lireTexte(valeurs.emplace_back());
    }
}

// Texts beyond the known fields are read into a scratch string and dropped. Fields beyond the
// count are cleared, so with 15 fields and a count of 14, the last field ends empty rather than
// keeping an old value.
void CLecteurArchive::tableau(std::span<const CChampTableau> champs) {
    const std::uint32_t compte = lireCompte();
    exiger(compte);
    std::string ignore;
    for (std::uint32_t i = 0; i < compte; ++i) {
        lireTexte(i < champs.size() ? *champs[i].valeur : ignore);
    }
    for (std::size_t i = compte; i < champs.size(); ++i) {
        champs[i].valeur->clear();
    }
}

void CLecteurArchive::enregistrement(const char*, CEnregistrement& r) {
    CNiveau niveau(*this);
    r.serialiser(*this);
}

// Any flag other than 0 or 1 is a format error. On 1, creer replaces whatever record the slot
// held.
void CLecteurArchive::emplacement(const char*, CEmplacement& e) {
    const std::int32_t present = lireEntier();
    if (present != 0 && present != 1) {
        throw CErreurArchive(Genre::Format,
                             "indicateur de présence invalide (" + std::to_string(present) + ")");
    }
    if (present == 1) {
        CNiveau niveau(*this);
        e.creer().serialiser(*this);
    }
}

void CLecteurArchive::objets(const char*, CListe& liste) {
    const std::uint32_t compte = lireCompte();
    // Each element needs at least its two-byte tag.
    exiger(std::size_t{compte} * 2);
    // Room is made at once for a list the file can plausibly hold; a count
    // out of proportion with the file's size grows the list as it is read.
    if (std::size_t{compte} * liste.tailleElement() <= kEspaceParOctet * restant()) {
        liste.reserver(compte);
    }
    for (std::uint32_t i = 0; i < compte; ++i) {
        lireEtiquette(liste.classe());
        liste.ajouterNouveau().serialiser(*this);
    }
}

// Untagged bodies: no class check and no index taken, but each body adds a nesting level.
void CLecteurArchive::suite(const char*, CListe& liste) {
    const std::int32_t compte = lireEntier();
    if (compte < 0) {
        throw CErreurArchive(Genre::Format, "nombre d'éléments négatif");
    }
    // At one byte per element at least, a count above what is left fails here.
    exiger(static_cast<std::size_t>(compte));
    for (std::int32_t i = 0; i < compte; ++i) {
        CNiveau niveau(*this);
        liste.ajouterNouveau().serialiser(*this);
    }
}

void CLecteurArchive::exigerFin() const {
    if (restant() != 0) {
        throw CErreurArchive(Genre::Format, std::to_string(restant()) +
                                                " octet(s) après le dernier enregistrement");
    }
}
