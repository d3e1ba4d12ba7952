#pragma once

#include "widgets/plateforme.h"

#include <QPointer>
#include <QWidget>
#include <functional>

// The platform of the running program: Qt's message boxes and file dialogs,
// over the window given as parent.
class CPlateformeQt final : public CPlateforme {
public:
    void definirParent(QWidget* parent) { parent_ = parent; }
    // The folder of the active fiche, where the file dialogs start; empty
    // without one.
    void definirDossierActif(std::function<QString()> dossierActif) {
        dossierActif_ = std::move(dossierActif);
    }

    void message(const QString& texte, const QString& titre) override;
    bool question(const QString& texte, const QString& titre) override;
    Reponse questionAnnulable(const QString& texte, const QString& titre) override;
    int choix(const QString& texte, const QString& titre, const QStringList& boutons) override;
    std::optional<QString> saisie(const QString& invite) override;
    QStringList fichierAOuvrir(const QString& titre, const QString& filtre,
                               bool plusieurs) override;
    QString fichierAEnregistrer(const QString& titre, const QString& filtre,
                                const QString& propose) override;
    QString repertoire(const QString& titre) override;
    bool ouvrirAvecLeSysteme(const QString& cheminOuAdresse) override;
    int executer(QDialog& dialogue) override;

private:
    // The folder of the active fiche, else the last folder used, else home.
    QString dossierDeDepart() const;
    void retenirDossier(const QString& chemin);

    QPointer<QWidget> parent_;
    std::function<QString()> dossierActif_;
    QString dernierDossier_;
};
