#include "widgets/champquantite.h"

#include "valeurs.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>

CChampQuantite::CChampQuantite(QWidget* parent)
    : QWidget(parent), boite_(new QLineEdit(this)), compteur_(new QSpinBox(this)) {
    boite_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), boite_));
    compteur_->setRange(0, 30000);
    // Only the arrows of the spin button show: the box beside it holds the text.
    compteur_->setFixedWidth(compteur_->sizeHint().height());
    compteur_->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    compteur_->setAccessibleName(QStringLiteral("Compteur"));
    auto* disposition = new QHBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->addWidget(boite_, 1);
    disposition->addWidget(compteur_);
    setFocusProxy(boite_);
    connect(compteur_, &QSpinBox::valueChanged, this, [this](int valeur) {
        const QSignalBlocker silence(boite_);
        boite_->setText(QString::number(valeur));
    });
    connect(boite_, &QLineEdit::textEdited, this, [this](const QString& texte) {
        const QSignalBlocker silence(compteur_);
        compteur_->setValue(entierEnTete(texte.toStdString()));
    });
}

QString CChampQuantite::texte() const {
    return boite_->text();
}

void CChampQuantite::definirTexte(const QString& texte) {
    const QSignalBlocker silence(compteur_);
    boite_->setText(texte);
    compteur_->setValue(entierEnTete(texte.toStdString()));
}
