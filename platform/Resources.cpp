#include "platform/Resources.h"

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

QList<QImage> ReadBuiltInImages(const QString& path, const char* format) {
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    QList<QImage> images;
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        const QImage image = reader.read();
        if (!image.isNull()) {
            images.append(image);
        }
    }
    return images;
}

// The icon file's two images, 16 and 32 pixels, and nothing else: the desktop theme's larger, smoothed sizes
// are for the launcher alone.
QIcon ApplicationIcon() {
    QIcon icon;
    for (const QImage& image : ReadBuiltInImages(QStringLiteral(":/icons/ambrel.ico"), "ico")) {
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace ambrel
