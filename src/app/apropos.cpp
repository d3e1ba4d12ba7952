/*
 * Builds the about box. The program icon is shown at 48×48 beside a rich-text label that has the
 * application version put in place of %1. A single OK button accepts the dialog. The icon sits
 * top-aligned on the left, and the text takes the stretch.
 */
#include "app/apropos.h"

#include "app/icones.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CAPropos::CAPropos(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("A propos de Vivadex"));
    auto* image = new QLabel(this);
    image->setPixmap(iconeVivadex().pixmap(48, 48));
    auto* texte = new QLabel(QStringLiteral("<b>Vivadex</b> version %1<br><br>"
                                            "Les fiches de vos animaux de terrarium :<br>"
                                            "serpents, lézards, tortues, amphibiens et mygales.")
                                 .arg(QCoreApplication::applicationVersion()),
                             this);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* haut = new QHBoxLayout;
    haut->addWidget(image, 0, Qt::AlignTop);
    haut->addWidget(texte, 1);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(haut);
    disposition->addWidget(boutons);
    // Fixed to its natural size, so the dialog cannot be resized.
    setFixedSize(sizeHint());
}
