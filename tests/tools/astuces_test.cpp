/*
 * Checks the tips-file reader: nombreAstuces takes the count from a first line of the form "Nombre
 * d'astuces : N", and astuce returns the text between the "#<" header and "#>" of the tip whose
 * number matches, or "Failed".
 */
#include "tools/coeur/astuces.h"

#include <gtest/gtest.h>

namespace {

const std::string kFichier = "Nombre d'astuces : 2\n"
                             "#<\n0-Premiere astuce.#>\n"
                             "texte hors astuce\n"
                             "#<\n1-Deux lignes,\net un #x diese : #### fin.#>\n";

} // namespace

TEST(Astuces, CountFromTheFirstLine) {
    EXPECT_EQ(nombreAstuces(kFichier), std::optional(2));
    EXPECT_EQ(nombreAstuces("Nombre d'astuces : 0\n"), std::optional(0));
    EXPECT_EQ(nombreAstuces(""), std::nullopt);
    // A file whose first line is not the count line gives no count.
    EXPECT_EQ(nombreAstuces("#<\n0-x#>\n"), std::nullopt);
}

TEST(Astuces, LookupKeepsTextAndLineBreaksAndTheHashEscape) {
    EXPECT_EQ(astuce(kFichier, 0), "Premiere astuce.");
    // Inside a tip each "#" is dropped and the character after it is kept, so "#x" gives "x" and
    // "####" gives "##"; line breaks stay.
    EXPECT_EQ(astuce(kFichier, 1), "Deux lignes,\net un x diese : ## fin.");
    EXPECT_EQ(astuce(kFichier, 2), "Failed");
    EXPECT_EQ(astuce("", 0), "Failed");
    // The last tip needs the character after its "#>".
    EXPECT_EQ(astuce("#<\n0-fin#>", 0), "Failed");
    EXPECT_EQ(astuce("#<\n0-fin#>\n", 0), "fin");
    // A header without a number gives the tip the number -1.
    EXPECT_EQ(astuce("#<\nsans numero#>\n", -1), "sans numero");
}
