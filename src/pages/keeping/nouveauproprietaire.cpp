#include "pages/keeping/nouveauproprietaire.h"

#include "pages/keeping/coeur/fichegardien.h"
#include "persistant.h"
#include "widgets/listesouvenirs.h"
#include "widgets/plateforme.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using Champ = std::string CFProprietaires::*;

} // namespace

CNouveauProprietaire::CNouveauProprietaire(const CContexte& contexte, CVivadexDoc* document,
                                           CModeSaisie mode, QWidget* parent)
    : CDialogueEnregistrement(contexte, document, mode, &CFicheVivadex::proprietaires,
                              QStringLiteral("Nouveau Propriétaire"), parent),
      nom_(new CListeSouvenirs(noms_, QString(), false, this)),
      supprimer_(new QPushButton(QStringLiteral("Suppr"), this)), capacitaire_(new QComboBox(this)),
      mail_(new QPlainTextEdit(this)) {
    for (const char* reponse : kCapacitaire) {
        capacitaire_->addItem(QString::fromUtf8(reponse));
    }
    mail_->setMaximumHeight(60);
    auto* ligneNom = new QHBoxLayout;
    ligneNom->addWidget(nom_, 1);
    ligneNom->addWidget(supprimer_);
    champs()->addRow(QStringLiteral("Nom et prénom"), ligneNom);
    const std::pair<Champ, const char*> lignes[] = {{&CFProprietaires::adresse, "Adresse"},
                                                    {&CFProprietaires::codePostal, "Code postal"},
                                                    {&CFProprietaires::ville, "Ville"},
                                                    {&CFProprietaires::pays, "Pays"},
                                                    {&CFProprietaires::telephone, "Téléphone"}};
    for (const auto& [membre, etiquette] : lignes) {
        auto* edition = new QLineEdit(this);
        champs_.emplace_back(membre, edition);
        champs()->addRow(QString::fromUtf8(etiquette), edition);
    }
    champs()->addRow(QStringLiteral("Capacitaire ?"), capacitaire_);
    champs()->addRow(QStringLiteral("Mail"), mail_);
    auto* annee = new QLineEdit(this);
    champs_.emplace_back(&CFProprietaires::anneeNaissance, annee);
    champs()->addRow(QStringLiteral("Année de naiss"), annee);
    terminerDisposition();
    connect(nom_, &CListeSouvenirs::choisi, this, &CNouveauProprietaire::choisirNom);
    connect(supprimer_, &QPushButton::clicked, this,
            &CNouveauProprietaire::supprimerDeLaBibliotheque);

    remplirNoms();
    afficher(CFProprietaires());
    if (const CFProprietaires* proprietaire = edite()) {
        afficher(*proprietaire);
        // The stored name as text: no entry of the library is chosen.
        nom_->deroulant()->setCurrentIndex(-1);
        nom_->deroulant()->setEditText(QString::fromStdString(proprietaire->nom));
    }
}

QLineEdit* CNouveauProprietaire::champ(Champ membre) const {
    for (const auto& [m, edition] : champs_) {
        if (m == membre) {
            return edition;
        }
    }
    return nullptr;
}

void CNouveauProprietaire::remplirNoms() {
    noms_ = {kNouveau};
    for (const CFProprietaires& connu : contexte().persistant.proprietairesConnus) {
        noms_.push_back(connu.nom);
    }
    nom_->remplir();
}

void CNouveauProprietaire::afficher(const CFProprietaires& proprietaire) {
    nom_->definirTexte(QString::fromStdString(proprietaire.nom));
    for (const auto& [membre, edition] : champs_) {
        edition->setText(QString::fromStdString(proprietaire.*membre));
    }
    mail_->setPlainText(QString::fromStdString(proprietaire.mail));
    const auto item = itemDe({kCapacitaire.begin(), kCapacitaire.end()}, proprietaire.capacitaire);
    capacitaire_->setCurrentIndex(item ? static_cast<int>(*item) : -1);
}

void CNouveauProprietaire::choisirNom(int index) {
    const std::vector<CFProprietaires>& bibliotheque = contexte().persistant.proprietairesConnus;
    if (index >= 1 && static_cast<std::size_t>(index) <= bibliotheque.size()) {
        afficher(bibliotheque[static_cast<std::size_t>(index) - 1]);
        return;
    }
    afficher(CFProprietaires());
    // "<Nouveau>" stays chosen, so that the arrow keys go on to the names.
    const QSignalBlocker silence(nom_->deroulant());
    nom_->deroulant()->setCurrentIndex(index);
}

void CNouveauProprietaire::supprimerDeLaBibliotheque() {
    const int index = nom_->deroulant()->currentIndex();
    std::vector<CFProprietaires>& bibliotheque = contexte().persistant.proprietairesConnus;
    if (index >= 1 && static_cast<std::size_t>(index) <= bibliotheque.size() &&
        nom_->texte() == nom_->deroulant()->itemText(index)) {
        bibliotheque.erase(bibliotheque.begin() + index - 1);
    }
    remplirNoms();
    afficher(CFProprietaires());
}

std::string CNouveauProprietaire::nomSaisi() const {
    const std::string nom = nom_->texte().toStdString();
    return nom == kNouveau ? std::string() : nom;
}

bool CNouveauProprietaire::valable() {
    if (!nomSaisi().empty()) {
        return true;
    }
    contexte().plateforme.message(QStringLiteral("Entrez un nom correct"), kTitreInformation);
    return false;
}

CFProprietaires CNouveauProprietaire::construire() {
    CFProprietaires proprietaire;
    proprietaire.nom = nomSaisi();
    for (const auto& [membre, edition] : champs_) {
        proprietaire.*membre = edition->text().toStdString();
    }
    proprietaire.mail = mail_->toPlainText().toStdString();
    proprietaire.capacitaire = capacitaire_->currentText().toStdString();
    retenirProprietaire(contexte().persistant.proprietairesConnus, proprietaire);
    return proprietaire;
}
