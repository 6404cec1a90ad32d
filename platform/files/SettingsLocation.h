#pragma once

#include "platform/files/FilePath.h"

#include <vector>

namespace ambrel {

// "Ostrel.ini" in folder, with one "/" between them also when the folder is the root.
FilePath SettingsPathInFolder(const FilePath& folder);

// The folders of installed programs: the install prefix's program folder that this build was configured with,
// and the system's own program folders, which the package manager owns.
std::vector<FilePath> InstalledProgramFolders();

// Whether folder is one of programFolders, compared by the folders they name (/bin and /usr/bin are one on a
// merged system).
bool IsInstalledProgramFolder(const FilePath& folder, const std::vector<FilePath>& programFolders);

// The settings file beside the executable, as designed for a copy in a folder of its own (portable, or the
// build folder). An installed copy (its folder among programFolders) never writes into the install prefix,
// whoever runs it, and a copy in a folder the user cannot write (that holds no settings file of its own) has
// nowhere to write beside it: for both, the one in configDir.
FilePath ChooseSettingsPath(const FilePath& exeDir, const FilePath& configDir,
                            const std::vector<FilePath>& programFolders = InstalledProgramFolders());

// The folder of the running executable, as the system names it (/proc/self/exe), whatever bytes it holds.
FilePath ExecutableFolder();

// $XDG_CONFIG_HOME/Ambrel, or ~/.config/Ambrel when that is not set, as bytes.
FilePath ConfigFolder();

// The settings file of this run: ChooseSettingsPath for ExecutableFolder() and ConfigFolder().
FilePath SettingsFilePath();

} // namespace ambrel
