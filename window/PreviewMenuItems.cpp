#include "controls/PictureBox.h"
#include "window/Form1.h"
#include "window/PreviewMenu.h"

#include <QCoreApplication>

namespace ambrel {

// The preview's own clicks keep their meaning; the right button, which does nothing there, opens the menu.
void Form1::ConnectPreviewMenu() {
    previewMenu_ = std::make_unique<PreviewMenu>(*this);
    previewMenu_->AddItem(
        QCoreApplication::translate("PreviewMenu", "Взять цвет с экрана"), [this] { PickScreenColor(); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    ConnectColorTextItems(*previewMenu_);
    ConnectContrastItem(*previewMenu_);
    ConnectHistoryItems(*previewMenu_);
    ConnectPaletteItems(*previewMenu_);

    PictureBox* preview = ui_.picColor;
    preview->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(preview, &QWidget::customContextMenuRequested, this,
            [this, preview](const QPoint& at) { previewMenu_->Popup(preview->mapToGlobal(at)); });
}

} // namespace ambrel
