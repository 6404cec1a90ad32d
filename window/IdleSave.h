#pragma once

#include "window/SettingsKeys.h"

#include <QTimer>
#include <chrono>
#include <functional>

namespace ambrel {

// Writes the settings once they have stayed the same for a while after a change, so that an end that runs
// none of the program's code (SIGKILL, a compositor that goes away and takes the program with it, a power
// cut) loses at most that while. The write itself is the one the exit makes.
class IdleSave {
public:
    using Snapshot = std::function<SettingValues()>;
    using Write = std::function<bool(const SettingValues&)>;

    IdleSave(Snapshot current, Write write, std::chrono::milliseconds stillFor);

    // The values now are the ones the file holds (after start-up): nothing to write until they change.
    void Settle();
    // After anything that may have changed a setting: a change starts the wait again.
    void Notice();
    // No further write (the exit writes the settings itself).
    void Stop();

    [[nodiscard]] bool IsWaiting() const { return timer_.isActive(); }

private:
    void WriteIfChanged();

    Snapshot current_;
    Write write_;
    QTimer timer_;
    bool stopped_ = true;
    SettingValues seen_{};
    SettingValues saved_{};
};

} // namespace ambrel
