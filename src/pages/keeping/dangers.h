#pragma once

#include "pages/page.h"

#include <array>
#include <string>

class QLabel;
class QPlainTextEdit;
struct CFDanger;

// "Venimeux": the venomous safety sheet of the animal, read-only, edited in
// its dialog. A snapshot, not a history: no dates.
class CDangers : public CPage {
    Q_OBJECT

public:
    static constexpr const char* kContact = "contact@vivadex.org";

    CDangers(CHoteOnglets& hote, QWidget* parent);
    void actualiser() override;
    void modifier();
    void avertissement();

    // The values shown: dentition, effects, serum, vials, address, then the
    // four telephone lines from the top, label and number.
    QStringList valeursAffichees() const;

private:
    QLabel* dentition_;
    QLabel* effetVenin_;
    QLabel* typeSerum_;
    QLabel* nombreFioles_;
    QPlainTextEdit* adresse_;
    std::array<std::array<QLabel*, 2>, 4> telephones_{};
};
