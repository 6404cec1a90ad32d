// Feeds arbitrary bytes to the web colour reader and checks its promises: no crash, every colour it takes
// is plain, blanks around and letter case change nothing, and every text the writer makes of that colour
// gives it back. A broken promise aborts, which libFuzzer reports with the input that caused it.
#include "colour/HueModels.h"
#include "colour/WebColorReader.h"
#include "colour/WebColorWriter.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using ambrel::ColorRef;
using ambrel::WebNotation;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// hsv() is written, not read: its three numbers are converted back here.
ColorRef FromHsvText(const std::string& text) {
    std::array<double, 3> values{};
    const char* at = text.data() + 4; // after "hsv("
    const char* const end = text.data() + text.size();
    for (double& value : values) {
        const auto result = std::from_chars(at, end, value);
        Require(result.ec == std::errc());
        at = result.ptr;
        while (at < end && (*at == '%' || *at == ',' || *at == ' ')) {
            ++at;
        }
    }
    Require(at + 1 == end && *at == ')');
    return ambrel::ColorFromHsv(values[0], values[1], values[2]);
}

void CheckWritten(ColorRef colour) {
    for (const WebNotation notation :
         {WebNotation::Hex, WebNotation::Rgb, WebNotation::Hsl, WebNotation::Oklch, WebNotation::Oklab,
          WebNotation::Lab, WebNotation::Lch}) {
        Require(ambrel::ReadWebColor(ambrel::WriteWebColor(colour, notation)) == colour);
    }
    Require(FromHsvText(ambrel::WriteWebColor(colour, WebNotation::Hsv)) == colour);
    // The Qt form names the same three channels as rgb().
    Require(ambrel::WriteWebColor(colour, WebNotation::QColor) ==
            "QColor" + ambrel::WriteWebColor(colour, WebNotation::Rgb).substr(3));
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<ColorRef> read = ambrel::ReadWebColor(text);
    Require(ambrel::ReadWebColor(" \t" + std::string(text) + "\r\n") == read);
    Require(ambrel::ReadWebColor(Upper(text)) == read);
    if (read) {
        Require(*read <= 0x00FFFFFFu);
        CheckWritten(*read);
    }
    if (size >= 3) {
        CheckWritten(static_cast<ColorRef>(data[0]) | static_cast<ColorRef>(data[1]) << 8 |
                     static_cast<ColorRef>(data[2]) << 16);
    }
    return 0;
}
