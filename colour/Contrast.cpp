#include "colour/Contrast.h"

#include "colour/OkLab.h"

#include <algorithm>
#include <cmath>

namespace ambrel {

namespace {

// What the guidelines add to each luminance: the flare of a screen in an ordinary room.
constexpr double kFlare = 0.05;

} // namespace

const ContrastRule& RuleOf(ContrastCriterion criterion) {
    return *std::find_if(kContrastRules.begin(), kContrastRules.end(),
                         [criterion](const ContrastRule& rule) { return rule.criterion == criterion; });
}

double RelativeLuminance(ColorRef colour) {
    const LinearRgb linear = LinearRgbFromColor(colour);
    return 0.2126 * linear.red + 0.7152 * linear.green + 0.0722 * linear.blue;
}

double ContrastRatio(ColorRef first, ColorRef second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + kFlare) / (std::min(a, b) + kFlare);
}

int ContrastHundredths(ColorRef first, ColorRef second) {
    // The small allowance keeps a ratio that is a whole number of hundredths (21 for black on white) from
    // falling below it through the rounding of its own arithmetic; it is far below any real difference.
    return static_cast<int>(std::floor(ContrastRatio(first, second) * 100.0 + 1e-9));
}

bool Passes(int hundredths, ContrastCriterion criterion) {
    return hundredths >= RuleOf(criterion).leastHundredths;
}

std::string RatioText(int hundredths) {
    const int fraction = hundredths % 100;
    return std::to_string(hundredths / 100) + (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
}

std::string ContrastReport(ColorRef text, ColorRef background) {
    const int hundredths = ContrastHundredths(text, background);
    std::string report = "ratio " + RatioText(hundredths) + "\n";
    for (const ContrastRule& rule : kContrastRules) {
        report += std::string(rule.reportName) + (Passes(hundredths, rule.criterion) ? " pass\n" : " fail\n");
    }
    return report;
}

} // namespace ambrel
