#pragma once

#include "pages/coeur/modesaisie.h"
#include "pages/page.h"

#include <QString>
#include <optional>
#include <vector>

class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

// Whether deleting tests the read-only protection before asking the
// keeper, or after.
enum class COrdreSuppression { LectureSeuleDAbord, QuestionDAbord };

struct CDispositionPage {
    QString supprimer;
    QString ajouter;
    QString modifier;
    // The title of the frame of the selected record's details; no frame
    // when empty.
    QString titreDetails;
    COrdreSuppression ordre = COrdreSuppression::LectureSeuleDAbord;
    // Whether the first row is selected each time the list is rebuilt.
    bool premiereSelectionnee = true;
    // The caption over the list, with a details frame.
    QString legendeListe = QStringLiteral("Date");
};

// A page that lists the records of one list of the fiche, the most recently
// added first (only those the page lists), with the details of the selected
// one and the buttons to delete, add and modify. The page keeps which record
// each row shows. A change marks the document modified, which shows every
// page of the fiche again.
class CPageDatee : public CPage {
    Q_OBJECT

public:
    void actualiser() override;
    void ajouter();
    void modifier();
    void supprimer();

    QListWidget* liste() const { return liste_; }
    QPushButton* boutonAjouter() const { return ajouter_; }
    // The position in the fiche's list of the selected row; a current row
    // that is not selected is no selection.
    std::optional<std::size_t> positionSelectionnee() const;

protected:
    CPageDatee(CHoteOnglets& hote, QWidget* parent, const CDispositionPage& disposition);

    // The rows of the details frame: a read-only value after its label
    // (with its unit), and the read-only note box, last.
    QLabel* ajouterValeur(const QString& etiquette, const QString& unite = QString());
    QPlainTextEdit* ajouterNote(const QString& etiquette);
    // Enter adds, as the page's default button says.
    void keyPressEvent(QKeyEvent* evenement) override;
    // The column of the list, where a page may put controls above it.
    QVBoxLayout* colonneListe() const { return colonneListe_; }
    // Across the top of the page, above the list and the details.
    QVBoxLayout* entete() const { return entete_; }
    // The form of the details frame, for rows of a page's own.
    QFormLayout* champsDetails() const { return champsDetails_; }
    // A button of the page's own, after the three of the mechanism.
    QPushButton* ajouterBouton(const QString& texte);

    virtual std::size_t nombre() const = 0;
    virtual bool listee(std::size_t position) const = 0;
    virtual QString ligne(std::size_t position) const = 0;
    // Shows a record, or clears the details without one.
    virtual void afficherDetails(std::optional<std::size_t> position) = 0;
    // Runs the entry dialog, which stores what OK confirms.
    virtual void editer(CModeSaisie mode) = 0;
    virtual void effacer(std::size_t position) = 0;

private:
    void effacerSelection();

    COrdreSuppression ordre_;
    bool premiereSelectionnee_;
    QListWidget* liste_;
    QGroupBox* details_ = nullptr;
    QFormLayout* champsDetails_ = nullptr;
    QVBoxLayout* colonneListe_;
    QVBoxLayout* entete_;
    QHBoxLayout* boutons_;
    QPushButton* ajouter_;
    std::vector<std::size_t> lignes_;
};
