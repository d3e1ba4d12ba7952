#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A file that could not be read or written; the message, in French, names
// the file and the reason.
class CErreurFichier : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The most a data file of the program is read to (the shared data, the
// species database, the tips): far above any real one, far below what would
// stall the window.
inline constexpr std::size_t kTailleMaxFichier = 128u << 20;

// What a file must start with to be read further: its first `taille` bytes
// pass `valable`, else the file is refused as not being `quoi`.
struct CEntete {
    std::size_t taille;
    bool (*valable)(std::span<const std::uint8_t> debut);
    const char* quoi; // "une fiche Vivadex"
};

// Reads a whole regular file of at most `maximum` bytes. A folder, a pipe,
// a device or a socket is refused without waiting on it, and so is a larger
// file, before any byte is read; with `entete`, only its first bytes are
// read until they pass. Throws CErreurFichier naming the file and why.
std::vector<std::uint8_t> lireFichier(const std::filesystem::path& chemin,
                                      std::size_t maximum = kTailleMaxFichier,
                                      const CEntete* entete = nullptr);
// What a program knows of a file it read or wrote, to tell later whether
// another changed it: its size and time of change, and a hash of its bytes.
struct CEmpreinte {
    std::uintmax_t taille = 0;
    std::int64_t modification = 0; // nanoseconds
    std::uint64_t hash = 0;
    bool operator==(const CEmpreinte&) const = default;
};
// The print of a file whose bytes are known (just read or written).
CEmpreinte empreinteDe(const std::filesystem::path& chemin, std::span<const std::uint8_t> octets);
enum class CEtatDisque { Inchange, Change, Disparu };
// The file as it is now against its print: a new time alone, with the same
// bytes, is no change.
CEtatDisque comparerAuDisque(const std::filesystem::path& chemin, const CEmpreinte& empreinte);

// Whether two paths lead to one file (the same device and inode), whatever
// links, relative parts or second names lie on the way.
bool memeFichier(const std::filesystem::path& a, const std::filesystem::path& b);

// Why `chemin` cannot be read as a regular file of at most `maximum` bytes;
// none when it can. For readers that open files themselves (pictures).
std::optional<std::string> refusLecture(const std::filesystem::path& chemin, std::size_t maximum);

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
// The same for a file that must not exist yet: written whole under a
// temporary name, then put in place only if the name is still free. On any
// failure (the name taken among them) nothing is left.
void ecrireFichierNouveau(const std::filesystem::path& chemin,
                          std::span<const std::uint8_t> octets);
// Flushes a folder's entries (the renames done in it) to disk; false, with
// errno, when the disk refused.
bool synchroniserDossier(const std::filesystem::path& dossier);

// The folders that deferred writes renamed files in (a link's file is
// renamed in its target's folder), each flushed once at the end.
class CSynchroGroupee {
public:
    // After `chemin` was written with CSynchroDossier::Differee.
    void noter(const std::filesystem::path& chemin);
    // False when a folder could not be flushed.
    bool synchroniser() const;

private:
    std::set<std::filesystem::path> dossiers_;
};

struct CFichierAEcrire {
    std::filesystem::path chemin;
    std::span<const std::uint8_t> octets;
};
// Writes files as a set: each is written and flushed to its temporary file
// first; then `journal` names them all, and only then is each renamed over
// its old file. Killed before the journal is written, the old set stays;
// after, the new set is whole once the renames are finished by
// terminerEnsemble, which every reader of the set calls first. A full disk
// never leaves new files beside old ones.
void ecrireFichiersAtomiques(std::span<const CFichierAEcrire> fichiers,
                             const std::filesystem::path& journal);
// Finishes the set a journal names, if an interrupted write left one.
void terminerEnsemble(const std::filesystem::path& journal);

// The steps of every write (making the temporary file, writing it,
// flushing it, closing it, renaming it, flushing its folder): for the
// length of a test, the step number `appelEnPanne` (from 1) fails with
// `erreur`, as a full or failing disk would make it; with `durable`, every
// step after it fails too.
struct CPanneEcriture {
    std::size_t appelEnPanne;
    int erreur;
    bool durable;
    std::size_t appels;
};
class CSimulationPanne {
public:
    CSimulationPanne(std::size_t appelEnPanne, int erreur, bool durable = false);
    ~CSimulationPanne();
    CSimulationPanne(const CSimulationPanne&) = delete;
    CSimulationPanne& operator=(const CSimulationPanne&) = delete;
    // The steps met so far.
    std::size_t appels() const { return panne_.appels; }

private:
    CPanneEcriture panne_;
    CPanneEcriture* precedente_;
};

// A save writes ".<name>.vdxtmp-XXXXXX" beside its file: a name only
// Vivadex makes, so that what it cleans is its own.
bool estTemporaire(std::string_view nom);
// Removes what interrupted saves of `chemin` left in its folder.
void nettoyerTemporaires(const std::filesystem::path& chemin);
