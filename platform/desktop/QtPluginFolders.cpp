/*
 * Drops the executable's directory from the list Qt searches for plug-ins.
 */
#include "platform/desktop/QtPluginFolders.h"

#include <QCoreApplication>

namespace ambrel {

void KeepExecutableFolderOutOfPluginPaths() {
    QCoreApplication::removeLibraryPath(QCoreApplication::applicationDirPath());
}

} // namespace ambrel
