#pragma once

#include <QComboBox>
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

// The entries of a drop-down, first first.
inline QStringList entreesDe(QComboBox* deroulant) {
    QStringList entrees;
    for (int i = 0; i < deroulant->count(); ++i) {
        entrees << deroulant->itemText(i);
    }
    return entrees;
}
