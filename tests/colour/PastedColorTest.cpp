/*
 * Checks how pasted text becomes a colour under the chosen format and byte order. ReadPastedColor
 * tries the web notations first and then the format's own form, and returns nullopt when neither
 * fits. HasFormatForm is the check of spelling alone, tested here on its own.
 */
#include "colour/PastedColor.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace ambrel {
namespace {

// The three channels differ, so a wrong byte order cannot pass. The packed number is 33023 in
// decimal and 100377 in octal.
constexpr ColorRef kOrange = 0x000080FFu; // (255, 128, 0)

struct PasteCase {
    const char* text;
    FormatMode mode;
    ByteOrder order;
    ColorRef colour;
};

// "ff8000" has a letter and is a web code even in decimal, but "123456" has none and falls to the
// format: as RRGGBB it is 0x12, 0x34, 0x56, packed as 0x00563412. Short RRGGBB text is filled with
// zeros on the right, so "FF80" is FF8000. The same six digits in BBGGRR are the packed number
// itself.
TEST(ReadPastedColor, WebNotationsFirstThenTheFormatsOwnForm) {
    constexpr auto RRGGBB = ByteOrder::RRGGBB;
    constexpr auto BBGGRR = ByteOrder::BBGGRR;
    const PasteCase cases[] = {
        // A web notation reads the same in every format.
        {"#9aff00", FormatMode::Dec, RRGGBB, 0x0000FF9Au},
        {"rgb(10 20 30)", FormatMode::Bin, RRGGBB, 0x001E140Au},
        {"hsl(120 100% 25%)", FormatMode::Oct, RRGGBB, 0x00008000u},
        {"rebeccapurple", FormatMode::Hex, BBGGRR, 0x00993366u},
        {"ff8000", FormatMode::Dec, RRGGBB, kOrange},
        // Then the format's own text, read by the result box's reader.
        {"33023", FormatMode::Dec, RRGGBB, kOrange},
        {" 33 023\r\n", FormatMode::Dec, RRGGBB, kOrange},
        {"123456", FormatMode::Hex, RRGGBB, 0x00563412u},
        {"&HFF8000", FormatMode::Hex, RRGGBB, kOrange},
        {"FF 80 00", FormatMode::Hex, RRGGBB, kOrange},
        {"FF80", FormatMode::Hex, RRGGBB, kOrange},
        {"FF800012", FormatMode::Hex, RRGGBB, kOrange}, // the tail is dropped, as when typed
        {"100377", FormatMode::Oct, RRGGBB, kOrange},
        {"&o377", FormatMode::Oct, RRGGBB, 0x000000FFu},
        {"RGB(255)", FormatMode::RGB, RRGGBB, 0x000000FFu},
        {"rgb( , 255 )", FormatMode::RGB, RRGGBB, 0x0000FF00u},
        {"RGB(12.5,0,0)", FormatMode::RGB, RRGGBB, 0x0000000Du}, // a web colour: CSS rounds the half up
        {"000000001000000011111111", FormatMode::Bin, RRGGBB, kOrange},
        {"0", FormatMode::Dec, RRGGBB, 0u},
        // In BBGGRR six bare digits are the format's own, as Copy writes them there; with "#" they are web.
        {"0080FF", FormatMode::Hex, BBGGRR, kOrange},
        {"0080ff", FormatMode::Hex, BBGGRR, kOrange},
        {"#0080FF", FormatMode::Hex, BBGGRR, 0x00FF8000u},
        {"FF", FormatMode::Hex, BBGGRR, 0x000000FFu},
        {"0080FF", FormatMode::Hex, RRGGBB, 0x00FF8000u},
    };
    for (const PasteCase& c : cases) {
        // Comparing optionals keeps black apart from no colour: the row for "0" fails on nullopt.
        EXPECT_EQ(ReadPastedColor(c.text, c.mode, c.order), std::optional(c.colour))
            << '"' << c.text << "\" in format " << static_cast<int>(c.mode);
    }
}

struct NoColourCase {
    const char* text;
    FormatMode mode;
    ByteOrder order;
};

// Text that is neither is no colour, never black; nor is a number past white or one that overflows.
TEST(ReadPastedColor, TextOfNoFormIsNoColour) {
    // The case table keeps only a pointer into this string, so it must outlive the loop. Its 32
    // ones make 0xFFFFFFFF, past white.
    const std::string thirtyTwoOnes(32, '1');
    const NoColourCase cases[] = {
        {"", FormatMode::Dec, ByteOrder::RRGGBB},
        {"  \n", FormatMode::Hex, ByteOrder::RRGGBB},
        {"hello", FormatMode::Dec, ByteOrder::RRGGBB},
        {"hello", FormatMode::Hex, ByteOrder::RRGGBB},
        {"12abc", FormatMode::Dec, ByteOrder::RRGGBB},
        {"-5", FormatMode::Dec, ByteOrder::RRGGBB},
        {"2.5", FormatMode::Dec, ByteOrder::RRGGBB},
        {"16777216", FormatMode::Dec, ByteOrder::RRGGBB},
        {"99999999999", FormatMode::Dec, ByteOrder::RRGGBB},
        {"&H", FormatMode::Hex, ByteOrder::RRGGBB},
        {"FFFFFFFF", FormatMode::Hex, ByteOrder::BBGGRR},
        {"1000000", FormatMode::Hex, ByteOrder::BBGGRR},
        {"8", FormatMode::Oct, ByteOrder::RRGGBB},
        {"777777777", FormatMode::Oct, ByteOrder::RRGGBB},
        {"12", FormatMode::Bin, ByteOrder::RRGGBB},
        {thirtyTwoOnes.c_str(), FormatMode::Bin, ByteOrder::RRGGBB},
        {"255,128,0", FormatMode::RGB, ByteOrder::RRGGBB}, // the call is the form
        {"RGB()", FormatMode::RGB, ByteOrder::RRGGBB},
        {"RGB(a,b,c)", FormatMode::RGB, ByteOrder::RRGGBB},
        {"RGB(1,2", FormatMode::RGB, ByteOrder::RRGGBB},
        {"transparent", FormatMode::Hex, ByteOrder::RRGGBB},
        {"33023", static_cast<FormatMode>(5), ByteOrder::RRGGBB},
    };
    for (const NoColourCase& c : cases) {
        EXPECT_EQ(ReadPastedColor(c.text, c.mode, c.order), std::nullopt)
            << '"' << c.text << "\" in format " << static_cast<int>(c.mode);
    }
}

// At least one digit is needed, and a prefix counts only at the front and in its own base.
TEST(HasFormatForm, DigitsOfTheBaseWithPrefixesAndBlanks) {
    EXPECT_TRUE(HasFormatForm("1 234", FormatMode::Dec));
    EXPECT_TRUE(HasFormatForm("&hff\t80 00", FormatMode::Hex));
    EXPECT_TRUE(HasFormatForm("&O 17", FormatMode::Oct));
    EXPECT_TRUE(HasFormatForm("1010\n", FormatMode::Bin));
    // Only the spelling is judged, not the range, so a component of -2 is accepted.
    EXPECT_TRUE(HasFormatForm("rgb( 1 , -2 , 3.5 )", FormatMode::RGB));
    EXPECT_FALSE(HasFormatForm("&H", FormatMode::Hex));
    EXPECT_FALSE(HasFormatForm("FF&H", FormatMode::Hex));
    EXPECT_FALSE(HasFormatForm("&HFF", FormatMode::Dec));
    EXPECT_FALSE(HasFormatForm("19", FormatMode::Oct));
    // A sign or a point without a digit is no component.
    EXPECT_FALSE(HasFormatForm("RGB(+,1)", FormatMode::RGB));
    EXPECT_FALSE(HasFormatForm("RGB(.)", FormatMode::RGB));
}

} // namespace
} // namespace ambrel
