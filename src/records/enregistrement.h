#pragma once

#include <cstdint>
#include <string_view>

class CEnregistrement;
class CSerialiseur;

// What an archive knows of a record class: the name written in files and its
// schema. Records are built where they belong, by the list of their class.
struct CClasse {
    std::string_view nom;
    std::uint16_t schema;
};

// Base of every record. One body routine both writes and reads the fields,
// whichever way the serialiser goes.
class CEnregistrement {
public:
    virtual ~CEnregistrement() = default;
    virtual const CClasse& classe() const = 0;
    virtual void serialiser(CSerialiseur& s) = 0;
    // Lets records compare their fields with a defaulted operator==.
    bool operator==(const CEnregistrement&) const = default;

protected:
    CEnregistrement() = default;
    CEnregistrement(const CEnregistrement&) = default;
    CEnregistrement(CEnregistrement&&) = default;
    CEnregistrement& operator=(const CEnregistrement&) = default;
    CEnregistrement& operator=(CEnregistrement&&) = default;
};

// Gives a record class its descriptor; T declares `static const CClasse kClasse`.
template <class T> class CEnregistrementDe : public CEnregistrement {
public:
    const CClasse& classe() const override { return T::kClasse; }
};
