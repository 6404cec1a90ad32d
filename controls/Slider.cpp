#include "controls/Slider.h"

#include "controls/DirectPaint.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <utility>

namespace ambrel {

namespace {

// Whether every pixel the marks changed lies at least two pixels (an antialiased fringe and one more) from
// the rectangles: drawn in either order, marks and those rectangles then never meet.
bool ClearOf(const QImage& under, const QImage& marked, const QRect& groove, const QRect& handleBand) {
    const QRect nearGroove = groove.adjusted(-2, -2, 2, 2);
    const QRect nearHandle = handleBand.adjusted(-2, -2, 2, 2);
    for (int y = 0; y < under.height(); ++y) {
        const auto* before = reinterpret_cast<const QRgb*>(under.constScanLine(y));
        const auto* after = reinterpret_cast<const QRgb*>(marked.constScanLine(y));
        for (int x = 0; x < under.width(); ++x) {
            if (before[x] != after[x] && (nearGroove.contains(x, y) || nearHandle.contains(x, y))) {
                return false;
            }
        }
    }
    return true;
}

// The rows of a picture of `size` that the marks may touch over any pixels: those they change over black or
// over white (a pixel a mark covers at all comes out different over one of them), and two rows more on either
// side for an antialiased fringe too faint to show over either. Empty when the marks change nothing.
template <class DrawMarks> std::pair<int, int> MarkedRows(const QSize& size, const DrawMarks& drawMarks) {
    int first = size.height();
    int last = -1;
    for (const QRgb ground : {qRgb(0, 0, 0), qRgb(255, 255, 255)}) {
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(ground);
        drawMarks(picture);
        for (int y = 0; y < size.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            if (std::any_of(row, row + size.width(), [ground](QRgb pixel) { return pixel != ground; })) {
                first = std::min(first, y);
                last = std::max(last, y);
            }
        }
    }
    if (last < first) {
        return {0, 0};
    }
    return {std::max(0, first - 2), std::min(size.height() - 1, last + 2) + 1};
}

} // namespace

// Everything but a slider with tick marks goes to the application's style unchanged.
class RememberedTicksStyle final : public QProxyStyle {
public:
    explicit RememberedTicksStyle(const QString& key) : QProxyStyle(key) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_Slider || slider == nullptr || painter == nullptr ||
            (slider->subControls & SC_SliderTickmarks) == 0 ||
            !DrawWithRemembered(*slider, *painter, widget)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
        }
    }

    [[nodiscard]] Slider::TickCounts Counts() const { return counts_; }

private:
    // What the marks depend on besides the pixels under them: not the position.
    struct Key {
        DrawnLook look;
        Qt::Orientation orientation = Qt::Horizontal;
        int minimum = 0;
        int maximum = 0;
        int singleStep = 0;
        int pageStep = 0;
        int tickInterval = 0;
        int tickPosition = 0;
        bool upsideDown = false;
        bool operator==(const Key&) const = default;
    };

    static Key KeyOf(const QStyleOptionSlider& slider, const DirectArea& direct, const QPainter& painter) {
        return {LookOf(slider, direct, painter),
                slider.orientation,
                slider.minimum,
                slider.maximum,
                slider.singleStep,
                slider.pageStep,
                slider.tickInterval,
                static_cast<int>(slider.tickPosition),
                slider.upsideDown};
    }

    // One part of the slider drawn on a picture of its own, placed as the slider is on the screen.
    void DrawParts(const QStyleOptionSlider& slider, SubControls parts, QImage& picture, const QPainter& like,
                   const QWidget* widget) const {
        QStyleOptionSlider only = slider;
        only.subControls = parts;
        QPainter painter(&picture);
        painter.setRenderHints(like.renderHints());
        painter.translate(-slider.rect.topLeft());
        QProxyStyle::drawComplexControl(CC_Slider, &only, &painter, widget);
    }

    // Draws the slider, its marks copied where they were drawn before with the same key over the same pixels
    // and shown to lie clear of the groove and the handle; false when the style has to draw it all.
    bool DrawWithRemembered(const QStyleOptionSlider& slider, QPainter& painter,
                            const QWidget* widget) const {
        const std::optional<DirectArea> direct = DirectlyPainted(painter, slider.rect);
        // A slider's first paint, part of the start-up, is only drawn; the marks are remembered from the next
        // one on (Fusion's first picture of a groove gives the marks another colour, so a first comparison
        // seldom holds anyway).
        if (!direct || !paintedBefore_) {
            paintedBefore_ = true;
            ++counts_.drawn;
            return false;
        }
        QImage& target = *direct->target;
        const QRect& area = direct->area;
        const Key key = KeyOf(slider, *direct, painter);
        const SubControls rest = slider.subControls & ~SubControls(SC_SliderTickmarks);
        // Only the rows the marks may touch are remembered: elsewhere the style draws over the pixels under
        // the slider the same whether the marks were drawn or copied.
        const DirectArea rows{
            &target, QRect(area.left(), area.top() + rows_.first, area.width(), rows_.second - rows_.first)};
        const bool known = key == key_ && SamePixels(target, rows.area, under_);
        if (known && !marksApart_ && failures_ >= kTrials) {
            ++counts_.drawn;
            return false;
        }
        if (known && marksApart_) {
            PutPixels(painter, rows, slider.rect.topLeft() + QPoint(0, rows_.first), marked_);
            QStyleOptionSlider withoutMarks = slider;
            withoutMarks.subControls = rest;
            QProxyStyle::drawComplexControl(CC_Slider, &withoutMarks, &painter, widget);
            ++counts_.copied;
            return true;
        }

        // Drawn as the style draws it; then the marks alone over the same pixels, and the rest drawn over
        // those, which must come out the same. Not always the first time: Fusion draws the marks of a slider
        // in the colour of its groove's outline while it first builds its picture of the groove, so the
        // comparison is tried again on the next paints.
        QImage under = target.copy(area);
        QProxyStyle::drawComplexControl(CC_Slider, &slider, &painter, widget);
        QImage marked = under.copy();
        DrawParts(slider, SC_SliderTickmarks, marked, painter, widget);
        QImage split = marked.copy();
        DrawParts(slider, rest, split, painter, widget);
        const QPoint origin = slider.rect.topLeft();
        const QRect groove = subControlRect(CC_Slider, &slider, SC_SliderGroove, widget).translated(-origin);
        QRect handleBand = subControlRect(CC_Slider, &slider, SC_SliderHandle, widget).translated(-origin);
        // The handle moves along the whole slider.
        if (slider.orientation == Qt::Horizontal) {
            handleBand.setLeft(0);
            handleBand.setRight(area.width() - 1);
        } else {
            handleBand.setTop(0);
            handleBand.setBottom(area.height() - 1);
        }
        marksApart_ = SamePixels(target, area, split) && ClearOf(under, marked, groove, handleBand);
        failures_ = marksApart_ || !known ? (marksApart_ ? 0 : 1) : failures_ + 1;
        if (key != key_) {
            rows_ = MarkedRows(area.size(), [&](QImage& picture) {
                DrawParts(slider, SC_SliderTickmarks, picture, painter, widget);
            });
        }
        key_ = key;
        const QRect kept(0, rows_.first, area.width(), rows_.second - rows_.first);
        under_ = under.copy(kept);
        marked_ = marked.copy(kept);
        ++counts_.drawn;
        return true;
    }

    mutable Key key_;
    mutable QImage under_;
    mutable QImage marked_;
    // The rows of the slider under_ and marked_ hold, from the first to one past the last.
    mutable std::pair<int, int> rows_;
    mutable bool paintedBefore_ = false;
    mutable bool marksApart_ = false;
    // Comparisons that failed in a row for the key remembered; after kTrials the style draws it all.
    mutable int failures_ = 0;
    static constexpr int kTrials = 3;
    mutable Slider::TickCounts counts_;
};

Slider::Slider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent), style_(*this) {}

// The style is complete here.
Slider::~Slider() = default;

Slider::TickCounts Slider::Ticks() const {
    return style_.get() != nullptr ? style_.get()->Counts() : TickCounts{};
}

} // namespace ambrel
