#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Records hold every value as text. Dates are written "%d/%d/%d" (day,
// month, four-digit year, no leading zeros), times "%d : %d : %d"; the
// single text "?" stands for no date or no time.

inline constexpr const char* kSansDate = "?";

std::string texteDate(const std::chrono::year_month_day& date);
std::string texteHeure(int heure, int minute, int seconde);

// Reads a date text as day/month/year; none for "?", for text that does not
// give three numbers, or for a day the calendar does not have.
std::optional<std::chrono::year_month_day> lireDate(std::string_view texte);

// Reads a time text as hour : minute : second; none for "?" or for text
// that does not give three numbers of a time of day.
struct CHeure {
    int heure;
    int minute;
    int seconde;
};
std::optional<CHeure> lireHeure(std::string_view texte);

// Blanks and digits as the "C" locale knows them, whatever the system's
// language: numbers in records never follow it.
constexpr bool estBlanc(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr bool estChiffre(char c) {
    return c >= '0' && c <= '9';
}

// The integer a text starts with, after blanks, as C's atoi reads it: 0 when
// there is none.
int entierEnTete(std::string_view texte);

// The decimal number a text starts with, after blanks, as "%f" reads it in
// the "C" locale, a decimal comma taken as a point ("80,5" and "80.5" are
// 80.5); 0 when there is none or when it is not finite.
double decimalEnTete(std::string_view texte);
// A number with `decimales` figures after a point, as "%.*f" writes it in
// the "C" locale.
std::string texteDecimal(double valeur, int decimales);
