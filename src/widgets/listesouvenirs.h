#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

struct CContexte;

class QComboBox;
class QPushButton;

// An editable drop-down bound to a list the program remembers, with the
// button that forgets an entry. Confirming a dialog remembers a new typed
// value at the front of the list. What the keeper types is never replaced:
// no completion, and an entry fills other fields only when the keeper picks
// it from the list (`choisi`).
class CListeSouvenirs : public QWidget {
    Q_OBJECT

public:
    // `texteEnlever` is the remove button's text (no button when empty);
    // `trie` shows the entries in French alphabetical order.
    CListeSouvenirs(std::vector<std::string>& liste, const QString& texteEnlever, bool trie,
                    QWidget* parent = nullptr);
    // A list of the shared data: it changes only while their file can be
    // saved, otherwise the keeper is told and the list stays as it is.
    CListeSouvenirs(const CContexte& contexte, std::vector<std::string>& liste,
                    const QString& texteEnlever, bool trie, QWidget* parent = nullptr);

    // A list kept parallel to the remembered one (the memo messages): it
    // gains and loses its entries with it.
    void definirParallele(std::vector<std::string>* parallele) { parallele_ = parallele; }

    // Empties the drop-down and fills it: the remembered list, then the
    // `autres` values that are not yet entries.
    void remplir(const std::vector<std::string>& autres = {});
    QString texte() const;
    // Shows a stored value as it is stored: the entry of that very spelling
    // is selected, any other text goes in the edit part.
    void definirTexte(const QString& texte);
    // Selects the exact entry of that text, case ignored, showing the
    // entry's own spelling; any other text goes in the edit part.
    void definirEntree(const QString& texte);
    // A typed value that is not an exact entry goes to the front of the
    // list (and of the parallel one, with `valeurParallele`) and of the
    // drop-down, where it is selected; true when it did.
    bool retenir(const std::string& valeurParallele = {});
    // The remove button: the selected entry leaves the list (every entry
    // equal to it); nothing when no entry is selected.
    void enlever();

    QComboBox* deroulant() const { return deroulant_; }
    QPushButton* boutonEnlever() const { return enlever_; }

signals:
    // The keeper picked the entry at `index` from the list.
    void choisi(int index);
    // The remove button forgot `entree`.
    void enleve(const QString& entree);

private:
    std::vector<std::string> entrees() const;

    std::vector<std::string>& liste_;
    std::vector<std::string>* parallele_ = nullptr;
    std::function<bool()> modifiable_;
    bool trie_;
    QComboBox* deroulant_;
    QPushButton* enlever_ = nullptr;
};
