#include "window/FrameBox.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace ambrel {

namespace {

constexpr int kCaptionLeft = 6;
constexpr int kCaptionPadding = 2;

} // namespace

FrameBox::FrameBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
    setAutoFillBackground(true);
}

const FrameBox::Measure& FrameBox::Measured() {
    if (!measured_ || measure_.caption != title()) {
        const QFontMetrics metrics(font());
        measure_.caption = title();
        measure_.lineY = metrics.height() / 2;
        measure_.captionBox =
            measure_.caption.isEmpty()
                ? QRect()
                : QRect(kCaptionLeft, 0, metrics.horizontalAdvance(measure_.caption) + 2 * kCaptionPadding,
                        metrics.height());
        measured_ = true;
    }
    return measure_;
}

void FrameBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        measured_ = false;
    }
    QGroupBox::changeEvent(event);
}

void FrameBox::paintEvent(QPaintEvent* event) {
    const Measure& measure = Measured();
    const int lineY = measure.lineY;
    const int right = width() - 1;
    const int bottom = height() - 1;
    // Most repaints are of the background under a control inside: the lines two pixels in from every edge
    // and the caption are all this paints over the background Qt has filled.
    const QRect insideTheLines(2, lineY + 2, width() - 4, height() - lineY - 4);
    if (insideTheLines.contains(event->rect()) && !measure.captionBox.intersects(event->rect())) {
        return;
    }

    QPainter painter(this);
    // A painter takes the application's direction, not the frame's: the caption stays where it is placed.
    painter.setLayoutDirection(layoutDirection());
    // Etched: a shadow line with a highlight line one pixel below and to the right of it. The lines are
    // filled as one-pixel rectangles: the painter strokes a line pixel by pixel through the clip of the
    // controls inside, a tenth of a millisecond for each frame, and fills a rectangle a row at a time.
    const auto line = [&painter](int x1, int y1, int x2, int y2, const QColor& colour) {
        painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), colour);
    };
    const QColor shadow = palette().color(QPalette::Dark);
    line(0, lineY, right - 1, lineY, shadow);
    line(0, bottom - 1, right - 1, bottom - 1, shadow);
    line(0, lineY, 0, bottom - 1, shadow);
    line(right - 1, lineY, right - 1, bottom - 1, shadow);
    const QColor highlight = palette().color(QPalette::Light);
    line(1, lineY + 1, right - 2, lineY + 1, highlight);
    line(1, lineY + 1, 1, bottom - 1, highlight);
    line(0, bottom, right, bottom, highlight);
    line(right, lineY, right, bottom, highlight);

    if (measure.captionBox.isNull()) {
        return;
    }
    painter.fillRect(measure.captionBox, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(measure.captionBox.adjusted(kCaptionPadding, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     measure.caption);
}

} // namespace ambrel
