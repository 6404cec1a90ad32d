// Feeds arbitrary bytes as a settings file to its reader and to the planner of its writes, and checks the
// promises that hold for any file. The input is up to three entries, each as three lines (section, key,
// value), then a NUL, then the file; without a NUL the whole input is the file and one entry is written.
// A broken promise aborts, which libFuzzer reports with the input that caused it.
#include "platform/files/IniLayout.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using ambrel::ByteSource;
using ambrel::ProfileEdit;
using ambrel::ProfileEntry;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The file handed out a few bytes at a time, as a read of a real file may, and failing where told.
class ChunkedSource final : public ByteSource {
public:
    ChunkedSource(std::string_view text, std::size_t chunk, std::optional<std::size_t> failAt = std::nullopt)
        : text_(text), chunk_(chunk), failAt_(failAt) {}

    std::int64_t Read(char* data, std::size_t size) override {
        if (failAt_ && at_ >= *failAt_) {
            return -1;
        }
        std::size_t take = std::min({size, chunk_, text_.size() - at_});
        if (failAt_) {
            take = std::min(take, *failAt_ - at_);
        }
        std::memcpy(data, text_.data() + at_, take);
        at_ += take;
        return static_cast<std::int64_t>(take);
    }

private:
    std::string_view text_;
    std::size_t chunk_;
    std::optional<std::size_t> failAt_;
    std::size_t at_ = 0;
};

constexpr std::size_t kWhole = SIZE_MAX;

std::optional<std::string> Find(std::string_view text, const ProfileEntry& entry,
                                std::size_t chunk = kWhole) {
    ChunkedSource source(text, chunk);
    return ambrel::FindProfileValue(source, entry.section, entry.key);
}

struct FileLine {
    std::int64_t start;
    // Without its line break, and without the "\r"s before it: a "\r" at the very end of a file becomes
    // part of a CR LF break once a write adds one after it.
    std::string_view text;
};

std::vector<FileLine> SplitLines(std::string_view text) {
    std::vector<FileLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        while (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back({static_cast<std::int64_t>(start), line});
        start = end + 1;
    }
    return lines;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// A value the reader gives back as it was written: no blanks at its ends, and not wrapped in a pair of
// quotes (which the reader takes off).
bool ReadsBackAsWritten(std::string_view value) {
    if (!value.empty() && (IsBlank(value.front()) || IsBlank(value.back()))) {
        return false;
    }
    return !(value.size() >= 2 && value.front() == value.back() &&
             (value.front() == '"' || value.front() == '\''));
}

bool SamePlan(const std::vector<ProfileEdit>& a, const std::vector<ProfileEdit>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ProfileEdit& x, const ProfileEdit& y) {
        return x.cutFrom == y.cutFrom && x.cutTo == y.cutTo && x.insert == y.insert;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<ProfileEntry> entries;
    std::string_view file = input;
    if (const std::size_t nul = input.find('\0'); nul != input.npos) {
        const std::vector<FileLine> header = SplitLines(input.substr(0, nul));
        for (std::size_t i = 0; i + 2 < header.size() && entries.size() < 3; i += 3) {
            entries.push_back({header[i].text, header[i + 1].text, header[i + 2].text});
        }
        file = input.substr(nul + 1);
    }
    if (entries.empty()) {
        entries.push_back({"Color", "Color0", "255"});
    }

    // Reading takes any names, safe or not, and does not depend on how the bytes arrive.
    for (const ProfileEntry& entry : entries) {
        const auto value = Find(file, entry);
        Require(Find(file, entry, 1) == value);
        Require(Find(file, entry, 7) == value);
        if (value) {
            Require(value->find_first_of(std::string_view("\n\0", 2)) == value->npos);
        }
    }

    // Only what the writer is allowed to be given is planned: safe entries naming distinct keys.
    std::vector<ProfileEntry> written;
    for (const ProfileEntry& entry : entries) {
        std::vector<ProfileEntry> with = written;
        with.push_back(entry);
        if (ambrel::IsSafeEntry(entry) && !ambrel::NamesOneKeyTwice(with)) {
            written = std::move(with);
        }
    }
    if (written.empty()) {
        return 0;
    }

    ChunkedSource whole(file, kWhole);
    const auto plan = ambrel::PlanProfileEdits(whole, written);
    Require(plan.has_value());
    ChunkedSource bytes(file, 1);
    const auto bytePlan = ambrel::PlanProfileEdits(bytes, written);
    Require(bytePlan.has_value() && SamePlan(*plan, *bytePlan));
    // A source that fails part way gives no plan.
    ChunkedSource failing(file, 5, file.size() / 2);
    Require(!ambrel::PlanProfileEdits(failing, written).has_value());

    // The edits lie in the file, in order, and each cut is one line holding a key that is written.
    std::int64_t after = 0;
    std::vector<std::int64_t> cutLines;
    for (const ProfileEdit& edit : *plan) {
        Require(edit.cutFrom >= after && edit.cutTo >= edit.cutFrom);
        Require(edit.cutTo <= static_cast<std::int64_t>(file.size()));
        after = edit.cutTo;
        if (edit.cutTo == edit.cutFrom) {
            continue;
        }
        Require(edit.cutFrom == 0 || file[static_cast<std::size_t>(edit.cutFrom - 1)] == '\n');
        const std::string_view cut = file.substr(static_cast<std::size_t>(edit.cutFrom),
                                                 static_cast<std::size_t>(edit.cutTo - edit.cutFrom));
        Require(cut.find('\n') == cut.npos);
        Require(std::any_of(written.begin(), written.end(), [&](const ProfileEntry& entry) {
            return Find("[" + std::string(entry.section) + "]\n" + std::string(cut), entry).has_value();
        }));
        cutLines.push_back(edit.cutFrom);
    }

    const std::string result = ambrel::EditProfileText(file, written);

    // Each value written reads back, and every other line of the file, section lines among them, is still
    // there in its order.
    for (const ProfileEntry& entry : written) {
        const auto value = Find(result, entry);
        Require(value.has_value());
        if (ReadsBackAsWritten(entry.value)) {
            Require(*value == entry.value);
        }
    }
    std::vector<std::string_view> kept;
    for (const FileLine& line : SplitLines(file)) {
        if (std::find(cutLines.begin(), cutLines.end(), line.start) == cutLines.end()) {
            kept.push_back(line.text);
        }
    }
    std::vector<std::string_view> resultLines;
    for (const FileLine& line : SplitLines(result)) {
        resultLines.push_back(line.text);
    }
    auto next = resultLines.begin();
    for (const std::string_view line : kept) {
        next = std::find(next, resultLines.end(), line);
        Require(next != resultLines.end());
        ++next;
    }

    // Several entries in one plan give the bytes of writing them one after the other.
    std::string oneByOne(file);
    for (const ProfileEntry& entry : written) {
        oneByOne = ambrel::EditProfileText(oneByOne, std::span(&entry, 1));
    }
    Require(oneByOne == result);

    // Writing the same again changes nothing.
    Require(ambrel::EditProfileText(result, written) == result);
    return 0;
}
