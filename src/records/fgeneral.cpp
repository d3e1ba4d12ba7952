/*
 * Gives the general record its descriptor and its field body. Eleven texts are always serialised;
 * every later group is guarded by champsPresentsFiche with the version that brought it in, and
 * fields whose guard fails are left untouched. The genealogy group makes the body recursive, since
 * parents and descendants are records of this same class.
 */
#include "fgeneral.h"

#include "serialiseur.h"

const CClasse CFGeneral::kClasse = {"CFGeneral", 0};

// Fields appear in the order and at the versions of the file format; a node
// of the genealogy tree is read at the version of the fiche that holds it.
void CFGeneral::serialiser(CSerialiseur& s) {
    s.texte("genre", genre);
    s.texte("espece", espece);
    s.texte("phase", phase);
    s.texte("nomVernaculaire", nomVernaculaire);
    s.texte("sexe", sexe);
    s.texte("neCaptif", neCaptif);
    s.texte("dateNaissance", dateNaissance);
    s.texte("petitNom", petitNom);
    s.texte("etat", etat);
    s.texte("dateArrivee", dateArrivee);
    s.texte("complementGeneral", complementGeneral);
    if (s.champsPresentsFiche(16)) {
        s.texte("distribution", distribution);
        s.texte("tailleAchat", tailleAchat);
        s.texte("numeroCites", numeroCites);
        s.texte("prix", prix);
        s.texte("eleveur", eleveur);
    }
    if (s.champsPresentsFiche(20)) {
        s.texte("regime", regime);
    }
    if (s.champsPresentsFiche(23)) {
        s.texte("dentition", dentition);
    }
    if (s.champsPresentsFiche(24)) {
        s.texte("autotomie", autotomie);
    }
    if (s.champsPresentsFiche(25)) {
        s.texte("estUnLot", estUnLot);
        s.texte("nombreIndividus", nombreIndividus);
    }
    if (s.champsPresentsFiche(26)) {
        s.texte("dateDeces", dateDeces);
    }
    if (s.champsPresentsFiche(27)) {
        s.texte("ageAdulte", ageAdulte);
        s.texte("eclairageType", eclairageType);
        s.texte("famille", famille);
        s.texte("ordre", ordre);
        s.texte("habitat", habitat);
        s.texte("hygrometrieMoyenne", hygrometrieMoyenne);
        s.texte("modeReproduction", modeReproduction);
        s.texte("periodeReproduction", periodeReproduction);
        s.texte("porteeMoyenne", porteeMoyenne);
        s.texte("tailleMoyenne", tailleMoyenne);
        s.texte("temperatureMoyenne", temperatureMoyenne);
        s.texte("tempsIncubation", tempsIncubation);
        s.texte("dureeVie", dureeVie);
    }
    if (s.champsPresentsFiche(28)) {
        s.texte("chuteTemperature", chuteTemperature);
    }
    // Each parent and each descendant runs this same routine in turn, so the nesting is as deep as
    // the tree has generations; pere and mere go through optionnel, which allows an absent parent,
    // and the descendants go through suiteDe.
    if (s.champsPresentsFiche(31)) {
        s.optionnel("pere", pere);
        s.optionnel("mere", mere);
        s.suiteDe("descendants", descendants);
    }
    if (s.champsPresentsFiche(32)) {
        s.texte("dateDepart", dateDepart);
    }
}
