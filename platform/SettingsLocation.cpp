/*
 * Picks the path of the settings file: the executable's folder is tried first, and the per-user
 * configuration folder is the fallback.
 */
#include "platform/SettingsLocation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace ambrel {

QString SettingsPathInFolder(const QString& folder) {
    const QString separator = folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
    return folder + separator + QStringLiteral("Ostrel.ini");
}

QString ChooseSettingsPath(const QString& exeDir, const QString& configDir) {
    QString beside = SettingsPathInFolder(exeDir);
    const QFileInfo folder(exeDir);
    // An existing file wins even where the folder is read-only; otherwise isDir keeps a missing
    // folder or a plain file from being chosen.
    if (QFileInfo::exists(beside) || (folder.isDir() && folder.isWritable())) {
        return beside;
    }
    return SettingsPathInFolder(configDir);
}

QString SettingsFilePath() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return ChooseSettingsPath(QCoreApplication::applicationDirPath(), config + QStringLiteral("/Ambrel"));
}

} // namespace ambrel
