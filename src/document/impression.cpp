/*
 * Collects print choices, namely which of the eleven themes to include and an optional moment
 * before which dated entries are left out. It turns them into a text report written to
 * FichesImprimees in the program folder and opened with the system. The theme checkboxes fill
 * themes_ in kThemes order, so theme() and choix() index them by position, and choix reads the
 * widgets after the dialog is accepted. imprimerFiche builds the report with compteRendu, writes
 * it with ecrireFichierAtomique and passes the path to ouvrirImprime, which tells the keeper where
 * the file is when no program opens it.
 */
#include "document/impression.h"

#include "fichier.h"
#include "horloge.h"
#include "pages/fiche/vivadexdoc.h"
#include "widgets/clavier.h"
#include "widgets/dates.h"
#include "widgets/plateforme.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

CChoixImpressionDialogue::CChoixImpressionDialogue(const CContexte& contexte, QWidget* parent)
    : QDialog(parent), pasAvant_(new QCheckBox(QStringLiteral("Pas avant le :"), this)),
      date_(new QDateTimeEdit(this)) {
    setWindowTitle(QStringLiteral("Choix des informations à imprimer"));
    auto* groupe = new QGroupBox(QStringLiteral("Les différents thèmes"), this);
    auto* grille = new QGridLayout(groupe);
    // Two columns: theme i goes to row i/2, column i%2, so theme 5 lands on row 2, column 1.
    for (std::size_t i = 0; i < themes_.size(); ++i) {
        themes_[i] = new QCheckBox(QString::fromUtf8(kThemes[i]), this);
        grille->addWidget(themes_[i], static_cast<int>(i) / 2, static_cast<int>(i) % 2);
    }
    // Only the General theme starts checked.
    theme(CTheme::General)->setChecked(true);
    // The date starts at the current moment to the second and stays hidden until pasAvant_ is
    // checked (see the connect below).
    const CMoment maintenant = contexte.horloge.maintenant();
    date_->setLocale(QLocale(QLocale::French, QLocale::France));
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    date_->setDateTime(QDateTime(versQDate(maintenant),
                                 QTime(maintenant.heure, maintenant.minute, maintenant.seconde)));
    date_->setAccessibleName(QStringLiteral("Date"));
    date_->hide();
    auto* tout = new QPushButton(QStringLiteral("Sélectionner tout"), this);
    auto* rien = new QPushButton(QStringLiteral("Selectionner aucun"), this);
    auto* creer = new QPushButton(QStringLiteral("Créer le fichier pour impression"), this);
    auto* filtre = new QHBoxLayout;
    filtre->addWidget(pasAvant_);
    filtre->addWidget(date_, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(tout);
    boutons->addWidget(rien);
    boutons->addStretch(1);
    boutons->addWidget(creer);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(groupe);
    disposition->addLayout(filtre);
    disposition->addLayout(boutons);
    reserverEntree(this, creer);
    ordonnerTabulation(this);
    connect(pasAvant_, &QCheckBox::toggled, date_, &QWidget::setVisible);
    // A single loop wires both buttons; each lambda keeps its own copy of coche.
    for (auto [bouton, coche] : {std::pair{tout, true}, std::pair{rien, false}}) {
        connect(bouton, &QPushButton::clicked, this, [this, coche = coche] {
            for (QCheckBox* theme : themes_) {
                theme->setChecked(coche);
            }
        });
    }
    // The create button is the dialog's only accept path shown here.
    connect(creer, &QPushButton::clicked, this, &QDialog::accept);
}

CChoixImpression CChoixImpressionDialogue::choix() const {
    CChoixImpression choix;
    for (std::size_t i = 0; i < themes_.size(); ++i) {
        choix.themes[i] = themes_[i]->isChecked();
    }
    // When unchecked, pasAvant keeps its default from CChoixImpression, and a date edited while
    // the box was checked is ignored.
    if (pasAvant_->isChecked()) {
        const QDateTime moment = date_->dateTime();
        const QTime heure = moment.time();
        // Adds the edited hours, minutes and seconds to the edited day as sys_days, with no
        // time-zone conversion: the chosen day at midnight plus 14 h, 30 min, 0 s.
        choix.pasAvant = std::chrono::sys_days{depuisQDate(moment.date())} +
                         std::chrono::hours{heure.hour()} + std::chrono::minutes{heure.minute()} +
                         std::chrono::seconds{heure.second()};
    }
    return choix;
}

void imprimerFiche(const CContexte& contexte, const CVivadexDoc& document, QWidget* parent) {
    CChoixImpressionDialogue dialogue(contexte, parent);
    if (contexte.plateforme.executer(dialogue) != QDialog::Accepted) {
        // Cancelling is reported instead of returning silently.
        contexte.plateforme.message(QStringLiteral("Impression annulée"), kTitreConfirmation);
        return;
    }
    // The name comes from the fiche's petitNom through nomFichierImpression.
    const std::filesystem::path fichier = dossierProgramme(contexte) / "FichesImprimees" /
                                          nomFichierImpression(document.fiche().general.petitNom);
    const std::string texte = compteRendu(document.fiche(), dialogue.choix());
    try {
        ecrireFichierAtomique(fichier,
                              {reinterpret_cast<const std::uint8_t*>(texte.data()), texte.size()});
    } catch (const CErreurFichier& e) {
        contexte.plateforme.message(QString::fromStdString(e.what()), kTitreInformation);
        return;
    }
    ouvrirImprime(contexte, fichier,
                  QStringLiteral("Aucun programme n'a pu ouvrir la fiche imprimée.\nElle est "
                                 "enregistrée dans :\n%1"));
}

void ouvrirImprime(const CContexte& contexte, const std::filesystem::path& fichier,
                   const QString& introuvable) {
    const QString chemin = QString::fromStdString(fichier.string());
    // When the system opens nothing, introuvable is shown with its %1 replaced by the path.
    if (!contexte.plateforme.ouvrirAvecLeSysteme(chemin)) {
        contexte.plateforme.message(introuvable.arg(chemin), kTitreInformation);
    }
}
