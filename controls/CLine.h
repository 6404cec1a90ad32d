#pragma once

#include "controls/RetainedImage.h"
#include "platform/drawing/PropertyBag.h"

#include <QWidget>
#include <cstdint>

namespace ambrel {

// The line's thickness in pixels: 2 pixels' worth of twips at the given twips per pixel, shown in whole
// pixels again; 2 at any dots per inch.
int LineThicknessPixels(double twipsPerPixel);

// Etched separator line, exactly 2 pixels thick: horizontal for Orientation 0, vertical otherwise.
class CLine : public RetainedImageWidget {
    Q_OBJECT

public:
    explicit CLine(QWidget* parent = nullptr);

    [[nodiscard]] std::int32_t Orientation() const { return orientation_; }
    void Orientation(std::int32_t New_Orientation);

    void InitProperties();
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

signals:
    void PropertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The etched colours are system colours: they are drawn again from the live palette.
    void PaletteChanged() override;

private:
    void DrawLine();

    std::int32_t orientation_ = 0;
};

} // namespace ambrel
