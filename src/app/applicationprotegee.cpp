/*
 * Keeps a 32 MiB block in reserve and installs a new handler that, when an allocation fails, frees
 * the block, uninstalls itself and throws std::bad_alloc, so the unwinding and the message have
 * memory. notify wraps each event delivery: a bad_alloc or other std::exception thrown while
 * handling it is caught and reported through the platform, and the event counts as unhandled.
 * signaler rearms the reserve first, so the next shortage goes the same way.
 */
#include "app/applicationprotegee.h"

#include "widgets/plateforme.h"

#include <exception>
#include <new>

namespace {

// Memory kept aside and given back when memory runs out, so that the
// unwinding and the message find room.
constexpr std::size_t kReserve = 32 * 1024 * 1024;
char* reserve = nullptr;

void memoireEpuisee() {
    delete[] reserve;
    reserve = nullptr;
    // Uninstalled before throwing: a further failure during the unwinding throws bad_alloc
    // directly instead of coming back here with no reserve left.
    std::set_new_handler(nullptr);
    throw std::bad_alloc();
}

void armerReserve() {
    if (reserve == nullptr) {
        // If even the reserve cannot be had, no handler is installed and a shortage throws
        // bad_alloc as usual.
        reserve = new (std::nothrow) char[kReserve];
    }
    if (reserve != nullptr) {
        std::set_new_handler(memoireEpuisee);
    }
}

} // namespace

CApplicationProtegee::CApplicationProtegee(int& argc, char** argv) : QApplication(argc, argv) {
    armerReserve();
}

CApplicationProtegee::~CApplicationProtegee() {
    std::set_new_handler(nullptr);
    delete[] reserve;
    reserve = nullptr;
}

bool CApplicationProtegee::notify(QObject* destinataire, QEvent* evenement) {
    try {
        return QApplication::notify(destinataire, evenement);
    } catch (const std::bad_alloc&) {
        signaler(QStringLiteral("Mémoire insuffisante : l'opération a été abandonnée.\nVivadex "
                                "continue ; enregistrez vos fiches ouvertes."));
    } catch (const std::exception& e) {
        signaler(QStringLiteral("L'opération a été abandonnée :\n%1\nVivadex continue ; "
                                "enregistrez vos fiches ouvertes.")
                     .arg(QString::fromUtf8(e.what())));
    }
    return false;
}

void CApplicationProtegee::signaler(const QString& texte) {
    armerReserve();
    if (plateforme_ == nullptr) {
        return;
    }
    try {
        plateforme_->message(texte, kTitreInformation);
    } catch (const std::exception&) {
        // Not even the message could be shown: the program still goes on.
    }
}
