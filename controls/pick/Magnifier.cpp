#include "controls/pick/Magnifier.h"

#include "colour/WebColorWriter.h"

#include <QFontDatabase>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ambrel {

namespace {

constexpr QRgb kBorder = 0xFF202020;
constexpr QRgb kInfoBackground = 0xFFF0F0F0;
constexpr QRgb kInfoText = 0xFF000000;
constexpr int kTextPixels = 13;

// Black on light colours, white on dark ones, so the frame shows whatever the centre pixel is.
QColor FrameColour(QRgb centre) {
    return qGray(centre) >= 128 ? Qt::black : Qt::white;
}

} // namespace

Magnifier::Magnifier(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(ViewSize());
    area_ = QImage(Span(), Span(), QImage::Format_RGB32);
    area_.fill(Qt::black);
    Render();
}

QSize Magnifier::ViewSize() {
    const int side = kSpan * kBlock + 2;
    return {side, side + kInfoHeight};
}

QSize Magnifier::sizeHint() const {
    return ViewSize();
}

void Magnifier::SetDeviceRatio(qreal ratio) {
    ratio_ = std::isfinite(ratio) && ratio > 0 ? ratio : 1;
    Render();
}

void Magnifier::SetArea(const QImage& area) {
    const int span = Span();
    QImage square(span, span, QImage::Format_RGB32);
    square.fill(Qt::black);
    {
        QPainter painter(&square);
        painter.drawImage(QPoint((span - area.width()) / 2, (span - area.height()) / 2), area);
    }
    area_ = square;
    Render();
    update();
}

QRgb Magnifier::CentrePixel() const {
    const int centre = area_.width() / 2;
    return area_.pixel(centre, centre);
}

void Magnifier::SetZoomBlock(int devicePixels) {
    zoomBlock_ = devicePixels == 0 ? 0 : std::clamp(devicePixels, kSmallestZoomBlock, kLargestZoomBlock);
    Render();
    update();
}

void Magnifier::SetSample(int side, QRgb mean) {
    sampleSide_ = std::max(1, side | 1);
    sampleMean_ = mean;
    Render();
    update();
}

int Magnifier::FirstBlockPixels() const {
    return std::max(kMinimumBlock, static_cast<int>(std::lround(kBlock * ratio_)));
}

int Magnifier::BlockPixels() const {
    return zoomBlock_ != 0 ? zoomBlock_ : FirstBlockPixels();
}

int Magnifier::Span() const {
    const int across = kSpan * FirstBlockPixels() / BlockPixels();
    return std::max(1, across % 2 == 1 ? across : across - 1);
}

QPoint Magnifier::ZoomOrigin() const {
    // The view's device width may exceed the blocks by a pixel or two at a fractional ratio, and by up to a
    // block's worth at a zoom: the blocks sit in the middle.
    const int spare = rendered_.width() - Span() * BlockPixels();
    return {spare / 2, spare / 2};
}

QRect Magnifier::CentreBlock() const {
    const int block = BlockPixels();
    const int centre = Span() / 2;
    return {ZoomOrigin() + QPoint(centre * block, centre * block), QSize(block, block)};
}

void Magnifier::Render() {
    const QSize logical = ViewSize();
    // At a ratio below 1 the blocks keep their least size and the view grows past its logical size.
    const int zoom = kSpan * FirstBlockPixels() + 2;
    const QSize device(
        std::max(static_cast<int>(std::lround(logical.width() * ratio_)), zoom),
        std::max(static_cast<int>(std::lround(logical.height() * ratio_)), zoom + kInfoHeight));
    if (rendered_.size() != device) {
        rendered_ = QImage(device, QImage::Format_RGB32);
    }
    rendered_.fill(kBorder);
    const int block = BlockPixels();
    const int span = std::min(Span(), area_.width());
    const QPoint origin = ZoomOrigin();
    QPainter painter(&rendered_);
    for (int y = 0; y < span; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(area_.constScanLine(y));
        for (int x = 0; x < span; ++x) {
            painter.fillRect(QRect(origin + QPoint(x * block, y * block), QSize(block, block)),
                             QColor(line[x]));
        }
    }
    // The frame lies on the neighbours' edge, so the blocks inside keep their colours whole. It surrounds
    // the square a take averages, the centre pixel alone at first.
    const QRgb centre = sampleSide_ > 1 ? sampleMean_ : CentrePixel();
    const int reach = sampleSide_ / 2 * block;
    const QRect shownArea(origin - QPoint(1, 1), QSize(span * block + 2, span * block + 2));
    const QRect around =
        CentreBlock().adjusted(-1 - reach, -1 - reach, 1 + reach, 1 + reach).intersected(shownArea);
    const QColor frame = FrameColour(centre);
    painter.fillRect(QRect(around.topLeft(), QSize(around.width(), 1)), frame);
    painter.fillRect(QRect(around.bottomLeft(), QSize(around.width(), 1)), frame);
    painter.fillRect(QRect(around.topLeft(), QSize(1, around.height())), frame);
    painter.fillRect(QRect(around.topRight(), QSize(1, around.height())), frame);

    // The information row: swatch, then the colour as text.
    // Below the blocks at their first size, wherever a zoom puts them.
    const int firstZoom = kSpan * FirstBlockPixels();
    const int top = (rendered_.width() - firstZoom) / 2 + firstZoom + 1;
    const QRect info(1, top, rendered_.width() - 2, rendered_.height() - top - 1);
    painter.fillRect(info, QColor(kInfoBackground));
    const int inset = static_cast<int>(std::lround(3 * ratio_));
    const int swatchSide = info.height() - 2 * inset;
    const QRect swatch(info.left() + inset, info.top() + inset, swatchSide, swatchSide);
    painter.fillRect(swatch, QColor(kBorder));
    painter.fillRect(swatch.adjusted(1, 1, -1, -1), QColor(centre));
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(static_cast<int>(std::lround(kTextPixels * ratio_)));
    painter.setFont(font);
    painter.setPen(QColor(kInfoText));
    const QRect text(swatch.right() + 1 + 2 * inset, info.top(), info.right() - swatch.right() - 2 * inset,
                     info.height());
    QString shown = QString::fromStdString(
        WriteWebColor(ComposeColor(qRed(centre), qGreen(centre), qBlue(centre)), WebNotation::Hex));
    if (sampleSide_ > 1) {
        shown += QStringLiteral("  %1\u00D7%1").arg(sampleSide_);
    }
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, shown);
}

void Magnifier::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QImage shown = rendered_;
    shown.setDevicePixelRatio(ratio_);
    painter.drawImage(QPoint(0, 0), shown);
}

} // namespace ambrel
