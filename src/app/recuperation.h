#pragma once

#include "pages/fiche/coeur/recuperation.h"

#include <QDialog>
#include <functional>
#include <vector>

class CPlateforme;
class QListWidget;
class QPushButton;

// "Récupération des fiches": after a crash, the fiches whose unsaved
// changes were kept, each with its file and the time of its last change;
// each can be recovered (opened with its changes, not saved), left for
// later, or deleted.
class CRecuperation : public QDialog {
    Q_OBJECT

public:
    // `recuperer` opens a recovered fiche; false when it could not.
    CRecuperation(std::vector<CRecuperable> recuperables, CPlateforme& plateforme,
                  std::function<bool(const CRecuperable&)> recuperer, QWidget* parent = nullptr);

    QListWidget* liste() const { return liste_; }
    void recuperer();
    void ignorer();
    void supprimer();

private:
    void remplir();
    // The row chosen; none, after a word to the keeper, without one.
    std::optional<std::size_t> choisie();
    void retirer(std::size_t position);

    std::vector<CRecuperable> recuperables_;
    CPlateforme& plateforme_;
    std::function<bool(const CRecuperable&)> recuperer_;
    QListWidget* liste_;
};

// The line of a recovery in the list: "kaa.vdx (/stock/kaa.vdx), modifiée le
// 12/12/2026 10:07:00", or why it cannot be read.
QString ligneRecuperation(const CRecuperable& recuperable);
