/*
 * Parses the text of the tips file. nombreAstuces reads the count from the header line. astuce
 * walks the whole text once as a small state machine over "#" escapes: it gathers characters and
 * returns the gathered text when the end marker of the tip with the requested number is passed.
 */
#include "astuces.h"

#include "valeurs.h"

#include <algorithm>

namespace {

constexpr std::string_view kEntete = "Nombre d'astuces :";

// Reads "%d-" at `pos`, as scanf would: blanks, a number and its hyphen.
int lireNumero(std::string_view contenu, std::size_t& pos) {
    while (pos < contenu.size() && estBlanc(contenu[pos])) {
        ++pos;
    }
    const std::size_t debut = pos;
    long long numero = 0;
    while (pos < contenu.size() && estChiffre(contenu[pos])) {
        // Clamping at 2^40 keeps a long run of digits from overflowing long long.
        numero = std::min(numero * 10 + (contenu[pos] - '0'), 1LL << 40);
        ++pos;
    }
    if (pos == debut) {
        // Without a digit the result is -1, which matches no tip number drawn from 0 upward.
        return -1;
    }
    if (pos < contenu.size() && contenu[pos] == '-') {
        ++pos;
    }
    return numero > (1LL << 31) ? -1 : static_cast<int>(numero);
}

} // namespace

std::optional<int> nombreAstuces(std::string_view contenu) {
    if (contenu.substr(0, kEntete.size()) != kEntete) {
        return std::nullopt;
    }
    std::size_t pos = kEntete.size();
    // Only spaces are skipped here, not tabs or other blanks.
    while (pos < contenu.size() && contenu[pos] == ' ') {
        ++pos;
    }
    const std::size_t debut = pos;
    int nombre = 0;
    // Reading stops once the value reaches 100000, so "Nombre d'astuces : 1234567" gives 123456.
    while (pos < contenu.size() && estChiffre(contenu[pos]) && nombre < 100000) {
        nombre = nombre * 10 + (contenu[pos] - '0');
        ++pos;
    }
    if (pos == debut) {
        return std::nullopt;
    }
    return nombre;
}

std::string astuce(std::string_view contenu, int numero) {
    std::string texte;
    int courant = -1;
    bool apresDiese = false;
    bool enEntete = false;
    bool enFin = false;
    std::size_t pos = 0;
    while (pos < contenu.size()) {
        const char c = contenu[pos++];
        // The character right after "#<" has been consumed as c and is dropped. The number and its
        // "-" are read next, and the text is cleared so nothing outside a tip is kept. For
        // "#<\n3-Hello#>\n", courant becomes 3 and "Hello" is gathered.
        if (enEntete) {
            texte.clear();
            courant = lireNumero(contenu, pos);
            enEntete = false;
        } else if (enFin) {
            // The character after "#>" is dropped here. A file that ends right after "#>" never
            // reaches this check, so its last tip gives "Failed".
            if (courant == numero) {
                return texte;
            }
            enFin = false;
        } else if (apresDiese) {
            if (c == '<') {
                enEntete = true;
            } else if (c == '>') {
                enFin = true;
            } else {
                // "##" yields "#", and "#x" yields "x".
                texte.push_back(c);
            }
            apresDiese = false;
        } else if (c == '#') {
            apresDiese = true;
        } else {
            texte.push_back(c);
        }
    }
    return kAstuceIntrouvable;
}
