/*
 * Enters a terrarium in two chained dialogs. Part 1 takes its number, name, dates, dimensions and
 * description texts, and its accept opens part 2 for the climate texts. Part 2 starts from the
 * record that part 1 built, so the finished terrarium merges both forms. It is kept in the
 * terrarium library by name when the shared data can be saved, and stocker places it in the
 * fiche's list by the mode. Both parts build their text lines from a field table as member pointer
 * and line edit pairs, and a known library name fills the fields in either part.
 */
#include "pages/keeping/nouveauterrarium.h"

#include "pages/coeur/bibliotheque.h"
#include "pages/keeping/coeur/terrarium.h"
#include "persistant.h"
#include "valeurs.h"
#include "widgets/donnees.h"
#include "widgets/nombibliotheque.h"
#include "widgets/plateforme.h"
#include "widgets/selecteurs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace {

using Champs = std::vector<std::pair<std::string CFTerrarium::*, QLineEdit*>>;

// One line edit is made per table entry and added to the form in table order, under the entry's
// dialog label; the returned pairs keep that order.
template <std::size_t N>
Champs ajouterChamps(const std::array<CChampTerrarium, N>& table, QFormLayout* formulaire,
                     QWidget* parent) {
    Champs champs;
    for (const CChampTerrarium& c : table) {
        auto* edition = new QLineEdit(parent);
        champs.emplace_back(c.membre, edition);
        formulaire->addRow(QString::fromUtf8(c.etiquetteDialogue), edition);
    }
    return champs;
}

QLineEdit* chercherChamp(const Champs& champs, std::string CFTerrarium::*membre) {
    for (const auto& [m, edition] : champs) {
        if (m == membre) {
            return edition;
        }
    }
    // A member not in this list gives nullptr, as does one that the other part shows.
    return nullptr;
}

} // namespace

CNouveauTerrarium1::CNouveauTerrarium1(const CContexte& contexte, CVivadexDoc* document,
                                       CModeSaisie mode, std::int32_t numeroPropose,
                                       QWidget* parent)
    : CDialogueEntree(contexte, document, mode,
                      QStringLiteral("Nouveau Terrarium (1ère partie) - Description"), parent),
      numero_(new QLineEdit(this)),
      nom_(creerNomBibliotheque(contexte, contexte.persistant.listeTerrarium, this)),
      dateCreation_(creerDate()), dateArrivee_(creerDate()) {
    // Digits only, and no more than a number of the file holds.
    numero_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), numero_));
    // The proposed number shows first; in edit mode the stored number replaces it below.
    numero_->setText(QString::number(numeroPropose));
    champs()->addRow(QStringLiteral("Numéro"), numero_);
    champs()->addRow(QStringLiteral("nom"), nom_);
    champs()->addRow(QStringLiteral("Date de creation/achat"), dateCreation_);
    champs()->addRow(QStringLiteral("Date d'arrivée de l'animal"), dateArrivee_);
    auto* ligneDimensions = new QHBoxLayout;
    // Three dimension boxes are joined by "x" labels and named Dimension 1 to 3 for accessibility.
    for (std::size_t i = 0; i < dimensions_.size(); ++i) {
        if (i > 0) {
            ligneDimensions->addWidget(new QLabel(QStringLiteral("x"), this));
        }
        dimensions_[i] = new QLineEdit(this);
        dimensions_[i]->setAccessibleName(QStringLiteral("Dimension %1").arg(i + 1));
        ligneDimensions->addWidget(dimensions_[i]);
    }
    champs()->addRow(QStringLiteral("Dimensions"), ligneDimensions);
    champs_ = ajouterChamps(kChampsDescription, champs(), this);
    terminerDisposition();
    connect(nom_, &CNomBibliotheque::choisi, this, &CNouveauTerrarium1::choisirNom);

    // Nothing more is loaded unless an existing terrarium is being edited and its position lies
    // within the fiche's list; otherwise the proposed number stays.
    if (document == nullptr || !mode.estEdition() ||
        mode.position() >= document->fiche().terrariums.size()) {
        return;
    }
    const CFTerrarium& terrarium = document->fiche().terrariums[mode.position()];
    afficher(terrarium);
    // afficher leaves the number alone, so it is set here from the record.
    numero_->setText(QString::number(terrarium.numero));
    // The stored name as text: the keeper need not type it again, and no
    // entry of the library is chosen.
    nom_->deroulant()->setCurrentIndex(-1);
    nom_->deroulant()->setEditText(QString::fromStdString(terrarium.nom));
}

QLineEdit* CNouveauTerrarium1::champ(std::string CFTerrarium::*membre) const {
    return chercherChamp(champs_, membre);
}

void CNouveauTerrarium1::afficher(const CFTerrarium& terrarium) {
    dateCreation_->definirTexte(terrarium.dateCreation);
    dateArrivee_->definirTexte(terrarium.dateArrivee);
    // The stored dimensions text is split into three parts, one per box, and construire joins the
    // boxes back with joindreDimensions.
    const CDimensions tailles = decouperDimensions(terrarium.dimensions);
    for (std::size_t i = 0; i < dimensions_.size(); ++i) {
        dimensions_[i]->setText(QString::fromStdString(tailles[i]));
    }
    for (const auto& [membre, edition] : champs_) {
        edition->setText(QString::fromStdString(terrarium.*membre));
    }
}

void CNouveauTerrarium1::choisirNom(std::optional<std::size_t> entree) {
    const std::vector<CFTerrarium>& bibliotheque = contexte().persistant.listeTerrarium;
    // A known library entry fills every field but the number and the name; otherwise a blank
    // terrarium is shown.
    if (entree && *entree < bibliotheque.size()) {
        afficher(bibliotheque[*entree]);
        return;
    }
    CFTerrarium vide;
    // A new terrarium starts with both dates known, at today.
    vide.dateCreation = vide.dateArrivee = texteDate(contexte().horloge.maintenant().date());
    afficher(vide);
}

CFTerrarium CNouveauTerrarium1::construire() const {
    CFTerrarium terrarium;
    terrarium.nom = nom_->nom();
    terrarium.dateCreation = dateCreation_->texte();
    terrarium.dateArrivee = dateArrivee_->texte();
    for (const auto& [membre, edition] : champs_) {
        terrarium.*membre = edition->text().toStdString();
    }
    // lireNumero turns the typed digits into the number. The validator allows at most nine digits,
    // so the largest input is 999999999, which stays below 2147483647, the largest std::int32_t.
    terrarium.numero = lireNumero(numero_->text().toStdString());
    CDimensions tailles;
    for (std::size_t i = 0; i < dimensions_.size(); ++i) {
        tailles[i] = dimensions_[i]->text().toStdString();
    }
    terrarium.dimensions = joindreDimensions(tailles);
    return terrarium;
}

// Without a name the dialog stays open. Part 2 runs modally over this one, and only its acceptance
// closes part 1, with the merged record kept in enregistrement_.
void CNouveauTerrarium1::accept() {
    if (!nom_->exigerNom(contexte().plateforme)) {
        return;
    }
    // Cancelling part 2 comes back here with every field as it was.
    CNouveauTerrarium2 suite(contexte(), document(), mode(), construire(), this);
    if (contexte().plateforme.executer(suite) == QDialog::Accepted) {
        enregistrement_ = suite.enregistrement();
        QDialog::accept();
    }
}

CNouveauTerrarium2::CNouveauTerrarium2(const CContexte& contexte, CVivadexDoc* document,
                                       CModeSaisie mode, CFTerrarium description, QWidget* parent)
    : CDialogueEnregistrement(contexte, document, mode, &CFicheVivadex::terrariums,
                              QStringLiteral("Nouveau Terrarium (2ème partie) - Type"), parent),
      description_(std::move(description)) {
    champs_ = ajouterChamps(kChampsType, champs(), this);
    terminerDisposition();
    const auto remplir = [this](const CFTerrarium& terrarium) {
        for (const auto& [membre, edition] : champs_) {
            edition->setText(QString::fromStdString(terrarium.*membre));
        }
    };
    const std::vector<CFTerrarium>& bibliotheque = contexte.persistant.listeTerrarium;
    // The fields start from the first library terrarium whose name equals the one from part 1.
    // When editing, the stored terrarium is applied afterwards and wins.
    const auto connu =
        std::find_if(bibliotheque.begin(), bibliotheque.end(),
                     [this](const CFTerrarium& t) { return t.nom == description_.nom; });
    if (connu != bibliotheque.end()) {
        remplir(*connu);
    }
    if (const CFTerrarium* terrarium = edite()) {
        remplir(*terrarium);
    }
}

QLineEdit* CNouveauTerrarium2::champ(std::string CFTerrarium::*membre) const {
    return chercherChamp(champs_, membre);
}

CFTerrarium CNouveauTerrarium2::construire() {
    // Starting from the part 1 record keeps its number, name, dates, dimensions and texts; only
    // this part's fields are overwritten.
    CFTerrarium terrarium = description_;
    for (const auto& [membre, edition] : champs_) {
        terrarium.*membre = edition->text().toStdString();
    }
    // The library keeps a copy while the shared data can be saved.
    if (exigerModifiable(contexte(), {CPersistant::kReglages})) {
        retenirParNom(contexte().persistant.listeTerrarium, terrarium);
    }
    return terrarium;
}

void CNouveauTerrarium2::stocker(CFicheVivadex& fiche, const CFTerrarium& terrarium) {
    // stockerTerrarium places the record in the fiche's terrarium list according to the mode.
    stockerTerrarium(fiche.terrariums, mode(), terrarium);
}
