/*
 * Gives each test its own scratch folder under the system temp directory, named from the process
 * id and the test name so that parallel runs do not collide. The folder is removed when the object
 * is destroyed. Two static helpers read and write a whole file as raw bytes.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

// A fresh folder for one test, removed after it.
class CDossierTemporaire {
public:
    CDossierTemporaire()
        : chemin_(std::filesystem::temp_directory_path() /
                  ("vivadex-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // A folder left by an earlier run with the same process id and test name is removed first.
        std::filesystem::remove_all(chemin_);
        std::filesystem::create_directories(chemin_);
    }
    ~CDossierTemporaire() { std::filesystem::remove_all(chemin_); }
    CDossierTemporaire(const CDossierTemporaire&) = delete;
    CDossierTemporaire& operator=(const CDossierTemporaire&) = delete;

    const std::filesystem::path& chemin() const { return chemin_; }
    std::filesystem::path operator/(const std::string& nom) const { return chemin_ / nom; }

    static std::string lire(const std::filesystem::path& chemin) {
        std::ifstream f(chemin, std::ios::binary);
        // A file that cannot be opened yields an empty string, since the stream produces no
        // characters.
        return {std::istreambuf_iterator<char>(f), {}};
    }
    static void ecrire(const std::filesystem::path& chemin, const std::string& octets) {
        std::ofstream(chemin, std::ios::binary) << octets;
    }

private:
    std::filesystem::path chemin_;
};
