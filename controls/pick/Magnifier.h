#pragma once

#include <QImage>
#include <QWidget>

namespace ambrel {

// An enlarged view of the device pixels around the pointer: an odd number of pixels across, each a square
// block with no smoothing, a one-pixel frame around the centre pixel (or the square of pixels a take
// averages), and below them the colour a take would give as a swatch and as "#rrggbb". It is drawn in device
// pixels, so every block has the same size on a screen of any ratio. Zooming changes the blocks' size and
// the number of pixels shown, never the view's size on the screen.
class Magnifier : public QWidget {
    Q_OBJECT

public:
    // Device pixels across the view at the blocks' first size.
    static constexpr int kSpan = 11;
    // A block's first side in logical pixels: kBlock * ratio device pixels, at least kMinimumBlock.
    static constexpr int kBlock = 12;
    static constexpr int kMinimumBlock = 11;
    // The sizes a zoom can give a block, in device pixels.
    static constexpr int kSmallestZoomBlock = 6;
    static constexpr int kLargestZoomBlock = 24;
    static constexpr int kInfoHeight = 22;

    explicit Magnifier(QWidget* parent = nullptr);

    // The Span() x Span() device pixels around the hot spot; another size is cropped or padded about its
    // centre.
    void SetArea(const QImage& area);
    [[nodiscard]] QRgb CentrePixel() const;
    // The ratio of the screen the view is shown on; 1 for anything that is not a positive finite number.
    void SetDeviceRatio(qreal ratio);
    [[nodiscard]] qreal DeviceRatio() const { return ratio_; }
    // A block's side in device pixels, held to kSmallestZoomBlock..kLargestZoomBlock; 0 for the first size.
    void SetZoomBlock(int devicePixels);
    [[nodiscard]] int BlockPixels() const;
    // Device pixels across the view: as many whole blocks as the first size's fit, an odd number.
    [[nodiscard]] int Span() const;
    // The side of the square a take averages (1, 3, 5 or 7) and its mean, which the swatch and the text show
    // instead of the centre pixel when the side is above 1, with the size beside them.
    void SetSample(int side, QRgb mean);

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
    [[nodiscard]] int FirstBlockPixels() const;
    [[nodiscard]] QPoint ZoomOrigin() const;

    QImage area_;
    QImage rendered_;
    qreal ratio_ = 1;
    int zoomBlock_ = 0;
    int sampleSide_ = 1;
    QRgb sampleMean_ = 0;
};

} // namespace ambrel
