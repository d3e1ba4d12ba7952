#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A thin hold on SQLite for the stock index: a connection, prepared
// statements, and errors as exceptions that say whether the file is damaged.

class CErreurSqlite : public std::runtime_error {
public:
    CErreurSqlite(int code, const std::string& message)
        : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

class CBaseSqlite {
public:
    // Opens the file, made when missing; waits up to `attenteMs` for another
    // writer before an operation fails as busy.
    CBaseSqlite(const std::filesystem::path& chemin, int attenteMs);
    ~CBaseSqlite();
    CBaseSqlite(const CBaseSqlite&) = delete;
    CBaseSqlite& operator=(const CBaseSqlite&) = delete;

    void executer(const char* sql);
    sqlite3* poignee() const { return base_; }
    // Throws for a result code other than those of success.
    void verifier(int code) const;

private:
    sqlite3* base_ = nullptr;
};

class CRequete {
public:
    CRequete(const CBaseSqlite& base, std::string_view sql);
    ~CRequete();
    CRequete(const CRequete&) = delete;
    CRequete& operator=(const CRequete&) = delete;

    // Parameters count from 1, columns from 0.
    CRequete& lier(int i, std::int64_t valeur);
    CRequete& lier(int i, std::string_view texte);
    CRequete& lier(int i, std::span<const std::uint8_t> octets);
    CRequete& lierNul(int i);
    // One step: true while a row is there to read.
    bool avancer();
    // Runs a statement that returns no row, then makes it ready again.
    void executer();
    void reinitialiser();

    bool estNul(int colonne) const;
    std::int64_t entier(int colonne) const;
    std::string texte(int colonne) const;
    std::span<const std::uint8_t> octets(int colonne) const;

private:
    const CBaseSqlite& base_;
    sqlite3_stmt* requete_ = nullptr;
};

// A write transaction: committed by valider(), rolled back otherwise.
class CTransaction {
public:
    explicit CTransaction(CBaseSqlite& base);
    ~CTransaction();
    CTransaction(const CTransaction&) = delete;
    CTransaction& operator=(const CTransaction&) = delete;
    void valider();

private:
    CBaseSqlite& base_;
    bool validee_ = false;
};
