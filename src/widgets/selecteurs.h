#pragma once

#include <QDate>
#include <QTime>
#include <QWidget>
#include <optional>
#include <string>

class QCheckBox;
class QDateEdit;
class QDateTimeEdit;
class QTimeEdit;

// A date or time picker with its check box: unticked, the picker holds no
// value ("?" in the records).
// A stored text the picker cannot read ("vers 2010") is given back as it
// was until the keeper changes the picker.
class CSelecteurTemps : public QWidget {
    Q_OBJECT

public:
    QCheckBox* caseValeur() const { return case_; }
    bool aUneValeur() const;

signals:
    void change();

protected:
    CSelecteurTemps(QDateTimeEdit* editeur, const QString& nomCase, QWidget* parent);
    void definirPresence(bool presente);
    // Keeps a stored text that could not be read (an empty one too), until
    // the next change; forgets it for a text that was read or for "?".
    void garderIlisible(const std::string& texte, bool lu);
    const std::optional<std::string>& illisible() const { return illisible_; }

private:
    QCheckBox* case_;
    std::optional<std::string> illisible_;
};

class CSelecteurDate : public CSelecteurTemps {
    Q_OBJECT

public:
    explicit CSelecteurDate(QWidget* parent = nullptr);
    // A picker that always holds a date, without its check box: a stored
    // "?" shows the date the picker already holds.
    void rendreObligatoire();
    // The date shown when a text leaves the picker without one (today).
    void definirDateParDefaut(const QDate& date);
    std::optional<QDate> date() const;
    void definirDate(const std::optional<QDate>& date);
    // The date as the records write it ("?" without one), and back.
    std::string texte() const;
    void definirTexte(const std::string& texte);
    QDateEdit* editeur() const { return editeur_; }

private:
    QDateEdit* editeur_;
    bool obligatoire_ = false;
};

class CSelecteurHeure : public CSelecteurTemps {
    Q_OBJECT

public:
    explicit CSelecteurHeure(QWidget* parent = nullptr);
    std::optional<QTime> heure() const;
    void definirHeure(const std::optional<QTime>& heure);
    // The time as the records write it ("?" without one), and back.
    std::string texte() const;
    void definirTexte(const std::string& texte);
    QTimeEdit* editeur() const { return editeur_; }

private:
    QTimeEdit* editeur_;
};
