/*
 * Turns a fiche into what its card and QR code show. texteQr writes the short text, and matriceQr
 * encodes it with libqrencode into a grid of modules. contenuCarte gathers the card's fields, the
 * QR text among them, from the general sheet, the histories, the venomous sheet and the photos.
 * placerEtiquettes computes where labels fall on successive sheets of a grid; nothing here draws.
 */
#include "carte.h"

#include "explorer/coeur/resume.h"
#include "pages/animal/coeur/repas.h"
#include "pages/animal/coeur/rythme.h"
#include "valeurs.h"

#include <algorithm>
#include <filesystem>
#include <qrencode.h>
#include <stdexcept>

namespace {

// Joins with one space, leaving out an empty side: ("Python", "regius") gives "Python regius", and
// ("", "regius") gives "regius".
std::string joindre(const std::string& a, const std::string& b) {
    return a.empty() ? b : b.empty() ? a : a + " " + b;
}

} // namespace

std::string texteQr(const CFicheVivadex& fiche, const std::string& nomFichier) {
    const CFGeneral& g = fiche.general;
    std::string texte;
    // Each non-empty value becomes a "Libellé : valeur" line; a birth date equal to kSansDate
    // counts as empty.
    for (const auto& [libelle, valeur] :
         {std::pair<const char*, std::string>{"Nom", g.petitNom},
          {"Espèce", joindre(g.genre, g.espece)},
          {"Sexe", g.sexe},
          {"Né le", g.dateNaissance == kSansDate ? std::string() : g.dateNaissance},
          {"CITES", g.numeroCites},
          {"Fiche", nomFichier}}) {
        if (!valeur.empty()) {
            texte += std::string(libelle) + " : " + valeur + "\n";
        }
    }
    // The last line's newline is dropped; when every value is empty, the text stays empty.
    if (!texte.empty()) {
        texte.pop_back();
    }
    return texte;
}

CMatriceQr matriceQr(const std::string& texte) {
    // Bytes announced as UTF-8 (ECI 26): accents read back as typed.
    QRinput* entree = QRinput_new2(0, QR_ECLEVEL_M);
    QRcode* code = nullptr;
    if (entree != nullptr && QRinput_appendECIheader(entree, 26) == 0 &&
        QRinput_append(entree, QR_MODE_8, static_cast<int>(texte.size()),
                       reinterpret_cast<const unsigned char*>(texte.data())) == 0) {
        code = QRcode_encodeInput(entree);
    }
    QRinput_free(entree);
    // A null code means some step failed: no input, a header or data refused, or a text too long
    // for any version.
    if (code == nullptr) {
        throw std::runtime_error("texte trop long pour un code QR");
    }
    CMatriceQr matrice;
    matrice.cote = code->width;
    matrice.modules.reserve(static_cast<std::size_t>(code->width * code->width));
    // The library gives width × width bytes, row by row, with bit 0 set for a dark module; only
    // that bit is kept.
    for (int i = 0; i < code->width * code->width; ++i) {
        matrice.modules.push_back((code->data[i] & 1) != 0);
    }
    QRcode_free(code);
    return matrice;
}

CContenuCarte contenuCarte(const CFicheVivadex& fiche, const std::string& nomFichier,
                           const std::string& dossierFiche, const CMoment& maintenant) {
    const CFGeneral& g = fiche.general;
    CContenuCarte c;
    c.nom = g.petitNom;
    c.nomCommun = g.nomVernaculaire;
    c.nomLatin = joindre(g.genre, g.espece);
    c.sexe = g.sexe;
    // The birth date is shown only when it is set and not kSansDate. The age is added only when
    // the date parses, and it is cut before its " (total" part, giving e.g. "1/2/2020 (6 ans, 10
    // mois, 12 jours)".
    if (!g.dateNaissance.empty() && g.dateNaissance != kSansDate) {
        c.dateNaissance = g.dateNaissance;
        c.naissance = g.dateNaissance;
        if (lireDate(g.dateNaissance)) {
            const std::string age = ageDepuis(g.dateNaissance, maintenant);
            c.naissance += " (" + age.substr(0, age.find(" (total")) + ")";
        }
    }
    c.origine = joindre(g.distribution, g.eleveur);
    c.cites = g.numeroCites;
    // The card shows the last owner and the last terrarium in their lists; a terrarium without a
    // name shows as "n° 3".
    if (!fiche.proprietaires.empty()) {
        c.proprietaire = fiche.proprietaires.back().nom;
    }
    if (!fiche.terrariums.empty()) {
        const CFTerrarium& t = fiche.terrariums.back();
        c.terrarium = t.nom.empty() ? "n° " + std::to_string(t.numero) : t.nom;
    }
    // The newest by date, as the summary takes them.
    const auto plusRecente = [&fiche](auto qualifie) -> const CFMensuration* {
        const std::vector<CFMensuration>& m = fiche.mensurations;
        const auto rang = rangPlusRecent(
            m.size(), [&](std::size_t i) { return lireDate(m[i].date); },
            [&](std::size_t i) { return qualifie(m[i]); });
        return rang ? &m[*rang] : nullptr;
    };
    // Weight and size are looked up separately, so they may come from different measurements. Size
    // uses measure 3 only, e.g. "Longueur 80,5 cm le 2/12/2026".
    const CFMensuration* poids =
        plusRecente([](const CFMensuration& m) { return !m.poids.empty(); });
    if (poids != nullptr) {
        c.poids = poids->poids + " g le " + poids->date;
    }
    const CFMensuration* taille =
        plusRecente([](const CFMensuration& m) { return !m.valeurMesure3.empty(); });
    if (taille != nullptr) {
        c.taille =
            joindre(taille->nomMesure3, taille->valeurMesure3 + " cm") + " le " + taille->date;
    }
    // Newest first by date, the list's order among equal dates; undated last.
    std::vector<const CFRepas*> repas;
    for (const CFRepas& r : fiche.repas) {
        repas.push_back(&r);
    }
    // Reversing first makes the stable sort keep later list entries ahead among equal dates. The
    // comparator puts a dated meal before an undated one, never the reverse.
    std::ranges::reverse(repas);
    std::ranges::stable_sort(repas, [](const CFRepas* a, const CFRepas* b) {
        const auto da = lireDate(a->date);
        const auto db = lireDate(b->date);
        return da && (!db || std::chrono::sys_days{*da} > std::chrono::sys_days{*db});
    });
    // At most kRepasSurLaCarte (5) meals are listed, fewer when the fiche has fewer.
    for (std::size_t i = 0; i < repas.size() && i < kRepasSurLaCarte; ++i) {
        c.derniersRepas.push_back(ligneRepas(*repas[i]));
    }
    // Left empty when rythmeRepas gives no rhythm.
    if (const auto rythme = rythmeRepas(fiche.repas)) {
        c.prochainRepas = texteEcheance(*rythme, maintenant);
    }
    const CFDanger& d = fiche.danger;
    // The serum and its vials are joined as "serum (3 fioles)". A telephone is kept only when its
    // number is filled, whatever its name.
    CVenin venin{d.effetVenin,
                 joindre(d.typeSerum, d.nombreFioles.empty() ? std::string()
                                                             : "(" + d.nombreFioles + " fioles)"),
                 d.adresseCentre,
                 {}};
    for (const auto& [nom, numero] : {std::pair{&d.nomTelephone1, &d.numeroTelephone1},
                                      {&d.nomTelephone2, &d.numeroTelephone2},
                                      {&d.nomTelephone3, &d.numeroTelephone3},
                                      {&d.nomTelephone4, &d.numeroTelephone4}}) {
        if (!numero->empty()) {
            venin.numeros.emplace_back(*nom, *numero);
        }
    }
    // The venomous block appears only when at least one of its parts is filled.
    if (!venin.effets.empty() || !venin.antivenin.empty() || !venin.centre.empty() ||
        !venin.numeros.empty()) {
        c.venin = std::move(venin);
    }
    // Only the first photo is used; a relative path is resolved against the fiche's folder.
    if (!fiche.photos.empty() && !fiche.photos.front().empty()) {
        const std::filesystem::path photo(fiche.photos.front());
        c.photo = photo.is_absolute() ? photo.string()
                                      : (std::filesystem::path(dossierFiche) / photo).string();
    }
    c.qr = texteQr(fiche, nomFichier);
    return c;
}

std::vector<CPlaceEtiquette> placerEtiquettes(std::size_t nombre, const CGrilleEtiquettes& grille) {
    // The grid must have at least one cell. For example, 3 × 8 holds 24 labels a sheet, so label i
    // = 25 is on sheet 1 at rank 1: column 1, row 0, at x = 0 + 70 = 70 mm and y = 0.5 mm.
    const auto parFeuille = static_cast<std::size_t>(grille.colonnes * grille.lignes);
    std::vector<CPlaceEtiquette> places;
    places.reserve(nombre);
    for (std::size_t i = 0; i < nombre; ++i) {
        const std::size_t rang = i % parFeuille;
        places.push_back({static_cast<int>(i / parFeuille),
                          grille.margeGauche + static_cast<double>(rang % static_cast<std::size_t>(
                                                                              grille.colonnes)) *
                                                   grille.largeur,
                          grille.margeHaut + static_cast<double>(
                                                 rang / static_cast<std::size_t>(grille.colonnes)) *
                                                 grille.hauteur});
    }
    return places;
}
