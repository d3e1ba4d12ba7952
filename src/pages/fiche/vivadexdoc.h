#pragma once

#include "fichevivadex.h"
#include "fichier.h"
#include "horloge.h"

#include <QObject>
#include <QString>
#include <optional>

// The document of one fiche: its record tree, its file and its modified
// flag, and the terrarium selected on the terrarium page.
class CVivadexDoc : public QObject {
    Q_OBJECT

public:
    explicit CVivadexDoc(QObject* parent = nullptr);

    CFicheVivadex& fiche() { return fiche_; }
    const CFicheVivadex& fiche() const { return fiche_; }
    // Empty while the fiche has no file yet.
    const QString& chemin() const { return chemin_; }
    void definirChemin(const QString& chemin);
    // The file name, or "Sans titre" before the first save.
    QString nom() const;
    // A new fiche's file may name a file that exists already: its first
    // save must not replace it silently.
    bool estNouveau() const { return nouveau_; }
    void marquerNouveau(const QString& proposition);
    // Where the first save proposes to write a new fiche without a file.
    const QString& proposition() const { return proposition_; }

    bool estModifie() const { return modifie_; }
    // Every change to the record tree ends here.
    void marquerModifie();
    bool lectureSeule() const { return fiche_.lectureSeule == 1; }

    int selectionTerrarium = -1;

    // Reads the file; throws CErreurFichier or CErreurArchive and keeps the
    // document as it was.
    void ouvrir(const QString& chemin, const CMoment& maintenant);
    // Writes the fiche to `chemin` (its own file when empty); throws
    // CErreurFichier, and the document stays modified.
    void enregistrer(const QString& chemin = QString());
    // Whether its file was changed or removed by another since it was read
    // or written here.
    CEtatDisque etatSurDisque() const;

signals:
    // The fiche changed: views and pages show it again.
    void change();
    void etatChange();

private:
    CFicheVivadex fiche_;
    QString chemin_;
    QString proposition_;
    bool modifie_ = false;
    bool nouveau_ = false;
    // The file as last read or written; none before.
    std::optional<CEmpreinte> empreinte_;
};
