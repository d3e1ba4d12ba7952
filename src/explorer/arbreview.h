#pragma once

#include "explorer/coeur/operations.h"
#include "explorer/coeur/recherche.h"
#include "widgets/contexte.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class CIndexeur;
class CListeFiches;
class CPanneauAujourdhui;
class CPanneauRecherche;
class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QTimer;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// "Explorateur du cheptel": every file under the stock folder as a tree
// with check boxes, the summary of the selected animal read from its file,
// and the work on the files: folders, fiches, the bin, copies, one entry
// given to every checked fiche, protection, and groups of animals. It keeps
// no fiche open: each fiche is read, changed and written back at once.
class CArbreView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFichesSansProgression = 5;

    explicit CArbreView(const CContexte& contexte, QWidget* parent = nullptr);

    // How a double click opens a fiche in the program.
    void definirOuvertureFiche(std::function<void(const QString&)> ouvrir) {
        ouvrirFiche_ = std::move(ouvrir);
    }

    // Reads the stock folder again, unchecks everything and resets the
    // group list.
    void construire();

    void selectionnerRacine();
    void insererRepertoire();
    void supprimerRepertoire();
    void insererFiche();
    void supprimerFiche();
    void editerFiche();
    void copierFiche();
    void viderCorbeille();
    // Puts the entry of the bin selected back where it came from.
    void restaurer();
    void ajouterRepas();
    void ajouterQuotidien();
    void ajouterMensuration();
    void ajouterSoin();
    void ajouterReproduction();
    void ajouterProprietaire();
    void ajouterObservation();
    void ajouterTerrarium();
    void lectureSeule();
    void supprimerLectureSeule();
    void creerGroupe();
    void choisirGroupe(int index);
    void supprimerGroupe();
    void infosGroupe();
    // The checked fiches' histories to CSV files, a first column naming each
    // fiche; meals or measurements of a CSV file added to each of them.
    void exporterCsv();
    void importerCsv();
    // A sheet of labels for the checked fiches.
    void etiquettes();

    QTreeWidget* arbre() const { return arbre_; }
    QComboBox* groupes() const { return groupes_; }
    QPushButton* bouton(const QString& texte) const;
    // The twenty boxes of "Infos", from "Nom :" to "Type :".
    QStringList valeursResume() const;
    // Where the selected entry really lies, when a link leads there from
    // outside the stock; hidden otherwise.
    QLabel* lien() const { return lien_; }
    // The full path of an item: the stock folder, then the names down to it.
    std::string cheminDe(const QTreeWidgetItem* item) const;
    // The paths of the checked items in tree order; every check is cleared.
    std::vector<std::string> collecterCoches();
    // Checks the items of these paths.
    void cocher(const std::vector<std::string>& chemins);
    // "Aujourd'hui", beside the tree, and the index it is read from.
    CPanneauAujourdhui* aujourdhui() const { return aujourdhui_; }
    // "Recherche", in the other tab, over the same index.
    CPanneauRecherche* recherche() const { return recherche_; }
    QTabWidget* listes() const { return listes_; }
    // Ctrl+F: the search box, its tab shown.
    void montrerRecherche();
    CIndexeur* indexeur() const { return indexeur_; }
    // The next meal due and the weight warning of the selected animal.
    QLineEdit* prochainRepas() const { return prochainRepas_; }
    QLabel* alertePoids() const { return alertePoids_; }
    // Selects the item of a path within the stock; false when the tree,
    // read again, still does not show it.
    bool selectionnerFiche(const QString& chemin);
    // "Cocher la liste", "Cocher les résultats": the fiches of a list, paths
    // within the stock, checked for a bulk entry.
    void cocherListe(const std::vector<std::string>& relatifs);
    // Reads the tree again and refreshes the index in the background.
    void actualiser();

protected:
    // Enter on a fiche of the tree opens it, as a double click does.
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    const std::string& racine() const;
    QTreeWidgetItem* selection() const;
    bool estDossier(const QTreeWidgetItem* item) const;
    void remplirGroupes(const QString& premier);
    void afficherResume();
    void ouvrirSelection(QTreeWidgetItem* item);
    QTreeWidgetItem* itemDe(const std::string& relatif) const;
    // The index of the stock shown, made when the stock changed; the
    // folders watched for changes made outside the explorer.
    void suivreCheptel();
    // A list beside the tree selects and opens the fiches of its lines.
    void suivreListe(CListeFiches* liste);
    void chercher(const CRecherche& recherche);
    void dossiersChanges();
    void message(const QString& texte) const;
    // The checked fiches read, paths within the stock with their fiches, the
    // checks kept; the files that are not readable fiches are named to the
    // keeper, `pourquoi` saying what they miss.
    std::vector<std::pair<std::string, CFicheVivadex>> lireCoches(const QString& pourquoi);
    // Gives a change to every checked fiche, with a progress dialog over
    // many, then says what became of them. Returns the fiches changed.
    std::size_t appliquerAuxCoches(const CChangementFiche& changement);
    template <class Dialogue, class T>
    void ajouterAuxCoches(std::vector<T> CFicheVivadex::*liste, Dialogue& dialogue);
    template <class Dialogue, class T> void ajouterAuxCoches(std::vector<T> CFicheVivadex::*liste);

    const CContexte& contexte_;
    std::function<void(const QString&)> ouvrirFiche_;
    QComboBox* groupes_;
    QTreeWidget* arbre_;
    std::vector<QPushButton*> boutons_;
    std::vector<QLineEdit*> resume_;
    QLabel* lien_;
    QLineEdit* prochainRepas_;
    QLabel* alertePoids_;
    CPanneauAujourdhui* aujourdhui_;
    CPanneauRecherche* recherche_;
    QTabWidget* listes_;
    // The number of the last search asked: older answers are dropped.
    quint64 numeroRecherche_ = 0;
    CIndexeur* indexeur_ = nullptr;
    std::string racineIndexee_;
    QFileSystemWatcher* veille_;
    QTimer* attenteVeille_;
    QStringList dossiersChanges_;
};
