#pragma once

#include <QIcon>

enum class CCommande;

// The program's own pictures, drawn rather than shipped, so that they stay
// sharp at any size.
QIcon iconeDe(CCommande commande);
QIcon iconeVivadex();
