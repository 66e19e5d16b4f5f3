/*
 * Decodes image files into RGBA8 pixels, writes such pixels out as PNG and shrinks them by half,
 * with stb doing the file work. The functions share one layout: four bytes a pixel, row after row
 * without padding. Loading and saving report failure as false plus a message that starts with the
 * path.
 */
#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

namespace engine {

Color PixelImage::pixel(int x, int y) const {
  // In an image 4 pixels wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36. Both coordinates
  // must lie inside the image.
  std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

bool loadImage(const std::string& path, PixelImage& out, std::string& error) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!pixels) {
    error = path + ": " + stbi_failure_reason();
    return false;
  }
  out.width = w;
  out.height = h;
  out.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(pixels);
  return true;
}

bool savePng(const std::string& path, const PixelImage& image, std::string& error) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
    error = path + ": the image is empty";
    return false;
  }
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    error = path + ": cannot write the file";
    return false;
  }
  return true;
}

PixelImage halfSize(const PixelImage& image) {
  PixelImage half;
  half.width = std::max(1, image.width / 2);
  half.height = std::max(1, image.height / 2);
  half.rgba.resize(static_cast<std::size_t>(half.width) * static_cast<std::size_t>(half.height) * 4);
  auto at = [&](int x, int y) { return (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4; };
  for (int y = 0; y < half.height; ++y)
    for (int x = 0; x < half.width; ++x) {
      // The clamp matters for a side of 1, where both samples fall on pixel 0. A width of 5 gives
      // 2 pixels, taken from columns 0 to 3.
      int x0 = std::min(2 * x, image.width - 1), x1 = std::min(2 * x + 1, image.width - 1);
      int y0 = std::min(2 * y, image.height - 1), y1 = std::min(2 * y + 1, image.height - 1);
      std::size_t out = (static_cast<std::size_t>(y) * static_cast<std::size_t>(half.width) + static_cast<std::size_t>(x)) * 4;
      // The added 2 rounds to nearest: 1, 1, 2 and 2 sum to 6, and (6 + 2) / 4 gives 2 where plain
      // integer division gives 1.
      for (std::size_t c = 0; c < 4; ++c)
        half.rgba[out + c] = static_cast<std::uint8_t>(
            (image.rgba[at(x0, y0) + c] + image.rgba[at(x1, y0) + c] + image.rgba[at(x0, y1) + c] + image.rgba[at(x1, y1) + c] + 2) / 4);
    }
  return half;
}

}  // namespace engine
