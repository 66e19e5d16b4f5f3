// A Draw2D that records what is drawn instead of drawing it: for tests of the UI and of the game's
// immediate-mode drawing. The screen size is settable.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Draw2D.h"

namespace engine {

class RecordingDraw2D : public Draw2D {
 public:
  struct Batch {
    std::vector<Vertex2D> vertices;
    TextureHandle texture;
    bool clipped = false;
    Rect clip;
  };

  Vec2 size{1280, 720};
  std::vector<Batch> batches;     // drawTriangles calls of the current frame (clear() between frames)
  int texturesCreated = 0;
  int texturesDestroyed = 0;

  void clear() { batches.clear(); }

  TextureHandle createTexture(int width, int height, const std::uint8_t*) override {
    ++texturesCreated;
    return {static_cast<std::uint32_t>(texturesCreated), width, height};
  }
  void updateTexture(TextureHandle, const std::uint8_t*) override {}
  void destroyTexture(TextureHandle) override { ++texturesDestroyed; }
  void drawTriangles(const Vertex2D* vertices, int count, TextureHandle texture) override {
    Batch b{{vertices, vertices + count}, texture, !clips_.empty(), clips_.empty() ? Rect{} : clips_.back()};
    batches.push_back(std::move(b));
  }
  void pushClip(Rect pixels) override { clips_.push_back(pixels); }
  void popClip() override {
    if (!clips_.empty()) clips_.pop_back();
  }
  Vec2 screenSize() const override { return size; }
  int openClips() const { return static_cast<int>(clips_.size()); }

  // The bounding box of a batch's vertices.
  static Rect bounds(const Batch& b) {
    if (b.vertices.empty()) return {};
    float x0 = b.vertices[0].position.x, y0 = b.vertices[0].position.y, x1 = x0, y1 = y0;
    for (const Vertex2D& v : b.vertices) {
      x0 = v.position.x < x0 ? v.position.x : x0;
      y0 = v.position.y < y0 ? v.position.y : y0;
      x1 = v.position.x > x1 ? v.position.x : x1;
      y1 = v.position.y > y1 ? v.position.y : y1;
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }

 private:
  std::vector<Rect> clips_;
};

}  // namespace engine
