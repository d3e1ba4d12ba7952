#pragma once

#include <stdexcept>
#include <string>

// Why an archive could not be read or written. A load that meets one of these
// is abandoned whole; the caller keeps nothing of it.
class CErreurArchive : public std::runtime_error {
public:
    enum class Genre {
        FinDeFichier,   // the stream ends before a value is complete
        MauvaiseClasse, // unknown class name, or a record of another class than its list holds
        MauvaisSchema,  // class schema other than the class's own
        MauvaisIndex,   // reference to an index never read, or to an earlier object
        Format,         // any other impossible structure (nesting too deep, bad flag)
    };

    CErreurArchive(Genre genre, const std::string& detail);

    Genre genre() const { return genre_; }

private:
    Genre genre_;
};

// The message the program shows for any archive that cannot be read.
inline constexpr const char* kMessageFormatInattendu = "Format de fichier inattendu.";
