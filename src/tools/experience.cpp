/*
 * Shows the animal-years of one chosen group, computed from a list of fiche paths kept in the
 * persistent data. The combo box index picks the group. recalculer reloads the visible list from
 * that group's stored paths and rewrites the result line. ajouter and supprimer change the stored
 * list in place and then call recalculer, so the widget list only mirrors storage and is never
 * edited itself. While no group is chosen (index -1), both buttons only show a message.
 */
#include "tools/experience.h"

#include "tools/coeur/experience.h"
#include "widgets/clavier.h"
#include "widgets/plateforme.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

CExperience::CExperience(CPersistant& persistant, CPlateforme& plateforme, const CHorloge& horloge,
                         QWidget* parent)
    : QDialog(parent), persistant_(persistant), plateforme_(plateforme), horloge_(horloge),
      groupe_(new QComboBox(this)),
      resultat_(new QLabel(QStringLiteral("Vous possédez .. reptiles-année."), this)),
      fiches_(new QListWidget(this)) {
    setWindowTitle(QStringLiteral("La mesure de l'expérience"));
    const QStringList choix{QStringLiteral("Amphibiens"), QStringLiteral("Lézards"),
                            QStringLiteral("Mygales"), QStringLiteral("Serpents"),
                            QStringLiteral("Tortues")};
    groupe_->addItems(choix);
    // Index -1 leaves no group chosen, so the label keeps its ".." text until the keeper picks
    // one; the signal is connected further down, so this emits nothing to recalculer.
    groupe_->setCurrentIndex(-1);
    groupe_->setAccessibleName(QStringLiteral("Type d'années"));
    QFont grasse = resultat_->font();
    grasse.setBold(true);
    resultat_->setFont(grasse);
    fiches_->setAccessibleName(QStringLiteral("Fiches comptées"));

    auto* choixGroupe = new QGroupBox(
        QStringLiteral("Sélectionnez un type d'année pour mesurer votre expérience"), this);
    auto* haut = new QVBoxLayout(choixGroupe);
    haut->addWidget(groupe_);
    haut->addWidget(resultat_);
    auto* ajout = new QGroupBox(QStringLiteral("Ajoutez à votre expérience"), this);
    auto* ajouter = new QPushButton(QStringLiteral("Ajoutez une fiche au décompte"), this);
    auto* supprimer = new QPushButton(QStringLiteral("Supprimez la fiche sélectionnée"), this);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(ajouter);
    boutons->addWidget(supprimer);
    auto* bas = new QVBoxLayout(ajout);
    bas->addWidget(fiches_, 1);
    bas->addLayout(boutons);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(choixGroupe);
    disposition->addWidget(ajout, 1);
    resize(560, 420);
    reserverEntree(this, nullptr);

    // currentIndexChanged carries the new index, but recalculer takes no argument and reads
    // currentIndex itself, which Qt allows for a slot with fewer parameters.
    connect(groupe_, &QComboBox::currentIndexChanged, this, &CExperience::recalculer);
    connect(ajouter, &QPushButton::clicked, this, &CExperience::ajouter);
    connect(supprimer, &QPushButton::clicked, this, &CExperience::supprimer);
}

bool CExperience::groupeChoisi() {
    if (groupe_->currentIndex() < 0) {
        plateforme_.message(QStringLiteral("Selectionnez d'abord un type d'années"), QString());
        return false;
    }
    return true;
}

// Clears and refills the visible list from the stored paths of the chosen group, then recounts;
// with index -1 it leaves both the list and the label untouched.
void CExperience::recalculer() {
    const int index = groupe_->currentIndex();
    if (index < 0) {
        return;
    }
    const std::vector<std::string>& chemins =
        fichesDuGroupe(persistant_, static_cast<std::size_t>(index));
    // Clearing first keeps lines from the previously shown group out of the list.
    fiches_->clear();
    for (const std::string& chemin : chemins) {
        fiches_->addItem(QString::fromStdString(chemin));
    }
    // The first arg fills %1 with the count and the second fills %2 with the group's name. The
    // index that picks a combo entry also indexes kGroupesExperience, so that table needs an entry
    // at each of the five positions; for example, index 3 ("Serpents") reads
    // kGroupesExperience[3].
    resultat_->setText(
        QStringLiteral("Vous possédez %1 %2-année.")
            .arg(anneesDesFiches(chemins, horloge_.maintenant()))
            .arg(QString::fromLatin1(kGroupesExperience[static_cast<std::size_t>(index)])));
}

// The chosen files are sorted by trierFichesChoisies into accepted paths, paths without an arrival
// date and unreadable files. Only the accepted ones are appended, and each kind of refusal gets
// its own message.
void CExperience::ajouter() {
    if (!groupeChoisi()) {
        return;
    }
    // A reference, so the insert below changes the stored list itself.
    std::vector<std::string>& liste =
        fichesDuGroupe(persistant_, static_cast<std::size_t>(groupe_->currentIndex()));
    std::vector<std::string> choisis;
    for (const QString& chemin : plateforme_.fichierAOuvrir(
             QStringLiteral("Sélection :"), QStringLiteral("Vivadex (*.vdx)"), true)) {
        choisis.push_back(chemin.toStdString());
    }
    const CFichesChoisies tri = trierFichesChoisies(choisis, horloge_.maintenant());
    // Appended at the end with no check here against paths already in the list.
    liste.insert(liste.end(), tri.ajoutees.begin(), tri.ajoutees.end());
    if (!tri.sansArrivee.empty()) {
        plateforme_.message(
            QStringLiteral("Au moins une fiche n'a pas pu être ajoutée, car le champ "
                           "'Date d'arrivée' n'est pas renseigné"),
            QString());
    }
    if (!tri.illisibles.empty()) {
        QStringList illisibles;
        for (const std::string& chemin : tri.illisibles) {
            illisibles << QString::fromStdString(chemin);
        }
        plateforme_.message(QStringLiteral("Ces fichiers ne sont pas des fiches lisibles et n'ont "
                                           "pas été ajoutés :\n") +
                                illisibles.join(QLatin1Char('\n')),
                            QString());
    }
    // Runs even when nothing was chosen or added, which simply redraws the same state.
    recalculer();
}

// Only the first selected line is used. std::find erases the first stored path equal to its text,
// so a path stored twice loses one copy per press. If no stored path matches, nothing is erased
// and the list is still redrawn.
void CExperience::supprimer() {
    if (!groupeChoisi()) {
        return;
    }
    const QList<QListWidgetItem*> choisies = fiches_->selectedItems();
    if (choisies.isEmpty()) {
        plateforme_.message(QStringLiteral("Selectionnez d'abord une fiche à supprimer."),
                            QString());
        return;
    }
    std::vector<std::string>& liste =
        fichesDuGroupe(persistant_, static_cast<std::size_t>(groupe_->currentIndex()));
    const auto premiere =
        std::find(liste.begin(), liste.end(), choisies.first()->text().toStdString());
    if (premiere != liste.end()) {
        liste.erase(premiere);
    }
    recalculer();
}
