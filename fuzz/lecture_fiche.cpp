// Any byte string either reads as a fiche or is refused with an archive
// error; what reads writes back, and reads again to the same fiche.

#include "erreurarchive.h"
#include "fichierfiche.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    CFicheLue lue;
    try {
        lue = lireFiche({donnees, taille});
    } catch (const CErreurArchive&) {
        return 0;
    }
    const COctets octets = ecrireFiche(lue.fiche);
    CFicheLue relue = lireFiche(octets);
    if (!(relue.fiche == lue.fiche) || ecrireFiche(relue.fiche) != octets) {
        std::abort();
    }
    return 0;
}
