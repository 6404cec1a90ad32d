#pragma once

#include <QByteArray>
#include <QRgb>
#include <vector>

// A small GIF reader for the tests: the structure of the file and the palette index of every pixel of its
// first image, which the decoded QImage no longer shows (the transparent entry loses its colour).
struct GifFile {
    bool valid = false;
    QByteArray signature;
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<QRgb> globalPalette;
    int transparentIndex = -1;
    int imageCount = 0;
    int imageLeft = 0;
    int imageTop = 0;
    int imageWidth = 0;
    int imageHeight = 0;
    bool interlaced = false;
    std::vector<int> indices; // imageWidth * imageHeight, row by row
};

GifFile readGif(const QByteArray& bytes);
