#pragma once

#include <QIcon>
#include <QImage>

namespace ambrel {

// A bitmap resource by number (101 skin, 102 marker); a null image when there is none.
QImage LoadBitmapResource(int id);
// The colour-wheel icon in every size it is made in.
QIcon ApplicationIcon();

} // namespace ambrel
