/*
 * Loads a file whole and picks little-endian header fields out of its bytes. A file that cannot be
 * opened gives an empty array, whose fields all read as 0, so readBmpHeader leaves it marked not
 * valid.
 */
#include "ResourceBytes.h"

#include <QFile>

QByteArray resourceBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

std::uint32_t le16(const QByteArray& bytes, qsizetype offset) {
    if (offset < 0 || offset + 2 > bytes.size()) {
        return 0;
    }
    const auto byte = [&](qsizetype i) {
        // Through unsigned char first: where char is signed, a byte such as 0x92 would otherwise
        // spread ones over the upper bits.
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]));
    };
    return byte(offset) | byte(offset + 1) << 8;
}

std::uint32_t le32(const QByteArray& bytes, qsizetype offset) {
    return le16(bytes, offset) | le16(bytes, offset + 2) << 16;
}

BmpHeader readBmpHeader(const QByteArray& bytes) {
    BmpHeader header;
    // The info header follows the 14-byte file header, so the width is at byte 18.
    constexpr qsizetype info = 14;
    header.valid = bytes.startsWith("BM") && le32(bytes, info) == 40;
    header.width = static_cast<std::int32_t>(le32(bytes, info + 4));
    header.height = static_cast<std::int32_t>(le32(bytes, info + 8));
    header.bitsPerPixel = le16(bytes, info + 14);
    header.compression = le32(bytes, info + 16);
    header.pixelsPerMetreX = static_cast<std::int32_t>(le32(bytes, info + 24));
    header.pixelsPerMetreY = static_cast<std::int32_t>(le32(bytes, info + 28));
    header.coloursUsed = le32(bytes, info + 32);
    return header;
}
