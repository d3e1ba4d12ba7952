#pragma once

#include <QDialog>

class QLineEdit;

// "Saisie de ...": a prompt, one line to type, OK and Cancel.
class CSaisie : public QDialog {
    Q_OBJECT

public:
    explicit CSaisie(const QString& invite, QWidget* parent = nullptr);
    QString texte() const;
    QLineEdit* champ() const { return champ_; }

private:
    QLineEdit* champ_;
};
