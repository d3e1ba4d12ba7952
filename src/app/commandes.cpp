/*
 * Builds one QAction per row of kDefinitions, owned by this object and keyed by command in a hash.
 * Each action starts disabled, with its text, optional shortcut, the help text as both status and
 * tool tip, and its icon. Handlers are connected later through brancher, which is also what
 * enables an action. nommerPour switches the rows that have a fiche text between their two labels
 * as fiches open and close.
 */
#include "app/commandes.h"

#include "app/icones.h"

#include <QAction>

namespace {

// A null texteFiche keeps one text in both states, a null raccourci sets no shortcut, and a null
// aide sets neither tip.
struct CDefinition {
    CCommande commande;
    const char* texte;
    const char* texteFiche; // over an open fiche, when it differs
    const char* raccourci;
    const char* aide; // shown in the status bar
};

// Holds one row for each of the 31 commands of the enum; a command without a row would get no
// action, and action() would return null for it, since QHash::value gives a default-constructed
// pointer.
const CDefinition kDefinitions[] = {
    {CCommande::Nouveau, "&Nouveau", nullptr, "Ctrl+N", "Crée une nouvelle fiche"},
    {CCommande::Ouvrir, "&Ouvrir...", nullptr, "Ctrl+O", "Ouvre une fiche existante"},
    {CCommande::Fermer, "&Fermer", nullptr, nullptr, "Ferme la fiche active"},
    {CCommande::CopieSauvegarde, "Copie de sauvegarde", nullptr, nullptr,
     "Enregistre la fiche active sous un autre nom"},
    {CCommande::OptionsFiche, "Options sur la fiche", nullptr, nullptr,
     "Lecture seule et taille de la règle de la fiche active"},
    {CCommande::ModeAffichage, "Mode d'affichage", "Mode d'affichage de la fiche", nullptr,
     "Choisit les onglets de la fiche active"},
    {CCommande::Impression, "Impression", nullptr, nullptr,
     "Écrit la fiche active dans un fichier texte"},
    {CCommande::ImprimerCarte, "Imprimer la carte...", nullptr, nullptr,
     "La carte de l'animal en PDF ou sur l'imprimante, à épingler sur son terrarium"},
    {CCommande::ExporterCsv, "Exporter en CSV...", nullptr, nullptr,
     "Écrit les histoires de la fiche active en fichiers CSV pour un tableur"},
    {CCommande::ImporterCsv, "Importer CSV...", nullptr, nullptr,
     "Ajoute à la fiche active des repas ou des mensurations d'un fichier CSV"},
    {CCommande::Quitter, "&Quitter", nullptr, nullptr, "Quitte Vivadex"},
    {CCommande::AfficherExplorateur, "Afficher", nullptr, nullptr, "Explorateur du cheptel"},
    {CCommande::OptionsExplorateur, "Options", nullptr, nullptr,
     "Options de l'explorateur du cheptel"},
    {CCommande::Memos, "Memos", "Gestion des mémos", nullptr, "Gestion des mémos"},
    {CCommande::GardeManger, "Garde manger", nullptr, nullptr, "Le garde manger"},
    {CCommande::Experience, "Expérience", "La mesure de l'expérience", nullptr,
     "La mesure de l'expérience"},
    {CCommande::Echange, "Echangez vos fiches et chatez", nullptr, nullptr,
     "Échange de fiches par internet"},
    {CCommande::LivreOr, "Le livre d'or", nullptr, nullptr, "Le livre d'or de Vivadex"},
    {CCommande::BarreOutils, "&Barre d'outils", nullptr, nullptr,
     "Affiche ou masque la barre d'outils"},
    {CCommande::BarreEtat, "Barre d'é&tat", nullptr, nullptr, "Affiche ou masque la barre d'état"},
    {CCommande::NouvelleFenetre, "&Nouvelle fenêtre", nullptr, nullptr,
     "Ouvre une autre fenêtre sur la fiche active"},
    {CCommande::Cascade, "&Cascade", nullptr, nullptr, "Dispose les fenêtres en cascade"},
    {CCommande::Mosaique, "&Mosaïque", nullptr, nullptr, "Dispose les fenêtres en mosaïque"},
    {CCommande::ReorganiserIcones, "&Réorganiser les icônes", nullptr, nullptr,
     "Range les fenêtres réduites"},
    {CCommande::Documentation, "Documentation disponible", nullptr, nullptr,
     "Ouvre le site de Vivadex dans le navigateur"},
    {CCommande::Astuces, "Afficher les astuces de Vivadex", nullptr, nullptr,
     "Les astuces de Vivadex"},
    {CCommande::APropos, "&A propos de Vivadex...", nullptr, "F1", "A propos de Vivadex"},
    {CCommande::Enregistrer, "&Enregistrer", nullptr, "Ctrl+S", "Enregistre la fiche active"},
    {CCommande::EnregistrerSous, "Enregistrer &sous...", nullptr, "Ctrl+Shift+S",
     "Enregistre la fiche active sous un autre nom"},
    {CCommande::PanneauSuivant, "Panneau suivant", nullptr, "F6", nullptr},
    {CCommande::PanneauPrecedent, "Panneau précédent", nullptr, "Shift+F6", nullptr},
};

} // namespace

CCommandes::CCommandes(QObject* parent) : QObject(parent) {
    for (const CDefinition& d : kDefinitions) {
        // Texts are UTF-8 for their accents, while shortcuts are plain key names read as Latin-1;
        // the '&' in a text marks the letter Qt underlines as its mnemonic.
        auto* action = new QAction(QString::fromUtf8(d.texte), this);
        if (d.raccourci != nullptr) {
            action->setShortcut(QKeySequence(QString::fromLatin1(d.raccourci)));
        }
        if (d.aide != nullptr) {
            action->setStatusTip(QString::fromUtf8(d.aide));
            action->setToolTip(QString::fromUtf8(d.aide));
        }
        action->setIcon(iconeDe(d.commande));
        action->setEnabled(false);
        actions_.insert(d.commande, action);
    }
    // Replaces the single F1 shortcut set from the table with two, F1 and Shift+F1.
    action(CCommande::APropos)
        ->setShortcuts({QKeySequence(Qt::Key_F1), QKeySequence(Qt::SHIFT | Qt::Key_F1)});
    action(CCommande::AfficherExplorateur)->setToolTip(QStringLiteral("Explorateur du cheptel"));
}

// Only enables the action; the template overload connects triggered to the handler first and then
// calls this.
void CCommandes::brancher(CCommande commande) {
    action(commande)->setEnabled(true);
}

// Only the three rows with a texteFiche change; for example Memos reads "Gestion des mémos" over
// an open fiche and "Memos" otherwise.
void CCommandes::nommerPour(bool ficheOuverte) {
    for (const CDefinition& d : kDefinitions) {
        if (d.texteFiche != nullptr) {
            action(d.commande)->setText(QString::fromUtf8(ficheOuverte ? d.texteFiche : d.texte));
        }
    }
}
