#include "widgets/clavier.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

QDialogButtonBox* boutonsOkCancel(QDialog* dialogue) {
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialogue);
    boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    boutons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    QObject::connect(boutons, &QDialogButtonBox::accepted, dialogue, &QDialog::accept);
    QObject::connect(boutons, &QDialogButtonBox::rejected, dialogue, &QDialog::reject);
    return boutons;
}

void reserverEntree(QWidget* dialogue, QPushButton* defaut) {
    for (QPushButton* bouton : dialogue->findChildren<QPushButton*>()) {
        bouton->setAutoDefault(bouton == defaut);
    }
    if (defaut != nullptr) {
        defaut->setDefault(true);
    }
}

namespace {

// The controls that take the focus, in the order the layout shows them.
void collecter(QLayout* disposition, QList<QWidget*>& controles);

void collecter(QWidget* widget, QList<QWidget*>& controles) {
    if (widget->isHidden()) {
        return;
    }
    if (widget->layout() != nullptr) {
        collecter(widget->layout(), controles);
    } else if ((widget->focusPolicy() & Qt::TabFocus) != 0) {
        controles.append(widget);
    }
}

void collecter(QLayout* disposition, QList<QWidget*>& controles) {
    for (int i = 0; i < disposition->count(); ++i) {
        QLayoutItem* element = disposition->itemAt(i);
        if (element->widget() != nullptr) {
            collecter(element->widget(), controles);
        } else if (element->layout() != nullptr) {
            collecter(element->layout(), controles);
        }
    }
}

} // namespace

void ordonnerTabulation(QWidget* dialogue) {
    // A multi-line box passes Tab on, as every other field does.
    for (QPlainTextEdit* texte : dialogue->findChildren<QPlainTextEdit*>()) {
        texte->setTabChangesFocus(true);
    }
    // Qt hands a button box's focus to its first button: coming from the
    // last one, Tab would go round the box alone.
    for (QDialogButtonBox* boutons : dialogue->findChildren<QDialogButtonBox*>()) {
        boutons->setFocusProxy(nullptr);
    }
    QList<QWidget*> controles;
    if (dialogue->layout() != nullptr) {
        collecter(dialogue->layout(), controles);
    }
    for (int i = 1; i < controles.size(); ++i) {
        QWidget::setTabOrder(controles[i - 1], controles[i]);
    }
    // A label names the first control of a field made of several (a date
    // and its check box, a drop-down and its remove button).
    for (QLabel* etiquette : dialogue->findChildren<QLabel*>()) {
        QWidget* champ = etiquette->buddy();
        if (champ == nullptr || (champ->focusPolicy() & Qt::TabFocus) != 0) {
            continue;
        }
        const auto premier = std::find_if(controles.begin(), controles.end(),
                                          [champ](QWidget* w) { return champ->isAncestorOf(w); });
        if (premier != controles.end()) {
            etiquette->setBuddy(*premier);
        }
    }
}
