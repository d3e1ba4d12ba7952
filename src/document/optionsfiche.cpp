/*
 * Builds the dialog that edits a fiche's read-only protection and its ruler size, and applies both
 * when OK is pressed. The constructor reads the current values from the fiche it holds by
 * reference. Clicking the read-only box marks the protection as changed and enables the password
 * field. accept hands the box state, the typed password and the chosen ruler to appliquerOptions
 * and reacts to the outcome. A wrong password keeps the dialog open.
 */
#include "document/optionsfiche.h"

#include "document/coeur/optionsfiche.h"
#include "widgets/clavier.h"
#include "widgets/plateforme.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

COptionsFiche::COptionsFiche(CFicheVivadex& fiche, CPlateforme& plateforme, QWidget* parent)
    : QDialog(parent), fiche_(fiche), plateforme_(plateforme),
      lectureSeule_(new QCheckBox(QStringLiteral("Fichier en lecture seule"), this)),
      motDePasse_(new QLineEdit(this)), regle_(new QButtonGroup(this)) {
    setWindowTitle(QStringLiteral("Options sur la fiche"));
    // The box starts checked only when the fiche's flag is exactly 1; any other value shows it
    // unchecked.
    lectureSeule_->setChecked(fiche_.lectureSeule == 1);
    motDePasse_->setEchoMode(QLineEdit::Password);
    // The password field stays disabled until the read-only box is clicked, so nothing can be
    // typed unless the protection is being changed.
    motDePasse_->setEnabled(false);
    motDePasse_->setAccessibleName(QStringLiteral("Mot de passe"));
    auto* mot = new QGroupBox(QStringLiteral("Mot de passe"), this);
    auto* dansMot = new QVBoxLayout(mot);
    dansMot->addWidget(motDePasse_);
    auto* protection = new QGroupBox(QStringLiteral("Lecture seule"), this);
    auto* dansProtection = new QVBoxLayout(protection);
    dansProtection->addWidget(lectureSeule_);
    dansProtection->addWidget(mot);

    auto* tailles = new QGroupBox(QStringLiteral("Taille de la règle"), this);
    auto* dansTailles = new QVBoxLayout(tailles);
    const QStringList textes{QStringLiteral("65 cm"), QStringLiteral("2,60 m"),
                             QStringLiteral("9,75 m")};
    // Each radio button's group id is its index in textes, 0 to 2, so checkedId maps straight onto
    // the fiche's tailleRegle value.
    for (int i = 0; i < textes.size(); ++i) {
        auto* bouton = new QRadioButton(textes[i], this);
        regle_->addButton(bouton, i);
        dansTailles->addWidget(bouton);
    }
    // button returns null for an id outside 0 to 2, so an out-of-range tailleRegle leaves no size
    // checked.
    if (QAbstractButton* choisi = regle_->button(fiche_.tailleRegle)) {
        choisi->setChecked(true);
    }

    QDialogButtonBox* boutons = boutonsOkCancel(this);
    reserverEntree(this, boutons->button(QDialogButtonBox::Ok));
    // clicked fires only on a user click, unlike toggled, so the setChecked call above does not
    // count as a change of protection.
    connect(lectureSeule_, &QCheckBox::clicked, this, &COptionsFiche::basculerProtection);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(protection);
    disposition->addWidget(tailles);
    disposition->addWidget(boutons);
}

void COptionsFiche::basculerProtection() {
    // The flag is never reset while the dialog lives, so clicking the box twice, back to its first
    // state, still reports a change.
    protectionChangee_ = true;
    motDePasse_->setEnabled(true);
    plateforme_.message(lectureSeule_->isChecked()
                            ? QStringLiteral("Veuillez saisir votre mot de passe puis presser OK, "
                                             "pour enclencher la lecture seule")
                            : QStringLiteral("Veuillez saisir votre mot de passe puis presser OK, "
                                             "pour enlever la lecture seule"),
                        kTitreInformation);
}

void COptionsFiche::accept() {
    const std::string mot = motDePasse_->text().toStdString();
    // checkedId is -1 when no size is checked, as in the constructor's out-of-range case; std::max
    // turns that into 0, the first size.
    switch (appliquerOptions(fiche_, protectionChangee_, lectureSeule_->isChecked(), mot,
                             std::max(regle_->checkedId(), 0))) {
    case CIssueOptions::MauvaisMot:
        plateforme_.message(QStringLiteral("Mauvais mot de passe."), kTitreConfirmation);
        // Returning before QDialog::accept keeps the dialog open so the keeper can type the
        // password again.
        return;
    case CIssueOptions::Protegee:
        plateforme_.message(
            QStringLiteral("Cette fiche est maintenant en lecture seule avec le mot de passe : ") +
                QString::fromStdString(mot),
            kTitreConfirmation);
        break;
    case CIssueOptions::Liberee:
        plateforme_.message(QStringLiteral("Cette fiche n'est plus en lecture seule"),
                            kTitreConfirmation);
        break;
    case CIssueOptions::Inchangee:
        break;
    }
    // Reached for every outcome except a wrong password, so the caller then sees Accepted.
    QDialog::accept();
}
