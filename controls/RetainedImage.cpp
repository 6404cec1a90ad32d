#include "controls/RetainedImage.h"

#include "platform/drawing/Drawing.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cstring>
#include <utility>

namespace ambrel {

void ResizeRetainedImage(Surface& image, std::int32_t width, std::int32_t height, ColorRef fill) {
    if (image.Width() == width && image.Height() == height) {
        return;
    }
    Surface resized(width, height);
    resized.Fill(fill);
    DeviceContext to(resized);
    DeviceContext from(image);
    BitBlt(&to, 0, 0, image.Width(), image.Height(), &from, 0, 0);
    image = std::move(resized);
}

RetainedImageWidget::RetainedImageWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RetainedImageWidget::FitImage(ColorRef fill) {
    ResizeRetainedImage(image_, width(), height(), fill);
}

// The image's pixels are opaque, so they read the same in each of these formats.
bool RetainedImageWidget::CopyInto(const QRegion& region) const {
    const QImage& image = image_.Image();
    QPoint offset;
    QPaintDevice* device = redirected(&offset);
    if (device == nullptr || device->devType() != QInternal::Image ||
        !image.rect().contains(region.boundingRect())) {
        return false;
    }
    auto* target = static_cast<QImage*>(device);
    const QImage::Format format = target->format();
    if (target->devicePixelRatio() != 1.0 ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied &&
         format != QImage::Format_ARGB32)) {
        return false;
    }
    // A redirected widget is painted at its point minus the offset.
    const QRegion onTarget = region.translated(-offset) & target->rect();
    const qsizetype stride = target->bytesPerLine();
    uchar* const bits = target->bits();
    for (const QRect& rect : onTarget) {
        const auto bytes = static_cast<std::size_t>(rect.width()) * 4;
        const QPoint from = rect.topLeft() + offset;
        for (int y = 0; y < rect.height(); ++y) {
            std::memcpy(bits + (rect.top() + y) * stride + std::size_t{4} * rect.left(),
                        image.constScanLine(from.y() + y) + std::size_t{4} * from.x(), bytes);
        }
    }
    return true;
}

void RetainedImageWidget::paintEvent(QPaintEvent* event) {
    BeforePaint();
    if (CopyInto(event->region())) {
        return;
    }
    QPainter painter(this);
    const QRect dirty = event->rect();
    if (!image_.Image().rect().contains(dirty)) {
        painter.fillRect(dirty, Qt::black);
    }
    painter.drawImage(dirty.topLeft(), image_.Image(), dirty);
}

void RetainedImageWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) {
        PaletteChanged();
    }
    QWidget::changeEvent(event);
}

} // namespace ambrel
