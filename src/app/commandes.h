#pragma once

#include <QHash>
#include <QObject>

#include <QAction>

// Every command of the menus, the toolbar and the keyboard.
enum class CCommande {
    Nouveau,
    Ouvrir,
    Fermer,
    CopieSauvegarde,
    OptionsFiche,
    ModeAffichage,
    Impression,
    ImprimerCarte,
    ExporterCsv,
    ImporterCsv,
    Quitter,
    AfficherExplorateur,
    OptionsExplorateur,
    Memos,
    GardeManger,
    Experience,
    Echange,
    LivreOr,
    BarreOutils,
    BarreEtat,
    NouvelleFenetre,
    Cascade,
    Mosaique,
    ReorganiserIcones,
    Documentation,
    Astuces,
    APropos,
    Enregistrer,
    EnregistrerSous,
    PanneauSuivant,
    PanneauPrecedent,
};

// The actions of the commands. A command does nothing and stays disabled
// until a handler is connected to it.
class CCommandes : public QObject {
    Q_OBJECT

public:
    explicit CCommandes(QObject* parent);

    QAction* action(CCommande commande) const { return actions_.value(commande); }
    // Gives the command its handler and enables it.
    template <class Recepteur, class Methode>
    void brancher(CCommande commande, Recepteur* recepteur, Methode methode) {
        connect(action(commande), &QAction::triggered, recepteur, methode);
        brancher(commande);
    }
    void brancher(CCommande commande);
    // Three commands are named differently over an open fiche.
    void nommerPour(bool ficheOuverte);

private:
    QHash<CCommande, QAction*> actions_;
};
