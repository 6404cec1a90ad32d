#pragma once

#include "colour/ColorValue.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace ambrel {

// The colour of a CSS named colour ("rebeccapurple", "DarkSlateGrey"), in any ASCII letter case; nullopt for
// any other word, "transparent" and "currentcolor" among them (neither is a colour of its own).
std::optional<ColorRef> NamedWebColor(std::string_view name);

// The names in the table, in their sorted order; an empty name past the end.
std::size_t NamedWebColorCount();
std::string_view NamedWebColorName(std::size_t index);

} // namespace ambrel
