/*
 * Keeps a widget's picture in a Surface and paints from it. A paint first lets the subclass update
 * the image through BeforePaint, then copies just the dirty rectangles.
 */
#include "controls/RetainedImage.h"

#include "platform/drawing/Drawing.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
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
    // Moved into the caller's object rather than replacing it, which keeps the device context
    // bound to it usable.
    image = std::move(resized);
}

RetainedImageWidget::RetainedImageWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_StaticContents);
    // Qt erases no background for an opaque widget, so paintEvent has to cover each dirty pixel
    // itself, hence its black fill beyond the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RetainedImageWidget::FitImage(ColorRef fill) {
    ResizeRetainedImage(image_, width(), height(), fill);
}

void RetainedImageWidget::paintEvent(QPaintEvent* event) {
    BeforePaint();
    QPainter painter(this);
    const QImage& image = image_.Image();
    for (const QRect& dirty : event->region()) {
        if (!image.rect().contains(dirty)) {
            painter.fillRect(dirty, Qt::black);
        }
        painter.drawImage(dirty.topLeft(), image, dirty);
    }
}

void RetainedImageWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) {
        PaletteChanged();
    }
    QWidget::changeEvent(event);
}

} // namespace ambrel
