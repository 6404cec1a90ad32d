#include "window/SettingsGuard.h"

#include "window/Form1.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace ambrel {

SettingsGuard::SettingsGuard(Form1& window)
    : window_(window), exitHook_([&window] { window.SaveSettings(); }) {
    QObject::connect(&signals_, &TerminationSignals::Received, &window, [&window] { window.close(); });
    window.SetSaveInterruption([this] { return signals_.HasPending(); });
    // The session manager may still cancel the logout: the settings are written, the program goes on.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) { window.SaveSettings(); });
    // The end of the session quits the application; whatever way it is left, the settings are written first.
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, &window, [&window] { window.SaveSettings(); });
}

SettingsGuard::~SettingsGuard() {
    window_.SetSaveInterruption(nullptr);
}

} // namespace ambrel
