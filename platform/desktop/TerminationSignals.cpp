#include "platform/desktop/TerminationSignals.h"

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace ambrel {

namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

// The one thing a signal handler may reach: where it writes. A handler knows no object, so this is global.
std::atomic<int> g_wakeFd{-1}; // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void OnSignal(int number) {
    const int savedErrno = errno;
    const int fd = g_wakeFd.load();
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(number);
        // A full pipe already holds a wake-up: nothing is lost by dropping this one.
        static_cast<void>(::write(fd, &byte, 1));
    }
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (::pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        pipe_ = {-1, -1};
        return;
    }
    g_wakeFd.store(pipe_[1]);
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::ReadPending);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &action, &previous_[i]);
    }
}

TerminationSignals::~TerminationSignals() {
    if (pipe_[0] < 0) {
        return;
    }
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &previous_[i], nullptr);
    }
    g_wakeFd.store(-1);
    // The notifier (a child) goes after this body; it must not watch the closed pipe meanwhile.
    notifier_->setEnabled(false);
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

bool TerminationSignals::HasPending() const {
    if (pipe_[0] < 0) {
        return false;
    }
    pollfd wake{pipe_[0], POLLIN, 0};
    return ::poll(&wake, 1, 0) > 0 && (wake.revents & POLLIN) != 0;
}

void TerminationSignals::ReadPending() {
    unsigned char number = 0;
    while (::read(pipe_[0], &number, 1) == 1) {
        emit Received(number);
    }
}

} // namespace ambrel
