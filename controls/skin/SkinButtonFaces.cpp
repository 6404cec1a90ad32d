// Reading the skin and building, then showing, the two faces of a CSkinButton.
#include "controls/skin/CSkinButton.h"
#include "controls/skin/SkinMetadata.h"
#include "platform/drawing/Drawing.h"
#include "platform/drawing/SystemColors.h"

#include <limits>

namespace ambrel {

namespace {

// Centred both ways, one line, a word that does not fit ends in an ellipsis.
constexpr unsigned kCaptionFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_WORD_ELLIPSIS;
static_assert(kCaptionFormat == 0x40025);

constexpr ColorRef kPatBackColor = 0x0000FF00;
constexpr ColorRef kHighlightColor = 0x80000014;
constexpr ColorRef kGrayTextColor = 0x80000011;

} // namespace

void CSkinButton::Redraw(bool bPPrepare) {
    FacesPrepared = !bPPrepare;
    BuildFaces();
    ShowFace(true);
}

void CSkinButton::LoadSkin() {
    ++skinAccessCount_;
    const QImage picture = skinLoader_ ? skinLoader_(resId_) : QImage();
    if (!picture.isNull()) {
        SkinDC.CreateFromPicture(picture);
    }
}

ColorRef CSkinButton::SkinPixel(std::int32_t x, std::int32_t y) {
    ++skinAccessCount_;
    return GetPixel(SkinDC.hDC(), x, y);
}

void CSkinButton::SkinBlt(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                          std::int32_t sourceX, std::int32_t sourceY) {
    ++skinAccessCount_;
    BitBlt(PatDC, x, y, width, height, SkinDC.hDC(), sourceX, sourceY);
}

std::int32_t CSkinButton::ReadSkinCellSize() {
    return DecodeSkinCellSize(SkinPixel(kSkinCellSizeX, MetaRow));
}

std::optional<ColorRef> CSkinButton::ReadSkinTextColor() {
    const ColorRef pixel = SkinPixel(kSkinTextColorX, MetaRow);
    return pixel == kInvalidColor ? std::nullopt : std::optional<ColorRef>(pixel);
}

std::optional<ColorRef> CSkinButton::ReadSkinPressedTextColor() {
    const ColorRef pixel = SkinPixel(kSkinPressedTextColorX, MetaRow);
    return pixel == kInvalidColor ? std::nullopt : std::optional<ColorRef>(pixel);
}

std::int16_t CSkinButton::ReadSkinOffsetX() {
    const ColorRef pixel = SkinPixel(kSkinOffsetXX, MetaRow);
    return pixel == kInvalidColor ? std::int16_t{1} : DecodeSkinOffset(pixel);
}

std::int16_t CSkinButton::ReadSkinOffsetY() {
    const ColorRef pixel = SkinPixel(kSkinOffsetYX, MetaRow);
    return pixel == kInvalidColor ? std::int16_t{1} : DecodeSkinOffset(pixel);
}

void CSkinButton::SplitFaceRect(const Rect& source, Rect& destination) {
    CopyRect(destination, source);
    destination.top = source.bottom / 2;
}

ColorRef CSkinButton::ResolveColor(ColorRef colour, int /*palette*/) {
    return TranslateDesktopColor(colour).value_or(kInvalidColor);
}

void CSkinButton::BuildFaces() {
    if (!PropertiesInitialised && (FacesPrepared || !PropertiesRead)) {
        return;
    }
    FacesPrepared = true;
    facesSize_ = size();
    const bool pressedTextColorTaken = TakeSkinValues();
    CutFaces();
    // The pressed text colour counts as set through its property; marked once the faces are whole again.
    if (pressedTextColorTaken) {
        MarkChanged(&CSkinButton::textColorPressed_);
    }
}

// Loads the skin and takes the values of its metadata row that the extraction flags ask for, straight into
// the fields. Answers whether the pressed text colour was taken.
bool CSkinButton::TakeSkinValues() {
    LoadSkin();
    const std::int32_t lastRow = SkinDC.Height() - 1;
    if (lastRow >= std::numeric_limits<std::int16_t>::min() &&
        lastRow <= std::numeric_limits<std::int16_t>::max()) {
        MetaRow = static_cast<std::int16_t>(lastRow);
    }
    if (extractCellSize_) {
        cellSize_ = ReadSkinCellSize();
    }
    if (extractPressedOffset_) {
        pressedOffsetX_ = ReadSkinOffsetX();
        pressedOffsetY_ = ReadSkinOffsetY();
    }
    bool pressedTextColorTaken = false;
    if (extractPrTxtClr_) {
        if (const auto colour = ReadSkinPressedTextColor()) {
            textColorPressed_ = *colour;
            pressedTextColorTaken = true;
        }
    }
    if (extractTextColor_) {
        if (const auto colour = ReadSkinTextColor()) {
            textColor_ = *colour;
        }
    }
    return pressedTextColorTaken;
}

// Both faces, one above the other in the pattern surface: fills, edges, corners, then the captions.
void CSkinButton::CutFaces() {
    const std::int32_t W = width();
    const std::int32_t H = height();
    if (patSurface_.Width() != W || patSurface_.Height() != 2 * H) {
        patSurface_ = Surface(W, 2 * H);
        patSurface_.Fill(kPatBackColor);
    }
    PatDC = &patDC_;
    // Nothing to build on: a zero-sized button or one too large to hold its faces.
    if (patSurface_.IsNull()) {
        FaceRect = Rect{0, 0, W, H};
        return;
    }

    if (!IsUsableCellSize(cellSize_)) {
        BuildPlainFaces();
    } else {
        const std::int32_t S = cellSize_;
        const ColorRef normalFill = SkinPixel(kSkinNormalFillX, 2 * S);
        const ColorRef pressedFill = SkinPixel(kSkinPressedFillX, 2 * S);
        KeyColor = SkinPixel(kSkinKeyColorX, 2 * S);

        FaceRect = patSurface_.Bounds();
        FillSolidRect(PatDC, FaceRect, normalFill);
        SplitFaceRect(FaceRect, PressedFaceRect);
        FillSolidRect(PatDC, PressedFaceRect, pressedFill);
        CopySkinPieces(W);
    }

    FaceRect = PressedFaceRect;
    OffsetRect(FaceRect, 0, -H);
    OffsetRect(PressedFaceRect, pressedOffsetX_, pressedOffsetY_);
    DrawCaptions();
}

// The skin's edge tiles and corners onto both faces, in the order that decides where they overlap.
void CSkinButton::CopySkinPieces(std::int32_t W) {
    const std::int32_t S = cellSize_;
    const std::int32_t c = S - 1;
    const std::int32_t faceH = PressedFaceRect.top;
    const std::int32_t bothH = PressedFaceRect.bottom;
    for (std::int32_t x = 0; x <= W; x += 2) {
        SkinBlt(x, 0, 2, S, c, 0);
        SkinBlt(x, faceH, 2, S, 3 * S - 1, 0);
        SkinBlt(x, faceH - S, 2, S, c, S);
        SkinBlt(x, bothH - S, 2, S, 3 * S - 1, S);
    }
    for (std::int32_t y = c; y <= faceH - c; y += 2) {
        SkinBlt(0, y, S, 2, 0, c);
        SkinBlt(0, y + faceH, S, 2, 2 * S, c);
        SkinBlt(W - S, y, S, 2, S, c);
        SkinBlt(W - S, y + faceH, S, 2, 3 * S, c);
    }
    SkinBlt(0, 0, c, c, 0, 0);
    SkinBlt(0, faceH - c, c, c, 0, S + 1);
    SkinBlt(W - c, 0, c, c, S + 1, 0);
    SkinBlt(W - c, faceH - c, c, c, S + 1, S + 1);
    SkinBlt(0, faceH, c, c, 2 * S, 0);
    SkinBlt(0, bothH - c, c, c, 2 * S, S + 1);
    SkinBlt(W - c, faceH, c, c, 3 * S + 1, 0);
    SkinBlt(W - c, bothH - c, c, c, 3 * S + 1, S + 1);
}

// The caption on both faces; a disabled button's is engraved: a highlight copy one pixel right and down, the
// grey one on top.
void CSkinButton::DrawCaptions() {
    patDC_.SelectFont(font_);
    if (enabled_) {
        patDC_.SetTextColor(ResolveColor(textColor_));
        DrawCaption(FaceRect);
        patDC_.SetTextColor(ResolveColor(textColorPressed_));
        DrawCaption(PressedFaceRect);
        return;
    }
    OffsetRect(FaceRect, 1, 1);
    OffsetRect(PressedFaceRect, 1, 1);
    patDC_.SetTextColor(ResolveColor(kHighlightColor));
    DrawCaption(FaceRect);
    DrawCaption(PressedFaceRect);
    OffsetRect(FaceRect, -1, -1);
    OffsetRect(PressedFaceRect, -1, -1);
    patDC_.SetTextColor(ResolveColor(kGrayTextColor));
    DrawCaption(FaceRect);
    DrawCaption(PressedFaceRect);
}

// A cell size the skin cannot be cut with: both faces are the plain background, nothing see-through.
void CSkinButton::BuildPlainFaces() {
    const ColorRef back = ResolveColor(backColor_);
    KeyColor = kInvalidColor;
    FaceRect = patSurface_.Bounds();
    FillSolidRect(PatDC, FaceRect, back == kInvalidColor ? ColorRef{0} : back);
    SplitFaceRect(FaceRect, PressedFaceRect);
}

void CSkinButton::DrawCaption(const Rect& box) {
    if (!buttonCaption_.isEmpty()) {
        DrawText(PatDC, buttonCaption_, box, kCaptionFormat);
    }
}

void CSkinButton::ShowFace(bool Up) {
    PatDC = &patDC_;
    // A hidden widget learns its new size before its resize event.
    ResizeSurface();
    const std::int32_t top = Up ? 0 : FaceRect.bottom;
    const ColorRef back = ResolveColor(backColor_);
    Canvas().Fill(back == kInvalidColor ? ColorRef{0} : back);
    // No colour is see-through when there is no key colour; the drawing layer would take the invalid value's
    // low 24 bits, white.
    if (KeyColor == kInvalidColor) {
        BitBlt(CanvasDC(), 0, 0, FaceRect.right, FaceRect.bottom, PatDC, 0, top);
    } else {
        TransparentBlt(CanvasDC(), 0, 0, FaceRect.right, FaceRect.bottom, PatDC, 0, top, KeyColor);
    }
    update();
}

} // namespace ambrel
