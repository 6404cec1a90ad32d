#include "colour/WebColorReader.h"

#include "colour/CssComponents.h"
#include "colour/HueModels.h"
#include "colour/TextBlanks.h"
#include "colour/WebColorNames.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numbers>
#include <system_error>

namespace ambrel {

namespace {

constexpr std::string_view kCssBlanks = " \t\n\r\f\v";

bool IsBlank(char c) {
    return IsBlankOf(c, kCssBlanks);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

int HexValue(char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    const char lower = Lower(c);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// `lower` is written in lower case.
bool SameWord(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (Lower(text[i]) != lower[i]) {
            return false;
        }
    }
    return true;
}

// 3 or 4 digits: one per channel, doubled; 6 or 8: two per channel. The last of 4 or 8 is alpha.
std::optional<ColorRef> FromHexDigits(std::string_view digits) {
    std::array<int, 8> values{};
    if (digits.size() > values.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
        values[i] = HexValue(digits[i]);
        if (values[i] < 0) {
            return std::nullopt;
        }
    }
    switch (digits.size()) {
    case 3:
    case 4:
        return ComposeColor(values[0] * 17, values[1] * 17, values[2] * 17);
    case 6:
    case 8:
        return ComposeColor(values[0] * 16 + values[1], values[2] * 16 + values[3],
                            values[4] * 16 + values[5]);
    default:
        return std::nullopt;
    }
}

// Six digits without "#" are a colour code only when a letter shows it: six decimal digits are a number.
std::optional<ColorRef> FromBareHex(std::string_view text) {
    if (text.size() != 6) {
        return std::nullopt;
    }
    bool letter = false;
    for (const char c : text) {
        if (HexValue(c) < 0) {
            return std::nullopt;
        }
        letter = letter || !IsDigit(c);
    }
    return letter ? FromHexDigits(text) : std::nullopt;
}

// Powers of ten that a double holds exactly.
constexpr std::array<double, 16> kPowers = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

enum class Kind { Number, Percent, Angle, None, Comma, Slash };

struct Token {
    Kind kind = Kind::Number;
    double value = 0; // an angle in degrees
};

// The arguments of a colour function, split into CSS tokens. More than fit are never a colour.
class Arguments {
public:
    static constexpr std::size_t kMost = 7; // three components and alpha, with their three separators

    // False when the text holds anything that is no token of a colour function.
    bool Read(std::string_view text) {
        std::size_t at = 0;
        while (at < text.size()) {
            const char c = text[at];
            if (IsBlank(c)) {
                ++at;
            } else if (c == ',' || c == '/') {
                if (!Add({c == ',' ? Kind::Comma : Kind::Slash, 0})) {
                    return false;
                }
                ++at;
            } else if (IsLetter(c)) {
                const std::size_t end = WordEnd(text, at);
                if (!SameWord(text.substr(at, end - at), "none") || !Add({Kind::None, 0})) {
                    return false;
                }
                at = end;
            } else if (!ReadNumeric(text, at)) {
                return false;
            }
        }
        return true;
    }

    [[nodiscard]] std::size_t Count() const { return count_; }
    [[nodiscard]] const Token& operator[](std::size_t i) const { return tokens_[i]; }

private:
    bool Add(Token token) {
        if (count_ == kMost) {
            return false;
        }
        tokens_[count_++] = token;
        return true;
    }

    static std::size_t WordEnd(std::string_view text, std::size_t at) {
        while (at < text.size() &&
               (IsLetter(text[at]) || IsDigit(text[at]) || text[at] == '-' || text[at] == '_')) {
            ++at;
        }
        return at;
    }

    // A CSS number: sign, digits, a fraction, an exponent; then "%", a unit, or nothing.
    bool ReadNumeric(std::string_view text, std::size_t& at) {
        const std::size_t start = at;
        std::size_t i = at;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        std::size_t digits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
        if (i + 1 < text.size() && text[i] == '.' && IsDigit(text[i + 1])) {
            ++i;
            while (i < text.size() && IsDigit(text[i])) {
                ++i;
                ++digits;
            }
        }
        if (digits == 0) {
            return false;
        }
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
            std::size_t j = i + 1;
            if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
                negativeExponent = text[j] == '-';
                ++j;
            }
            if (j < text.size() && IsDigit(text[j])) {
                while (j < text.size() && IsDigit(text[j])) {
                    ++j;
                }
                i = j;
            } else {
                negativeExponent = false; // an "e" that starts a unit
            }
        }
        const double value = NumberOf(text.substr(start, i - start), negativeExponent);
        // A number too large for a double is refused in every notation, rather than taken as the largest
        // value of one component and as no value of another; a large finite one is clamped as CSS says.
        if (std::isinf(value)) {
            return false;
        }
        at = i;
        if (at < text.size() && text[at] == '%') {
            ++at;
            return Add({Kind::Percent, value});
        }
        if (at < text.size() && IsLetter(text[at])) {
            const std::size_t end = WordEnd(text, at);
            const std::optional<double> degrees = Degrees(text.substr(at, end - at), value);
            at = end;
            return degrees && Add({Kind::Angle, *degrees});
        }
        return Add({Kind::Number, value});
    }

    // The grammar above has been checked. Up to 15 digits without an exponent are read at once: the digits
    // as a whole number and one division by a power of ten, both exact or correctly rounded, so the value is
    // the one the general reader gives. Only that one can fail, on range: infinity or zero here.
    static double NumberOf(std::string_view number, bool negativeExponent) {
        const bool negative = number.front() == '-';
        if (number.front() == '+' || number.front() == '-') {
            number.remove_prefix(1);
        }
        double value = 0;
        if (const std::optional<double> quick = ShortDecimal(number)) {
            value = *quick;
        } else {
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
            static_cast<void>(end);
            if (error == std::errc::result_out_of_range) {
                value = negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
            }
        }
        return negative ? -value : value;
    }

    static std::optional<double> ShortDecimal(std::string_view number) {
        std::uint64_t whole = 0;
        std::size_t digits = 0;
        std::size_t decimals = 0;
        bool point = false;
        for (const char c : number) {
            if (c == '.') {
                point = true;
            } else if (IsDigit(c)) {
                whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
                ++digits;
                decimals += point ? 1 : 0;
            } else {
                return std::nullopt; // an exponent
            }
        }
        if (digits > 15) {
            return std::nullopt;
        }
        const auto value = static_cast<double>(whole);
        return decimals == 0 ? value : value / kPowers[decimals];
    }

    // Whole turns are taken off in the angle's own unit first (exactly: fmod is exact), so that a large
    // finite angle stays finite in degrees.
    static std::optional<double> Degrees(std::string_view unit, double value) {
        if (SameWord(unit, "deg")) {
            return value;
        }
        if (SameWord(unit, "grad")) {
            return std::fmod(value, 400.0) * 0.9;
        }
        if (SameWord(unit, "rad")) {
            return std::fmod(value, 2 * std::numbers::pi) * (180.0 / std::numbers::pi);
        }
        if (SameWord(unit, "turn")) {
            return std::fmod(value, 1.0) * 360.0;
        }
        return std::nullopt;
    }

    // Only the first count_ are ever read.
    std::array<Token, kMost> tokens_;
    std::size_t count_ = 0;
};

enum class Function { Rgb, Hsl, Hwb, Lab, Lch, Oklab, Oklch };

// The three components (and an alpha) in either syntax: "a, b, c[, alpha]" or "a b c[ / alpha]".
struct Components {
    std::array<Token, 3> values{};
    bool legacy = false;
};

std::optional<Components> SplitComponents(const Arguments& args) {
    const std::size_t n = args.Count();
    Components result;
    result.legacy = n >= 2 && args[1].kind == Kind::Comma;
    const Kind separator = result.legacy ? Kind::Comma : Kind::Slash;
    const std::size_t step = result.legacy ? 2 : 1;
    const std::size_t withoutAlpha = result.legacy ? 5 : 3;
    if (n != withoutAlpha && n != withoutAlpha + 2) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        result.values[i] = args[i * step];
        if (result.legacy && i < 2 && args[i * step + 1].kind != Kind::Comma) {
            return std::nullopt;
        }
    }
    if (n == withoutAlpha + 2) {
        const Token& alpha = args[withoutAlpha + 1];
        if (args[withoutAlpha].kind != separator ||
            !(alpha.kind == Kind::Number || alpha.kind == Kind::Percent ||
              (alpha.kind == Kind::None && !result.legacy))) {
            return std::nullopt;
        }
    }
    for (const Token& t : result.values) {
        const bool separatorToken = t.kind == Kind::Comma || t.kind == Kind::Slash;
        if (separatorToken || (t.kind == Kind::None && result.legacy)) {
            return std::nullopt;
        }
    }
    return result;
}

// A hue is a number of degrees or an angle; "none" counts 0.
bool IsHue(const Token& t) {
    return t.kind == Kind::Number || t.kind == Kind::Angle || t.kind == Kind::None;
}

// Saturation, lightness, whiteness, blackness: percentages; plain numbers on the same scale in the space
// syntax only.
bool IsPercentLike(const Token& t, bool legacy) {
    return t.kind == Kind::Percent || (!legacy && (t.kind == Kind::Number || t.kind == Kind::None));
}

std::optional<ColorRef> FromRgb(const Components& c) {
    std::array<int, 3> channels{};
    for (std::size_t i = 0; i < 3; ++i) {
        const Token& t = c.values[i];
        if (t.kind == Kind::Angle || (c.legacy && t.kind != c.values[0].kind)) {
            return std::nullopt;
        }
        const double scale = t.kind == Kind::Percent ? t.value * 255.0 / 100.0 : t.value;
        channels[i] = ChannelFromScale(scale); // "none" carries 0
    }
    return ComposeColor(channels[0], channels[1], channels[2]);
}

std::optional<ColorRef> FromHueFunction(Function function, const Components& c) {
    const Token& hue = c.values[0];
    if (!IsHue(hue) || !IsPercentLike(c.values[1], c.legacy) || !IsPercentLike(c.values[2], c.legacy)) {
        return std::nullopt;
    }
    if (function == Function::Hwb) {
        return ColorFromHwb(hue.value, c.values[1].value, c.values[2].value);
    }
    return ColorFromHsl(hue.value, c.values[1].value, c.values[2].value);
}

// A component given as a number, as a percentage of `hundredPercent`, or as "none" (0).
std::optional<double> NumberOrPercent(const Token& t, double hundredPercent) {
    switch (t.kind) {
    case Kind::Number:
        return t.value;
    case Kind::Percent:
        return ComponentFromPercent(t.value, hundredPercent);
    case Kind::None:
        return 0.0;
    default:
        return std::nullopt;
    }
}

// lab(), lch(), oklab(), oklch(): the percentages of each component as CSS Color 4 maps them.
std::optional<ColorRef> FromLabFunction(Function function, const Components& c) {
    const bool cie = function == Function::Lab || function == Function::Lch;
    const std::optional<double> lightness = NumberOrPercent(c.values[0], cie ? 100.0 : 1.0);
    if (!lightness) {
        return std::nullopt;
    }
    if (function == Function::Lab || function == Function::Oklab) {
        const double axis = cie ? 125.0 : 0.4;
        const std::optional<double> a = NumberOrPercent(c.values[1], axis);
        const std::optional<double> b = NumberOrPercent(c.values[2], axis);
        if (!a || !b) {
            return std::nullopt;
        }
        return cie ? ColorFromLab(*lightness, *a, *b) : ColorFromOklab(*lightness, *a, *b);
    }
    const std::optional<double> chroma = NumberOrPercent(c.values[1], cie ? 150.0 : 0.4);
    if (!chroma || !IsHue(c.values[2])) {
        return std::nullopt;
    }
    const HueDirection hue = DirectionOfHue(c.values[2].value);
    return cie ? ColorFromLch(*lightness, *chroma, hue) : ColorFromOklch(*lightness, *chroma, hue);
}

// color(space c1 c2 c3 [/ alpha]): the space's name, then its components, where 100% is 1.
std::optional<ColorRef> FromColorFunction(std::string_view inside) {
    std::size_t at = 0;
    while (at < inside.size() && IsBlank(inside[at])) {
        ++at;
    }
    const std::size_t nameStart = at;
    while (at < inside.size() && (IsLetter(inside[at]) || IsDigit(inside[at]) || inside[at] == '-')) {
        ++at;
    }
    const std::optional<PredefinedSpace> space =
        PredefinedSpaceNamed(inside.substr(nameStart, at - nameStart));
    Arguments args;
    if (!space || !args.Read(inside.substr(at))) {
        return std::nullopt;
    }
    const std::optional<Components> components = SplitComponents(args);
    if (!components || components->legacy) {
        return std::nullopt;
    }
    css::Vector3 values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<double> value = NumberOrPercent(components->values[i], 1.0);
        if (!value) {
            return std::nullopt;
        }
        values[i] = *value;
    }
    return ColorFromPredefined(*space, values);
}

std::optional<ColorRef> FromFunction(std::string_view text) {
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos || text.back() != ')') {
        return std::nullopt;
    }
    const std::string_view name = text.substr(0, open);
    const std::string_view inside = text.substr(open + 1, text.size() - open - 2);
    Function function = Function::Rgb;
    if (SameWord(name, "rgb") || SameWord(name, "rgba")) {
        function = Function::Rgb;
    } else if (SameWord(name, "hsl") || SameWord(name, "hsla")) {
        function = Function::Hsl;
    } else if (SameWord(name, "hwb")) {
        function = Function::Hwb;
    } else if (SameWord(name, "lab")) {
        function = Function::Lab;
    } else if (SameWord(name, "lch")) {
        function = Function::Lch;
    } else if (SameWord(name, "oklab")) {
        function = Function::Oklab;
    } else if (SameWord(name, "oklch")) {
        function = Function::Oklch;
    } else if (SameWord(name, "color")) {
        return FromColorFunction(inside);
    } else {
        return std::nullopt;
    }
    Arguments args;
    if (!args.Read(inside)) {
        return std::nullopt;
    }
    const std::optional<Components> components = SplitComponents(args);
    // Only rgb() and hsl() are older than the space syntax; the others never had commas.
    const bool commasAllowed = function == Function::Rgb || function == Function::Hsl;
    if (!components || (components->legacy && !commasAllowed)) {
        return std::nullopt;
    }
    switch (function) {
    case Function::Rgb:
        return FromRgb(*components);
    case Function::Hsl:
    case Function::Hwb:
        return FromHueFunction(function, *components);
    default:
        return FromLabFunction(function, *components);
    }
}

} // namespace

std::optional<ColorRef> ReadWebColor(std::string_view text) {
    text = TrimmedOf(text, kCssBlanks);
    if (text.empty()) {
        return std::nullopt;
    }
    if (text.front() == '#') {
        return FromHexDigits(text.substr(1));
    }
    if (text.back() == ')') {
        return FromFunction(text);
    }
    if (const std::optional<ColorRef> bare = FromBareHex(text)) {
        return bare;
    }
    return NamedWebColor(text);
}

} // namespace ambrel
