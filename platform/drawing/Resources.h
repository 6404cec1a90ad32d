#pragma once

#include <QIcon>
#include <QImage>

class QString;

namespace ambrel {

// A built-in image read by the reader of its format alone ("bmp", "gif", "png"): no other image reader is
// asked about it, so only the readers that are needed are loaded. A null image when there is none.
QImage ReadBuiltInImage(const QString& path, const char* format);
// A bitmap resource by number (101 skin, 102 marker); a null image when there is none.
QImage LoadBitmapResource(int id);
// The colour-wheel icon: the two images of the icon file, 16 and 32 pixels.
QIcon ApplicationIcon();

} // namespace ambrel
