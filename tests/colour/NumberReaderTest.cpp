/*
 * Checks the two steps from text to integer: ReadNumber takes the number at the front of a text as
 * a double, and RoundToInt32 turns a double into a 32-bit integer or nullopt. ReadNumber has no
 * failure result, so text without a leading number reads as 0. The doubles are compared exactly,
 * which makes correct rounding part of what is checked.
 */
#include "colour/ColorText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>
#include <limits>
#include <string>

namespace ambrel {
namespace {

struct ReadCase {
    // A std::string carries its own length, so one row can hold a NUL between 12 and 3. That
    // literal is split after the NUL because \03 would be a single octal escape.
    std::string text;
    double expected;
};

const double kInf = std::numeric_limits<double>::infinity();

// Reading stops at the first character that cannot continue the number, and an exponent without
// digits is left out: "1e+" is 1.
TEST(ReadNumber, ReadsTheLeadingNumber) {
    const ReadCase cases[] = {
        {"255", 255},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"-5", -5},
        {"+5", 5},
        {"2.5", 2.5},
        {"1e3", 1000},
        {"1E3", 1000},
        {"1e+3", 1000},
        {"25e-1", 2.5},
        {".5", 0.5},
        {"5.", 5},
        {"1.2.3", 1.2},
        {"1e", 1},
        {"1e+", 1},
        {"1ex", 1},
        {"1d3", 1},
        {"-", 0},
        {".", 0},
        {".e5", 0},
        {"e5", 0},
        {"--5", 0},
        {"0.000", 0},
        {"007", 7},
        {"1,5", 1},
        {"0x1F", 0},
        {"16777215", 16777215},
        {"99999999999", 99999999999.0},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"0.1", 0.1},
        {"3.14159", 3.14159},
        {"1e-320", 1e-320},
        {"1e999999", kInf},
        {"-1e999999", -kInf},
        {"1e-999999", 0},
        {"1e99999999999999999999", kInf},
        {std::string("12\0"
                     "3",
                     4),
         12},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadNumber(c.text), c.expected);
    }
}

// Blanks are skipped even inside a number or prefix, so "2 5 5" is 255. Carriage return and
// vertical tab are not among them and end the number.
TEST(ReadNumber, SkipsSpacesTabsAndLineFeedsAnywhere) {
    const ReadCase cases[] = {
        {"  255", 255},   {"2 5 5", 255},   {"\t1\n2", 12}, {"- 5", -5}, {"1 . 5", 1.5}, {"1 e 3", 1000},
        {"& H F F", 255}, {"&\tO\n17", 15}, {"\r5", 0},     {"5\r5", 5}, {"\v5", 0},     {" \t\n", 0},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadNumber(c.text), c.expected);
    }
}

// &HFFFFFFFF is 4294967295, not -1, and a sign before the prefix or after it gives 0. Three
// hundred F digits exceed the range of a double and give infinity, while leading zeros do not
// count towards it.
TEST(ReadNumber, ReadsRadixPrefixesAsUnsigned) {
    const ReadCase cases[] = {
        {"&HFF", 255},
        {"&hff", 255},
        {"&HfF", 255},
        {"&O17", 15},
        {"&o17", 15},
        {"&H", 0},
        {"&O", 0},
        {"&HG", 0},
        {"&O8", 0},
        {"&O178", 15},
        {"&H1F.5", 31},
        {"&H-1", 0},
        {"-&HFF", 0},
        {"&", 0},
        {"&X12", 0},
        {"&H&HFF", 0},
        {"&H7FFFFFFF", 2147483647.0},
        {"&HFFFFFFFF", 4294967295.0},
        {"&H80000000", 2147483648.0},
        {"&O37777777777", 4294967295.0},
        {"&HFFFFFFFFFFFFFFFF", 18446744073709551615.0},
        {"&H" + std::string(300, 'F'), kInf},
        {"&H" + std::string(5000, '0') + "1F", 31},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(ReadNumber(c.text), c.expected);
    }
}

TEST(ReadNumber, IsCorrectlyRoundedOnLongDecimalText) {
    // 2^53 + 1 lies exactly between two doubles; any later non-zero digit decides the tie upwards.
    EXPECT_EQ(ReadNumber("9007199254740993"), 9007199254740992.0);
    // The exponent moves the point back 1001 digits, so this is the same value as on the next
    // line. A reader that dropped the far-off last 1 would see a tie and return 9007199254740992.
    EXPECT_EQ(ReadNumber("9007199254740993" + std::string(1000, '0') + "1e-1001"), 9007199254740994.0);
    EXPECT_EQ(ReadNumber("9007199254740993." + std::string(1000, '0') + "1"), 9007199254740994.0);
    EXPECT_EQ(ReadNumber("0." + std::string(1000, '0') + "25e1003"), 250.0);
    EXPECT_EQ(ReadNumber(std::string(1000, '1') + "e-997"), 1000.0 / 9.0);
    EXPECT_EQ(ReadNumber(std::string(1'000'000, '9')), kInf);
    EXPECT_EQ(ReadNumber("1e" + std::string(1'000'000, '9')), kInf);
    EXPECT_EQ(ReadNumber(std::string(1'000'000, '0') + "42"), 42.0);
    // The exponent alone is far out of range, so it has to be combined with the position of the
    // first non-zero digit before judging overflow.
    EXPECT_EQ(ReadNumber("0." + std::string(1'000'000, '0') + "1e1000001"), 1.0);
}

struct RoundCase {
    double value;
    std::optional<std::int32_t> expected;
};

// The range applies to the rounded value: 2147483647.5 goes to the even 2147483648 and does not
// fit, while -2147483648.5 goes to the even -2147483648 and does.
TEST(RoundToInt32, RoundsHalvesToEvenAndReportsOverflow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const RoundCase cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {-0.5, 0},
        {255.5, 256},
        {254.5, 254},
        {2.4999999999999996, 2},
        {2.5000000000000004, 3},
        {-0.0, 0},
        {0.49999999999999994, 0},
        {12.5, 12},
        {2147483647.0, 2147483647},
        {2147483647.4999998, 2147483647},
        {2147483647.5, std::nullopt},
        {2147483648.0, std::nullopt},
        {-2147483648.0, INT32_MIN},
        {-2147483648.5, INT32_MIN},
        {-2147483648.5000005, std::nullopt},
        {-2147483649.0, std::nullopt},
        {4294967295.0, std::nullopt},
        {99999999999.0, std::nullopt},
        {1e300, std::nullopt},
        {kInf, std::nullopt},
        {-kInf, std::nullopt},
        {nan, std::nullopt},
        {1e-320, 0},
    };
    for (const RoundCase& c : cases) {
        // Seventeen digits keep neighbours such as 2.4999999999999996 and 2.5 apart in the
        // message.
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.value);
        EXPECT_EQ(RoundToInt32(c.value), c.expected);
    }
}

} // namespace
} // namespace ambrel
