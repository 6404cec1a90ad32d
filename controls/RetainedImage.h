#pragma once

#include "colour/ColorValue.h"
#include "platform/drawing/Surface.h"

#include <QWidget>
#include <cstdint>

namespace ambrel {

// Brings a control's retained image to a new size: what fits keeps its pixels, new area takes the fill
// colour. The Surface object itself stays, so device contexts over it remain valid.
void ResizeRetainedImage(Surface& image, std::int32_t width, std::int32_t height, ColorRef fill);

// A control that shows one retained image: drawing goes to the image, which survives repaints and is what a
// paint shows. Where the image does not reach (a new size not drawn yet) the control shows black, never stale
// pixels. The controls add only what is theirs: how they draw, and when.
class RetainedImageWidget : public QWidget {
    Q_OBJECT

public:
    explicit RetainedImageWidget(QWidget* parent = nullptr);

    // The image as shown.
    [[nodiscard]] const Surface& Image() const { return image_; }

protected:
    [[nodiscard]] Surface& Canvas() { return image_; }
    // Device context of the image; stays the same for the control's life.
    [[nodiscard]] DcHandle CanvasDC() { return &dc_; }
    // The image at the control's size, as ResizeRetainedImage does.
    void FitImage(ColorRef fill);

    // Runs before each paint, to bring the image up to date.
    virtual void BeforePaint() {}
    // The desktop palette changed: a control drawn in system colours draws again.
    virtual void PaletteChanged() {}

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Surface image_;
    DeviceContext dc_{image_};
};

} // namespace ambrel
