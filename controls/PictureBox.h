#pragma once

#include "colour/ColorValue.h"
#include "controls/RetainedImage.h"
#include "platform/drawing/Rect.h"

#include <QWidget>
#include <optional>

namespace ambrel {

// A picture box with a persistent image: drawing goes to an off-screen image that survives repaints and
// shows on Refresh. Coordinates are pixels unless a user scale is set.
class PictureBox : public RetainedImageWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    [[nodiscard]] ColorRef BackColor() const { return backColor_; }
    // Clears the persistent image to the colour (system colours translated now).
    void BackColor(ColorRef New_BackColor);
    // For a box that its children cover whole, as a tab page under its frame: it holds no image until
    // something draws on it or it is painted, and then makes one in its back colour. Until then Image() is
    // null.
    void DeferImage();

    // Device context of the persistent image; stays the same for the box's life.
    [[nodiscard]] DcHandle hDC();
    [[nodiscard]] Rect ClientRect() const;

    // The user scale: the client area spans width x height units, origin at the top left. Sizes that are not
    // positive and finite go back to the pixel scale.
    void SetUserScale(double width, double height);
    [[nodiscard]] double ScaleWidth() const;
    [[nodiscard]] double ScaleHeight() const;
    // A filled box from (x1, y1) to (x2, y2) in user units: pixel = round(unit * width / ScaleWidth), halves
    // to even; the box covers [px1, px2) x [py1, py2) whichever corner comes first.
    void FillUserRect(double x1, double y1, double x2, double y2, ColorRef colour);

    // Shows the persistent image now (a synchronous repaint).
    void Refresh();

    // A position the box shows, such as a marker's step on a bar, as a screen reader reads it.
    struct ValueReport {
        int value;
        int minimum;
        int maximum;
        bool operator==(const ValueReport&) const = default;
    };
    // The value is kept within the range; screen readers hear of each change.
    void ReportValue(int value, int minimum, int maximum);
    [[nodiscard]] const std::optional<ValueReport>& ReportedValue() const { return reportedValue_; }

    QSize sizeHint() const override;

signals:
    // Button and shift codes as in MouseArgs.h; position in user units (pixels without a user scale). A move
    // reports the buttons held, a press or release the button that changed.
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);

protected:
    void BeforePaint() override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Keeps the image at the widget's size; hidden widgets get no resize event until they are shown.
    void FollowSize();
    [[nodiscard]] bool HasUserScale() const;
    [[nodiscard]] QPointF ToUserUnits(const QPointF& pixels) const;

    // The image is made when first needed (DeferImage).
    void NeedImage();

    ColorRef backColor_ = 0x00FFFFFF;
    bool imageDeferred_ = false;
    double scaleWidth_ = 0;
    double scaleHeight_ = 0;
    std::optional<ValueReport> reportedValue_;
};

} // namespace ambrel
