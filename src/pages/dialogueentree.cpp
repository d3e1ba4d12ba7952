#include "pages/dialogueentree.h"

#include "horloge.h"
#include "widgets/clavier.h"
#include "widgets/dates.h"
#include "widgets/selecteurs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

CDialogueEntree::CDialogueEntree(const CContexte& contexte, CVivadexDoc* document, CModeSaisie mode,
                                 const QString& titre, QWidget* parent)
    : QDialog(parent), contexte_(contexte), document_(document), mode_(mode),
      champs_(new QFormLayout) {
    setWindowTitle(titre);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(champs_);
}

CSelecteurDate* CDialogueEntree::creerDate() {
    auto* date = new CSelecteurDate(this);
    date->definirDate(versQDate(contexte_.horloge.maintenant()));
    return date;
}

CSelecteurHeure* CDialogueEntree::creerHeure() {
    auto* heure = new CSelecteurHeure(this);
    const CMoment maintenant = contexte_.horloge.maintenant();
    heure->definirHeure(QTime(maintenant.heure, maintenant.minute, maintenant.seconde));
    return heure;
}

void CDialogueEntree::terminerDisposition() {
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    boutons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout()->addWidget(boutons);
    reserverEntree(this, boutons->button(QDialogButtonBox::Ok));
    ordonnerTabulation(this);
}
