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

// A rotation of screen pixels about some point (a spinning UI object): p' = m p + t.
struct Spin {
  float a = 1, b = 0, c = 0, d = 1;
  Vec2 t;
  bool identity = true;
  Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + t.x, c * p.x + d * p.y + t.y}; }
  Vec2 unapply(Vec2 p) const;
  // This spin after turning by `degrees` counter-clockwise on screen about `centre`.
  Spin turnedAbout(Vec2 centre, float degrees) const;
};

// Forwards to a Draw2D with every vertex spun.
class SpinningDraw2D : public Draw2D {
 public:
  Draw2D* target = nullptr;
  Spin spin;
  TextureHandle createTexture(int w, int h, const std::uint8_t* rgba) override { return target->createTexture(w, h, rgba); }
  void updateTexture(TextureHandle t, const std::uint8_t* rgba) override { target->updateTexture(t, rgba); }
  void destroyTexture(TextureHandle t) override { target->destroyTexture(t); }
  void drawTriangles(const Vertex2D* vertices, int count, TextureHandle texture) override;
  void pushClip(Rect pixels) override { target->pushClip(pixels); }
  void popClip() override { target->popClip(); }
  Vec2 screenSize() const override { return target->screenSize(); }

 private:
  std::vector<Vertex2D> spun_;
};

struct TextLine {
  std::string text;
  float width = 0;
};

class UiPainter {
 public:
  UiPainter(Engine& engine, Draw2D& draw);
  ~UiPainter();

  // The surface widgets draw on: the Draw2D itself, or a spinning view of it (setSpin).
  Draw2D& draw() { return spinning_.spin.identity ? draw_ : spinning_; }
  Draw2D& target() { return draw_; }
  void setSpin(const Spin& spin) { spinning_.spin = spin; }
  // Screen pixels per canvas unit of the canvas being drawn.
  float scale = 1;

  // The texture of a sprite file (empty and logged once when it cannot be loaded).
  TextureHandle texture(const Sprite& sprite);
  // Lets the textures of sprites and font sizes go (the menu's story board and its large titles
  // among them): the next scene makes again those it draws (fonts from their kept glyphs).
  void forgetTextures();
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
  SpinningDraw2D spinning_;
  std::unordered_map<std::string, TextureHandle> textures_;
  std::map<std::pair<bool, int>, std::unique_ptr<BakedFont>> fonts_;
  std::string fontPaths_[2];  // the font files found, regular and bold
  bool fontMissingReported_[2] = {false, false};
};

}  // namespace engine
