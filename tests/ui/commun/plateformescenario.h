#pragma once

#include "widgets/plateforme.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>
#include <variant>

// The platform of the interface tests. Questions, inputs, file and folder
// choices and modal dialogs are answered from a queue that the test plans,
// in order; messages are kept until the test takes them. Anything unplanned
// fails the running test, and the fixture fails a test that leaves a
// planned answer unused or a message unread.
class CPlateformeScenario final : public CPlateforme {
public:
    struct CEchange {
        QString texte;
        QString titre;
        bool operator==(const CEchange&) const = default;
    };
    struct CChoixFichier {
        QString titre;
        QString filtre;
        QString propose; // the name a save dialog proposes
    };

    void prevoirQuestion(bool oui) { file_.append(oui ? Reponse::Oui : Reponse::Non); }
    void prevoirReponse(Reponse reponse) { file_.append(reponse); }
    // The answer, by its position, to the next question of several answers.
    void prevoirChoix(int position) { file_.append(CChoixRetenu{position}); }
    void prevoirSaisie(std::optional<QString> texte) { file_.append(CSaisieValeur{texte}); }
    void prevoirFichiers(const QStringList& chemins) { file_.append(chemins); }
    void prevoirChemin(const QString& chemin) { file_.append(chemin); }
    // The next modal dialog must be a D: it is handed to `conduite`, which
    // fills its controls and ends it (accept(), reject() or done()). A
    // dialog left running ends as rejected.
    template <class D> void prevoirDialogue(std::function<void(D&)> conduite) {
        file_.append(CDialogue{[conduite](QDialog& d) {
            auto* attendu = dynamic_cast<D*>(&d);
            if (attendu != nullptr) {
                conduite(*attendu);
            }
            return attendu != nullptr;
        }});
    }

    // The messages shown since the last call, in order; taking them is how
    // a test says it expected them.
    QList<CEchange> prendreMessages();
    QStringList prendreTextes();
    // The questions asked, with their captions, in order.
    const QList<CEchange>& questions() const { return questions_; }
    // The titles of the modal dialogs run, in order.
    const QStringList& dialogues() const { return dialogues_; }
    const QList<CChoixFichier>& choixFichiers() const { return choixFichiers_; }
    const QStringList& adressesOuvertes() const { return adresses_; }
    // From now on no program of the system opens what it is given.
    void sansProgrammeOuvrant() { ouvertureImpossible_ = true; }

    // What the test left behind: unused answers and unread messages; empty
    // when there is nothing.
    QString restes() const;
    // Forgets everything, so that one failure is reported once.
    void vider();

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
    struct CSaisieValeur {
        std::optional<QString> texte;
    };
    struct CDialogue {
        std::function<bool(QDialog&)> conduire;
    };
    struct CChoixRetenu {
        int position;
    };
    using CPrevu =
        std::variant<Reponse, CSaisieValeur, QStringList, QString, CDialogue, CChoixRetenu>;

    template <class T> std::optional<T> prendre(const QString& demande);

    QList<CPrevu> file_;
    QList<CEchange> messages_;
    QList<CEchange> questions_;
    QStringList dialogues_;
    QList<CChoixFichier> choixFichiers_;
    QStringList adresses_;
    bool ouvertureImpossible_ = false;
};
