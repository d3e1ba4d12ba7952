/*
 * Guards record nesting: CNiveau raises the shared depth counter on entry and lowers it on exit.
 */
#include "serialiseur.h"

#include "erreurarchive.h"

CSerialiseur::CNiveau::CNiveau(CSerialiseur& s) : s_(s) {
    // The throw happens before the increment; a constructor that throws runs no destructor, so the
    // counter stays balanced.
    if (s_.profondeur_ >= kProfondeurMax) {
        throw CErreurArchive(CErreurArchive::Genre::Format,
                             "arbre généalogique trop profond (plus de " +
                                 std::to_string(kProfondeurMax) + " générations)");
    }
    ++s_.profondeur_;
}
