#include "colour/LabNotationWriter.h"

#include "colour/CssComponents.h"
#include "colour/HueModels.h"
#include "colour/SrgbGamutMapping.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <string_view>

namespace ambrel {

namespace {

// Enough for the finest steps of a chroma near grey; in practice two to four serve.
constexpr int kMostDecimals = 6;
constexpr std::array<double, kMostDecimals + 1> kScales = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};

// A number rounded to some decimals, kept as the whole count of units of its last decimal. Its value is that
// count divided by the scale, negated where the text has a minus: exactly what reading the text gives.
struct Rounded {
    std::int64_t count = 0;
    int decimals = 0;
    bool negative = false;
    double value = 0;
};

Rounded RoundTo(double value, int decimals) {
    const double scale = kScales[static_cast<std::size_t>(decimals)];
    const std::int64_t count = RoundHalfUp(std::fabs(value) * scale);
    const auto whole = static_cast<double>(count);
    const double magnitude = decimals == 0 ? whole : whole / scale;
    const bool negative = value < 0 && count != 0; // never "-0"
    return {count, decimals, negative, negative ? -magnitude : magnitude};
}

using Numbers = std::array<double, 3>;

// The written colour must lie inside sRGB but for the rounding to 8 bits: within half a step of each end.
// Numbers that only gamut mapping brings back to the colour would name a more intense colour on a screen
// wider than sRGB.
const double kLowestLinear = css::LinearFromSrgb(-0.5 / 255.0);
const double kHighestLinear = css::LinearFromSrgb(1.0 + 0.5 / 255.0);

bool NearGamut(const css::Vector3& linear) {
    for (const double channel : linear) {
        if (!(channel >= kLowestLinear && channel <= kHighestLinear)) {
            return false;
        }
    }
    return true;
}

struct Notation {
    std::string_view name;
    bool polar; // the third number is a hue
    // Whether the reader makes the colour of the three numbers; a polar notation's hue comes as its
    // direction.
    bool (*readsAs)(const Numbers& numbers, const HueDirection& hue, ColorRef colour);
};

// The lightness is written as a percentage, and read back through the reader's own step for one.
bool OklabReadsAs(const css::Vector3& oklab, ColorRef colour) {
    return NearGamut(css::LinearSrgbFromOklab(oklab)) && SrgbColorFromOklab(oklab) == colour;
}

bool LinearReadsAs(const css::Vector3& linear, ColorRef colour) {
    return NearGamut(linear) && SrgbColorFromLinearSrgb(linear) == colour;
}

constexpr std::array<Notation, 4> kNotations = {{
    {"oklch", true,
     [](const Numbers& n, const HueDirection& hue, ColorRef colour) {
         return OklabReadsAs(OklabOfOklch(ComponentFromPercent(n[0], 1.0), n[1], hue), colour);
     }},
    {"oklab", false,
     [](const Numbers& n, const HueDirection&, ColorRef colour) {
         return OklabReadsAs(OklabOfOklab(ComponentFromPercent(n[0], 1.0), n[1], n[2]), colour);
     }},
    {"lab", false,
     [](const Numbers& n, const HueDirection&, ColorRef colour) {
         return LinearReadsAs(LinearSrgbOfLab(ComponentFromPercent(n[0], 100.0), n[1], n[2]), colour);
     }},
    {"lch", true,
     [](const Numbers& n, const HueDirection& hue, ColorRef colour) {
         return LinearReadsAs(LinearSrgbOfLch(ComponentFromPercent(n[0], 100.0), n[1], hue), colour);
     }},
}};

// The exact numbers of the notation: lightness in percent, then a and b, or chroma and hue (0 <= hue < 360).
Numbers ExactNumbers(ColorRef colour, LabNotation notation) {
    const bool ok = notation == LabNotation::Oklch || notation == LabNotation::Oklab;
    const css::Vector3 lab = ok ? OklabOf(colour) : LabOf(colour);
    const double lightness = ok ? lab[0] * 100.0 : lab[0];
    if (notation == LabNotation::Oklab || notation == LabNotation::Lab) {
        return {lightness, lab[1], lab[2]};
    }
    const double hue = std::atan2(lab[2], lab[1]) * (180.0 / std::numbers::pi);
    return {lightness, std::hypot(lab[1], lab[2]), NormalisedHue(hue)};
}

bool IsGrey(ColorRef colour) {
    return (colour & 0xFFu) == ((colour >> 8) & 0xFFu) && (colour & 0xFFu) == ((colour >> 16) & 0xFFu);
}

// The written numbers and what the reader needs of them, so that a trial repeats only what it changes.
struct Trial {
    std::array<Rounded, 3> written{};
    Numbers values{};
    HueDirection hue;
};

// Starts from the fewest decimals that serve all three numbers alike, then lets each number in turn drop as
// many as it can while the colour stays the same. A change to one number can let another drop further, so
// each is tried again after any later change, until every number has been tried since the last change.
// A grey's second and third numbers are 0 from the start: only its lightness is searched.
std::array<Rounded, 3> ShortestNumbers(const Numbers& exact, const Notation& notation, ColorRef colour,
                                       bool grey) {
    const std::size_t searched = grey ? 1 : 3;
    const auto make = [&](const std::array<Rounded, 3>& written) {
        Trial trial{written, {written[0].value, written[1].value, written[2].value}, {}};
        trial.hue = notation.polar ? DirectionOfHue(trial.values[2]) : HueDirection{};
        return trial;
    };
    std::array<Rounded, 3> start{};
    Trial best;
    for (int decimals = 1; decimals <= kMostDecimals; ++decimals) {
        for (std::size_t i = 0; i < searched; ++i) {
            start[i] = RoundTo(exact[i], decimals);
        }
        best = make(start);
        if (notation.readsAs(best.values, best.hue, colour)) {
            break;
        }
    }
    std::size_t triedSinceChange = 0;
    for (std::size_t i = 0; triedSinceChange < searched; i = (i + 1) % searched) {
        bool shortened = false;
        for (int decimals = 0; decimals < best.written[i].decimals && !shortened; ++decimals) {
            Trial trial = best;
            trial.written[i] = RoundTo(exact[i], decimals);
            trial.values[i] = trial.written[i].value;
            if (notation.polar && i == 2) {
                trial.hue = DirectionOfHue(trial.values[2]);
            }
            if (notation.readsAs(trial.values, trial.hue, colour)) {
                best = trial;
                shortened = true;
            }
        }
        triedSinceChange = shortened ? 1 : triedSinceChange + 1;
    }
    return best.written;
}

void PutNumber(std::string& text, Rounded number, bool isHue) {
    const auto scale = static_cast<std::int64_t>(kScales[static_cast<std::size_t>(number.decimals)]);
    // A hue of 360 reads as 0, and 0 is how it is written.
    if (isHue && number.count == 360 * scale) {
        number.count = 0;
    }
    std::array<char, 24> digits{};
    if (number.negative) {
        text += '-';
    }
    const auto [end, error] =
        std::to_chars(digits.data(), digits.data() + digits.size(), number.count / scale);
    static_cast<void>(error); // the buffer holds any 64-bit count
    text.append(digits.data(), end);
    if (number.decimals == 0) {
        return;
    }
    text += '.';
    std::int64_t fraction = number.count % scale;
    for (std::int64_t place = scale / 10; place >= 1; place /= 10) {
        text += static_cast<char>('0' + fraction / place);
        fraction %= place;
    }
}

} // namespace

std::string WriteLabNotation(ColorRef colour, LabNotation notation) {
    const ColorRef plain = colour & 0x00FFFFFFu;
    const Notation& form = kNotations[static_cast<std::size_t>(notation)];
    const bool grey = IsGrey(plain);
    const std::array<Rounded, 3> numbers = ShortestNumbers(ExactNumbers(plain, notation), form, plain, grey);
    std::string text;
    text.reserve(40);
    text += form.name;
    text += '(';
    PutNumber(text, numbers[0], false);
    text += "% ";
    PutNumber(text, numbers[1], false);
    text += ' ';
    if (form.polar && grey) {
        text += "none";
    } else {
        PutNumber(text, numbers[2], form.polar);
    }
    text += ')';
    return text;
}

} // namespace ambrel
