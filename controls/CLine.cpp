#include "controls/CLine.h"

#include "platform/drawing/Drawing.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/SystemColors.h"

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

CLine::CLine(QWidget* parent) : RetainedImageWidget(parent) {}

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
    FitImage(Background());
    Rect client{0, 0, width(), height()};
    const bool horizontal = orientation_ == 0;
    DrawEdge(CanvasDC(), client, EDGE_ETCHED, horizontal ? BF_TOP : BF_LEFT);
    // Setting the size re-enters this routine when the size really changes; the inner pass draws at the
    // final size.
    const QSize fixed = horizontal ? QSize(width(), LineThicknessPixels(TwipsPerPixelY()))
                                   : QSize(LineThicknessPixels(TwipsPerPixelX()), height());
    if (fixed != size()) {
        resize(fixed);
        // A widget that is hidden, or still being shown, gets no resize event now: run the inner pass here.
        if (Image().Width() != width() || Image().Height() != height()) {
            DrawLine();
        }
    }
    repaint();
}

void CLine::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    DrawLine();
}

void CLine::PaletteChanged() {
    Canvas().Fill(Background());
    DrawLine();
}

} // namespace ambrel
