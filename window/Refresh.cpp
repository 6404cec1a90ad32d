/*
 * Keeps the current colour, its channels, its text and the gradient in step. SetColor splits a
 * colour into the base channels, resets the brightness and calls UpdateColor, which works out the
 * effective channels, composes the current colour and repaints its displays; on request it also
 * passes the colour to PaintGradientEnd and then calls DrawGradient. They share state_, and
 * Initialisation has to run first, since it stores the device handle that the gradient is drawn
 * with.
 */
#include "colour/ColorText.h"
#include "controls/CBox.h"
#include "controls/PictureBox.h"
#include "platform/drawing/Drawing.h"
#include "platform/drawing/Resources.h"
#include "platform/drawing/SystemColors.h"
#include "window/ControlText.h"
#include "window/Form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <cmath>

namespace ambrel {

namespace {

constexpr ColorRef kFocusBackground = 0xEEEEEE;
constexpr int kGradientSteps = 256;
// The 256 columns have 255 gaps between them, so the last column reaches the second end's colour
// and does not stop one step short of it.
constexpr double kStepDivisor = 255.0;

std::size_t At(std::int16_t index) {
    return static_cast<std::size_t>(index);
}

} // namespace

void Form1::Initialisation() {
    // MarkerDC and GradientCopy are created empty with the record.
    state_.MarkerDC.CreateFromPicture(LoadBitmapResource(102));
    state_.MarkerHDC = state_.MarkerDC.hDC();
    state_.GradientHDC = ui_.picGrad->hDC();
}

// Works from BaseChannels and leaves them alone, so a later change of brightness starts from the
// full values again. With UpdateText false the text box keeps what it holds.
void Form1::UpdateColor(bool UpdateText, bool RepaintGradient) {
    FormState& s = state_;
    for (s.LoopIndex = 0; s.LoopIndex <= 2; ++s.LoopIndex) {
        s.Channels[At(s.LoopIndex)] = EffectiveChannel(s.BaseChannels[At(s.LoopIndex)], s.Brightness);
    }

    ui_.Clr[0]->BackColor(s.Channels[0]);
    // Each box shows one channel alone, moved to its place in the colour: channels 18, 52 and 86
    // give 0x000012, 0x003400 and 0x560000.
    ui_.Clr[1]->BackColor(static_cast<ColorRef>(s.Channels[1]) * 256);
    ui_.Clr[2]->BackColor(static_cast<ColorRef>(s.Channels[2]) * 65536);

    s.CurrentColor = ComposeColor(s.Channels[0], s.Channels[1], s.Channels[2]);
    s.CurrentColor = TranslateDesktopColor(s.CurrentColor).value_or(s.CurrentColor);
    ui_.ClrX->BackColor(s.CurrentColor);

    if (RepaintGradient) {
        // The end has to change first, because DrawGradient reads both ends from the state.
        PaintGradientEnd(s.ActiveEnd, s.CurrentColor);
        DrawGradient();
    }

    PictureBox& preview = *ui_.picColor;
    preview.FillUserRect(0, 0, 1, 1, s.CurrentColor);
    preview.FillUserRect(1, 0, 2, 1, NearestDisplayColor(s.CurrentColor));
    s.EdgeRect = preview.ClientRect();
    DrawEdge(preview.hDC(), s.EdgeRect, BDR_SUNKENOUTER, BF_RECT);
    preview.Refresh();

    s.EdgeRect = ui_.picGrad->ClientRect();
    DrawEdge(s.GradientHDC, s.EdgeRect, BDR_SUNKENOUTER, BF_RECT);
    ui_.picGrad->Refresh();

    rgbCaption_.Set(
        *ui_.lblRGB,
        QStringLiteral("RGB(%1,%2,%3)=").arg(s.Channels[0]).arg(s.Channels[1]).arg(s.Channels[2]));

    if (UpdateText) {
        const auto text = FormatColorText(s.CurrentColor, static_cast<FormatMode>(s.FormatMode),
                                          static_cast<ByteOrder>(s.ByteOrder));
        if (text) {
            ui_.txtMain->setText(QString::fromStdString(*text));
        }
    }
    NameColourDisplays();
    idleSave_.Notice();
}

// Returns false, with nothing changed, when the colour cannot be translated.
bool Form1::SetColor(ColorRef Color, bool UpdateText, bool RepaintGradient) {
    const auto plain = TranslateDesktopColor(Color);
    if (!plain) {
        return false;
    }
    std::array<std::uint8_t, 3> parts{};
    SplitColor(*plain, parts[0], parts[1], parts[2]);

    FormState& s = state_;
    MoveSlider(*ui_.slX, 0);
    RewriteText(*ui_.txtX, QStringLiteral("+0"));
    s.Brightness = 0;

    for (s.LoopIndex = 0; s.LoopIndex <= 2; ++s.LoopIndex) {
        const std::size_t i = At(s.LoopIndex);
        MoveSlider(*ui_.slClr[i], parts[i]);
        RewriteText(*ui_.txtClr[i], QString::number(parts[i]));
        s.BaseChannels[i] = parts[i];
        s.Channels[i] = parts[i];
    }

    UpdateColor(UpdateText, RepaintGradient);
    return true;
}

// Stores one end and marks it with a deeper edge and a focus rectangle; the other gets the thin
// edge. The gradient between them is not redrawn here: that takes a DrawGradient afterwards, as in
// UpdateColor.
bool Form1::PaintGradientEnd(std::uint8_t end, ColorRef colour) {
    // Only ends 0 and 1 exist; a stored end number outside them changes nothing.
    const auto plain = TranslateDesktopColor(colour);
    if (!plain || end > 1) {
        return false;
    }
    FormState& s = state_;
    const std::uint8_t other = end == 1 ? 0 : 1;
    s.GradientEnds[end] = *plain;

    PictureBox& otherBox = *ui_.picGradClr[other];
    otherBox.BackColor(s.GradientEnds[other]);
    s.EdgeRect = otherBox.ClientRect();
    DrawEdge(otherBox.hDC(), s.EdgeRect, BDR_SUNKENOUTER, BF_RECT);

    PictureBox& endBox = *ui_.picGradClr[end];
    endBox.BackColor(s.GradientEnds[end]);
    const DcHandle endDC = endBox.hDC();
    // EdgeRect still holds the other box's rectangle, which fits only while the two boxes are of
    // one size.
    DrawEdge(endDC, s.EdgeRect, EDGE_SUNKEN, BF_RECT);
    endDC->SetBkColor(kFocusBackground);
    // Two pixels in from each side, past the sunken edge: 40 by 20 becomes 36 by 16.
    InflateRect(s.EdgeRect, -2, -2);
    DrawFocusRect(endDC, s.EdgeRect);

    ui_.picGradClr[0]->Refresh();
    ui_.picGradClr[1]->Refresh();
    NameGradientEnds();
    idleSave_.Notice();
    emit GradientEndsPainted();
    return true;
}

void Form1::DrawGradient() {
    const DcHandle dc = state_.GradientHDC;
    if (dc == nullptr) {
        return;
    }
    std::array<std::uint8_t, 3> from{};
    std::array<std::uint8_t, 3> to{};
    SplitColor(state_.GradientEnds[0], from[0], from[1], from[2]);
    SplitColor(state_.GradientEnds[1], to[0], to[1], to[2]);
    std::array<float, 3> step{};
    for (std::size_t c = 0; c < 3; ++c) {
        // The difference may be negative. From 200 to 100 the step is about -0.392, so at i = 128
        // the channel is 149.8, rounded to 150, and at 255 it is 100.
        step[c] = static_cast<float>((to[c] - from[c]) / kStepDivisor);
    }
    for (int i = 0; i < kGradientSteps; ++i) {
        std::array<int, 3> channel{};
        for (std::size_t c = 0; c < 3; ++c) {
            // Halves go to the even neighbour, as in the default rounding mode.
            channel[c] = static_cast<int>(std::nearbyint(i * static_cast<double>(step[c]) + from[c]));
        }
        const PenSelection pen(*dc, Pen{ComposeColor(channel[0], channel[1], channel[2])});
        // The columns run from x 1 to 256 and start at y 1, which leaves row and column 0 to the
        // edge that UpdateColor draws next.
        MoveToEx(dc, i + 1, 1);
        LineTo(dc, i + 1, 17);
    }
}

} // namespace ambrel
