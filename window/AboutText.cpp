#include "window/AboutText.h"

#include "resources/InstallPaths.h"
#include "resources/Version.h"

namespace ambrel {

namespace {

constexpr int kRuleLength = 61;

} // namespace

QStringList AboutLines(int major, int minor) {
    return {
        QStringLiteral("Ambrel v. %1.%2").arg(major).arg(minor),
        QStringLiteral("Written by the Ambrel developers; reach them through the project's issue tracker"),
        QStringLiteral("Copyright (C) 2026 the Ambrel developers"),
        QStringLiteral("See readme.html for more information."),
        QString(kRuleLength, QLatin1Char('-')),
        QStringLiteral("Ambrel user guide: %1").arg(QString::fromUtf8(install::kUserGuide)),
    };
}

QString AboutText() {
    // Lines end in a line feed alone, the line break of this platform.
    return AboutLines(version::kMajor, version::kMinor).join(QLatin1Char('\n'));
}

} // namespace ambrel
