// lab(), lch(), oklab(), oklch() and color() as the web colour reader takes them, and the gamut mapping that
// brings their colours into sRGB, checked against a slow reference that follows CSS Color 4's algorithm word
// for word.
#include "colour/CssColorSpaces.h"
#include "colour/WebColorReader.h"
#include "tests/colour/WebColorCases.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace ambrel {
namespace {

using test::ExpectReads;
using test::ReadCase;
using test::Rgb;

// The examples of CSS Color 4, each with the sRGB colour its sample code makes of it (rounded to 8 bits; the
// module shows the first five as rgb(49.06% 13.87% 15.9%), rgb(77.61% 36.34% 2.45%), rgb(61.65% 57.51%
// 9.28%), rgb(40.73% 65.12% 22.35%) and rgb(38.29% 67.27% 93.85%)). Each family writes the same five colours.
TEST(ReadWebColor, TheLabFamilyExamplesOfCssColor4) {
    const ReadCase cases[] = {
        // "oklch(40.101% 0.12332 21.555); oklch(59.686% 0.15619 49.7694); oklch(0.65125 0.13138 104.097);
        // oklch(0.66016 0.15546 134.231); oklch(72.322% 0.12403 247.996); oklch(42.1% 48.25% 328.4)"
        {"oklch(40.101% 0.12332 21.555)", 0x7D2329},
        {"oklch(59.686% 0.15619 49.7694)", 0xC65D06},
        {"oklch(0.65125 0.13138 104.097)", 0x9D9318},
        {"oklch(0.66016 0.15546 134.231)", 0x68A639},
        {"oklch(72.322% 0.12403 247.996)", 0x62ACEF},
        {"oklch(42.1% 48.25% 328.4)", 0x800180}, // color(srgb 0.501808 0.00257216 0.501403)
        // "oklab(40.101% 0.1147 0.0453); oklab(59.686% 0.1009 0.1192); oklab(0.65125 -0.0320 0.1274);
        // oklab(66.016% -0.1084 0.1114); oklab(72.322% -0.0465 -0.1150); oklab(42.1% 41% -25%)": rounder
        // numbers than the oklch() ones, so the second lands one step of blue away.
        {"oklab(40.101% 0.1147 0.0453)", 0x7D2329},
        {"oklab(59.686% 0.1009 0.1192)", 0xC65D07},
        {"oklab(0.65125 -0.0320 0.1274)", 0x9D9318},
        {"oklab(66.016% -0.1084 0.1114)", 0x68A639},
        {"oklab(72.322% -0.0465 -0.1150)", 0x62ACEF},
        {"oklab(42.1% 41% -25%)", 0x80027F},
        // "lab(29.2345% 39.3825 20.0664); lab(52.2345 40.1645 59.9971); lab(60.2345 -5.3654 58.956);
        // lab(62.2345% -34.9638 47.7721); lab(67.5345 -8.6911 -41.6019); lab(29.69% 44.888% -29.04%)"
        {"lab(29.2345% 39.3825 20.0664)", 0x7D2329},
        {"lab(52.2345 40.1645 59.9971)", 0xC65D06},
        {"lab(60.2345 -5.3654 58.956)", 0x9D9318},
        {"lab(62.2345% -34.9638 47.7721)", 0x68A639},
        {"lab(67.5345 -8.6911 -41.6019)", 0x62ACEF},
        {"lab(29.69% 44.888% -29.04%)", 0x800080},
        // "lch(29.2345% 44.2 27); lch(52.2345% 72.2 56.2); lch(60.2345 59.2 95.2); lch(62.2345% 59.2 126.2);
        // lch(67.5345% 42.5 258.2); lch(29.69% 45.553% 327.1)": the last lies just outside sRGB.
        {"lch(29.2345% 44.2 27)", 0x7D2329},
        {"lch(52.2345% 72.2 56.2)", 0xC65D06},
        {"lch(60.2345 59.2 95.2)", 0x9D9318},
        {"lch(62.2345% 59.2 126.2)", 0x68A639},
        {"lch(67.5345% 42.5 258.2)", 0x62ACEF},
        {"lch(29.69% 45.553% 327.1)", 0x810081},
        // "This very intense lime color is in-gamut for rec.2020: color(rec2020 0.42053 0.979780 0.00579)",
        // and
        // outside sRGB.
        {"color(rec2020 0.42053 0.979780 0.00579)", 0x00F74D},
    };
    for (const ReadCase& c : cases) {
        ExpectReads(c);
    }
}

TEST(ReadWebColor, TheLabFamilyAndColorAsCssReadsThem) {
    const ReadCase cases[] = {
        // The percentages: oklch() and oklab() L 100% = 1, C and a/b 100% = 0.4; lab() and lch() L 100% =
        // 100, a/b 100% = 125, C 100% = 150.
        {"oklch(50% 0.1 180)", 0x007565},
        {"oklch(0.5 25% 180)", 0x007565},
        {"oklab(50% -0.1 0)", 0x007565},
        {"oklab(0.5 -25% 0%)", 0x007565},
        {"lab(50 -62.5 0)", 0x008874},
        {"lab(50% -50% 0)", 0x008874},
        {"lch(50 75 180)", 0x008773},
        {"lch(50% 50% 180)", 0x008773},
        // Hue units, "none" for zero, the alpha read and dropped, any letter case, blanks anywhere.
        {"oklch(50% 0.1 0.5turn)", 0x007565},
        {"oklch(50% 0.1 200grad)", 0x007565},
        {"oklch(50% 0.1 3.14159265358979rad)", 0x007565},
        {"OKLCH(50% 0.1 180DEG / none)", 0x007565},
        {"oklch(50% 0.1 -180)", 0x007565},
        {"oklab(50% none none / 0.5)", 0x636363},
        {"oklch(none none none)", 0x000000},
        {"  Lab( 50 -62.5 0 / 50% ) ", 0x008874},
        // Lightness is clamped to its range, chroma to zero or more; lightness 0 and 100% are black and
        // white.
        {"lab(110% 0 0)", 0xFFFFFF},
        {"lab(-5 0 0)", 0x000000},
        {"lch(50% -10 30)", 0x777777},
        {"lab(50% 0 0)", 0x777777},
        {"oklab(1.5 0 0)", 0xFFFFFF},
        {"oklch(100% 0.4 30)", 0xFFFFFF},
        {"oklch(0% 0.4 30)", 0x000000},
        // color(): each space by name, numbers or percentages (100% = 1), "xyz" meaning xyz-d65.
        {"color(srgb 1 0.5 0)", 0xFF8000},
        {"color(srgb 100% 50% 0%)", 0xFF8000},
        {"color(SRGB-Linear 1 0.5 0)", 0xFFBC00},
        {"color(xyz 0.5 0.5 0.5)", 0xCCB7B4},
        {"color(xyz-d65 0.5 0.5 0.5)", 0xCCB7B4},
        {"color(xyz-d50 0.5 0.5 0.5)", 0xBEB9CF},
        {"color(display-p3 1 1 1)", 0xFFFFFF},
        {"color(a98-rgb 1 1 1)", 0xFFFFFF},
        {"color(prophoto-rgb 1 1 1)", 0xFFFFFF},
        {"color(rec2020 0.5 0.5 0.5)", 0x787878},
        {"color(srgb 0.5 0.2 0.1)", 0x80331A},
        {"color(srgb-linear 0.5 0.2 0.1)", 0xBC7C59},
        {"color(display-p3 0.4 0.6 0.2)", 0x559B17},
        {"color(a98-rgb 0.4 0.6 0.2)", 0x439A22},
        {"color( srgb none 1 none / 50% )", 0x00FF00},
        // Large finite components are clamped to a range that keeps every step finite.
        {"color(srgb 1e300 0 0)", 0xFFFFFF},
        {"color(srgb -1e300 0 0)", 0x000000},
        {"oklch(50% 1e300 30)", 0xC30000},
    };
    for (const ReadCase& c : cases) {
        ExpectReads(c);
    }
}

TEST(ReadWebColor, TheLabFamilyAndColorRefuseWhatCssRefuses) {
    const char* const refused[] = {
        // No comma syntax: these functions never had it.
        "lab(50, 0, 0)",
        "oklch(50%, 0.1, 180)",
        "color(srgb, 1, 0, 0)",
        "color(srgb 1, 0, 0)",
        // Angles only for the hue, percentages nowhere on it.
        "oklch(50% 0.1 50%)",
        "lch(50deg 10 10)",
        "oklab(50% 0.1deg 0)",
        "color(srgb 1deg 0 0)",
        // Three components, an alpha only after "/".
        "lab(50 0)",
        "oklch(50% 0.1 180 1)",
        "oklab(50% 0 0 / )",
        // color() needs a space it knows, first.
        "color(1 0 0)",
        "color(profoto-rgb 0.4835 0.9167 0.2188)", // the module's own example of an invalid colour
        "color(display-p3-linear2 1 0 0)",
        "color(srgb)",
        "color()",
        "colour(srgb 1 0 0)",
        "lab (50 0 0)",
    };
    for (const char* text : refused) {
        EXPECT_EQ(ReadWebColor(text), std::nullopt) << '"' << text << '"';
    }
}

// A number too large for a double is infinite once read: every notation refuses it, where rgb() used to take
// it as full strength and hsl() as hue 0. A large finite one is clamped as CSS clamps that component.
TEST(ReadWebColor, NumbersTooLargeForADoubleAreRefusedInEveryNotation) {
    const char* const refused[] = {
        "rgb(1e309, 0, 0)",    "rgb(-1e400 0 0)",        "rgb(0 0 0 / 1e309)", "rgb(1e309% 0% 0%)",
        "hsl(1e309 100% 50%)", "hsl(1e309deg 100% 50%)", "hsl(0 1e309% 50%)",  "hwb(1e309 0% 0%)",
        "hwb(0 0% 1e309%)",    "oklch(50% 1e309 30)",    "lab(1e309 0 0)",     "color(srgb 1e309 0 0)",
        "lch(50 10 -1e309)",   "oklab(50% 0 0 / 1e999)",
    };
    for (const char* text : refused) {
        EXPECT_EQ(ReadWebColor(text), std::nullopt) << '"' << text << '"';
    }
    const ReadCase clamped[] = {
        {"rgb(1e308, 0, 0)", 0xFF0000},      {"rgb(1e308% -1e308% 0%)", 0xFF0000},
        {"hsl(0 1e308% 50%)", 0xFF0000},     {"hsl(1e308turn 100% 50%)", 0xFF0000},
        {"rgb(-1e-400 1e-400 0)", 0x000000},
    };
    for (const ReadCase& c : clamped) {
        ExpectReads(c);
    }
}

// The reference: long double, each space through XYZ, the hue through cosine and sine, the clip and the
// in-gamut test on encoded sRGB, as CSS Color 4 writes its algorithm. Only the matrices are shared.
using Long3 = std::array<long double, 3>;

Long3 Times(const css::Matrix3& m, const Long3& v) {
    Long3 result{};
    for (std::size_t i = 0; i < 3; ++i) {
        result[i] = 0;
        for (std::size_t j = 0; j < 3; ++j) {
            result[i] += static_cast<long double>(m[i][j]) * v[j];
        }
    }
    return result;
}

long double Decoded(long double c) {
    const long double magnitude = std::fabs(c);
    return magnitude <= 0.04045L ? c / 12.92L
                                 : std::copysign(std::pow((magnitude + 0.055L) / 1.055L, 2.4L), c);
}

long double Encoded(long double c) {
    const long double magnitude = std::fabs(c);
    return magnitude > 0.0031308L ? std::copysign(1.055L * std::pow(magnitude, 1 / 2.4L) - 0.055L, c)
                                  : 12.92L * c;
}

Long3 OklabOfXyz(const Long3& xyz) {
    const Long3 lms = Times(css::kXyzD65ToLms, xyz);
    return Times(css::kLmsToOklab, {std::cbrt(lms[0]), std::cbrt(lms[1]), std::cbrt(lms[2])});
}

Long3 XyzOfOklab(const Long3& oklab) {
    Long3 lms = Times(css::kOklabToLms, oklab);
    for (long double& c : lms) {
        c = c * c * c;
    }
    return Times(css::kLmsToXyzD65, lms);
}

Long3 SrgbOfOklch(long double l, long double c, long double hueRadians) {
    const Long3 linear =
        Times(css::kXyzD65ToLinearSrgb, XyzOfOklab({l, c * std::cos(hueRadians), c * std::sin(hueRadians)}));
    return {Encoded(linear[0]), Encoded(linear[1]), Encoded(linear[2])};
}

Long3 OklabOfSrgb(const Long3& srgb) {
    return OklabOfXyz(
        Times(css::kLinearSrgbToXyzD65, {Decoded(srgb[0]), Decoded(srgb[1]), Decoded(srgb[2])}));
}

ColorRef Rounded(const Long3& srgb) {
    std::array<int, 3> channels{};
    for (std::size_t i = 0; i < 3; ++i) {
        channels[i] = static_cast<int>(std::floor(std::clamp(srgb[i], 0.0L, 1.0L) * 255 + 0.5L));
    }
    return ComposeColor(channels[0], channels[1], channels[2]);
}

ColorRef ReferenceMapping(const Long3& xyzD65) {
    const Long3 origin = OklabOfXyz(xyzD65);
    if (origin[0] >= 1) {
        return 0x00FFFFFFu;
    }
    if (origin[0] <= 0) {
        return 0;
    }
    const long double l = origin[0];
    const long double hue = std::atan2(origin[2], origin[1]);
    const auto inGamut = [](const Long3& srgb) {
        return std::all_of(srgb.begin(), srgb.end(), [](long double c) { return c >= 0 && c <= 1; });
    };
    const auto clip = [](Long3 srgb) {
        for (long double& c : srgb) {
            c = std::clamp(c, 0.0L, 1.0L);
        }
        return srgb;
    };
    const auto delta = [](const Long3& one, const Long3& two) {
        return std::sqrt((one[0] - two[0]) * (one[0] - two[0]) + (one[1] - two[1]) * (one[1] - two[1]) +
                         (one[2] - two[2]) * (one[2] - two[2]));
    };
    const auto oklabOfChroma = [&](long double c) { return Long3{l, c * std::cos(hue), c * std::sin(hue)}; };
    const long double chroma = std::hypot(origin[1], origin[2]);
    if (inGamut(SrgbOfOklch(l, chroma, hue))) {
        return Rounded(SrgbOfOklch(l, chroma, hue));
    }
    const long double jnd = 0.02L;
    const long double epsilon = 0.0001L;
    Long3 clipped = clip(SrgbOfOklch(l, chroma, hue));
    if (delta(OklabOfSrgb(clipped), oklabOfChroma(chroma)) < jnd) {
        return Rounded(clipped);
    }
    long double min = 0;
    long double max = chroma;
    bool minInGamut = true;
    while (max - min > epsilon) {
        const long double c = (min + max) / 2;
        const Long3 current = SrgbOfOklch(l, c, hue);
        if (minInGamut && inGamut(current)) {
            min = c;
            continue;
        }
        clipped = clip(current);
        const long double e = delta(OklabOfSrgb(clipped), oklabOfChroma(c));
        if (e < jnd) {
            if (jnd - e < epsilon) {
                return Rounded(clipped);
            }
            minInGamut = false;
            min = c;
        } else {
            max = c;
        }
    }
    return Rounded(clipped);
}

Long3 XyzOfOklch(long double l, long double c, long double hueDegrees) {
    const long double radians = hueDegrees * 3.14159265358979323846L / 180;
    return XyzOfOklab({l, c * std::cos(radians), c * std::sin(radians)});
}

Long3 XyzOfLab(long double l, long double a, long double b) {
    const long double kappa = 24389.0L / 27;
    const long double epsilon = 216.0L / 24389;
    const long double f1 = (l + 16) / 116;
    const long double f0 = a / 500 + f1;
    const long double f2 = f1 - b / 200;
    const Long3 relative = {f0 * f0 * f0 > epsilon ? f0 * f0 * f0 : (116 * f0 - 16) / kappa,
                            l > kappa * epsilon ? f1 * f1 * f1 : l / kappa,
                            f2 * f2 * f2 > epsilon ? f2 * f2 * f2 : (116 * f2 - 16) / kappa};
    return Times(css::kD50ToD65, {relative[0] * css::kD50White[0], relative[1] * css::kD50White[1],
                                  relative[2] * css::kD50White[2]});
}

Long3 XyzOfDisplayP3(const Long3& encoded) {
    return Times(css::kLinearDisplayP3ToXyzD65,
                 {Decoded(encoded[0]), Decoded(encoded[1]), Decoded(encoded[2])});
}

struct MappingCase {
    const char* text;
    Long3 xyz;
    std::uint32_t rrggbb; // what CSS Color 4's sample code and algorithm give, computed on their own
};

TEST(GamutMapping, ColoursOutsideSrgbMapAsTheReferenceDoes) {
    const MappingCase cases[] = {
        {"color(display-p3 1 0 0)", XyzOfDisplayP3({1, 0, 0}), 0xFF0B0C},
        {"oklch(90% 0.4 140)", XyzOfOklch(0.9L, 0.4L, 140), 0x62FF31},
        {"lab(50% 150 0)", XyzOfLab(50, 150, 0), 0xF80083},
        {"color(display-p3 0 1 0)", XyzOfDisplayP3({0, 1, 0}), 0x00FB29},
        {"oklch(70% 0.3 264)", XyzOfOklch(0.7L, 0.3L, 264), 0x6498FF},
        {"lab(90% -120 100)", XyzOfLab(90, -120, 100), 0x00FF57},
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReferenceMapping(c.xyz), Rgb(c.rrggbb));
        ExpectReads({c.text, c.rrggbb});
    }
}

// Across the whole OKLCH range, most of it outside sRGB, the fast mapping and the reference agree.
TEST(GamutMapping, AgreesWithTheReferenceAcrossOklch) {
    for (int lightness = 1; lightness < 100; lightness += 7) {
        for (int chroma = 0; chroma <= 40; chroma += 4) {
            for (int hue = 0; hue < 360; hue += 15) {
                const std::string text = "oklch(" + std::to_string(lightness) + "% " +
                                         std::to_string(chroma / 100.0) + " " + std::to_string(hue) + ")";
                const std::optional<ColorRef> read = ReadWebColor(text);
                ASSERT_TRUE(read.has_value()) << text;
                ASSERT_EQ(*read, ReferenceMapping(XyzOfOklch(lightness / 100.0L, chroma / 100.0L, hue)))
                    << text;
            }
        }
    }
}

} // namespace
} // namespace ambrel
