#include "colour/VisionDeficiency.h"

#include "colour/OkLab.h"

namespace ambrel {

namespace {

// The published matrices of the paper's table for severity 1.0.
constexpr VisionMatrix kProtanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
constexpr VisionMatrix kDeuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr VisionMatrix kTritanopia = {
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
// The relative luminance of the contrast ratio (Rec. 709 primaries), in every channel: a grey of the same
// luminance.
constexpr VisionMatrix kAchromatopsia = {
    {{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}}};

} // namespace

const VisionMatrix& VisionMatrixOf(VisionDeficiency deficiency) {
    switch (deficiency) {
    case VisionDeficiency::Protanopia:
        return kProtanopia;
    case VisionDeficiency::Deuteranopia:
        return kDeuteranopia;
    case VisionDeficiency::Tritanopia:
        return kTritanopia;
    case VisionDeficiency::Achromatopsia:
        break;
    }
    return kAchromatopsia;
}

ColorRef SimulateVision(ColorRef colour, VisionDeficiency deficiency) {
    const LinearRgb in = LinearRgbFromColor(colour);
    const VisionMatrix& m = VisionMatrixOf(deficiency);
    const auto row = [&](std::size_t i) { return m[i][0] * in.red + m[i][1] * in.green + m[i][2] * in.blue; };
    return ColorFromLinearRgb({row(0), row(1), row(2)});
}

} // namespace ambrel
