#pragma once

#include "document/coeur/historiquescsv.h"
#include "widgets/contexte.h"

#include <QDialog>
#include <optional>
#include <vector>

class CVivadexDoc;
class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QTreeWidget;

// "Importer un fichier CSV": the history the lines go to, which column feeds
// each of its fields, the lines read as they will be added and those
// refused with their reason. Nothing is written here: OK hands the lines
// read to the caller.
class CDialogueImport : public QDialog {
    Q_OBJECT

public:
    CDialogueImport(CTableCsv table, const QString& fichier, QWidget* parent = nullptr);

    QComboBox* histoire() const { return histoire_; }
    // The column chosen for a field of the history, by the field's position.
    QComboBox* colonne(std::size_t champ) const { return colonnes_.at(champ); }
    QTreeWidget* lues() const { return lues_; }
    QTreeWidget* refusees() const { return refusees_; }
    QLabel* resume() const { return resume_; }
    QPushButton* importer() const { return importer_; }
    const CImportCsv& import() const { return import_; }

private:
    void choisirHistoire();
    void analyser();

    CTableCsv table_;
    QComboBox* histoire_;
    QFormLayout* champs_;
    std::vector<QComboBox*> colonnes_;
    QTreeWidget* lues_;
    QTreeWidget* refusees_;
    QLabel* resume_;
    QPushButton* importer_;
    CImportCsv import_;
};

// The file the keeper picks, read, shown and confirmed; none when they
// cancel or the file cannot be read (they are told why).
std::optional<CImportCsv> choisirImport(const CContexte& contexte, QWidget* parent);
// "2 entrée(s) du fichier sont déjà dans la fiche..." when some are: Yes
// adds them again, No leaves them out; none when the keeper cancels.
std::optional<bool> accepterDoublons(const CContexte& contexte, std::size_t doublons,
                                     const QString& ou);
// The import into an open fiche, modified and not saved, as any entry.
void importerDansFiche(const CContexte& contexte, CVivadexDoc& document, QWidget* parent);
