#include "colour/NumberReader.h"

#include "colour/ColorText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace ambrel {

namespace {

// Walks a text the way the reader sees it: spaces, tabs and line feeds do not exist for it.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) { Skip(); }

    // The end reads as NUL, which no rule takes; a NUL inside the text stops reading just the same.
    [[nodiscard]] char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    void Next() {
        ++pos_;
        Skip();
    }

private:
    void Skip() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n')) {
            ++pos_;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int DigitValue(char c, int base) {
    int value = base;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    }
    return value < base ? value : -1;
}

// Radix text reads as its true unsigned value and never wraps: "&HFFFFFFFF" is 4294967295, which rounding
// into 32 signed bits reports as an overflow, so such text gives black like any other number out of range.
// Wrapping would make it -1, and "&H8000000F" a system-colour reference, neither of which a typed colour
// should be. The value is exact up to 2^53, far past that range; beyond it the value only grows, to infinity
// at worst.
double ReadDigits(Cursor& cursor, int base) {
    double value = 0.0;
    for (int digit = DigitValue(cursor.Peek(), base); digit >= 0; digit = DigitValue(cursor.Peek(), base)) {
        value = value * base + digit;
        cursor.Next();
    }
    return value;
}

// Enough significant digits to round any decimal text to the nearest double; the rest only tells whether the
// text lies above the kept digits.
constexpr std::size_t kKeptDigits = 800;
// Decimal exponents past these limits are infinity or zero for any mantissa we keep.
constexpr std::int64_t kMaxExponent = 400;
constexpr std::int64_t kMinExponent = -400 - static_cast<std::int64_t>(kKeptDigits);
// Saturates the exponent digits of a text such as "1e999999999999" long before they could wrap.
constexpr std::int64_t kExponentCap = 1'000'000'000;

constexpr std::array<double, 23> kExactPowers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Mantissas of up to 15 digits and powers of ten up to 10^22 are exact doubles, so one multiplication or
// division of the two rounds correctly.
constexpr std::size_t kFastDigits = 15;

struct Decimal {
    // Only the first `count` characters are ever read; room is left for the exponent that ToDouble appends.
    std::array<char, kKeptDigits + 32> digits;
    std::size_t count = 0;     // significant digits kept, the first one non-zero
    std::uint64_t leading = 0; // the first kFastDigits of them as a number
    bool inexact = false;      // a non-zero digit was dropped after the kept ones
    std::int64_t exponent = 0; // the value is digits x 10^exponent
};

// Turns the kept digits into the nearest double. Short mantissas with small exponents are computed exactly;
// the rest goes through std::from_chars on a text of bounded length, which ignores the locale.
double ToDouble(Decimal& number) {
    const std::int64_t magnitude = number.exponent + static_cast<std::int64_t>(number.count);
    if (magnitude > kMaxExponent) {
        return std::numeric_limits<double>::infinity();
    }
    if (number.exponent < kMinExponent) {
        return 0.0;
    }
    if (!number.inexact && number.count <= kFastDigits && number.exponent >= -22 && number.exponent <= 22) {
        const auto exact = static_cast<double>(number.leading);
        const double power =
            kExactPowers[static_cast<std::size_t>(number.exponent < 0 ? -number.exponent : number.exponent)];
        return number.exponent < 0 ? exact / power : exact * power;
    }
    if (number.inexact) {
        // A trailing 1 stands for the dropped digits: it breaks a false tie without moving the result.
        number.digits[number.count++] = '1';
        --number.exponent;
    }
    char* const begin = number.digits.data();
    char* end = begin + number.count;
    *end++ = 'e';
    end = std::to_chars(end, begin + number.digits.size(), number.exponent).ptr;
    double value = 0.0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec == std::errc::result_out_of_range) {
        return magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

double ReadDecimal(Cursor& cursor) {
    bool negative = false;
    if (cursor.Peek() == '+' || cursor.Peek() == '-') {
        negative = cursor.Peek() == '-';
        cursor.Next();
    }
    Decimal number;
    bool anyDigit = false;
    const auto take = [&number](char digit, bool fraction) {
        if (number.count == 0 && digit == '0') {
            if (fraction) {
                --number.exponent;
            }
            return;
        }
        if (number.count < kKeptDigits) {
            if (number.count < kFastDigits) {
                number.leading = number.leading * 10 + static_cast<std::uint64_t>(digit - '0');
            }
            number.digits[number.count++] = digit;
            if (fraction) {
                --number.exponent;
            }
        } else {
            number.inexact = number.inexact || digit != '0';
            if (!fraction) {
                ++number.exponent;
            }
        }
    };
    while (IsDigit(cursor.Peek())) {
        take(cursor.Peek(), false);
        anyDigit = true;
        cursor.Next();
    }
    if (cursor.Peek() == '.') {
        cursor.Next();
        while (IsDigit(cursor.Peek())) {
            take(cursor.Peek(), true);
            anyDigit = true;
            cursor.Next();
        }
    }
    if (!anyDigit) {
        return 0.0;
    }
    if (cursor.Peek() == 'e' || cursor.Peek() == 'E') {
        cursor.Next();
        bool negativeExponent = false;
        if (cursor.Peek() == '+' || cursor.Peek() == '-') {
            negativeExponent = cursor.Peek() == '-';
            cursor.Next();
        }
        std::int64_t exponent = 0;
        while (IsDigit(cursor.Peek())) {
            exponent = std::min(exponent * 10 + (cursor.Peek() - '0'), kExponentCap);
            cursor.Next();
        }
        number.exponent += negativeExponent ? -exponent : exponent;
    }
    if (number.count == 0) {
        return 0.0;
    }
    const double magnitude = ToDouble(number);
    return negative ? -magnitude : magnitude;
}

bool IsLetter(char c, char upper) {
    return c == upper || c == upper - 'A' + 'a';
}

} // namespace

double ReadRadixDigits(std::string_view digits, int base) {
    Cursor cursor(digits);
    return ReadDigits(cursor, base);
}

double ReadNumber(std::string_view text) {
    Cursor cursor(text);
    if (cursor.Peek() == '&') {
        Cursor afterAmpersand = cursor;
        afterAmpersand.Next();
        const char radix = afterAmpersand.Peek();
        if (IsLetter(radix, 'H') || IsLetter(radix, 'O')) {
            afterAmpersand.Next();
            return ReadDigits(afterAmpersand, IsLetter(radix, 'H') ? 16 : 8);
        }
    }
    return ReadDecimal(cursor);
}

std::optional<std::int32_t> RoundToInt32(double value) {
    // Both limits are exact doubles; -2^31 - 0.5 still rounds (to even) onto -2^31, 2^31 - 0.5 rounds past.
    if (!(value >= -2147483648.5 && value < 2147483647.5)) {
        return std::nullopt;
    }
    // Within these limits truncation and the remainder are exact.
    auto whole = static_cast<std::int64_t>(value);
    const double fraction = value - static_cast<double>(whole);
    const bool odd = (whole & 1) != 0;
    if (fraction > 0.5 || (fraction == 0.5 && odd)) {
        ++whole;
    } else if (fraction < -0.5 || (fraction == -0.5 && odd)) {
        --whole;
    }
    return static_cast<std::int32_t>(whole);
}

} // namespace ambrel
