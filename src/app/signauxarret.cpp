/*
 * Turns termination signals into a Qt signal through a socket pair. The handler only writes one
 * byte to the first end; a QSocketNotifier on the second end wakes the event loop, which reads the
 * byte and emits arretDemande there. The descriptors are file-scope so the handler can reach them.
 */
#include "app/signauxarret.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may only write to a descriptor: the loop reads the other
// end.
int descripteurs[2] = {-1, -1};

void surSignal(int) {
    const char octet = 1;
    [[maybe_unused]] const ssize_t n = ::write(descripteurs[0], &octet, 1);
}

constexpr int kSignaux[] = {SIGTERM, SIGINT, SIGHUP};

} // namespace

CSignauxArret::CSignauxArret(QObject* parent) : QObject(parent) {
    // On failure no handler is installed and the signals keep their default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, descripteurs) != 0) {
        return;
    }
    notificateur_ = new QSocketNotifier(descripteurs[1], QSocketNotifier::Read, this);
    connect(notificateur_, &QSocketNotifier::activated, this, [this] {
        char octet = 0;
        // One byte is read for each wakeup; bytes left unread make the notifier fire again.
        [[maybe_unused]] const ssize_t n = ::read(descripteurs[1], &octet, 1);
        emit arretDemande();
    });
    struct sigaction action {};
    action.sa_handler = surSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignaux) {
        ::sigaction(signal, &action, nullptr);
    }
}

CSignauxArret::~CSignauxArret() {
    // Default actions come back before the descriptors close, so no handler writes to a closed
    // socket.
    for (const int signal : kSignaux) {
        std::signal(signal, SIG_DFL);
    }
    ::close(descripteurs[0]);
    ::close(descripteurs[1]);
    descripteurs[0] = descripteurs[1] = -1;
}
