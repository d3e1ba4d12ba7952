#include "cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string tous;
    for (int b = 0; b < 256; ++b) {
        tous.push_back(static_cast<char>(b));
    }
    EXPECT_EQ(utf8VersCp1252(cp1252VersUtf8(tous)), tous);
}

TEST(Cp1252, DecodesThePageToUnicode) {
    EXPECT_EQ(cp1252VersUtf8("\x80"), "\u20AC");
    EXPECT_EQ(cp1252VersUtf8("\x9F"), "\u0178");
    EXPECT_EQ(cp1252VersUtf8("M\xE2le"), "Mâle");
    EXPECT_EQ(cp1252VersUtf8("\xA0"), "\u00A0");
    // The five unassigned bytes become the C1 controls of the same value.
    for (const char* c : {"\x81", "\x8D", "\x8F", "\x90", "\x9D"}) {
        const char32_t attendu = static_cast<unsigned char>(c[0]);
        std::string utf8;
        ajouterUtf8(attendu, utf8);
        EXPECT_EQ(cp1252VersUtf8(c), utf8);
    }
}

TEST(Cp1252, WritesQuestionMarkForWhatThePageCannotHold) {
    EXPECT_EQ(utf8VersCp1252("Œuf à 3 €"), "\x8C"
                                           "uf \xE0 3 \x80");
    EXPECT_EQ(utf8VersCp1252("Ωmega 🐍"), "?mega ?");
    // Bytes that are not UTF-8 at all: a lone continuation byte, a truncated
    // sequence, an overlong form and an encoded surrogate.
    EXPECT_EQ(utf8VersCp1252("a\x80z"), "a?z");
    EXPECT_EQ(utf8VersCp1252("a\xC3"), "a?");
    EXPECT_EQ(utf8VersCp1252("\xC0\xAF"), "??");
    EXPECT_EQ(utf8VersCp1252("\xED\xA0\x80"), "???");
}
