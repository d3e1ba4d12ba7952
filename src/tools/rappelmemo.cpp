/*
 * Shows one due memo: its title in bold, then its date and message in a framed label, plus a box
 * to be reminded later. texte_ is built once in the constructor, so it reflects the memo as it was
 * at that moment. reponse is meant to be read after the dialog closes, from its result and the
 * box.
 */
#include "tools/rappelmemo.h"
#include "widgets/valeur.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CRappelMemo::CRappelMemo(const CFMemos& memo, QWidget* parent)
    : QDialog(parent), plusTard_(new QCheckBox(QStringLiteral("Me le rappeller plus tard"), this)),
      texte_(QStringLiteral("Pour le : ") + QString::fromStdString(memo.date) +
             QStringLiteral("\n\n") + QString::fromStdString(memo.message)) {
    setWindowTitle(QStringLiteral("Mémo !"));
    auto* titre = creerValeur(this, QString::fromStdString(memo.titre));
    QFont grasse = titre->font();
    grasse.setBold(true);
    titre->setFont(grasse);
    auto* message = creerValeur(this, texte_);
    message->setWordWrap(true);
    auto* cadre = new QGroupBox(QStringLiteral("Message"), this);
    auto* dansCadre = new QVBoxLayout(cadre);
    dansCadre->addWidget(message);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    boutons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(titre);
    disposition->addWidget(cadre, 1);
    disposition->addWidget(plusTard_);
    disposition->addWidget(boutons);
    setMinimumWidth(360);
}

QString CRappelMemo::texte() const {
    return texte_;
}

// Any result other than Accepted, such as closing the window, counts as Ferme even when the box is
// checked. OK gives PlusTard when it is checked and Lu otherwise.
CReponseRappel CRappelMemo::reponse() const {
    if (result() != QDialog::Accepted) {
        return CReponseRappel::Ferme;
    }
    return plusTard_->isChecked() ? CReponseRappel::PlusTard : CReponseRappel::Lu;
}
