#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

class QWidget;

// Answers the modal dialogs that the code under test opens with exec():
// every few milliseconds, a new active modal dialog is handed to `reponse`,
// which closes it (and may open others). The titles of the dialogs seen are
// kept in order.
class CRepondeur : public QObject {
    Q_OBJECT

public:
    explicit CRepondeur(std::function<void(QWidget*)> reponse);

    const QStringList& titres() const { return titres_; }

private:
    void examiner();

    std::function<void(QWidget*)> reponse_;
    QTimer minuterie_;
    QPointer<QWidget> traite_;
    QStringList titres_;
};
