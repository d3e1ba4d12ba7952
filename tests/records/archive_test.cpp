/*
 * Checks the binary archive format through its writer and reader: little-endian integers and
 * words, texts with a one-, three- or seven-byte length prefix stored in Windows-1252, counts with
 * a long form, and object lists made of class descriptors and index tags. Most tests write with
 * CEcrivainArchive and compare the bytes with a CAttendu built by hand, then read them back with
 * CLecteurArchive. Malformed input is judged by the kind of CErreurArchive it raises, which
 * genreDe extracts.
 */
#include "ecrivainarchive.h"
#include "erreurarchive.h"
#include "frepas.h"
#include "fsoins.h"
#include "lecteurarchive.h"
#include "octets.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Genre = CErreurArchive::Genre;

// Writes a text of n 'a' bytes and keeps only what precedes the text itself, which is its length
// prefix: for n = 255 the writer emits 258 bytes, so the first 3 (FF FF 00) are returned.
CAttendu octetsDeTexte(std::size_t n) {
    CEcrivainArchive e;
    e.ecrireTexte(std::string(n, 'a'));
    CAttendu prefixe;
    for (std::size_t i = 0; i < e.octets().size() - n; ++i) {
        prefixe.octet(e.octets()[i]);
    }
    return prefixe;
}

// Returns the kind of the CErreurArchive the read throws. When nothing is thrown it records a
// failure and returns Format only so the caller has a value; the test still fails even where
// Format was expected.
Genre genreDe(const std::function<void()>& lecture) {
    try {
        lecture();
    } catch (const CErreurArchive& e) {
        return e.genre();
    }
    ADD_FAILURE() << "la lecture devait échouer";
    return Genre::Format;
}

} // namespace

TEST(Archive, IntegersAreLittleEndian) {
    CEcrivainArchive e;
    e.ecrireEntier(0x12345678);
    e.ecrireEntier(-1);
    e.ecrireMot(0xBEEF);
    EXPECT_EQ(e.octets(), CAttendu().entier(0x12345678).entier(-1).mot(0xBEEF).v());
    // 0x78 is the low byte of 0x12345678, so a first byte of 0x78 proves the least significant
    // byte comes first.
    EXPECT_EQ(e.octets()[0], 0x78);

    CLecteurArchive l(e.octets());
    EXPECT_EQ(l.lireEntier(), 0x12345678);
    EXPECT_EQ(l.lireEntier(), -1);
    EXPECT_EQ(l.lireMot(), 0xBEEF);
    // The 4 + 4 + 2 bytes are all consumed, so one more byte must report FinDeFichier and not
    // return a stray value.
    EXPECT_EQ(genreDe([&] { l.lireOctet(); }), Genre::FinDeFichier);
}

TEST(Archive, TextLengthPrefixAtItsBoundaries) {
    struct Cas {
        std::size_t n;
        std::vector<std::uint8_t> prefixe;
    };
    // Up to 254 the length is one byte; 255 to 65533 take FF and a 16-bit word; from 65534 on it
    // is FF, FFFF and a 32-bit integer, because FFFE marks a wide text and FFFF the long form.
    // Example: 70000 = 0x00011170 gives 70 11 01 00.
    const std::vector<Cas> cas{
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(octetsDeTexte(c.n).v(), c.prefixe);
        CEcrivainArchive e;
        e.ecrireTexte(std::string(c.n, 'a'));
        CLecteurArchive l(e.octets());
        EXPECT_EQ(l.lireTexte(), std::string(c.n, 'a'));
        // Nothing left over proves the reader consumed exactly the prefix and the text.
        EXPECT_EQ(l.restant(), 0u);
    }
}

TEST(Archive, CountsSwitchToTheLongFormAt65535) {
    CEcrivainArchive e;
    e.ecrireCompte(0);
    e.ecrireCompte(65534);
    e.ecrireCompte(65535);
    // A count below 65535 is one word; 65535 itself no longer fits beside the FFFF marker, so it
    // becomes FFFF followed by a 32-bit integer.
    EXPECT_EQ(e.octets(), CAttendu().mot(0).mot(65534).mot(0xFFFF).entier(65535).v());
    CLecteurArchive l(e.octets());
    EXPECT_EQ(l.lireCompte(), 0u);
    EXPECT_EQ(l.lireCompte(), 65534u);
    EXPECT_EQ(l.lireCompte(), 65535u);
}

TEST(Archive, TextsAreStoredInWindows1252) {
    CEcrivainArchive e;
    e.ecrireTexte("Mâle Ω");
    // 'â' is stored as its single byte E2, while 'Ω' has no byte in the page and is stored as '?',
    // which is also what reads back.
    EXPECT_EQ(e.octets(), CAttendu().texte("M\xE2le ?").v());
    CLecteurArchive l(e.octets());
    EXPECT_EQ(l.lireTexte(), "Mâle ?");
}

TEST(Archive, WideTextsAreReadAsEightBitText) {
    // "é€", a character the page lacks and a surrogate pair (a snake).
    const std::vector<std::uint16_t> unites{0x00E9, 0x20AC, 0x03A9, 0xD83D, 0xDC0D, 0x0041};
    CAttendu court;
    court.octet(0xFF).mot(0xFFFE).octet(static_cast<std::uint8_t>(unites.size()));
    for (std::uint16_t u : unites) {
        court.mot(u);
    }
    CLecteurArchive l(court.v());
    EXPECT_EQ(l.lireTexte(), "é€??A");
    EXPECT_EQ(l.restant(), 0u);

    // The length after the wide marker takes the three forms too.
    CAttendu long_;
    // 300 units exceed 254, so the unit count takes the FF-and-word form.
    long_.octet(0xFF).mot(0xFFFE).octet(0xFF).mot(300);
    for (int i = 0; i < 300; ++i) {
        long_.mot('z');
    }
    CLecteurArchive l2(long_.v());
    EXPECT_EQ(l2.lireTexte(), std::string(300, 'z'));
}

TEST(Archive, LengthsBeyondTheEndFailBeforeAnyAllocation) {
    // Each case announces more text than the bytes that follow hold, up to 0x7FFFFFFF wide units;
    // every one must end in FinDeFichier.
    const std::vector<std::vector<std::uint8_t>> cas{
        CAttendu().octet(5).octet('a'),                                                // short text
        CAttendu().octet(0xFF).mot(0xFFFF).entier(-1),                                 // 4 GiB text
        CAttendu().octet(0xFF).mot(0xFFFE).octet(0xFF).mot(0xFFFF).entier(0x7FFFFFFF), // wide
        CAttendu().octet(0xFF).mot(0xFFFE).octet(2).mot('a'), // odd wide length
    };
    for (const auto& octets : cas) {
        CLecteurArchive l(octets);
        EXPECT_EQ(genreDe([&] { l.lireTexte(); }), Genre::FinDeFichier);
    }
    // A list announcing more elements than bytes remain.
    std::vector<CFRepas> repas;
    // A list count in long form, 0x7FFFFFFF, followed by a single class descriptor and no objects.
    const CAttendu liste = CAttendu().mot(0xFFFF).entier(0x7FFFFFFF).classe("CFRepas");
    CLecteurArchive l(liste.v());
    EXPECT_EQ(genreDe([&] { l.liste("repas", repas); }), Genre::FinDeFichier);
    std::vector<std::string> textes;
    // A text list whose long-form count is -2 as a signed integer, with nothing after it.
    const CAttendu photos = CAttendu().mot(0xFFFF).entier(-2);
    CLecteurArchive l2(photos.v());
    EXPECT_EQ(genreDe([&] { l2.textes("photos", textes); }), Genre::FinDeFichier);
}

TEST(Archive, ObjectTagsAndTheirFailures) {
    const CAttendu unRepas = CAttendu().vides(7);
    struct Cas {
        const char* nom;
        CAttendu octets;
        Genre genre;
    };
    // Tag word 0 is an empty element, 0x8000 | i names class index i, a small value names an
    // object index, and 0x7FFF introduces a 32-bit tag whose top bit marks a class (0x80000009 is
    // class 9). The "schéma" case spells a descriptor by hand with schema word 1 and expects
    // MauvaisSchema.
    const std::vector<Cas> cas{
        {"classe inconnue", CAttendu().mot(1).classe("CFRepasX").ajouter(unRepas),
         Genre::MauvaiseClasse},
        {"autre classe que la liste", CAttendu().mot(1).classe("CFSoins").vides(5),
         Genre::MauvaiseClasse},
        {"élément vide", CAttendu().mot(1).mot(0), Genre::MauvaiseClasse},
        {"schéma", CAttendu().mot(1).mot(0xFFFF).mot(1).mot(7).brut("CFRepas").ajouter(unRepas),
         Genre::MauvaisSchema},
        {"classe jamais lue", CAttendu().mot(1).mot(0x8001), Genre::MauvaisIndex},
        {"classe d'index 0", CAttendu().mot(1).mot(0x8000), Genre::MauvaisIndex},
        {"objet jamais lu", CAttendu().mot(1).mot(5), Genre::MauvaisIndex},
        {"référence à un objet déjà lu",
         CAttendu().mot(2).classe("CFRepas").ajouter(unRepas).mot(2), Genre::MauvaisIndex},
        {"forme longue vers un objet déjà lu",
         CAttendu().mot(2).classe("CFRepas").ajouter(unRepas).mot(0x7FFF).entier(2),
         Genre::MauvaisIndex},
        {"forme longue vers une classe jamais lue",
         CAttendu().mot(1).mot(0x7FFF).entier(static_cast<std::int32_t>(0x80000009u)),
         Genre::MauvaisIndex},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<CFRepas> liste;
        CLecteurArchive l(c.octets.v());
        EXPECT_EQ(genreDe([&] { l.liste("repas", liste); }), c.genre);
    }
}

TEST(Archive, ClassTagRefersToTheClassIndexOnceTheClassIsKnown) {
    std::vector<CFRepas> repas(3);
    repas[1].date = "1/2/2004";
    CEcrivainArchive e;
    e.liste("repas", repas);
    // Class index 1, objects 2, 3 and 4.
    const CAttendu attendu = CAttendu()
                                 .mot(3)
                                 .classe("CFRepas")
                                 .vides(7)
                                 .mot(0x8001)
                                 .texte("1/2/2004")
                                 .vides(6)
                                 .mot(0x8001)
                                 .vides(7);
    // The descriptor takes index 1 and each meal the next index, so the later meals need only the
    // tag 0x8001 to name their class.
    EXPECT_EQ(e.octets(), attendu.v());
    std::vector<CFRepas> relus;
    CLecteurArchive l(e.octets());
    l.liste("repas", relus);
    EXPECT_EQ(relus, repas);
}

// The constructor argument bounds the indices: writer and reader both refuse index 3 under a limit
// of 2, and a limit of 3 reads both meals.
TEST(Archive, IndexSpaceIsLimited) {
    std::vector<CFRepas> repas(2);
    // Indices 1 (class) and 2 fit a limit of 2; the second meal needs 3.
    CEcrivainArchive e(2);
    EXPECT_EQ(genreDe([&] { e.liste("repas", repas); }), Genre::MauvaisIndex);

    CEcrivainArchive complet;
    complet.liste("repas", repas);
    std::vector<CFRepas> relus;
    CLecteurArchive l(complet.octets(), 2);
    EXPECT_EQ(genreDe([&] { l.liste("repas", relus); }), Genre::MauvaisIndex);
    std::vector<CFRepas> tous;
    CLecteurArchive assez(complet.octets(), 3);
    assez.liste("repas", tous);
    EXPECT_EQ(tous.size(), 2u);
}

TEST(Archive, RepeatedClassDescriptorsAreAccepted) {
    // Another writer may announce a class again; each announcement takes an index.
    const CAttendu octets = CAttendu()
                                .mot(2)
                                .classe("CFRepas")
                                .vides(7)
                                .classe("CFRepas")
                                .vides(7)
                                .mot(1)
                                .mot(0x8003)
                                .vides(7);
    // Index state persists across liste calls on one reader: descriptors take indices 1 and 3,
    // meals 2 and 4, so the second list's 0x8003 names the second descriptor.
    CLecteurArchive l(octets.v());
    std::vector<CFRepas> repas;
    l.liste("repas", repas);
    std::vector<CFRepas> encore;
    l.liste("repas", encore);
    EXPECT_EQ(repas.size(), 2u);
    EXPECT_EQ(encore.size(), 1u);
}
