/*
 * Restarts a single-shot timer whenever a snapshot differs from the last one seen, and on timeout
 * writes the values if they differ from those last saved.
 */
#include "window/IdleSave.h"

#include <utility>

namespace ambrel {

IdleSave::IdleSave(Snapshot current, Write write, std::chrono::milliseconds stillFor)
    : current_(std::move(current)), write_(std::move(write)) {
    timer_.setSingleShot(true);
    timer_.setInterval(stillFor);
    QObject::connect(&timer_, &QTimer::timeout, [this] { WriteIfChanged(); });
}

void IdleSave::Settle() {
    seen_ = current_();
    saved_ = seen_;
    stopped_ = false;
    timer_.stop();
}

void IdleSave::Notice() {
    // Also true from construction until the first Settle, so earlier changes start no wait.
    if (stopped_) {
        return;
    }
    const SettingValues now = current_();
    if (now != seen_) {
        seen_ = now;
        timer_.start();
    }
}

void IdleSave::Stop() {
    stopped_ = true;
    timer_.stop();
}

void IdleSave::WriteIfChanged() {
    // Changed and changed back: the file already holds it.
    const SettingValues now = current_();
    if (now != saved_ && write_(now)) {
        saved_ = now;
    }
    // Moves on even after a failed write: saved_ stays behind, and the next try waits for another
    // change.
    seen_ = now;
}

} // namespace ambrel
