#pragma once

#include "pages/coeur/modesaisie.h"
#include "pages/fiche/vivadexdoc.h"
#include "widgets/contexte.h"

#include <QDialog>
#include <functional>
#include <vector>

class CSelecteurDate;
class CSelecteurHeure;
class QFormLayout;

// The base of the entry dialogs of the dated lists. The caller gives the
// mode: a new record, the record at a position, or detached (no document:
// the record built by OK is handed back to the caller). OK builds the
// record, stores it by the mode and marks the document modified; Cancel
// changes nothing in the fiche.
class CDialogueEntree : public QDialog {
    Q_OBJECT

public:
    const CModeSaisie& mode() const { return mode_; }

protected:
    // `document` may be null in detached mode.
    CDialogueEntree(const CContexte& contexte, CVivadexDoc* document, CModeSaisie mode,
                    const QString& titre, QWidget* parent);

    const CContexte& contexte() const { return contexte_; }
    CVivadexDoc* document() const { return document_; }
    // The form of the fields, above OK and Cancel.
    QFormLayout* champs() const { return champs_; }
    // Pickers that start at today and at now.
    CSelecteurDate* creerDate();
    CSelecteurHeure* creerHeure();
    // Puts OK and Cancel under the fields, once they are all there: Enter
    // presses OK whatever button has the focus.
    void terminerDisposition();

private:
    const CContexte& contexte_;
    CVivadexDoc* document_;
    CModeSaisie mode_;
    QFormLayout* champs_;
};

// An entry dialog for a record of type T in one list of the fiche, or in a
// list inside one of its records (a terrarium's variations). The dialog
// writes how its controls show a record and how they build one.
template <class T> class CDialogueEnregistrement : public CDialogueEntree {
public:
    using Liste = std::vector<T> CFicheVivadex::*;
    // The list in a fiche; none when it no longer exists.
    using AccesListe = std::function<std::vector<T>*(CFicheVivadex&)>;

    // The record built by the last OK.
    const T& enregistrement() const { return enregistrement_; }

    void accept() override {
        if (!valable()) {
            return;
        }
        enregistrement_ = construire();
        if (!mode().estDetache() && liste() != nullptr) {
            stocker(document()->fiche(), enregistrement_);
            document()->marquerModifie();
        }
        QDialog::accept();
    }

protected:
    CDialogueEnregistrement(const CContexte& contexte, CVivadexDoc* document, CModeSaisie mode,
                            Liste liste, const QString& titre, QWidget* parent)
        : CDialogueEnregistrement(
              contexte, document, mode, [liste](CFicheVivadex& fiche) { return &(fiche.*liste); },
              titre, parent) {}
    CDialogueEnregistrement(const CContexte& contexte, CVivadexDoc* document, CModeSaisie mode,
                            AccesListe liste, const QString& titre, QWidget* parent)
        : CDialogueEntree(contexte, document, mode, titre, parent), liste_(std::move(liste)) {}

    // The list the dialog stores in; none without a document.
    std::vector<T>* liste() const {
        return document() != nullptr ? liste_(document()->fiche()) : nullptr;
    }
    // The record being edited; null in the other modes.
    const T* edite() const {
        const std::vector<T>* enregistrements = liste();
        return enregistrements != nullptr ? enregistrementEdite(*enregistrements, mode()) : nullptr;
    }
    // False, after telling the keeper why, when OK must not close.
    virtual bool valable() { return true; }
    // Reads the controls into a record, remembering what the suggestion
    // lists must remember.
    virtual T construire() = 0;
    // Puts the record in the fiche by the mode; a page whose records touch
    // more than their list (the pantry) says so here.
    virtual void stocker(CFicheVivadex& fiche, const T& enregistrement) {
        stockerSelonMode(*liste_(fiche), mode(), enregistrement);
    }

private:
    AccesListe liste_;
    T enregistrement_;
};
