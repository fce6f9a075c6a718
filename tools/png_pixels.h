#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The pixels of a PNG file as 8-bit red, green, blue and alpha, row after row from the top.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes
};

// Throws std::runtime_error, naming the file, when it cannot be read as a PNG.
RgbaPicture readPng(const std::string &path);
