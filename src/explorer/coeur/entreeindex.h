#pragma once

#include "fichevivadex.h"
#include "pages/animal/coeur/poids.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What the stock index holds of one fiche: what the explorer's lists and
// the search need, read from the fiche once. Days are counted from
// 1/1/1970 (sys_days).

// The dated histories whose dates are kept, in this order.
enum class CHistoire { Repas, Mensurations, Soins, Reproductions, Observations, Quotidiens, Lots };
inline constexpr std::size_t kHistoires = 7;

struct CEntreeIndex {
    std::string nom;
    std::string nomVernaculaire;
    std::string genre;
    std::string espece;
    std::string sexe;
    std::string etat;
    std::string dateNaissance;
    std::string proprietaire;
    std::string terrarium;
    std::string cites;
    // Dead or gone (a readable date of death or departure): never due a meal.
    bool absent = false;
    std::optional<std::int32_t> dernierRepas;
    std::string typeDernierRepas;
    std::optional<std::int32_t> intervalleRepas;
    std::optional<std::int32_t> prochainRepas;
    std::optional<std::int32_t> derniereMue;
    std::optional<std::int32_t> dernierSubstrat;
    std::vector<CPesee> pesees;
    // The loss over the longest span a keeper may set: no shorter span
    // shows a greater one, so that fiches below a threshold are not read.
    std::int32_t perteMaximale = 0;
    // Each history's readable dates, in order, each once.
    std::array<std::vector<std::int32_t>, kHistoires> dates;
    // The words a keeper searches beyond the names, from every note, the
    // care's problems, medicines and doses, the titles and events: each
    // word once, joined by blanks.
    std::string notes;

    bool operator==(const CEntreeIndex&) const = default;
};

CEntreeIndex extraireEntree(const CFicheVivadex& fiche);
// "Python regius", or the common name when the Latin one is not given.
std::string especeAffichee(const std::string& genre, const std::string& espece,
                           const std::string& nomVernaculaire);

// Days as stored: sorted days in a few bytes each; weighings as day and
// weight, 4 bytes each, little-endian.
std::vector<std::uint8_t> encoderJours(std::span<const std::int32_t> jours);
std::vector<std::int32_t> decoderJours(std::span<const std::uint8_t> octets);
std::vector<std::uint8_t> encoderPesees(std::span<const CPesee> pesees);
std::vector<CPesee> decoderPesees(std::span<const std::uint8_t> octets);
