/*
 * Fills the owners page: the list shows each owner's name, and the details frame shows nine
 * labelled values read from the selected owner through a table of member pointers. The constructor
 * creates one value label per table entry, in table order, and montrer reads the same table, so
 * labels and values stay matched by the same index.
 */
#include "pages/keeping/proprietaires.h"

#include <QLabel>

namespace {

using Champ = std::string CFProprietaires::*;
// Each entry pairs a text member of CFProprietaires with its label; the array size of 9 must equal
// that of valeurs_, since both loops index the two with the same i.
constexpr std::array<std::pair<Champ, const char*>, 9> kValeurs{{
    {&CFProprietaires::nom, "Nom et prénom"},
    {&CFProprietaires::adresse, "Adresse"},
    {&CFProprietaires::codePostal, "Code postal"},
    {&CFProprietaires::ville, "Ville"},
    {&CFProprietaires::pays, "Pays"},
    {&CFProprietaires::telephone, "Téléphone"},
    {&CFProprietaires::capacitaire, "Capacitaire ?"},
    {&CFProprietaires::mail, "Mail"},
    {&CFProprietaires::anneeNaissance, "Année de naiss"},
}};

} // namespace

// Deleting here tests the read-only protection before asking, and the first owner is selected
// whenever the list is rebuilt.
CProprietaires::CProprietaires(CHoteOnglets& hote, QWidget* parent)
    : CPageListe(hote, parent, &CFicheVivadex::proprietaires,
                 {QStringLiteral("Supprimer sel."), QStringLiteral("Ajouter un propriétaire"),
                  QStringLiteral("Modifier sel."),
                  QStringLiteral("Informations sur le propriétaire sélectionné"),
                  COrdreSuppression::LectureSeuleDAbord, true, QStringLiteral("Propriétaires")}) {
    for (std::size_t i = 0; i < kValeurs.size(); ++i) {
        valeurs_[i] = ajouterValeur(QString::fromUtf8(kValeurs[i].second));
    }
}

QString CProprietaires::ligneDe(const CFProprietaires& proprietaire) const {
    return QString::fromStdString(proprietaire.nom);
}

void CProprietaires::montrer(const CFProprietaires* proprietaire) {
    for (std::size_t i = 0; i < kValeurs.size(); ++i) {
        // Dots until an owner is shown, as the form has them.
        valeurs_[i]->setText(proprietaire != nullptr
                                 ? QString::fromStdString(proprietaire->*kValeurs[i].first)
                                 : QStringLiteral("...."));
    }
}

QStringList CProprietaires::valeursAffichees() const {
    QStringList textes;
    for (QLabel* valeur : valeurs_) {
        textes << valeur->text();
    }
    return textes;
}
