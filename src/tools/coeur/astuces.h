#pragma once

#include <optional>
#include <string>
#include <string_view>

// The tips file: a first line "Nombre d'astuces : N", then tips numbered 0
// to N-1, each between "#<" and "#>" (each followed by one character of
// any value), starting with its number and "-"; inside a tip, "#" followed
// by another character stands for that character.

inline constexpr const char* kAstuceIntrouvable = "Failed";

// N from the first line; none when the line does not give it.
std::optional<int> nombreAstuces(std::string_view contenu);

// The text of tip `numero`, or "Failed" when the file does not hold it.
std::string astuce(std::string_view contenu, int numero);
