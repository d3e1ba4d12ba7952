#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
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

// A bulk operation may put off flushing the folder of each rename and flush
// every folder once at its end: a crash in between may lose a rename, never
// a file's content.
enum class CSynchroDossier { Immediate, Differee };

// Writes the whole content to a temporary file of the same folder, flushes it
// to disk and renames it over `chemin`, keeping the old file's permissions.
// A link is kept as a link (its target is replaced); a link that leads to no
// file is refused, and so is a file the user may not write. On any failure
// the old file is left as it was. The leftovers of an interrupted save of the
// same file are removed first.
void ecrireFichierAtomique(const std::filesystem::path& chemin,
                           std::span<const std::uint8_t> octets,
                           CSynchroDossier synchro = CSynchroDossier::Immediate);
// Flushes a folder's entries (the renames done in it) to disk.
void synchroniserDossier(const std::filesystem::path& dossier);

// The folders that deferred writes renamed files in (a link's file is
// renamed in its target's folder), each flushed once at the end.
class CSynchroGroupee {
public:
    // After `chemin` was written with CSynchroDossier::Differee.
    void noter(const std::filesystem::path& chemin);
    void synchroniser() const;

private:
    std::set<std::filesystem::path> dossiers_;
};

struct CFichierAEcrire {
    std::filesystem::path chemin;
    std::span<const std::uint8_t> octets;
};
// Writes files as a set: each is written and flushed to its temporary file
// first, and only when all are is each renamed over its old file, so that a
// full disk never leaves new files beside old ones.
void ecrireFichiersAtomiques(std::span<const CFichierAEcrire> fichiers);

// Removes what interrupted saves of `chemin` left in its folder.
void nettoyerTemporaires(const std::filesystem::path& chemin);
