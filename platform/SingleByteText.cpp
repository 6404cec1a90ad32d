/*
 * Turns UTF-16 text into single bytes, with the Russian letters at their Windows-1251 codes and
 * '?' for whatever else lies outside ASCII.
 */
#include "platform/SingleByteText.h"

namespace ambrel {

namespace {

constexpr char kUnmapped = '?';

char SingleByte(char32_t character) {
    if (character < 0x80) {
        return static_cast<char>(character);
    }
    // А ... я are one run in both tables; Ё and ё stand apart.
    if (character >= U'А' && character <= U'я') {
        // For example я, 63 places after А, becomes 0xC0 + 63 = 0xFF.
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
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        // A surrogate pair is one character, so it yields one '?'; a lone surrogate gets its '?'
        // from SingleByte.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes.push_back(kUnmapped);
            ++i;
            continue;
        }
        bytes.push_back(SingleByte(unit.unicode()));
    }
    return bytes;
}

} // namespace ambrel
