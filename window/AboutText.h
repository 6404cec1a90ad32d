#pragma once

#include "platform/files/FilePath.h"

#include <QString>
#include <QStringList>

namespace ambrel {

// The user guide a copy of the program has: the installed one for the copy in the install prefix's program
// folder; for any other copy (the build folder, a copy moved elsewhere) the source tree's, unless only the
// installed one exists.
FilePath ChooseUserGuide(const FilePath& exeDir, const FilePath& programFolder,
                         const FilePath& installedGuide, const FilePath& sourceGuide);
// ChooseUserGuide for the running program and the paths this build was configured with.
FilePath UserGuide();

// The six lines of the About box for a program version, naming the guide.
QStringList AboutLines(int major, int minor, const FilePath& guide = UserGuide());
// The lines of the running program's version, one under the other.
QString AboutText();

} // namespace ambrel
