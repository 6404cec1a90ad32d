#pragma once

#include "colour/ColorValue.h"

#include <array>
#include <string>
#include <string_view>

namespace ambrel {

// The contrast of a text colour against its background, as the Web Content Accessibility Guidelines (2.2)
// measure it.

enum class ContrastCriterion { AaNormal, AaLarge, AaaNormal, AaaLarge, NonText };

struct ContrastRule {
    ContrastCriterion criterion;
    // The least ratio that passes, in hundredths (4.5:1 is 450).
    int leastHundredths;
    // The fixed English name of the command line's report.
    std::string_view reportName;
};

inline constexpr std::array<ContrastRule, 5> kContrastRules = {{
    {ContrastCriterion::AaNormal, 450, "AA normal"},
    {ContrastCriterion::AaLarge, 300, "AA large"},
    {ContrastCriterion::AaaNormal, 700, "AAA normal"},
    {ContrastCriterion::AaaLarge, 450, "AAA large"},
    {ContrastCriterion::NonText, 300, "non-text"},
}};

const ContrastRule& RuleOf(ContrastCriterion criterion);

// 0 (black) .. 1 (white), from the plain colour's sRGB channels.
double RelativeLuminance(ColorRef colour);
// 1 .. 21; the order of the two colours does not matter.
double ContrastRatio(ColorRef first, ColorRef second);
// The ratio in hundredths, truncated: 4.4999 is 449 and fails 4.5, as the guidelines ask.
int ContrastHundredths(ColorRef first, ColorRef second);
bool Passes(int hundredths, ContrastCriterion criterion);
// "4.54" for 454.
std::string RatioText(int hundredths);

// The report of `--contrast`, six lines each ended by a line feed: "ratio 4.54", then each rule's report name
// followed by "pass" or "fail".
std::string ContrastReport(ColorRef text, ColorRef background);

} // namespace ambrel
