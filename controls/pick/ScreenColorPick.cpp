#include "controls/pick/ScreenColorPick.h"

#include "controls/pick/MagnifierPick.h"
#include "platform/desktop/PortalColorPick.h"
#include "platform/desktop/ScreenSource.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QWidget>

namespace ambrel {

namespace {

const QLatin1String kWayland("wayland");
const QLatin1String kX11("xcb");

// How the portal names a window of ours: only X11 windows have a name it understands without more protocol.
QString PortalParentWindow(const QWidget* window) {
    if (window == nullptr || QGuiApplication::platformName() != kX11) {
        return {};
    }
    return QStringLiteral("x11:%1").arg(window->window()->winId(), 0, 16);
}

} // namespace

PickMethod ChoosePickMethod(const QString& platformName, const QString& sessionType, bool portalOnBus) {
    if (platformName.startsWith(kWayland)) {
        return PickMethod::Portal;
    }
    if (platformName == kX11 && sessionType == kWayland && portalOnBus) {
        return PickMethod::Portal;
    }
    return PickMethod::Magnifier;
}

std::unique_ptr<ColorPickSession> MakeScreenColorPick(const QWidget* window) {
    const QString platform = QGuiApplication::platformName();
    const QString session = qEnvironmentVariable("XDG_SESSION_TYPE");
    // The bus is asked only where its answer can matter.
    const bool portalOnBus =
        platform == kX11 && session == kWayland && PortalOnBus(QDBusConnection::sessionBus());
    if (ChoosePickMethod(platform, session, portalOnBus) == PickMethod::Portal) {
        return std::make_unique<PortalColorPick>(QDBusConnection::sessionBus(), PortalParentWindow(window));
    }
    return std::make_unique<MagnifierPick>(DesktopScreenSource());
}

} // namespace ambrel
