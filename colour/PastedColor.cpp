/*
 * Decides whether pasted text names a colour and which reader gets to interpret it. Blanks are
 * removed first, then HasCompactForm checks the remaining characters against the grammar of the
 * chosen format. Only text that passes reaches TryParseColorText, whose result must still fit in
 * 24 bits. ReadPastedColor sets the order between this route and the web notations, and
 * HasFormatForm exposes the grammar check alone.
 */
#include "colour/PastedColor.h"

#include "colour/WebColorReader.h"

#include <cstddef>
#include <string>

namespace ambrel {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Removes blanks inside the text as well as around it, so "12 34" becomes "1234" and counts as one
// number.
std::string WithoutBlanks(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text) {
        if (!IsBlank(c)) {
            compact.push_back(c);
        }
    }
    return compact;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsDigitOf(char c, int base) {
    if (base == 16) {
        const char u = Upper(c);
        return (c >= '0' && c <= '9') || (u >= 'A' && u <= 'F');
    }
    return c >= '0' && c < static_cast<char>('0' + base);
}

// One or more digits of the base, after the prefix when it is there.
bool IsNumberOf(std::string_view text, int base, std::string_view prefix) {
    // A prefix must be empty or two characters long with its letter in upper case: text[1] is read
    // once the size test has passed, and only the text's side is folded.
    if (!prefix.empty() && text.size() >= prefix.size() && text[0] == prefix[0] &&
        Upper(text[1]) == prefix[1]) {
        text.remove_prefix(prefix.size());
    }
    // Catches empty text and also a prefix with nothing after it, such as "&H".
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (!IsDigitOf(c, base)) {
            return false;
        }
    }
    return true;
}

// A decimal number with an optional sign and fraction, or nothing (a missing piece counts 0).
bool IsCallPiece(std::string_view piece) {
    // A sign needs something after it, so "+" alone fails although an empty piece passes.
    if (!piece.empty() && (piece.front() == '+' || piece.front() == '-')) {
        piece.remove_prefix(1);
        if (piece.empty()) {
            return false;
        }
    }
    bool point = false;
    for (const char c : piece) {
        // A second point falls through to the digit test and fails, so "1.2.3" is refused while
        // ".5" and "5." pass.
        if (c == '.' && !point) {
            point = true;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return piece != ".";
}

bool IsRgbCall(std::string_view text) {
    constexpr std::string_view kOpen = "RGB(";
    // Five characters are the least that hold the opening and a separate closing bracket.
    if (text.size() < kOpen.size() + 1 || text.back() != ')') {
        return false;
    }
    for (std::size_t i = 0; i < kOpen.size(); ++i) {
        if (Upper(text[i]) != kOpen[i]) {
            return false;
        }
    }
    std::string_view inside = text.substr(kOpen.size(), text.size() - kOpen.size() - 1);
    bool anyNumber = false;
    while (true) {
        const std::size_t comma = inside.find(',');
        const std::string_view piece = inside.substr(0, comma);
        if (!IsCallPiece(piece)) {
            return false;
        }
        anyNumber = anyNumber || !piece.empty();
        // The last piece has no comma after it. At least one piece must hold a number: "RGB(1,,3)"
        // passes, "RGB()" and "RGB(,,)" do not. The number of pieces is not checked here.
        if (comma == std::string_view::npos) {
            return anyNumber;
        }
        inside.remove_prefix(comma + 1);
    }
}

bool HasCompactForm(std::string_view compact, FormatMode mode) {
    switch (mode) {
    case FormatMode::Dec:
        return IsNumberOf(compact, 10, {});
    case FormatMode::Hex:
        return IsNumberOf(compact, 16, "&H");
    case FormatMode::Oct:
        return IsNumberOf(compact, 8, "&O");
    case FormatMode::RGB:
        return IsRgbCall(compact);
    case FormatMode::Bin:
        return IsNumberOf(compact, 2, {});
    }
    return false;
}

std::optional<ColorRef> FromFormat(const std::string& compact, FormatMode mode, ByteOrder order) {
    if (!HasCompactForm(compact, mode)) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> value = TryParseColorText(compact, mode, order);
    // The range is tested while the value is still signed, since the cast below would turn a
    // negative one into a large unsigned number. 16777216 is the first value too large.
    if (!value || *value < 0 || *value > 0x00FFFFFF) {
        return std::nullopt;
    }
    return static_cast<ColorRef>(*value);
}

} // namespace

// Judges the form alone, not the range: "99999999999" has the Dec form, yet ReadPastedColor gives
// no colour for it.
bool HasFormatForm(std::string_view text, FormatMode mode) {
    return HasCompactForm(WithoutBlanks(text), mode);
}

std::optional<ColorRef> ReadPastedColor(std::string_view text, FormatMode mode, ByteOrder order) {
    const std::string compact = WithoutBlanks(text);
    const bool bareSix = compact.size() == 6 && compact.front() != '#' && IsNumberOf(compact, 16, {});
    // This case has to come before the web reader, which would otherwise see the six digits first.
    // Its answer is final, even when it is nullopt.
    if (mode == FormatMode::Hex && order == ByteOrder::BBGGRR && bareSix) {
        return FromFormat(compact, mode, order);
    }
    if (const std::optional<ColorRef> web = ReadWebColor(text)) {
        return web;
    }
    return FromFormat(compact, mode, order);
}

} // namespace ambrel
