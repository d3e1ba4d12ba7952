#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The last fiches opened, most recent first, kept in the program's settings.
class CFichiersRecents : public QObject {
    Q_OBJECT

public:
    static constexpr int kNombre = 6;

    // `fichierReglages` is the settings file (Qt's INI format).
    explicit CFichiersRecents(QString fichierReglages, QObject* parent = nullptr);

    QStringList chemins() const { return chemins_; }
    // The settings file, which holds the main window's size and place too.
    const QString& fichierReglages() const { return fichierReglages_; }
    // Puts a fiche at the head of the list.
    void ajouter(const QString& chemin);
    void retirer(const QString& chemin);

signals:
    void change();

private:
    void enregistrer();

    QString fichierReglages_;
    QStringList chemins_;
};
