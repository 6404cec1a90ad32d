/*
 * Looks up CSS colour names in a constant table and lets a caller list them by index.
 * NamedWebColor folds the name to lower case in a small buffer on the stack, finds it by binary
 * search and reorders the stored channels into a ColorRef. The search relies on the table being
 * sorted, which is checked when the program is compiled. NamedWebColorCount and NamedWebColorName
 * read the same table, so a listed name can be passed back to NamedWebColor to get its colour.
 */
#include "colour/WebColorNames.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ambrel {

namespace {

// One row of the table. The names are string literals, so a view of one stays valid for as long as
// the program runs.
struct NamedColor {
    std::string_view name;
    // Red is in the high byte here but in the low byte of a ColorRef, so this number must not be
    // used as a ColorRef without reordering.
    std::uint32_t rgb; // 0xRRGGBB, as the names are usually written
};

// Every opaque named colour of CSS, sorted by name for the binary search (the grey spellings and the
// aqua/cyan, fuchsia/magenta pairs are separate names of one colour each).
constexpr std::array<NamedColor, 148> kNamedColors = {{
    {"aliceblue", 0xF0F8FFu},
    {"antiquewhite", 0xFAEBD7u},
    {"aqua", 0x00FFFFu},
    {"aquamarine", 0x7FFFD4u},
    {"azure", 0xF0FFFFu},
    {"beige", 0xF5F5DCu},
    {"bisque", 0xFFE4C4u},
    {"black", 0x000000u},
    {"blanchedalmond", 0xFFEBCDu},
    {"blue", 0x0000FFu},
    {"blueviolet", 0x8A2BE2u},
    {"brown", 0xA52A2Au},
    {"burlywood", 0xDEB887u},
    {"cadetblue", 0x5F9EA0u},
    {"chartreuse", 0x7FFF00u},
    {"chocolate", 0xD2691Eu},
    {"coral", 0xFF7F50u},
    {"cornflowerblue", 0x6495EDu},
    {"cornsilk", 0xFFF8DCu},
    {"crimson", 0xDC143Cu},
    {"cyan", 0x00FFFFu},
    {"darkblue", 0x00008Bu},
    {"darkcyan", 0x008B8Bu},
    {"darkgoldenrod", 0xB8860Bu},
    {"darkgray", 0xA9A9A9u},
    {"darkgreen", 0x006400u},
    {"darkgrey", 0xA9A9A9u},
    {"darkkhaki", 0xBDB76Bu},
    {"darkmagenta", 0x8B008Bu},
    {"darkolivegreen", 0x556B2Fu},
    {"darkorange", 0xFF8C00u},
    {"darkorchid", 0x9932CCu},
    {"darkred", 0x8B0000u},
    {"darksalmon", 0xE9967Au},
    {"darkseagreen", 0x8FBC8Fu},
    {"darkslateblue", 0x483D8Bu},
    {"darkslategray", 0x2F4F4Fu},
    {"darkslategrey", 0x2F4F4Fu},
    {"darkturquoise", 0x00CED1u},
    {"darkviolet", 0x9400D3u},
    {"deeppink", 0xFF1493u},
    {"deepskyblue", 0x00BFFFu},
    {"dimgray", 0x696969u},
    {"dimgrey", 0x696969u},
    {"dodgerblue", 0x1E90FFu},
    {"firebrick", 0xB22222u},
    {"floralwhite", 0xFFFAF0u},
    {"forestgreen", 0x228B22u},
    {"fuchsia", 0xFF00FFu},
    {"gainsboro", 0xDCDCDCu},
    {"ghostwhite", 0xF8F8FFu},
    {"gold", 0xFFD700u},
    {"goldenrod", 0xDAA520u},
    {"gray", 0x808080u},
    {"green", 0x008000u},
    {"greenyellow", 0xADFF2Fu},
    {"grey", 0x808080u},
    {"honeydew", 0xF0FFF0u},
    {"hotpink", 0xFF69B4u},
    {"indianred", 0xCD5C5Cu},
    {"indigo", 0x4B0082u},
    {"ivory", 0xFFFFF0u},
    {"khaki", 0xF0E68Cu},
    {"lavender", 0xE6E6FAu},
    {"lavenderblush", 0xFFF0F5u},
    {"lawngreen", 0x7CFC00u},
    {"lemonchiffon", 0xFFFACDu},
    {"lightblue", 0xADD8E6u},
    {"lightcoral", 0xF08080u},
    {"lightcyan", 0xE0FFFFu},
    {"lightgoldenrodyellow", 0xFAFAD2u},
    {"lightgray", 0xD3D3D3u},
    {"lightgreen", 0x90EE90u},
    {"lightgrey", 0xD3D3D3u},
    {"lightpink", 0xFFB6C1u},
    {"lightsalmon", 0xFFA07Au},
    {"lightseagreen", 0x20B2AAu},
    {"lightskyblue", 0x87CEFAu},
    {"lightslategray", 0x778899u},
    {"lightslategrey", 0x778899u},
    {"lightsteelblue", 0xB0C4DEu},
    {"lightyellow", 0xFFFFE0u},
    {"lime", 0x00FF00u},
    {"limegreen", 0x32CD32u},
    {"linen", 0xFAF0E6u},
    {"magenta", 0xFF00FFu},
    {"maroon", 0x800000u},
    {"mediumaquamarine", 0x66CDAAu},
    {"mediumblue", 0x0000CDu},
    {"mediumorchid", 0xBA55D3u},
    {"mediumpurple", 0x9370DBu},
    {"mediumseagreen", 0x3CB371u},
    {"mediumslateblue", 0x7B68EEu},
    {"mediumspringgreen", 0x00FA9Au},
    {"mediumturquoise", 0x48D1CCu},
    {"mediumvioletred", 0xC71585u},
    {"midnightblue", 0x191970u},
    {"mintcream", 0xF5FFFAu},
    {"mistyrose", 0xFFE4E1u},
    {"moccasin", 0xFFE4B5u},
    {"navajowhite", 0xFFDEADu},
    {"navy", 0x000080u},
    {"oldlace", 0xFDF5E6u},
    {"olive", 0x808000u},
    {"olivedrab", 0x6B8E23u},
    {"orange", 0xFFA500u},
    {"orangered", 0xFF4500u},
    {"orchid", 0xDA70D6u},
    {"palegoldenrod", 0xEEE8AAu},
    {"palegreen", 0x98FB98u},
    {"paleturquoise", 0xAFEEEEu},
    {"palevioletred", 0xDB7093u},
    {"papayawhip", 0xFFEFD5u},
    {"peachpuff", 0xFFDAB9u},
    {"peru", 0xCD853Fu},
    {"pink", 0xFFC0CBu},
    {"plum", 0xDDA0DDu},
    {"powderblue", 0xB0E0E6u},
    {"purple", 0x800080u},
    {"rebeccapurple", 0x663399u},
    {"red", 0xFF0000u},
    {"rosybrown", 0xBC8F8Fu},
    {"royalblue", 0x4169E1u},
    {"saddlebrown", 0x8B4513u},
    {"salmon", 0xFA8072u},
    {"sandybrown", 0xF4A460u},
    {"seagreen", 0x2E8B57u},
    {"seashell", 0xFFF5EEu},
    {"sienna", 0xA0522Du},
    {"silver", 0xC0C0C0u},
    {"skyblue", 0x87CEEBu},
    {"slateblue", 0x6A5ACDu},
    {"slategray", 0x708090u},
    {"slategrey", 0x708090u},
    {"snow", 0xFFFAFAu},
    {"springgreen", 0x00FF7Fu},
    {"steelblue", 0x4682B4u},
    {"tan", 0xD2B48Cu},
    {"teal", 0x008080u},
    {"thistle", 0xD8BFD8u},
    {"tomato", 0xFF6347u},
    {"turquoise", 0x40E0D0u},
    {"violet", 0xEE82EEu},
    {"wheat", 0xF5DEB3u},
    {"white", 0xFFFFFFu},
    {"whitesmoke", 0xF5F5F5u},
    {"yellow", 0xFFFF00u},
    {"yellowgreen", 0x9ACD32u},
}};
// An entry out of order stops the build instead of making some lookups miss. A row too few is
// caught as well, because the array would end in an empty name, which sorts before "yellowgreen".
// Two equal names side by side would still pass.
static_assert(std::is_sorted(kNamedColors.begin(), kNamedColors.end(),
                             [](const NamedColor& a, const NamedColor& b) { return a.name < b.name; }));

} // namespace

std::optional<ColorRef> NamedWebColor(std::string_view name) {
    // Sets both the buffer size and the longest name accepted. A longer name added to the table
    // needs a larger value here, or the length test below refuses it before the search.
    constexpr std::size_t kLongest = 20; // "lightgoldenrodyellow"
    // The length must be tested before the copy, which writes one byte of the buffer for each
    // character of the name.
    if (name.empty() || name.size() > kLongest) {
        return std::nullopt;
    }
    std::array<char, kLongest> lower{};
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // Only A to Z are folded, whatever the locale; other characters are copied as they are.
        // Blanks are not trimmed, so " red" is not found.
        lower[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    // The view ends with the name, leaving out the unused zero bytes of the buffer, which would
    // otherwise make every shorter name differ from its entry.
    const std::string_view key(lower.data(), name.size());
    // Finds the first entry that does not sort before the key, which is not necessarily a match:
    // "pinkish" lands on "plum".
    const auto* found =
        std::lower_bound(kNamedColors.begin(), kNamedColors.end(), key,
                         [](const NamedColor& entry, std::string_view k) { return entry.name < k; });
    // The end must be ruled out before the entry is read: a key such as "zebra" sorts after the
    // whole table.
    if (found == kNamedColors.end() || found->name != key) {
        return std::nullopt;
    }
    // Takes the channels apart from the top: orange, 0xFFA500, gives 255, 165 and 0, which
    // ComposeColor packs as 0x0000A5FF.
    return ComposeColor(static_cast<int>(found->rgb >> 16), static_cast<int>((found->rgb >> 8) & 0xFF),
                        static_cast<int>(found->rgb & 0xFF));
}

// Counts names, not distinct colours: "gray" and "grey" are two. Valid indexes for
// NamedWebColorName run from 0 to one below this.
std::size_t NamedWebColorCount() {
    return kNamedColors.size();
}

// Indexes follow the alphabetical order of the table, from "aliceblue" at 0 to "yellowgreen" at
// 147, so adding a name shifts those after it. An index past the end gives an empty view, which
// NamedWebColor in turn answers with nullopt.
std::string_view NamedWebColorName(std::size_t index) {
    return index < kNamedColors.size() ? kNamedColors[index].name : std::string_view();
}

} // namespace ambrel
