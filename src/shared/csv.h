#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// CSV as French spreadsheets write and read it: UTF-8 with a byte order
// mark, ";" between fields, quotes as RFC 4180 has them (a field holding
// ";", a quote or a line break is quoted, its quotes doubled), lines ended
// by CR LF.

inline constexpr std::string_view kBomUtf8 = "\xEF\xBB\xBF";
// Larger files are refused before reading: a spreadsheet of histories is
// far below.
inline constexpr std::size_t kTailleCsvMax = 64 * 1024 * 1024;

// One line of fields, ended by CR LF.
std::string ligneCsv(const std::vector<std::string>& champs);

// A file read whole; the first line is the header.
struct CLigneCsv {
    std::size_t numero; // of the file's line where it starts, from 1
    std::vector<std::string> champs;
};
struct CTableCsv {
    char separateur = ';';
    std::vector<CLigneCsv> lignes;
};

class CErreurCsv : public std::runtime_error {
public:
    CErreurCsv(std::size_t ligne, const std::string& raison);
    std::size_t ligne() const { return ligne_; }

private:
    std::size_t ligne_;
};

// Reads a file's bytes: a byte order mark skipped, text that is not UTF-8
// read as Windows-1252, ";" or "," between fields (the one the header line
// uses), quoted fields over several lines, LF or CR LF; empty lines left
// out. Throws CErreurCsv, naming the line, for a quote left open or
// followed by other text than a separator, and for a file past the bound.
CTableCsv lireCsv(std::string_view octets);
// The same from a file, read only when it is a regular file within the
// bound; throws CErreurFichier naming the file, or CErreurCsv.
CTableCsv lireFichierCsv(const std::filesystem::path& chemin);
