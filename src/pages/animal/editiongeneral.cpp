#include "pages/animal/editiongeneral.h"

#include "app/dates.h"

#include "app/deroulants.h"
#include "app/plateforme.h"
#include "app/selecteurs.h"
#include "cp1252.h"
#include "fichier.h"
#include "horloge.h"
#include "pages/animal/cadresgeneral.h"
#include "pages/animal/coeur/general.h"
#include "valeurs.h"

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

QString qt(const std::string& s) {
    return QString::fromStdString(s);
}

std::size_t indexDe(std::string CFGeneral::*champ) {
    for (std::size_t i = 0; i < kChampsGeneral.size(); ++i) {
        if (kChampsGeneral[i].champ == champ) {
            return i;
        }
    }
    return kChampsGeneral.size();
}

} // namespace

CEditionGeneral::CEditionGeneral(const CContexte& contexte, const CFGeneral& affiche,
                                 CFGeneral* cible, QWidget* parent)
    : QDialog(parent), contexte_(contexte), cible_(cible), filtre_(new QComboBox(this)),
      choixEspece_(new QComboBox(this)), nombreEspeces_(new QLabel(this)),
      sexe_(new QButtonGroup(this)) {
    const bool edition = cible_ != nullptr;
    setWindowTitle(edition ? QStringLiteral("Edition des informations générales de la fiche")
                           : QStringLiteral("Informations générales"));
    souvenirs_ = {{&CFGeneral::genre, &CPersistant::genres, true, nullptr},
                  {&CFGeneral::espece, &CPersistant::especes, true, nullptr},
                  {&CFGeneral::nomVernaculaire, &CPersistant::nomsCommuns, true, nullptr},
                  {&CFGeneral::etat, &CPersistant::etats, false, nullptr},
                  {&CFGeneral::regime, &CPersistant::regimes, false, nullptr}};

    // The species database, above the frames.
    filtre_->setAccessibleName(QStringLiteral("Ordre"));
    choixEspece_->setAccessibleName(QStringLiteral("Espèce de la base de donnée"));
    auto* vider = new QPushButton(QStringLiteral("Vider"), this);
    auto* haut = new QHBoxLayout;
    haut->addWidget(filtre_);
    haut->addWidget(nombreEspeces_);
    haut->addWidget(choixEspece_, 1);
    haut->addWidget(vider);

    auto* grille = new QGridLayout;
    std::map<CCadreGeneral, QFormLayout*> cadres = creerCadresGeneral(this, grille);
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
        for (CSouvenir& s : souvenirs_) {
            if (s.champ == c.champ && s.champ != &CFGeneral::etat) {
                s.enlever = new QPushButton(QStringLiteral("Enlever"), this);
                s.enlever->setVisible(edition);
                rangee->addWidget(s.enlever);
                connect(s.enlever, &QPushButton::clicked, this, [this, &s] {
                    auto* deroulant = qobject_cast<QComboBox*>(controle(s.champ));
                    if (enleverDuDeroulant(deroulant, contexte_.persistant.*s.liste)) {
                        remplirSouvenirs();
                    }
                });
            }
        }
        if (c.unite != nullptr) {
            rangee->addWidget(new QLabel(QString::fromUtf8(c.unite), this));
        }
        auto* etiquette = new QLabel(QString::fromUtf8(c.dialogue), this);
        etiquette->setBuddy(ligne);
        cadres[c.cadre]->addRow(etiquette, rangee);
    }

    auto* valider = new QPushButton(QStringLiteral("Valider"), this);
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    valider->setDefault(true);
    auto* bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(valider);
    bas->addWidget(annuler);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(haut);
    disposition->addLayout(grille, 1);
    disposition->addLayout(bas);
    for (QWidget* w :
         std::initializer_list<QWidget*>{nombreEspeces_, choixEspece_, vider, valider, annuler}) {
        w->setVisible(edition);
    }

    connect(valider, &QPushButton::clicked, this, &CEditionGeneral::accept);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(vider, &QPushButton::clicked, this, &CEditionGeneral::vider);
    connect(filtre_, &QComboBox::currentIndexChanged, this, &CEditionGeneral::filtrer);
    connect(choixEspece_, &QComboBox::activated, this, &CEditionGeneral::choisirEspece);

    remplirSouvenirs();
    afficher(affiche);
    if (edition) {
        chargerBase();
    }
}

QWidget* CEditionGeneral::creerControle(std::size_t index) {
    const CChampGeneral& c = kChampsGeneral[index];
    switch (c.saisie) {
    case S::Souvenir:
    case S::Dentition: {
        auto* deroulant = new QComboBox(this);
        deroulant->setEditable(true);
        deroulant->setInsertPolicy(QComboBox::NoInsert);
        if (c.saisie == S::Dentition) {
            for (const char* d : kDentitions) {
                deroulant->addItem(QString::fromUtf8(d));
            }
        }
        return deroulant;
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
            sexe_->addButton(bouton, i);
            ligne->addWidget(bouton);
        }
        return boutons;
    }
    case S::DateOptionnelle:
        return new CSelecteurDate(this);
    case S::DateArrivee: {
        auto* date = new QDateEdit(this);
        date->setLocale(QLocale(QLocale::French, QLocale::France));
        date->setCalendarPopup(true);
        date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return date;
    }
    case S::OuiNon: {
        auto* caseOuiNon = new QCheckBox(this);
        if (c.champ == &CFGeneral::estUnLot) {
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
    return new QLineEdit(this);
}

QWidget* CEditionGeneral::controle(std::string CFGeneral::*champ) const {
    const std::size_t i = indexDe(champ);
    return i < controles_.size() ? controles_[i] : nullptr;
}

QPushButton* CEditionGeneral::enlever(std::string CFGeneral::*champ) const {
    for (const CSouvenir& s : souvenirs_) {
        if (s.champ == champ) {
            return s.enlever;
        }
    }
    return nullptr;
}

void CEditionGeneral::remplirSouvenirs() {
    for (const CSouvenir& s : souvenirs_) {
        remplirDeroulant(qobject_cast<QComboBox*>(controle(s.champ)), contexte_.persistant.*s.liste,
                         s.trie);
    }
}

void CEditionGeneral::afficher(const CFGeneral& general) {
    for (std::size_t i = 0; i < kChampsGeneral.size(); ++i) {
        const CChampGeneral& c = kChampsGeneral[i];
        const std::string& valeur = general.*c.champ;
        QWidget* w = controles_[i];
        switch (c.saisie) {
        case S::Souvenir:
        case S::Dentition:
            afficherDansDeroulant(qobject_cast<QComboBox*>(w), qt(valeur));
            break;
        case S::NeCaptif:
            qobject_cast<QComboBox*>(w)->setCurrentIndex(choixNeCaptif(valeur));
            break;
        case S::Sexe:
            sexe_->button(choixSexe(valeur))->setChecked(true);
            break;
        case S::DateOptionnelle:
            qobject_cast<CSelecteurDate*>(w)->definirTexte(valeur);
            break;
        case S::DateArrivee: {
            // This picker always holds a date: without one, today's.
            const auto date = lireDate(valeur);
            qobject_cast<QDateEdit*>(w)->setDate(date ? versQDate(*date)
                                                      : versQDate(contexte_.horloge.maintenant()));
            break;
        }
        case S::OuiNon:
            qobject_cast<QCheckBox*>(w)->setChecked(valeur == "Oui");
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
    appliquerRegleLot();
}

void CEditionGeneral::appliquerRegleLot() {
    const bool lot = qobject_cast<QCheckBox*>(controle(&CFGeneral::estUnLot))->isChecked();
    auto* nombre = qobject_cast<QLineEdit*>(controle(&CFGeneral::nombreIndividus));
    if (!lot) {
        nombre->clear();
    }
    nombre->setEnabled(lot);
}

void CEditionGeneral::chargerBase() {
    const std::filesystem::path chemin =
        std::filesystem::path(contexte_.cheminDonnees).parent_path() / CBaseEspeces::kNomFichier;
    try {
        const std::vector<std::uint8_t> octets = lireFichier(chemin);
        base_ = CBaseEspeces::lire(
            texteDeFichier({reinterpret_cast<const char*>(octets.data()), octets.size()}));
        if (!base_.enteteValide()) {
            contexte_.plateforme.message(
                QStringLiteral("Le fichier de la base de donnée n'est pas correct.\nIl a sans "
                               "doute été modifié."),
                kTitreApplication);
        }
    } catch (const CErreurFichier& e) {
        contexte_.plateforme.message(qt(e.what()), kTitreApplication);
    }
    nombreEspeces_->setText(
        QStringLiteral("Choix d'une espèce dans la base de donnée des %1 espèces :")
            .arg(base_.nombre()));
    const QSignalBlocker silence(filtre_);
    ajouterAbsents(filtre_, base_.ordres());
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
    choixEspece_->setCurrentIndex(-1);
}

void CEditionGeneral::choisirEspece() {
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
    if (auto* deroulant = qobject_cast<QComboBox*>(w)) {
        deroulant->setCurrentIndex(-1);
        deroulant->setEditText(texte);
    } else if (auto* ligne = qobject_cast<QLineEdit*>(w)) {
        ligne->setText(texte);
    }
}

QString CEditionGeneral::texteDe(std::string CFGeneral::*champ) const {
    QWidget* w = controle(champ);
    if (auto* deroulant = qobject_cast<QComboBox*>(w)) {
        return deroulant->currentText();
    }
    if (auto* ligne = qobject_cast<QLineEdit*>(w)) {
        return ligne->text();
    }
    if (auto* texte = qobject_cast<QPlainTextEdit*>(w)) {
        return texte->toPlainText();
    }
    if (auto* caseOuiNon = qobject_cast<QCheckBox*>(w)) {
        return caseOuiNon->isChecked() ? QStringLiteral("Oui") : QStringLiteral("Non");
    }
    if (auto* selecteur = qobject_cast<CSelecteurDate*>(w)) {
        return qt(selecteur->texte());
    }
    if (auto* date = qobject_cast<QDateEdit*>(w)) {
        return qt(texteDate(depuisQDate(date->date())));
    }
    return QString::fromUtf8(kSexes[static_cast<std::size_t>(std::max(sexe_->checkedId(), 0))]);
}

void CEditionGeneral::accept() {
    if (cible_ == nullptr) {
        return;
    }
    for (const CSouvenir& s : souvenirs_) {
        retenirDuDeroulant(qobject_cast<QComboBox*>(controle(s.champ)),
                           contexte_.persistant.*s.liste);
    }
    for (const CChampGeneral& c : kChampsGeneral) {
        cible_->*c.champ = texteDe(c.champ).toStdString();
    }
    QDialog::accept();
}
