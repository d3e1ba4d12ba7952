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

private:
    QCheckBox* case_;
};

class CSelecteurDate : public CSelecteurTemps {
    Q_OBJECT

public:
    explicit CSelecteurDate(QWidget* parent = nullptr);
    std::optional<QDate> date() const;
    void definirDate(const std::optional<QDate>& date);
    // The date as the records write it ("?" without one), and back.
    std::string texte() const;
    void definirTexte(const std::string& texte);
    QDateEdit* editeur() const { return editeur_; }

private:
    QDateEdit* editeur_;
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
