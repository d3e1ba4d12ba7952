#include "app/gestionfiches.h"

#include "app/childframe.h"
#include "app/fichiersrecents.h"
#include "app/recuperation.h"
#include "app/recuperationfiches.h"
#include "document/assistant.h"
#include "document/vivadexview.h"
#include "erreurarchive.h"
#include "fichier.h"
#include "pages/fiche/vivadexdoc.h"
#include "widgets/plateforme.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QSet>

namespace {

const QString kFiltre = QStringLiteral("Fichiers Vivadex (*.vdx)");

CVivadexView* vueDe(QMdiSubWindow* fenetre) {
    return fenetre != nullptr ? qobject_cast<CVivadexView*>(fenetre->widget()) : nullptr;
}

} // namespace

CGestionFiches::CGestionFiches(QMdiArea& zone, const CContexte& contexte, CFichiersRecents& recents,
                               QObject* parent)
    : QObject(parent), zone_(zone), contexte_(contexte), recents_(recents),
      recuperations_(new CRecuperationFiches(dossierProgramme(contexte) / kDossierRecuperation,
                                             contexte.horloge, this)) {
    connect(&zone_, &QMdiArea::subWindowActivated, this, &CGestionFiches::etatChange);
}

// The current window rather than the active one: the latter is none while
// a menu or a dialog has the keyboard.
CVivadexView* CGestionFiches::vueActive() const {
    return vueDe(zone_.currentSubWindow());
}

CVivadexDoc* CGestionFiches::documentActif() const {
    CVivadexView* vue = vueActive();
    return vue != nullptr ? &vue->document() : nullptr;
}

QList<CVivadexDoc*> CGestionFiches::documents() const {
    QList<CVivadexDoc*> documents;
    for (QMdiSubWindow* fenetre : zone_.subWindowList()) {
        if (CVivadexView* vue = vueDe(fenetre);
            vue != nullptr && !documents.contains(&vue->document())) {
            documents.append(&vue->document());
        }
    }
    return documents;
}

int CGestionFiches::nombreDeVues(const CVivadexDoc* document) const {
    return vues_.value(document);
}

CChildFrame* CGestionFiches::afficher(CVivadexDoc* document) {
    auto* fenetre = new CChildFrame;
    auto* vue = new CVivadexView(*document, contexte_, fenetre);
    fenetre->setWidget(vue);
    fenetre->definirAvantFermeture([this, document] {
        return fermetureGenerale_ || nombreDeVues(document) > 1 || peutFermer(*document);
    });
    // The window has no title of its own: shown maximized, Qt would add it
    // to the main window's title, which names the fiche already.
    connect(document, &CVivadexDoc::etatChange, this, &CGestionFiches::etatChange);
    if (++vues_[document] == 1) {
        recuperations_->suivre(*document);
    }
    // A document lives as long as one of its views.
    connect(vue, &QObject::destroyed, this, [this, document] {
        if (--vues_[document] == 0) {
            vues_.remove(document);
            document->deleteLater();
        }
        emit etatChange();
    });
    zone_.addSubWindow(fenetre);
    fenetre->showMaximized();
    zone_.setActiveSubWindow(fenetre);
    emit etatChange();
    return fenetre;
}

void CGestionFiches::nouveau() {
    auto* document = new CVivadexDoc(this);
    CAssistant assistant(*document, contexte_, zone_.window());
    if (contexte_.plateforme.executer(assistant) != QDialog::Accepted) {
        delete document;
        return;
    }
    document->definirChemin(assistant.chemin());
    document->marquerNouveau(assistant.proposition());
    // Not on disk yet: the keeper is offered to save it like any change.
    document->marquerModifie();
    afficher(document);
}

void CGestionFiches::ouvrir() {
    const QStringList chemins =
        contexte_.plateforme.fichierAOuvrir(QStringLiteral("Ouvrir"), kFiltre, false);
    if (!chemins.isEmpty()) {
        ouvrirFiche(chemins.first());
    }
}

CVivadexDoc* CGestionFiches::documentDe(const QString& chemin) const {
    const QList<CVivadexDoc*> ouverts = documents();
    const auto trouve = std::find_if(ouverts.begin(), ouverts.end(), [&](const CVivadexDoc* d) {
        return !d->chemin().isEmpty() &&
               (d->chemin() == QFileInfo(chemin).absoluteFilePath() ||
                memeFichier(d->chemin().toStdString(), chemin.toStdString()));
    });
    return trouve != ouverts.end() ? *trouve : nullptr;
}

bool CGestionFiches::ouvrirFiche(const QString& chemin) {
    const QString absolu = QFileInfo(chemin).absoluteFilePath();
    if (const CVivadexDoc* ouvert = documentDe(chemin)) {
        for (QMdiSubWindow* fenetre : zone_.subWindowList()) {
            if (CVivadexView* vue = vueDe(fenetre); vue != nullptr && &vue->document() == ouvert) {
                zone_.setActiveSubWindow(fenetre);
                return true;
            }
        }
    }
    if (!QFileInfo::exists(absolu)) {
        contexte_.plateforme.message(absolu + QStringLiteral("\nImpossible de trouver ce fichier. "
                                                             "Vérifiez que le chemin et le nom du "
                                                             "fichier sont corrects."),
                                     kTitreApplication);
        recents_.retirer(absolu);
        return false;
    }
    auto* document = new CVivadexDoc(this);
    try {
        document->ouvrir(absolu, contexte_.horloge.maintenant());
    } catch (const CErreurArchive&) {
        delete document;
        contexte_.plateforme.message(QString::fromUtf8(kMessageFormatInattendu), kTitreApplication);
        return false;
    } catch (const CErreurFichier& e) {
        delete document;
        contexte_.plateforme.message(QString::fromStdString(e.what()), kTitreApplication);
        return false;
    }
    recents_.ajouter(absolu);
    afficher(document);
    return true;
}

void CGestionFiches::fermer() {
    if (QMdiSubWindow* fenetre = zone_.currentSubWindow()) {
        fenetre->close();
    }
}

bool CGestionFiches::enregistrer(CVivadexDoc& document) {
    if (document.chemin().isEmpty()) {
        return enregistrerSous(document);
    }
    if (document.estNouveau() && QFileInfo::exists(document.chemin()) &&
        !contexte_.plateforme.question(
            QStringLiteral("Le fichier %1 existe déjà. Voulez-vous le remplacer ?")
                .arg(document.chemin()),
            kTitreConfirmation)) {
        return enregistrerSous(document);
    }
    try {
        document.enregistrer();
    } catch (const CErreurFichier& e) {
        contexte_.plateforme.message(QString::fromStdString(e.what()), kTitreApplication);
        return false;
    }
    recents_.ajouter(document.chemin());
    return true;
}

bool CGestionFiches::enregistrerSous(CVivadexDoc& document) {
    const QString propose = !document.chemin().isEmpty()        ? document.chemin()
                            : !document.proposition().isEmpty() ? document.proposition()
                                                                : document.nom();
    QString chemin = contexte_.plateforme.fichierAEnregistrer(QStringLiteral("Copie de sauvegarde"),
                                                              kFiltre, propose);
    if (chemin.isEmpty()) {
        return false;
    }
    if (QFileInfo(chemin).suffix().isEmpty()) {
        chemin += QStringLiteral(".vdx");
    }
    try {
        document.enregistrer(QFileInfo(chemin).absoluteFilePath());
    } catch (const CErreurFichier& e) {
        contexte_.plateforme.message(QString::fromStdString(e.what()), kTitreApplication);
        return false;
    }
    recents_.ajouter(document.chemin());
    return true;
}

void CGestionFiches::nouvelleFenetre() {
    if (CVivadexDoc* document = documentActif()) {
        afficher(document);
    }
}

bool CGestionFiches::peutFermer(CVivadexDoc& document) {
    if (!document.estModifie()) {
        return true;
    }
    switch (contexte_.plateforme.questionAnnulable(
        QStringLiteral("Enregistrer les modifications apportées à %1?").arg(document.nom()),
        kTitreApplication)) {
    case CPlateforme::Reponse::Oui:
        return enregistrer(document);
    case CPlateforme::Reponse::Non:
        return true;
    case CPlateforme::Reponse::Annuler:
        break;
    }
    return false;
}

void CGestionFiches::fermerSansQuestion() {
    recuperations_->toutEcrire();
    fermetureGenerale_ = true;
    zone_.closeAllSubWindows();
}

void CGestionFiches::offrirRecuperation() {
    std::vector<CRecuperable> recuperables = listerRecuperations(recuperations_->dossier());
    if (recuperables.empty()) {
        return;
    }
    CRecuperation dialogue(
        std::move(recuperables), contexte_.plateforme,
        [this](const CRecuperable& r) { return recuperer(r); }, zone_.window());
    contexte_.plateforme.executer(dialogue);
}

bool CGestionFiches::recuperer(const CRecuperable& recuperable) {
    const QString origine = QString::fromStdString(recuperable.origine);
    if (!origine.isEmpty() && documentDe(origine) != nullptr) {
        contexte_.plateforme.message(
            QStringLiteral("La fiche %1 est déjà ouverte : fermez-la avant de récupérer ses "
                           "modifications.")
                .arg(origine),
            kTitreApplication);
        return false;
    }
    auto* document = new CVivadexDoc(this);
    try {
        document->fiche() = lireRecuperation(recuperable);
    } catch (const CErreurFichier& e) {
        delete document;
        contexte_.plateforme.message(QString::fromStdString(e.what()), kTitreApplication);
        return false;
    } catch (const CErreurArchive&) {
        delete document;
        contexte_.plateforme.message(QString::fromUtf8(kMessageFormatInattendu), kTitreApplication);
        return false;
    }
    document->definirChemin(origine);
    // Recovered, not saved: the keeper decides.
    document->marquerModifie();
    afficher(document);
    // The window's own recovery file stands for the one recovered: under the
    // same name for a fiche with a file, under a new one for a fiche without.
    recuperations_->ecrire(*document);
    if (origine.isEmpty()) {
        supprimerRecuperation(recuperable);
    }
    return true;
}

bool CGestionFiches::toutFermer() {
    for (CVivadexDoc* document : documents()) {
        if (!peutFermer(*document)) {
            return false;
        }
    }
    fermetureGenerale_ = true;
    zone_.closeAllSubWindows();
    fermetureGenerale_ = false;
    return true;
}
