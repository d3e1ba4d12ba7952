/*
 * Applies the options dialog to a fiche: a new protection stores the typed password and sets
 * read-only, lifting it needs the stored password, and otherwise the ruler size is always written.
 */
#include "optionsfiche.h"

CIssueOptions appliquerOptions(CFicheVivadex& fiche, bool protectionChangee, bool protegee,
                               const std::string& motSaisi, int tailleRegle) {
    CIssueOptions issue = CIssueOptions::Inchangee;
    if (protectionChangee && protegee) {
        fiche.motDePasse = motSaisi;
        fiche.lectureSeule = 1;
        issue = CIssueOptions::Protegee;
    } else if (protectionChangee) {
        if (motSaisi != fiche.motDePasse) {
            // Returns before the ruler size is set, so a wrong password leaves the fiche
            // untouched.
            return CIssueOptions::MauvaisMot;
        }
        fiche.motDePasse.clear();
        fiche.lectureSeule = 0;
        issue = CIssueOptions::Liberee;
    }
    fiche.tailleRegle = tailleRegle;
    return issue;
}
