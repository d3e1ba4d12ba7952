/*
 * Builds a read-only dialog that shows one CFGeneral through CAffichageGeneral, with a single
 * Fermer button.
 */
#include "pages/animal/vuegeneral.h"

#include "pages/animal/affichagegeneral.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

CVueGeneral::CVueGeneral(const CFGeneral& general, QWidget* parent)
    : QDialog(parent), affichage_(new CAffichageGeneral(this)) {
    setWindowTitle(QStringLiteral("Informations générales"));
    // Filled once here, so the dialog shows the values as they were when it opened.
    affichage_->afficher(general);
    auto* fermer = new QDialogButtonBox(QDialogButtonBox::Close, this);
    fermer->button(QDialogButtonBox::Close)->setText(QStringLiteral("Fermer"));
    // The Close button emits rejected, so closing goes through QDialog::reject.
    connect(fermer, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(affichage_, 1);
    disposition->addWidget(fermer);
    resize(900, 560);
}
