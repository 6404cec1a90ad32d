#pragma once

#include "colour/ColorValue.h"

#include <array>

namespace ambrel {

// How a colour looks to someone with a colour-vision deficiency.

enum class VisionDeficiency { Protanopia, Deuteranopia, Tritanopia, Achromatopsia };

inline constexpr std::array<VisionDeficiency, 4> kVisionDeficiencies = {
    VisionDeficiency::Protanopia, VisionDeficiency::Deuteranopia, VisionDeficiency::Tritanopia,
    VisionDeficiency::Achromatopsia};

using VisionMatrix = std::array<std::array<double, 3>, 3>;

// The matrix applied to linear sRGB (rows give red, green, blue). For the three dichromacies: Machado,
// Oliveira and Fernandes, "A Physiologically-based Model for Simulation of Color Vision Deficiency" (2009),
// at severity 1.0; for achromatopsia every row is the luminance.
const VisionMatrix& VisionMatrixOf(VisionDeficiency deficiency);

// The plain colour as seen with the deficiency: the matrix applied in linear light, clamped to the gamut.
ColorRef SimulateVision(ColorRef colour, VisionDeficiency deficiency);

} // namespace ambrel
