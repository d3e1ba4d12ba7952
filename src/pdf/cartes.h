#pragma once

#include "document/coeur/carte.h"

#include <string>
#include <vector>

class QPagedPaintDevice;

// The card of an animal and the sheets of labels, drawn on a PDF file or a
// printer. Texts too long for their place are cut short with "…"; the
// venomous warning is drawn first and no other part may cover it.

enum class CFormatCarte { A4, A6 };

// Draws on a device whose page size and margins are set (none: the whole
// sheet); one page per card, one per sheet of labels.
void dessinerCarte(QPagedPaintDevice& support, const CContenuCarte& carte, CFormatCarte format);
void dessinerEtiquettes(QPagedPaintDevice& support, const std::vector<CContenuCarte>& cartes,
                        const CGrilleEtiquettes& grille);

// The PDF files, written whole or not at all; throw CErreurFichier.
void ecrireCarte(const std::string& chemin, const CContenuCarte& carte, CFormatCarte format);
void ecrireEtiquettes(const std::string& chemin, const std::vector<CContenuCarte>& cartes,
                      const CGrilleEtiquettes& grille);
