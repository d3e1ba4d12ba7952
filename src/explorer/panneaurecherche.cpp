/*
 * Builds the search panel: a word box, a block of filters that the "Filtres" toggle shows or
 * hides, the result list, a count line and a button that checks the results. Every edit of any
 * control goes through changer, which restarts a 150 ms single-shot timer. The timer's timeout, or
 * Return in the word box, calls lancer. lancer reads the controls into a CRecherche through
 * recherche() and emits rechercheDemandee. Results come back through afficher, which fills the
 * list and enables the check button. definirGroupes refills the group filter without starting a
 * search.
 */
#include "explorer/panneaurecherche.h"

#include "explorer/listefiches.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <chrono>

namespace {

// What the histories are called in the filter, in the order of CHistoire.
const char* const kHistoiresAffichees[] = {
    "Repas", "Mensurations", "Soins et santé", "Reproduction", "Observations", "Quotidien", "Lots"};

// Gives the number of days since 1970-01-01 for a calendar date by building a std::chrono sys_days
// from its year, month and day. For example, the day after the epoch gives 1, and dates before the
// epoch give negative numbers. Both bounds of the period filter are kept in this form.
std::int32_t jourDe(const QDate& date) {
    using namespace std::chrono;
    return static_cast<std::int32_t>(
        sys_days{year{date.year()} / month{static_cast<unsigned>(date.month())} /
                 day{static_cast<unsigned>(date.day())}}
            .time_since_epoch()
            .count());
}

// Makes a day-count box for the meal and moult filters, limited to 0–9999 and starting at the
// given value. The constructor uses 14 for the last meal and 30 for the moult.
QSpinBox* creerJours(QWidget* parent, int valeur) {
    auto* jours = new QSpinBox(parent);
    jours->setRange(0, 9999);
    jours->setValue(valeur);
    jours->setSuffix(QStringLiteral(" jours"));
    return jours;
}

// The d/M/yyyy format shows day and month without leading zeros. The calendar popup lets the date
// be picked instead of typed.
QDateEdit* creerDate(QWidget* parent, const QDate& date, const QString& nom) {
    auto* d = new QDateEdit(date, parent);
    d->setDisplayFormat(QStringLiteral("d/M/yyyy"));
    d->setCalendarPopup(true);
    d->setAccessibleName(nom);
    return d;
}

} // namespace

// The QWidget base is built before the members, so passing this as parent in the initialisers is
// allowed, and Qt deletes every control with the panel. The span of dates opens one year before
// aujourdhui and closes on it.
CPanneauRecherche::CPanneauRecherche(const QDate& aujourdhui, QWidget* parent)
    : QWidget(parent), texte_(new QLineEdit(this)), filtres_(new QToolButton(this)),
      zoneFiltres_(new QWidget(this)), sexe_(new QComboBox(this)), etat_(new QLineEdit(this)),
      espece_(new QLineEdit(this)), groupe_(new QComboBox(this)), dossier_(new QLineEdit(this)),
      repasPlusDe_(new QCheckBox(QStringLiteral("Dernier repas il y a plus de"), this)),
      joursRepas_(creerJours(this, 14)),
      retard_(new QCheckBox(QStringLiteral("En retard de repas"), this)),
      perte_(new QCheckBox(QStringLiteral("Perte de poids"), this)),
      mueMoinsDe_(new QCheckBox(QStringLiteral("Mue il y a moins de"), this)),
      joursMue_(creerJours(this, 30)), periode_(new QCheckBox(QStringLiteral("Entrée de"), this)),
      histoire_(new QComboBox(this)),
      du_(creerDate(this, aujourdhui.addYears(-1), QStringLiteral("Du"))),
      au_(creerDate(this, aujourdhui, QStringLiteral("Au"))),
      aucune_(new QCheckBox(QStringLiteral("aucune dans la période"), this)),
      liste_(new CListeFiches({QStringLiteral("Nom"), QStringLiteral("Espèce"),
                               QStringLiteral("Sexe"), QStringLiteral("Trouvé dans")},
                              QStringLiteral("Résultats"), this)),
      etatRecherche_(new QLabel(this)),
      cocher_(new QPushButton(QStringLiteral("Cocher les résultats"), this)),
      attente_(new QTimer(this)) {
    texte_->setPlaceholderText(
        QStringLiteral("Nom, espèce, propriétaire, n° CITES, groupe, mot d'une note…"));
    texte_->setAccessibleName(QStringLiteral("Rechercher"));
    texte_->setClearButtonEnabled(true);
    filtres_->setText(QStringLiteral("Filtres"));
    filtres_->setCheckable(true);
    filtres_->setToolTip(QStringLiteral("Montre les filtres qui s'ajoutent aux mots."));
    sexe_->setEditable(true);
    // The blank first entry means no sex filter. Because the box is editable, any other word can
    // be typed, and recherche trims whatever text it holds.
    sexe_->addItems({QString(), QStringLiteral("Mâle"), QStringLiteral("Femelle"),
                     QStringLiteral("Indéterminé")});
    sexe_->setAccessibleName(QStringLiteral("Sexe"));
    etat_->setAccessibleName(QStringLiteral("Etat"));
    espece_->setAccessibleName(QStringLiteral("Espèce"));
    espece_->setPlaceholderText(QStringLiteral("Python regius"));
    groupe_->setAccessibleName(QStringLiteral("Groupe"));
    dossier_->setAccessibleName(QStringLiteral("Dossier"));
    dossier_->setPlaceholderText(QStringLiteral("Rack 1"));
    // Items are added in the order of kHistoiresAffichees, and recherche casts the chosen index
    // straight to CHistoire, so that array must keep the enum's order.
    for (const char* nom : kHistoiresAffichees) {
        histoire_->addItem(QString::fromUtf8(nom));
    }
    histoire_->setAccessibleName(QStringLiteral("Histoire"));
    etatRecherche_->setTextFormat(Qt::PlainText);
    etatRecherche_->setWordWrap(true);
    cocher_->setAutoDefault(false);
    // The button stays disabled until afficher receives at least one result.
    cocher_->setEnabled(false);
    cocher_->setToolTip(
        QStringLiteral("Coche les fiches trouvées, pour leur donner une entrée d'un coup."));

    auto* formulaire = new QFormLayout(zoneFiltres_);
    formulaire->setContentsMargins(0, 0, 0, 0);
    // Puts widgets side by side with a trailing stretch so they stay packed to the left. The
    // layout is made without a parent and is taken over by the form row it is added to.
    const auto ligne = [this](std::initializer_list<QWidget*> widgets) {
        auto* l = new QHBoxLayout;
        for (QWidget* w : widgets) {
            l->addWidget(w);
        }
        l->addStretch(1);
        return l;
    };
    auto* identite = new QHBoxLayout;
    identite->addWidget(sexe_, 1);
    identite->addWidget(new QLabel(QStringLiteral("Etat"), this));
    identite->addWidget(etat_, 1);
    formulaire->addRow(QStringLiteral("Sexe"), identite);
    formulaire->addRow(QStringLiteral("Espèce"), espece_);
    auto* lieu = new QHBoxLayout;
    lieu->addWidget(groupe_, 1);
    lieu->addWidget(new QLabel(QStringLiteral("Dossier"), this));
    lieu->addWidget(dossier_, 1);
    formulaire->addRow(QStringLiteral("Groupe"), lieu);
    formulaire->addRow(ligne({repasPlusDe_, joursRepas_, retard_}));
    formulaire->addRow(ligne({mueMoinsDe_, joursMue_, perte_}));
    formulaire->addRow(ligne({periode_, histoire_, new QLabel(QStringLiteral("du"), this), du_,
                              new QLabel(QStringLiteral("au"), this), au_}));
    formulaire->addRow(ligne({aucune_}));
    // The filters start hidden until the toggle is checked.
    zoneFiltres_->hide();
    // The "aucune" box only applies to a period, so it starts disabled; changer enables it
    // whenever the period box is checked.
    aucune_->setEnabled(false);

    auto* haut = new QHBoxLayout;
    haut->addWidget(texte_, 1);
    haut->addWidget(filtres_);
    auto* bas = new QHBoxLayout;
    bas->addWidget(cocher_);
    bas->addStretch(1);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(4, 4, 4, 4);
    disposition->addLayout(haut);
    disposition->addWidget(zoneFiltres_);
    disposition->addWidget(liste_, 1);
    disposition->addWidget(etatRecherche_);
    disposition->addLayout(bas);
    etatRecherche_->setText(QStringLiteral("Tapez un mot ou choisissez un filtre."));

    // A keystroke starts the wait again: the search runs once the keeper
    // pauses.
    attente_->setSingleShot(true);
    attente_->setInterval(150);
    connect(attente_, &QTimer::timeout, this, &CPanneauRecherche::lancer);
    connect(filtres_, &QToolButton::toggled, zoneFiltres_, &QWidget::setVisible);
    // Each edit only restarts the wait, while Return in the word box skips the wait and searches
    // at once.
    for (QLineEdit* e : {texte_, etat_, espece_, dossier_}) {
        connect(e, &QLineEdit::textChanged, this, &CPanneauRecherche::changer);
    }
    connect(texte_, &QLineEdit::returnPressed, this, &CPanneauRecherche::lancer);
    // The sex box is editable, so typing changes its text without changing its index; its text is
    // watched instead. The other two combo boxes are not editable, so watching their index is
    // enough.
    connect(sexe_, &QComboBox::currentTextChanged, this, &CPanneauRecherche::changer);
    for (QComboBox* c : {groupe_, histoire_}) {
        connect(c, &QComboBox::currentIndexChanged, this, &CPanneauRecherche::changer);
    }
    for (QCheckBox* c : {repasPlusDe_, retard_, perte_, mueMoinsDe_, periode_, aucune_}) {
        connect(c, &QCheckBox::toggled, this, &CPanneauRecherche::changer);
    }
    for (QSpinBox* s : {joursRepas_, joursMue_}) {
        connect(s, &QSpinBox::valueChanged, this, &CPanneauRecherche::changer);
    }
    for (QDateEdit* d : {du_, au_}) {
        connect(d, &QDateEdit::dateChanged, this, &CPanneauRecherche::changer);
    }
    connect(cocher_, &QPushButton::clicked, this, &CPanneauRecherche::cocherDemande);
}

// The word text is passed untrimmed while the other text fields are trimmed. Group index 0 is
// "(tous)" and gives an empty group. When a day-count box is unchecked, its field keeps whatever
// CRecherche starts with.
CRecherche CPanneauRecherche::recherche() const {
    CRecherche r;
    r.texte = texte_->text().toStdString();
    r.sexe = sexe_->currentText().trimmed().toStdString();
    r.etat = etat_->text().trimmed().toStdString();
    r.espece = espece_->text().trimmed().toStdString();
    r.groupe = groupe_->currentIndex() > 0 ? groupe_->currentText().toStdString() : "";
    r.dossier = dossier_->text().trimmed().toStdString();
    if (repasPlusDe_->isChecked()) {
        r.repasPlusDe = joursRepas_->value();
    }
    r.retardRepas = retard_->isChecked();
    r.pertePoids = perte_->isChecked();
    if (mueMoinsDe_->isChecked()) {
        r.mueMoinsDe = joursMue_->value();
    }
    if (periode_->isChecked()) {
        // The period is set only when its box is checked. It carries the chosen history and both
        // bounds as day numbers from jourDe.
        r.periode =
            CRecherche::CPeriode{static_cast<CHistoire>(histoire_->currentIndex()),
                                 jourDe(du_->date()), jourDe(au_->date()), aucune_->isChecked()};
    }
    return r;
}

// Keeps the chosen group across a refill by looking its name up again. If the name is gone, or was
// "(tous)" at index 0, the selection falls back to "(tous)". The QSignalBlocker stops clear,
// addItems and setCurrentIndex from firing currentIndexChanged, so even a fallback starts no
// search from here.
void CPanneauRecherche::definirGroupes(const QStringList& noms) {
    const QString courant = groupe_->currentText();
    const QSignalBlocker silence(groupe_);
    groupe_->clear();
    groupe_->addItem(QStringLiteral("(tous)"));
    groupe_->addItems(noms);
    const int position = groupe_->findText(courant);
    groupe_->setCurrentIndex(position > 0 ? position : 0);
}

// Calling start on a running single-shot timer restarts it. A burst of edits therefore yields one
// search, 150 ms after the last one.
void CPanneauRecherche::changer() {
    aucune_->setEnabled(periode_->isChecked());
    attente_->start();
}

void CPanneauRecherche::lancer() {
    // Stopping the timer keeps a pending timeout from running the same search again after Return.
    attente_->stop();
    const CRecherche r = recherche();
    // An empty search clears the list and restores the prompt, yet the signal is still emitted so
    // the receiver learns that nothing is to be shown.
    if (r.vide()) {
        afficher({});
        etatRecherche_->setText(QStringLiteral("Tapez un mot ou choisissez un filtre."));
    }
    emit rechercheDemandee(r);
}

// Each result becomes a row with four columns (name, species, sex, and the field the words
// matched), plus its stock path. The remaining row fields are left at plain empty values. The
// count line reads "Aucune fiche ne répond." for 0 results and uses the singular for 1; with 3
// results it reads "3 fiches trouvées."
void CPanneauRecherche::afficher(const std::vector<CResultatRecherche>& resultats) {
    std::vector<CListeFiches::CLigne> lignes;
    lignes.reserve(resultats.size());
    for (const CResultatRecherche& r : resultats) {
        lignes.push_back({{QString::fromStdString(r.nom), QString::fromStdString(r.espece),
                           QString::fromStdString(r.sexe), QString::fromStdString(r.champ)},
                          QString::fromStdString(r.chemin),
                          false,
                          QColor(),
                          QString()});
    }
    liste_->remplir(lignes);
    etatRecherche_->setText(resultats.empty() ? QStringLiteral("Aucune fiche ne répond.")
                            : resultats.size() == 1
                                ? QStringLiteral("1 fiche trouvée.")
                                : QStringLiteral("%1 fiches trouvées.").arg(resultats.size()));
    cocher_->setEnabled(!resultats.empty());
}

// Hands the question to the list, so it returns the paths the list holds from the last afficher.
std::vector<std::string> CPanneauRecherche::chemins() const {
    return liste_->chemins();
}
