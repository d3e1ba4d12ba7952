/*
 * Lets the keeper pick which histories to export as CSV, with one checkbox per entry of
 * kHistoiresCsv plus a master "Toutes les histoires" box, then writes one file per chosen history
 * into a folder. suivreCases keeps the master box and the OK button in step with the per-history
 * boxes. choisies maps the checked boxes back to histories by position, so cases_ must stay in
 * kHistoiresCsv order. exporterCsv runs the dialog, asks for a folder, confirms replacing files
 * that already exist, writes each file with ecrireFichierAtomique and reports the names written.
 */
#include "document/exportcsv.h"

#include "fichier.h"
#include "widgets/clavier.h"
#include "widgets/plateforme.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CChoixHistoires::CChoixHistoires(QWidget* parent)
    : QDialog(parent), tout_(new QCheckBox(QStringLiteral("Toutes les histoires"), this)) {
    setWindowTitle(QStringLiteral("Exporter en CSV"));
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(new QLabel(
        QStringLiteral("Un fichier par histoire, que les tableurs ouvrent tel quel :"), this));
    disposition->addWidget(tout_);
    for (const CDefinitionHistoire& d : kHistoiresCsv) {
        auto* c = new QCheckBox(QString::fromUtf8(d.titre) + QStringLiteral(" (") +
                                    QString::fromStdString(nomFichierCsv(d.histoire)) +
                                    QStringLiteral(")"),
                                this);
        // Each box is checked before its toggled signal is connected, so suivreCases does not run
        // here while ok_ is still null.
        c->setChecked(true);
        disposition->addWidget(c);
        // cases_ is filled in kHistoiresCsv order, which is the order choisies and histoire() rely
        // on.
        cases_.push_back(c);
        connect(c, &QCheckBox::toggled, this, &CChoixHistoires::suivreCases);
    }
    // Set before the connect below so the lambda does not fire during construction; every box
    // starts checked, so the master box matches them.
    tout_->setChecked(true);
    connect(tout_, &QCheckBox::toggled, this, [this](bool coche) {
        for (QCheckBox* c : cases_) {
            // Blocking each box keeps suivreCases from running once per box; the single call after
            // the loop updates the master box and OK.
            const QSignalBlocker silence(c);
            c->setChecked(coche);
        }
        suivreCases();
    });
    QDialogButtonBox* boutons = boutonsOkCancel(this);
    ok_ = boutons->button(QDialogButtonBox::Ok);
    disposition->addWidget(boutons);
    reserverEntree(this, ok_);
}

// "Toutes les histoires" follows the boxes, and OK needs one of them.
void CChoixHistoires::suivreCases() {
    // Blocked so that setting tout_ does not fire its lambda, which would copy the master state
    // onto every box. For example, unchecking one of three boxes sets tout_ to false, and without
    // the blocker the other two would be unchecked as well.
    const QSignalBlocker silence(tout_);
    tout_->setChecked(choisies().size() == cases_.size());
    ok_->setEnabled(!choisies().empty());
}

// Box i stands for kHistoiresCsv[i].histoire; the list keeps that order and is empty when nothing
// is checked.
std::vector<CHistoireCsv> CChoixHistoires::choisies() const {
    std::vector<CHistoireCsv> liste;
    for (std::size_t i = 0; i < cases_.size(); ++i) {
        if (cases_[i]->isChecked()) {
            liste.push_back(kHistoiresCsv[i].histoire);
        }
    }
    return liste;
}

// Closes only when at least one history is checked, whatever path triggered the accept.
void CChoixHistoires::accept() {
    if (!choisies().empty()) {
        QDialog::accept();
    }
}

void exporterCsv(const CContexte& contexte, std::span<const CFicheNommee> fiches, bool nommer,
                 QWidget* parent) {
    CChoixHistoires choix(parent);
    // Cancelling either the dialog or the folder chooser ends the export before anything is
    // written.
    if (contexte.plateforme.executer(choix) != QDialog::Accepted) {
        return;
    }
    const QString dossier =
        contexte.plateforme.repertoire(QStringLiteral("Dossier où écrire les fichiers CSV :"));
    if (dossier.isEmpty()) {
        return;
    }
    const std::vector<CHistoireCsv> histoires = choix.choisies();
    // All names that already exist are gathered first, so the keeper is asked once for the whole
    // set, for example "a.csv, b.csv".
    QStringList existants;
    for (const CHistoireCsv h : histoires) {
        if (QFile::exists(QDir(dossier).filePath(QString::fromStdString(nomFichierCsv(h))))) {
            existants << QString::fromStdString(nomFichierCsv(h));
        }
    }
    if (!existants.isEmpty() &&
        !contexte.plateforme.question(
            QStringLiteral("Ces fichiers existent déjà dans ce dossier :\n%1\nLes remplacer ?")
                .arg(existants.join(QStringLiteral(", "))),
            kTitreConfirmation)) {
        return;
    }
    // ecrits lists the files written so far. On a write error the loop breaks, so later histories
    // are not attempted, and the files written before it are still reported.
    QStringList ecrits;
    for (const CHistoireCsv h : histoires) {
        const std::string texte = fichierCsv(h, fiches, nommer);
        const QString nom = QString::fromStdString(nomFichierCsv(h));
        try {
            ecrireFichierAtomique(
                QDir(dossier).filePath(nom).toStdString(),
                {reinterpret_cast<const std::uint8_t*>(texte.data()), texte.size()});
            ecrits << nom;
        } catch (const CErreurFichier& e) {
            contexte.plateforme.message(
                QStringLiteral("Le fichier %1 n'a pas pu être écrit :\n").arg(nom) +
                    QString::fromStdString(e.what()),
                kTitreInformation);
            break;
        }
    }
    // No summary is shown when the first write failed, since its error has already been shown.
    if (!ecrits.isEmpty()) {
        contexte.plateforme.message(QStringLiteral("Fichiers écrits dans %1 :\n%2")
                                        .arg(dossier, ecrits.join(QStringLiteral(", "))),
                                    kTitreInformation);
    }
}
