#include "platform/Resources.h"

#include <QString>

namespace ambrel {

QImage LoadBitmapResource(int id) {
    return QImage(QStringLiteral(":/bitmaps/%1.bmp").arg(id));
}

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 128}) {
        icon.addFile(QStringLiteral(":/icons/ambrel-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace ambrel
