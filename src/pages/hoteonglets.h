#pragma once

#include "pages/fiche/coeur/onglets.h"

class CVivadexDoc;
struct CContexte;

// What a page knows of the view that hosts it: its fiche, the program's
// context, and how to show another tab.
class CHoteOnglets {
public:
    virtual CVivadexDoc& document() const = 0;
    virtual const CContexte& contexte() const = 0;
    // Shows the tab of that identity, when the fiche's display mode has it.
    virtual void afficherOnglet(COnglet onglet) = 0;

protected:
    ~CHoteOnglets() = default;
};
