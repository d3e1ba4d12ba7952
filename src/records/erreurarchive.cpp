/*
 * Stores the error kind beside the message that std::runtime_error keeps.
 */
#include "erreurarchive.h"

CErreurArchive::CErreurArchive(Genre genre, const std::string& detail)
    : std::runtime_error(detail), genre_(genre) {}
