#include "platform/drawing/Resources.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace ambrel {

QImage ReadBuiltInImage(const QString& path, const char* format) {
    QImageReader reader(path, format);
    // Left on, Qt would ask every image plugin about the file before its own reader of the format.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage LoadBitmapResource(int id) {
    return ReadBuiltInImage(QStringLiteral(":/bitmaps/%1.bmp").arg(id), "bmp");
}

// The icon file's two images, 16 and 32 pixels, and nothing else: the desktop theme's larger, smoothed sizes
// are for the launcher alone. They are read from the PNGs of the same pixels: Qt reads PNG itself, while the
// icon file would load an image plugin and convert its colour and mask images at every start.
QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {16, 32}) {
        const QImage image = ReadBuiltInImage(QStringLiteral(":/icons/ambrel-%1.bmp").arg(size), "bmp");
        if (!image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon;
}

} // namespace ambrel
