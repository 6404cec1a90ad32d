#include "platform/desktop/QtStartGuard.h"

#include "platform/drawing/EchoedText.h"

#include <atomic>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace ambrel {

namespace {

// Qt's message handler is a plain function: it finds the guard here.
std::atomic<QtStartGuard*> activeGuard{nullptr};

// The first line of a message, with nothing that would break the one line or turn it (the message may
// name the platform or the display as the environment gave them).
QString FirstLine(const QString& text) {
    return EchoedText(text.section(QLatin1Char('\n'), 0, 0).trimmed());
}

} // namespace

QtStartGuard::QtStartGuard(std::string program) : program_(std::move(program)) {
    activeGuard = this;
    previous_ = qInstallMessageHandler(&QtStartGuard::Handle);
}

QtStartGuard::~QtStartGuard() {
    Release();
}

void QtStartGuard::Release() {
    if (released_) {
        return;
    }
    released_ = true;
    qInstallMessageHandler(previous_);
    activeGuard = nullptr;
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(mutex_);
        held.swap(held_);
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                         message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
}

void QtStartGuard::Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    QtStartGuard* guard = activeGuard;
    if (guard == nullptr) {
        return;
    }
    if (type == QtFatalMsg) {
        guard->GiveUp(text);
    }
    const auto orEmpty = [](const char* value) { return std::string(value != nullptr ? value : ""); };
    const std::lock_guard lock(guard->mutex_);
    guard->held_.push_back({type, orEmpty(context.file), context.line, orEmpty(context.function),
                            orEmpty(context.category), text});
}

void QtStartGuard::GiveUp(const QString& fatalText) {
    // Qt's reason is the platform's own warning before its fatal message ("could not connect to display"),
    // where it gave one; its fatal message says only that no platform started.
    QString reason = FirstLine(fatalText);
    {
        const std::lock_guard lock(mutex_);
        for (const HeldMessage& message : held_) {
            if (message.category.starts_with("qt.qpa")) {
                reason = FirstLine(message.text);
                break;
            }
        }
    }
    const std::string line =
        program_ + ": cannot open a display: " + reason.toLocal8Bit().toStdString() + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    // At once: the application object is half made, and nothing of the run is to be saved yet.
    ::_exit(1);
}

} // namespace ambrel
