/*
 * Builds the one-line input dialog: a word-wrapped prompt whose label is the field's buddy, the
 * field, then OK and Cancel, which accept and reject.
 */
#include "widgets/saisie.h"

#include "widgets/clavier.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CSaisie::CSaisie(const QString& invite, QWidget* parent)
    : QDialog(parent), champ_(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Saisie de ..."));
    auto* etiquette = new QLabel(invite, this);
    etiquette->setWordWrap(true);
    etiquette->setBuddy(champ_);
    QDialogButtonBox* boutons = boutonsOkCancel(this);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(etiquette);
    disposition->addWidget(champ_);
    disposition->addWidget(boutons);
    setMinimumWidth(360);
}

// The field's text as it stands, empty included; CPlateformeQt::saisie reads it only after OK.
QString CSaisie::texte() const {
    return champ_->text();
}
