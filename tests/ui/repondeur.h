#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

class QWidget;

// Answers the modal dialogs that the code under test opens with exec():
// every few milliseconds, the active modal dialog is handed to `reponse`,
// which closes it. The titles of the dialogs seen are kept in order.
class CRepondeur : public QObject {
    Q_OBJECT

public:
    explicit CRepondeur(std::function<void(QWidget*)> reponse);

    const QStringList& titres() const { return titres_; }

private:
    void examiner();

    std::function<void(QWidget*)> reponse_;
    QTimer minuterie_;
    QWidget* dernier_ = nullptr;
    QStringList titres_;
};
