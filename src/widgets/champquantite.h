#pragma once

#include <QWidget>

class QLineEdit;
class QSpinBox;

// A quantity: a box of digits with its spin button. The box keeps whatever
// text it is given; the spin button counts from the number it starts with.
class CChampQuantite : public QWidget {
    Q_OBJECT

public:
    explicit CChampQuantite(QWidget* parent = nullptr);

    QString texte() const;
    void definirTexte(const QString& texte);
    QLineEdit* boite() const { return boite_; }
    QSpinBox* compteur() const { return compteur_; }

private:
    QLineEdit* boite_;
    QSpinBox* compteur_;
};
