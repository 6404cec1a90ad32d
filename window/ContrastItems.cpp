#include "controls/MouseArgs.h"
#include "window/ContrastWindow.h"
#include "window/Form1.h"
#include "window/PreviewMenu.h"

namespace ambrel {

void Form1::ConnectContrastItem(PreviewMenu& menu) {
    menu.AddItem(
        tr("Контраст…"), [this] { OpenContrastWindow(); }, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
}

void Form1::OpenContrastWindow() {
    if (contrastWindow_ == nullptr) {
        // Made once and kept for the run, hidden while closed: it opens again where it was left.
        contrastWindow_ = new ContrastWindow(
            *this, [this](std::uint8_t textEnd, ColorRef colour) { TakeSuggestedText(textEnd, colour); });
        connect(this, &Form1::GradientEndsPainted, contrastWindow_,
                [this] { contrastWindow_->ShowPair(state_.GradientEnds, state_.ActiveEnd); });
    }
    contrastWindow_->ShowPair(state_.GradientEnds, state_.ActiveEnd);
    contrastWindow_->show();
    contrastWindow_->raise();
    contrastWindow_->activateWindow();
}

ContrastWindow* Form1::ContrastCheck() const {
    return contrastWindow_;
}

void Form1::TakeSuggestedText(std::uint8_t textEnd, ColorRef colour) {
    // With the roles swapped the text is the other end: it becomes the active one first, as a press on its
    // swatch makes it, so that the colour lands on it.
    if (textEnd != state_.ActiveEnd) {
        picGradClr_MouseDown(textEnd, kLeftButton, 0, 0, 0);
    }
    SetColor(colour, true, true);
}

} // namespace ambrel
