/*
 * Builds one control for each entry of kChampsGeneral, with the kind of widget chosen by its
 * `saisie`, and keeps the controls in controles_ at the same index, so a field's member pointer
 * finds its control. The constructor lays the controls into their frames, fills the remembered
 * lists, shows the record, then loads the species database into the order and species combos.
 * Choosing a species copies its data into the controls through kCopieEspece, and "Vider" blanks
 * those same controls. accept stores the remembered lists, reads each field's text into a fresh
 * record and passes it, with the radio, combo and checkbox choices, to validerGeneral, which
 * writes general_.
 */
#include "pages/animal/editiongeneral.h"

#include "horloge.h"
#include "pages/animal/cadresgeneral.h"
#include "valeurs.h"
#include "widgets/clavier.h"
#include "widgets/dates.h"
#include "widgets/listesouvenirs.h"
#include "widgets/plateforme.h"
#include "widgets/selecteurs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

using S = CSaisieGeneral;

const QString kAideNaissance = QStringLiteral(
    "Si vous voulez pouvoir lire l'age de l'animal dans l'explorateur du cheptel,\nvous devez "
    "remplir la date de naissance d'une certaine façon :\njour/mois/année --> exemple : "
    "5/11/2018\nSi vous ne connaissez pas un des champs remplacez le par un '?'.\n Par exemple : "
    "?/?/2018");

// The five remembered lists, in the order "Valider" remembers them.
struct CSouvenirGeneral {
    // The record field shown by the list, and the persisted list it offers and adds to.
    std::string CFGeneral::*champ;
    std::vector<std::string> CPersistant::*liste;
    // Both flags are passed to CListeSouvenirs; `enlever` decides whether it gets the "Enlever"
    // text.
    bool trie;
    bool enlever;
};
const std::array<CSouvenirGeneral, 5> kSouvenirs{{
    {&CFGeneral::genre, &CPersistant::genres, true, true},
    {&CFGeneral::espece, &CPersistant::especes, true, true},
    {&CFGeneral::nomVernaculaire, &CPersistant::nomsCommuns, true, true},
    {&CFGeneral::etat, &CPersistant::etats, false, false},
    {&CFGeneral::regime, &CPersistant::regimes, false, true},
}};

// The field must be one of kSouvenirs: the find_if result is dereferenced without any check.
const CSouvenirGeneral& souvenirDe(std::string CFGeneral::*champ) {
    return *std::find_if(kSouvenirs.begin(), kSouvenirs.end(),
                         [&](const CSouvenirGeneral& s) { return s.champ == champ; });
}

QString qt(const std::string& s) {
    return QString::fromStdString(s);
}

// Returns kChampsGeneral.size() for a field that is not listed, which controle turns into nullptr.
std::size_t indexDe(std::string CFGeneral::*champ) {
    for (std::size_t i = 0; i < kChampsGeneral.size(); ++i) {
        if (kChampsGeneral[i].champ == champ) {
            return i;
        }
    }
    return kChampsGeneral.size();
}

} // namespace

CEditionGeneral::CEditionGeneral(const CContexte& contexte, CFGeneral& general, QWidget* parent)
    : QDialog(parent), contexte_(contexte), general_(general),
      dentitions_(kDentitions.begin(), kDentitions.end()), filtre_(new QComboBox(this)),
      choixEspece_(new QComboBox(this)), nombreEspeces_(new QLabel(this)),
      sexe_(new QButtonGroup(this)) {
    setWindowTitle(QStringLiteral("Edition des informations générales de la fiche"));

    // The species database, above the frames.
    filtre_->setAccessibleName(QStringLiteral("Ordre"));
    filtre_->setMinimumContentsLength(12);
    filtre_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    choixEspece_->setAccessibleName(QStringLiteral("Espèce de la base de donnée"));
    auto* vider = new QPushButton(QStringLiteral("Vider"), this);
    auto* haut = new QHBoxLayout;
    haut->addWidget(filtre_);
    haut->addWidget(nombreEspeces_);
    haut->addWidget(choixEspece_, 1);
    haut->addWidget(vider);

    auto* grille = new QGridLayout;
    // One form layout per frame, already placed in `grille`; each field's row goes into the layout
    // of its `cadre`.
    std::map<CCadreGeneral, QFormLayout*> cadres = creerCadresGeneral(this, grille);
    // controles_ ends up holding exactly one control per field, index for index with
    // kChampsGeneral, which controle() and afficher rely on.
    for (std::size_t i = 0; i < kChampsGeneral.size(); ++i) {
        controles_.push_back(creerControle(i));
    }
    for (std::size_t i = 0; i < kChampsGeneral.size(); ++i) {
        const CChampGeneral& c = kChampsGeneral[i];
        QWidget* ligne = controles_[i];
        auto* rangee = new QHBoxLayout;
        rangee->setContentsMargins(0, 0, 0, 0);
        rangee->addWidget(controles_[i], 1);
        if (c.saisie == S::DateNaissance) {
            auto* aide = new QPushButton(QStringLiteral("?"), this);
            aide->setMaximumWidth(30);
            connect(aide, &QPushButton::clicked, this,
                    [this] { contexte_.plateforme.message(kAideNaissance, kTitreInformation); });
            rangee->addWidget(aide);
        }
        // When an entry is removed from a list that has a remove button, all five remembered lists
        // are refilled.
        if (auto* souvenir = qobject_cast<CListeSouvenirs*>(ligne);
            souvenir != nullptr && souvenir->boutonEnlever() != nullptr) {
            connect(souvenir, &CListeSouvenirs::enleve, this, &CEditionGeneral::remplirSouvenirs);
        }
        if (c.unite != nullptr) {
            rangee->addWidget(new QLabel(QString::fromUtf8(c.unite), this));
        }
        auto* etiquette = new QLabel(QString::fromUtf8(c.dialogue), this);
        // With the label as its buddy, the label's shortcut moves focus to the field's control.
        etiquette->setBuddy(ligne);
        cadres[c.cadre]->addRow(etiquette, rangee);
    }

    auto* valider = new QPushButton(QStringLiteral("Valider"), this);
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    reserverEntree(this, valider);
    ordonnerTabulation(this);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(valider);
    bas->addWidget(annuler);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(haut);
    disposition->addLayout(grille, 1);
    disposition->addLayout(bas);
    connect(valider, &QPushButton::clicked, this, &CEditionGeneral::accept);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(vider, &QPushButton::clicked, this, &CEditionGeneral::vider);
    connect(filtre_, &QComboBox::currentIndexChanged, this, &CEditionGeneral::filtrer);
    connect(choixEspece_, &QComboBox::activated, this, &CEditionGeneral::choisirEspece);

    // The lists are filled before afficher, so definirEntree can match the record's value against
    // their entries.
    remplirSouvenirs();
    afficher(general_);
    chargerBase();
}

QWidget* CEditionGeneral::creerControle(std::size_t index) {
    const CChampGeneral& c = kChampsGeneral[index];
    switch (c.saisie) {
    case S::Souvenir: {
        const CSouvenirGeneral& s = souvenirDe(c.champ);
        // Edits the persisted list found in contexte_.persistant, and offers "Enlever" only when
        // the table asks for it.
        return new CListeSouvenirs(contexte_, contexte_.persistant.*s.liste,
                                   s.enlever ? QStringLiteral("Enlever") : QString(), s.trie, this);
    }
    case S::Dentition: {
        // Works on dentitions_, a copy of kDentitions, and is filled here because remplirSouvenirs
        // only covers kSouvenirs.
        auto* dentition = new CListeSouvenirs(dentitions_, QString(), false, this);
        dentition->remplir();
        return dentition;
    }
    case S::NeCaptif: {
        auto* deroulant = new QComboBox(this);
        for (const char* reponse : kNeCaptif) {
            deroulant->addItem(QString::fromUtf8(reponse));
        }
        return deroulant;
    }
    case S::Sexe: {
        auto* boutons = new QWidget(this);
        auto* ligne = new QHBoxLayout(boutons);
        ligne->setContentsMargins(0, 0, 0, 0);
        const QStringList textes{QStringLiteral("Male"), QStringLiteral("Femelle"),
                                 QStringLiteral("Juvénile ou indéterminé")};
        for (int i = 0; i < textes.size(); ++i) {
            auto* bouton = new QRadioButton(textes[i], boutons);
            // Ids 0, 1 and 2 match CChoixGeneral::sexe, which afficher and choix use.
            sexe_->addButton(bouton, i);
            ligne->addWidget(bouton);
        }
        return boutons;
    }
    case S::DateOptionnelle:
    case S::DateArrivee: {
        // Ticked, or without a stored date, a picker shows today.
        auto* date = new CSelecteurDate(this);
        date->definirDateParDefaut(versQDate(contexte_.horloge.maintenant()));
        if (c.saisie == S::DateArrivee) {
            // Only the arrival date is mandatory; other dates may stay empty.
            date->rendreObligatoire();
        }
        return date;
    }
    case S::OuiNon: {
        auto* caseOuiNon = new QCheckBox(this);
        if (c.champ == &CFGeneral::estUnLot) {
            // Connected to `clicked` rather than `toggled`, so setChecked in afficher does not
            // fire it; afficher calls appliquerRegleLot itself.
            connect(caseOuiNon, &QCheckBox::clicked, this, &CEditionGeneral::appliquerRegleLot);
        }
        return caseOuiNon;
    }
    case S::Multiligne: {
        auto* texte = new QPlainTextEdit(this);
        texte->setMaximumHeight(60);
        return texte;
    }
    case S::NombreIndividus: {
        auto* nombre = new QLineEdit(this);
        nombre->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), nombre));
        return nombre;
    }
    case S::Texte:
    case S::DateNaissance:
        break;
    }
    // Plain text and the birth date share a line edit, so the date stays free text such as
    // "?/?/2018".
    return new QLineEdit(this);
}

QWidget* CEditionGeneral::controle(std::string CFGeneral::*champ) const {
    const std::size_t i = indexDe(champ);
    // nullptr for a field that is not listed, or before the controls exist.
    return i < controles_.size() ? controles_[i] : nullptr;
}

CListeSouvenirs* CEditionGeneral::souvenir(std::string CFGeneral::*champ) const {
    return qobject_cast<CListeSouvenirs*>(controle(champ));
}

void CEditionGeneral::remplirSouvenirs() {
    for (const CSouvenirGeneral& s : kSouvenirs) {
        souvenir(s.champ)->remplir();
    }
}

void CEditionGeneral::afficher(const CFGeneral& general) {
    // Radio, combo and checkbox states come from the record in one go, not field by field.
    const CChoixGeneral choix = choixDuGeneral(general);
    for (std::size_t i = 0; i < kChampsGeneral.size(); ++i) {
        const CChampGeneral& c = kChampsGeneral[i];
        const std::string& valeur = general.*c.champ;
        QWidget* w = controles_[i];
        switch (c.saisie) {
        case S::Souvenir:
        case S::Dentition:
            // This dialog shows a value matching an entry in the entry's
            // own spelling.
            qobject_cast<CListeSouvenirs*>(w)->definirEntree(qt(valeur));
            break;
        case S::NeCaptif:
            qobject_cast<QComboBox*>(w)->setCurrentIndex(choix.neCaptif);
            break;
        case S::Sexe:
            // choix.sexe must be 0, 1 or 2; any other value has no button.
            sexe_->button(choix.sexe)->setChecked(true);
            break;
        case S::DateOptionnelle:
        case S::DateArrivee:
            qobject_cast<CSelecteurDate*>(w)->definirTexte(valeur);
            break;
        case S::OuiNon:
            qobject_cast<QCheckBox*>(w)->setChecked(
                c.champ == &CFGeneral::autotomie ? choix.autotomie : choix.estUnLot);
            break;
        case S::Multiligne:
            qobject_cast<QPlainTextEdit*>(w)->setPlainText(qt(valeur));
            break;
        case S::Texte:
        case S::DateNaissance:
        case S::NombreIndividus:
            qobject_cast<QLineEdit*>(w)->setText(qt(valeur));
            break;
        }
    }
    // Applied last, after the lot checkbox has been set.
    appliquerRegleLot();
}

void CEditionGeneral::appliquerRegleLot() {
    // Without a lot, the number of individuals is cleared and locked; ticking the box frees it
    // again.
    const bool lot = qobject_cast<QCheckBox*>(controle(&CFGeneral::estUnLot))->isChecked();
    auto* nombre = qobject_cast<QLineEdit*>(controle(&CFGeneral::nombreIndividus));
    if (!lot) {
        nombre->clear();
    }
    nombre->setEnabled(lot);
}

void CEditionGeneral::chargerBase() {
    CChargementEspeces chargement =
        chargerBaseEspeces(std::filesystem::path(contexte_.cheminDonnees).parent_path());
    base_ = std::move(chargement.base);
    if (chargement.erreur) {
        // The error is shown, and the dialog goes on with whatever base the load returned.
        contexte_.plateforme.message(qt(*chargement.erreur), kTitreApplication);
    }
    nombreEspeces_->setText(
        QStringLiteral("Choix d'une espèce dans la base de donnée des %1 espèces :")
            .arg(base_.nombre()));
    // Blocked so that adding each order does not call filtrer; it runs once after the sort.
    const QSignalBlocker silence(filtre_);
    for (const std::string& ordre : base_.ordres()) {
        filtre_->addItem(qt(ordre));
    }
    filtre_->model()->sort(0);
    filtre_->setCurrentIndex(-1);
    filtrer();
}

void CEditionGeneral::filtrer() {
    choixEspece_->clear();
    for (const std::string& nom : base_.especesDeLOrdre(filtre_->currentText().toStdString())) {
        choixEspece_->addItem(qt(nom));
    }
    choixEspece_->model()->sort(0);
    // No species is preselected, so copying only happens when the user activates one.
    choixEspece_->setCurrentIndex(-1);
}

void CEditionGeneral::choisirEspece() {
    // nullptr when the text names no species, and then nothing is copied.
    const CEspece* espece = base_.espece(choixEspece_->currentText().toStdString());
    if (espece == nullptr) {
        return;
    }
    for (const CCopieEspece& copie : kCopieEspece) {
        ecrireTexte(copie.cible, qt(espece->*copie.source));
    }
}

void CEditionGeneral::vider() {
    choixEspece_->setCurrentIndex(-1);
    for (const CCopieEspece& copie : kCopieEspece) {
        ecrireTexte(copie.cible, QString());
    }
}

void CEditionGeneral::ecrireTexte(std::string CFGeneral::*champ, const QString& texte) {
    QWidget* w = controle(champ);
    if (auto* souvenir = qobject_cast<CListeSouvenirs*>(w)) {
        // Clearing the index first leaves the edit text as typed, not tied to a stored entry.
        souvenir->deroulant()->setCurrentIndex(-1);
        souvenir->deroulant()->setEditText(texte);
    } else if (auto* ligne = qobject_cast<QLineEdit*>(w)) {
        ligne->setText(texte);
    }
}

QString CEditionGeneral::texteDe(std::string CFGeneral::*champ) const {
    QWidget* w = controle(champ);
    if (auto* souvenir = qobject_cast<CListeSouvenirs*>(w)) {
        return souvenir->texte();
    }
    if (auto* ligne = qobject_cast<QLineEdit*>(w)) {
        return ligne->text();
    }
    if (auto* texte = qobject_cast<QPlainTextEdit*>(w)) {
        return texte->toPlainText();
    }
    if (auto* date = qobject_cast<CSelecteurDate*>(w)) {
        return qt(date->texte());
    }
    // Radio, combo and checkbox fields give an empty text; their values travel in choix() instead.
    return QString();
}

CChoixGeneral CEditionGeneral::choix() const {
    const auto coche = [this](std::string CFGeneral::*champ) {
        return qobject_cast<QCheckBox*>(controle(champ))->isChecked();
    };
    CChoixGeneral c;
    // With no radio checked, checkedId is -1 and the value falls back to 0, "Male".
    c.sexe = std::max(sexe_->checkedId(), 0);
    c.neCaptif = qobject_cast<QComboBox*>(controle(&CFGeneral::neCaptif))->currentIndex();
    c.autotomie = coche(&CFGeneral::autotomie);
    c.estUnLot = coche(&CFGeneral::estUnLot);
    return c;
}

void CEditionGeneral::accept() {
    for (const CSouvenirGeneral& s : kSouvenirs) {
        // Each list remembers its current text before the texts are read, in the order of
        // kSouvenirs.
        souvenir(s.champ)->retenir();
    }
    // A fresh record: validerGeneral merges it into general_ together with the choices.
    CFGeneral saisi;
    for (const CChampGeneral& c : kChampsGeneral) {
        saisi.*c.champ = texteDe(c.champ).toStdString();
    }
    validerGeneral(general_, saisi, choix());
    QDialog::accept();
}
