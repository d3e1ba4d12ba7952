#pragma once

#include "enregistrement.h"

#include <string>
#include <vector>

// Array of texts stored as an element of an object list (the groups of the
// stock explorer); written under the framework's class name "CStringArray".
class CTableauChaines final : public CEnregistrementDe<CTableauChaines> {
public:
    static const CClasse kClasse;
    void serialiser(CSerialiseur& s) override;
    bool operator==(const CTableauChaines&) const = default;

    std::vector<std::string> elements;
};
