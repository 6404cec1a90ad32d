/*
 * Parses text with fields in braces into pieces, each some plain text and at most one field name
 * after it, and fills them in for a colour. Read checks the field names up front, so Fill has no
 * failure to report. The two functions at the end take either a prefixed template, parsed anew on
 * each call, or a bare format name.
 */
#include "colour/ColorTemplate.h"

#include "colour/ColorArguments.h"
#include "colour/HueModels.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace ambrel {

namespace {

// Component picks its value by position in this list, so its values must keep the same order.
constexpr std::array<std::string_view, 6> kComponentFields = {"r", "g", "b", "h", "s", "l"};

bool IsField(std::string_view name) {
    return std::find(kComponentFields.begin(), kComponentFields.end(), name) != kComponentFields.end() ||
           std::find(kPrintFormatNames.begin(), kPrintFormatNames.end(), name) != kPrintFormatNames.end();
}

// The name must be one of kComponentFields; another would index past the end of values.
std::string Component(ColorRef colour, std::string_view name) {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    SplitColor(colour, r, g, b);
    const HueTriple hsl = HslOf(colour);
    // A hue such as 359.6 rounds to 360, which the remainder turns into 0.
    const std::array<std::int64_t, 6> values = {
        r, g, b, RoundHalfUp(hsl.hue) % 360, RoundHalfUp(hsl.amount), RoundHalfUp(hsl.level)};
    const auto* found = std::find(kComponentFields.begin(), kComponentFields.end(), name);
    return std::to_string(values[static_cast<std::size_t>(found - kComponentFields.begin())]);
}

} // namespace

std::variant<ColorTemplate, TemplateProblem> ColorTemplate::Read(std::string_view text) {
    ColorTemplate result;
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Doubled braces are tested before single ones, so "{{r}}" gives the plain text "{r}" and
        // no field.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            plain += c;
            ++i;
            continue;
        }
        if (c == '}') {
            return TemplateProblem{TemplateProblem::Kind::StrayClosingBrace, {}};
        }
        if (c != '{') {
            plain += c;
            continue;
        }
        const std::size_t close = text.find('}', i + 1);
        if (close == std::string_view::npos) {
            return TemplateProblem{TemplateProblem::Kind::UnclosedField, {}};
        }
        const std::string_view name = text.substr(i + 1, close - i - 1);
        // Also refuses the empty name of "{}", so an empty field in a piece can only mean trailing
        // plain text.
        if (!IsField(name)) {
            return TemplateProblem{TemplateProblem::Kind::UnknownField, std::string(name)};
        }
        result.pieces_.push_back({std::move(plain), std::string(name)});
        // A moved-from string has no guaranteed content, so it is emptied before the next piece
        // collects its text.
        plain.clear();
        i = close;
    }
    if (!plain.empty()) {
        result.pieces_.push_back({std::move(plain), {}});
    }
    return result;
}

std::string ColorTemplate::Fill(ColorRef colour) const {
    colour &= 0x00FFFFFFu;
    std::string text;
    for (const Piece& piece : pieces_) {
        text += piece.text;
        if (piece.field.empty()) {
            continue;
        }
        // Names such as "r" are not print formats, so PrintColor gives nullopt for them and
        // Component takes over.
        if (const std::optional<std::string> printed = PrintColor(colour, piece.field)) {
            text += *printed;
        } else {
            text += Component(colour, piece.field);
        }
    }
    return text;
}

// The prefix alone is a valid template without pieces: no problem is reported, and PrintColorIn
// gives an empty text.
std::optional<TemplateProblem> PrintFormatProblem(std::string_view format) {
    if (format.starts_with(kTemplatePrefix)) {
        const auto read = ColorTemplate::Read(format.substr(kTemplatePrefix.size()));
        if (const auto* problem = std::get_if<TemplateProblem>(&read)) {
            return *problem;
        }
        return std::nullopt;
    }
    if (std::find(kPrintFormatNames.begin(), kPrintFormatNames.end(), format) == kPrintFormatNames.end()) {
        return TemplateProblem{};
    }
    return std::nullopt;
}

std::optional<std::string> PrintColorIn(ColorRef colour, std::string_view format) {
    if (format.starts_with(kTemplatePrefix)) {
        const auto read = ColorTemplate::Read(format.substr(kTemplatePrefix.size()));
        if (const auto* filled = std::get_if<ColorTemplate>(&read)) {
            return filled->Fill(colour);
        }
        return std::nullopt;
    }
    return PrintColor(colour, format);
}

} // namespace ambrel
