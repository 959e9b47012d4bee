#pragma once
// A quick PNG encoder for the generator's pictures: row filters plus runs of
// repeated bytes, packed with the fixed deflate codes. Our sheets are flat
// colours on transparency, which this packs nearly as well as a full encoder
// at a fraction of the time.
#include <cstdint>
#include <string>
#include <vector>

// rgba: width * height * 4 bytes, rows top to bottom.
std::vector<std::uint8_t> encodePng(const std::vector<std::uint8_t>& rgba, int width, int height);
bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height);
