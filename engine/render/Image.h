// RGBA8 images in memory, rows top first, read from and written to files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Color pixel(int x, int y) const;  // 0..1 per channel; (0, 0) is the top-left corner
};

// PNG, JPEG, BMP, TGA...; false with a message naming the file on failure.
bool loadImage(const std::string& path, PixelImage& out, std::string& error);
bool savePng(const std::string& path, const PixelImage& image, std::string& error);
// The next smaller mipmap level: half the size, rounded down, each pixel the average of the 2x2 block
// it covers (an odd side's last row or column is left out; a side of 1 pixel stays 1).
PixelImage halfSize(const PixelImage& image);

}  // namespace engine
