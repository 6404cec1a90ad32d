#pragma once

#include "controls/DirectPaint.h"

#include <QSlider>

namespace ambrel {

// A slider that remembers its painted tick marks. Every move repaints the whole slider, and the marks (a
// line each, antialiased) cost more than the groove and the handle together, though they never change with
// the position. The slider keeps the pixels under it with the marks drawn on them, and copies them before the
// style draws the groove and the handle, wherever it has shown that the marks lie clear of both. The look is
// the style's own.
class Slider : public QSlider {
    Q_OBJECT

public:
    explicit Slider(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~Slider() override;

    // Marks drawn by the style and marks copied from the remembered ones, since the slider was made.
    struct TickCounts {
        int drawn = 0;
        int copied = 0;
    };
    [[nodiscard]] TickCounts Ticks() const;

private:
    // The application's style with the marks remembered; none where that style may draw differently over
    // time, and the slider then uses it directly.
    OwnStyle<class RememberedTicksStyle> style_;
};

} // namespace ambrel
