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
    // Etched: a shadow line with a highlight line one pixel below and to the right of it.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(0, lineY, right - 1, bottom - lineY - 1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(1, lineY + 1, right - 2, lineY + 1);
    painter.drawLine(1, lineY + 1, 1, bottom - 1);
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, lineY, right, bottom);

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
