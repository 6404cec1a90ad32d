#pragma once

#include "colour/ColorValue.h"
#include "platform/drawing/Rect.h"
#include "platform/drawing/Surface.h"

#include <QString>

namespace ambrel {

// Edge codes and sides.
inline constexpr unsigned BDR_RAISEDOUTER = 0x0001;
inline constexpr unsigned BDR_SUNKENOUTER = 0x0002;
inline constexpr unsigned BDR_RAISEDINNER = 0x0004;
inline constexpr unsigned BDR_SUNKENINNER = 0x0008;
inline constexpr unsigned EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
inline constexpr unsigned EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
inline constexpr unsigned EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
inline constexpr unsigned EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
inline constexpr unsigned BF_LEFT = 0x0001;
inline constexpr unsigned BF_TOP = 0x0002;
inline constexpr unsigned BF_RIGHT = 0x0004;
inline constexpr unsigned BF_BOTTOM = 0x0008;
inline constexpr unsigned BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;

// Text formats.
inline constexpr unsigned DT_CENTER = 0x0001;
inline constexpr unsigned DT_VCENTER = 0x0004;
inline constexpr unsigned DT_SINGLELINE = 0x0020;
inline constexpr unsigned DT_WORD_ELLIPSIS = 0x40000;

// Every operation clips to its surfaces and fails (false / kInvalidColor) on a null handle or a surface
// without pixels; one that clips away everything succeeds. Colours use their low 24 bits.
// Plain copy of a w x h block.
bool BitBlt(DcHandle destination, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
            DcHandle source, std::int32_t sourceX, std::int32_t sourceY);
// Copy of a block of the same size that leaves out the pixels of exactly the see-through colour.
bool TransparentBlt(DcHandle destination, std::int32_t x, std::int32_t y, std::int32_t width,
                    std::int32_t height, DcHandle source, std::int32_t sourceX, std::int32_t sourceY,
                    ColorRef seeThrough);
ColorRef GetPixel(DcHandle dc, std::int32_t x, std::int32_t y);
bool FillSolidRect(DcHandle dc, const Rect& rect, ColorRef colour);
bool MoveToEx(DcHandle dc, std::int32_t x, std::int32_t y);
// Draws with the selected pen from the current point; the end point itself is not drawn.
bool LineTo(DcHandle dc, std::int32_t x, std::int32_t y);
// Colours from the live system colours. The outer ring lies on the rectangle's own border, the inner one a
// pixel in from each side drawn. Each side named in flags runs the rectangle's full length; the bottom and
// right sides own the corners they share with the top and left ones. A ring marked both raised and sunken is
// left out. The rectangle is not changed.
bool DrawEdge(DcHandle dc, Rect& rect, unsigned edge, unsigned flags);
// Dotted rectangle drawn by xor with the background colour: drawing it twice restores the pixels.
bool DrawFocusRect(DcHandle dc, const Rect& rect);
// One line of text in the selected font and text colour, no background; "&" underlines the next character,
// "&&" draws "&". DT_WORD_ELLIPSIS cuts a caption wider than the box and ends it with an ellipsis; DT_VCENTER
// takes effect with DT_SINGLELINE. Glyphs are drawn unsmoothed, every pixel exactly the text colour, clipped
// to the box. Returns the text height, 0 on failure.
std::int32_t DrawText(DcHandle dc, const QString& text, const Rect& rect, unsigned format);
// The characters DrawText shows for a text: access-key marks left out, "&&" as "&".
QString DrawnCaption(const QString& text);

} // namespace ambrel
