#pragma once

#include "pages/fiche/vivadexdoc.h"
#include "pages/pagedatee.h"
#include "widgets/contexte.h"
#include "widgets/plateforme.h"

#include <QDialog>
#include <vector>

// A dated-list page over one list of the fiche, edited by the entry dialog
// `Dialogue` (built from the context, the document, a mode and a parent).
// The page itself writes only its list line, its details and, when it lists
// a subset, its filter.
template <class T, class Dialogue> class CPageListe : public CPageDatee {
public:
    using Liste = std::vector<T> CFicheVivadex::*;

protected:
    CPageListe(CHoteOnglets& hote, QWidget* parent, Liste liste,
               const CDispositionPage& disposition)
        : CPageDatee(hote, parent, disposition), liste_(liste) {}

    const std::vector<T>& enregistrements() const { return document().fiche().*liste_; }

    virtual QString ligneDe(const T& enregistrement) const = 0;
    // Shows a record's details, or clears them without one.
    virtual void montrer(const T* enregistrement) { (void)enregistrement; }
    virtual bool filtre(const T& enregistrement) const {
        (void)enregistrement;
        return true;
    }

private:
    std::size_t nombre() const final { return enregistrements().size(); }
    bool listee(std::size_t position) const final { return filtre(enregistrements()[position]); }
    QString ligne(std::size_t position) const final { return ligneDe(enregistrements()[position]); }
    void afficherDetails(std::optional<std::size_t> position) final {
        montrer(position ? &enregistrements()[*position] : nullptr);
    }
    void editer(CModeSaisie mode) final {
        Dialogue dialogue(contexte(), &document(), mode, this);
        plateforme().executer(dialogue);
    }
    void effacer(std::size_t position) final { effacerA(document().fiche().*liste_, position); }

    Liste liste_;
};
