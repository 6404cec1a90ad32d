/*
 * Draws a text colour on its background so that the eye can judge the contrast. SetPair stores the
 * two colours and asks for a repaint; paintEvent fills the widget with the background and hands
 * the other colour to the painter for the size fixed at construction. sizeHint and PaintFull walk
 * the same sample lines with the same fonts and padding, so a change to the layout in one needs a
 * matching change in the other.
 */
#include "window/PairSample.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>

namespace ambrel {

namespace {

// The sizes the guidelines name: normal text, large text, and large text in bold.
constexpr int kNormalPoints = 14;
constexpr int kLargePoints = 18;
// The thinnest line that counts as a part of a user interface.
constexpr int kLineWidth = 3;
constexpr int kPadding = 8;

QFont SampleFont(const QFont& base, int points, bool bold) {
    QFont font(base);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

struct SampleLine {
    QString text;
    int points;
    bool bold;
};

std::array<SampleLine, 3> SampleLines() {
    return {{{PairSample::tr("Обычный текст, 14 пт"), kNormalPoints, false},
             {PairSample::tr("Крупный текст, 18 пт"), kLargePoints, false},
             {PairSample::tr("Крупный жирный текст, 14 пт"), kNormalPoints, true}}};
}

} // namespace

QColor QColorOf(ColorRef colour) {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    SplitColor(colour, red, green, blue);
    return {red, green, blue};
}

PairSample::PairSample(Size size, QWidget* parent) : QWidget(parent), size_(size) {
    // Qt no longer clears the widget before a paint, so paintEvent has to cover the whole
    // rectangle itself, as its fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PairSample::SetPair(ColorRef text, ColorRef background) {
    if (text == text_ && background == background_) {
        return;
    }
    text_ = text;
    background_ = background;
    update();
}

QSize PairSample::sizeHint() const {
    if (size_ == Size::Small) {
        const QFontMetrics metrics(SampleFont(font(), kNormalPoints, false));
        return {metrics.horizontalAdvance(QStringLiteral("Аа")) + 2 * kPadding, metrics.height() + kPadding};
    }
    int width = 0;
    int height = kPadding;
    for (const SampleLine& line : SampleLines()) {
        const QFontMetrics metrics(SampleFont(font(), line.points, line.bold));
        width = std::max(width, metrics.horizontalAdvance(line.text));
        height += metrics.height();
    }
    // One padding lies above the text; the other three and a caption line hold the row of shapes.
    // With a caption 16 high that is 40 pixels below the text, of which the circle takes 5 to 26.
    return {width + 2 * kPadding, height + 3 * kPadding + QFontMetrics(font()).height()};
}

void PairSample::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColorOf(background_));
    const QColor ink = QColorOf(text_);
    if (size_ == Size::Full) {
        PaintFull(painter, ink);
    } else {
        PaintSmall(painter, ink);
    }
    // A frame of the window's own, so that a background like the window's still has an edge.
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline reaches one past the width and height given, so the rectangle is reduced
    // by one to keep its right and bottom sides inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PairSample::PaintFull(QPainter& painter, const QColor& ink) const {
    painter.setPen(ink);
    int top = kPadding;
    for (const SampleLine& line : SampleLines()) {
        const QFont font = SampleFont(this->font(), line.points, line.bold);
        const QFontMetrics metrics(font);
        painter.setFont(font);
        painter.drawText(QRect(kPadding, top, width() - 2 * kPadding, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, line.text);
        top += metrics.height();
    }
    // The parts of an interface: a line and a filled circle, each as tall as a line of the caption font.
    const int rowHeight = QFontMetrics(font()).height() + kPadding;
    const int middle = top + kPadding / 2 + rowHeight / 2;
    painter.setRenderHint(QPainter::Antialiasing, false);
    // At a width of 200 the line covers x 8 to 91 and the circle starts at 108, a padding away
    // from the middle on either side.
    painter.fillRect(QRect(kPadding, middle - kLineWidth / 2, width() / 2 - 2 * kPadding, kLineWidth), ink);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    const int diameter = rowHeight - 2;
    painter.drawEllipse(QRect(width() / 2 + kPadding, middle - diameter / 2, diameter, diameter));
    painter.setRenderHint(QPainter::Antialiasing, false);
    // paintEvent draws its frame next with this painter, and a brush left set would fill the whole
    // sample with the ink.
    painter.setBrush(Qt::NoBrush);
}

void PairSample::PaintSmall(QPainter& painter, const QColor& ink) const {
    painter.setPen(ink);
    painter.setFont(SampleFont(font(), kNormalPoints, false));
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Аа"));
}

} // namespace ambrel
