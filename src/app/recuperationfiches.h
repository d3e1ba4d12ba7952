#pragma once

#include <QHash>
#include <QObject>
#include <filesystem>
#include <string>

class CHorloge;
class CVivadexDoc;
class QTimer;

// Keeps a recovery file of every open fiche with unsaved changes, written a
// second after its last change, removed once it is saved or closed: after a
// crash, the next start offers what these files hold.
class CRecuperationFiches : public QObject {
    Q_OBJECT

public:
    CRecuperationFiches(std::filesystem::path dossier, const CHorloge& horloge,
                        QObject* parent = nullptr);

    const std::filesystem::path& dossier() const { return dossier_; }
    void suivre(CVivadexDoc& document);
    // At once, for every fiche with unsaved changes, which keep their
    // recovery files when the program ends (signal, logout).
    void toutEcrire();
    // The recovery file of one fiche, now.
    void ecrire(CVivadexDoc& document);

private:
    void actualiser(CVivadexDoc& document);
    void oublier(CVivadexDoc* document);
    std::string cleDe(const CVivadexDoc& document) const;

    std::filesystem::path dossier_;
    const CHorloge& horloge_;
    bool conserver_ = false;
    QHash<CVivadexDoc*, std::string> cles_;
    QHash<CVivadexDoc*, QTimer*> minuteries_;
    int sansTitre_ = 0;
};
