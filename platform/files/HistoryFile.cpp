#include "platform/files/HistoryFile.h"

#include "colour/Palette.h"
#include "colour/WebColorReader.h"
#include "platform/files/WholeFile.h"

#include <cstddef>

namespace ambrel {

namespace {

// Far more than any palette of 24 colours; a larger file is no history of ours and is not read.
constexpr std::size_t kLargestHistoryFile = std::size_t{1} << 20;

} // namespace

FilePath HistoryPathFor(const FilePath& settingsPath) {
    return settingsPath.Folder().Child("Ostrel.gpl");
}

std::vector<ColorRef> ReadHistoryFile(const FilePath& settingsPath) {
    const std::optional<std::string> bytes = ReadWholeFile(HistoryPathFor(settingsPath), kLargestHistoryFile);
    if (!bytes) {
        return {};
    }
    return ReadPalette(*bytes, [](std::string_view line) { return ReadWebColor(line); }).colours;
}

bool WriteHistoryFile(const FilePath& settingsPath, std::span<const ColorRef> colours) {
    return ReplaceWholeFile(HistoryPathFor(settingsPath), WriteGimpPalette("Ambrel", colours),
                            settingsPath.WithSuffix(".lock"));
}

} // namespace ambrel
