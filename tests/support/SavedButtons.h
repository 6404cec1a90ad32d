#pragma once

#include "platform/drawing/PropertyBag.h"

#include <QString>

namespace ambrel::test {

// The saved properties of the main window's buttons, under the lower-case names they were saved with:
// "textcolor" 657930, "textcolorpressed" 15921906, both pressed offsets 0 and Tahoma 8.25 pt.
PropertyBag MainWindowButtonBag(const QString& caption);

} // namespace ambrel::test
