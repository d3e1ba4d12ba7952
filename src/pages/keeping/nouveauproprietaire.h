#pragma once

#include "fproprietaires.h"
#include "pages/dialogueentree.h"

#include <optional>
#include <string>
#include <vector>

class CNomBibliotheque;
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
    CNouveauProprietaire(const CContexte& contexte, CVivadexDoc* document, CModeSaisie mode,
                         QWidget* parent = nullptr);

    CNomBibliotheque* nom() const { return nom_; }
    QPushButton* supprimer() const;
    QComboBox* capacitaire() const { return capacitaire_; }
    // The line edit of a field other than the name and the certificate.
    QLineEdit* champ(std::string CFProprietaires::*membre) const;
    QPlainTextEdit* mail() const { return mail_; }

protected:
    bool valable() override;
    CFProprietaires construire() override;

private:
    // Every field but the name.
    void afficher(const CFProprietaires& proprietaire);
    void choisirNom(std::optional<std::size_t> entree);

    CNomBibliotheque* nom_;
    QComboBox* capacitaire_;
    QPlainTextEdit* mail_;
    std::vector<std::pair<std::string CFProprietaires::*, QLineEdit*>> champs_;
};
