#include "app/instanceunique.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

namespace {

constexpr int kAttente = 5000;

// Local sockets are named per user and per configuration folder, as a
// test's own home folder has its own program.
QString nomDuServeur(const QString& dossier) {
    const QByteArray empreinte =
        QCryptographicHash::hash(QDir(dossier).absolutePath().toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("vivadex-") + QString::fromLatin1(empreinte.toHex().left(16));
}

bool transmettre(const QString& nom, const QStringList& fichiers) {
    QLocalSocket socket;
    // The running copy may still be starting: it listens once it has its lock.
    for (int essai = 0; essai < 50; ++essai) {
        socket.connectToServer(nom);
        if (socket.waitForConnected(100)) {
            break;
        }
        QThread::msleep(100);
    }
    if (socket.state() != QLocalSocket::ConnectedState) {
        return false;
    }
    QByteArray message;
    for (const QString& fichier : fichiers) {
        message += QFileInfo(fichier).absoluteFilePath().toUtf8() + '\n';
    }
    socket.write(message);
    socket.disconnectFromServer();
    return socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(kAttente);
}

} // namespace

CInstanceUnique::CInstanceUnique(const QString& dossier, QObject* parent)
    : QObject(parent), nom_(nomDuServeur(dossier)),
      verrou_(QDir(dossier).filePath(QStringLiteral("vivadex/vivadex.lock"))) {
    QDir().mkpath(QDir(dossier).filePath(QStringLiteral("vivadex")));
    // The lock of a running copy never expires; one left by a copy that
    // died is taken over.
    verrou_.setStaleLockTime(0);
}

bool CInstanceUnique::devenirPrincipale(const QStringList& fichiers, bool& transmis) {
    transmis = false;
    if (!verrou_.tryLock(0)) {
        transmis = transmettre(nom_, fichiers);
        return false;
    }
    QLocalServer::removeServer(nom_);
    serveur_ = std::make_unique<QLocalServer>();
    serveur_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(serveur_.get(), &QLocalServer::newConnection, this, &CInstanceUnique::recevoir);
    serveur_->listen(nom_);
    return true;
}

void CInstanceUnique::recevoir() {
    while (QLocalSocket* socket = serveur_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            QStringList fichiers;
            for (const QByteArray& ligne : socket->readAll().split('\n')) {
                if (!ligne.isEmpty()) {
                    fichiers << QString::fromUtf8(ligne);
                }
            }
            socket->deleteLater();
            emit fichiersDemandes(fichiers);
        });
    }
}
