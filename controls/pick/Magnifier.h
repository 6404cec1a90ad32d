#pragma once

#include <QImage>
#include <QWidget>

namespace ambrel {

// An enlarged view of the device pixels around the pointer: kSpan x kSpan pixels, each a square block with
// no smoothing, a one-pixel frame around the centre pixel, and below them the centre pixel as a swatch and as
// "#rrggbb". It is drawn in device pixels, so every block has the same size on a screen of any ratio.
class Magnifier : public QWidget {
    Q_OBJECT

public:
    // Device pixels across the view; odd, so that one pixel is the centre.
    static constexpr int kSpan = 11;
    // A block's side in logical pixels: kBlock * ratio device pixels, at least kMinimumBlock.
    static constexpr int kBlock = 12;
    static constexpr int kMinimumBlock = 11;
    static constexpr int kInfoHeight = 22;

    explicit Magnifier(QWidget* parent = nullptr);

    // The kSpan x kSpan device pixels around the hot spot; another size is cropped or padded about its
    // centre.
    void SetArea(const QImage& area);
    [[nodiscard]] QRgb CentrePixel() const;
    // The ratio of the screen the view is shown on; 1 for anything that is not a positive finite number.
    void SetDeviceRatio(qreal ratio);
    [[nodiscard]] qreal DeviceRatio() const { return ratio_; }

    // What the view shows, in device pixels, and where in it the centre pixel's block is.
    [[nodiscard]] const QImage& Rendered() const { return rendered_; }
    [[nodiscard]] QRect CentreBlock() const;

    // The view's size in logical pixels, the same at every ratio.
    [[nodiscard]] static QSize ViewSize();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Render();
    [[nodiscard]] int BlockPixels() const;
    [[nodiscard]] QPoint ZoomOrigin() const;

    QImage area_;
    QImage rendered_;
    qreal ratio_ = 1;
};

} // namespace ambrel
