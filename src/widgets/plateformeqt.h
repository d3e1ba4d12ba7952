#pragma once

#include "widgets/plateforme.h"

#include <QPointer>
#include <QWidget>

// The platform of the running program: Qt's message boxes and file dialogs,
// over the window given as parent.
class CPlateformeQt final : public CPlateforme {
public:
    void definirParent(QWidget* parent) { parent_ = parent; }

    void message(const QString& texte, const QString& titre) override;
    bool question(const QString& texte, const QString& titre) override;
    Reponse questionAnnulable(const QString& texte, const QString& titre) override;
    std::optional<QString> saisie(const QString& invite) override;
    QStringList fichierAOuvrir(const QString& titre, const QString& filtre,
                               bool plusieurs) override;
    QString fichierAEnregistrer(const QString& titre, const QString& filtre,
                                const QString& propose) override;
    QString repertoire(const QString& titre) override;
    bool ouvrirAvecLeSysteme(const QString& cheminOuAdresse) override;
    int executer(QDialog& dialogue) override;

private:
    QPointer<QWidget> parent_;
};
