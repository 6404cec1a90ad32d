#pragma once

#include "colour/ColorValue.h"

#include <QPalette>

namespace ambrel::test {

// Sets the desktop palette for its lifetime and puts the one before it back when it goes.
class ScopedPalette {
public:
    explicit ScopedPalette(const QPalette& palette);
    ~ScopedPalette();
    ScopedPalette(const ScopedPalette&) = delete;
    ScopedPalette& operator=(const ScopedPalette&) = delete;

private:
    QPalette previous_;
};

// A desktop palette whose roles all have distinct colours, so a colour taken from the wrong role shows.
class DistinctPalette : public ScopedPalette {
public:
    DistinctPalette();

    // The colour this palette gives a role in a colour group.
    static ColorRef Colour(QPalette::ColorGroup group, QPalette::ColorRole role);
};

} // namespace ambrel::test
