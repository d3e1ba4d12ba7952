#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// How an entry dialog is opened: for a new record (appended at the tail of
// its list), on the record at a position (replaced there), or detached (the
// record is handed back to the caller and no fiche is touched: the stock
// explorer and the libraries work this way).
class CModeSaisie {
public:
    static CModeSaisie nouveau() { return CModeSaisie(Genre::Nouveau, 0); }
    static CModeSaisie edition(std::size_t position) {
        return CModeSaisie(Genre::Edition, position);
    }
    static CModeSaisie detache() { return CModeSaisie(Genre::Detache, 0); }

    bool estNouveau() const { return genre_ == Genre::Nouveau; }
    bool estEdition() const { return genre_ == Genre::Edition; }
    bool estDetache() const { return genre_ == Genre::Detache; }
    // The position of the edited record; 0 in the other modes.
    std::size_t position() const { return position_; }

    bool operator==(const CModeSaisie&) const = default;

private:
    enum class Genre { Nouveau, Edition, Detache };
    CModeSaisie(Genre genre, std::size_t position) : genre_(genre), position_(position) {}

    Genre genre_;
    std::size_t position_;
};

// The record an edit starts from; none in the other modes, or when the
// position is past the end of the list.
template <class T> const T* enregistrementEdite(const std::vector<T>& liste, CModeSaisie mode) {
    return mode.estEdition() && mode.position() < liste.size() ? &liste[mode.position()] : nullptr;
}

// Stores a record confirmed in a dialog: a new one at the tail, an edited
// one in place of the old. Returns the stored record; none in detached mode
// or when the edited position no longer exists.
template <class T> T* stockerSelonMode(std::vector<T>& liste, CModeSaisie mode, T enregistrement) {
    if (mode.estNouveau()) {
        liste.push_back(std::move(enregistrement));
        return &liste.back();
    }
    if (mode.estEdition() && mode.position() < liste.size()) {
        liste[mode.position()] = std::move(enregistrement);
        return &liste[mode.position()];
    }
    return nullptr;
}

// Removes the record at a position; false when there is none.
template <class T> bool effacerA(std::vector<T>& liste, std::size_t position) {
    if (position >= liste.size()) {
        return false;
    }
    liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(position));
    return true;
}
