#pragma once

#include <QApplication>
#include <QImage>
#include <QRect>
#include <QStyle>
#include <QWidget>
#include <memory>
#include <optional>

class QPainter;
class QStyleOption;

namespace ambrel {

// Where a painter puts its pixels straight into a 32-bit image (a window's raster backing store, a picture)
// with no transform but a whole-pixel offset and nothing outside `rect` (its coordinates) clipped away: the
// image, and `rect` on it. Only there can pixels painted once be remembered and copied back.
struct DirectArea {
    QImage* target;
    QRect area;
};
[[nodiscard]] std::optional<DirectArea> DirectlyPainted(QPainter& painter, const QRect& rect);

// Whether the area of the image holds the pixels kept.
[[nodiscard]] bool SamePixels(const QImage& image, const QRect& area, const QImage& kept);

// Puts pixels kept from the area back into it, as a painter drawing them at `at` (its coordinates, the area's
// top left) would: they were copied from the same image, so the rows are copied straight where the image is
// not shared (a painter working on it has it to itself), through the painter otherwise.
void PutPixels(QPainter& painter, const DirectArea& direct, const QPoint& at, const QImage& pixels);

// Whether the application's style draws each control from its option and the pixels under it alone (no
// animation, no style sheet), so that what it drew once may be copied.
[[nodiscard]] bool StillStyle();

// What any drawing of a style depends on besides its control's own fields and the pixels under it.
struct DrawnLook {
    QRect rect;
    QPoint offset;
    QStyle::State state;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    qint64 palette = 0;
    int hints = 0;
    bool operator==(const DrawnLook&) const = default;
};
[[nodiscard]] DrawnLook LookOf(const QStyleOption& option, const DirectArea& direct, const QPainter& painter);

// A style of a widget's own for the widget's life: the application's (when StillStyle() holds), with one part
// drawn from memory. Taken off the widget before it goes, so that the widget never holds a style that is
// gone.
template <class Style> class OwnStyle {
public:
    explicit OwnStyle(QWidget& widget) : widget_(widget) {
        if (StillStyle()) {
            style_ = std::make_unique<Style>(QApplication::style()->name());
            widget_.setStyle(style_.get());
        }
    }
    ~OwnStyle() {
        if (style_) {
            widget_.setStyle(nullptr);
        }
    }
    OwnStyle(const OwnStyle&) = delete;
    OwnStyle& operator=(const OwnStyle&) = delete;

    [[nodiscard]] const Style* get() const { return style_.get(); }

private:
    QWidget& widget_;
    std::unique_ptr<Style> style_;
};

} // namespace ambrel
