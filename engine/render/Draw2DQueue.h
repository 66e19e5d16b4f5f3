// The 2D layer of a frame: Draw2D calls are recorded during the GUI pass and drawn after the 3D
// cameras, in call order. Textures go to a store (GL, or a stand-in that only hands out ids).
#pragma once

#include <vector>

#include "engine/render/Draw2D.h"

namespace engine {

class TextureStore {
 public:
  virtual ~TextureStore() = default;
  virtual TextureHandle create(int width, int height, const std::uint8_t* rgba) = 0;
  virtual void update(TextureHandle texture, const std::uint8_t* rgba) = 0;
  virtual void destroy(TextureHandle texture) = 0;
};

class Draw2DQueue : public Draw2D {
 public:
  // A run of triangles sharing one texture and one clip rectangle (pixels, origin top-left).
  struct Batch {
    TextureHandle texture;
    bool clipped = false;
    Rect clip;
    int first = 0;
    int count = 0;
  };

  Draw2DQueue(TextureStore& store, Vec2 screen) : store_(&store), screen_(screen) {}

  TextureHandle createTexture(int width, int height, const std::uint8_t* rgba) override;
  void updateTexture(TextureHandle texture, const std::uint8_t* rgba) override;
  void destroyTexture(TextureHandle texture) override;
  void drawTriangles(const Vertex2D* vertices, int count, TextureHandle texture) override;
  void pushClip(Rect pixels) override;
  void popClip() override;
  Vec2 screenSize() const override { return screen_; }

  void setScreenSize(Vec2 screen) { screen_ = screen; }
  void clear();
  const std::vector<Vertex2D>& vertices() const { return vertices_; }
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  TextureStore* store_;
  Vec2 screen_;
  std::vector<Vertex2D> vertices_;
  std::vector<Batch> batches_;
  std::vector<Rect> clips_;
};

// Hands out texture ids without storing pixels (headless runs).
class CountingTextureStore : public TextureStore {
 public:
  TextureHandle create(int width, int height, const std::uint8_t*) override { return {++last_, width, height}; }
  void update(TextureHandle, const std::uint8_t*) override {}
  void destroy(TextureHandle) override {}

 private:
  std::uint32_t last_ = 0;
};

}  // namespace engine
