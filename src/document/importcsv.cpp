/*
 * Reads a CSV file, lets the keeper choose one of the histories in kImportables and the file
 * column that feeds each of its fields, previews the lines accepted and refused, and adds the
 * accepted entries to an open fiche. choisirImport reads the file and runs CDialogueImport. The
 * dialog rebuilds its column combos in choisirHistoire when the history changes, and reruns
 * analyserImport in analyser when any choice changes, so import_ always holds the result the
 * preview shows. importerDansFiche then asks about duplicates, adds the entries and marks the
 * document modified only when something was added.
 */
#include "document/importcsv.h"

#include "fichier.h"
#include "pages/fiche/vivadexdoc.h"
#include "widgets/clavier.h"
#include "widgets/plateforme.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The history combo's index is the index into this array; the constructor relies on Mensurations
// being at index 1.
constexpr CHistoireCsv kImportables[] = {CHistoireCsv::Repas, CHistoireCsv::Mensurations};

// Shared setup for the two result lists: flat rows without tree decoration, and columns sized to
// their content.
QTreeWidget* creerListe(const QString& nom, QWidget* parent) {
    auto* liste = new QTreeWidget(parent);
    liste->setAccessibleName(nom);
    liste->setRootIsDecorated(false);
    liste->setUniformRowHeights(true);
    liste->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return liste;
}

} // namespace

// Requires a table with at least one line, since the first line is read as the header;
// choisirImport builds it only with two or more. importer_ must be set before the first
// choisirHistoire call, because analyser enables or disables it.
CDialogueImport::CDialogueImport(CTableCsv table, const QString& fichier, QWidget* parent)
    : QDialog(parent), table_(std::move(table)), histoire_(new QComboBox(this)),
      champs_(new QFormLayout), lues_(creerListe(QStringLiteral("Lignes lues"), this)),
      refusees_(creerListe(QStringLiteral("Lignes refusées"), this)), resume_(new QLabel(this)),
      importer_(nullptr) {
    setWindowTitle(QStringLiteral("Importer un fichier CSV"));
    for (const CHistoireCsv h : kImportables) {
        histoire_->addItem(QString::fromUtf8(definition(h).titre));
    }
    histoire_->setAccessibleName(QStringLiteral("Ajouter aux"));
    refusees_->setHeaderLabels({QStringLiteral("Ligne"), QStringLiteral("Raison")});
    resume_->setTextFormat(Qt::PlainText);
    resume_->setWordWrap(true);

    auto* haut = new QFormLayout;
    haut->addRow(QStringLiteral("Fichier"), new QLabel(QFileInfo(fichier).fileName(), this));
    haut->addRow(QStringLiteral("Ajouter aux"), histoire_);
    auto* colonnes = new QWidget(this);
    colonnes->setLayout(champs_);
    auto* partage = new QSplitter(Qt::Vertical, this);
    partage->addWidget(lues_);
    partage->addWidget(refusees_);
    partage->setChildrenCollapsible(false);
    auto* milieu = new QHBoxLayout;
    milieu->addWidget(colonnes);
    milieu->addWidget(partage, 1);
    QDialogButtonBox* boutons = boutonsOkCancel(this);
    importer_ = boutons->button(QDialogButtonBox::Ok);
    importer_->setText(QStringLiteral("Importer"));
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(haut);
    disposition->addWidget(
        new QLabel(QStringLiteral("Colonne du fichier pour chaque champ :"), this));
    disposition->addLayout(milieu, 1);
    disposition->addWidget(resume_);
    disposition->addWidget(boutons);
    reserverEntree(this, importer_);
    resize(900, 500);

    // The header row decides the initial history. The connect comes after, so setting the index
    // does not run choisirHistoire. The explicit call is still needed, because index 0 emits no
    // change and the combos would otherwise never be built.
    histoire_->setCurrentIndex(
        histoireProbable(table_.lignes.front().champs) == CHistoireCsv::Mensurations ? 1 : 0);
    connect(histoire_, &QComboBox::currentIndexChanged, this, &CDialogueImport::choisirHistoire);
    choisirHistoire();
}

void CDialogueImport::choisirHistoire() {
    // QFormLayout::removeRow deletes the row's widgets, so the old pointers are dropped from
    // colonnes_ right after.
    for (QComboBox* c : colonnes_) {
        champs_->removeRow(c);
    }
    colonnes_.clear();
    const CHistoireCsv h = kImportables[histoire_->currentIndex()];
    const std::vector<std::string> champs = enteteCsv(h);
    const std::vector<std::string>& entete = table_.lignes.front().champs;
    // For each field, an optional header column that gives the combo's initial choice.
    const CCorrespondance correspondance = correspondanceDe(entete, h);
    for (std::size_t c = 0; c < champs.size(); ++c) {
        auto* choix = new QComboBox(this);
        choix->addItem(QStringLiteral("(aucune)"));
        for (std::size_t colonne = 0; colonne < entete.size(); ++colonne) {
            // Items follow "(aucune)" at index 0 and are numbered from one. Combo index k
            // therefore means file column k−1: the third column (index 2) is item 3, shown as "3 :
            // <header>".
            choix->addItem(QStringLiteral("%1 : %2")
                               .arg(colonne + 1)
                               .arg(QString::fromStdString(entete[colonne])));
        }
        // A field matched to column 0 starts on item 1; an unmatched field starts on "(aucune)".
        choix->setCurrentIndex(correspondance[c] ? static_cast<int>(*correspondance[c]) + 1 : 0);
        choix->setAccessibleName(QString::fromStdString(champs[c]));
        champs_->addRow(QString::fromStdString(champs[c]), choix);
        connect(choix, &QComboBox::currentIndexChanged, this, &CDialogueImport::analyser);
        colonnes_.push_back(choix);
    }
    // The first column shows the file's line number, followed by one column per field.
    QStringList titres{QStringLiteral("Ligne")};
    for (const std::string& champ : champs) {
        titres << QString::fromStdString(champ);
    }
    lues_->setHeaderLabels(titres);
    analyser();
}

void CDialogueImport::analyser() {
    const CHistoireCsv h = kImportables[histoire_->currentIndex()];
    CCorrespondance correspondance;
    // Reverses the combo numbering: index 0 gives no column, index k gives column k−1, with one
    // entry per field in field order.
    for (QComboBox* c : colonnes_) {
        correspondance.push_back(
            c->currentIndex() > 0 ? std::optional(static_cast<std::size_t>(c->currentIndex() - 1))
                                  : std::nullopt);
    }
    import_ = analyserImport(table_, h, correspondance);
    // The lines read as the fiche will hold them.
    CFicheVivadex apercu;
    apercu.repas = import_.repas;
    apercu.mensurations = import_.mensurations;
    const auto lignes = lignesCsv(apercu, h);
    lues_->clear();
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        // lignesLues[i] is the file line number of row i.
        QStringList textes{QString::number(import_.lignesLues[i])};
        for (const std::string& champ : lignes[i]) {
            textes << QString::fromStdString(champ);
        }
        lues_->addTopLevelItem(new QTreeWidgetItem(textes));
    }
    refusees_->clear();
    for (const CRefusCsv& r : import_.refus) {
        refusees_->addTopLevelItem(
            new QTreeWidgetItem({QString::number(r.ligne), QString::fromStdString(r.raison)}));
    }
    // For example "3 ligne(s) lue(s), 1 refusée(s). Seules les lignes lues seront importées."; the
    // last sentence appears only when some lines were refused.
    resume_->setText(QStringLiteral("%1 ligne(s) lue(s), %2 refusée(s).")
                         .arg(import_.nombre())
                         .arg(import_.refus.size()) +
                     (import_.refus.empty()
                          ? QString()
                          : QStringLiteral(" Seules les lignes lues seront importées.")));
    // The Importer button is disabled while no line is read.
    importer_->setEnabled(import_.nombre() > 0);
}

std::optional<CImportCsv> choisirImport(const CContexte& contexte, QWidget* parent) {
    const QStringList fichiers = contexte.plateforme.fichierAOuvrir(
        QStringLiteral("Importer un fichier CSV"),
        QStringLiteral("Fichiers CSV (*.csv *.txt);;Tous les fichiers (*)"), false);
    // No file chosen: nothing to import.
    if (fichiers.isEmpty()) {
        return std::nullopt;
    }
    CTableCsv table;
    // The two failures are reported differently: a file error shows its own message, while a parse
    // error also names the file.
    try {
        table = lireFichierCsv(fichiers.front().toStdString());
    } catch (const CErreurFichier& e) {
        contexte.plateforme.message(QString::fromStdString(e.what()), kTitreInformation);
        return std::nullopt;
    } catch (const CErreurCsv& e) {
        contexte.plateforme.message(QStringLiteral("Le fichier %1 n'est pas un CSV lisible :\n%2")
                                        .arg(fichiers.front(), QString::fromStdString(e.what())),
                                    kTitreInformation);
        return std::nullopt;
    }
    // A lone header or an empty file has nothing to import; the check also guarantees the dialog a
    // first line to read.
    if (table.lignes.size() < 2) {
        contexte.plateforme.message(
            QStringLiteral("Le fichier %1 ne contient aucune ligne à importer.")
                .arg(fichiers.front()),
            kTitreInformation);
        return std::nullopt;
    }
    CDialogueImport dialogue(std::move(table), fichiers.front(), parent);
    if (contexte.plateforme.executer(dialogue) != QDialog::Accepted) {
        return std::nullopt;
    }
    // The result of the last analyser run, matching the preview the keeper confirmed.
    return dialogue.import();
}

// Three outcomes: true adds duplicates, false leaves them out, and no value means cancel. With
// zero duplicates it returns false without asking, which leaves nothing out.
std::optional<bool> accepterDoublons(const CContexte& contexte, std::size_t doublons,
                                     const QString& ou) {
    if (doublons == 0) {
        return false;
    }
    switch (contexte.plateforme.questionAnnulable(
        QStringLiteral("%1 entrée(s) du fichier sont déjà %2.\nLes ajouter quand même ? (Non : "
                       "les laisser de côté)")
            .arg(doublons)
            .arg(ou),
        kTitreConfirmation)) {
    case CPlateforme::Reponse::Oui:
        return true;
    case CPlateforme::Reponse::Non:
        return false;
    case CPlateforme::Reponse::Annuler:
        break;
    }
    return std::nullopt;
}

void importerDansFiche(const CContexte& contexte, CVivadexDoc& document, QWidget* parent) {
    // Checked before any file is picked, so the keeper is not taken through the dialogs for
    // nothing; only the value 1 counts as read-only here.
    if (document.fiche().lectureSeule == 1) {
        contexte.plateforme.message(QString::fromUtf8(kFicheEnLectureSeule), kTitreInformation);
        return;
    }
    const std::optional<CImportCsv> import = choisirImport(contexte, parent);
    if (!import) {
        return;
    }
    const std::optional<bool> avecDoublons = accepterDoublons(
        contexte, doublons(document.fiche(), *import), QStringLiteral("dans la fiche"));
    if (!avecDoublons) {
        return;
    }
    // The document is marked modified only when the count is above zero, so an import that adds
    // nothing leaves it unmodified; the message shows the count even when it is 0.
    const std::size_t ajoutees = ajouterImport(document.fiche(), *import, *avecDoublons);
    if (ajoutees > 0) {
        document.marquerModifie();
    }
    contexte.plateforme.message(QStringLiteral("Entrées importées : %1.").arg(ajoutees),
                                kTitreInformation);
}
