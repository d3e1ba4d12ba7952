/*
 * Edits one pantry entry: the keeper picks or types a food type and gives a quantity and, when
 * adding, an alarm level. Choosing a known type preloads its stored alarm level. On Valider,
 * accept passes the three texts to mettreAJourStock, which changes
 * contexte_.persistant.gardeManger, then hands any alert it returns to avertirStock before
 * closing. Annuler leaves the stock untouched.
 */
#include "tools/gestiongardemanger.h"

#include "persistant.h"
#include "widgets/champquantite.h"
#include "widgets/clavier.h"
#include "widgets/listesouvenirs.h"
#include "widgets/plateforme.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CGestionGardeManger::CGestionGardeManger(const CContexte& contexte, CModeStock mode,
                                         QWidget* parent)
    : QDialog(parent), contexte_(contexte), mode_(mode),
      type_(new CListeSouvenirs(contexte, contexte.persistant.typesNourriture, QString(), true,
                                this)),
      quantite_(new CChampQuantite(this)), alarme_(new CChampQuantite(this)) {
    setWindowTitle(QStringLiteral("Gestion du garde manger"));
    // The food types of the pantry and of the meals; a type typed here is
    // not remembered as a meal type.
    type_->remplir(typesDuGardeManger(contexte_.persistant.gardeManger));
    quantite_->definirTexte(QStringLiteral("1"));
    alarme_->definirTexte(QStringLiteral("0"));
    // The alarm is editable only when adding; in Retrait mode its text ("0" or a known type's
    // level) is still passed to mettreAJourStock.
    alarme_->setEnabled(mode_ == CModeStock::Ajout);

    auto* cadre = new QGroupBox(QString::fromUtf8(texteModeStock(mode_)), this);
    auto* champs = new QFormLayout(cadre);
    champs->addRow(QStringLiteral("Type :"), type_);
    champs->addRow(QStringLiteral("Quantité :"), quantite_);
    champs->addRow(QStringLiteral("Niveau d'alarme :"), alarme_);
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    auto* valider = new QPushButton(QStringLiteral("Valider"), this);
    reserverEntree(this, valider);
    ordonnerTabulation(this);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(annuler);
    boutons->addWidget(valider);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(cadre);
    disposition->addLayout(boutons);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    // Routed to the overridden accept, so the stock is updated before the dialog closes.
    connect(valider, &QPushButton::clicked, this, &CGestionGardeManger::accept);
    connect(type_, &CListeSouvenirs::choisi, this, &CGestionGardeManger::choisirType);
}

// An unknown type yields nullptr and leaves the alarm field as it was, so a newly typed type keeps
// the last value shown.
void CGestionGardeManger::choisirType() {
    const CFEntreeGardeManger* entree =
        entreeDuType(contexte_.persistant.gardeManger, type_->texte().toStdString());
    if (entree != nullptr) {
        alarme_->definirTexte(QString::fromStdString(entree->niveauAlarme));
    }
}

void CGestionGardeManger::accept() {
    const auto alerte =
        mettreAJourStock(contexte_.persistant.gardeManger, mode_, type_->texte().toStdString(),
                         quantite_->texte().toStdString(), alarme_->texte().toStdString());
    avertirStock(contexte_.plateforme, alerte);
    // Closes with Accepted only after the stock has been updated and any warning has been shown.
    QDialog::accept();
}

// Shows nothing when mettreAJourStock returned no alert; otherwise it shows messageAlerte's text
// under kTitreApplication.
void avertirStock(CPlateforme& plateforme, const std::optional<CAlerteStock>& alerte) {
    if (alerte) {
        plateforme.message(QString::fromStdString(messageAlerte(*alerte)), kTitreApplication);
    }
}
