/*
 * Builds the plain-text report of a fiche and the file name it is saved under. compteRendu writes
 * a banner, then each chosen theme in the CTheme order, each through a section writer. List
 * sections go through ecrireListe, which uses retenue to skip dated entries the filter leaves out
 * and hands each kept record to the ecrire overload for its type. nomFichierImpression stands
 * apart: it rewrites the pet name byte by byte into a name that stays within the print folder.
 */
#include "impression.h"

#include "valeurs.h"

#include <sstream>
#include <string_view>

namespace {

using namespace std::chrono;

// A rule of dashes with its line feed; each section header puts one rule above its title and one
// below, with the width chosen per section.
std::string tirets(std::size_t nombre) {
    return std::string(nombre, '-') + "\n";
}

// A dated entry is written unless the filter leaves it out: its day at
// 01:01:01 must come after the filter; a date that cannot be read never
// does.
bool retenue(const std::string& date, const CChoixImpression& choix) {
    // With no filter, every entry is kept, including those whose date cannot be read.
    if (!choix.pasAvant) {
        return true;
    }
    const auto jour = lireDate(date);
    // Example: with the filter at day D 00:00:00, an entry of day D gives D 01:01:01, which is
    // later, so it is kept; an entry of day D-1 gives D-1 01:01:01, which is earlier, so it is
    // left out. The comparison is strict, so a filter at exactly D 01:01:01 drops day D too.
    return jour && *choix.pasAvant < sys_days{*jour} + hours{1} + minutes{1} + seconds{1};
}

// A labelled line, written only when its value is filled.
void ligneSiRemplie(std::ostream& o, std::string_view libelle, const std::string& valeur) {
    if (!valeur.empty()) {
        o << libelle << valeur << "\n";
    }
}

// The section writers, one per record.

void ecrire(std::ostream& o, const CFRepas& r) {
    // Date and hour are always written, even when empty. Weight and the Ca/P ratio share one line,
    // written when either is filled, with the empty one left blank after its label.
    o << "Le " << r.date << " à " << r.heure << "\n";
    o << r.quantite << " Repas de type : " << r.typeRepas << "\n";
    if (!r.poids.empty() || !r.rapportCaP.empty()) {
        o << "Poids : " << r.poids << ", Rapport Ca\\Ph : " << r.rapportCaP << "\n";
    }
    ligneSiRemplie(o, "Note : ", r.note);
}

void ecrire(std::ostream& o, const CFMensuration& m) {
    o << "Le " << m.date << "\n";
    // The measures go from the third to the first, each only when its value is filled. A name with
    // no value is dropped, while a value with no name still prints after an empty label.
    for (const auto& [nom, valeur] :
         {std::pair{&m.nomMesure3, &m.valeurMesure3}, std::pair{&m.nomMesure2, &m.valeurMesure2},
          std::pair{&m.nomMesure1, &m.valeurMesure1}}) {
        if (!valeur->empty()) {
            o << *nom << " : " << *valeur << " cm\n";
        }
    }
    if (!m.poids.empty()) {
        o << "Poids : " << m.poids << " g\n";
    }
    ligneSiRemplie(o, "Note : ", m.note);
}

void ecrire(std::ostream& o, const CFSoins& s) {
    o << "Le " << s.date << "\n";
    ligneSiRemplie(o, "Problème : ", s.probleme);
    if (!s.medicament.empty() || !s.dosage.empty()) {
        o << "Médicament : " << s.medicament << ", dosage : " << s.dosage << "\n";
    }
    ligneSiRemplie(o, "Note : ", s.note);
}

void ecrire(std::ostream& o, const CFReproduction& r) {
    o << "Le " << r.date << " à " << r.heure << "\n";
    ligneSiRemplie(o, "Evènement : ", r.evenement);
    ligneSiRemplie(o, "Note : ", r.note);
}

void ecrire(std::ostream& o, const CFObservations& obs) {
    o << "Le " << obs.date << " à " << obs.heure << "\n";
    ligneSiRemplie(o, "Titre : ", obs.titre);
    ligneSiRemplie(o, "Note : ", obs.note);
}

void ecrire(std::ostream& o, const CFQuotidien& q) {
    // Unlike the other records, the daily entry puts a colon after "Le", and its event line has no
    // label.
    o << "Le : " << q.date << "\n";
    ligneSiRemplie(o, "", q.evenement);
    ligneSiRemplie(o, "Note : ", q.note);
}

void ecrire(std::ostream& o, const CFLots& l) {
    o << "Le " << l.date << "\n";
    ligneSiRemplie(o, "Type d'évènement : ", l.typeEvenement);
    ligneSiRemplie(o, "Note : ", l.note);
}

void ecrire(std::ostream& o, const CFProprietaires& p) {
    // The name line is always written. The other fields are paired, and a pair appears when either
    // half is filled; postal code and city share one line, separated by a space.
    o << "Nom : " << p.nom << "\n";
    if (!p.anneeNaissance.empty() || !p.capacitaire.empty()) {
        o << "Age : " << p.anneeNaissance << ", Est capacitaire ? : " << p.capacitaire << "\n";
    }
    if (!p.mail.empty() || !p.telephone.empty()) {
        o << "Mail : " << p.mail << ", Téléphone : " << p.telephone << "\n";
    }
    ligneSiRemplie(o, "Adresse : ", p.adresse);
    if (!p.codePostal.empty() || !p.ville.empty()) {
        o << p.codePostal << " " << p.ville << "\n";
    }
    ligneSiRemplie(o, "", p.pays);
}

void ecrire(std::ostream& o, const CFTerrarium& t) {
    // Every line is written whatever its values, so an empty terrarium still prints all its
    // labels.
    o << "Nom : " << t.nom << "\n";
    o << "Date de création : " << t.dateCreation << ", date d'arrivée : " << t.dateArrivee << "\n";
    o << "Dimensions : " << t.dimensions << ", matériaux : " << t.materiaux << "\n";
    o << "Etat général : " << t.etatGeneral << "\n";
    o << "Fermeture : " << t.fermeture << ", ventilation : " << t.ventilation << "\n";
    o << "Récipient d'eau : " << t.recipientEau << ", plantes : " << t.plantes << "\n";
    o << "Type de climat : " << t.typeClimat << "\n";
    o << "Températures\n";
    o << "Point chaud : " << t.pointChaud << ", Point froid : " << t.pointFroid << "\n";
    o << "Moyenne : " << t.temperatureMoyenne << ", nuit : " << t.temperatureNuit << "\n";
    o << "Hygrométrie : " << t.hygrometrie << ", éclairage jour : " << t.eclairage
      << ", cycle jour\\nuit : " << t.cycleEclairage << "\n";
}

void ecrireGeneral(std::ostream& o, const CFGeneral& g) {
    o << tirets(24) << "Informations générales\n" << tirets(24) << "\n";
    // Unlike the lists, every label here is written even when its value is empty; the pointers
    // refer into g, which outlives the loop.
    const std::pair<const char*, const std::string*> lignes[] = {
        {"Nom vernaculaire", &g.nomVernaculaire},
        {"Groupe", &g.ordre},
        {"Famille", &g.famille},
        {"Genre", &g.genre},
        {"Espèce", &g.espece},
        {"Taille moyenne", &g.tailleMoyenne},
        {"Régime", &g.regime},
        {"Durée de vie moyenne", &g.dureeVie},
        {"Habitat type", &g.habitat},
        {"Distribution géographique", &g.distribution},
        {"Age adulte", &g.ageAdulte},
        {"Mode de reproduction", &g.modeReproduction},
        {"Période de reproduction", &g.periodeReproduction},
        {"Portée moyenne", &g.porteeMoyenne},
        {"Temps d'incubation moyen", &g.tempsIncubation},
        {"Température moyenne", &g.temperatureMoyenne},
        {"Chute de température Jour-Nuit", &g.chuteTemperature},
        {"Hygrométrie moyenne", &g.hygrometrieMoyenne},
        {"Eclairage type", &g.eclairageType},
        {"Groupe", &g.petitNom},
        {"Phase ou robe", &g.phase},
        {"Sexe", &g.sexe},
        {"Né captif ?", &g.neCaptif},
        {"Date de naissance", &g.dateNaissance},
        {"Dentition", &g.dentition},
        {"Etat", &g.etat},
        {"Autotomie ?", &g.autotomie},
        {"Date de décès", &g.dateDeces},
        {"Prix", &g.prix},
        {"N° de CITES", &g.numeroCites},
        {"Taille à l'achat", &g.tailleAchat},
        {"Date d'arrivée", &g.dateArrivee},
        {"Eleveur", &g.eleveur},
    };
    for (const auto& [etiquette, valeur] : lignes) {
        o << etiquette << " : " << *valeur << "\n";
    }
    // estUnLot and nombreIndividus are streamed as CFGeneral holds them, after all the string
    // fields.
    o << "Est un lot ? : " << g.estUnLot << ", Nombre d'individus : " << g.nombreIndividus
      << "\n\n";
}

void ecrireDangers(std::ostream& o, const CFDanger& d) {
    o << tirets(50) << "Informations sur les DANGERS\n" << tirets(50) << "\n";
    const std::pair<const char*, const std::string*> lignes[] = {
        {"Dentition : ", &d.dentition},     {"Effet du venin : ", &d.effetVenin},
        {"Type de sérum : ", &d.typeSerum}, {"Nombre de fioles : ", &d.nombreFioles},
        {"Adresse : ", &d.adresseCentre},
    };
    for (const auto& [libelle, valeur] : lignes) {
        ligneSiRemplie(o, libelle, *valeur);
    }
    // The contacts go from the fourth to the first. A contact prints when its name is filled, even
    // if its number is empty, and never when only the number is filled.
    for (const auto& [nom, numero] : {std::pair{&d.nomTelephone4, &d.numeroTelephone4},
                                      std::pair{&d.nomTelephone3, &d.numeroTelephone3},
                                      std::pair{&d.nomTelephone2, &d.numeroTelephone2},
                                      std::pair{&d.nomTelephone1, &d.numeroTelephone1}}) {
        if (!nom->empty()) {
            o << *nom << " : " << *numero << "\n";
        }
    }
    o << "\n";
}

// A list section; `datees` says whether the filter applies to its entries.
template <class T>
void ecrireListe(std::ostream& o, const char* titre, std::size_t largeur,
                 const std::vector<T>& entrees, const CChoixImpression& choix, bool datees) {
    // The header is written even when the list is empty or every entry is filtered out, so a
    // chosen theme always shows its title.
    o << tirets(largeur) << titre << "\n" << tirets(largeur) << "\n";
    for (const T& entree : entrees) {
        // This check is compiled only for record types with a date member; for other types the
        // filter never applies, whatever datees says.
        if constexpr (requires { entree.date; }) {
            if (datees && !retenue(entree.date, choix)) {
                continue;
            }
        }
        // Each kept entry starts with its own separator line, then the ecrire overload chosen by T
        // writes its fields.
        o << "---\n";
        ecrire(o, entree);
    }
    o << "\n";
}

} // namespace

std::string compteRendu(const CFicheVivadex& fiche, const CChoixImpression& choix) {
    std::ostringstream o;
    // The banner names the fiche by its pet name and is written whatever themes are chosen.
    o << "Vivadex\n\n\n"
      << tirets(63) << tirets(63) << "--\n\n"
      << "Compte rendu de la fiche de " << fiche.general.petitNom << "\n\n--\n"
      << tirets(63) << tirets(63) << "\n\n";
    // Terrariums and owners below pass false, so the date filter never drops them.
    if (choix.choisi(CTheme::General)) {
        ecrireGeneral(o, fiche.general);
    }
    if (choix.choisi(CTheme::Repas)) {
        ecrireListe(o, "Informations sur les REPAS", 30, fiche.repas, choix, true);
    }
    if (choix.choisi(CTheme::Mensurations)) {
        ecrireListe(o, "Informations sur les MENSURATIONS", 38, fiche.mensurations, choix, true);
    }
    if (choix.choisi(CTheme::Soins)) {
        ecrireListe(o, "Informations sur les SOINS", 38, fiche.soins, choix, true);
    }
    if (choix.choisi(CTheme::Reproduction)) {
        ecrireListe(o, "Informations sur les REPRODUCTIONS", 38, fiche.reproductions, choix, true);
    }
    if (choix.choisi(CTheme::Observations)) {
        ecrireListe(o, "Informations sur les OBSERVATIONS", 38, fiche.observations, choix, true);
    }
    if (choix.choisi(CTheme::Terrariums)) {
        ecrireListe(o, "Informations sur les TERRARIUMS", 38, fiche.terrariums, choix, false);
    }
    if (choix.choisi(CTheme::Proprietaires)) {
        ecrireListe(o, "Informations sur les PROPRIETAIRES successifs", 50, fiche.proprietaires,
                    choix, false);
    }
    if (choix.choisi(CTheme::Quotidiens)) {
        ecrireListe(o, "Informations sur les évènements QUOTIDIENS", 50, fiche.quotidiens, choix,
                    true);
    }
    if (choix.choisi(CTheme::Dangers)) {
        ecrireDangers(o, fiche.danger);
    }
    if (choix.choisi(CTheme::Lots)) {
        ecrireListe(o, "Informations sur les évènements du LOT", 50, fiche.lots, choix, true);
    }
    return o.str();
}

std::string nomFichierImpression(const std::string& petitNom) {
    std::string nom;
    for (const char c : petitNom) {
        const auto octet = static_cast<unsigned char>(c);
        // Folder separators, control bytes and DEL become '_' one byte at a time, so any byte at
        // 0x80 or above, and with it every multi-byte UTF-8 character, passes unchanged: "a/b"
        // gives "a_b".
        nom += (c == '/' || c == '\\' || octet < 0x20 || octet == 0x7F) ? '_' : c;
    }
    // Nor a hidden file, nor "." or "..": a name of dots only loses them.
    if (nom.find_first_not_of('.') == std::string::npos) {
        nom.clear();
    }
    // Leading dots are then stripped: "..Rex" gives "Rex".
    while (!nom.empty() && nom.front() == '.') {
        nom.erase(nom.begin());
    }
    // Within what a file name may hold, cut between two characters.
    constexpr std::size_t kLongueurMax = 200;
    if (nom.size() > kLongueurMax) {
        std::size_t fin = kLongueurMax;
        // If the byte at the cut is a UTF-8 continuation byte (10xxxxxx), the cut moves back to
        // that character's lead byte, so the character is dropped whole. For example, a two-byte
        // character at bytes 199 and 200 leaves 199 bytes.
        while (fin > 0 && (static_cast<unsigned char>(nom[fin]) & 0xC0) == 0x80) {
            --fin;
        }
        nom.resize(fin);
    }
    // A name that was empty from the start, or emptied by the steps above, becomes "Sans nom", and
    // ".txt" is always appended, so "..." gives "Sans nom.txt".
    return (nom.empty() ? std::string("Sans nom") : nom) + ".txt";
}
