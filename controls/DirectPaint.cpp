/*
 * Lets a control's drawing be kept as pixels and copied back later in place of drawing it again.
 * DirectlyPainted finds the image and area behind a painter, or gives nothing when the painter's
 * state could make a plain copy differ from a drawing. That area is what PutPixels and LookOf work
 * from, and the four bytes a pixel counted by SamePixels and PutPixels match the 32-bit depth it
 * demands.
 */
#include "controls/DirectPaint.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOption>
#include <cstring>

namespace ambrel {

std::optional<DirectArea> DirectlyPainted(QPainter& painter, const QRect& rect) {
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster) {
        return std::nullopt;
    }
    QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) {
        return std::nullopt;
    }
    auto* target = static_cast<QImage*>(device);
    const QTransform& toDevice = painter.deviceTransform();
    // Scaling, a clip, opacity or another composition mode would each make the stored pixels
    // differ from the ones drawn, so one of them is enough to refuse.
    if (target->depth() != 32 || toDevice.type() > QTransform::TxTranslate || painter.hasClipping() ||
        painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
        return std::nullopt;
    }
    const QPoint offset(static_cast<int>(toDevice.dx()), static_cast<int>(toDevice.dy()));
    const QRect area = rect.translated(offset);
    const QRegion clip = engine->systemClip();
    // The casts drop fractions, so a shift of 10.5 becomes 10 and fails this comparison. An empty
    // system clip means that no clip is set, not that everything is hidden.
    if (offset != QPointF(toDevice.dx(), toDevice.dy()) || !target->rect().contains(area) ||
        (!clip.isEmpty() && !QRegion(area).subtracted(clip).isEmpty())) {
        return std::nullopt;
    }
    return DirectArea{target, area};
}

bool SamePixels(const QImage& image, const QRect& area, const QImage& kept) {
    if (kept.size() != area.size() || kept.format() != image.format()) {
        return false;
    }
    // Rows are compared one by one because the two images can have different row lengths in
    // memory.
    const auto bytes = static_cast<std::size_t>(area.width()) * 4;
    for (int y = 0; y < area.height(); ++y) {
        const uchar* shown = image.constScanLine(area.top() + y) + static_cast<std::size_t>(area.left()) * 4;
        if (std::memcmp(shown, kept.constScanLine(y), bytes) != 0) {
            return false;
        }
    }
    return true;
}

void PutPixels(QPainter& painter, const DirectArea& direct, const QPoint& at, const QImage& pixels) {
    QImage& target = *direct.target;
    // bits() on a shared image would first copy its data, so the raw path needs an image that is
    // not shared.
    if (target.isDetached() && pixels.format() == target.format() && pixels.size() == direct.area.size()) {
        const qsizetype stride = target.bytesPerLine();
        uchar* const first = target.bits() + direct.area.top() * stride + std::size_t{4} * direct.area.left();
        const auto bytes = static_cast<std::size_t>(direct.area.width()) * 4;
        for (int y = 0; y < direct.area.height(); ++y) {
            std::memcpy(first + y * stride, pixels.constScanLine(y), bytes);
        }
        return;
    }
    painter.save();
    // Source mode replaces the old pixels, alpha included, instead of blending over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, pixels);
    painter.restore();
}

DrawnLook LookOf(const QStyleOption& option, const DirectArea& direct, const QPainter& painter) {
    // With the option at (5, 5) and the area at (105, 25), the offset is (100, 20).
    return {option.rect,
            direct.area.topLeft() - option.rect.topLeft(),
            option.state,
            option.direction,
            option.palette.cacheKey(),
            static_cast<int>(painter.renderHints())};
}

bool StillStyle() {
    const QStyle* style = QApplication::style();
    if (style == nullptr || !qApp->styleSheet().isEmpty()) {
        return false;
    }
    const QString name = style->name();
    return name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

} // namespace ambrel
