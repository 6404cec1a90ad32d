#include "platform/drawing/SingleByteText.h"

namespace ambrel {

namespace {

constexpr char kUnmapped = '?';

char SingleByte(char32_t character) {
    if (character < 0x80) {
        return static_cast<char>(character);
    }
    // А ... я are one run in both tables; Ё and ё stand apart.
    if (character >= U'А' && character <= U'я') {
        return static_cast<char>(0xC0 + (character - U'А'));
    }
    if (character == U'Ё') {
        return static_cast<char>(0xA8);
    }
    if (character == U'ё') {
        return static_cast<char>(0xB8);
    }
    return kUnmapped;
}

} // namespace

std::string SingleByteText(QStringView text) {
    // Written in place rather than appended: the result box may hold megabytes, read again at every key.
    std::string bytes(static_cast<std::size_t>(text.size()), '\0');
    std::size_t length = 0;
    const QChar* const end = text.data() + text.size();
    for (const QChar* unit = text.data(); unit != end; ++unit) {
        if (unit->isHighSurrogate() && unit + 1 != end && unit[1].isLowSurrogate()) {
            bytes[length++] = kUnmapped;
            ++unit;
            continue;
        }
        bytes[length++] = SingleByte(unit->unicode());
    }
    bytes.resize(length);
    return bytes;
}

} // namespace ambrel
