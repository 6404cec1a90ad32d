#pragma once

// The main window's layout as its design gives it, in twips, written here once for the tests to check the
// program against (never taken from the program's own tables).
#include <QRect>
#include <QString>
#include <cstddef>
#include <optional>
#include <string_view>

namespace ambrel::test {

// One control: its place and size in twips inside the container named (Form1 is the client area).
struct ExpectedPlace {
    std::string_view control;
    std::string_view container;
    int left;
    int top;
    int width;
    int height;
};

inline constexpr ExpectedPlace kExpectedPlaces[] = {
    {"Tb", "Form1", 45, 90, 6765, 3570},
    {"picTb(0)", "Form1", 135, 450, 6540, 3075},
    {"Frame1", "picTb(0)", 0, 0, 6540, 3075},
    {"picTb(1)", "Form1", 135, 495, 6540, 3030},
    {"Frame2", "picTb(1)", 0, -45, 6540, 3075},
    {"Frame3", "Form1", 45, 3690, 6765, 690},
    {"Picture1", "Frame3", 90, 270, 3795, 240},
    {"Frame5", "Form1", 45, 4410, 4920, 645},
    // Sized to its caption and right-aligned: the right edge and the top are the design's.
    {"lblRGB", "Frame5", 120, 225, 1785, 225},
    {"txtMain", "Frame5", 1980, 180, 2850, 360},
    {"Frame4", "Form1", 5040, 4410, 1770, 1545},
    {"picColor", "Frame4", 75, 225, 1620, 735},
    {"picGradClr(0)", "Form1", 90, 5115, 345, 270},
    {"picGrad", "Form1", 585, 5115, 3870, 270},
    {"picGradClr(1)", "Form1", 4590, 5115, 345, 270},
    {"CLine2(0)", "Form1", 45, 5445, 4875, 30},
    // The command buttons.
    {"cbSelect", "Frame4", 75, 1035, 1620, 420},
    {"cbCopy", "Form1", 45, 5535, 1575, 420},
    {"cbExit", "Form1", 1710, 5535, 1575, 420},
    {"cbAbout", "Form1", 3375, 5535, 1575, 420},
    // The page of tab 1: one row per channel, then the brightness row.
    {"Image1(0)", "Frame1", 135, 315, 225, 225},
    {"slClr(0)", "Frame1", 450, 225, 3885, 465},
    {"txtClr(0)", "Frame1", 4410, 315, 735, 330},
    {"Clr(0)", "Frame1", 5355, 270, 1005, 420},
    {"Image1(1)", "Frame1", 135, 855, 225, 225},
    {"slClr(1)", "Frame1", 450, 765, 3885, 465},
    {"txtClr(1)", "Frame1", 4410, 855, 735, 330},
    {"Clr(1)", "Frame1", 5355, 810, 1005, 420},
    {"Image1(2)", "Frame1", 135, 1395, 225, 225},
    {"slClr(2)", "Frame1", 450, 1305, 3885, 465},
    {"txtClr(2)", "Frame1", 4410, 1395, 735, 330},
    {"Clr(2)", "Frame1", 5355, 1350, 1005, 420},
    {"CLine1", "Frame1", 180, 2010, 6180, 30},
    {"Image1(3)", "Frame1", 180, 2385, 225, 225},
    {"slX", "Frame1", 450, 2250, 3885, 465},
    {"txtX", "Frame1", 4410, 2295, 735, 330},
    {"ClrX", "Frame1", 5355, 2250, 1005, 420},
    // The format buttons: optDecHex in Picture1, optHex straight in Frame3.
    {"optDecHex(0)", "Picture1", 0, 0, 690, 240},
    {"optDecHex(1)", "Picture1", 765, 0, 690, 240},
    {"optDecHex(2)", "Picture1", 1530, 0, 690, 240},
    {"optDecHex(4)", "Picture1", 2295, 0, 690, 240},
    {"optDecHex(3)", "Picture1", 3060, 0, 690, 240},
    {"optHex(0)", "Frame3", 5715, 135, 960, 240},
    {"optHex(1)", "Frame3", 5715, 405, 960, 240},
};

// The tick under the middle of slX: a line from (2385, 2700) to (2385, 2805) in Frame1.
inline constexpr ExpectedPlace kExpectedLine1 = {"Line1", "Frame1", 2385, 2700, 0, 2805 - 2700};

// Captions, by control.
struct ExpectedCaption {
    std::string_view control;
    const char* caption; // UTF-8
};

// clang-format off
inline constexpr ExpectedCaption kExpectedCaptions[] = {
    {"Frame1", "Цвета"},
    {"Frame2", "Системные цвета"},
    {"Frame3", "Формат"},
    {"Frame4", "Цвет/Заливка"},
    {"Frame5", "Результат"},
    {"cbSelect", "&Выбрать..."},
    {"cbCopy", "&Скопировать"},
    {"cbExit", "В&ыход"},
    {"cbAbout", "&О программе..."},
    {"optDecHex(0)", "Dec"},
    {"optDecHex(1)", "Hex"},
    {"optDecHex(2)", "Oct"},
    {"optDecHex(3)", "RGB"},
    {"optDecHex(4)", "Bin"},
    {"optHex(0)", "RRGGBB"},
    {"optHex(1)", "BBGGRR"},
};
// clang-format on

// The system-colour grid in Frame2, by system-colour number n: the cell (column and row from 1), the
// swatch Sys(swatch) and its label lblSys(label) with the platform's name of the colour.
struct ExpectedSystemCell {
    int column;
    int row;
    std::size_t swatch;
    std::size_t label;
    const char* caption;
};

inline constexpr ExpectedSystemCell kExpectedSystemGrid[] = {
    {1, 1, 0, 0, "Scrollbars"},
    {1, 2, 1, 1, "Desktop"},
    {1, 3, 2, 2, "Active Title Bar"},
    {1, 4, 3, 3, "Inactive Title Bar"},
    {1, 5, 4, 4, "Menu Bar"},
    {1, 6, 5, 5, "Window Bg."},
    {1, 7, 6, 6, "Window Frame"},
    {1, 8, 7, 7, "Menu Text"},
    {1, 9, 14, 15, "Window Text"},
    {2, 1, 8, 14, "Active Title Text"},
    {2, 2, 9, 13, "Active Border"},
    {2, 3, 10, 12, "Inactive Border"},
    {2, 4, 11, 11, "App. Workspace"},
    {2, 5, 15, 10, "Highlight"},
    {2, 6, 12, 9, "Highlight Text"},
    {2, 7, 13, 8, "Button Face"},
    {2, 8, 22, 16, "Button Shadow"},
    {2, 9, 16, 17, "Disabled Text"},
    {3, 1, 17, 18, "Button Text"},
    {3, 2, 18, 19, "Inactive Title Text"},
    {3, 3, 19, 20, "Button Highlight"},
    {3, 4, 23, 21, "Button Dark Shadow"},
    {3, 5, 20, 22, "Button Light Shadow"},
    {3, 6, 21, 23, "Tool Tip Text"},
    {3, 7, 24, 24, "Tool Tip"},
};

// Swatch lefts by column and tops by row, twips in Frame2; each swatch is 420 x 240.
inline constexpr int kExpectedGridColumns[] = {90, 2250, 4410};
inline constexpr int kExpectedGridRows[] = {225, 540, 855, 1170, 1485, 1800, 2115, 2430, 2745};
inline constexpr int kExpectedSwatchWidth = 420;
inline constexpr int kExpectedSwatchHeight = 240;
// A label stands this far right of its swatch; the three named below it stand lower by kLabelDrop.
inline constexpr int kExpectedLabelOffset = 495;
inline constexpr int kExpectedLabelDrop = 45;
inline constexpr std::string_view kExpectedLoweredLabels[] = {"Scrollbars", "Window Text", "Button Shadow"};

// The place of a control of kExpectedPlaces (or Line1) in twips from the client area's top left, through
// its containers.
std::optional<ExpectedPlace> ExpectedPlaceOf(std::string_view control);

// Twips in pixels at 96 dots per inch; every place of the design is a whole number of pixels there.
constexpr int PixelsAt96Dpi(int twips) {
    return twips / 15;
}

// The place in the client area, in pixels at 96 dots per inch.
QRect ExpectedPixelRect(const ExpectedPlace& place);

} // namespace ambrel::test
