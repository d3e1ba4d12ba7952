#pragma once

#include "explorer/coeur/aujourdhui.h"
#include "horloge.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The stock index kept up to date in the background: a thread of its own
// reads the fiches, and after each refresh answers with the "Aujourd'hui"
// list as of the moment of the request. The window never waits on it.
class CIndexeur : public QObject {
    Q_OBJECT

public:
    // `suivi`: the keeper's weight figures, read at each request.
    CIndexeur(std::filesystem::path cache, std::filesystem::path racine, const CHorloge& horloge,
              std::filesystem::path suivi, QObject* parent = nullptr);
    // Stops the work under way and waits for the thread.
    ~CIndexeur() override;

    // Requests, done in the order made.
    void actualiser();
    void actualiserDossier(const std::string& dossier);
    void actualiserFiches(const std::vector<std::string>& chemins);
    // The list again, nothing read: a new day, new figures.
    void recalculer();

    // A search over the index as it stands, answered by `resultats` with
    // the same number.
    void chercher(quint64 numero, const CRecherche& recherche,
                  const std::vector<CGroupeCheptel>& groupes);

    // The figures in use, as the file holds them now.
    CReglagePerte reglage() const;

signals:
    // While fiches are read; `faites` equals `total` at the end.
    void progression(int faites, int total);
    void listePrete(const std::vector<CLigneAujourdhui>& lignes,
                    const std::vector<CFicheIndexee>& illisibles);
    void resultats(quint64 numero, const std::vector<CResultatRecherche>& trouves);
    // The index could not be opened or written: why.
    void indisponible(const QString& raison);

private:
    template <class Travail> void demander(Travail travail);
    template <class Travail> void executer(Travail travail);

    std::filesystem::path cache_;
    std::filesystem::path racine_;
    const CHorloge& horloge_;
    std::filesystem::path suivi_;
    QThread fil_;
    QObject* travailleur_;
    // Owned and used by the thread alone.
    std::unique_ptr<CIndexCheptel> index_;
    std::atomic<bool> arret_{false};
};
