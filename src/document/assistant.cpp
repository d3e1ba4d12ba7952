/*
 * A dialog that prepares a new fiche in the document it is given, before any file exists. The
 * constructor puts the document's fiche in a new fiche's state and lays out four steps built by
 * etape. The steps' buttons open the folder chooser, the display-mode dialog and the
 * general-information dialog, the last two on the document's own fiche, and each accepted dialog
 * sets a flag. informationsGenerales and creer both require a name and an existing or empty
 * folder. creer then asks before going on without the mode or the general information, and only
 * after that accepts.
 */
#include "document/assistant.h"

#include "document/modeaffichage.h"
#include "pages/animal/editiongeneral.h"
#include "pages/fiche/vivadexdoc.h"
#include "widgets/clavier.h"
#include "widgets/plateforme.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSansNom =
    QStringLiteral("Veuillez tout d'abord saisir le 'Nom ou identifiant' de la fiche.");

// A step is a titled box with the explanation on top, then a row holding the control, stretched,
// and the optional button. When a control is given, the label becomes its buddy, so the label's
// mnemonic moves focus to it.
QGroupBox* etape(QWidget* parent, const QString& titre, const QString& explication,
                 QWidget* controle, QWidget* bouton = nullptr) {
    auto* boite = new QGroupBox(titre, parent);
    auto* texte = new QLabel(explication, boite);
    texte->setWordWrap(true);
    auto* ligne = new QHBoxLayout;
    if (controle != nullptr) {
        texte->setBuddy(controle);
        ligne->addWidget(controle, 1);
    }
    if (bouton != nullptr) {
        ligne->addWidget(bouton);
    }
    auto* disposition = new QVBoxLayout(boite);
    disposition->addWidget(texte);
    disposition->addLayout(ligne);
    return boite;
}

} // namespace

CAssistant::CAssistant(CVivadexDoc& document, const CContexte& contexte, QWidget* parent)
    : QDialog(parent), document_(document), contexte_(contexte), nom_(new QLineEdit(this)),
      dossier_(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Aide à la création d'une nouvelle fiche Vivadex"));
    // The document is set up as a new fiche: no terrarium selected, not read-only, and tailleRegle
    // at 1.
    document_.selectionTerrarium = -1;
    document_.fiche().lectureSeule = 0;
    document_.fiche().tailleRegle = 1;

    auto* selectionner = new QPushButton(QStringLiteral("Selectionner"), this);
    auto* mode = new QPushButton(QStringLiteral("Mode d'affichage"), this);
    auto* general = new QPushButton(QStringLiteral("Informations générales"), this);
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    auto* creer = new QPushButton(QStringLiteral("CREER"), this);
    reserverEntree(this, creer);
    ordonnerTabulation(this);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(etape(this, QStringLiteral("Etape 1 - Nom ou identification"),
                                 QStringLiteral("Inscrivez le nom ou l'identifiant de la fiche :"),
                                 nom_));
    disposition->addWidget(etape(this, QStringLiteral("Etape 2 - Chemin de sauvegarde"),
                                 QStringLiteral("Entrez ici le chemin de sauvegarde de la fiche :"),
                                 dossier_, selectionner));
    disposition->addWidget(etape(
        this, QStringLiteral("Etape 3 - Type de fiche"),
        QStringLiteral("Choisissez les onglets que montrera la fiche, selon le type d'animal."),
        nullptr, mode));
    disposition->addWidget(etape(
        this, QStringLiteral("Etape 4 - Edition de la page principale"),
        QStringLiteral("Remplissez dès maintenant l'identité de l'animal et les données de son "
                       "espèce."),
        nullptr, general));
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(annuler);
    boutons->addWidget(creer);
    disposition->addLayout(boutons);
    setMinimumWidth(460);

    connect(selectionner, &QPushButton::clicked, this, &CAssistant::selectionner);
    connect(mode, &QPushButton::clicked, this, &CAssistant::modeAffichage);
    connect(general, &QPushButton::clicked, this, &CAssistant::informationsGenerales);
    connect(creer, &QPushButton::clicked, this, &CAssistant::creer);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
}

void CAssistant::selectionner() {
    const QString dossier = contexte_.plateforme.repertoire(
        QStringLiteral("Sélectionnez le répertoire où sera sauvegardée votre fiche sur le "
                       "disque dur :"));
    // An empty answer leaves the field as it was.
    if (!dossier.isEmpty()) {
        dossier_->setText(QDir::toNativeSeparators(dossier));
    }
}

void CAssistant::modeAffichage() {
    CModeAffichage dialogue(document_.fiche(), contexte_.plateforme, this);
    if (contexte_.plateforme.executer(dialogue) == QDialog::Accepted) {
        // Only an accepted dialog counts; while this stays false, creer asks for confirmation.
        modeChoisi_ = true;
    }
}

void CAssistant::informationsGenerales() {
    if (nom_->text().isEmpty()) {
        contexte_.plateforme.message(kSansNom, kTitreInformation);
        return;
    }
    if (dossier_->text().isEmpty()) {
        contexte_.plateforme.message(
            QStringLiteral("Veuillez tout d'abord saisir le 'Chemin de sauvegarde' de la fiche."),
            kTitreInformation);
        return;
    }
    // This is the same folder check as creer; an empty folder was already ruled out just above.
    if (!dossierValable()) {
        return;
    }
    // chemin_ is set before the dialog runs, so it stays set even when the dialog is cancelled.
    // For example, the name "Rex" in the folder "/home/a" gives "/home/a/Rex.vdx".
    chemin_ = proposition();
    CFGeneral& general = document_.fiche().general;
    CEditionGeneral dialogue(contexte_, general, this);
    if (contexte_.plateforme.executer(dialogue) == QDialog::Accepted) {
        generalSaisi_ = true;
    }
}

// The name gets ".vdx" appended. When a folder was typed, the folder and a '/' go in front;
// otherwise the result is the bare file name.
QString CAssistant::proposition() const {
    const QString fichier = nom_->text() + QStringLiteral(".vdx");
    return dossier_->text().isEmpty() ? fichier : dossier_->text() + QLatin1Char('/') + fichier;
}

bool CAssistant::dossierValable() {
    // An empty folder is accepted, which leaves the bare file name; otherwise the text must name
    // an existing directory.
    if (dossier_->text().isEmpty() || QFileInfo(dossier_->text()).isDir()) {
        return true;
    }
    contexte_.plateforme.message(
        QStringLiteral("Le dossier « %1 » n'existe pas.\nChoisissez un dossier existant pour "
                       "le chemin de sauvegarde.")
            .arg(dossier_->text()),
        kTitreInformation);
    return false;
}

void CAssistant::creer() {
    if (nom_->text().isEmpty()) {
        contexte_.plateforme.message(kSansNom, kTitreInformation);
        return;
    }
    if (!dossierValable()) {
        return;
    }
    // Each skipped optional step needs its own confirmation. Declining either one keeps the dialog
    // open, with its fields as they are.
    if (!modeChoisi_ && !contexte_.plateforme.question(
                            QStringLiteral("Vous n'avez pas saisi le mode d'affichage "
                                           "du type de fiche. Souhaitez vous continuer ?"),
                            kTitreConfirmation)) {
        return;
    }
    if (!generalSaisi_ && !contexte_.plateforme.question(
                              QStringLiteral("Vous n'avez pas saisi les informations générales de "
                                             "la fiche. Souhaitez vous continuer ?"),
                              kTitreConfirmation)) {
        return;
    }
    // The dialog is accepted only here, after the name, the folder and both confirmations have
    // passed.
    accept();
}
