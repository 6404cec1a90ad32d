#pragma once

#include "colour/ColorValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ambrel {

// A text with fields in braces that a colour fills: "RGB({r},{g},{b}) 0x{hex-bgr}". A field is a format
// name of the printed formats (kPrintFormatNames) or one of r, g, b (channels 0..255), h (hue, degrees),
// s and l (saturation and lightness, percent), the last three as whole numbers; "{{" and "}}" are braces.
// What is wrong with a print format; the command line words it in the user's language.
struct TemplateProblem {
    enum class Kind {
        NoFormat,          // neither a format name nor a template
        StrayClosingBrace, // a '}' that closes no field
        UnclosedField,     // a '{' without its '}'
        UnknownField,      // a field that names nothing; `field` holds its name
    };
    Kind kind = Kind::NoFormat;
    std::string field;

    friend bool operator==(const TemplateProblem&, const TemplateProblem&) = default;
};

class ColorTemplate {
public:
    // The template, or what is wrong with it.
    static std::variant<ColorTemplate, TemplateProblem> Read(std::string_view text);

    [[nodiscard]] std::string Fill(ColorRef colour) const;

private:
    struct Piece {
        std::string text;
        // A field's name; empty for plain text.
        std::string field;
    };
    std::vector<Piece> pieces_;
};

// The prefix that makes a print format a template.
inline constexpr std::string_view kTemplatePrefix = "template:";

// A print format is a format name (kPrintFormatNames) or kTemplatePrefix and a template. What is wrong with
// one; nullopt for a format that prints.
std::optional<TemplateProblem> PrintFormatProblem(std::string_view format);
// The colour in that print format; nullopt when it has a problem.
std::optional<std::string> PrintColorIn(ColorRef colour, std::string_view format);

} // namespace ambrel
