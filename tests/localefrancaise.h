#pragma once

#include <clocale>
#include <gtest/gtest.h>
#include <string>

// The process under a French system's language, as Qt leaves it once the
// application starts, for the length of a test; "C" again after it.
class CLocaleFrancaise {
public:
    CLocaleFrancaise() {
        // The French locales come from the package locales-all.
        const char* nom = std::setlocale(LC_ALL, "fr_FR.UTF-8");
        EXPECT_NE(nom, nullptr) << "fr_FR.UTF-8 manque (paquet locales-all)";
    }
    ~CLocaleFrancaise() { std::setlocale(LC_ALL, "C"); }
    CLocaleFrancaise(const CLocaleFrancaise&) = delete;
    CLocaleFrancaise& operator=(const CLocaleFrancaise&) = delete;
};
