#pragma once

#include <QObject>
#include <array>
#include <csignal>

class QSocketNotifier;

namespace ambrel {

// SIGTERM, SIGINT and SIGHUP (how the system, a terminal or a logout ask a program to quit) delivered as a Qt
// signal on the event loop, while an object of this class lives. The handler only writes the signal's number
// into a pipe (no Qt call is safe inside a signal handler); the event loop reads it from there. One object at
// a time; the handlers that were there before come back when it goes.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Whether a signal has come that Received has not told yet: for work that runs inside the handling of one
    // signal and gives way to the next (a second Ctrl+C).
    [[nodiscard]] bool HasPending() const;

signals:
    void Received(int signalNumber);

private:
    void ReadPending();

    std::array<int, 2> pipe_{-1, -1};
    std::array<struct sigaction, 3> previous_{};
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace ambrel
