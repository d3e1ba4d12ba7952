/*
 * Writes and reads the CSV that French spreadsheets exchange. ligneCsv quotes a field only when
 * aCiter says it needs quoting. lireCsv decodes the bytes, picks the separator from the header
 * line with separateurDe, then walks the text once with a single position, splitting fields and
 * lines. It counts file lines in numero, so each row and each error names the line where it
 * starts. lireFichierCsv only adds the bounded file read.
 */
#include "csv.h"

#include "cp1252.h"
#include "fichier.h"

namespace {

bool aCiter(const std::string& champ) {
    // A leading or trailing space also forces quotes, so " a" is written as "\" a\"".
    return champ.find_first_of(";\"\r\n") != std::string::npos ||
           (!champ.empty() && (champ.front() == ' ' || champ.back() == ' '));
}

// The separator of the header line: the more frequent of ";" and ","
// outside quotes, ";" when neither is there.
char separateurDe(std::string_view texte) {
    std::size_t pointsVirgules = 0;
    std::size_t virgules = 0;
    bool cite = false;
    for (const char c : texte) {
        if (c == '"') {
            // A doubled quote toggles twice and leaves the state unchanged. Counting stops at the
            // first line break outside quotes, so only the header counts, and a tie such as
            // "a,b;c" gives ';'.
            cite = !cite;
        } else if (!cite && (c == '\n' || c == '\r')) {
            break;
        } else if (!cite) {
            pointsVirgules += c == ';' ? 1 : 0;
            virgules += c == ',' ? 1 : 0;
        }
    }
    return virgules > pointsVirgules ? ',' : ';';
}

} // namespace

CErreurCsv::CErreurCsv(std::size_t ligne, const std::string& raison)
    : std::runtime_error("Ligne " + std::to_string(ligne) + " : " + raison), ligne_(ligne) {}

std::string ligneCsv(const std::vector<std::string>& champs) {
    std::string ligne;
    for (std::size_t i = 0; i < champs.size(); ++i) {
        if (i > 0) {
            ligne += ';';
        }
        if (!aCiter(champs[i])) {
            ligne += champs[i];
            continue;
        }
        ligne += '"';
        for (const char c : champs[i]) {
            // Inner quotes are doubled, so he said "hi" becomes "he said ""hi""" inside the outer
            // quotes.
            ligne += c == '"' ? std::string("\"\"") : std::string(1, c);
        }
        ligne += '"';
    }
    return ligne + "\r\n";
}

CTableCsv lireCsv(std::string_view octets) {
    // The size check comes before decoding, so an oversized input is refused without being
    // converted.
    if (octets.size() > kTailleCsvMax) {
        throw CErreurCsv(1, "fichier trop grand pour un tableau d'historiques");
    }
    if (octets.starts_with(kBomUtf8)) {
        octets.remove_prefix(kBomUtf8.size());
    }
    const std::string texte = texteDeFichier(octets);
    CTableCsv table;
    table.separateur = separateurDe(texte);
    std::size_t numero = 1;
    std::size_t position = 0;
    while (position < texte.size()) {
        CLigneCsv ligne{numero, {}};
        std::string champ;
        bool finLigne = false;
        while (!finLigne) {
            // A quote opens a quoted field only at the start of a field; a quote anywhere else is
            // kept as plain text by the loop below.
            if (position < texte.size() && texte[position] == '"') {
                // A quoted field, to its closing quote.
                const std::size_t debut = numero;
                ++position;
                for (;;) {
                    if (position >= texte.size()) {
                        throw CErreurCsv(debut, "guillemet ouvert jamais fermé");
                    }
                    const char c = texte[position++];
                    if (c == '"' && position < texte.size() && texte[position] == '"') {
                        champ += '"';
                        ++position;
                    } else if (c == '"') {
                        break;
                    } else {
                        // Line breaks inside quotes advance numero, so later rows and errors keep
                        // their true file line numbers.
                        numero += c == '\n' ? 1 : 0;
                        champ += c;
                    }
                }
                if (position < texte.size() && texte[position] != table.separateur &&
                    texte[position] != '\r' && texte[position] != '\n') {
                    throw CErreurCsv(numero, "texte après un guillemet fermant");
                }
            }
            // A CR ends the field only when an LF follows it; a lone CR stays in the field's text.
            while (position < texte.size() && texte[position] != table.separateur &&
                   texte[position] != '\n' &&
                   !(texte[position] == '\r' && position + 1 < texte.size() &&
                     texte[position + 1] == '\n')) {
                champ += texte[position++];
            }
            ligne.champs.push_back(std::move(champ));
            champ.clear();
            if (position < texte.size() && texte[position] == table.separateur) {
                ++position;
            } else {
                finLigne = true;
                // This steps over CR LF as two characters or LF as one. At the end of the text the
                // step only moves past the end, which ends the outer loop.
                position += position < texte.size() && texte[position] == '\r' ? 2 : 1;
                ++numero;
            }
        }
        // A line made of one empty field, such as a blank line, is dropped, but numero has already
        // counted it.
        if (ligne.champs.size() > 1 || !ligne.champs.front().empty()) {
            table.lignes.push_back(std::move(ligne));
        }
    }
    return table;
}

CTableCsv lireFichierCsv(const std::filesystem::path& chemin) {
    const std::vector<std::uint8_t> octets = lireFichier(chemin, kTailleCsvMax);
    return lireCsv({reinterpret_cast<const char*>(octets.data()), octets.size()});
}
