#pragma once

#include <QString>
#include <chrono>
#include <functional>

class QObject;

namespace ambrel {

// What the clipboard held when asked.
struct ClipboardReading {
    enum class Kind {
        Text,
        NoText,
        // Longer than any text a colour is written in: not read.
        TooLong,
        // The program that owns the clipboard did not answer in time.
        NoAnswer,
    };
    Kind kind = Kind::NoText;
    QString text;
};

// Asks for the clipboard's text without waiting on the program that owns it. `answer` runs once, on this
// thread: at once where the clipboard is this program's own or the platform is not X11; otherwise when the
// owner has answered, or once `limit` has passed. Nothing runs once `context` has gone.
void RequestClipboardText(QObject& context, std::chrono::milliseconds limit,
                          std::function<void(const ClipboardReading&)> answer);

} // namespace ambrel
