#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <memory>

// One running copy per user: the first start holds a lock in the
// configuration folder and listens; a later start hands it the fiches it was
// asked to open and ends, so that two copies never write the shared data
// over each other.
class CInstanceUnique : public QObject {
    Q_OBJECT

public:
    // `dossier` is the configuration folder of the program.
    explicit CInstanceUnique(const QString& dossier, QObject* parent = nullptr);

    // True when this copy is the one that runs. Otherwise the files were
    // handed to the running copy (true in `transmis`) or could not be.
    bool devenirPrincipale(const QStringList& fichiers, bool& transmis);

signals:
    // The running copy was asked to open these files.
    void fichiersDemandes(const QStringList& fichiers);

private:
    void recevoir();

    QString nom_;
    QLockFile verrou_;
    std::unique_ptr<QLocalServer> serveur_;
};
