// A stand-in desktop portal on the session bus for the end-to-end scenarios: "fake_portal '#rrggbb'" answers
// every PickColor with that colour, "fake_portal cancel" with the user's cancel. "ready" on standard output
// says it serves.
#include "tests/portal/FakePortal.h"

#include <QColor>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <chrono>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: fake_portal '#rrggbb' | cancel\n", stderr);
        return 2;
    }
    using ambrel::test::FakeScreenshotPortal;
    const QString what = QString::fromLocal8Bit(argv[1]);
    const QColor colour(what);
    if (what != QLatin1String("cancel") && !colour.isValid()) {
        std::fputs("fake_portal: not a colour\n", stderr);
        return 2;
    }
    FakeScreenshotPortal portal(
        what == QLatin1String("cancel")
            ? FakeScreenshotPortal::Cancel()
            : FakeScreenshotPortal::Colour(colour.redF(), colour.greenF(), colour.blueF()));
    // The portal of a scenario's step before may still hold the name for a moment after it was ended, longer
    // on a loaded machine: tried again for as long as a scenario's step waits (E2E_TIMEOUT, 30 s unless set).
    const int seconds =
        qEnvironmentVariableIsSet("E2E_TIMEOUT") ? qEnvironmentVariableIntValue("E2E_TIMEOUT") : 30;
    const QDeadlineTimer deadline{std::chrono::seconds(seconds)};
    bool serving = portal.Serve(QDBusConnection::sessionBus());
    while (!serving && !deadline.hasExpired()) {
        QThread::msleep(50);
        serving = portal.Serve(QDBusConnection::sessionBus());
    }
    if (!serving) {
        std::fputs("fake_portal: cannot serve on the session bus\n", stderr);
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
