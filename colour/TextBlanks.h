#pragma once

#include <string_view>

namespace ambrel {

// Each text format has its own blanks (CSS's white space, the separators of a palette row), so the set is
// given as a string of its characters.
constexpr bool IsBlankOf(char c, std::string_view blanks) {
    return blanks.find(c) != std::string_view::npos;
}

// `text` without the characters of `blanks` at either end.
constexpr std::string_view TrimmedOf(std::string_view text, std::string_view blanks) {
    while (!text.empty() && IsBlankOf(text.front(), blanks)) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlankOf(text.back(), blanks)) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace ambrel
