/*
 * Lays out the base entry dialog. The field form goes at the top of a vertical layout, and the OK
 * and Cancel buttons are appended by terminerDisposition. The date and time pickers start from the
 * context clock, not the system clock directly.
 */
#include "pages/dialogueentree.h"

#include "horloge.h"
#include "widgets/clavier.h"
#include "widgets/dates.h"
#include "widgets/selecteurs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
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
    // The clock comes from the context, so the starting date follows whatever clock the context
    // holds.
    date->definirDate(versQDate(contexte_.horloge.maintenant()));
    return date;
}

CSelecteurHeure* CDialogueEntree::creerHeure() {
    auto* heure = new CSelecteurHeure(this);
    const CMoment maintenant = contexte_.horloge.maintenant();
    // Hours, minutes and seconds are copied, so the picker starts at the current second.
    heure->definirHeure(QTime(maintenant.heure, maintenant.minute, maintenant.seconde));
    return heure;
}

// Must run after every field has been added to the form. The buttons are appended at the end of
// the layout, and the tab order is set last so it covers all controls.
void CDialogueEntree::terminerDisposition() {
    QDialogButtonBox* boutons = boutonsOkCancel(this);
    layout()->addWidget(boutons);
    reserverEntree(this, boutons->button(QDialogButtonBox::Ok));
    ordonnerTabulation(this);
}
