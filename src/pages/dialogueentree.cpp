#include "pages/dialogueentree.h"

#include <QDialogButtonBox>
#include <QPushButton>

CDialogueEntree::CDialogueEntree(const CContexte& contexte, CVivadexDoc* document, CModeSaisie mode,
                                 QWidget* parent)
    : QDialog(parent), contexte_(contexte), document_(document), mode_(mode) {}

QDialogButtonBox* CDialogueEntree::creerBoutons() {
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    boutons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return boutons;
}
