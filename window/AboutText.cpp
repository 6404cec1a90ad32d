#include "window/AboutText.h"

#include "resources/InstallPaths.h"
#include "resources/Version.h"

#include <QCoreApplication>

namespace ambrel {

namespace {

constexpr int kRuleLength = 61;

} // namespace

// Written in English, the box's design language: under Russian the lines stay as they are. The first line,
// name and version, reads the same in every language.
QStringList AboutLines(int major, int minor) {
    return {
        QStringLiteral("Ambrel v. %1.%2").arg(major).arg(minor),
        QCoreApplication::translate(
            "AboutText", "Written by the Ambrel developers; reach them through the project's issue "
                         "tracker"),
        QCoreApplication::translate("AboutText", "Copyright (C) 2026 the Ambrel developers"),
        QCoreApplication::translate("AboutText", "See readme.html for more information."),
        QString(kRuleLength, QLatin1Char('-')),
        QCoreApplication::translate("AboutText", "Ambrel user guide: %1")
            .arg(QString::fromUtf8(install::kUserGuide)),
    };
}

QString AboutText() {
    // Lines end in a line feed alone, the line break of this platform.
    return AboutLines(version::kMajor, version::kMinor).join(QLatin1Char('\n'));
}

} // namespace ambrel
