#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (logout, shutdown, Ctrl+C) reach the program
// as `arretDemande`, in the event loop, so that it closes in order.
class CSignauxArret : public QObject {
    Q_OBJECT

public:
    explicit CSignauxArret(QObject* parent = nullptr);
    ~CSignauxArret() override;

signals:
    void arretDemande();

private:
    QSocketNotifier* notificateur_ = nullptr;
};
