/*
 * Wraps a CListeSouvenirs around noms_, a copy of the library's names read through lireNoms_ with
 * kNouveau put first, so drop-down row i stands for library entry i - 1. Picks become those entry
 * positions, emitted through choisi. Suppr hands the selected position to enlever_, then rereads
 * the library and refills.
 */
#include "widgets/nombibliotheque.h"

#include "widgets/donnees.h"
#include "widgets/listesouvenirs.h"
#include "widgets/plateforme.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

// The list holds noms_ by reference; noms_ is declared before liste_, so it is built first. With
// an empty button text, the list has no remove button, and Suppr stands in its place.
CNomBibliotheque::CNomBibliotheque(const CContexte& contexte,
                                   std::function<std::vector<std::string>()> noms,
                                   std::function<void(std::size_t)> enlever, QWidget* parent)
    : QWidget(parent), contexte_(contexte), lireNoms_(std::move(noms)),
      enlever_(std::move(enlever)), liste_(new CListeSouvenirs(noms_, QString(), false, this)),
      supprimer_(new QPushButton(QStringLiteral("Suppr"), this)) {
    auto* disposition = new QHBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(liste_, 1);
    disposition->addWidget(supprimer_);
    connect(liste_, &CListeSouvenirs::choisi, this, &CNomBibliotheque::choisirIndex);
    connect(supprimer_, &QPushButton::clicked, this, &CNomBibliotheque::supprimerChoisi);
    remplir();
}

QComboBox* CNomBibliotheque::deroulant() const {
    return liste_->deroulant();
}

QString CNomBibliotheque::texte() const {
    return liste_->texte();
}

void CNomBibliotheque::definirTexte(const QString& texte) {
    liste_->definirTexte(texte);
}

std::string CNomBibliotheque::nom() const {
    const std::string nom = texte().toStdString();
    // The placeholder, typed or picked, counts as no name, so exigerNom refuses it.
    return nom == kNouveau ? std::string() : nom;
}

bool CNomBibliotheque::exigerNom(CPlateforme& plateforme) const {
    if (!nom().empty()) {
        return true;
    }
    plateforme.message(QStringLiteral("Entrez un nom correct"), kTitreInformation);
    return false;
}

void CNomBibliotheque::remplir() {
    // The library is reread on every refill, and the unsorted list shows noms_ in library order.
    noms_ = lireNoms_();
    noms_.insert(noms_.begin(), kNouveau);
    liste_->remplir();
}

void CNomBibliotheque::choisirIndex(int index) {
    // Row 3 gives entry 2; row 0 (the placeholder) and -1 give none.
    if (index >= 1 && static_cast<std::size_t>(index) < noms_.size()) {
        emit choisi(static_cast<std::size_t>(index) - 1);
        return;
    }
    emit choisi(std::nullopt);
}

void CNomBibliotheque::supprimerChoisi() {
    const int index = deroulant()->currentIndex();
    // A name typed over the chosen one is no choice.
    if (index >= 1 && static_cast<std::size_t>(index) < noms_.size() &&
        texte() == deroulant()->itemText(index) &&
        exigerModifiable(contexte_, {CPersistant::kReglages})) {
        enlever_(static_cast<std::size_t>(index) - 1);
    }
    // The refill and the empty choice happen even when nothing was removed, so the dialog empties
    // its fields either way.
    remplir();
    emit choisi(std::nullopt);
}
