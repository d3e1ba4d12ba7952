#pragma once

#include <QListWidget>
#include <QStringList>

// The texts of a list box, top row first.
inline QStringList lignesDe(QListWidget* liste) {
    QStringList lignes;
    for (int i = 0; i < liste->count(); ++i) {
        lignes << liste->item(i)->text();
    }
    return lignes;
}
