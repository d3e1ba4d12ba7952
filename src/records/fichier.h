#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

// A file that could not be read or written; the message, in French, names
// the file and the reason.
class CErreurFichier : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<std::uint8_t> lireFichier(const std::filesystem::path& chemin);

// Writes the whole content to a temporary file of the same folder, flushes it
// to disk and renames it over `chemin`, keeping the old file's permissions.
// On any failure the old file is left as it was.
void ecrireFichierAtomique(const std::filesystem::path& chemin,
                           std::span<const std::uint8_t> octets);
