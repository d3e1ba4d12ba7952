/*
 * Implements the platform over Qt widgets: each call opens a modal box or dialog over parent_,
 * which the QPointer sets to null if that window is destroyed. Message boxes go through demander,
 * which gives the standard buttons French texts and shows the message as plain text. The file
 * dialogs share a starting folder. It is the active fiche's folder, else the last folder a dialog
 * returned, else the home folder. Each dialog that returns a path updates that last folder.
 */
#include "widgets/plateformeqt.h"

#include "widgets/saisie.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

// A message box with its buttons in French, whatever translations the
// system has.
QMessageBox::StandardButton demander(QWidget* parent, QMessageBox::Icon icone, const QString& texte,
                                     const QString& titre, QMessageBox::StandardButtons boutons,
                                     QMessageBox::StandardButton defaut) {
    QMessageBox boite(icone, titre, texte, boutons, parent);
    // The texts often hold what the keeper typed.
    boite.setTextFormat(Qt::PlainText);
    // Only buttons present in the box are renamed; the ampersand gives Oui and Non their Alt
    // shortcuts.
    const std::pair<QMessageBox::StandardButton, const char*> textes[] = {
        {QMessageBox::Ok, "OK"},
        {QMessageBox::Yes, "&Oui"},
        {QMessageBox::No, "&Non"},
        {QMessageBox::Cancel, "Annuler"}};
    for (const auto& [bouton, libelle] : textes) {
        if (boite.button(bouton) != nullptr) {
            boite.button(bouton)->setText(QString::fromUtf8(libelle));
        }
    }
    boite.setDefaultButton(defaut);
    // With standard buttons, exec returns the value of the one pressed, which the cast turns back
    // into a StandardButton.
    return static_cast<QMessageBox::StandardButton>(boite.exec());
}

} // namespace

void CPlateformeQt::message(const QString& texte, const QString& titre) {
    demander(parent_, QMessageBox::Information, texte, titre, QMessageBox::Ok, QMessageBox::Ok);
}

bool CPlateformeQt::question(const QString& texte, const QString& titre) {
    // Every question may lose something on Yes (a deletion, a replaced
    // file): Enter answers No.
    return demander(parent_, QMessageBox::Question, texte, titre,
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

CPlateforme::Reponse CPlateformeQt::questionAnnulable(const QString& texte, const QString& titre) {
    switch (demander(parent_, QMessageBox::Question, texte, titre,
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return Reponse::Oui;
    case QMessageBox::No:
        return Reponse::Non;
    default:
        return Reponse::Annuler;
    }
}

int CPlateformeQt::choix(const QString& texte, const QString& titre, const QStringList& boutons) {
    QMessageBox boite(QMessageBox::Question, titre, texte, QMessageBox::NoButton, parent_);
    boite.setTextFormat(Qt::PlainText);
    QList<QAbstractButton*> ajoutes;
    for (const QString& libelle : boutons) {
        ajoutes.append(boite.addButton(libelle, QMessageBox::ActionRole));
    }
    // The last button takes both Escape and Enter; with no buttons, neither is set.
    if (!ajoutes.isEmpty()) {
        boite.setEscapeButton(ajoutes.last());
        boite.setDefaultButton(qobject_cast<QPushButton*>(ajoutes.last()));
    }
    boite.exec();
    const auto position = ajoutes.indexOf(boite.clickedButton());
    // clickedButton gives no listed button when the box closes without a press, so indexOf gives
    // -1, which becomes the last position; with three buttons that is 2. With no buttons the
    // result is -1.
    return position < 0 ? static_cast<int>(ajoutes.size()) - 1 : static_cast<int>(position);
}

std::optional<QString> CPlateformeQt::saisie(const QString& invite) {
    CSaisie dialogue(invite, parent_);
    // A Cancel or a closed dialog gives no text, while OK on an empty field gives an empty string.
    if (executer(dialogue) != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialogue.texte();
}

QString CPlateformeQt::dossierDeDepart() const {
    // Without a callback, or with an empty answer from it, the choice falls through to the
    // remembered folder.
    const QString actif = dossierActif_ ? dossierActif_() : QString();
    if (!actif.isEmpty()) {
        return actif;
    }
    return dernierDossier_.isEmpty() ? QDir::homePath() : dernierDossier_;
}

void CPlateformeQt::retenirDossier(const QString& chemin) {
    if (!chemin.isEmpty()) {
        // absolutePath keeps the folder that holds the file, not the file itself; an empty path
        // from a cancelled dialog changes nothing.
        dernierDossier_ = QFileInfo(chemin).absolutePath();
    }
}

QStringList CPlateformeQt::fichierAOuvrir(const QString& titre, const QString& filtre,
                                          bool plusieurs) {
    QStringList chemins;
    if (plusieurs) {
        // The multiple-file dialog returns an empty list on cancel and the single one an empty
        // string, which is not added, so both cancel as an empty list.
        chemins = QFileDialog::getOpenFileNames(parent_, titre, dossierDeDepart(), filtre);
    } else if (const QString chemin =
                   QFileDialog::getOpenFileName(parent_, titre, dossierDeDepart(), filtre);
               !chemin.isEmpty()) {
        chemins << chemin;
    }
    if (!chemins.isEmpty()) {
        // The first file alone sets the remembered folder.
        retenirDossier(chemins.first());
    }
    return chemins;
}

QString CPlateformeQt::fichierAEnregistrer(const QString& titre, const QString& filtre,
                                           const QString& propose) {
    // A bare proposed name is placed in the starting folder; an absolute one is used as it stands.
    const QString depart =
        QFileInfo(propose).isAbsolute() ? propose : QDir(dossierDeDepart()).filePath(propose);
    const QString chemin = QFileDialog::getSaveFileName(parent_, titre, depart, filtre);
    retenirDossier(chemin);
    return chemin;
}

QString CPlateformeQt::repertoire(const QString& titre) {
    const QString dossier = QFileDialog::getExistingDirectory(parent_, titre, dossierDeDepart());
    if (!dossier.isEmpty()) {
        // A chosen folder is remembered as it is, not its parent as retenirDossier would keep.
        dernierDossier_ = dossier;
    }
    return dossier;
}

bool CPlateformeQt::ouvrirAvecLeSysteme(const QString& cheminOuAdresse) {
    // fromUserInput makes a file URL from a local path and a web URL from an address, so both go
    // through openUrl.
    const QUrl adresse = QUrl::fromUserInput(cheminOuAdresse);
    return QDesktopServices::openUrl(adresse);
}

int CPlateformeQt::executer(QDialog& dialogue) {
    return dialogue.exec();
}
