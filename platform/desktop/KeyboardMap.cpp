#include "platform/desktop/KeyboardMap.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>
#include <xkbcommon/xkbcommon.h>

namespace ambrel {

namespace {

// A character the layout's first two levels produce, case-folded, and the key that bears it.
struct KeyCharacter {
    char32_t character;
    std::uint32_t key;
    bool operator<(const KeyCharacter& other) const {
        return std::tie(character, key) < std::tie(other.character, other.key);
    }
};

char32_t Folded(char32_t character) {
    return character <= 0xFFFF ? QChar(static_cast<char16_t>(character)).toCaseFolded().unicode() : character;
}

struct ContextDeleter {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
};
struct KeymapDeleter {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};

// Compiled from the system's keyboard maps with their default rules and model, as the display server
// compiles the user's own; the key codes are then those its events carry.
std::vector<KeyCharacter> ReadLayout(const char* layout) {
    const std::unique_ptr<xkb_context, ContextDeleter> context(
        xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    if (!context) {
        return {};
    }
    const xkb_rule_names names{nullptr, nullptr, layout, nullptr, nullptr};
    const std::unique_ptr<xkb_keymap, KeymapDeleter> keymap(
        xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap) {
        return {};
    }
    std::vector<KeyCharacter> table;
    const xkb_keycode_t last = xkb_keymap_max_keycode(keymap.get());
    for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap.get()); key <= last && key != 0; ++key) {
        for (xkb_level_index_t level = 0; level < 2; ++level) {
            const xkb_keysym_t* symbols = nullptr;
            const int count = xkb_keymap_key_get_syms_by_level(keymap.get(), key, 0, level, &symbols);
            for (int i = 0; i < count; ++i) {
                if (const char32_t character = xkb_keysym_to_utf32(symbols[i]); character != 0) {
                    table.push_back({Folded(character), key});
                }
            }
        }
    }
    std::sort(table.begin(), table.end());
    return table;
}

} // namespace

bool RussianKeyBears(std::uint32_t nativeScanCode, QChar character) {
    // Read at the first question, then kept: it never changes while the program runs.
    static const std::vector<KeyCharacter> russian = ReadLayout("ru");
    if (nativeScanCode == 0) {
        return false;
    }
    return std::binary_search(russian.begin(), russian.end(),
                              KeyCharacter{Folded(character.unicode()), nativeScanCode});
}

} // namespace ambrel
