#include "platform/files/IniLayout.h"

#include <algorithm>
#include <cstring>

namespace ambrel {

namespace {

constexpr std::size_t kChunkSize = std::size_t{64} * 1024;
// Only this much of a line is looked at; the rest of a longer line is skipped (and copied as it is on a
// write), so a damaged file of one endless line costs no more memory than a short one.
constexpr std::size_t kLineCap = std::size_t{64} * 1024;

struct Line {
    std::int64_t start = 0;      // offset of its first byte
    std::int64_t contentEnd = 0; // offset of its line break, or of the end of the file
    std::int64_t end = 0;        // offset just past its line break
    bool hasBreak = false;
    bool crlf = false;
    char last = '\0'; // its last byte before the "\n" (a "\r" of a CR LF break), '\0' when there is none
    std::string text; // the first kLineCap bytes of its content, without the line break
};

// Splits a source into lines at "\n" ("\r\n" counts as one break), reading it in chunks.
class LineReader {
public:
    explicit LineReader(ByteSource& source) : source_(source) {}

    bool Next(Line& line) {
        line.start = offset_;
        line.text.clear();
        line.hasBreak = false;
        line.crlf = false;
        line.last = '\0';
        bool any = false;
        while (pos_ < size_ || Fill()) {
            any = true;
            const char* begin = buffer_.data() + pos_;
            const std::size_t available = size_ - pos_;
            const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', available));
            const std::size_t take = newline != nullptr ? std::size_t(newline - begin) : available;
            const std::size_t room = kLineCap - line.text.size();
            line.text.append(begin, std::min(take, room));
            if (take > 0) {
                line.last = begin[take - 1];
            }
            pos_ += take;
            offset_ += std::int64_t(take);
            if (newline != nullptr) {
                line.hasBreak = true;
                line.crlf = line.last == '\r';
                ++pos_;
                ++offset_;
                break;
            }
        }
        line.end = offset_;
        line.contentEnd = offset_ - (line.hasBreak ? 1 : 0) - (line.crlf ? 1 : 0);
        if (line.crlf && std::int64_t(line.text.size()) > line.contentEnd - line.start) {
            line.text.pop_back();
        }
        return any;
    }

    [[nodiscard]] bool Failed() const { return failed_; }

private:
    bool Fill() {
        if (failed_) {
            return false;
        }
        pos_ = 0;
        size_ = 0;
        const std::int64_t got = source_.Read(buffer_.data(), buffer_.size());
        if (got < 0) {
            failed_ = true;
            return false;
        }
        size_ = std::size_t(got);
        return size_ > 0;
    }

    ByteSource& source_;
    std::vector<char> buffer_ = std::vector<char>(kChunkSize);
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
    std::int64_t offset_ = 0;
    bool failed_ = false;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    return TrimRight(text);
}

// Text up to its first NUL, as a C string would end there.
std::string_view UpToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

char FoldCase(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

enum class LineKind { Blank, Section, Key, Other };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;
    std::string_view value;
};

ParsedLine ParseLine(const Line& line) {
    std::string_view text = line.text;
    // A file saved by an editor as UTF-8 may start with a byte-order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (line.start == 0 && text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    text = Trim(UpToNul(text));
    if (text.empty()) {
        return {LineKind::Blank, {}, {}};
    }
    if (text.front() == '[') {
        const std::string_view inside = text.substr(1);
        return {LineKind::Section, Trim(inside.substr(0, inside.find(']'))), {}};
    }
    if (text.front() == ';' || text.front() == '#') {
        return {LineKind::Other, {}, {}};
    }
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return {LineKind::Other, {}, {}};
    }
    return {LineKind::Key, Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

// A value in a matching pair of quotes loses them, as hand-edited files from elsewhere expect.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == '"' || value.front() == '\'')) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

bool HasLineBreakOrNul(std::string_view text) {
    return text.find_first_of(std::string_view("\n\r\0", 3)) != text.npos;
}

bool HasBlankAtEdge(std::string_view text) {
    return IsBlank(text.front()) || IsBlank(text.back());
}

// What the one pass finds out about a section the entries name.
struct SectionFacts {
    std::string_view name;
    bool inSection = false; // the line being read lies in a section of this name
    bool firstOpen = false; // ... in the first one
    bool found = false;
    std::int64_t insertAt = -1; // just past the last non-blank line of the first section of this name
    bool insertAtFileEnd = false;
    // While planning: the text added to that section (or the new section) so far, as an index into the
    // planner's insertions.
    int insertion = -1;
};

// Where an entry's key already stands.
struct KeyHit {
    bool found = false;
    std::int64_t start = 0;
    std::int64_t contentEnd = 0;
    bool isLastLine = false; // the file's last line, which has no line break
};

struct Insertion {
    std::int64_t offset;
    int rank; // order among insertions at one offset: a missing final break, an existing section, new ones
    std::string text;
};

// The file as the one pass leaves it.
struct FileFacts {
    bool eolKnown = false;
    bool crlf = false;
    std::int64_t end = 0;
    bool endHasBreak = true;
    char lastByte = '\0';
    bool addedBreakIsLf = false; // the break added after a last line that had none is a bare "\n"
};

} // namespace

std::optional<std::string> FindProfileValue(ByteSource& source, std::string_view section,
                                            std::string_view key) {
    LineReader reader(source);
    Line line;
    bool inSection = false;
    while (reader.Next(line)) {
        const ParsedLine parsed = ParseLine(line);
        if (parsed.kind == LineKind::Section) {
            inSection = EqualNoCase(parsed.name, section);
        } else if (parsed.kind == LineKind::Key && inSection && EqualNoCase(parsed.name, key)) {
            return std::string(Unquote(parsed.value));
        }
    }
    return std::nullopt;
}

bool IsSafeEntry(const ProfileEntry& entry) {
    const std::string_view section = entry.section;
    const std::string_view key = entry.key;
    const bool safeSection = !section.empty() && !HasLineBreakOrNul(section) &&
                             section.find(']') == section.npos && !HasBlankAtEdge(section);
    const bool safeKey = !key.empty() && !HasLineBreakOrNul(key) && key.find('=') == key.npos &&
                         key.front() != '[' && key.front() != ';' && key.front() != '#' &&
                         !HasBlankAtEdge(key);
    return safeSection && safeKey && !HasLineBreakOrNul(entry.value);
}

bool NamesOneKeyTwice(std::span<const ProfileEntry> entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            if (EqualNoCase(entries[i].section, entries[j].section) &&
                EqualNoCase(entries[i].key, entries[j].key)) {
                return true;
            }
        }
    }
    return false;
}

std::optional<std::vector<ProfileEdit>> PlanProfileEdits(ByteSource& source,
                                                         std::span<const ProfileEntry> entries) {
    std::vector<SectionFacts> sections;
    std::vector<std::size_t> sectionOf(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto known = std::find_if(sections.begin(), sections.end(), [&](const SectionFacts& s) {
            return EqualNoCase(s.name, entries[i].section);
        });
        sectionOf[i] = std::size_t(known - sections.begin());
        if (known == sections.end()) {
            sections.push_back({entries[i].section});
        }
    }

    // The one pass: where each key stands, where each section ends, and the file's line breaks.
    std::vector<KeyHit> hits(entries.size());
    FileFacts file;
    LineReader reader(source);
    Line line;
    while (reader.Next(line)) {
        if (!file.eolKnown && line.hasBreak) {
            file.eolKnown = true;
            file.crlf = line.crlf;
        }
        file.end = line.end;
        file.endHasBreak = line.hasBreak;
        file.lastByte = line.last;
        const ParsedLine parsed = ParseLine(line);
        if (parsed.kind == LineKind::Section) {
            for (SectionFacts& s : sections) {
                s.inSection = EqualNoCase(parsed.name, s.name);
                s.firstOpen = s.inSection && !s.found;
                s.found = s.found || s.inSection;
            }
        }
        if (parsed.kind == LineKind::Key) {
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (!hits[i].found && sections[sectionOf[i]].inSection &&
                    EqualNoCase(parsed.name, entries[i].key)) {
                    hits[i] = {true, line.start, line.contentEnd, !line.hasBreak};
                }
            }
        }
        if (parsed.kind != LineKind::Blank) {
            for (SectionFacts& s : sections) {
                if (s.firstOpen) {
                    s.insertAt = line.end;
                    s.insertAtFileEnd = !line.hasBreak;
                }
            }
        }
    }
    if (reader.Failed()) {
        return std::nullopt;
    }

    // The writes one after the other, on what the pass found. Added text only ever goes at the end of a
    // section, so it never moves a key or a section the pass found; what a write changes for the next is
    // the end of the file (a break after a last line that had none) and the line breaks of a file that had
    // none.
    std::vector<Insertion> insertions;
    std::vector<ProfileEdit> replacements;
    int nextNewSectionRank = 2;
    // Each write takes its line break from the file as it finds it, for all the text it adds.
    const auto breakTheLastLine = [&](const std::string& eol) {
        if (file.endHasBreak) {
            return;
        }
        insertions.push_back({file.end, 0, eol});
        file.addedBreakIsLf = eol == "\n";
        if (!file.eolKnown) {
            file.eolKnown = true;
            file.crlf = file.lastByte == '\r';
        }
        file.endHasBreak = true;
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ProfileEntry& entry = entries[i];
        const std::string text = std::string(entry.key) + "=" + std::string(entry.value);
        const std::string eol = file.eolKnown && file.crlf ? "\r\n" : "\n";
        SectionFacts& s = sections[sectionOf[i]];
        if (hits[i].found) {
            std::int64_t cutTo = hits[i].contentEnd;
            // A last line ending in "\r" became a CR LF line when a bare "\n" was added after it.
            if (hits[i].isLastLine && file.endHasBreak && file.addedBreakIsLf && file.lastByte == '\r') {
                --cutTo;
            }
            replacements.push_back({hits[i].start, cutTo, text});
            if (hits[i].isLastLine && !file.endHasBreak) {
                file.lastByte = text.back();
            }
            continue;
        }
        if (s.insertion < 0) {
            if (s.found) {
                if (s.insertAtFileEnd) {
                    breakTheLastLine(eol);
                }
                insertions.push_back({s.insertAt, 1, {}});
            } else {
                breakTheLastLine(eol);
                insertions.push_back(
                    {file.end, nextNewSectionRank++, "[" + std::string(entry.section) + "]" + eol});
            }
            s.insertion = int(insertions.size() - 1);
        }
        insertions[std::size_t(s.insertion)].text += text + eol;
        if (!file.eolKnown) {
            file.eolKnown = true;
            file.crlf = eol == "\r\n";
        }
    }

    std::vector<ProfileEdit> edits;
    edits.reserve(insertions.size() + replacements.size());
    std::stable_sort(insertions.begin(), insertions.end(), [](const Insertion& a, const Insertion& b) {
        return a.offset != b.offset ? a.offset < b.offset : a.rank < b.rank;
    });
    for (Insertion& insertion : insertions) {
        edits.push_back({insertion.offset, insertion.offset, std::move(insertion.text)});
    }
    edits.insert(edits.end(), std::make_move_iterator(replacements.begin()),
                 std::make_move_iterator(replacements.end()));
    // At one offset, added lines go before a line that is replaced there.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const ProfileEdit& a, const ProfileEdit& b) { return a.cutFrom < b.cutFrom; });
    return edits;
}

std::string EditProfileText(std::string_view text, std::span<const ProfileEntry> entries) {
    class TextSource : public ByteSource {
    public:
        explicit TextSource(std::string_view text) : text_(text) {}
        std::int64_t Read(char* data, std::size_t size) override {
            const std::size_t take = std::min(size, text_.size());
            std::memcpy(data, text_.data(), take);
            text_.remove_prefix(take);
            return std::int64_t(take);
        }

    private:
        std::string_view text_;
    };
    TextSource source(text);
    const auto edits = PlanProfileEdits(source, entries);
    std::string result;
    std::int64_t at = 0;
    for (const ProfileEdit& edit : edits.value_or(std::vector<ProfileEdit>{})) {
        result.append(text.substr(std::size_t(at), std::size_t(edit.cutFrom - at)));
        result += edit.insert;
        at = edit.cutTo;
    }
    result.append(text.substr(std::size_t(at)));
    return result;
}

} // namespace ambrel
