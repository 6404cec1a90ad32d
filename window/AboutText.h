#pragma once

#include <QString>
#include <QStringList>

namespace ambrel {

// The six lines of the About box for a program version.
QStringList AboutLines(int major, int minor);
// The lines of the running program's version, one under the other.
QString AboutText();

} // namespace ambrel
