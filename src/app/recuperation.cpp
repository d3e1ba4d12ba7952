/*
 * Shows the recoveries kept after a crash as a list dialog and lets the keeper act on the chosen
 * row. The rows of the list mirror recuperables_ one to one and are rebuilt by remplir after every
 * change, so a row index is also an index into the vector. Each of the three actions first asks
 * choisie for a valid row; when the action succeeds, retirer drops the entry and refills the list.
 * The dialog accepts itself once nothing is left, and opening a fiche is left to the callback
 * given at construction.
 */
#include "app/recuperation.h"

#include "widgets/clavier.h"
#include "widgets/plateforme.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// With no origin the fiche never had a file, so a fixed label replaces the name and the path;
// otherwise the file name comes first and the full path follows in parentheses. The time and the
// read error are added only when present.
QString ligneRecuperation(const CRecuperable& r) {
    const QString origine = QString::fromStdString(r.origine);
    QString ligne = origine.isEmpty()
                        ? QStringLiteral("Fiche sans nom")
                        : QStringLiteral("%1 (%2)").arg(QFileInfo(origine).fileName(), origine);
    if (!r.moment.empty()) {
        ligne += QStringLiteral(", modifiée le ") + QString::fromStdString(r.moment);
    }
    if (r.erreur) {
        ligne += QStringLiteral(" — illisible : ") + QString::fromStdString(*r.erreur);
    }
    return ligne;
}

CRecuperation::CRecuperation(std::vector<CRecuperable> recuperables, CPlateforme& plateforme,
                             std::function<bool(const CRecuperable&)> recuperer, QWidget* parent)
    : QDialog(parent), recuperables_(std::move(recuperables)), plateforme_(plateforme),
      recuperer_(std::move(recuperer)), liste_(new QListWidget(this)) {
    setWindowTitle(QStringLiteral("Récupération des fiches"));
    auto* explication =
        new QLabel(QStringLiteral("Vivadex ne s'est pas fermé normalement. Les modifications non "
                                  "enregistrées de ces fiches ont été gardées :"),
                   this);
    explication->setWordWrap(true);
    explication->setBuddy(liste_);
    liste_->setAccessibleName(QStringLiteral("Fiches à récupérer"));
    auto* boutons = new QHBoxLayout;
    // Builds one button, wires its click to a member action and adds it to the row in call order;
    // it returns the pointer so the caller can keep the one it needs.
    const auto bouton = [&](const QString& texte, void (CRecuperation::*action)()) {
        auto* b = new QPushButton(texte, this);
        connect(b, &QPushButton::clicked, this, action);
        boutons->addWidget(b);
        return b;
    };
    // This button is the only one kept, so that it can be passed to reserverEntree.
    QPushButton* recuperation = bouton(QStringLiteral("Récupérer"), &CRecuperation::recuperer);
    bouton(QStringLiteral("Ignorer"), &CRecuperation::ignorer);
    bouton(QStringLiteral("Supprimer"), &CRecuperation::supprimer);
    boutons->addStretch();
    // Added after the stretch, so it sits apart at the right; rejecting the dialog leaves the
    // remaining recoveries untouched.
    auto* fermer = new QPushButton(QStringLiteral("Fermer"), this);
    connect(fermer, &QPushButton::clicked, this, &QDialog::reject);
    boutons->addWidget(fermer);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(explication);
    disposition->addWidget(liste_, 1);
    disposition->addLayout(boutons);
    reserverEntree(this, recuperation);
    ordonnerTabulation(this);
    resize(640, 320);
    remplir();
}

void CRecuperation::remplir() {
    liste_->clear();
    for (const CRecuperable& r : recuperables_) {
        liste_->addItem(ligneRecuperation(r));
    }
    // Row 0 is selected so that an action works without a click first; on an empty list nothing is
    // selected and currentRow stays -1, which choisie refuses.
    liste_->setCurrentRow(0);
}

std::optional<std::size_t> CRecuperation::choisie() {
    const int ligne = liste_->currentRow();
    // currentRow is -1 without a selection; the upper bound also refuses any row beyond the
    // vector.
    if (ligne < 0 || static_cast<std::size_t>(ligne) >= recuperables_.size()) {
        plateforme_.message(QStringLiteral("Choisissez d'abord une fiche de la liste."),
                            kTitreInformation);
        return std::nullopt;
    }
    return static_cast<std::size_t>(ligne);
}

void CRecuperation::retirer(std::size_t position) {
    // Erasing shifts the later entries, so the list is rebuilt at once to keep rows and indices
    // aligned: removing position 1 of 3 makes the old position 2 become row 1.
    recuperables_.erase(recuperables_.begin() + static_cast<std::ptrdiff_t>(position));
    remplir();
    // With the last entry gone, accept closes the dialog as finished.
    if (recuperables_.empty()) {
        accept();
    }
}

void CRecuperation::recuperer() {
    const std::optional<std::size_t> position = choisie();
    if (!position) {
        return;
    }
    const CRecuperable& r = recuperables_[*position];
    // An unreadable recovery cannot be opened: the keeper is shown its file path and the entry
    // stays, to be ignored or deleted.
    if (r.erreur) {
        plateforme_.message(QStringLiteral("Cette fiche ne peut pas être récupérée : son fichier "
                                           "de récupération est illisible.\n%1")
                                .arg(QString::fromStdString(r.fichier.string())),
                            kTitreInformation);
        return;
    }
    // Only a successful open removes the entry; after a failure it stays listed for another try.
    if (recuperer_(r)) {
        retirer(*position);
    }
}

void CRecuperation::ignorer() {
    // Removes the entry from this dialog only; its file is left in place.
    if (const std::optional<std::size_t> position = choisie()) {
        retirer(*position);
    }
}

void CRecuperation::supprimer() {
    const std::optional<std::size_t> position = choisie();
    // Short-circuit: without a chosen row no question is asked, and a refused confirmation changes
    // nothing.
    if (!position || !plateforme_.question(QStringLiteral("Supprimer définitivement les "
                                                          "modifications gardées de cette fiche ?"),
                                           kTitreConfirmation)) {
        return;
    }
    // The file goes before the entry is erased, while the index still points at the right element.
    supprimerRecuperation(recuperables_[*position]);
    retirer(*position);
}
