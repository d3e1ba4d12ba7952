/*
 * The memo dialog: on the left, the stored memos with the newest at the top; on the right, an
 * editor that is enabled only while adding or modifying. Selecting a row fills the editor.
 * "Ajouter un mémo" and "Modifier la sel" set mode_ and enable it. "VALIDER" turns the fields into
 * memos through memosSaisis and stores them in persistant_.memos. Each change ends with
 * actualiser, which refills the list and locks the editor again.
 */
#include "tools/dialoguememos.h"

#include "horloge.h"
#include "persistant.h"
#include "tools/coeur/memos.h"
#include "valeurs.h"
#include "widgets/clavier.h"
#include "widgets/dates.h"
#include "widgets/listesouvenirs.h"
#include "widgets/plateforme.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A memo without a date shows the picker at its minimum, displayed "?".
const QDate kDateAbsente(1752, 9, 14);
// A new memo always has a date: its picker cannot reach the "?".
const QDate kPremiereDate(1900, 1, 1);
// Beyond this many memos, a repetition asks first.
constexpr std::size_t kMemosSansQuestion = 100;

QString qt(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

CDialogueMemos::CDialogueMemos(CPersistant& persistant, CPlateforme& plateforme,
                               const CHorloge& horloge, QWidget* parent)
    : QDialog(parent), persistant_(persistant), plateforme_(plateforme), horloge_(horloge),
      liste_(new QListWidget(this)), date_(new QDateEdit(this)),
      repetitions_(new QButtonGroup(this)), mois_(new QLineEdit(this)),
      titre_(new CListeSouvenirs(persistant.titresMemos, QStringLiteral("Suppr"), false, this)),
      message_(new QPlainTextEdit(this)),
      supprimer_(new QPushButton(QStringLiteral("Supprimer la sel."), this)),
      modifier_(new QPushButton(QStringLiteral("Modifier la sel"), this)),
      ajouter_(new QPushButton(QStringLiteral("Ajouter un mémo"), this)),
      valider_(new QPushButton(QStringLiteral("VALIDER"), this)),
      enCours_(new QGroupBox(QStringLiteral("Mémo en cours"), this)) {
    setWindowTitle(QStringLiteral("Mémos"));
    liste_->setAccessibleName(QStringLiteral("Mémos"));
    date_->setLocale(QLocale(QLocale::French, QLocale::France));
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(QStringLiteral("dddd d MMMM yyyy"));
    autoriserSansDate(true);
    // Gives the title list messagesMemos as its parallel list; choisirTitre reads the message at
    // the chosen title's index.
    titre_->definirParallele(&persistant_.messagesMemos);
    mois_->setMaximumWidth(50);

    const QStringList choix{QStringLiteral("Mémo unique"), QStringLiteral("Répéter chaque semaine"),
                            QStringLiteral("Répéter 1 semaine sur 2"),
                            QStringLiteral("Répéter 1 semaine sur 4")};
    auto* colonneRepetitions = new QVBoxLayout;
    for (int i = 0; i < choix.size(); ++i) {
        auto* bouton = new QRadioButton(choix[i], this);
        // Button ids 0 to 3 follow the order of CRepetition, which valider casts checkedId into.
        repetitions_->addButton(bouton, i);
        colonneRepetitions->addWidget(bouton);
    }
    repetitions_->button(0)->setChecked(true);
    auto* duree = new QHBoxLayout;
    auto* pendant = new QLabel(QStringLiteral("pendant"), this);
    pendant->setBuddy(mois_);
    duree->addWidget(pendant);
    duree->addWidget(mois_);
    duree->addWidget(new QLabel(QStringLiteral("mois"), this));
    duree->addStretch();
    colonneRepetitions->addLayout(duree);

    auto* champs = new QFormLayout;
    champs->addRow(QStringLiteral("Date"), date_);
    champs->addRow(colonneRepetitions);
    champs->addRow(QStringLiteral("Titre"), titre_);
    champs->addRow(QStringLiteral("Message"), message_);
    champs->addRow(valider_);
    enCours_->setLayout(champs);

    auto* boutonsListe = new QHBoxLayout;
    boutonsListe->addWidget(supprimer_);
    boutonsListe->addWidget(modifier_);
    boutonsListe->addWidget(ajouter_);
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(liste_, 1);
    gauche->addLayout(boutonsListe);
    auto* sortir = new QPushButton(QStringLiteral("Sortir"), this);
    auto* droite = new QVBoxLayout;
    droite->addWidget(enCours_, 1);
    droite->addWidget(sortir, 0, Qt::AlignRight);
    auto* disposition = new QHBoxLayout(this);
    disposition->addLayout(gauche, 1);
    disposition->addLayout(droite, 1);
    resize(760, 460);
    reserverEntree(this, valider_);
    ordonnerTabulation(this);

    // The selection moves after the current row: the memo shown is read once
    // it has.
    connect(liste_, &QListWidget::itemSelectionChanged, this, &CDialogueMemos::afficherSelection);
    // A double-click opens the selected memo for modification.
    connect(liste_, &QListWidget::itemDoubleClicked, this, &CDialogueMemos::modifier);
    connect(ajouter_, &QPushButton::clicked, this, &CDialogueMemos::ajouter);
    connect(modifier_, &QPushButton::clicked, this, &CDialogueMemos::modifier);
    connect(supprimer_, &QPushButton::clicked, this, &CDialogueMemos::supprimer);
    connect(valider_, &QPushButton::clicked, this, &CDialogueMemos::valider);
    // Removing a remembered title refreshes the whole dialog, which also closes the editor.
    connect(titre_, &CListeSouvenirs::enleve, this, &CDialogueMemos::actualiser);
    connect(sortir, &QPushButton::clicked, this, &QDialog::accept);
    connect(titre_, &CListeSouvenirs::choisi, this, &CDialogueMemos::choisirTitre);
    connect(repetitions_, &QButtonGroup::idClicked, this,
            [this](int choix) { mois_->setEnabled(choix != 0); });
    date_->setDate(versQDate(horloge_.maintenant()));
    actualiser();
}

QPushButton* CDialogueMemos::bouton(const QString& texte) const {
    // Returns the first child button with exactly this text, or null when there is none.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        if (b->text() == texte) {
            return b;
        }
    }
    return nullptr;
}

void CDialogueMemos::actualiser() {
    titre_->remplir();
    // Selection signals are blocked while the list is rebuilt, so afficherSelection never reads a
    // row that no longer matches persistant_.memos.
    const QSignalBlocker silence(liste_);
    liste_->clear();
    for (const CFMemos& memo : persistant_.memos) {
        // Inserting at row 0 reverses the order: the last memo stored is the top row.
        liste_->insertItem(0, qt(memo.date) + QStringLiteral(" : ") + qt(memo.titre));
    }
    activerEditeur(false);
}

void CDialogueMemos::activerEditeur(bool actif) {
    // The editor and the list controls are never enabled at the same time.
    for (QWidget* w : std::initializer_list<QWidget*>{date_, titre_, message_, valider_}) {
        w->setEnabled(actif);
    }
    for (QAbstractButton* b : repetitions_->buttons()) {
        // Repetitions are offered only for a new memo, because a modification always stores one
        // memo.
        b->setEnabled(actif && mode_ == Mode::Nouveau);
    }
    mois_->setEnabled(actif && mode_ == Mode::Nouveau && repetitions_->checkedId() != 0);
    for (QWidget* w : std::initializer_list<QWidget*>{ajouter_, modifier_, supprimer_, liste_}) {
        w->setEnabled(!actif);
    }
}

int CDialogueMemos::memoSelectionne() const {
    const QList<QListWidgetItem*> choisies = liste_->selectedItems();
    const int ligne = choisies.isEmpty() ? -1 : liste_->row(choisies.first());
    if (ligne < 0 || ligne >= static_cast<int>(persistant_.memos.size())) {
        return -1;
    }
    // Undoes the reversal of the display: with 5 memos, row 1 is memo 3.
    return static_cast<int>(persistant_.memos.size()) - 1 - ligne;
}

void CDialogueMemos::autoriserSansDate(bool sansDate) {
    date_->setSpecialValueText(sansDate ? QStringLiteral("?") : QString());
    // With "?" allowed, the minimum is kDateAbsente, which the picker shows as "?". A new memo's
    // minimum is 1900, so it cannot reach the "?".
    date_->setMinimumDate(sansDate ? kDateAbsente : kPremiereDate);
}

void CDialogueMemos::afficherSelection() {
    const int position = memoSelectionne();
    if (position < 0) {
        return;
    }
    const CFMemos& memo = persistant_.memos[static_cast<std::size_t>(position)];
    // The "?" must be reachable before a memo without a date is shown at kDateAbsente.
    autoriserSansDate(true);
    titre_->deroulant()->setEditText(qt(memo.titre));
    message_->setPlainText(qt(memo.message));
    const auto jour = lireDate(memo.date);
    // A date that cannot be read shows as "?".
    date_->setDate(jour ? versQDate(*jour) : kDateAbsente);
}

void CDialogueMemos::ajouter() {
    mode_ = Mode::Nouveau;
    // A new memo always gets a date; it starts at today.
    autoriserSansDate(false);
    date_->setDate(versQDate(horloge_.maintenant()));
    repetitions_->button(0)->setChecked(true);
    mois_->clear();
    titre_->definirTexte(QString());
    message_->clear();
    activerEditeur(true);
}

void CDialogueMemos::modifier() {
    // The fields keep what afficherSelection put there.
    mode_ = Mode::Modification;
    autoriserSansDate(true);
    // Unique is set because the repetition buttons are disabled in this mode.
    repetitions_->button(0)->setChecked(true);
    activerEditeur(true);
}

void CDialogueMemos::supprimer() {
    // The question comes even when nothing is selected; in that case nothing is removed, but the
    // list is still refreshed.
    if (!plateforme_.question(QStringLiteral("Etes vous sûr de vouloir supprimer la sélection ?"),
                              kTitreConfirmation)) {
        return;
    }
    const int position = memoSelectionne();
    if (position >= 0) {
        persistant_.memos.erase(persistant_.memos.begin() + position);
    }
    actualiser();
}

void CDialogueMemos::choisirTitre(int index) {
    // Empty entries and titles without a message at their index leave the message as it is.
    if (index < 0 || titre_->deroulant()->itemText(index).isEmpty() ||
        index >= static_cast<int>(persistant_.messagesMemos.size())) {
        return;
    }
    message_->setPlainText(qt(persistant_.messagesMemos[static_cast<std::size_t>(index)]));
}

void CDialogueMemos::valider() {
    const std::string titre = titre_->texte().toStdString();
    const std::string message = message_->toPlainText().toStdString();
    const QDate jour = date_->date();
    // The "?" minimum becomes no date. In Nouveau mode the minimum is 1900, so a date is always
    // set.
    const auto date = jour == kDateAbsente ? std::nullopt : std::optional(depuisQDate(jour));
    if (mode_ == Mode::Nouveau) {
        const auto repetition = static_cast<CRepetition>(repetitions_->checkedId());
        std::vector<CFMemos> nouveaux =
            memosSaisis(date, titre, message, repetition, mois_->text().toStdString());
        // Weekly for 30 months gives 120 memos and asks first; 25 months gives exactly 100 and
        // does not.
        if (nouveaux.size() > kMemosSansQuestion &&
            !plateforme_.question(QStringLiteral("Cette répétition va créer %1 mémos. Voulez-vous "
                                                 "continuer ?")
                                      .arg(nouveaux.size()),
                                  kTitreConfirmation)) {
            return;
        }
        // The title is remembered only after the memos are accepted, so a cancelled repetition
        // leaves the title list unchanged.
        titre_->retenir(message);
        for (CFMemos& memo : nouveaux) {
            // Appended at the end, so after actualiser the last repetition is the top row.
            persistant_.memos.push_back(std::move(memo));
        }
    } else if (mode_ == Mode::Modification && memoSelectionne() >= 0) {
        titre_->retenir(message);
        // Replaced in place with one memo, which keeps the memo's position in the list.
        persistant_.memos[static_cast<std::size_t>(memoSelectionne())] =
            memosSaisis(date, titre, message, CRepetition::Unique, "").front();
    }
    // Always closes the editor, even in Modification mode with no selection.
    actualiser();
}
