/*
 * Converts between the text forms records store and typed values: dates as day/month/year, times
 * as hour : minute : second, and numbers read the way C's atoi and "%f" read them and written in
 * fixed notation. Every reader builds on lireEntier, which skips blanks, takes a sign and digits
 * and moves a position that the caller passes on to the next part. lireDate tries a quick reader
 * for the plain shape first and uses the general reader only when the quick one declines. No
 * reading or writing depends on the system locale.
 */
#include "valeurs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Reads an optionally signed integer after blanks, as scanf's %d does.
std::optional<long long> lireEntier(std::string_view texte, std::size_t& pos) {
    while (pos < texte.size() && estBlanc(texte[pos])) {
        ++pos;
    }
    bool negatif = false;
    if (pos < texte.size() && (texte[pos] == '-' || texte[pos] == '+')) {
        negatif = texte[pos] == '-';
        ++pos;
    }
    const std::size_t debut = pos;
    long long valeur = 0;
    while (pos < texte.size() && estChiffre(texte[pos])) {
        // Digits past INT_MAX are still consumed but no longer added, so the value stays below
        // about ten times INT_MAX and cannot overflow long long. For example, "99999999999" stops
        // growing at 9999999999, and entierEnTete then clamps that to INT_MAX.
        if (valeur < std::numeric_limits<int>::max()) {
            valeur = valeur * 10 + (texte[pos] - '0');
        }
        ++pos;
    }
    // With no digit after the optional sign ("-", "abc", "?"), the result is none, but pos has
    // already moved past the blanks and the sign.
    if (pos == debut) {
        return std::nullopt;
    }
    return negatif ? -valeur : valeur;
}

} // namespace

// Nothing is zero-padded, so 3 March 2004 gives "3/3/2004", the shape lireDateSimple reads back
// directly.
std::string texteDate(const std::chrono::year_month_day& date) {
    return std::to_string(static_cast<unsigned>(date.day())) + "/" +
           std::to_string(static_cast<unsigned>(date.month())) + "/" +
           std::to_string(static_cast<int>(date.year()));
}

std::string texteHeure(int heure, int minute, int seconde) {
    return std::to_string(heure) + " : " + std::to_string(minute) + " : " + std::to_string(seconde);
}

namespace {

// "12/3/2004", the shape every program writes, read at once: the stock
// index reads thousands of dates a fiche. Anything else goes the long way.
std::optional<std::optional<std::chrono::year_month_day>> lireDateSimple(std::string_view texte) {
    // The result has two levels. An empty outer value means the text is not the plain shape and
    // lireDate should try its general reader. An empty inner value means the text is the plain
    // shape but names no calendar day, which is final.
    std::array<int, 3> parties{};
    std::size_t pos = 0;
    for (std::size_t k = 0; k < parties.size(); ++k) {
        const std::size_t debut = pos;
        // Each part takes at most four digits, and a fifth digit makes finie false, which declines
        // the shape. A blank or a sign before any part also declines it, so " 12/3/2004" goes the
        // long way.
        while (pos < texte.size() && estChiffre(texte[pos]) && pos - debut < 4) {
            parties[k] = parties[k] * 10 + (texte[pos] - '0');
            ++pos;
        }
        const bool finie = pos == texte.size() || !estChiffre(texte[pos]);
        // The pos++ consumes the '/' after the day and after the month. After the year only a
        // following digit matters, so text after the year is never looked at.
        if (pos == debut || !finie || (k < 2 && (pos == texte.size() || texte[pos++] != '/'))) {
            return std::nullopt;
        }
    }
    // A day or month out of range is answered as "no date" here, without the general reader;
    // date.ok() then rejects days the month lacks, such as 31/4.
    if (parties[0] < 1 || parties[0] > 31 || parties[1] < 1 || parties[1] > 12) {
        return std::optional<std::chrono::year_month_day>();
    }
    const std::chrono::year_month_day date{std::chrono::year{parties[2]},
                                           std::chrono::month{static_cast<unsigned>(parties[1])},
                                           std::chrono::day{static_cast<unsigned>(parties[0])}};
    return date.ok() ? std::optional(date) : std::optional<std::chrono::year_month_day>();
}

} // namespace

std::optional<std::chrono::year_month_day> lireDate(std::string_view texte) {
    if (const auto simple = lireDateSimple(texte)) {
        return *simple;
    }
    std::size_t pos = 0;
    const auto jour = lireEntier(texte, pos);
    if (!jour || pos >= texte.size() || texte[pos++] != '/') {
        return std::nullopt;
    }
    const auto mois = lireEntier(texte, pos);
    if (!mois || pos >= texte.size() || texte[pos++] != '/') {
        return std::nullopt;
    }
    const auto annee = lireEntier(texte, pos);
    // The year is kept within ±32767, the span std::chrono::year can hold, before it is converted.
    if (!annee || *jour < 1 || *jour > 31 || *mois < 1 || *mois > 12 || *annee < -32767 ||
        *annee > 32767) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(*annee)},
                                           std::chrono::month{static_cast<unsigned>(*mois)},
                                           std::chrono::day{static_cast<unsigned>(*jour)}};
    // ok() rejects impossible days, so "29/2/2003" gives none while "29/2/2004" gives a date.
    return date.ok() ? std::optional(date) : std::nullopt;
}

std::optional<CHeure> lireHeure(std::string_view texte) {
    std::size_t pos = 0;
    std::array<long long, 3> parties{};
    for (std::size_t i = 0; i < parties.size(); ++i) {
        if (i > 0) {
            // Only spaces are allowed before a colon; after it, lireEntier skips any blanks. For
            // example, "14 : 5 : 9" gives 14, 5 and 9, while "14.5.9" gives none.
            while (pos < texte.size() && texte[pos] == ' ') {
                ++pos;
            }
            if (pos >= texte.size() || texte[pos++] != ':') {
                return std::nullopt;
            }
        }
        const auto partie = lireEntier(texte, pos);
        if (!partie) {
            return std::nullopt;
        }
        parties[i] = *partie;
    }
    if (parties[0] < 0 || parties[0] > 23 || parties[1] < 0 || parties[1] > 59 || parties[2] < 0 ||
        parties[2] > 59) {
        return std::nullopt;
    }
    return CHeure{static_cast<int>(parties[0]), static_cast<int>(parties[1]),
                  static_cast<int>(parties[2])};
}

int entierEnTete(std::string_view texte) {
    std::size_t pos = 0;
    const auto valeur = lireEntier(texte, pos);
    if (!valeur) {
        return 0;
    }
    constexpr long long minimum = std::numeric_limits<int>::min();
    constexpr long long maximum = std::numeric_limits<int>::max();
    // The clamp keeps atoi's range, so "-99999999999" gives INT_MIN, not a wrapped value.
    return static_cast<int>(*valeur < minimum ? minimum : *valeur > maximum ? maximum : *valeur);
}

// from_chars neither skips blanks nor reads a leading "+", so both are handled first. The "+" is
// skipped only when something other than "-" follows it, which leaves "+-5" to fail and give 0.
double decimalEnTete(std::string_view texte) {
    std::size_t pos = 0;
    while (pos < texte.size() && estBlanc(texte[pos])) {
        ++pos;
    }
    // from_chars takes neither a plus sign nor a comma.
    if (pos + 1 < texte.size() && texte[pos] == '+' && texte[pos + 1] != '-') {
        ++pos;
    }
    std::string nombre(texte.substr(pos));
    // Every comma in the rest is replaced, and from_chars reads only the leading number. So
    // "1,5,2" becomes "1.5.2" and reads as 1.5.
    std::replace(nombre.begin(), nombre.end(), ',', '.');
    double valeur = 0;
    const auto [fin, erreur] =
        std::from_chars(nombre.data(), nombre.data() + nombre.size(), valeur);
    // A parse error, an out-of-range value, or an "inf" or "nan" that from_chars accepts all give
    // 0.
    return erreur == std::errc() && std::isfinite(valeur) ? valeur : 0;
}

std::string texteDecimal(double valeur, int decimales) {
    // The widest finite double written in fixed notation.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 64> texte{};
    const auto [fin, erreur] = std::to_chars(texte.data(), texte.data() + texte.size(), valeur,
                                             std::chars_format::fixed, decimales);
    // When the digits do not fit the buffer, for instance with very many decimales, the result is
    // "?" rather than a cut-off number.
    return erreur == std::errc() ? std::string(texte.data(), fin) : std::string("?");
}
