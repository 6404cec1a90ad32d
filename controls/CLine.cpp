#include "controls/CLine.h"

#include "controls/RetainedImage.h"
#include "platform/Drawing.h"
#include "platform/Screen.h"
#include "platform/SystemColors.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace ambrel {

namespace {

constexpr std::int32_t kDefaultOrientation = 0;
// The control's own background, where the retained image grows.
constexpr ColorRef kBackColor = 0x8000000F;
constexpr int kThicknessPixels = 2;

ColorRef Background() {
    return TranslateDesktopColor(kBackColor).value_or(0);
}

} // namespace

int LineThicknessPixels(double twipsPerPixel) {
    // The size is set in twips, as the form lays out its controls; the form shows it in whole pixels. A twips
    // size too large for a double has no whole-pixel form: the line keeps its 2 pixels.
    const double twips = kThicknessPixels * twipsPerPixel;
    if (!std::isfinite(twips) || twipsPerPixel <= 0) {
        return kThicknessPixels;
    }
    return PixelsFromTwips(twips, twipsPerPixel);
}

CLine::CLine(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CLine::Orientation(std::int32_t New_Orientation) {
    orientation_ = New_Orientation;
    DrawLine();
    emit PropertyChanged(QStringLiteral("Orientation"));
}

void CLine::InitProperties() {
    orientation_ = kDefaultOrientation;
}

void CLine::ReadProperties(const PropertyBag& bag) {
    bool ok = false;
    const int value =
        bag.Read(QStringLiteral("Orientation"), QVariant(qint32{kDefaultOrientation})).toInt(&ok);
    orientation_ = ok ? value : kDefaultOrientation;
}

void CLine::WriteProperties(PropertyBag& bag) const {
    bag.Write(QStringLiteral("Orientation"), QVariant(qint32{orientation_}),
              QVariant(qint32{kDefaultOrientation}));
}

void CLine::DrawLine() {
    ResizeRetainedImage(image_, width(), height(), Background());
    Rect client{0, 0, width(), height()};
    const bool horizontal = orientation_ == 0;
    DrawEdge(&dc_, client, EDGE_ETCHED, horizontal ? BF_TOP : BF_LEFT);
    // Setting the size re-enters this routine when the size really changes; the inner pass draws at the
    // final size.
    const QSize fixed = horizontal ? QSize(width(), LineThicknessPixels(TwipsPerPixelY()))
                                   : QSize(LineThicknessPixels(TwipsPerPixelX()), height());
    if (fixed != size()) {
        resize(fixed);
        // A widget that is hidden, or still being shown, gets no resize event now: run the inner pass here.
        if (image_.Width() != width() || image_.Height() != height()) {
            DrawLine();
        }
    }
    repaint();
}

void CLine::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), image_.Image(), event->rect());
}

void CLine::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    DrawLine();
}

void CLine::changeEvent(QEvent* event) {
    // The etched colours are system colours: redraw them from the live palette.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) {
        image_.Fill(Background());
        DrawLine();
    }
    QWidget::changeEvent(event);
}

} // namespace ambrel
