#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstring>
#include <vector>

namespace ambrel {

namespace {

constexpr qint64 kChunkSize = qint64{64} * 1024;
// Only this much of a line is looked at; the rest of a longer line is skipped (and copied as it is on a
// write), so a damaged file of one endless line costs no more memory than a short one.
constexpr std::size_t kLineCap = std::size_t{64} * 1024;

struct Line {
    qint64 start = 0;      // offset of its first byte
    qint64 contentEnd = 0; // offset of its line break, or of the end of the file
    qint64 end = 0;        // offset just past its line break
    bool hasBreak = false;
    bool crlf = false;
    std::string text; // the first kLineCap bytes of its content, without the line break
};

// Splits a device into lines at "\n" ("\r\n" counts as one break), reading it in chunks.
class LineReader {
public:
    explicit LineReader(QIODevice& device) : device_(device) {}

    bool Next(Line& line) {
        line.start = offset_;
        line.text.clear();
        line.hasBreak = false;
        line.crlf = false;
        bool any = false;
        char last = '\0';
        while (pos_ < size_ || Fill()) {
            any = true;
            const char* begin = buffer_.data() + pos_;
            const qint64 available = size_ - pos_;
            const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', std::size_t(available)));
            const qint64 take = newline != nullptr ? newline - begin : available;
            const std::size_t room = kLineCap - line.text.size();
            line.text.append(begin, std::min(std::size_t(take), room));
            if (take > 0) {
                last = begin[take - 1];
            }
            pos_ += take;
            offset_ += take;
            if (newline != nullptr) {
                line.hasBreak = true;
                line.crlf = last == '\r';
                ++pos_;
                ++offset_;
                break;
            }
        }
        line.end = offset_;
        line.contentEnd = offset_ - (line.hasBreak ? 1 : 0) - (line.crlf ? 1 : 0);
        if (line.crlf && qint64(line.text.size()) > line.contentEnd - line.start) {
            line.text.pop_back();
        }
        return any;
    }

    bool Failed() const { return failed_; }

private:
    bool Fill() {
        if (failed_) {
            return false;
        }
        pos_ = 0;
        size_ = device_.read(buffer_.data(), kChunkSize);
        if (size_ < 0) {
            failed_ = true;
            size_ = 0;
        }
        return size_ > 0;
    }

    QIODevice& device_;
    std::vector<char> buffer_ = std::vector<char>(std::size_t(kChunkSize));
    qint64 size_ = 0;
    qint64 pos_ = 0;
    qint64 offset_ = 0;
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

std::string CutToBuffer(std::string_view text, std::size_t bufferSize) {
    // Without this case, bufferSize - 1 would wrap round to a huge number and return the whole
    // text. A size of 4 cuts "abcdef" to "abc".
    if (bufferSize == 0) {
        return {};
    }
    return std::string(text.substr(0, std::min(text.size(), bufferSize - 1)));
}

bool IsPlainFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

bool HasLineBreakOrNul(std::string_view text) {
    return text.find_first_of(std::string_view("\n\r\0", 3)) != text.npos;
}

bool HasBlankAtEdge(std::string_view text) {
    return IsBlank(text.front()) || IsBlank(text.back());
}

bool IsSafeSection(std::string_view section) {
    return !section.empty() && !HasLineBreakOrNul(section) && section.find(']') == section.npos &&
           !HasBlankAtEdge(section);
}

bool IsSafeKey(std::string_view key) {
    return !key.empty() && !HasLineBreakOrNul(key) && key.find('=') == key.npos && key.front() != '[' &&
           key.front() != ';' && key.front() != '#' && !HasBlankAtEdge(key);
}

// Where a write changes the file: bytes [cutFrom, cutTo) are replaced by insert.
struct Edit {
    qint64 cutFrom = 0;
    qint64 cutTo = 0;
    std::string insert;
};

// Reads the file once to find the place of the write; false when it cannot be read.
bool PlanEdit(QFile& file, std::string_view section, std::string_view key, std::string_view value,
              Edit& edit) {
    LineReader reader(file);
    Line line;
    bool inSection = false;
    bool sectionFound = false;
    bool sectionOpen = false; // still inside the first section of that name
    bool eolKnown = false;
    bool crlf = false;
    qint64 insertAt = -1;
    bool insertNeedsBreak = false;
    qint64 fileEnd = 0;
    bool lastHasBreak = true;
    const std::string entry = std::string(key) + "=" + std::string(value);

    while (reader.Next(line)) {
        if (!eolKnown && line.hasBreak) {
            eolKnown = true;
            crlf = line.crlf;
        }
        fileEnd = line.end;
        lastHasBreak = line.hasBreak;
        const ParsedLine parsed = ParseLine(line);
        if (parsed.kind == LineKind::Section) {
            inSection = EqualNoCase(parsed.name, section);
            sectionOpen = inSection && !sectionFound;
            sectionFound = sectionFound || inSection;
        }
        if (parsed.kind == LineKind::Key && inSection && EqualNoCase(parsed.name, key)) {
            edit = {line.start, line.contentEnd, entry};
            return !reader.Failed();
        }
        if (sectionOpen && parsed.kind != LineKind::Blank) {
            insertAt = line.end;
            insertNeedsBreak = !line.hasBreak;
        }
    }
    if (reader.Failed()) {
        return false;
    }
    const std::string eol = crlf ? "\r\n" : "\n";
    if (insertAt >= 0) {
        edit = {insertAt, insertAt, (insertNeedsBreak ? eol : std::string()) + entry + eol};
    } else {
        const bool needsBreak = fileEnd > 0 && !lastHasBreak;
        edit = {fileEnd, fileEnd,
                (needsBreak ? eol : std::string()) + "[" + std::string(section) + "]" + eol + entry + eol};
    }
    return true;
}

// Copies count bytes (or up to the end when count is negative) from the source's position to out.
bool CopyBytes(QIODevice& source, QIODevice& out, qint64 count) {
    std::vector<char> buffer(static_cast<std::size_t>(kChunkSize));
    while (count != 0) {
        const qint64 want = count < 0 ? kChunkSize : std::min(count, kChunkSize);
        const qint64 got = source.read(buffer.data(), want);
        if (got < 0 || (got == 0 && count > 0)) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        if (out.write(buffer.data(), got) != got) {
            return false;
        }
        if (count > 0) {
            count -= got;
        }
    }
    return true;
}

} // namespace

std::string ReadProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                              std::size_t bufferSize, const QString& path) {
    if (IsPlainFile(path)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            LineReader reader(file);
            Line line;
            bool inSection = false;
            while (reader.Next(line)) {
                const ParsedLine parsed = ParseLine(line);
                if (parsed.kind == LineKind::Section) {
                    inSection = EqualNoCase(parsed.name, section);
                } else if (parsed.kind == LineKind::Key && inSection && EqualNoCase(parsed.name, key)) {
                    return CutToBuffer(Unquote(parsed.value), bufferSize);
                }
            }
        }
    }
    // The platform drops trailing blanks from the default as well.
    return CutToBuffer(TrimRight(UpToNul(defaultValue)), bufferSize);
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        const QString& path) {
    if (!IsSafeSection(section) || !IsSafeKey(key) || HasLineBreakOrNul(value)) {
        return false;
    }
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        return false;
    }
    QFile source(path);
    Edit edit;
    if (info.exists()) {
        if (!source.open(QIODevice::ReadOnly) || !PlanEdit(source, section, key, value, edit) ||
            !source.seek(0)) {
            return false;
        }
    } else {
        edit.insert = "[" + std::string(section) + "]\n" + std::string(key) + "=" + std::string(value) + "\n";
        if (!QDir().mkpath(info.absolutePath())) {
            return false;
        }
    }

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    const auto insertSize = qint64(edit.insert.size());
    const bool written = (!source.isOpen() || CopyBytes(source, out, edit.cutFrom)) &&
                         out.write(edit.insert.data(), insertSize) == insertSize &&
                         (!source.isOpen() || (source.seek(edit.cutTo) && CopyBytes(source, out, -1)));
    if (!written) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace ambrel
