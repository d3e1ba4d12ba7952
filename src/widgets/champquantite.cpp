/*
 * A digits-only text field with up and down arrows, working like a spin box that keeps its value
 * as text. The validator lets only digits in. The buttons and the Up and Down keys all go through
 * compter, which reads the number, steps it and writes it back clamped to 0..kMaximum. texte gives
 * the raw text and valeur the clamped number.
 */
#include "widgets/champquantite.h"

#include "valeurs.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QToolButton* fleche(QWidget* parent, Qt::ArrowType sens, const QString& nom) {
    auto* bouton = new QToolButton(parent);
    bouton->setArrowType(sens);
    // Holding an arrow repeats the click, and NoFocus keeps keyboard focus in the text box.
    bouton->setAutoRepeat(true);
    bouton->setFocusPolicy(Qt::NoFocus);
    bouton->setAccessibleName(nom);
    bouton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return bouton;
}

} // namespace

CChampQuantite::CChampQuantite(QWidget* parent)
    : QWidget(parent), boite_(new QLineEdit(this)),
      haut_(fleche(this, Qt::UpArrow, QStringLiteral("Augmenter"))),
      bas_(fleche(this, Qt::DownArrow, QStringLiteral("Diminuer"))) {
    boite_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), boite_));
    // Each arrow is as wide as the box is tall and half as high, so the two stack to the box's
    // height; for example, a 24-pixel box gives two 24×12 buttons.
    const int largeur = boite_->sizeHint().height();
    const int hauteur = boite_->sizeHint().height() / 2;
    for (QToolButton* b : {haut_, bas_}) {
        b->setFixedSize(largeur, hauteur);
    }
    auto* fleches = new QVBoxLayout;
    fleches->setContentsMargins(0, 0, 0, 0);
    fleches->setSpacing(0);
    fleches->addWidget(haut_);
    fleches->addWidget(bas_);
    auto* disposition = new QHBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(1);
    disposition->addWidget(boite_, 1);
    disposition->addLayout(fleches);
    setFocusProxy(boite_);
    connect(haut_, &QToolButton::clicked, this, &CChampQuantite::monter);
    connect(bas_, &QToolButton::clicked, this, &CChampQuantite::descendre);
    // The arrow keys count too, as with a spin box.
    boite_->installEventFilter(this);
}

QString CChampQuantite::texte() const {
    return boite_->text();
}

void CChampQuantite::definirTexte(const QString& texte) {
    boite_->setText(texte);
}

int CChampQuantite::valeur() const {
    return std::clamp(entierEnTete(boite_->text().toStdString()), 0, kMaximum);
}

void CChampQuantite::monter() {
    compter(1);
}

void CChampQuantite::descendre() {
    compter(-1);
}

bool CChampQuantite::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == boite_ && evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Up || touche == Qt::Key_Down) {
            compter(touche == Qt::Key_Up ? 1 : -1);
            // Returning true consumes the key so the line edit never receives it.
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

// Written back as a plain number within 0..kMaximum: "5" with -1 becomes "4", and "0" with -1
// stays "0".
void CChampQuantite::compter(int pas) {
    boite_->setText(QString::number(std::clamp(valeur() + pas, 0, kMaximum)));
}
