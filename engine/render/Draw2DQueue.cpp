/*
 * Flattens 2D calls into one vertex list and batches that index runs of it. Each batch copies the
 * innermost clip, so later pops leave recorded triangles alone. Texture calls skip the queue and
 * reach the store at once.
 */
#include "engine/render/Draw2DQueue.h"

#include <algorithm>

namespace engine {

TextureHandle Draw2DQueue::createTexture(int width, int height, const std::uint8_t* rgba) {
  if (width <= 0 || height <= 0) return {};
  return store_->create(width, height, rgba);
}

void Draw2DQueue::updateTexture(TextureHandle texture, const std::uint8_t* rgba) {
  if (texture && rgba) store_->update(texture, rgba);
}

void Draw2DQueue::destroyTexture(TextureHandle texture) {
  if (texture) store_->destroy(texture);
}

void Draw2DQueue::drawTriangles(const Vertex2D* vertices, int count, TextureHandle texture) {
  // Drops a trailing partial triangle: 7 vertices become 6, 2 become 0.
  count -= count % 3;
  if (count <= 0) return;
  bool clipped = !clips_.empty();
  Rect clip = clipped ? clips_.back() : Rect{};
  if (clipped && (clip.width <= 0 || clip.height <= 0)) return;  // clipped away entirely
  for (int t = 0; t < count; t += 3) {
    // A triangle with no alpha at any corner leaves the frame as it is (faded-out panels, hidden
    // hints): blending it in would still cost every pixel it covers.
    const Vertex2D* v = vertices + t;
    if (v[0].color.a <= 0 && v[1].color.a <= 0 && v[2].color.a <= 0) continue;
    // Only the last batch can grow; joining an earlier match would break the call order.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clipped != clipped ||
        batches_.back().clip != clip)
      batches_.push_back({texture, clipped, clip, static_cast<int>(vertices_.size()), 0});
    vertices_.insert(vertices_.end(), v, v + 3);
    batches_.back().count += 3;
  }
}

void Draw2DQueue::pushClip(Rect r) {
  if (!clips_.empty()) {
    const Rect& o = clips_.back();
    float x0 = std::max(r.x, o.x), y0 = std::max(r.y, o.y);
    float x1 = std::min(r.x + r.width, o.x + o.width), y1 = std::min(r.y + r.height, o.y + o.height);
    // Clips nest by intersection: x 80 to 150 inside 0 to 100 leaves x 80, width 20. Without
    // overlap a side is 0 and drawTriangles records nothing.
    r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  clips_.push_back(r);
}

void Draw2DQueue::popClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void Draw2DQueue::clear() {
  vertices_.clear();
  batches_.clear();
  // Clips left unpopped must not restrict the next recording.
  clips_.clear();
}

}  // namespace engine
