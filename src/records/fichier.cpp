/*
 * Reads whole files under a size bound, and writes files so that a reader sees either the old
 * content or the new one. Each write goes to a temporary file beside its target, is flushed and
 * closed, and is then renamed over the target or placed only where no file of that name exists;
 * the folder is flushed so the rename lasts. A set of files is made durable by a journal of
 * temporary/target pairs, which terminerEnsemble replays and then removes. Every write step first
 * asks etapePermise, where a CSimulationPanne on the same thread can make a chosen step fail. All
 * failures are thrown as CErreurFichier with French messages built from errno.
 */
#include "fichier.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// French phrase for an errno; any other code gives its number and the strerror text.
std::string raison(int erreur) {
    switch (erreur) {
    case ENOENT:
        return "le fichier ou le dossier n'existe pas";
    case EACCES:
    case EPERM:
        return "accès refusé";
    case ENOSPC:
        return "le disque est plein";
    case EDQUOT:
        return "le quota de disque est dépassé";
    case EROFS:
        return "le support est en lecture seule";
    case EISDIR:
        return "c'est un dossier";
    case ENOTDIR:
        return "un élément du chemin n'est pas un dossier";
    case ENAMETOOLONG:
        return "le nom est trop long";
    case EIO:
        return "erreur d'entrée-sortie";
    case EFBIG:
        return "il est trop grand";
    case EEXIST:
        return "un fichier de ce nom existe déjà";
    default:
        return std::string("erreur système ") + std::to_string(erreur) + " (" +
               std::strerror(erreur) + ")";
    }
}

// Message shape: "Impossible " + action + " le fichier « path » : " + reason + ".", so action
// reads like "d'ouvrir".
[[noreturn]] void echouer(const char* action, const fs::path& chemin, int erreur) {
    throw CErreurFichier(std::string("Impossible ") + action + " le fichier « " + chemin.string() +
                         " » : " + raison(erreur) + ".");
}

// The reasons a keeper can act on get the program's own messages.
[[noreturn]] void echouerEnregistrement(const fs::path& chemin, int erreur) {
    switch (erreur) {
    case ENOSPC:
    case EDQUOT:
        throw CErreurFichier("Le lecteur de disque de destination est plein.\nLe fichier « " +
                             chemin.string() + " » n'a pas pu être enregistré.");
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        throw CErreurFichier("Impossible d'écrire sur " + chemin.string() +
                             ", il est en lecture seule ou en cours d'utilisation.");
    default:
        echouer("d'enregistrer", chemin, erreur);
    }
}

// Owns one descriptor. A negative value, from a failed open or after fermer, is never closed, so
// the descriptor is closed once at most.
class CDescripteur {
public:
    explicit CDescripteur(int fd) : fd_(fd) {}
    ~CDescripteur() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    CDescripteur(const CDescripteur&) = delete;
    CDescripteur& operator=(const CDescripteur&) = delete;
    int get() const { return fd_; }
    // Closes now, so that a failure of the close itself is seen.
    int fermer() {
        const int resultat = ::close(fd_);
        fd_ = -1;
        return resultat;
    }

private:
    int fd_;
};

// The failure a test has planned for the write steps, when there is one.
thread_local CPanneEcriture* panneActive = nullptr;

// Every step of a write calls this first: false, with errno set, when the
// step is to fail.
bool etapePermise() {
    // appels counts every step. Example with appelEnPanne 3: without durable only the third step
    // fails; with durable the third and every later step fail, each with errno set to the planned
    // code.
    if (panneActive != nullptr &&
        (++panneActive->appels == panneActive->appelEnPanne ||
         (panneActive->durable && panneActive->appels > panneActive->appelEnPanne))) {
        errno = panneActive->erreur;
        return false;
    }
    return true;
}

// mkostemp replaces the trailing XXXXXX in place, so afterwards modele holds the name actually
// created.
int creerTemporaire(std::string& modele) {
    return etapePermise() ? ::mkostemp(modele.data(), O_CLOEXEC) : -1;
}

int synchroniserFichier(int fd) {
    return etapePermise() ? ::fsync(fd) : -1;
}

// On a planned failure the descriptor is still closed, and errno is saved around that close so the
// caller sees the planned code.
int fermerFichier(CDescripteur& fd) {
    if (!etapePermise()) {
        const int erreur = errno;
        fd.fermer();
        errno = erreur;
        return -1;
    }
    return fd.fermer();
}

int renommerFichier(const char* source, const char* cible) {
    return etapePermise() ? ::rename(source, cible) : -1;
}

int renommerSansRemplacer(const char* source, const char* cible) {
    // With RENAME_NOREPLACE the call fails with EEXIST when the target exists.
    return etapePermise() ? ::renameat2(AT_FDCWD, source, AT_FDCWD, cible, RENAME_NOREPLACE) : -1;
}

// One etapePermise covers the whole write; short writes loop on the remainder, and EINTR retries.
bool toutEcrire(int fd, std::span<const std::uint8_t> octets) {
    if (!etapePermise()) {
        return false;
    }
    std::size_t fait = 0;
    while (fait < octets.size()) {
        const ssize_t n = ::write(fd, octets.data() + fait, octets.size() - fait);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        fait += static_cast<std::size_t>(n);
    }
    return true;
}

// Rounds up to whole mebibytes: 1 byte gives "1 Mo", 1048576 gives "1 Mo", 1048577 gives "2 Mo".
std::string enMegaOctets(std::uintmax_t octets) {
    return std::to_string((octets + (1u << 20) - 1) >> 20) + " Mo";
}

// A regular file of at most `maximum` bytes; anything else is refused
// before a byte is read.
std::optional<std::string> refusSelonEtat(const struct stat& etat, std::size_t maximum) {
    // Checked in order: folder, then any other non-regular kind, then size.
    if (S_ISDIR(etat.st_mode)) {
        return raison(EISDIR);
    }
    if (!S_ISREG(etat.st_mode)) {
        return "ce n'est pas un fichier ordinaire (tube, périphérique ou prise)";
    }
    if (static_cast<std::uintmax_t>(etat.st_size) > maximum) {
        return "il est trop grand (" + enMegaOctets(static_cast<std::uintmax_t>(etat.st_size)) +
               ", au plus " + enMegaOctets(maximum) + ")";
    }
    return std::nullopt;
}

// umask can only be read by setting it, so it is set to 0 and put back at once. Example: umask 022
// gives 0644.
mode_t modeParDefaut() {
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}

// A link is kept as a link: its target is the file replaced. A link that
// leads nowhere, or round in a loop, is refused rather than replaced by a
// file of its own.
fs::path cibleReelle(const fs::path& chemin) {
    // Anything that is not a link, including a path that cannot be examined, is returned
    // unchanged; canonical resolves every link in the path.
    std::error_code ec;
    if (!fs::is_symlink(chemin, ec)) {
        return chemin;
    }
    const fs::path resolu = fs::canonical(chemin, ec);
    if (ec) {
        throw CErreurFichier("Impossible d'enregistrer le fichier « " + chemin.string() +
                             " » : c'est un lien symbolique qui ne mène à aucun fichier.");
    }
    return resolu;
}

constexpr std::string_view kMarqueTemporaire = ".vdxtmp-";
constexpr std::size_t kSuffixeTemporaire = 6; // the XXXXXX of mkostemp

// Example: target "/d/a.vdx" gives ".a.vdx.vdxtmp-", so its temporary files sit in the same folder
// and the rename never leaves the file system.
std::string prefixeTemporaire(const fs::path& cible) {
    return "." + cible.filename().string() + std::string(kMarqueTemporaire);
}

// The exact length allows only the six-character suffix after the prefix, so a name that merely
// starts with the prefix is not taken.
bool estTemporaireDe(const std::string& nom, const std::string& prefixe) {
    return nom.size() == prefixe.size() + kSuffixeTemporaire &&
           nom.compare(0, prefixe.size(), prefixe) == 0 && estTemporaire(nom);
}

// A bare file name lives in the current folder.
fs::path dossierDe(const fs::path& cible) {
    return cible.has_parent_path() ? cible.parent_path() : fs::path(".");
}

// A file of the set, written and flushed to its temporary file; the
// temporary file goes if the set is not renamed in the end.
class CTemporaire {
public:
    // Steps in order: resolve a link, check the old file is writable, remove stale temporary files
    // of this target, create the temporary file, set its mode, write, flush and close. Any failure
    // removes the temporary file and throws, so nothing is left behind.
    CTemporaire(const fs::path& chemin, std::span<const std::uint8_t> octets)
        : chemin_(chemin), cible_(cibleReelle(chemin)) {
        struct stat ancien {};
        const bool existe = ::stat(cible_.c_str(), &ancien) == 0;
        // Root may write anything: the permission bits say what the keeper
        // meant.
        if (existe && (::access(cible_.c_str(), W_OK) != 0 || (ancien.st_mode & 0222) == 0)) {
            echouerEnregistrement(chemin_, EACCES);
        }
        nettoyerTemporaires(cible_);
        modele_ = (dossierDe(cible_) / (prefixeTemporaire(cible_) + "XXXXXX")).string();
        CDescripteur fd(creerTemporaire(modele_));
        if (fd.get() < 0) {
            modele_.clear();
            echouerEnregistrement(chemin_, errno);
        }
        // mkostemp creates the file with mode 0600; the replaced file's bits are kept, and a new
        // file gets 0666 minus the umask.
        const mode_t mode = existe ? (ancien.st_mode & 07777) : modeParDefaut();
        // The content is flushed before the rename, so the name never points to a file whose data
        // is not yet on the disk.
        if (::fchmod(fd.get(), mode) != 0 || !toutEcrire(fd.get(), octets) ||
            synchroniserFichier(fd.get()) != 0 || fermerFichier(fd) != 0) {
            const int erreur = errno;
            // No destructor runs for an object whose construction fails.
            ::unlink(modele_.c_str());
            echouerEnregistrement(chemin_, erreur);
        }
    }
    ~CTemporaire() {
        if (!modele_.empty()) {
            ::unlink(modele_.c_str());
        }
    }
    CTemporaire(const CTemporaire&) = delete;
    CTemporaire& operator=(const CTemporaire&) = delete;

    // rename replaces the target in one step. modele_ is cleared only after it succeeds, so on
    // failure the destructor removes the temporary file.
    void renommer(CSynchroDossier synchro) {
        if (renommerFichier(modele_.c_str(), cible_.c_str()) != 0) {
            echouerEnregistrement(chemin_, errno);
        }
        modele_.clear();
        synchroniserSi(synchro);
    }

    // The temporary file, handed over to a journal that will rename it: it
    // is no longer removed when this goes.
    std::pair<fs::path, fs::path> confier() {
        // After this the destructor leaves the file alone, so the caller must rename it or remove
        // it.
        std::pair<fs::path, fs::path> paire{modele_, cible_};
        modele_.clear();
        return paire;
    }

    // Puts the file in place only where no file of that name is.
    void placerSansRemplacer() {
        // A taken name fails with EEXIST, which echouerEnregistrement turns into the message for
        // an existing file. After a successful link, the temporary name is removed and only the
        // target remains.
        if (renommerSansRemplacer(modele_.c_str(), cible_.c_str()) != 0) {
            // Where the file system cannot rename that way, a hard link
            // refuses a taken name just as well.
            if ((errno != EINVAL && errno != ENOSYS) ||
                ::link(modele_.c_str(), cible_.c_str()) != 0) {
                echouerEnregistrement(chemin_, errno);
            }
            ::unlink(modele_.c_str());
        }
        modele_.clear();
        synchroniserSi(CSynchroDossier::Immediate);
    }

private:
    // The rename itself must reach the disk too.
    void synchroniserSi(CSynchroDossier synchro) const {
        // Any value other than Immediate leaves the folder flush to the caller, for example
        // through CSynchroGroupee.
        if (synchro == CSynchroDossier::Immediate && !synchroniserDossier(dossierDe(cible_))) {
            echouerEnregistrement(chemin_, errno);
        }
    }

    fs::path chemin_;
    fs::path cible_;
    std::string modele_;
};

} // namespace

// Reading order: open, fstat the open descriptor so checks and reads concern the same file, refuse
// by kind and size, check the optional header, then read up to the bound.
std::vector<std::uint8_t> lireFichier(const fs::path& chemin, std::size_t maximum,
                                      const CEntete* entete) {
    // Non-blocking: opening a pipe must not wait for a writer.
    CDescripteur fd(::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        echouer("d'ouvrir", chemin, errno);
    }
    struct stat etat {};
    if (::fstat(fd.get(), &etat) != 0) {
        echouer("de lire", chemin, errno);
    }
    if (const std::optional<std::string> refus = refusSelonEtat(etat, maximum)) {
        throw CErreurFichier("Impossible d'ouvrir le fichier « " + chemin.string() +
                             " » : " + *refus + ".");
    }
    std::vector<std::uint8_t> octets;
    // Grows the buffer to jusqua and reads until it is full or read returns 0 at the end of the
    // file; the buffer is then cut to what was read, and true means it was filled.
    const auto lire = [&](std::size_t jusqua) {
        const std::size_t debut = octets.size();
        octets.resize(jusqua);
        std::size_t lus = debut;
        while (lus < jusqua) {
            const ssize_t n = ::read(fd.get(), octets.data() + lus, jusqua - lus);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                echouer("de lire", chemin, errno);
            }
            if (n == 0) {
                break;
            }
            lus += static_cast<std::size_t>(n);
        }
        octets.resize(lus);
        return lus == jusqua;
    };
    const auto taille = static_cast<std::size_t>(etat.st_size);
    if (entete != nullptr) {
        // A file shorter than the header, or one whose first bytes valable rejects, is refused as
        // not being entete->quoi.
        lire(std::min(entete->taille, taille));
        if (octets.size() < entete->taille || !entete->valable(octets)) {
            throw CErreurFichier("Impossible de lire le fichier « " + chemin.string() +
                                 " » : ce n'est pas " + entete->quoi + ".");
        }
    }
    // One byte more than announced shows a file that grew while read; it is
    // read on, never past the bound.
    std::size_t capacite = std::min(taille, maximum) + 1;
    // A full read means the file holds more than fstat said. Example with size 100 and maximum
    // 1000: capacity 101, 100 bytes read, done. If the file grew to 150: 101 is filled, capacity
    // becomes 202, 150 is read, done. Past 1000 bytes, capacity reaches 1001, fills, and EFBIG is
    // thrown.
    while (lire(capacite)) {
        if (capacite > maximum) {
            echouer("de lire", chemin, EFBIG);
        }
        capacite = std::min(capacite * 2, maximum + 1);
    }
    return octets;
}

namespace {

// Each byte is XORed in, then the value is multiplied with 64-bit wraparound; no bytes give the
// starting constant.
std::uint64_t hashOctets(std::span<const std::uint8_t> octets) {
    std::uint64_t h = 14695981039346656037ull;
    for (const std::uint8_t o : octets) {
        h = (h ^ o) * 1099511628211ull;
    }
    return h;
}

// Modification time in nanoseconds, the precision compared by comparerAuDisque.
std::int64_t nanosecondes(const struct stat& etat) {
    return static_cast<std::int64_t>(etat.st_mtim.tv_sec) * 1000000000 + etat.st_mtim.tv_nsec;
}

} // namespace

// The hash is of the given bytes, not of what is on disk; a failed stat records time 0.
CEmpreinte empreinteDe(const fs::path& chemin, std::span<const std::uint8_t> octets) {
    struct stat etat {};
    const bool lu = ::stat(chemin.c_str(), &etat) == 0;
    return {octets.size(), lu ? nanosecondes(etat) : 0, hashOctets(octets)};
}

// Equal size and time count as unchanged without reading. Otherwise the file is read again and
// hashed, so a file touched but not altered is still Inchange; a file that cannot be read counts
// as Change. The bound is at least the recorded size, so a large file that was recorded is not
// refused for its size.
CEtatDisque comparerAuDisque(const fs::path& chemin, const CEmpreinte& empreinte) {
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) != 0) {
        return CEtatDisque::Disparu;
    }
    if (static_cast<std::uintmax_t>(etat.st_size) == empreinte.taille &&
        nanosecondes(etat) == empreinte.modification) {
        return CEtatDisque::Inchange;
    }
    try {
        return hashOctets(lireFichier(
                   chemin, std::max<std::size_t>(kTailleMaxFichier, empreinte.taille))) ==
                       empreinte.hash
                   ? CEtatDisque::Inchange
                   : CEtatDisque::Change;
    } catch (const CErreurFichier&) {
        return CEtatDisque::Change;
    }
}

// Same device and inode: two paths, hard links or links to one file. False when either path cannot
// be examined.
bool memeFichier(const fs::path& a, const fs::path& b) {
    struct stat ea {};
    struct stat eb {};
    return ::stat(a.c_str(), &ea) == 0 && ::stat(b.c_str(), &eb) == 0 && ea.st_dev == eb.st_dev &&
           ea.st_ino == eb.st_ino;
}

// stat follows links; only the kind and the size are checked, so the open in lireFichier can still
// fail, for example on permissions.
std::optional<std::string> refusLecture(const fs::path& chemin, std::size_t maximum) {
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) != 0) {
        return raison(errno);
    }
    return refusSelonEtat(etat, maximum);
}

// fsync on a folder descriptor writes its entries, which is what makes renames last. Returns
// false, with errno from fsync, when that flush fails.
bool synchroniserDossier(const fs::path& dossier) {
    CDescripteur d(::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that cannot be opened for a flush is one where nothing was
    // renamed.
    return d.get() < 0 || synchroniserFichier(d.get()) == 0;
}

// The set keeps each folder once, and the folder is that of the link's real target.
void CSynchroGroupee::noter(const fs::path& chemin) {
    dossiers_.insert(dossierDe(cibleReelle(chemin)));
}

// The flush is called before && tous, so every folder is tried even after a failure.
bool CSynchroGroupee::synchroniser() const {
    bool tous = true;
    for (const fs::path& dossier : dossiers_) {
        tous = synchroniserDossier(dossier) && tous;
    }
    return tous;
}

// If the rename throws, the destructor of temporaire removes the temporary file.
void ecrireFichierAtomique(const fs::path& chemin, std::span<const std::uint8_t> octets,
                           CSynchroDossier synchro) {
    CTemporaire temporaire(chemin, octets);
    temporaire.renommer(synchro);
}

void ecrireFichierNouveau(const fs::path& chemin, std::span<const std::uint8_t> octets) {
    CTemporaire temporaire(chemin, octets);
    temporaire.placerSansRemplacer();
}

// All temporary files are written first; a failure on any one throws, and the CTemporaire objects
// already built remove their own files. confier then hands each file over, so from here on only
// the catch below removes them, should the journal fail.
void ecrireFichiersAtomiques(std::span<const CFichierAEcrire> fichiers, const fs::path& journal) {
    std::vector<std::unique_ptr<CTemporaire>> temporaires;
    for (const CFichierAEcrire& f : fichiers) {
        temporaires.push_back(std::make_unique<CTemporaire>(f.chemin, f.octets));
    }
    // The journal names every temporary file and its place: once it is on
    // the disk, the set is the new one, whoever finishes the renames.
    std::string texte;
    std::vector<std::pair<fs::path, fs::path>> renommages;
    for (const auto& temporaire : temporaires) {
        renommages.push_back(temporaire->confier());
        // One line per file: temporary path, a tab, target path, a newline.
        texte += renommages.back().first.string() + '\t' + renommages.back().second.string() + '\n';
    }
    try {
        ecrireFichierAtomique(journal,
                              {reinterpret_cast<const std::uint8_t*>(texte.data()), texte.size()});
    } catch (const CErreurFichier&) {
        for (const auto& [temporaire, cible] : renommages) {
            ::unlink(temporaire.c_str());
        }
        throw;
    }
    terminerEnsemble(journal);
}

// With no journal, or one that cannot be read, there is nothing to finish and the call returns.
// Temporary files that are already gone are skipped, so the replay can run again after a pass that
// stopped partway. Only lines ending in '\n' are acted on, and lines without a tab are ignored.
void terminerEnsemble(const fs::path& journal) {
    std::vector<std::uint8_t> octets;
    try {
        octets = lireFichier(journal);
    } catch (const CErreurFichier&) {
        return;
    }
    std::set<fs::path> dossiers{dossierDe(journal)};
    std::string ligne;
    for (const std::uint8_t c : octets) {
        if (c != '\n') {
            ligne.push_back(static_cast<char>(c));
            continue;
        }
        const std::size_t tab = ligne.find('\t');
        if (tab != std::string::npos) {
            const fs::path temporaire = ligne.substr(0, tab);
            const fs::path cible = ligne.substr(tab + 1);
            // Renamed already when it is gone.
            if (::access(temporaire.c_str(), F_OK) == 0 &&
                renommerFichier(temporaire.c_str(), cible.c_str()) != 0) {
                // Throwing here leaves the journal in place, so a later call can finish the
                // remaining renames.
                echouerEnregistrement(cible, errno);
            }
            dossiers.insert(dossierDe(cible));
        }
        ligne.clear();
    }
    // Every target folder and the journal's own folder are flushed before the journal is removed;
    // the flush after its removal is not checked.
    for (const fs::path& dossier : dossiers) {
        if (!synchroniserDossier(dossier)) {
            echouerEnregistrement(journal, errno);
        }
    }
    ::unlink(journal.c_str());
    synchroniserDossier(dossierDe(journal));
}

// Installs this failure plan for the current thread and keeps the plan it replaces; the destructor
// puts that one back, so plans nest.
CSimulationPanne::CSimulationPanne(std::size_t appelEnPanne, int erreur, bool durable)
    : panne_{appelEnPanne, erreur, durable, 0}, precedente_(panneActive) {
    panneActive = &panne_;
}

CSimulationPanne::~CSimulationPanne() {
    panneActive = precedente_;
}

// Shape: "." + anything + ".vdxtmp-" + six ASCII letters or digits, at least 15 characters.
// Example: ".a.vdx.vdxtmp-Ab12Cd".
bool estTemporaire(std::string_view nom) {
    if (nom.size() < 1 + kMarqueTemporaire.size() + kSuffixeTemporaire || nom.front() != '.') {
        return false;
    }
    const std::string_view suffixe = nom.substr(nom.size() - kSuffixeTemporaire);
    return nom.substr(nom.size() - kSuffixeTemporaire - kMarqueTemporaire.size(),
                      kMarqueTemporaire.size()) == kMarqueTemporaire &&
           std::all_of(suffixe.begin(), suffixe.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

// Removes the leftover temporary files of this one target. Errors are ignored: a folder that
// cannot be listed leaves the loop empty, and each failed removal is skipped.
void nettoyerTemporaires(const fs::path& chemin) {
    const std::string prefixe = prefixeTemporaire(chemin);
    std::error_code ec;
    for (const fs::directory_entry& entree : fs::directory_iterator(dossierDe(chemin), ec)) {
        std::error_code ignore;
        if (estTemporaireDe(entree.path().filename().string(), prefixe) &&
            entree.is_regular_file(ignore)) {
            fs::remove(entree.path(), ignore);
        }
    }
}
