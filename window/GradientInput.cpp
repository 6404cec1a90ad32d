#include "controls/MouseArgs.h"
#include "controls/PictureBox.h"
#include "platform/desktop/Pointer.h"
#include "platform/drawing/Drawing.h"
#include "platform/drawing/ShownColors.h"
#include "window/ControlText.h"
#include "window/Form1.h"

#include <QEvent>
#include <QGuiApplication>
#include <functional>
#include <memory>
#include <utility>

namespace ambrel {

namespace {

// The bar's image minus its last column: what is saved at a press and put back at every move.
constexpr std::int32_t kSavedWidth = 257;
constexpr std::int32_t kSavedHeight = 18;
constexpr std::int32_t kCopyWidth = 258;
constexpr std::int32_t kCopyHeight = 18;
constexpr std::int32_t kLastColumn = 255;
constexpr std::int32_t kMarkerTop = 1;
constexpr std::int32_t kSampleRow = 6;
constexpr ColorRef kSeeThrough = 0x0000FF;

// Tells the window when a drag loses the mouse without the release reaching the bar: another window takes
// the mouse, the window is deactivated or hidden, or the pointer comes back to the bar with the left button
// already up.
class CaptureLossWatch final : public QObject {
public:
    CaptureLossWatch(QWidget* bar, QWidget* window, std::function<void()> lost)
        : bar_(bar), window_(window), lost_(std::move(lost)) {
        bar_->installEventFilter(this);
        window_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == bar_) {
            const bool leftUp = !QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
            if (type == QEvent::UngrabMouse || type == QEvent::Hide || (type == QEvent::Enter && leftUp)) {
                lost_();
            }
        } else if (watched == window_) {
            if (type == QEvent::WindowDeactivate || type == QEvent::Hide) {
                lost_();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* bar_;
    QWidget* window_;
    std::function<void()> lost_;
};

} // namespace

void Form1::ConnectGradient() {
    PictureBox* bar = ui_.picGrad;
    connect(bar, &PictureBox::MouseDown, this, [this](int button, int shift, double x, double y) {
        picGrad_MouseDown(button, shift, static_cast<float>(x), static_cast<float>(y));
    });
    connect(bar, &PictureBox::MouseMove, this, [this](int button, int shift, double x, double y) {
        picGrad_MouseMove(button, shift, static_cast<float>(x), static_cast<float>(y));
    });
    connect(bar, &PictureBox::MouseUp, this, [this](int button, int shift, double x, double y) {
        picGrad_MouseUp(button, shift, static_cast<float>(x), static_cast<float>(y));
    });
    for (std::size_t i = 0; i < ui_.picGradClr.size(); ++i) {
        const int index = static_cast<int>(i);
        connect(ui_.picGradClr[i], &PictureBox::MouseDown, this,
                [this, index](int button, int shift, double x, double y) {
                    picGradClr_MouseDown(index, button, shift, static_cast<float>(x), static_cast<float>(y));
                });
    }
    captureLossWatch_ = std::make_unique<CaptureLossWatch>(bar, this, [this] { picGrad_LostCapture(); });
}

void Form1::picGrad_MouseDown(int Button, int, float x, float y) {
    if (Button != kLeftButton) {
        return;
    }
    // A drag whose end went unnoticed is ended first, so its marker is not saved with the bar.
    picGrad_LostCapture();
    FormState& s = state_;
    s.GradientCopy.Width(kCopyWidth);
    s.GradientCopy.Height(kCopyHeight);
    s.GradientCopyHDC = s.GradientCopy.hDC();
    BitBlt(s.GradientCopyHDC, 0, 0, kSavedWidth, kSavedHeight, s.GradientHDC, 0, 0);
    gradientDragging_ = true;
    picGrad_MouseMove(kLeftButton, 0, x, y);
    // Hidden once the first marker is drawn.
    pointer_.ShowCursor(false);
}

void Form1::picGrad_MouseMove(int Button, int, float x, float) {
    if (!gradientDragging_) {
        return;
    }
    // The left button went up where the bar did not hear of it.
    if ((Button & kLeftButton) == 0) {
        picGrad_LostCapture();
        return;
    }
    if (Button != kLeftButton) {
        return;
    }
    FormState& s = state_;
    const std::int32_t column = SaturatedRound(x);
    const std::int32_t xc = ClampValue(column, kLastColumn, 0);
    // Off the bar's columns the pointer is put back on them; the move reported from there draws. Where the
    // pointer cannot be moved, the marker stops at the nearest column instead.
    const bool pinned = column != xc && SetCursorPos(ui_.picGrad->mapToGlobal(QPoint(xc, 0)));
    if (!pinned) {
        BitBlt(s.GradientHDC, 0, 0, kSavedWidth, kSavedHeight, s.GradientCopyHDC, 0, 0);
        const std::int32_t w = s.MarkerDC.Width();
        const std::int32_t h = s.MarkerDC.Height();
        const std::int32_t left = SaturatedRound(xc - w / 2.0 + 1);
        TransparentBlt(s.GradientHDC, left, kMarkerTop, w, h, s.MarkerHDC, 0, 0, kSeeThrough);
        // Read from the saved copy, so the marker never colours the pick; the pick is the colour as the
        // screen shows it, which on a display of under 24 bits is not the exact blend value.
        const ColorRef colour = ShownColor(GetPixel(s.GradientCopyHDC, xc + 1, kSampleRow));
        ui_.picGrad->ReportValue(xc, 0, kLastColumn);
        SetColor(colour, true, false);
    }
    s.EdgeRect = ui_.picGrad->ClientRect();
    DrawEdge(s.GradientHDC, s.EdgeRect, BDR_SUNKENOUTER, BF_RECT);
    ui_.picGrad->Refresh();
}

void Form1::picGrad_MouseUp(int Button, int, float x, float) {
    if (Button != kLeftButton || !gradientDragging_) {
        return;
    }
    const double middle = ui_.picGrad->height() / 2.0;
    SetCursorPos(ui_.picGrad->mapToGlobal(QPoint(SaturatedRound(x), SaturatedRound(middle))));
    EndGradientDrag();
}

void Form1::picGrad_LostCapture() {
    if (gradientDragging_) {
        EndGradientDrag();
    }
}

void Form1::EndGradientDrag() {
    FormState& s = state_;
    gradientDragging_ = false;
    BitBlt(s.GradientHDC, 0, 0, kSavedWidth, kSavedHeight, s.GradientCopyHDC, 0, 0);
    ui_.picGrad->Refresh();
    pointer_.ShowCursor(true);
    SetColor(s.CurrentColor, true, true);
}

void Form1::picGradClr_MouseDown(int Index, int, int, float, float) {
    if (Index < 0 || Index > 1) {
        return;
    }
    FormState& s = state_;
    const auto end = static_cast<std::uint8_t>(Index);
    s.ActiveEnd = end;
    SetColor(s.GradientEnds[end], true, false);
    PaintGradientEnd(end, s.GradientEnds[s.ActiveEnd]);
}

} // namespace ambrel
