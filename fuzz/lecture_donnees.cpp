// Any byte string, as any of the three shared data files, either reads or is
// refused with an archive error; what reads writes back, and reads again to
// the same data.

#include "erreurarchive.h"
#include "persistant.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    for (CPersistant::Fichier f :
         {CPersistant::kReglages, CPersistant::kGroupes, CPersistant::kMemos}) {
        CPersistant lu;
        try {
            lu.lire(f, {donnees, taille});
        } catch (const CErreurArchive&) {
            continue;
        }
        const COctets octets = lu.ecrire(f);
        CPersistant relu;
        relu.version = lu.version;
        relu.lire(f, octets);
        if (relu.ecrire(f) != octets) {
            std::abort();
        }
    }
    return 0;
}
