#include "window/FrameBox.h"

#include <QPainter>

namespace ambrel {

namespace {

constexpr int kCaptionLeft = 6;
constexpr int kCaptionPadding = 2;

} // namespace

FrameBox::FrameBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
    setAutoFillBackground(true);
}

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    const int right = width() - 1;
    const int bottom = height() - 1;
    // Etched: a shadow line with a highlight line one pixel below and to the right of it.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(0, lineY, right - 1, bottom - lineY - 1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(1, lineY + 1, right - 2, lineY + 1);
    painter.drawLine(1, lineY + 1, 1, bottom - 1);
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, lineY, right, bottom);

    if (title().isEmpty()) {
        return;
    }
    const int textWidth = metrics.horizontalAdvance(title());
    const QRect caption(kCaptionLeft, 0, textWidth + 2 * kCaptionPadding, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption.adjusted(kCaptionPadding, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, title());
}

} // namespace ambrel
