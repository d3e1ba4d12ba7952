/*
 * Prints a fiche's card, or labels for several fiches, either as a PDF saved in FichesImprimees
 * and opened with the system or straight to a printer. CChoixSortie offers the paper format and
 * the destination. imprimerCarte and imprimerEtiquettes run that dialog, work out what to draw,
 * then hand sortir two callbacks: one writes the PDF to a path and the other paints onto a
 * printer. sortir therefore chooses the destination without knowing what is drawn.
 */
#include "document/impressioncarte.h"

#include "document/coeur/impression.h"
#include "document/impression.h"
#include "fichier.h"
#include "pages/fiche/vivadexdoc.h"
#include "pdf/cartes.h"
#include "widgets/clavier.h"
#include "widgets/plateforme.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

namespace {

// Writes the PDF in the print folder and opens it, or prints it.
void sortir(const CContexte& contexte, const CChoixSortie& choix, const std::string& nom,
            const std::function<void(const std::string&)>& ecrirePdf,
            const std::function<void(QPagedPaintDevice&)>& dessiner, QWidget* parent) {
    // Printer route: the system print dialog, where cancelling prints nothing. No file is written
    // to the print folder on this route.
    if (choix.imprimante()->isChecked()) {
        QPrinter imprimante(QPrinter::HighResolution);
        QPrintDialog dialogue(&imprimante, parent);
        if (contexte.plateforme.executer(dialogue) == QDialog::Accepted) {
            dessiner(imprimante);
        }
        return;
    }
    // PDF route: the file goes to the same folder as the text print-out, and a write error is
    // shown instead of opening anything.
    const std::filesystem::path fichier = dossierProgramme(contexte) / "FichesImprimees" / nom;
    try {
        ecrirePdf(fichier.string());
    } catch (const CErreurFichier& e) {
        contexte.plateforme.message(QString::fromStdString(e.what()), kTitreInformation);
        return;
    }
    ouvrirImprime(
        contexte, fichier,
        QStringLiteral("Aucun programme n'a pu ouvrir le PDF.\nIl est enregistré dans :\n%1"));
}

// "Kaa - carte.pdf", kept within the print folder as the text print-out is.
std::string nomPdf(const std::string& petitNom, const char* suffixe) {
    // Drops the last four characters of nomFichierImpression's name before adding suffixe, so that
    // name must be at least four characters long.
    std::string nom = nomFichierImpression(petitNom);
    nom.resize(nom.size() - 4);
    return nom + suffixe;
}

} // namespace

CChoixSortie::CChoixSortie(bool etiquettes, QWidget* parent)
    : QDialog(parent), format_(new QComboBox(this)),
      pdf_(new QRadioButton(QStringLiteral("Fichier PDF, ouvert ensuite"), this)),
      imprimante_(new QRadioButton(QStringLiteral("Imprimante..."), this)) {
    // etiquettes chooses both the title and the format list: one entry per grid of kGrilles, or A4
    // and A6 for the card.
    setWindowTitle(etiquettes ? QStringLiteral("Imprimer des étiquettes")
                              : QStringLiteral("Imprimer la carte"));
    if (etiquettes) {
        for (const CGrilleEtiquettes& g : kGrilles) {
            format_->addItem(QStringLiteral("A4, ") + QString::fromUtf8(g.nom));
        }
    } else {
        format_->addItems({QStringLiteral("A4"), QStringLiteral("A6")});
    }
    format_->setAccessibleName(QStringLiteral("Format"));
    // PDF is the preselected destination.
    pdf_->setChecked(true);
    auto* formulaire = new QFormLayout;
    formulaire->addRow(QStringLiteral("Format"), format_);
    formulaire->addRow(QStringLiteral("Vers"), pdf_);
    formulaire->addRow(QString(), imprimante_);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(formulaire);
    QDialogButtonBox* boutons = boutonsOkCancel(this);
    disposition->addWidget(boutons);
    reserverEntree(this, boutons->button(QDialogButtonBox::Ok));
}

void imprimerCarte(const CContexte& contexte, const CVivadexDoc& document, QWidget* parent) {
    CChoixSortie choix(false, parent);
    if (contexte.plateforme.executer(choix) != QDialog::Accepted) {
        return;
    }
    // The card receives the fiche's file name, its folder and the current moment.
    const QFileInfo fichier(document.chemin());
    const CContenuCarte carte =
        contenuCarte(document.fiche(), fichier.fileName().toStdString(),
                     fichier.absolutePath().toStdString(), contexte.horloge.maintenant());
    // Index 1 gives A6; any other index, including −1 for an empty combo, gives A4.
    const CFormatCarte format =
        choix.format()->currentIndex() == 1 ? CFormatCarte::A6 : CFormatCarte::A4;
    // The lambdas capture carte and format by reference, which holds because sortir calls them
    // before it returns.
    sortir(
        contexte, choix, nomPdf(document.fiche().general.petitNom, " - carte.pdf"),
        [&](const std::string& chemin) { ecrireCarte(chemin, carte, format); },
        [&](QPagedPaintDevice& support) { dessinerCarte(support, carte, format); }, parent);
}

void imprimerEtiquettes(const CContexte& contexte, const std::vector<CContenuCarte>& cartes,
                        QWidget* parent) {
    CChoixSortie choix(true, parent);
    if (contexte.plateforme.executer(choix) != QDialog::Accepted) {
        return;
    }
    // std::max turns an index of −1 (no current item) into the first grid; otherwise the index
    // follows kGrilles order as the constructor filled it.
    const CGrilleEtiquettes& grille =
        kGrilles[static_cast<std::size_t>(std::max(choix.format()->currentIndex(), 0))];
    // The labels use a fixed file name, not one tied to a fiche.
    sortir(
        contexte, choix, "Etiquettes.pdf",
        [&](const std::string& chemin) { ecrireEtiquettes(chemin, cartes, grille); },
        [&](QPagedPaintDevice& support) { dessinerEtiquettes(support, cartes, grille); }, parent);
}
