// Mipmap levels made on the CPU: sizes down to one pixel and each pixel the mean of its block.
#include <gtest/gtest.h>

#include "engine/render/Image.h"

namespace {

engine::PixelImage filled(int width, int height, std::uint8_t (*value)(int x, int y, int channel)) {
  engine::PixelImage image{width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 4; ++c) image.rgba.push_back(value(x, y, c));
  return image;
}

TEST(HalfSize, SizesGoDownToOnePixel) {
  struct Case { int width, height, halfWidth, halfHeight; };
  const Case cases[] = {{256, 256, 128, 128}, {5, 3, 2, 1}, {1, 8, 1, 4}, {2, 1, 1, 1}, {1, 1, 1, 1}};
  for (const Case& c : cases) {
    engine::PixelImage half = engine::halfSize(filled(c.width, c.height, [](int, int, int) -> std::uint8_t { return 9; }));
    EXPECT_EQ(half.width, c.halfWidth) << c.width << "x" << c.height;
    EXPECT_EQ(half.height, c.halfHeight) << c.width << "x" << c.height;
    ASSERT_EQ(half.rgba.size(), static_cast<std::size_t>(c.halfWidth * c.halfHeight * 4));
    for (std::uint8_t v : half.rgba) EXPECT_EQ(v, 9);
  }
}

TEST(HalfSize, EachPixelIsTheRoundedMeanOfItsBlockPerChannel) {
  // Columns 0 and 1 differ, as do rows; channel c adds 50 * c; the alpha channel averages too.
  engine::PixelImage image = filled(4, 2, [](int x, int y, int c) -> std::uint8_t {
    return static_cast<std::uint8_t>(x * 10 + y * 3 + c * 50);
  });
  engine::PixelImage half = engine::halfSize(image);
  ASSERT_EQ(half.width, 2);
  ASSERT_EQ(half.height, 1);
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(half.rgba[static_cast<std::size_t>(c)], 7 + c * 50) << c;       // (0+10+3+13)/4 = 6.5, rounded
    EXPECT_EQ(half.rgba[static_cast<std::size_t>(4 + c)], 27 + c * 50) << c;  // (20+30+23+33)/4 = 26.5
  }
}

}  // namespace
