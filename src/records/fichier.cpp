#include "fichier.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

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
    default:
        return std::string("erreur système ") + std::to_string(erreur) + " (" +
               std::strerror(erreur) + ")";
    }
}

[[noreturn]] void echouer(const char* action, const fs::path& chemin, int erreur) {
    throw CErreurFichier(std::string("Impossible ") + action + " le fichier « " + chemin.string() +
                         " » : " + raison(erreur) + ".");
}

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

bool toutEcrire(int fd, std::span<const std::uint8_t> octets) {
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

mode_t modeParDefaut() {
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}

// A link is kept as a link: its target is the file replaced.
fs::path cibleReelle(const fs::path& chemin) {
    std::error_code ec;
    if (fs::is_symlink(chemin, ec)) {
        const fs::path resolu = fs::weakly_canonical(chemin, ec);
        if (!ec) {
            return resolu;
        }
    }
    return chemin;
}

} // namespace

std::vector<std::uint8_t> lireFichier(const fs::path& chemin) {
    CDescripteur fd(::open(chemin.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        echouer("d'ouvrir", chemin, errno);
    }
    struct stat etat {};
    if (::fstat(fd.get(), &etat) != 0) {
        echouer("de lire", chemin, errno);
    }
    if (S_ISDIR(etat.st_mode)) {
        echouer("d'ouvrir", chemin, EISDIR);
    }
    // Sized from the file, and grown if it grows while being read.
    std::vector<std::uint8_t> octets(static_cast<std::size_t>(etat.st_size) + 1);
    std::size_t lus = 0;
    for (;;) {
        if (lus == octets.size()) {
            octets.resize(octets.size() * 2);
        }
        const ssize_t n = ::read(fd.get(), octets.data() + lus, octets.size() - lus);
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
    return octets;
}

void ecrireFichierAtomique(const fs::path& chemin, std::span<const std::uint8_t> octets) {
    const fs::path cible = cibleReelle(chemin);
    const fs::path dossier = cible.has_parent_path() ? cible.parent_path() : fs::path(".");
    std::string modele = (dossier / ("." + cible.filename().string() + ".XXXXXX")).string();
    CDescripteur fd(::mkostemp(modele.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        echouer("d'enregistrer", chemin, errno);
    }
    const auto abandonner = [&](int erreur) {
        ::unlink(modele.c_str());
        echouer("d'enregistrer", chemin, erreur);
    };
    struct stat ancien {};
    const mode_t mode =
        ::stat(cible.c_str(), &ancien) == 0 ? (ancien.st_mode & 07777) : modeParDefaut();
    if (::fchmod(fd.get(), mode) != 0 || !toutEcrire(fd.get(), octets) || ::fsync(fd.get()) != 0) {
        abandonner(errno);
    }
    if (fd.fermer() != 0) {
        abandonner(errno);
    }
    if (::rename(modele.c_str(), cible.c_str()) != 0) {
        abandonner(errno);
    }
    // The rename itself must reach the disk too.
    CDescripteur repertoire(::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (repertoire.get() >= 0) {
        ::fsync(repertoire.get());
    }
}
