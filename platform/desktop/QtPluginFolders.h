#pragma once

namespace ambrel {

// Qt's plug-ins come from Qt's own folder, not from the executable's: that folder holds the settings file,
// so it is writable by design, and a plug-in put there would run as the user. Qt adds the folder to its
// plug-in paths while the application object starts; once the object exists, this takes it out again for
// every plug-in loaded from then on.
void KeepExecutableFolderOutOfPluginPaths();

} // namespace ambrel
