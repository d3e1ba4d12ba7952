/*
 * Checks whole-fiche reading and writing across every format version against byte images that
 * ficheOracle builds field by field. Each version must read with defaults in the fields it lacks
 * and save in the current layout; other tests cover class-index sharing between nested lists, the
 * long class tag, the genealogy tree written in pre-order with a depth limit, refusal of damaged
 * or trailing bytes by error kind, and dating a fiche's creation on first opening.
 */
#include "erreurarchive.h"
#include "fichierfiche.h"
#include "octets.h"

#include <gtest/gtest.h>

namespace {

using Genre = CErreurArchive::Genre;

// Bytes of a fiche laid out at `version`, written by hand from the format,
// with values only in the fields that a fiche of version `contenu` has:
// the others hold their defaults. A file of version V reads to the fiche of
// ficheOracle(V, V), which saves as ficheOracle(33, V).
CAttendu ficheOracle(int version, int contenu) {
    // a(depuis) says whether content of version `contenu` has a field added in `depuis`; valeur
    // gives that field's value or an empty text, so one image serves both the file as read and the
    // file as saved.
    const auto a = [contenu](int depuis) { return contenu >= depuis; };
    const auto valeur = [&](int depuis, std::string_view v) { return a(depuis) ? v : ""; };
    CAttendu o;
    o.entier(version);
    // From version 15 a read-only flag and a password follow the version.
    if (version >= 15) {
        o.entier(a(15) ? 1 : 0).texte(valeur(15, "secret"));
    }
    if (version >= 17) {
        o.entier(a(17) ? 2 : 0);
    }
    // From version 30, three creation-date integers; without content they hold 1, 1, 1, the values
    // an empty fiche also writes.
    if (version >= 30) {
        a(30) ? o.entier(3).entier(4).entier(2005) : o.entier(1).entier(1).entier(1);
    }
    // Below version 12 the fiche is its version alone, which lireFiche accepts as a complete
    // fiche.
    if (version < 12) {
        return o;
    }
    // The general record's fields; "Mâle" is written as Windows-1252 bytes, as the archive stores
    // texts.
    o.texte(valeur(12, "Boa")).texte(valeur(12, "constrictor")).vides(2);
    o.texte(valeur(12, "M\xE2le")).vides(4).texte(valeur(12, "1/2/2003")).vides(1);
    if (version >= 16) {
        o.texte(valeur(16, "Am\xE9rique")).vides(4);
    }
    if (version >= 20) {
        o.texte(valeur(20, "Rongeurs"));
    }
    if (version >= 23) {
        o.texte(valeur(23, "Aglyphe"));
    }
    if (version >= 24) {
        o.texte(valeur(24, "Non"));
    }
    if (version >= 25) {
        o.texte(valeur(25, "Oui")).texte(valeur(25, "3"));
    }
    if (version >= 26) {
        o.texte(valeur(26, "?"));
    }
    if (version >= 27) {
        o.texte(valeur(27, "3 ans")).vides(12);
    }
    if (version >= 28) {
        o.texte(valeur(28, "5"));
    }
    // Version 31 adds three integers, always 0 in these images.
    if (version >= 31) {
        o.entier(0).entier(0).entier(0);
    }
    if (version >= 32) {
        o.texte(valeur(32, "?"));
    }
    // The meal list: count, CFRepas descriptor and one meal whose last field, from version 19, is
    // read back into rapportCaP.
    if (a(12)) {
        o.mot(1).classe("CFRepas").texte("1/2/2004").texte("Souris").texte("2").texte("30");
        o.vides(1).texte("12 : 0 : 0");
        if (version >= 19) {
            o.texte(valeur(19, "1,5"));
        }
    } else {
        o.mot(0);
    }
    // The empty list between meals and care, matched by the mot(0) that follows the meal list in
    // the other tests' images.
    o.mot(0);
    a(12) ? o.mot(1).classe("CFSoins").texte("3/2/2004").texte("Mue difficile").vides(3) : o.mot(0);
    o.mot(0);
    if (version >= 13) {
        o.mot(0);
    }
    if (version >= 14) {
        if (a(14)) {
            // One terrarium holding one CFVariations record; the terrarium's name field exists
            // only from version 18.
            o.mot(1).classe("CFTerrarium").entier(7).texte("1/1/2000").vides(17);
            if (version >= 18) {
                o.texte(valeur(18, "Grand"));
            }
            o.mot(1).classe("CFVariations").texte("5/5/2005").entier(1).texte("+10");
        } else {
            o.mot(0);
        }
        o.mot(0);
    }
    if (version >= 21) {
        a(21) ? o.mot(1).classe("CFQuotidien").texte("6/6/2006").texte("Mue").vides(1) : o.mot(0);
    }
    if (version >= 22) {
        o.texte(valeur(22, "Neurotoxique")).vides(12);
    }
    if (version >= 25) {
        o.mot(0);
    }
    if (version >= 29) {
        a(29) ? o.mot(1).texte("photo.jpg") : o.mot(0);
    }
    if (version >= 33) {
        // From version 33 the display mode is stored; older files read with the default 0x7FFF,
        // which is then saved.
        o.entier(a(33) ? 0x0105 : 0x7FFF);
    }
    return o;
}

// Same scheme as the archive tests: the kind of CErreurArchive thrown, or a recorded failure.
Genre genreDe(const std::vector<std::uint8_t>& octets) {
    try {
        lireFiche(octets);
    } catch (const CErreurArchive& e) {
        return e.genre();
    }
    ADD_FAILURE() << "la lecture devait échouer";
    return Genre::Format;
}

// A general record with only its genre set: its other fields empty, father flag 0, mother flag 0,
// descendant count 0, then one closing byte.
CAttendu feuille(std::string_view genre) {
    return CAttendu().texte(genre).vides(35).entier(0).entier(0).entier(0).vides(1);
}

} // namespace

TEST(Fiche, EmptyFicheBytes) {
    CFicheVivadex fiche;
    CAttendu attendu;
    // Version 33, read-only 0, empty password, an integer 0, creation date 1, 1, 1, then the
    // general record's empty fields and its three zero genealogy integers.
    attendu.entier(33).entier(0).vides(1).entier(0).entier(1).entier(1).entier(1);
    attendu.vides(36).entier(0).entier(0).entier(0).vides(1);
    // Eight empty list counts in a row, matching an empty fiche's lists.
    for (int i = 0; i < 8; ++i) {
        attendu.mot(0);
    }
    attendu.vides(13).mot(0).mot(0).entier(0x7FFF);
    EXPECT_EQ(ecrireFiche(fiche), attendu.v());
}

TEST(Fiche, EveryVersionReadsWithItsDefaultsAndSavesAsCurrent) {
    for (int version :
         {5, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 25, 27, 29, 30, 31, 32, 33}) {
        SCOPED_TRACE(version);
        // A file of each version read with that version's content keeps its version in versionLue,
        // while the fiche takes kVersionFiche and saves to the version-33 layout holding only the
        // fields that version had.
        CFicheLue lue = lireFiche(ficheOracle(version, version).v());
        EXPECT_EQ(lue.versionLue, version);
        EXPECT_EQ(lue.fiche.version, kVersionFiche);
        EXPECT_EQ(ecrireFiche(lue.fiche), ficheOracle(33, version).v());
    }
}

TEST(Fiche, OldFicheFieldsLandWhereTheyBelong) {
    const CFicheLue v18 = lireFiche(ficheOracle(18, 18).v());
    EXPECT_EQ(v18.fiche.general.sexe, "Mâle");
    EXPECT_EQ(v18.fiche.general.distribution, "Amérique");
    EXPECT_EQ(v18.fiche.general.regime, "");
    ASSERT_EQ(v18.fiche.repas.size(), 1u);
    EXPECT_EQ(v18.fiche.repas[0].heure, "12 : 0 : 0");
    EXPECT_EQ(v18.fiche.repas[0].rapportCaP, "");
    ASSERT_EQ(v18.fiche.terrariums.size(), 1u);
    EXPECT_EQ(v18.fiche.terrariums[0].nom, "Grand");
    ASSERT_EQ(v18.fiche.terrariums[0].variations.size(), 1u);
    EXPECT_EQ(v18.fiche.terrariums[0].variations[0].valeur, "+10");
    // Version 18 has no display mode, so the default 0x7FFF must be present after reading.
    EXPECT_EQ(v18.fiche.modeAffichage, 0x7FFF);

    const CFicheLue v14 = lireFiche(ficheOracle(14, 14).v());
    EXPECT_EQ(v14.fiche.lectureSeule, 0);
    EXPECT_EQ(v14.fiche.motDePasse, "");
    EXPECT_EQ(v14.fiche.terrariums[0].nom, "");
    EXPECT_EQ(v14.fiche.terrariums[0].variations[0].typeVariation, 1);
    EXPECT_TRUE(v14.fiche.quotidiens.empty());
    EXPECT_EQ(v14.fiche.danger, CFDanger());

    const CFicheLue v11 = lireFiche(ficheOracle(11, 11).v());
    EXPECT_EQ(v11.versionLue, 11);
    CFicheVivadex vide;
    // A version-11 file carries no fields, so it reads to exactly an empty fiche.
    EXPECT_EQ(v11.fiche, vide);
}

TEST(Fiche, NewerVersionsReadAsCurrent) {
    // A newer version than the current one reads as the current layout while versionLue keeps 40.
    const CFicheLue lue = lireFiche(ficheOracle(40, 33).v());
    EXPECT_EQ(lue.versionLue, 40);
    EXPECT_EQ(ecrireFiche(const_cast<CFicheVivadex&>(lue.fiche)), ficheOracle(33, 33).v());
}

TEST(Fiche, VariationsShareOneClassIndexAcrossTerrariums) {
    CFicheVivadex fiche;
    fiche.terrariums.resize(3);
    fiche.terrariums[1].variations.resize(2);
    fiche.terrariums[2].variations.resize(1);
    const CAttendu terrarium = CAttendu().entier(0).vides(19);
    const CAttendu variation = CAttendu().vides(1).entier(0).vides(1);
    // CFTerrarium is class 1; CFVariations, first met in the second
    // terrarium, is class 4.
    CAttendu liste;
    // Indices run across the nested lists of one write: CFTerrarium takes 1, the first terrarium
    // 2, the second 3, CFVariations 4, its two variations 5 and 6, and the third terrarium 7,
    // whose variation is tagged 0x8004.
    liste.mot(3).classe("CFTerrarium").ajouter(terrarium).mot(0);
    liste.mot(0x8001).ajouter(terrarium).mot(2).classe("CFVariations").ajouter(variation);
    liste.mot(0x8004).ajouter(variation);
    liste.mot(0x8001).ajouter(terrarium).mot(1).mot(0x8004).ajouter(variation);

    const COctets octets = ecrireFiche(fiche);
    const auto& v = octets;
    // The lists sit among the fiche's other bytes, so the image is searched for rather than
    // compared at a fixed offset.
    EXPECT_NE(std::search(v.begin(), v.end(), liste.v().begin(), liste.v().end()), v.end());
    EXPECT_EQ(lireFiche(v).fiche, fiche);
}

TEST(Fiche, ClassesFirstMetBeyond32767IndicesUseTheLongTag) {
    CFicheVivadex fiche;
    fiche.repas.resize(65535);
    fiche.soins.resize(2);
    fiche.soins[1].note = "n";
    // Meals take indices 1 to 65536; CFSoins is class 65537.
    CAttendu attendu;
    attendu.entier(33).entier(0).vides(1).entier(0).entier(1).entier(1).entier(1);
    attendu.vides(36).entier(0).entier(0).entier(0).vides(1);
    attendu.mot(0xFFFF).entier(65535).classe("CFRepas").vides(7);
    for (int i = 1; i < 65535; ++i) {
        attendu.mot(0x8001).vides(7);
    }
    attendu.mot(0);
    attendu.mot(2).classe("CFSoins").vides(5);
    // Index 65537 is too large for the 0x8000 | i tag, so the second care record names its class
    // with 0x7FFF and 0x80000000 | 65537.
    attendu.mot(0x7FFF).entier(static_cast<std::int32_t>(0x80000000u | 65537)).vides(2);
    attendu.texte("n").vides(2);
    for (int i = 0; i < 5; ++i) {
        attendu.mot(0);
    }
    attendu.vides(13).mot(0).mot(0).entier(0x7FFF);

    const COctets octets = ecrireFiche(fiche);
    EXPECT_EQ(octets, attendu.v());
    EXPECT_EQ(lireFiche(octets).fiche, fiche);
}

TEST(Fiche, GenealogyIsWrittenInPreOrder) {
    CFicheVivadex fiche;
    fiche.general.genre = "A";
    fiche.general.pere.creer().genre = "P";
    fiche.general.descendants.emplace_back().genre = "D";
    CAttendu general;
    general.texte("A").vides(35).entier(1).ajouter(feuille("P").v()).entier(0);
    general.entier(1).ajouter(feuille("D").v()).vides(1);
    const COctets octets = ecrireFiche(fiche);
    const auto& v = octets;
    // Pre-order: the animal's fields, father flag and the father's whole record, mother flag, then
    // descendant count and each descendant. The general record starts at byte 25, after six 4-byte
    // integers and the one-byte empty password.
    EXPECT_TRUE(std::equal(general.v().begin(), general.v().end(), v.begin() + 4 * 6 + 1));
}

TEST(Fiche, ThreeGenerationGenealogyRoundTrips) {
    CFicheVivadex fiche;
    CFGeneral& animal = fiche.general;
    animal.genre = "Python";
    animal.dateDepart = "?";
    CFGeneral& pere = animal.pere.creer();
    pere.petitNom = "Pere";
    pere.pere.creer().petitNom = "Grand-pere";
    pere.mere.creer().petitNom = "Grand-mere paternelle";
    animal.mere.creer().petitNom = "Mere";
    CFGeneral& fils = animal.descendants.emplace_back();
    fils.petitNom = "Fils";
    fils.descendants.emplace_back().petitNom = "Petit-fils";
    fils.descendants.emplace_back().petitNom = "Petite-fille";
    animal.descendants.emplace_back().petitNom = "Fille";

    const CFicheLue lue = lireFiche(ecrireFiche(fiche));
    EXPECT_EQ(lue.fiche, fiche);
    EXPECT_EQ(lue.fiche.general.pere->mere->petitNom, "Grand-mere paternelle");
    EXPECT_EQ(lue.fiche.general.descendants[0].descendants[1].petitNom, "Petite-fille");
    EXPECT_FALSE(lue.fiche.general.descendants[1].pere);
}

TEST(Fiche, GenealogyDeeperThanAThousandGenerationsIsRefused) {
    // Builds a chain of `ancetres` fathers: each record opens with its fields and father flag 1,
    // the last has none, and each then closes with mother flag 0, descendant count 0 and its
    // closing byte.
    const auto octetsDeLignee = [](int ancetres) {
        CAttendu o;
        o.entier(33).entier(0).vides(1).entier(0).entier(1).entier(1).entier(1);
        for (int i = 0; i < ancetres; ++i) {
            o.vides(36).entier(1);
        }
        o.vides(36).entier(0).entier(0).entier(0).vides(1);
        for (int i = 0; i < ancetres; ++i) {
            o.entier(0).entier(0).vides(1);
        }
        for (int i = 0; i < 8; ++i) {
            o.mot(0);
        }
        return o.vides(13).mot(0).mot(0).entier(0x7FFF);
    };
    // A chain of 999 fathers reads; 1000 is refused as Format, and writing a fiche 1000 fathers
    // deep is refused with the same kind.
    EXPECT_NO_THROW(lireFiche(octetsDeLignee(999).v()));
    EXPECT_EQ(genreDe(octetsDeLignee(1000).v()), Genre::Format);

    CFicheVivadex fiche;
    CFGeneral* noeud = &fiche.general;
    for (int i = 0; i < 1000; ++i) {
        noeud = &noeud->pere.creer();
    }
    try {
        ecrireFiche(fiche);
        ADD_FAILURE() << "l'écriture devait échouer";
    } catch (const CErreurArchive& e) {
        EXPECT_EQ(e.genre(), Genre::Format);
    }
}

TEST(Fiche, DamagedFichesAreRefusedWhole) {
    const CAttendu bonne = ficheOracle(33, 33);
    // Every prefix of a valid fiche, from 0 bytes to one short of whole, must fail with
    // FinDeFichier, so no truncated file yields a partial fiche.
    for (std::size_t n = 0; n < bonne.v().size(); ++n) {
        const std::vector<std::uint8_t> tronquee(bonne.v().begin(), bonne.v().begin() + n);
        ASSERT_EQ(genreDe(tronquee), Genre::FinDeFichier) << "tronquée à " << n;
    }

    CAttendu presence;
    presence.entier(31).entier(0).vides(1).entier(0).entier(1).entier(1).entier(1);
    // A father flag of 2 is neither 0 nor 1, so the reader refuses it as Format.
    presence.vides(36).entier(2);
    EXPECT_EQ(genreDe(presence.v()), Genre::Format);

    CAttendu negatif;
    negatif.entier(31).entier(0).vides(1).entier(0).entier(1).entier(1).entier(1);
    // A negative descendant count is refused as Format.
    negatif.vides(36).entier(0).entier(0).entier(-1);
    EXPECT_EQ(genreDe(negatif.v()), Genre::Format);

    // A care record inside the meal list.
    CAttendu intrus;
    // At version 12 the 11 zero bytes stand for the empty fields before the meal list, so a care
    // record lands where a meal belongs and raises MauvaiseClasse.
    intrus.entier(12).vides(11).mot(1).classe("CFSoins").vides(5);
    EXPECT_EQ(genreDe(intrus.v()), Genre::MauvaiseClasse);
}

TEST(Fiche, FirstOpeningDatesTheCreation) {
    CFicheVivadex fiche;
    CFicheLue lue = lireFiche(ecrireFiche(fiche));
    // A fiche saved without a creation date reads back with the default day 1.
    EXPECT_EQ(lue.fiche.jourCreation, 1);
    daterCreation(lue.fiche, CMoment{2026, 12, 12});
    EXPECT_EQ(lue.fiche.jourCreation, 12);
    EXPECT_EQ(lue.fiche.moisCreation, 12);
    EXPECT_EQ(lue.fiche.anneeCreation, 2026);
    // The date is set only while it is still the default, so this second call leaves 2026.
    daterCreation(lue.fiche, CMoment{2030, 1, 2});
    EXPECT_EQ(lue.fiche.anneeCreation, 2026);
}

TEST(Fiche, WhatCannotBeReadWholeIsRefused) {
    const std::vector<std::uint8_t> bonne = ficheOracle(33, 33).v();
    auto collees = bonne;
    collees.insert(collees.end(), bonne.begin(), bonne.end());
    auto unOctetDeTrop = bonne;
    unOctetDeTrop.push_back(0);
    // One bit flipped in the version: 33 reads as 1, whose fiche is the
    // version alone, and the rest is left over.
    auto version1 = bonne;
    // 33 is 0x21; with byte 0 set to 0x01 the fiche reads as version 1, whose fiche is only its
    // first 4 bytes, and the rest is left over.
    version1[0] = 0x01;
    struct Cas {
        const char* nom;
        std::vector<std::uint8_t> octets;
    };
    const Cas cas[] = {
        {"deux fiches collées", collees},
        {"un octet de trop", unOctetDeTrop},
        {"version 33 lue 1", version1},
        {"version 0", CAttendu().entier(0).v()},
        {"version négative", CAttendu().entier(-33).v()},
    };
    for (const Cas& c : cas) {
        // Leftover bytes, a version of 0 and a negative version are all refused as Format.
        EXPECT_EQ(genreDe(c.octets), Genre::Format) << c.nom;
    }
    // A fiche of version 1 to 11 is its version alone, and reads.
    EXPECT_EQ(lireFiche(CAttendu().entier(11).v()).versionLue, 11);
}
