#include "window/ColorChooser.h"

#include <QColor>
#include <QColorDialog>

namespace ambrel {

std::optional<ColorRef> ChooseColorInDialog(ColorRef initial, QWidget* parent) {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    SplitColor(initial, red, green, blue);
    QColorDialog dialog(QColor(red, green, blue), parent);
    // Qt's own dialog always shows the custom colours beside the full editor; a desktop's dialog may not.
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QColor chosen = dialog.selectedColor();
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return ComposeColor(chosen.red(), chosen.green(), chosen.blue());
}

} // namespace ambrel
