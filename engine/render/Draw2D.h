// Drawing in screen pixels (origin top-left, y down), over the 3D view: the UI and the game's
// immediate-mode GUI draw through this. The renderer offers it as the engine's Draw2D service;
// headless runs may have none, and drawing code then simply skips.
#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

// A texture owned by the renderer. Empty (id 0) means plain colour.
struct TextureHandle {
  std::uint32_t id = 0;
  int width = 0;
  int height = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const TextureHandle&) const = default;
};

struct Vertex2D {
  Vec2 position;  // pixels
  Vec2 uv;        // texture coordinates, v down
  Color color;
};

class Draw2D {
 public:
  virtual ~Draw2D() = default;

  // Textures filled at run time (the radar, font atlases, images from files): RGBA8, rows top first.
  virtual TextureHandle createTexture(int width, int height, const std::uint8_t* rgba) = 0;
  virtual void updateTexture(TextureHandle texture, const std::uint8_t* rgba) = 0;
  virtual void destroyTexture(TextureHandle texture) = 0;

  // Triangles (three vertices each), tinted by vertex colour, drawn in call order.
  virtual void drawTriangles(const Vertex2D* vertices, int count, TextureHandle texture) = 0;
  // Restricts drawing to a pixel rectangle until the matching popClip (scroll views).
  virtual void pushClip(Rect pixels) = 0;
  virtual void popClip() = 0;
  virtual Vec2 screenSize() const = 0;

  // An axis-aligned quad; uv is (u, v, width, height) of the texture.
  void drawQuad(Rect pixels, Color color, TextureHandle texture = {}, Rect uv = {0, 0, 1, 1}) {
    Vertex2D v[6] = {
        {{pixels.x, pixels.y}, {uv.x, uv.y}, color},
        {{pixels.x + pixels.width, pixels.y}, {uv.x + uv.width, uv.y}, color},
        {{pixels.x + pixels.width, pixels.y + pixels.height}, {uv.x + uv.width, uv.y + uv.height}, color},
        {{pixels.x, pixels.y}, {uv.x, uv.y}, color},
        {{pixels.x + pixels.width, pixels.y + pixels.height}, {uv.x + uv.width, uv.y + uv.height}, color},
        {{pixels.x, pixels.y + pixels.height}, {uv.x, uv.y + uv.height}, color},
    };
    drawTriangles(v, 6, texture);
  }
};

}  // namespace engine
