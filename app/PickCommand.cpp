#include "app/PickCommand.h"

#include "colour/WebColorWriter.h"
#include "controls/ScreenColorPick.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <string>

namespace ambrel {

namespace {

void PrintLine(std::FILE* stream, const std::string& line) {
    std::fputs((line + '\n').c_str(), stream);
    std::fflush(stream);
}

void PrintFailure(const QString& message) {
    PrintLine(stderr, (QStringLiteral("ostrel: ") + message).toLocal8Bit().toStdString());
}

} // namespace

int PickFromCommandLine() {
    // The magnifier is the only window, and its closing must not end the run before the outcome is out.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const std::unique_ptr<ColorPickSession> pick = MakeScreenColorPick();
    QObject::connect(pick.get(), &ColorPickSession::Picked, [](ColorRef colour) {
        PrintLine(stdout, WriteWebColor(colour, WebNotation::Hex));
        QCoreApplication::exit(0);
    });
    QObject::connect(pick.get(), &ColorPickSession::Cancelled, [] {
        PrintFailure(QStringLiteral("цвет не взят: выбор отменён."));
        QCoreApplication::exit(1);
    });
    QObject::connect(pick.get(), &ColorPickSession::Failed, [](const QString& message) {
        PrintFailure(message);
        QCoreApplication::exit(1);
    });
    // Started from the event loop: an outcome that comes at once still finds the loop running to end.
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, pick.get(), [&pick] { pick->Start(); });
    start.start(0);
    return QCoreApplication::exec();
}

} // namespace ambrel
