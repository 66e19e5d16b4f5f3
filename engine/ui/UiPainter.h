// Drawing of the UI through Draw2D: textures of sprites and font atlases, cached for the life of
// one Draw2D service (textures go with the renderer's context, so none is destroyed here).
// Private to the UI module.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Draw2D.h"
#include "engine/ui/Widgets.h"

namespace engine {

class Engine;
struct BakedFont;

struct TextLine {
  std::string text;
  float width = 0;
};

class UiPainter {
 public:
  UiPainter(Engine& engine, Draw2D& draw);
  ~UiPainter();

  Draw2D& draw() { return draw_; }
  // Screen pixels per canvas unit of the canvas being drawn.
  float scale = 1;

  // The texture of a sprite file (empty and logged once when it cannot be loaded).
  TextureHandle texture(const Sprite& sprite);
  // The font baked at a pixel size (null when the font file is missing; logged once).
  const BakedFont* font(bool bold, int pixelSize);
  // Splits text into lines, wrapping words at maxWidth (<= 0: no wrapping).
  static std::vector<TextLine> layoutLines(const BakedFont& font, const std::string& text, float maxWidth);
  static float lineHeight(const BakedFont& font);
  static float ascent(const BakedFont& font);
  // Appends the triangles of one line starting at the pen position (baseline).
  static void appendLine(const BakedFont& font, const std::string& text, Vec2 pen, Color color,
                         std::vector<Vertex2D>& out);
  static TextureHandle atlas(const BakedFont& font);

 private:
  Engine& engine_;
  Draw2D& draw_;
  std::unordered_map<std::string, TextureHandle> textures_;
  std::map<std::pair<bool, int>, std::unique_ptr<BakedFont>> fonts_;
  std::vector<unsigned char> fontFiles_[2];
  bool fontMissingReported_[2] = {false, false};
};

}  // namespace engine
