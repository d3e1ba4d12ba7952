#pragma once

#include <memory>

// An optional record owned by value: copied deeply and compared by content.
// Unlike std::optional it accepts a type that contains itself (a genealogy
// node holds its parents).
template <class T> class CPointeurValeur {
public:
    CPointeurValeur() = default;
    CPointeurValeur(const CPointeurValeur& autre) : p_(copie(autre)) {}
    CPointeurValeur(CPointeurValeur&&) noexcept = default;
    CPointeurValeur& operator=(const CPointeurValeur& autre) {
        if (this != &autre) {
            p_ = copie(autre);
        }
        return *this;
    }
    CPointeurValeur& operator=(CPointeurValeur&&) noexcept = default;
    ~CPointeurValeur() = default;

    explicit operator bool() const { return p_ != nullptr; }
    T* get() const { return p_.get(); }
    T& operator*() const { return *p_; }
    T* operator->() const { return p_.get(); }
    T& creer() {
        p_ = std::make_unique<T>();
        return *p_;
    }
    void reset() { p_.reset(); }

    friend bool operator==(const CPointeurValeur& a, const CPointeurValeur& b) {
        return a && b ? *a == *b : !a && !b;
    }

private:
    static std::unique_ptr<T> copie(const CPointeurValeur& autre) {
        return autre.p_ ? std::make_unique<T>(*autre.p_) : nullptr;
    }

    std::unique_ptr<T> p_;
};
