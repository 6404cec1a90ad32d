#include "colour/ColorText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <thread>
#include <vector>

namespace ambrel {
namespace {

struct Format {
    FormatMode mode;
    ByteOrder order;
};

constexpr Format kFormats[] = {
    {FormatMode::Dec, ByteOrder::RRGGBB}, {FormatMode::Hex, ByteOrder::RRGGBB},
    {FormatMode::Hex, ByteOrder::BBGGRR}, {FormatMode::Oct, ByteOrder::RRGGBB},
    {FormatMode::RGB, ByteOrder::RRGGBB}, {FormatMode::Bin, ByteOrder::RRGGBB},
    {FormatMode::Dec, ByteOrder::BBGGRR}, {FormatMode::Oct, ByteOrder::BBGGRR},
    {FormatMode::RGB, ByteOrder::BBGGRR}, {FormatMode::Bin, ByteOrder::BBGGRR},
};

constexpr ColorRef kColourCount = 0x01000000u;

// The first colour in [begin, end) that does not read back, if any.
std::optional<ColorRef> FirstFailure(ColorRef begin, ColorRef end, Format format) {
    for (ColorRef colour = begin; colour < end; ++colour) {
        const std::optional<std::string> text = FormatColorText(colour, format.mode, format.order);
        if (!text || ParseColorText(*text, format.mode, format.order) != static_cast<std::int32_t>(colour)) {
            return colour;
        }
    }
    return std::nullopt;
}

// Every plain colour, in every format and byte order, reads back as itself. The colours are split over the
// machine's cores to keep the test short; the assertions run on the test's own thread.
TEST(RoundTrip, EveryPlainColourReadsBackInEveryFormat) {
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    const ColorRef chunk = kColourCount / workers + 1;
    for (const Format& format : kFormats) {
        SCOPED_TRACE(testing::Message() << "mode " << int(format.mode) << " order " << int(format.order));
        std::vector<std::optional<ColorRef>> failures(workers);
        {
            std::vector<std::jthread> threads;
            for (unsigned i = 0; i < workers; ++i) {
                const ColorRef begin = std::min(kColourCount, chunk * i);
                const ColorRef end = std::min(kColourCount, begin + chunk);
                threads.emplace_back(
                    [&failures, i, begin, end, format] { failures[i] = FirstFailure(begin, end, format); });
            }
        }
        for (const std::optional<ColorRef>& failure : failures) {
            ASSERT_FALSE(failure.has_value())
                << "colour " << std::hex << *failure << " wrote "
                << FormatColorText(*failure, format.mode, format.order).value_or("nothing");
        }
    }
}

} // namespace
} // namespace ambrel
