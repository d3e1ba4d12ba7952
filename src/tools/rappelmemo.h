#pragma once

#include "tools/coeur/memos.h"

#include <QDialog>

class QCheckBox;

// "Mémo !": a due memo, to acknowledge or to be reminded of later.
class CRappelMemo : public QDialog {
    Q_OBJECT

public:
    explicit CRappelMemo(const CFMemos& memo, QWidget* parent = nullptr);

    QCheckBox* plusTard() const { return plusTard_; }
    QString texte() const;
    // The answer, once the box is closed.
    CReponseRappel reponse() const;

private:
    QCheckBox* plusTard_;
    QString texte_;
};
