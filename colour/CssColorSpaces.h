#pragma once

#include <array>
#include <cstddef>

namespace ambrel::css {

// The colour spaces of CSS Color 4 and the conversions between them. Every constant is the one of the CSS
// Color 4 sample code for colour conversion (conversions.js): the RGB spaces and OKLab with
// the D65 white, CIE Lab with D50 and the Bradford adaptation between the two. Linear-light values are
// unbounded: transfer functions mirror through zero, as that code does.

using Vector3 = std::array<double, 3>;
using Matrix3 = std::array<Vector3, 3>;

constexpr Vector3 Multiply(const Matrix3& m, const Vector3& v) {
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// `second` after `first`, as one matrix.
constexpr Matrix3 Product(const Matrix3& second, const Matrix3& first) {
    Matrix3 result{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            result[i][j] =
                second[i][0] * first[0][j] + second[i][1] * first[1][j] + second[i][2] * first[2][j];
        }
    }
    return result;
}

// CSS Color 4, conversions.js: lin_sRGB_to_XYZ and XYZ_to_lin_sRGB.
inline constexpr Matrix3 kLinearSrgbToXyzD65 = {{{506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
                                                 {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
                                                 {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270}}};
inline constexpr Matrix3 kXyzD65ToLinearSrgb = {{{12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
                                                 {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
                                                 {705.0 / 12673, -2585.0 / 12673, 705.0 / 667}}};
// CSS Color 4, conversions.js: lin_P3_to_XYZ.
inline constexpr Matrix3 kLinearDisplayP3ToXyzD65 = {
    {{608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
     {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
     {0.0, 32229.0 / 714400, 5220557.0 / 5000800}}};
// CSS Color 4, conversions.js: lin_a98rgb_to_XYZ.
inline constexpr Matrix3 kLinearA98RgbToXyzD65 = {
    {{573536.0 / 994567, 263643.0 / 1420810, 187206.0 / 994567},
     {591459.0 / 1989134, 6239551.0 / 9945670, 374412.0 / 4972835},
     {53769.0 / 1989134, 351524.0 / 4972835, 4929758.0 / 4972835}}};
// CSS Color 4, conversions.js: lin_ProPhoto_to_XYZ (its white is D50).
inline constexpr Matrix3 kLinearProPhotoToXyzD50 = {
    {{0.7977666449006423, 0.13518129740053308, 0.0313477341283922},
     {0.2880748288194013, 0.711835234241873, 0.00008993693872564},
     {0.0, 0.0, 0.8251046025104602}}};
// CSS Color 4, conversions.js: lin_2020_to_XYZ.
inline constexpr Matrix3 kLinearRec2020ToXyzD65 = {
    {{63426534.0 / 99577255, 20160776.0 / 139408157, 47086771.0 / 278816314},
     {26158966.0 / 99577255, 472592308.0 / 697040785, 8267143.0 / 139408157},
     {0.0, 19567812.0 / 697040785, 295819943.0 / 278816314}}};
// CSS Color 4, conversions.js: D65_to_D50 and D50_to_D65 (Bradford).
inline constexpr Matrix3 kD65ToD50 = {{{1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
                                       {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
                                       {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371}}};
inline constexpr Matrix3 kD50ToD65 = {{{0.955473421488075, -0.02309845494876471, 0.06325924320057072},
                                       {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
                                       {0.012314014864481998, -0.020507649298898964, 1.330365926242124}}};
// CSS Color 4, conversions.js: XYZ_to_OKLab and OKLab_to_XYZ.
inline constexpr Matrix3 kXyzD65ToLms = {{{0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
                                          {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
                                          {0.0481771893596242, 0.2642395317527308, 0.6335478284694309}}};
inline constexpr Matrix3 kLmsToOklab = {{{0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
                                         {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
                                         {0.0259040424655478, 0.7827717124575296, -0.8086757549230774}}};
inline constexpr Matrix3 kOklabToLms = {{{1.0, 0.3963377773761749, 0.2158037573099136},
                                         {1.0, -0.1055613458156586, -0.0638541728258133},
                                         {1.0, -0.0894841775298119, -1.2914855480194092}}};
inline constexpr Matrix3 kLmsToXyzD65 = {{{1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
                                          {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
                                          {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816}}};
// CSS Color 4, conversions.js: the D50 white from its four-figure chromaticities.
inline constexpr Vector3 kD50White = {0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// The steps taken most often, each as one matrix.
inline constexpr Matrix3 kLinearSrgbToLms = Product(kXyzD65ToLms, kLinearSrgbToXyzD65);
inline constexpr Matrix3 kLmsToLinearSrgb = Product(kXyzD65ToLinearSrgb, kLmsToXyzD65);
inline constexpr Matrix3 kXyzD50ToLinearSrgb = Product(kXyzD65ToLinearSrgb, kD50ToD65);
inline constexpr Matrix3 kLinearSrgbToXyzD50 = Product(kD65ToD50, kLinearSrgbToXyzD65);

// Transfer functions, encoded to linear light; negative values mirror through zero.
double LinearFromSrgb(double encoded); // also display-p3's
double LinearFromA98Rgb(double encoded);
double LinearFromProPhoto(double encoded);
double LinearFromRec2020(double encoded);
// sRGB's encoding, the inverse of LinearFromSrgb.
double SrgbFromLinear(double linear);
// LinearFromSrgb of each 8-bit channel (its value / 255), worked out once: the contrast window and the
// notations convert colours by the dozen.
const std::array<double, 256>& LinearFromSrgbBytes();

Vector3 OklabFromLinearSrgb(const Vector3& linear);
Vector3 LinearSrgbFromOklab(const Vector3& oklab);
// Lab's L is 0..100; its XYZ is relative to D50.
Vector3 LabFromXyzD50(const Vector3& xyz);
Vector3 XyzD50FromLab(const Vector3& lab);

} // namespace ambrel::css
