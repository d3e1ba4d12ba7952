#pragma once

#include "enregistrement.h"
#include "pointeurvaleur.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// A list of records of one class, seen without its element type.
class CListe {
public:
    virtual ~CListe() = default;
    virtual const CClasse& classe() const = 0;
    virtual std::size_t taille() const = 0;
    virtual CEnregistrement& element(std::size_t i) = 0;
    // Appends a default record of the list's class and returns it.
    virtual CEnregistrement& ajouterNouveau() = 0;
    // Makes room for `n` more records; `tailleElement` is what each costs.
    virtual void reserver(std::size_t n) = 0;
    virtual std::size_t tailleElement() const = 0;
};

template <class T> class CListeDe final : public CListe {
public:
    explicit CListeDe(std::vector<T>& v) : v_(v) {}
    const CClasse& classe() const override { return T::kClasse; }
    std::size_t taille() const override { return v_.size(); }
    CEnregistrement& element(std::size_t i) override { return v_[i]; }
    CEnregistrement& ajouterNouveau() override { return v_.emplace_back(); }
    void reserver(std::size_t n) override { v_.reserve(v_.size() + n); }
    std::size_t tailleElement() const override { return sizeof(T); }

private:
    std::vector<T>& v_;
};

// A record that may be absent (a parent in the genealogy tree).
class CEmplacement {
public:
    virtual ~CEmplacement() = default;
    virtual CEnregistrement* valeur() = 0;
    virtual CEnregistrement& creer() = 0;
};

template <class T> class CEmplacementDe final : public CEmplacement {
public:
    explicit CEmplacementDe(CPointeurValeur<T>& p) : p_(p) {}
    CEnregistrement* valeur() override { return p_.get(); }
    CEnregistrement& creer() override { return p_.creer(); }

private:
    CPointeurValeur<T>& p_;
};

// One field of a record stored as a string array.
struct CChampTableau {
    const char* nom;
    std::string* valeur;
};

// What a record body talks to: an archive writer or reader, or a JSON
// converter. Names are those of the record fields; archives ignore them.
class CSerialiseur {
public:
    // Deepest nesting of embedded records (genealogy generations) accepted.
    static constexpr int kProfondeurMax = 1000;

    virtual ~CSerialiseur() = default;

    // True when the serialiser fills the record instead of reading it.
    virtual bool charge() const = 0;

    // Whether a record of a file at `versionFichier` holds the fields that
    // appeared at `depuis`. Only an archive being loaded can lack them.
    virtual bool champsPresents(int versionFichier, int depuis) const = 0;

    // The same against the version published by the fiche being loaded;
    // -1 (no fiche) means every field is there.
    bool champsPresentsFiche(int depuis) const {
        return versionFiche_ == -1 || champsPresents(versionFiche_, depuis);
    }
    int versionFiche() const { return versionFiche_; }
    void publierVersionFiche(int version) { versionFiche_ = version; }

    virtual void entier(const char* nom, std::int32_t& valeur) = 0;
    virtual void texte(const char* nom, std::string& valeur) = 0;
    // A string list or string array: count, then the texts.
    virtual void textes(const char* nom, std::vector<std::string>& valeurs) = 0;
    // The whole body of a record kept as one string array of fixed size.
    virtual void tableau(std::span<const CChampTableau> champs) = 0;
    // A record body written in place, without class tag.
    virtual void enregistrement(const char* nom, CEnregistrement& r) = 0;
    // Int 1 and the body, or Int 0 when absent.
    virtual void emplacement(const char* nom, CEmplacement& e) = 0;
    // An object list: count, then tagged objects.
    virtual void objets(const char* nom, CListe& liste) = 0;
    // Int count, then untagged bodies.
    virtual void suite(const char* nom, CListe& liste) = 0;

    // A file's version: read as it is, always written as the current one.
    void version(const char* nom, std::int32_t& lue, std::int32_t courante) {
        std::int32_t ecrite = courante;
        entier(nom, charge() ? lue : ecrite);
    }

    template <class T> void liste(const char* nom, std::vector<T>& v) {
        CListeDe<T> l(v);
        objets(nom, l);
    }
    template <class T> void suiteDe(const char* nom, std::vector<T>& v) {
        CListeDe<T> l(v);
        suite(nom, l);
    }
    template <class T> void optionnel(const char* nom, CPointeurValeur<T>& p) {
        CEmplacementDe<T> e(p);
        emplacement(nom, e);
    }

protected:
    // Counts the nesting of embedded bodies; beyond kProfondeurMax the
    // structure is refused rather than the stack exhausted.
    class CNiveau {
    public:
        explicit CNiveau(CSerialiseur& s);
        ~CNiveau() { --s_.profondeur_; }
        CNiveau(const CNiveau&) = delete;
        CNiveau& operator=(const CNiveau&) = delete;

    private:
        CSerialiseur& s_;
    };

private:
    int versionFiche_ = -1;
    int profondeur_ = 0;
};
