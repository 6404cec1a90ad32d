#include "colour/WebColorWriter.h"

#include "colour/HueModels.h"
#include "colour/LabNotationWriter.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace ambrel {

namespace {

constexpr int kMostDecimals = 2;
constexpr std::array<double, kMostDecimals + 1> kScales = {1.0, 10.0, 100.0};

// A number rounded to some decimals, kept as the whole number of hundredths, tenths or units it is written
// with. Its value is that count divided by the scale, which is the nearest double to the written decimal:
// exactly what reading the text gives.
struct Rounded {
    std::int64_t count = 0;
    int decimals = 0;
    double value = 0;
};

Rounded RoundTo(double value, int decimals) {
    const double scale = kScales[static_cast<std::size_t>(decimals)];
    const std::int64_t count = RoundHalfUp(value * scale); // every component is zero or more
    const auto whole = static_cast<double>(count);
    return {count, decimals, decimals == 0 ? whole : whole / scale};
}

// Starts from the fewest decimals that serve all three numbers alike (one is nearly always enough), then
// lets each number in turn drop as many as it can while the colour stays the same. A change to one number can
// let another drop further, so each is tried again after any later change, until every number has been tried
// since the last change. Weights and ToColor are the steps of one hue-based model.
template <HueWeights (*Weights)(double), ColorRef (*ToColor)(const HueWeights&, double, double)>
std::array<Rounded, 3> ShortestComponents(const HueTriple& exact, ColorRef colour) {
    const std::array<double, 3> values = {exact.hue, exact.amount, exact.level};
    std::array<Rounded, 3> written{};
    // What the conversion takes of the written numbers: the hue's weights and the percentages' fractions.
    HueWeights weights;
    std::array<double, 3> fractions{};
    for (int start = 1; start <= kMostDecimals; ++start) {
        for (std::size_t i = 0; i < 3; ++i) {
            written[i] = RoundTo(values[i], start);
        }
        weights = Weights(written[0].value);
        fractions = {0, FractionOfPercent(written[1].value), FractionOfPercent(written[2].value)};
        if (ToColor(weights, fractions[1], fractions[2]) == colour) {
            break;
        }
    }
    std::size_t triedSinceChange = 0;
    for (std::size_t i = 0; triedSinceChange < 3; i = (i + 1) % 3) {
        bool shortened = false;
        for (int decimals = 0; decimals < written[i].decimals && !shortened; ++decimals) {
            const Rounded trial = RoundTo(values[i], decimals);
            const HueWeights trialWeights = i == 0 ? Weights(trial.value) : weights;
            std::array<double, 3> trialFractions = fractions;
            if (i != 0) {
                trialFractions[i] = FractionOfPercent(trial.value);
            }
            if (ToColor(trialWeights, trialFractions[1], trialFractions[2]) == colour) {
                written[i] = trial;
                weights = trialWeights;
                fractions = trialFractions;
                shortened = true;
            }
        }
        triedSinceChange = shortened ? 1 : triedSinceChange + 1;
    }
    return written;
}

// The longest text, "hsl(359.99, 99.99%, 99.99%)", fits; built here, it becomes a string in one step.
class TextBuffer {
public:
    void Put(char c) { chars_[size_++] = c; }
    void Put(std::string_view text) {
        for (const char c : text) {
            Put(c);
        }
    }
    // Channels, hues and percentages: whole parts of at most three digits.
    void PutWhole(std::int64_t value) {
        if (value >= 100) {
            Put(static_cast<char>('0' + value / 100));
        }
        if (value >= 10) {
            Put(static_cast<char>('0' + value / 10 % 10));
        }
        Put(static_cast<char>('0' + value % 10));
    }
    // A hue of 360 reads as 0, and 0 is how it is written.
    void PutRounded(Rounded number, bool isHue) {
        const std::int64_t scale = number.decimals == 0 ? 1 : number.decimals == 1 ? 10 : 100;
        if (isHue && number.count == 360 * scale) {
            number.count = 0;
        }
        PutWhole(number.count / scale);
        if (number.decimals == 0) {
            return;
        }
        Put('.');
        std::int64_t fraction = number.count % scale;
        for (std::int64_t place = scale / 10; place >= 1; place /= 10) {
            Put(static_cast<char>('0' + fraction / place));
            fraction %= place;
        }
    }
    [[nodiscard]] std::string Text() const { return std::string(chars_.data(), size_); }

private:
    std::array<char, 32> chars_{};
    std::size_t size_ = 0;
};

std::string HueText(std::string_view name, const std::array<Rounded, 3>& numbers) {
    TextBuffer text;
    text.Put(name);
    text.Put('(');
    text.PutRounded(numbers[0], true);
    text.Put(", ");
    text.PutRounded(numbers[1], false);
    text.Put("%, ");
    text.PutRounded(numbers[2], false);
    text.Put("%)");
    return text.Text();
}

std::string ChannelText(std::string_view name, ColorRef colour) {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    SplitColor(colour, red, green, blue);
    TextBuffer text;
    text.Put(name);
    text.Put('(');
    text.PutWhole(red);
    text.Put(", ");
    text.PutWhole(green);
    text.Put(", ");
    text.PutWhole(blue);
    text.Put(')');
    return text.Text();
}

std::string HexText(ColorRef colour) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    SplitColor(colour, red, green, blue);
    const std::array<char, 7> text = {'#',
                                      kDigits[red >> 4],
                                      kDigits[red & 0x0F],
                                      kDigits[green >> 4],
                                      kDigits[green & 0x0F],
                                      kDigits[blue >> 4],
                                      kDigits[blue & 0x0F]};
    return std::string(text.data(), text.size());
}

} // namespace

std::string WriteWebColor(ColorRef colour, WebNotation notation) {
    const ColorRef plain = colour & 0x00FFFFFFu;
    switch (notation) {
    case WebNotation::Hex:
        return HexText(plain);
    case WebNotation::Rgb:
        return ChannelText("rgb", plain);
    case WebNotation::Hsl:
        return HueText("hsl", ShortestComponents<HslWeights, ColorFromHslFractions>(HslOf(plain), plain));
    case WebNotation::Hsv:
        return HueText("hsv", ShortestComponents<HsvWeights, ColorFromHsvFractions>(HsvOf(plain), plain));
    case WebNotation::QColor:
        return ChannelText("QColor", plain);
    case WebNotation::Oklch:
        return WriteLabNotation(plain, LabNotation::Oklch);
    case WebNotation::Oklab:
        return WriteLabNotation(plain, LabNotation::Oklab);
    case WebNotation::Lab:
        return WriteLabNotation(plain, LabNotation::Lab);
    case WebNotation::Lch:
        return WriteLabNotation(plain, LabNotation::Lch);
    }
    return {};
}

} // namespace ambrel
