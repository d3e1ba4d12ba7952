#pragma once

#include "app/plateforme.h"

#include <QList>
#include <QStringList>
#include <variant>

// The platform of the interface tests: records every message and question
// with its caption, and answers questions, inputs and file or folder
// choices from a queue planned by the test. Anything unplanned fails the
// running test.
class CPlateformeScenario final : public CPlateforme {
public:
    struct CEchange {
        QString texte;
        QString titre;
    };

    ~CPlateformeScenario() override;

    // Planned answers, consumed in order.
    void prevoirQuestion(bool oui) { file_.append(oui ? Reponse::Oui : Reponse::Non); }
    void prevoirReponse(Reponse reponse) { file_.append(reponse); }
    void prevoirSaisie(std::optional<QString> texte) { file_.append(CSaisieValeur{texte}); }
    void prevoirFichiers(const QStringList& chemins) { file_.append(chemins); }
    void prevoirChemin(const QString& chemin) { file_.append(chemin); }

    // Every message, question and input prompt shown, in order.
    const QList<CEchange>& echanges() const { return echanges_; }
    QStringList textes() const;
    void oublier() { echanges_.clear(); }
    const QStringList& adressesOuvertes() const { return adresses_; }
    bool toutEstConsomme() const { return file_.isEmpty(); }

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

private:
    struct CSaisieValeur {
        std::optional<QString> texte;
    };
    using CPrevu = std::variant<Reponse, CSaisieValeur, QStringList, QString>;

    template <class T> std::optional<T> prendre(const QString& demande);

    QList<CPrevu> file_;
    QList<CEchange> echanges_;
    QStringList adresses_;
};
