#pragma once

#include <QDialog>

class CHorloge;
class CListeSouvenirs;
class CPersistant;
class CPlateforme;
class QButtonGroup;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// "Mémos": the keeper's dated memos, written, repeated, modified and
// deleted, with the titles remembered with their messages. Works on the
// shared data directly: every change holds at once.
class CDialogueMemos : public QDialog {
    Q_OBJECT

public:
    enum class Mode { Aucun, Nouveau, Modification };

    CDialogueMemos(CPersistant& persistant, CPlateforme& plateforme, const CHorloge& horloge,
                   QWidget* parent = nullptr);

    Mode mode() const { return mode_; }
    QListWidget* liste() const { return liste_; }
    QDateEdit* date() const { return date_; }
    CListeSouvenirs* titre() const { return titre_; }
    QPlainTextEdit* message() const { return message_; }
    QLineEdit* mois() const { return mois_; }
    QButtonGroup* repetitions() const { return repetitions_; }
    QPushButton* bouton(const QString& texte) const;

    void ajouter();
    void modifier();
    void supprimer();
    void valider();

private:
    void actualiser();
    void activerEditeur(bool actif);
    void afficherSelection();
    // Whether the date picker reaches its "?", the date of a memo without one.
    void autoriserSansDate(bool sansDate);
    void choisirTitre(int index);
    // The position in the memo list of the selected line; -1 without one.
    int memoSelectionne() const;

    CPersistant& persistant_;
    CPlateforme& plateforme_;
    const CHorloge& horloge_;
    Mode mode_ = Mode::Aucun;
    QListWidget* liste_;
    QDateEdit* date_;
    QButtonGroup* repetitions_;
    QLineEdit* mois_;
    CListeSouvenirs* titre_;
    QPlainTextEdit* message_;
    QPushButton* supprimer_;
    QPushButton* modifier_;
    QPushButton* ajouter_;
    QPushButton* valider_;
    QGroupBox* enCours_;
};
