#pragma once

#include "pages/animal/coeur/general.h"

#include <map>

class QFormLayout;
class QGridLayout;
class QWidget;

// The six frames of the general information, placed in three columns the
// same way on the page and in its dialog.
std::map<CCadreGeneral, QFormLayout*> creerCadresGeneral(QWidget* parent, QGridLayout* grille);
