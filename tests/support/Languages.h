#pragma once

#include <array>

namespace ambrel::test {

// The window's languages: Russian, its source, first; then each other one with its catalogue.
struct WindowLanguage {
    const char* name;
    const char* catalogue;
};

inline constexpr std::array<WindowLanguage, 11> kWindowLanguages = {{
    {"ru", ""},
    {"en", "en"},
    {"de", "de"},
    {"fr", "fr"},
    {"es", "es"},
    {"it", "it"},
    {"pt_BR", "pt_BR"},
    {"pl", "pl"},
    {"uk", "uk"},
    {"zh_CN", "zh_CN"},
    {"ja", "ja"},
}};

} // namespace ambrel::test
