#include "widgets/saisie.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CSaisie::CSaisie(const QString& invite, QWidget* parent)
    : QDialog(parent), champ_(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Saisie de ..."));
    auto* etiquette = new QLabel(invite, this);
    etiquette->setWordWrap(true);
    etiquette->setBuddy(champ_);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    boutons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(etiquette);
    disposition->addWidget(champ_);
    disposition->addWidget(boutons);
    setMinimumWidth(360);
}

QString CSaisie::texte() const {
    return champ_->text();
}
