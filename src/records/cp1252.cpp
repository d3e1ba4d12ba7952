/*
 * Converts text between Windows-1252 bytes and UTF-8, and offers a case-blind comparison and an
 * accent-free sort key over UTF-8. Bytes below 0x80 are the same in both encodings, bytes 0xA0 to
 * 0xFF equal their code point, and only 0x80 to 0x9F go through kPlage80. Each converter first
 * tries estAscii and, when it holds, copies its input unchanged. lireUtf8 is the one decoder: the
 * UTF-8 to Windows-1252 path, estUtf8 and egauxSansCasse all step through text with it.
 */
#include "cp1252.h"

#include <array>
#include <cstring>
#include <optional>

namespace {

// Code points of bytes 0x80 to 0x9F; the rest of the page is Latin-1.
constexpr std::array<char16_t, 32> kPlage80{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Returned by lireUtf8 for any bad sequence; estUtf8 tells it apart from a real U+FFFD in the text
// by looking at the bytes that were consumed.
constexpr char32_t kRemplacement = 0xFFFD;

} // namespace

bool estAscii(std::string_view texte) {
    // Eight bytes at a time: most texts of a fiche are plain ASCII.
    std::size_t i = 0;
    // Any byte with its top bit set makes the masked word non-zero; memcpy reads the eight bytes
    // whatever their alignment.
    for (; i + 8 <= texte.size(); i += 8) {
        std::uint64_t bloc;
        std::memcpy(&bloc, texte.data() + i, 8);
        if ((bloc & 0x8080808080808080ull) != 0) {
            return false;
        }
    }
    // The last zero to seven bytes, one at a time.
    for (; i < texte.size(); ++i) {
        if (static_cast<unsigned char>(texte[i]) >= 0x80) {
            return false;
        }
    }
    return true;
}

// Encodes in one to four bytes by range; the lead byte carries the length, and each further byte
// carries six bits under the 10 in its top bits. Example: 0xE9 gives 0xC0|(0xE9>>6) = 0xC3, then
// 0x80|(0xE9&0x3F) = 0xA9.
void ajouterUtf8(char32_t point, std::string& sortie) {
    if (point < 0x80) {
        sortie.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        sortie.push_back(static_cast<char>(0xC0 | (point >> 6)));
        sortie.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        sortie.push_back(static_cast<char>(0xE0 | (point >> 12)));
        sortie.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        sortie.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        sortie.push_back(static_cast<char>(0xF0 | (point >> 18)));
        sortie.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        sortie.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        sortie.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

// Precondition: pos < texte.size(); callers loop while that holds. Every outcome advances pos by
// at least one byte, so those loops always end.
char32_t lireUtf8(std::string_view texte, std::size_t& pos) {
    const auto octet = [&](std::size_t i) { return static_cast<unsigned char>(texte[i]); };
    const unsigned char tete = octet(pos);
    if (tete < 0x80) {
        ++pos;
        return tete;
    }
    std::size_t suite = 0;
    char32_t point = 0;
    char32_t minimum = 0;
    // The lead byte fixes how many continuation bytes follow and the smallest code point that
    // length may encode; a stray continuation byte, or a lead of 0xF8 and above, falls to the
    // else.
    if ((tete & 0xE0) == 0xC0) {
        suite = 1;
        point = tete & 0x1F;
        minimum = 0x80;
    } else if ((tete & 0xF0) == 0xE0) {
        suite = 2;
        point = tete & 0x0F;
        minimum = 0x800;
    } else if ((tete & 0xF8) == 0xF0) {
        suite = 3;
        point = tete & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return kRemplacement;
    }
    // The sequence needs bytes pos to pos+suite; when they run past the end, only the lead byte is
    // consumed.
    if (pos + suite >= texte.size()) {
        ++pos;
        return kRemplacement;
    }
    for (std::size_t i = 1; i <= suite; ++i) {
        const unsigned char c = octet(pos + i);
        if ((c & 0xC0) != 0x80) {
            ++pos;
            return kRemplacement;
        }
        point = (point << 6) | (c & 0x3F);
    }
    // Overlong forms (below minimum), values past U+10FFFF and surrogates are refused. Example: C0
    // 80 decodes to 0, below 0x80, so it yields U+FFFD and pos moves by one.
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        ++pos;
        return kRemplacement;
    }
    pos += suite + 1;
    return point;
}

// The Latin-1 range maps to itself; any other point is searched for linearly in kPlage80, and its
// byte is 0x80 plus the position found.
char cp1252DepuisUnicode(char32_t point) {
    if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) {
        return static_cast<char>(point);
    }
    for (std::size_t i = 0; i < kPlage80.size(); ++i) {
        if (kPlage80[i] == point) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

void cp1252VersUtf8(std::string_view octets, std::string& sortie) {
    if (estAscii(octets)) {
        sortie.append(octets);
        return;
    }
    for (unsigned char c : octets) {
        if (c < 0x80) {
            sortie.push_back(static_cast<char>(c));
        } else if (c < 0xA0) {
            // Bytes 0x80 to 0x9F index kPlage80 from its start.
            ajouterUtf8(kPlage80[c - 0x80], sortie);
        } else {
            ajouterUtf8(c, sortie);
        }
    }
}

std::string cp1252VersUtf8(std::string_view octets) {
    std::string sortie;
    cp1252VersUtf8(octets, sortie);
    return sortie;
}

void utf8VersCp1252(std::string_view texte, std::string& sortie) {
    if (estAscii(texte)) {
        sortie.append(texte);
        return;
    }
    std::size_t pos = 0;
    // Each decoded character gives exactly one output byte; the U+FFFD of a bad sequence ends up
    // as '?' through cp1252DepuisUnicode.
    while (pos < texte.size()) {
        sortie.push_back(cp1252DepuisUnicode(lireUtf8(texte, pos)));
    }
}

std::string utf8VersCp1252(std::string_view texte) {
    std::string sortie;
    utf8VersCp1252(texte, sortie);
    return sortie;
}

bool estUtf8(std::string_view octets) {
    std::size_t pos = 0;
    while (pos < octets.size()) {
        const std::size_t avant = pos;
        // A U+FFFD counts as genuine only when the consumed bytes are its own three-byte form; a
        // bad sequence consumes a single byte, which can never match them.
        if (lireUtf8(octets, pos) == kRemplacement &&
            octets.substr(avant, pos - avant) != "\uFFFD") {
            return false;
        }
    }
    return true;
}

std::string texteDeFichier(std::string_view octets) {
    // Any text that is not valid UTF-8 is read as Windows-1252, which accepts every byte string.
    return estUtf8(octets) ? std::string(octets) : cp1252VersUtf8(octets);
}

namespace {

// Lowers A to Z, 0xC0 to 0xDE except 0xD7, and four letters above 0xFF: 0x178 maps down to 0xFF,
// the other three up by one. Anything else is unchanged.
char32_t minuscule(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return c + 0x20;
    }
    switch (c) {
    case 0x0152:
    case 0x0160:
    case 0x017D:
        return c + 1;
    case 0x0178:
        return 0xFF;
    default:
        return c;
    }
}

} // namespace

bool egauxSansCasse(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    // Both texts are decoded in step, one character from each, so their lengths in bytes may
    // differ. Example: 0xC9 and 0xE9, each two bytes, compare equal.
    while (i < a.size() && j < b.size()) {
        if (minuscule(lireUtf8(a, i)) != minuscule(lireUtf8(b, j))) {
            return false;
        }
    }
    // Equal only when both are used up; a proper prefix is not equal.
    return i == a.size() && j == b.size();
}

namespace {

// The letters of U+00C0 to U+00FF without their accent, lower case; '\0'
// for the two signs, which keep their code.
constexpr char kSansAccent[] = "aaaaaaaceeeeiiii"
                               "dnooooo\0ouuuuyts"
                               "aaaaaaaceeeeiiii"
                               "dnooooo\0ouuuuyty";

// The Latin letter of two UTF-8 bytes that starts at `i` (U+00C0 to U+017F);
// none for anything else.
std::optional<char32_t> lettreLatine(std::string_view t, std::size_t i) {
    const auto c = static_cast<unsigned char>(t[i]);
    // Only lead bytes 0xC3 (U+00C0 to U+00FF) and 0xC5 (U+0140 to U+017F) are taken; any other
    // byte is copied by the caller.
    if ((c != 0xC3 && c != 0xC5) || i + 1 >= t.size()) {
        return std::nullopt;
    }
    const auto suite = static_cast<unsigned char>(t[i + 1]);
    if ((suite & 0xC0) != 0x80) {
        return std::nullopt;
    }
    // Example: C3 89 gives ((0xC3&0x1F)<<6)|(0x89&0x3F) = (3<<6)|9 = 0xC9.
    return static_cast<char32_t>(((c & 0x1F) << 6) | (suite & 0x3F));
}

} // namespace

// Bytes outside those two-byte letters are copied, with only A to Z lowered; when a letter is
// found, ++i consumes its second byte.
std::string cleAlphabetique(std::string_view texte) {
    std::string cle;
    cle.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        const std::optional<char32_t> lettre = lettreLatine(texte, i);
        if (!lettre) {
            cle.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
            continue;
        }
        ++i;
        // 0x152 and 0x153 each become two letters.
        if (*lettre == 0x152 || *lettre == 0x153) {
            cle.append("oe");
        } else if (*lettre >= 0xC0 && *lettre <= 0xFF && kSansAccent[*lettre - 0xC0] != '\0') {
            cle.push_back(kSansAccent[*lettre - 0xC0]);
            // 0xC6 and 0xE6 also gain an 'e', and 0xDF an 's'.
            if (*lettre == 0xC6 || *lettre == 0xE6) {
                cle.push_back('e');
            } else if (*lettre == 0xDF) {
                cle.push_back('s');
            }
        } else {
            // The other letters of lead 0xC5, and the two signs, keep their two original bytes,
            // unlowered.
            cle.append(texte.substr(i - 1, 2));
        }
    }
    return cle;
}
