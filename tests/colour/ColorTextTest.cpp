/*
 * Pins down how colour values are written as text and read back in five formats, together with the
 * binary conversion helpers. The tables record deliberate leniency: the parser takes half-written
 * or odd input and yields a number, with 0 standing for what it can't read, while the formatter
 * and FromBinary report failure as nullopt. Cases near the 32-bit limits and inputs of a million
 * characters guard the overflow handling and the running time.
 */
#include "colour/ColorText.h"

#include <gtest/gtest.h>
#include <string>

namespace ambrel {
namespace {

struct FormatCase {
    ColorRef colour;
    FormatMode mode;
    ByteOrder order;
    // A plain string is enough, since each case in this table expects text; the refusals have a
    // test of their own.
    std::string expected;
};

// Red sits in the low byte of a ColorRef, so it is 255 in decimal but FF0000 in red-first hex.
constexpr ColorRef kRed = 0x000000FFu;
constexpr ColorRef kSample = 0x00563412u; // channels (18, 52, 86)
// White reads the same in either byte order and so can't reveal a swap; kSample, with three
// different channels, does that.
constexpr ColorRef kWhite = 0x00FFFFFFu;

TEST(FormatColorText, WritesEveryFormat) {
    // Octal and binary write the whole value, blue on top: 0x563412 becomes 25432022. Hex pads to
    // six digits and ignores the top byte, octal and decimal are not padded, and binary has at
    // least 24 digits but grows when higher bits are set, as the 31-digit case shows.
    const FormatCase cases[] = {
        {kRed, FormatMode::Dec, ByteOrder::RRGGBB, "255"},
        {kRed, FormatMode::Hex, ByteOrder::RRGGBB, "FF0000"},
        {kRed, FormatMode::Hex, ByteOrder::BBGGRR, "0000FF"},
        {kRed, FormatMode::Oct, ByteOrder::RRGGBB, "377"},
        {kRed, FormatMode::RGB, ByteOrder::RRGGBB, "RGB(255,0,0)"},
        {kRed, FormatMode::Bin, ByteOrder::RRGGBB, "000000000000000011111111"},
        {kSample, FormatMode::Dec, ByteOrder::RRGGBB, "5649426"},
        {kSample, FormatMode::Hex, ByteOrder::RRGGBB, "123456"},
        {kSample, FormatMode::Hex, ByteOrder::BBGGRR, "563412"},
        {kSample, FormatMode::Oct, ByteOrder::RRGGBB, "25432022"},
        {kSample, FormatMode::RGB, ByteOrder::RRGGBB, "RGB(18,52,86)"},
        {kSample, FormatMode::Bin, ByteOrder::RRGGBB, "010101100011010000010010"},
        {0, FormatMode::Dec, ByteOrder::RRGGBB, "0"},
        {0, FormatMode::Hex, ByteOrder::RRGGBB, "000000"},
        {0, FormatMode::Hex, ByteOrder::BBGGRR, "000000"},
        {0, FormatMode::Oct, ByteOrder::RRGGBB, "0"},
        {0, FormatMode::RGB, ByteOrder::RRGGBB, "RGB(0,0,0)"},
        {0, FormatMode::Bin, ByteOrder::RRGGBB, std::string(24, '0')},
        {kWhite, FormatMode::Dec, ByteOrder::RRGGBB, "16777215"},
        {kWhite, FormatMode::Hex, ByteOrder::RRGGBB, "FFFFFF"},
        {kWhite, FormatMode::Hex, ByteOrder::BBGGRR, "FFFFFF"},
        {kWhite, FormatMode::Oct, ByteOrder::RRGGBB, "77777777"},
        {kWhite, FormatMode::RGB, ByteOrder::RRGGBB, "RGB(255,255,255)"},
        {kWhite, FormatMode::Bin, ByteOrder::RRGGBB, std::string(24, '1')},
        // The byte order only matters in Hex.
        {kSample, FormatMode::Dec, ByteOrder::BBGGRR, "5649426"},
        {kSample, FormatMode::RGB, ByteOrder::BBGGRR, "RGB(18,52,86)"},
        {0x000A0B0Cu, FormatMode::Hex, ByteOrder::RRGGBB, "0C0B0A"},
        // Never passed in, but written without harm: decimal keeps the signed value, octal its bit pattern.
        {0x8000000Fu, FormatMode::Dec, ByteOrder::RRGGBB, "-2147483633"},
        {0x8000000Fu, FormatMode::Oct, ByteOrder::RRGGBB, "20000000017"},
        {0x8000000Fu, FormatMode::Hex, ByteOrder::RRGGBB, "0F0000"},
        {0x8000000Fu, FormatMode::Bin, ByteOrder::RRGGBB, std::string(24, '0')},
        {0x7F000001u, FormatMode::Bin, ByteOrder::RRGGBB, "1111111000000000000000000000001"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.colour << " mode " << int(c.mode) << " order " << int(c.order));
        EXPECT_EQ(FormatColorText(c.colour, c.mode, c.order), c.expected);
    }
}

// An unknown mode has to give no text at all, not an empty string; 5 and 255 are both outside the
// modes used in the tables.
TEST(FormatColorText, WritesNothingForAnUnknownMode) {
    EXPECT_EQ(FormatColorText(kRed, static_cast<FormatMode>(5), ByteOrder::RRGGBB), std::nullopt);
    EXPECT_EQ(FormatColorText(kRed, static_cast<FormatMode>(255), ByteOrder::BBGGRR), std::nullopt);
}

struct ParseCase {
    std::string text;
    FormatMode mode;
    ByteOrder order;
    // A plain number, not an optional: the parser reports unreadable text as 0, so these cases
    // can't tell it from black. Negative decimals come through as they are.
    std::int32_t expected;
};

TEST(ParseColorText, ReadsEveryFormat) {
    const auto rrggbb = ByteOrder::RRGGBB;
    const auto bbggrr = ByteOrder::BBGGRR;
    // Red-first hex takes the first six characters in pairs and joins them in reverse: "FF8"
    // splits into "FF", "8" and "", which join to "8FF", or 2303. Blue-first hex reads the text as
    // it stands, so seven digits are kept, but a value with the top bit set gives 0. Halves round
    // to the even neighbour: 255.5 gives 256 and 254.5 gives 254. In RGB each part is clamped to
    // 0..255, so "RGB(300,-5,12.5)" is 255 + 0 * 256 + 12 * 65536 = 786687, and one part too big
    // for 32 bits makes the whole result 0.
    const ParseCase cases[] = {
        // Hex, red first
        {"FF8000", FormatMode::Hex, rrggbb, 33023},
        {"ff8000", FormatMode::Hex, rrggbb, 33023},
        {"&hFF8000", FormatMode::Hex, rrggbb, 33023},
        {"FF 80 00", FormatMode::Hex, rrggbb, 33023},
        {"FF80", FormatMode::Hex, rrggbb, 33023},
        {"FF", FormatMode::Hex, rrggbb, 255},
        {"FF800012", FormatMode::Hex, rrggbb, 33023},
        {"F", FormatMode::Hex, rrggbb, 15},
        {"FF8", FormatMode::Hex, rrggbb, 0x8FF},
        {"", FormatMode::Hex, rrggbb, 0},
        {"&H", FormatMode::Hex, rrggbb, 0},
        {"FF&H80&h00", FormatMode::Hex, rrggbb, 33023},
        {"&&HHFF", FormatMode::Hex, rrggbb, 255}, // one removal pass leaves "&HFF": pieces "&H", "FF", ""
        {"FFG000", FormatMode::Hex, rrggbb, 0},   // read blue first: "00", "G0" stops the number
        {"00GG12", FormatMode::Hex, rrggbb, 0x12},
        {"FF\t8000", FormatMode::Hex, rrggbb, 0x8FF}, // the tab takes a place among the six
        {"FFFFFF", FormatMode::Hex, rrggbb, 16777215},
        // Hex, blue first
        {"0080FF", FormatMode::Hex, bbggrr, 33023},
        {"FF", FormatMode::Hex, bbggrr, 255},
        {"&H0080FF", FormatMode::Hex, bbggrr, 33023},
        {"00 80 FF", FormatMode::Hex, bbggrr, 33023},
        {"1234567", FormatMode::Hex, bbggrr, 0x1234567},
        {"7FFFFFFF", FormatMode::Hex, bbggrr, 0x7FFFFFFF},
        {"80000000", FormatMode::Hex, bbggrr, 0},
        {"FFFFFFFF", FormatMode::Hex, bbggrr, 0},
        {"8000000F", FormatMode::Hex, bbggrr, 0},
        {"0000000000000FF", FormatMode::Hex, bbggrr, 255},
        {"&&HHFF", FormatMode::Hex, bbggrr, 0}, // one removal pass leaves "&HFF", whose "&" is no digit
        // Dec
        {"16777215", FormatMode::Dec, rrggbb, 16777215},
        {"255.5", FormatMode::Dec, rrggbb, 256},
        {"254.5", FormatMode::Dec, rrggbb, 254},
        {"99999999999", FormatMode::Dec, rrggbb, 0},
        {"&HFF", FormatMode::Dec, rrggbb, 255},
        {"&O17", FormatMode::Dec, rrggbb, 15},
        {"-1", FormatMode::Dec, rrggbb, -1},
        {"-5", FormatMode::Dec, rrggbb, -5},
        {"2147483647", FormatMode::Dec, rrggbb, 2147483647},
        {"2147483648", FormatMode::Dec, rrggbb, 0},
        {"-2147483648", FormatMode::Dec, rrggbb, INT32_MIN},
        {"1 6 7 7 7 2 1 5", FormatMode::Dec, rrggbb, 16777215},
        {"1e3", FormatMode::Dec, rrggbb, 1000},
        {"1e999999", FormatMode::Dec, rrggbb, 0},
        {"abc", FormatMode::Dec, rrggbb, 0},
        {"", FormatMode::Dec, rrggbb, 0},
        {"12abc", FormatMode::Dec, bbggrr, 12},
        // Oct
        {"377", FormatMode::Oct, rrggbb, 255},
        {"&o377", FormatMode::Oct, rrggbb, 255},
        {"&O377", FormatMode::Oct, bbggrr, 255},
        {"100377", FormatMode::Oct, rrggbb, 33023},
        {"3 7 7", FormatMode::Oct, rrggbb, 255},
        {"378", FormatMode::Oct, rrggbb, 31},
        {"8", FormatMode::Oct, rrggbb, 0},
        {"17777777777", FormatMode::Oct, rrggbb, 2147483647},
        {"20000000000", FormatMode::Oct, rrggbb, 0},
        {"", FormatMode::Oct, rrggbb, 0},
        // RGB
        {"rgb( 255 , 128 , 0 )", FormatMode::RGB, rrggbb, 33023},
        {"RGB(300,-5,12.5)", FormatMode::RGB, rrggbb, 786687},
        {"255,128,0", FormatMode::RGB, rrggbb, 33023},
        {"RGB(255)", FormatMode::RGB, rrggbb, 255},
        {"RGB(,255)", FormatMode::RGB, rrggbb, 65280},
        {"RGB(,,255)", FormatMode::RGB, rrggbb, 16711680},
        {"RGB(1,2,3,99999999999)", FormatMode::RGB, rrggbb, 0x030201}, // the fourth piece is never read
        {"RGB(1,2,99999999999)", FormatMode::RGB, rrggbb, 0},
        {"RGB(&HFF,&O10,1e2)", FormatMode::RGB, rrggbb, 0x6408FF},
        {"RgB(RGB(1,2),3))", FormatMode::RGB, rrggbb, 0x030201},
        {"(1,2,3)", FormatMode::RGB, rrggbb, 0x030200}, // "(1" is no number
        {"RGB(1;2;3)", FormatMode::RGB, rrggbb, 1},
        {"RGB(0.5,1.5,2.5)", FormatMode::RGB, rrggbb, 0x020200},
        {"", FormatMode::RGB, rrggbb, 0},
        {"RGB(18,52,86)", FormatMode::RGB, bbggrr, 5649426},
        // Bin
        {"11111111", FormatMode::Bin, rrggbb, 255},
        {"100000000", FormatMode::Bin, rrggbb, 256},
        {"", FormatMode::Bin, rrggbb, 0},
        {std::string(32, '1'), FormatMode::Bin, rrggbb, 0},
        {std::string(31, '1'), FormatMode::Bin, rrggbb, 2147483647},
        {"12", FormatMode::Bin, rrggbb, 4},
        {"1x1", FormatMode::Bin, rrggbb, 5},
        {"1 0 1", FormatMode::Bin, rrggbb, 5},
        {"000000000000000011111111", FormatMode::Bin, bbggrr, 255},
        // An unknown mode reads nothing.
        {"255", static_cast<FormatMode>(5), rrggbb, 0},
    };
    for (const ParseCase& c : cases) {
        // The trace names the failing row, which the compared numbers alone would not do, since
        // many rows expect the same value.
        SCOPED_TRACE(testing::Message()
                     << '"' << c.text << "\" mode " << int(c.mode) << " order " << int(c.order));
        EXPECT_EQ(ParseColorText(c.text, c.mode, c.order), c.expected);
    }
}

// Only values are compared, so a step that takes quadratic time would show as a test that crawls
// rather than as a failed check.
TEST(ParseColorText, StaysLinearOnHugeText) {
    const std::string digits(1'000'000, '1');
    // A million ones are far beyond 32 bits; the overflow must end in 0 and not in a wrapped
    // number.
    EXPECT_EQ(ParseColorText(digits, FormatMode::Dec, ByteOrder::RRGGBB), 0);
    EXPECT_EQ(ParseColorText("&H" + std::string(1'000'000, 'F'), FormatMode::Hex, ByteOrder::BBGGRR), 0);
    // Leading zeros add nothing to the value, so length alone must not count as overflow, here or
    // in the octal line below.
    EXPECT_EQ(ParseColorText(std::string(1'000'000, '0') + "FF", FormatMode::Hex, ByteOrder::BBGGRR), 255);
    EXPECT_EQ(ParseColorText(std::string(1'000'000, '0') + "17", FormatMode::Oct, ByteOrder::RRGGBB), 15);
    // Only the pair in the middle forms "&H". Removing it makes a new pair, and repeating the
    // removal until none is left would cost a pass for each of the 500000 pairs. A single pass
    // leaves an "&" in front, which is no hex digit, hence 0.
    EXPECT_EQ(ParseColorText(std::string(500'000, '&') + std::string(500'000, 'H'), FormatMode::Hex,
                             ByteOrder::BBGGRR),
              0);
    EXPECT_EQ(ParseColorText(std::string(1'000'000, ' ') + "RGB(1,2,3)", FormatMode::RGB, ByteOrder::RRGGBB),
              0x030201);
    // The empty pieces count as 0, and those after the third have no effect.
    EXPECT_EQ(ParseColorText(std::string(1'000'000, ','), FormatMode::RGB, ByteOrder::RRGGBB), 0);
    EXPECT_EQ(ParseColorText(digits, FormatMode::Bin, ByteOrder::RRGGBB), 0);
}

// Zero and negative numbers both come out as 24 zeros, so the text does not show the sign. Above
// 24 bits the text simply gets longer: 0x01000000 is 2^24 and takes 25 digits.
TEST(ToBinary, WritesAtLeastTwentyFourDigits) {
    EXPECT_EQ(ToBinary(0), std::string(24, '0'));
    EXPECT_EQ(ToBinary(-7), std::string(24, '0'));
    EXPECT_EQ(ToBinary(INT32_MIN), std::string(24, '0'));
    EXPECT_EQ(ToBinary(1), std::string(23, '0') + "1");
    EXPECT_EQ(ToBinary(5), std::string(21, '0') + "101");
    EXPECT_EQ(ToBinary(0x00FFFFFF), std::string(24, '1'));
    EXPECT_EQ(ToBinary(0x01000000), "1" + std::string(24, '0'));
    EXPECT_EQ(ToBinary(INT32_MAX), std::string(31, '1'));
}

struct BinaryCase {
    // A std::string, because one case holds a zero byte in the middle and is built with its length
    // of 3; without the length it would end at that byte. Its literal is split so that the 1 after
    // \0 is not taken into the escape.
    std::string text;
    // Here nullopt means that the sum does not fit in 31 bits; ParseColorText turns the same
    // overflow into 0.
    std::optional<std::int32_t> expected;
};

TEST(FromBinary, CountsEachCharacterAtItsPlace) {
    // Each character counts with its digit value times the power of two of its place, and a
    // non-digit counts as 0 but still takes a place. So "91" is 9 * 2 + 1 = 19 and "1x1" is 4 + 0
    // + 1 = 5. A 2 followed by 30 zeros is 2^31, one too many, while 2000 leading zeros or letters
    // do no harm because they add nothing.
    const BinaryCase cases[] = {
        {"11111111", 255},
        {"100000000", 256},
        {"", 0},
        {"0", 0},
        {"12", 4},
        {"1x1", 5},
        {"9", 9},
        {"91", 19},
        {" 1", 1},
        {"1 ", 2}, // spaces are characters here; only the text formats strip them first
        {"-1", 1},
        {std::string("1\0"
                     "1",
                     3),
         5},
        {std::string(32, '1'), std::nullopt},
        {std::string(31, '1'), 2147483647},
        {"1" + std::string(31, '0'), std::nullopt},
        {"2" + std::string(30, '0'), std::nullopt},
        {"1" + std::string(30, '0'), 1073741824},
        {std::string(2000, '0') + "101", 5},
        {std::string(2000, 'x') + "1", 1},
        {"1" + std::string(2000, '0'), std::nullopt},
        {"9999999999999999999999999999", std::nullopt},
    };
    for (const BinaryCase& c : cases) {
        // Some inputs are about 2000 characters long; the first 40 are enough to recognise the
        // case in a failure message.
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(FromBinary(c.text), c.expected);
    }
}

} // namespace
} // namespace ambrel
