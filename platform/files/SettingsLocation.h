#pragma once

#include "platform/files/FilePath.h"

namespace ambrel {

// "Ostrel.ini" in folder, with one "/" between them also when the folder is the root.
FilePath SettingsPathInFolder(const FilePath& folder);

// The settings file beside the executable; for a copy installed in a folder the user cannot write (and that
// holds no settings file of its own), the one in configDir instead.
FilePath ChooseSettingsPath(const FilePath& exeDir, const FilePath& configDir);

// The folder of the running executable, as the system names it (/proc/self/exe), whatever bytes it holds.
FilePath ExecutableFolder();

// $XDG_CONFIG_HOME/Ambrel, or ~/.config/Ambrel when that is not set, as bytes.
FilePath ConfigFolder();

// The settings file of this run: ChooseSettingsPath for ExecutableFolder() and ConfigFolder().
FilePath SettingsFilePath();

} // namespace ambrel
