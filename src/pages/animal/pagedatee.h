#pragma once

#include "document/page.h"

#include <QString>
#include <optional>

class QGroupBox;
class QListWidget;
class QPushButton;

// A page that lists the dated records of one list of the fiche, most
// recently added first, with the details of the selected one and the
// buttons to delete, add and modify. Each page tells which list, how a
// record reads, and which dialog edits it. A change marks the document
// modified, which shows every page of the fiche again.
class CPageDatee : public CPage {
    Q_OBJECT

public:
    struct CBoutons {
        QString supprimer;
        QString ajouter;
        QString modifier;
    };

    CPageDatee(CVivadexView& vue, const QString& titreDetails, const CBoutons& boutons);

    void actualiser() override;
    void ajouter();
    void modifier();
    void supprimer();

    QListWidget* liste() const { return liste_; }
    // The position in the fiche's list of the selected row.
    std::optional<std::size_t> positionSelectionnee() const;

protected:
    // The frame where the page puts the details of the selected record.
    QGroupBox* cadreDetails() const { return details_; }

    virtual std::size_t nombre() const = 0;
    virtual QString ligne(std::size_t position) const = 0;
    // Shows a record, or clears the details without one.
    virtual void afficherDetails(std::optional<std::size_t> position) = 0;
    // Opens the entry dialog at a position (-1 for a new record).
    virtual void editer(int position) = 0;
    virtual void effacer(std::size_t position) = 0;

private:
    QListWidget* liste_;
    QGroupBox* details_;
};
