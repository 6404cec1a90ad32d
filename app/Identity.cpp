#include "app/Identity.h"

#include "resources/Version.h"

#include <QGuiApplication>

namespace ambrel {

void SetApplicationIdentity() {
    QCoreApplication::setApplicationName(QLatin1String(version::kProductName));
    QCoreApplication::setApplicationVersion(QLatin1String(version::kVersionText));
    QCoreApplication::setOrganizationName(QLatin1String(version::kProductName));
    // Lets the desktop match the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(AMBREL_APP_ID));
}

} // namespace ambrel
