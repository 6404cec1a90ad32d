/*
 * Walks a GIF from front to back through one ByteCursor and fills in a GifFile as it goes. Running
 * out of bytes or meeting something unexpected returns what was gathered so far with valid still
 * false; reaching the trailer after at least one image sets it. The first image's joined
 * sub-blocks go to decodeLzw, which takes its codes from a BitReader. Later images are stepped
 * over and counted, without decoding.
 */
#include "GifReader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

// Reads forward through bytes it does not own: the array must outlive the cursor. A read at the
// end gives nullopt and leaves the position where it is.
class ByteCursor {
public:
    explicit ByteCursor(const QByteArray& bytes) : bytes_(bytes) {}

    std::optional<int> byte() {
        if (pos_ >= bytes_.size()) {
            return std::nullopt;
        }
        return static_cast<unsigned char>(bytes_[pos_++]);
    }
    std::optional<int> word() {
        // Low byte first, each in its own statement to fix the order of the reads: 0F 01 gives 15
        // + 256 = 271.
        const auto low = byte();
        const auto high = byte();
        if (!low || !high) {
            return std::nullopt;
        }
        return *low | *high << 8;
    }
    // The data sub-blocks that follow an extension or an image, joined; nullopt if the file ends first.
    std::optional<QByteArray> subBlocks() {
        QByteArray data;
        for (;;) {
            const auto length = byte();
            // Checked before mid, which would quietly return a shorter piece for a block cut off
            // by the end of the file.
            if (!length || pos_ + *length > bytes_.size()) {
                return std::nullopt;
            }
            if (*length == 0) {
                return data;
            }
            data += bytes_.mid(pos_, *length);
            pos_ += *length;
        }
    }

private:
    const QByteArray& bytes_;
    qsizetype pos_ = 0;
};

// Takes codes from the lowest bit of each byte upwards, across byte borders where needed. From the
// byte 0x44 (binary 01000100), two reads of width 3 give 4 and then 0.
class BitReader {
public:
    explicit BitReader(const QByteArray& data) : data_(data) {}

    std::optional<int> read(int width) {
        int value = 0;
        for (int i = 0; i < width; ++i, ++bit_) {
            const qsizetype index = bit_ / 8;
            if (index >= data_.size()) {
                return std::nullopt;
            }
            const int b = (static_cast<unsigned char>(data_[index]) >> (bit_ % 8)) & 1;
            value |= b << i;
        }
        return value;
    }

private:
    const QByteArray& data_;
    qsizetype bit_ = 0;
};

// Turns LZW codes into palette indices. With minCodeSize 2, codes 0 to 3 are the indices
// themselves, 4 clears the table, 5 ends the data, 6 is the first code learned, and reading starts
// at 3 bits.
std::optional<std::vector<int>> decodeLzw(const QByteArray& data, int minCodeSize) {
    if (minCodeSize < 2 || minCodeSize > 8) {
        return std::nullopt;
    }
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    std::vector<std::vector<int>> table;
    int width = minCodeSize + 1;
    const auto reset = [&] {
        table.clear();
        // The clear and end codes get placeholder entries, so that a code is also its position in
        // the table.
        for (int i = 0; i < clear + 2; ++i) {
            table.push_back({i});
        }
        width = minCodeSize + 1;
    };
    reset();
    BitReader bits(data);
    std::vector<int> out;
    int previous = -1; // no code yet since the last clear code
    for (;;) {
        const auto code = bits.read(width);
        if (!code) {
            return std::nullopt; // no end-of-information code
        }
        if (*code == clear) {
            reset();
            previous = -1;
            continue;
        }
        if (*code == end) {
            return out;
        }
        std::vector<int> entry;
        if (static_cast<std::size_t>(*code) < table.size() && *code != clear && *code != end) {
            entry = table[static_cast<std::size_t>(*code)];
        } else if (previous >= 0 && static_cast<std::size_t>(*code) == table.size()) {
            // A code may name the very entry that is about to be added; that entry is the previous
            // one followed by its own first index. Right after a clear, codes 1 and 6 (minCodeSize
            // 2) give 1 and then 1 1.
            entry = table[static_cast<std::size_t>(previous)];
            entry.push_back(entry.front());
        } else {
            return std::nullopt;
        }
        out.insert(out.end(), entry.begin(), entry.end());
        // The first code after a clear has nothing before it to extend. At 4096 entries the table
        // is full, since codes have at most 12 bits, and decoding goes on with it unchanged.
        if (previous >= 0 && table.size() < 4096) {
            auto added = table[static_cast<std::size_t>(previous)];
            added.push_back(entry.front());
            table.push_back(added);
            // Once the table holds 8 entries at width 3, the next code to be learned is 8, which
            // needs 4 bits; widening at another moment would misread all that follows.
            if (table.size() == (std::size_t{1} << width) && width < 12) {
                ++width;
            }
        }
        previous = *code;
    }
}

} // namespace

GifFile readGif(const QByteArray& bytes) {
    GifFile gif;
    ByteCursor in(bytes);
    gif.signature = bytes.left(6);
    // Steps over the signature, which is kept as read and not checked here.
    for (int i = 0; i < 6; ++i) {
        in.byte();
    }
    const auto width = in.word();
    const auto height = in.word();
    const auto packed = in.byte();
    // The two bytes read here are the background index and the pixel aspect ratio, which are
    // dropped.
    if (!width || !height || !packed || !in.byte() || !in.byte()) {
        return gif;
    }
    gif.screenWidth = *width;
    gif.screenHeight = *height;
    if ((*packed & 0x80) != 0) {
        // The low three bits give the palette's size: 3 means 2 << 3 = 16 colours, 7 means 256.
        const int entries = 2 << (*packed & 7);
        for (int i = 0; i < entries; ++i) {
            const auto r = in.byte();
            const auto g = in.byte();
            const auto b = in.byte();
            if (!r || !g || !b) {
                return gif;
            }
            gif.globalPalette.push_back(qRgb(*r, *g, *b));
        }
    }
    for (;;) {
        const auto introducer = in.byte();
        if (!introducer) {
            return gif; // no trailer
        }
        if (*introducer == 0x3B) {
            gif.valid = gif.imageCount > 0;
            return gif;
        }
        if (*introducer == 0x21) {
            const auto label = in.byte();
            const auto data = in.subBlocks();
            if (!label || !data) {
                return gif;
            }
            // Of the extensions, just the graphic control one is used: bit 0 of its first byte
            // says whether the fourth byte is a transparent index.
            if (*label == 0xF9 && data->size() >= 4 && (static_cast<unsigned char>((*data)[0]) & 1) != 0) {
                gif.transparentIndex = static_cast<unsigned char>((*data)[3]);
            }
            continue;
        }
        if (*introducer != 0x2C) {
            return gif;
        }
        const auto left = in.word();
        const auto top = in.word();
        const auto w = in.word();
        const auto h = in.word();
        const auto flags = in.byte();
        if (!left || !top || !w || !h || !flags || (*flags & 0x80) != 0) {
            return gif; // a local palette is not expected in these files
        }
        const auto minCodeSize = in.byte();
        const auto data = in.subBlocks();
        if (!minCodeSize || !data) {
            return gif;
        }
        if (++gif.imageCount == 1) {
            gif.imageLeft = *left;
            gif.imageTop = *top;
            gif.imageWidth = *w;
            gif.imageHeight = *h;
            gif.interlaced = (*flags & 0x40) != 0;
            auto indices = decodeLzw(*data, *minCodeSize);
            if (!indices) {
                return gif;
            }
            gif.indices = std::move(*indices);
        }
    }
}
