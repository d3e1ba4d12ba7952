/*
 * Enters an owner through a form whose name box draws on the library of known owners: picking a
 * known name fills every other field from that entry. Plain text fields are pairs of a member
 * pointer and its line edit, so afficher, champ and construire all walk one list. On confirmation,
 * valable demands a name. construire then builds the owner from the widgets and, when the shared
 * data may be changed, retains it in the library by name.
 */
#include "pages/keeping/nouveauproprietaire.h"

#include "pages/coeur/bibliotheque.h"
#include "pages/keeping/coeur/fichegardien.h"
#include "persistant.h"
#include "widgets/donnees.h"
#include "widgets/nombibliotheque.h"

#include <QComboBox>
#include <QFormLayout>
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
      nom_(creerNomBibliotheque(contexte, contexte.persistant.proprietairesConnus, this)),
      capacitaire_(new QComboBox(this)), mail_(new QPlainTextEdit(this)) {
    // The certificate answers are added in kCapacitaire's order, so a row index is also an index
    // into that table, which afficher relies on.
    for (const char* reponse : kCapacitaire) {
        capacitaire_->addItem(QString::fromUtf8(reponse));
    }
    mail_->setMaximumHeight(60);
    champs()->addRow(QStringLiteral("Nom et prénom"), nom_);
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
    // The birth year is listed after the certificate and mail rows on screen. It still joins
    // champs_, so afficher and construire handle it like the other text lines.
    champs_.emplace_back(&CFProprietaires::anneeNaissance, annee);
    champs()->addRow(QStringLiteral("Année de naiss"), annee);
    terminerDisposition();
    connect(nom_, &CNomBibliotheque::choisi, this, &CNouveauProprietaire::choisirNom);

    // A default owner is shown first so that every field has a defined start; an edited owner then
    // overwrites them.
    afficher(CFProprietaires());
    if (const CFProprietaires* proprietaire = edite()) {
        afficher(*proprietaire);
        // The stored name as text: no entry of the library is chosen.
        nom_->deroulant()->setCurrentIndex(-1);
        nom_->deroulant()->setEditText(QString::fromStdString(proprietaire->nom));
    }
}

QPushButton* CNouveauProprietaire::supprimer() const {
    return nom_->supprimer();
}

QLineEdit* CNouveauProprietaire::champ(Champ membre) const {
    for (const auto& [m, edition] : champs_) {
        if (m == membre) {
            return edition;
        }
    }
    return nullptr;
}

void CNouveauProprietaire::afficher(const CFProprietaires& proprietaire) {
    for (const auto& [membre, edition] : champs_) {
        edition->setText(QString::fromStdString(proprietaire.*membre));
    }
    mail_->setPlainText(QString::fromStdString(proprietaire.mail));
    const auto item = itemDe({kCapacitaire.begin(), kCapacitaire.end()}, proprietaire.capacitaire);
    // A value absent from kCapacitaire leaves the list with no current item.
    capacitaire_->setCurrentIndex(item ? static_cast<int>(*item) : -1);
}

void CNouveauProprietaire::choisirNom(std::optional<std::size_t> entree) {
    const std::vector<CFProprietaires>& bibliotheque = contexte().persistant.proprietairesConnus;
    // No entry, or an index past the library's end, resets every field but the name to those of a
    // default owner.
    afficher(entree && *entree < bibliotheque.size() ? bibliotheque[*entree] : CFProprietaires());
}

bool CNouveauProprietaire::valable() {
    return nom_->exigerNom(contexte().plateforme);
}

CFProprietaires CNouveauProprietaire::construire() {
    CFProprietaires proprietaire;
    proprietaire.nom = nom_->nom();
    for (const auto& [membre, edition] : champs_) {
        proprietaire.*membre = edition->text().toStdString();
    }
    proprietaire.mail = mail_->toPlainText().toStdString();
    // With no current item, the certificate is stored as empty text.
    proprietaire.capacitaire = capacitaire_->currentText().toStdString();
    // The library keeps a copy while the shared data can be saved.
    if (exigerModifiable(contexte(), {CPersistant::kReglages})) {
        retenirParNom(contexte().persistant.proprietairesConnus, proprietaire);
    }
    return proprietaire;
}
