#pragma once

#include "fproprietaires.h"
#include "pages/dialogueentree.h"

#include <string>
#include <vector>

class CListeSouvenirs;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Nouveau Propriétaire": an owner, new, edited or for the library alone
// (detached). Every owner confirmed goes to the owner library, where a known
// person is then chosen by name.
class CNouveauProprietaire : public CDialogueEnregistrement<CFProprietaires> {
    Q_OBJECT

public:
    static constexpr const char* kNouveau = "<Nouveau>";

    CNouveauProprietaire(const CContexte& contexte, CVivadexDoc* document, CModeSaisie mode,
                         QWidget* parent = nullptr);

    CListeSouvenirs* nom() const { return nom_; }
    QPushButton* supprimer() const { return supprimer_; }
    QComboBox* capacitaire() const { return capacitaire_; }
    // The line edit of a field other than the name and the certificate.
    QLineEdit* champ(std::string CFProprietaires::*membre) const;
    QPlainTextEdit* mail() const { return mail_; }

protected:
    bool valable() override;
    CFProprietaires construire() override;

private:
    void remplirNoms();
    void afficher(const CFProprietaires& proprietaire);
    void choisirNom(int index);
    void supprimerDeLaBibliotheque();
    std::string nomSaisi() const;

    // "<Nouveau>" then the library's names, as the drop-down shows them.
    std::vector<std::string> noms_;
    CListeSouvenirs* nom_;
    QPushButton* supprimer_;
    QComboBox* capacitaire_;
    QPlainTextEdit* mail_;
    std::vector<std::pair<std::string CFProprietaires::*, QLineEdit*>> champs_;
};
