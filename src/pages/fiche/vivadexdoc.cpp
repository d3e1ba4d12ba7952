/*
 * Keeps one fiche's record tree together with its path, its modified and new flags, and a
 * fingerprint of the file as last read or written. ouvrir and enregistrer refresh that
 * fingerprint, and etatSurDisque compares the disk against it. The signal change reports new
 * content, and etatChange reports a new name or flag.
 */
#include "pages/fiche/vivadexdoc.h"

#include "fichierfiche.h"

#include <QFileInfo>

CVivadexDoc::CVivadexDoc(QObject* parent) : QObject(parent) {}

void CVivadexDoc::definirChemin(const QString& chemin) {
    chemin_ = chemin;
    emit etatChange();
}

QString CVivadexDoc::nom() const {
    return chemin_.isEmpty() ? QStringLiteral("Sans titre") : QFileInfo(chemin_).fileName();
}

void CVivadexDoc::marquerNouveau(const QString& proposition) {
    nouveau_ = true;
    proposition_ = proposition;
}

void CVivadexDoc::marquerModifie() {
    modifie_ = true;
    emit change();
    emit etatChange();
}

void CVivadexDoc::ouvrir(const QString& chemin, const CMoment& maintenant) {
    // Every member is assigned only after chargerFiche returns, so a throw leaves the document
    // untouched.
    CFicheLue lue = chargerFiche(chemin.toStdString(), maintenant);
    fiche_ = std::move(lue.fiche);
    empreinte_ = lue.empreinte;
    chemin_ = chemin;
    modifie_ = false;
    nouveau_ = false;
    selectionTerrarium = fiche_.terrariums.empty() ? -1 : 0;
    emit change();
    emit etatChange();
}

void CVivadexDoc::enregistrer(const QString& chemin) {
    const QString cible = chemin.isEmpty() ? chemin_ : chemin;
    // The write comes before any flag is changed, so a failed write throws with modifie_ still
    // true and the old path kept.
    empreinte_ = enregistrerFiche(cible.toStdString(), fiche_);
    chemin_ = cible;
    modifie_ = false;
    nouveau_ = false;
    emit etatChange();
}

CEtatDisque CVivadexDoc::etatSurDisque() const {
    // With no fingerprint or no path there is nothing on disk to compare against, so the fiche
    // counts as unchanged.
    if (!empreinte_ || chemin_.isEmpty()) {
        return CEtatDisque::Inchange;
    }
    return comparerAuDisque(chemin_.toStdString(), *empreinte_);
}
