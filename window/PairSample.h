#pragma once

#include "colour/ColorValue.h"

#include <QWidget>

namespace ambrel {

// A text colour on its background as the contrast window shows it. The full sample has text at normal size
// (14 pt) and at large size (18 pt, and 14 pt bold), a 3-pixel line and a filled circle for the contrast of
// a user interface's parts; the small one a few letters.
class PairSample : public QWidget {
    Q_OBJECT

public:
    enum class Size { Full, Small };
    PairSample(Size size, QWidget* parent);

    // Repaints only when the pair changes.
    void SetPair(ColorRef text, ColorRef background);
    [[nodiscard]] ColorRef Text() const { return text_; }
    [[nodiscard]] ColorRef Background() const { return background_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintFull(class QPainter& painter, const QColor& ink) const;
    void PaintSmall(class QPainter& painter, const QColor& ink) const;

    Size size_;
    ColorRef text_ = 0;
    ColorRef background_ = 0x00FFFFFFu;
};

// The Qt colour of a plain colour.
QColor QColorOf(ColorRef colour);

} // namespace ambrel
