#pragma once

#include "colour/ColorValue.h"
#include "controls/RetainedImage.h"
#include "platform/drawing/PropertyBag.h"

#include <QWidget>
#include <cstdint>

namespace ambrel {

// Colour swatch: a fill of BackColor inside a 3-D edge chosen by Frame. Reports every press with itself.
class CBox : public RetainedImageWidget {
    Q_OBJECT
    // For a form designer: the property and its description (see platform/PropertyDescription.h).
    Q_PROPERTY(uint BackColor READ BackColor WRITE BackColor)
    Q_CLASSINFO("BackColor.Description",
                "Returns/sets the background color used to display text and graphics in an object.")

public:
    explicit CBox(QWidget* parent = nullptr);

    // As stored: a system colour reads back as its reference; it is translated when painted.
    [[nodiscard]] ColorRef BackColor() const { return backColor_; }
    void BackColor(ColorRef New_BackColor);
    [[nodiscard]] std::uint8_t Frame() const { return frame_; }
    void Frame(std::uint8_t New_Frame);

    void InitProperties();
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

signals:
    void MouseDown(ambrel::CBox* Obj);
    void PropertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // System colours follow the desktop: the swatch repaints from the live palette.
    void PaletteChanged() override { DrawBox(); }

private:
    void DrawBox();

    ColorRef backColor_ = 0x8000000F;
    std::uint8_t frame_ = 2;
};

} // namespace ambrel
