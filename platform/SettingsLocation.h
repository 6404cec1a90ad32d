#pragma once

#include <QString>

namespace ambrel {

// "Ostrel.ini" in folder, with one "/" between them also when the folder is the root.
QString SettingsPathInFolder(const QString& folder);

// The settings file beside the executable; for a copy installed in a folder the user cannot write (and that
// holds no settings file of its own), the one in configDir instead.
QString ChooseSettingsPath(const QString& exeDir, const QString& configDir);

// The settings file of this run: ChooseSettingsPath for the executable's folder and $XDG_CONFIG_HOME/Ambrel.
QString SettingsFilePath();

} // namespace ambrel
