// Feeds arbitrary bytes to the palette reader and the template reader and checks their promises: no crash;
// every colour read is plain; a GIMP palette written from the colours read gives them back; a template that
// reads fills in for any colour, and a text without braces fills in as itself.
#include "colour/ColorTemplate.h"
#include "colour/Palette.h"
#include "colour/WebColorReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::optional<ambrel::ColorRef> WebLine(std::string_view line) {
    return ambrel::ReadWebColor(line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ambrel::PaletteReading read = ambrel::ReadPalette(text, WebLine);
    for (const ambrel::ColorRef colour : read.colours) {
        Require(colour <= 0x00FFFFFFu);
    }
    const ambrel::PaletteReading again =
        ambrel::ReadPalette(ambrel::WriteGimpPalette("x", read.colours), WebLine);
    Require(again.colours == read.colours && again.skipped == 0);

    const auto parsed = ambrel::ColorTemplate::Read(text);
    if (const auto* filled = std::get_if<ambrel::ColorTemplate>(&parsed)) {
        const std::string once = filled->Fill(0x00123456u);
        Require(once == filled->Fill(0x00123456u));
        if (text.find_first_of("{}") == std::string_view::npos) {
            Require(once == text);
        }
    } else {
        // A refusal names what is wrong, and an unknown field is one the text holds.
        const auto& problem = std::get<ambrel::TemplateProblem>(parsed);
        Require(problem.kind != ambrel::TemplateProblem::Kind::NoFormat);
        Require(problem.kind != ambrel::TemplateProblem::Kind::UnknownField ||
                text.find("{" + problem.field + "}") != std::string_view::npos);
    }
    return 0;
}
