#pragma once

#include <QApplication>
#include <memory>

class CPlateforme;

// The application object: an operation that fails with an exception (memory
// exhausted, a file error no one caught) is abandoned with a message in
// French, and the program goes on with its open fiches and shared data.
class CApplicationProtegee : public QApplication {
    Q_OBJECT

public:
    CApplicationProtegee(int& argc, char** argv);
    ~CApplicationProtegee() override;

    // Where the failures are told; none before the platform is made.
    void definirPlateforme(CPlateforme* plateforme) { plateforme_ = plateforme; }

    bool notify(QObject* destinataire, QEvent* evenement) override;

private:
    void signaler(const QString& texte);

    CPlateforme* plateforme_ = nullptr;
};
