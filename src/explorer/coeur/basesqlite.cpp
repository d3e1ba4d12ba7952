/*
 * Wraps the SQLite C API. `CBaseSqlite` owns the connection and turns failing result codes into
 * `CErreurSqlite`. `CRequete` holds one prepared statement and checks each call through its
 * connection. `CTransaction` brackets writes with BEGIN IMMEDIATE and then COMMIT or ROLLBACK.
 * Statements and transactions keep a reference to their `CBaseSqlite`, so the connection must
 * outlive them all.
 */
#include "basesqlite.h"

#include <sqlite3.h>

CBaseSqlite::CBaseSqlite(const std::filesystem::path& chemin, int attenteMs) {
    const int code =
        sqlite3_open_v2(chemin.c_str(), &base_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        // Opening can leave a handle even when it fails. The message is read from it before it is
        // closed, so nothing leaks.
        const std::string message = base_ != nullptr ? sqlite3_errmsg(base_) : "sqlite";
        sqlite3_close(base_);
        base_ = nullptr;
        throw CErreurSqlite(code, message);
    }
    // With extended codes on, `CErreurSqlite` carries the detailed code; `verifier` still judges
    // success on the primary code.
    sqlite3_extended_result_codes(base_, 1);
    sqlite3_busy_timeout(base_, attenteMs);
}

CBaseSqlite::~CBaseSqlite() {
    // The v2 close does not fail while statements are still open; it finishes closing once they
    // are finalized.
    sqlite3_close_v2(base_);
}

void CBaseSqlite::verifier(int code) const {
    // An extended code keeps its primary code in the low byte, so masking lets detailed codes be
    // judged like plain ones.
    const int primaire = code & 0xFF;
    if (primaire != SQLITE_OK && primaire != SQLITE_ROW && primaire != SQLITE_DONE) {
        throw CErreurSqlite(code, sqlite3_errmsg(base_));
    }
}

void CBaseSqlite::executer(const char* sql) {
    verifier(sqlite3_exec(base_, sql, nullptr, nullptr, nullptr));
}

CRequete::CRequete(const CBaseSqlite& base, std::string_view sql) : base_(base) {
    // The length is passed, so the view need not end with a null. PERSISTENT tells SQLite the
    // statement will be reused many times.
    base_.verifier(sqlite3_prepare_v3(base.poignee(), sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &requete_, nullptr));
}

CRequete::~CRequete() {
    sqlite3_finalize(requete_);
}

CRequete& CRequete::lier(int i, std::int64_t valeur) {
    base_.verifier(sqlite3_bind_int64(requete_, i, valeur));
    return *this;
}

CRequete& CRequete::lier(int i, std::string_view texte) {
    // TRANSIENT makes SQLite copy the bytes now, so the caller's buffer may vanish before the
    // step.
    base_.verifier(sqlite3_bind_text(requete_, i, texte.data(), static_cast<int>(texte.size()),
                                     SQLITE_TRANSIENT));
    return *this;
}

CRequete& CRequete::lier(int i, std::span<const std::uint8_t> octets) {
    base_.verifier(sqlite3_bind_blob(requete_, i, octets.data(), static_cast<int>(octets.size()),
                                     SQLITE_TRANSIENT));
    return *this;
}

CRequete& CRequete::lierNul(int i) {
    base_.verifier(sqlite3_bind_null(requete_, i));
    return *this;
}

bool CRequete::avancer() {
    const int code = sqlite3_step(requete_);
    base_.verifier(code);
    // ROW and DONE both pass `verifier`, but only ROW returns true; any other code has already
    // thrown.
    return code == SQLITE_ROW;
}

void CRequete::executer() {
    while (avancer()) {
    }
    reinitialiser();
}

void CRequete::reinitialiser() {
    sqlite3_reset(requete_);
    // A reset keeps the bound values; clearing sets them back to NULL, so no value from a previous
    // run carries into the next.
    sqlite3_clear_bindings(requete_);
}

bool CRequete::estNul(int colonne) const {
    return sqlite3_column_type(requete_, colonne) == SQLITE_NULL;
}

std::int64_t CRequete::entier(int colonne) const {
    return sqlite3_column_int64(requete_, colonne);
}

std::string CRequete::texte(int colonne) const {
    const auto* debut = sqlite3_column_text(requete_, colonne);
    const int taille = sqlite3_column_bytes(requete_, colonne);
    // A NULL column gives a null pointer and so an empty string. The size is read after the text,
    // so it matches the converted text.
    return debut != nullptr
               ? std::string(reinterpret_cast<const char*>(debut), static_cast<std::size_t>(taille))
               : std::string();
}

std::span<const std::uint8_t> CRequete::octets(int colonne) const {
    // The span points into SQLite's memory and is valid only until this statement steps, resets or
    // is finalized. An empty blob also gives a null pointer, hence an empty span.
    const auto* debut = static_cast<const std::uint8_t*>(sqlite3_column_blob(requete_, colonne));
    const int taille = sqlite3_column_bytes(requete_, colonne);
    return debut != nullptr ? std::span(debut, static_cast<std::size_t>(taille))
                            : std::span<const std::uint8_t>();
}

CTransaction::CTransaction(CBaseSqlite& base) : base_(base) {
    // IMMEDIATE takes the write lock at once, so any busy wait happens here rather than at the
    // first write.
    base_.executer("BEGIN IMMEDIATE");
}

CTransaction::~CTransaction() {
    if (!validee_) {
        // The raw call ignores its result, so the destructor never throws. If COMMIT throws in
        // `valider`, `validee_` stays false and the work is rolled back here.
        sqlite3_exec(base_.poignee(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void CTransaction::valider() {
    base_.executer("COMMIT");
    validee_ = true;
}
