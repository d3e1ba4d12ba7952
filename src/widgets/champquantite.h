#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A quantity: a box of digits with its spin button (two arrows, 0 to
// 30000). The box keeps whatever text it is given; the arrows count from the
// number it starts with.
class CChampQuantite : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaximum = 30000;

    explicit CChampQuantite(QWidget* parent = nullptr);

    QString texte() const;
    void definirTexte(const QString& texte);
    QLineEdit* boite() const { return boite_; }
    // The number the arrows count from.
    int valeur() const;
    // One step of the arrows.
    void monter();
    void descendre();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void compter(int pas);

    QLineEdit* boite_;
    QToolButton* haut_;
    QToolButton* bas_;
};
