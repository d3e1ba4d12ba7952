#pragma once

// Builds expected archive bytes by hand, independently of the writer under
// test, so that tests compare against the format itself.

#include <cstdint>
#include <string_view>
#include <vector>

class CAttendu {
public:
    CAttendu& octet(std::uint8_t b) {
        v_.push_back(b);
        return *this;
    }
    CAttendu& mot(std::uint16_t w) { return octet(w & 0xFF).octet(w >> 8); }
    CAttendu& entier(std::int32_t i) {
        const auto u = static_cast<std::uint32_t>(i);
        return mot(u & 0xFFFF).mot(u >> 16);
    }
    // A short text given as its stored (Windows-1252) bytes.
    CAttendu& texte(std::string_view s) {
        octet(static_cast<std::uint8_t>(s.size()));
        v_.insert(v_.end(), s.begin(), s.end());
        return *this;
    }
    CAttendu& brut(std::string_view s) {
        v_.insert(v_.end(), s.begin(), s.end());
        return *this;
    }
    CAttendu& vides(int n) {
        for (int i = 0; i < n; ++i) {
            octet(0);
        }
        return *this;
    }
    // New-class tag with its descriptor, schema 0.
    CAttendu& classe(std::string_view nom) {
        return mot(0xFFFF).mot(0).mot(static_cast<std::uint16_t>(nom.size())).brut(nom);
    }
    CAttendu& ajouter(const std::vector<std::uint8_t>& autres) {
        v_.insert(v_.end(), autres.begin(), autres.end());
        return *this;
    }
    const std::vector<std::uint8_t>& v() const { return v_; }
    operator const std::vector<std::uint8_t>&() const { return v_; }

private:
    std::vector<std::uint8_t> v_;
};
