#include "window/AboutText.h"

#include "platform/files/FileBytes.h"
#include "platform/files/SettingsLocation.h"
#include "resources/InstallPaths.h"
#include "resources/Version.h"

namespace ambrel {

namespace {

constexpr int kRuleLength = 61;

} // namespace

FilePath ChooseUserGuide(const FilePath& exeDir, const FilePath& programFolder,
                         const FilePath& installedGuide, const FilePath& sourceGuide) {
    if (IsInstalledProgramFolder(exeDir, {programFolder})) {
        return installedGuide;
    }
    if (KindOf(sourceGuide) != FileKind::File && KindOf(installedGuide) == FileKind::File) {
        return installedGuide;
    }
    return sourceGuide;
}

FilePath UserGuide() {
    // Through QString: the paths stay whole in the program's data, where the package check finds the guide's.
    return ChooseUserGuide(ExecutableFolder(), QString::fromUtf8(install::kProgramFolder),
                           QString::fromUtf8(install::kUserGuide),
                           QString::fromUtf8(install::kSourceUserGuide));
}

QStringList AboutLines(int major, int minor, const FilePath& guide) {
    return {
        QStringLiteral("Ambrel v. %1.%2").arg(major).arg(minor),
        QStringLiteral("Written by the Ambrel developers; reach them through the project's issue tracker"),
        QStringLiteral("Copyright (C) 2026 the Ambrel developers"),
        QStringLiteral("See readme.html for more information."),
        QString(kRuleLength, QLatin1Char('-')),
        QStringLiteral("Ambrel user guide: %1").arg(guide.ToQString()),
    };
}

QString AboutText() {
    // Lines end in a line feed alone, the line break of this platform.
    return AboutLines(version::kMajor, version::kMinor).join(QLatin1Char('\n'));
}

} // namespace ambrel
