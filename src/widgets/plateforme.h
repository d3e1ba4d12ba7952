#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QDialog;

// Every message, question, text input, file or folder choice and "open with
// the system" of the program goes through this interface: the program
// installs the Qt one, tests a scripted one.
class CPlateforme {
public:
    enum class Reponse { Oui, Non, Annuler };

    virtual ~CPlateforme() = default;

    // A message box with an OK button.
    virtual void message(const QString& texte, const QString& titre) = 0;
    // Yes or No.
    virtual bool question(const QString& texte, const QString& titre) = 0;
    // Yes, No or Cancel.
    virtual Reponse questionAnnulable(const QString& texte, const QString& titre) = 0;
    // One of several answers, by its position; the last is the one Escape
    // gives, which closing the box gives too.
    virtual int choix(const QString& texte, const QString& titre, const QStringList& boutons) = 0;
    // The "Saisie de ..." dialog: the typed text, or none on "Cancel".
    virtual std::optional<QString> saisie(const QString& invite) = 0;
    // Chosen files; empty when the user cancels.
    virtual QStringList fichierAOuvrir(const QString& titre, const QString& filtre,
                                       bool plusieurs) = 0;
    virtual QString fichierAEnregistrer(const QString& titre, const QString& filtre,
                                        const QString& propose) = 0;
    virtual QString repertoire(const QString& titre) = 0;
    // Opens a file or a web address with the user's program for it.
    virtual bool ouvrirAvecLeSysteme(const QString& cheminOuAdresse) = 0;
    // Runs a modal dialog; how it ended (QDialog::Accepted or Rejected).
    virtual int executer(QDialog& dialogue) = 0;
};

// The captions of the program's message boxes.
inline const QString kTitreInformation = QStringLiteral("!!!!");
inline const QString kTitreConfirmation = QStringLiteral("!!!");
// The caption of the messages that speak for the program itself.
inline const QString kTitreApplication = QStringLiteral("Vivadex");
