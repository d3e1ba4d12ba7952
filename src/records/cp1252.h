#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Archives hold Windows-1252 text; the program works in UTF-8. The mapping is
// a bijection over all 256 bytes (the five unassigned bytes map to the C1
// controls of the same value), so any byte string survives a round trip.

// True when every byte is below 0x80: such text is the same in both encodings.
bool estAscii(std::string_view texte);

// Appends the UTF-8 form of the Windows-1252 bytes.
void cp1252VersUtf8(std::string_view octets, std::string& sortie);
std::string cp1252VersUtf8(std::string_view octets);

// Appends the Windows-1252 form of a UTF-8 text. A character that Windows-1252
// cannot hold, or a byte that is not valid UTF-8, becomes '?'.
void utf8VersCp1252(std::string_view texte, std::string& sortie);
std::string utf8VersCp1252(std::string_view texte);

// Windows-1252 byte for a Unicode code point, or '?' when it has none.
char cp1252DepuisUnicode(char32_t point);

// Appends a code point to a UTF-8 string.
void ajouterUtf8(char32_t point, std::string& sortie);

// Decodes one UTF-8 character at `pos`, advancing it; returns U+FFFD for an
// invalid sequence (advancing by one byte).
char32_t lireUtf8(std::string_view texte, std::size_t& pos);

// Whether the bytes are valid UTF-8.
bool estUtf8(std::string_view octets);

// A text file's content in UTF-8: as it is when it is valid UTF-8, else
// read as Windows-1252.
std::string texteDeFichier(std::string_view octets);

// Equal texts when case is ignored, for the letters of Windows-1252.
bool egauxSansCasse(std::string_view a, std::string_view b);

// The key of the alphabetical order, and of comparisons that ignore case
// and accents: lower case, Latin accents removed.
std::string cleAlphabetique(std::string_view texte);
