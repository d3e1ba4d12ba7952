#pragma once

#include <QWidget>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CListeSouvenirs;
class CPlateforme;
struct CContexte;
class QComboBox;
class QPushButton;

// The name of a record kept in a library (owners, terrariums): an editable
// drop-down of "<Nouveau>" then the library's names in library order, and
// "Suppr", which removes the chosen entry from the library. Picking a name
// asks the dialog to show that entry; "<Nouveau>" and "Suppr" ask it to
// empty its fields.
class CNomBibliotheque : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kNouveau = "<Nouveau>";

    // `noms` reads the library's names; `enlever` removes an entry, while
    // the shared data that hold the library can be saved.
    CNomBibliotheque(const CContexte& contexte, std::function<std::vector<std::string>()> noms,
                     std::function<void(std::size_t)> enlever, QWidget* parent);

    // The name typed or chosen; empty for "<Nouveau>".
    std::string nom() const;
    // False, after "Entrez un nom correct", when there is no name.
    bool exigerNom(CPlateforme& plateforme) const;

    QString texte() const;
    void definirTexte(const QString& texte);
    QComboBox* deroulant() const;
    QPushButton* supprimer() const { return supprimer_; }

signals:
    // The library entry at that position was picked; none for "<Nouveau>",
    // and after "Suppr".
    void choisi(std::optional<std::size_t> entree);

private:
    void remplir();
    void choisirIndex(int index);
    void supprimerChoisi();

    const CContexte& contexte_;
    std::function<std::vector<std::string>()> lireNoms_;
    std::function<void(std::size_t)> enlever_;
    // "<Nouveau>" then the library's names, as the drop-down shows them.
    std::vector<std::string> noms_;
    CListeSouvenirs* liste_;
    QPushButton* supprimer_;
};

// The name box of a library of records that have a `nom`.
template <class T>
CNomBibliotheque* creerNomBibliotheque(const CContexte& contexte, std::vector<T>& bibliotheque,
                                       QWidget* parent) {
    return new CNomBibliotheque(
        contexte,
        [&bibliotheque] {
            std::vector<std::string> noms;
            for (const T& entree : bibliotheque) {
                noms.push_back(entree.nom);
            }
            return noms;
        },
        [&bibliotheque](std::size_t position) {
            bibliotheque.erase(bibliotheque.begin() + static_cast<std::ptrdiff_t>(position));
        },
        parent);
}
