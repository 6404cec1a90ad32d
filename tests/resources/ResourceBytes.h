#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// Raw bytes of a file in the resource system and the little-endian fields of its headers.
QByteArray resourceBytes(const QString& path);

// Out-of-range reads give 0, so a short file fails the comparisons instead of reading past its end.
std::uint32_t le16(const QByteArray& bytes, qsizetype offset);
std::uint32_t le32(const QByteArray& bytes, qsizetype offset);

// The fields of a device-independent bitmap's file header and BITMAPINFOHEADER that the images fix.
struct BmpHeader {
    bool valid = false;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    std::int32_t pixelsPerMetreX = 0;
    std::int32_t pixelsPerMetreY = 0;
};

BmpHeader readBmpHeader(const QByteArray& bytes);
