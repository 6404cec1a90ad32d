/*
 * Pins the template language for printing a colour: text after "template:" with fields in braces,
 * or a bare format name. PrintFormatProblem judges a format without a colour and PrintColorIn
 * prints with it, and the tests hold the two to the same verdict on each format they list.
 */
#include "colour/ColorTemplate.h"

#include "colour/ColorArguments.h"

#include <gtest/gtest.h>
#include <string>

namespace ambrel {
namespace {

constexpr ColorRef kLime = 0x0000FF9A; // #9aff00

TEST(ColorTemplate, EveryFieldAndBraces) {
    struct Case {
        const char* format;
        ColorRef colour;
        const char* printed;
    };
    // Doubled braces are read from the left: in "{{{r}}}" the first two give "{", then {r} gives
    // 154, then "}}" gives "}". {h}, {s} and {l} are whole numbers where {hsl} keeps a decimal, 84
    // against 83.8. {oct} is not padded, {bin} fills 24 digits.
    const Case cases[] = {
        {"template:RGB({r},{g},{b}) 0x{hex-bgr} {dec}", kLime, "RGB(154,255,0) 0x00FF9A 65434"},
        {"template:{h} {s}% {l}%", kLime, "84 100% 50%"},
        {"template:{h},{s},{l}", 0x00808080, "0,0,50"},
        {"template:{hex}|{oct}|{rgb}|{bin}", 0x00030201, "010203|601001|RGB(1,2,3)|000000110000001000000001"},
        {"template:{css} {css-rgb} {hsl}", kLime, "#9aff00 rgb(154, 255, 0) hsl(83.8, 100%, 50%)"},
        {"template:{{{r}}} }}{{", kLime, "{154} }{"},
        {"template:", kLime, ""},
        {"template:no fields", kLime, "no fields"},
        {"hex-bgr", kLime, "00FF9A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintFormatProblem(c.format), std::nullopt) << c.format;
        EXPECT_EQ(PrintColorIn(c.colour, c.format), c.printed) << c.format;
    }
}

TEST(ColorTemplate, EveryFormatNameIsAField) {
    // Walks the shared name list, so a format added there is tested as a field too.
    for (const std::string_view name : kPrintFormatNames) {
        const std::string format = "template:{" + std::string(name) + "}";
        EXPECT_EQ(PrintColorIn(kLime, format), PrintColor(kLime, name)) << name;
    }
}

TEST(ColorTemplate, RefusalsSayWhy) {
    using Kind = TemplateProblem::Kind;
    // Only an unknown field carries its name. In "{{r}" the opening pair is a literal brace, which
    // leaves the single "}" as the stray one.
    const struct {
        const char* format;
        TemplateProblem problem;
    } cases[] = {
        {"template:{red}", {Kind::UnknownField, "red"}},
        {"template:{R}", {Kind::UnknownField, "R"}},
        {"template:{}", {Kind::UnknownField, ""}},
        {"template:{r", {Kind::UnclosedField, ""}},
        {"template:r}", {Kind::StrayClosingBrace, ""}},
        {"template:{{r}", {Kind::StrayClosingBrace, ""}},
        {"hexa", {Kind::NoFormat, ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrintFormatProblem(c.format), std::optional(c.problem)) << c.format;
        EXPECT_EQ(PrintColorIn(kLime, c.format), std::nullopt) << c.format;
    }
}

} // namespace
} // namespace ambrel
