/*
 * Draws text and images as textured triangles and keeps the textures they need. Text::draw() asks
 * the painter for a font baked at the final pixel size, breaks the string into lines and sends the
 * whole block as one triangle list; Image::draw() fetches its sprite's texture and draws a full or
 * partly filled quad. Glyph bitmaps are baked once per process and shared, while each painter
 * uploads its own textures and keeps them until forgetTextures(). Spin and SpinningDraw2D turn
 * vertices on their way to the real Draw2D, so the drawing code can work with upright rects.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/core/Engine.h"

// Private copies of the stb implementations: static, so they never clash with the renderer's.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>

namespace engine {

namespace {
constexpr int kFirstChar = 32;
constexpr int kCharCount = 224;  // Latin-1: 32..255
constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kFontFiles[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};

// Decodes UTF-8 to Latin-1 glyph indices; anything else becomes '?'.
template <class F>
void forEachGlyph(const std::string& text, F f) {
  for (std::size_t i = 0; i < text.size();) {
    // Unsigned, so that bytes from 0x80 up do not turn negative in the tests below.
    unsigned char c = static_cast<unsigned char>(text[i]);
    unsigned code = '?';
    int length = 1;
    if (c < 0x80) code = c;
    else if ((c & 0xE0) == 0xC0) { length = 2; if (i + 1 < text.size()) code = ((c & 0x1F) << 6) | (text[i + 1] & 0x3F); }
    else if ((c & 0xF0) == 0xE0) length = 3;
    else if ((c & 0xF8) == 0xF0) length = 4;
    // Control characters and longer sequences end up as one '?' each. For a two-byte example, C3
    // A9 gives (3 << 6) | 0x29 = 233, which is glyph index 201.
    if (code < kFirstChar || code >= kFirstChar + kCharCount) code = '?';
    f(static_cast<int>(code - kFirstChar));
    // A sequence cut off at the end of the text may carry i past the size; the loop's test allows
    // for that.
    i += length;
  }
}
}  // namespace

// One font at one pixel size, with its measures in pixels. chars is indexed from kFirstChar, as
// forEachGlyph() delivers the indices.
struct BakedFont {
  TextureHandle texture;
  int width = 0, height = 0;
  float ascent = 0, descent = 0, lineGap = 0;
  stbtt_bakedchar chars[kCharCount];
};

namespace {
// The glyphs of one font file at one pixel size: the same for every painter, so each size is
// baked once per process (every level build makes its painters afresh); painters only upload it.
struct FontBake {
  BakedFont metrics;  // all but the texture
  std::vector<std::uint8_t> alpha;
};

// The returned pointer stays good for the life of the process, as entries are held by unique_ptr
// and not erased. Failures return null and are not remembered, so a later call tries again.
const FontBake* bakeFont(const std::string& path, int pixelSize) {
  static std::mutex guard;
  static std::map<std::pair<std::string, int>, std::unique_ptr<FontBake>> bakes;
  // Held through the baking as well, so two threads that want the same size do not both do the
  // work.
  std::lock_guard<std::mutex> lock(guard);
  auto key = std::make_pair(path, pixelSize);
  if (auto it = bakes.find(key); it != bakes.end()) return it->second.get();
  // Read for each size rather than kept: a font file is most of a MB, and a new size is rare.
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that could not be opened also reads as empty.
  if (file.empty()) return nullptr;
  auto bake = std::make_unique<FontBake>();
  BakedFont& m = bake->metrics;
  m.width = 512;
  // Tries ever taller atlases until all glyphs fit; stb returns the first unused row on success
  // and zero or less otherwise. Each try starts from a cleared bitmap.
  for (int height = 64; height <= 4096; height *= 2) {
    bake->alpha.assign(static_cast<std::size_t>(m.width) * height, 0);
    int usedRows = stbtt_BakeFontBitmap(file.data(), 0, static_cast<float>(pixelSize), bake->alpha.data(), m.width,
                                        height, kFirstChar, kCharCount, m.chars);
    if (usedRows > 0) {
      // The atlas ends below the last glyph row: the texture holds no empty rows (often a third of it).
      m.height = usedRows;
      // The width is fixed and rows lie one after another, so cutting the tail leaves the glyph
      // coordinates valid.
      bake->alpha.resize(static_cast<std::size_t>(m.width) * usedRows);
      bake->alpha.shrink_to_fit();
      break;
    }
  }
  // Height is still 0 when even the tallest atlas was too small.
  if (!m.height) return nullptr;
  stbtt_fontinfo info;
  stbtt_InitFont(&info, file.data(), stbtt_GetFontOffsetForIndex(file.data(), 0));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  // The metrics come in font units; this is the factor that turns them into pixels at the baked
  // size.
  float s = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelSize));
  m.ascent = ascent * s;
  m.descent = descent * s;
  m.lineGap = gap * s;
  return (bakes[key] = std::move(bake)).get();
}
}  // namespace

// Undoes apply(): takes off the shift, then multiplies by the inverse of the matrix with rows (a,
// b) and (c, d). A matrix that cannot be inverted loses the shift alone.
Vec2 Spin::unapply(Vec2 p) const {
  Vec2 q = p - t;
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return q;
  return {(d * q.x - b * q.y) / det, (-c * q.x + a * q.y) / det};
}

Spin Spin::turnedAbout(Vec2 centre, float degrees) const {
  if (degrees == 0) return *this;
  // Counter-clockwise as seen on a y-down screen.
  float cs = std::cos(degrees * mathf::deg2rad), sn = std::sin(degrees * mathf::deg2rad);
  float ra = cs, rb = sn, rc = -sn, rd = cs;
  // The shift keeps the centre in place. Turning by 90 degrees about (10, 10) gives a shift of (0,
  // 20), and the point (12, 10) goes to (10, 8), from right of the centre to above it.
  Vec2 shift{centre.x - (ra * centre.x + rb * centre.y), centre.y - (rc * centre.x + rd * centre.y)};
  Spin out;
  // The new turn is applied first and the existing one after it, so `centre` is given in
  // coordinates from before the existing turn. That is what lets a child's turn nest inside its
  // parent's.
  out.a = a * ra + b * rc;
  out.b = a * rb + b * rd;
  out.c = c * ra + d * rc;
  out.d = c * rb + d * rd;
  out.t = Vec2{a * shift.x + b * shift.y, c * shift.x + d * shift.y} + t;
  out.identity = false;
  return out;
}

void SpinningDraw2D::drawTriangles(const Vertex2D* vertices, int count, TextureHandle texture) {
  // The caller's vertices are const, so the turning is done on a copy, in a buffer reused from
  // call to call.
  spun_.assign(vertices, vertices + count);
  for (Vertex2D& v : spun_) v.position = spin.apply(v.position);
  target->drawTriangles(spun_.data(), count, texture);
}

UiPainter::UiPainter(Engine& engine, Draw2D& draw) : engine_(engine), draw_(draw) { spinning_.target = &draw; }
UiPainter::~UiPainter() = default;

// Loads a sprite's texture on first use and answers from the cache afterwards. A sprite without a
// file gets an empty handle and no log entry.
TextureHandle UiPainter::texture(const Sprite& sprite) {
  if (sprite.file.empty()) return {};
  auto it = textures_.find(sprite.file);
  if (it != textures_.end()) return it->second;
  std::string path = (std::filesystem::path(engine_.assetDir()) / "textures" / sprite.file).string();
  int w = 0, h = 0, channels = 0;
  // The 4 asks for RGBA whatever the file holds.
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  TextureHandle handle;
  if (pixels) {
    handle = draw_.createTexture(w, h, pixels);
    stbi_image_free(pixels);
  } else {
    engine_.log().write("UI: cannot load texture " + path + ": " + stbi_failure_reason());
  }
  // Failures are stored as well, as an empty handle, so a bad file is read and logged once rather
  // than at every draw.
  textures_[sprite.file] = handle;
  return handle;
}

// Pointers from font() and handles from texture() are no longer valid after this. The next use
// uploads again, with the glyphs still taken from the process-wide bakes.
void UiPainter::forgetTextures() {
  for (auto& [file, handle] : textures_)
    if (handle) draw_.destroyTexture(handle);
  textures_.clear();
  for (auto& [size, font] : fonts_)
    if (font->texture) draw_.destroyTexture(font->texture);
  fonts_.clear();
}

const BakedFont* UiPainter::font(bool bold, int pixelSize) {
  // Clamped before the key is made, so all sizes beyond a limit share one entry.
  pixelSize = std::clamp(pixelSize, 4, 256);
  auto key = std::make_pair(bold, pixelSize);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.get();

  // Regular and bold each remember the path they found; while none is found, the search is
  // repeated at each call.
  std::string& path = fontPaths_[bold];
  if (path.empty()) {
    // The game's own copy in assets/fonts wins over the system's.
    for (std::filesystem::path dir : {std::filesystem::path(engine_.assetDir()) / "fonts", std::filesystem::path(kSystemFontDir)})
      if (std::filesystem::is_regular_file(dir / kFontFiles[bold])) {
        path = (dir / kFontFiles[bold]).string();
        break;
      }
  }
  const FontBake* bake = path.empty() ? nullptr : bakeFont(path, pixelSize);
  if (!bake) {
    if (!fontMissingReported_[bold])
      engine_.log().write(std::string("UI: font ") + kFontFiles[bold] + " not found or unreadable in assets/fonts or " +
                          kSystemFontDir);
    // One message per style, since text asks for its font at every draw.
    fontMissingReported_[bold] = true;
    return nullptr;
  }
  auto baked = std::make_unique<BakedFont>(bake->metrics);
  // White everywhere with the glyph's coverage as alpha, so the vertex colour alone decides the
  // colour of the text.
  std::vector<std::uint8_t> rgba(bake->alpha.size() * 4, 255);
  for (std::size_t i = 0; i < bake->alpha.size(); ++i) rgba[i * 4 + 3] = bake->alpha[i];
  baked->texture = draw_.createTexture(baked->width, baked->height, rgba.data());
  return (fonts_[key] = std::move(baked)).get();
}

// Descent is negative below the baseline, so subtracting it adds height: 15 - (-4) + 1 = 20.
float UiPainter::lineHeight(const BakedFont& f) { return f.ascent - f.descent + f.lineGap; }
float UiPainter::ascent(const BakedFont& f) { return f.ascent; }
TextureHandle UiPainter::atlas(const BakedFont& f) { return f.texture; }

static float textWidth(const BakedFont& f, const std::string& text) {
  float w = 0;
  forEachGlyph(text, [&](int g) { w += f.chars[g].xadvance; });
  return w;
}

// Splits the text at newlines and wraps each paragraph at spaces to maxWidth pixels; 0 or less
// turns wrapping off.
std::vector<TextLine> UiPainter::layoutLines(const BakedFont& f, const std::string& text, float maxWidth) {
  std::vector<TextLine> lines;
  std::size_t start = 0;
  // The <= lets an empty text, or one that ends in a newline, yield a final empty line.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Greedy word wrap.
    std::string line;
    std::size_t i = 0;
    while (i <= paragraph.size()) {
      std::size_t space = paragraph.find(' ', i);
      std::string word = paragraph.substr(i, space == std::string::npos ? std::string::npos : space - i);
      std::string candidate = line.empty() ? word : line + " " + word;
      // A line breaks only when it already holds something, so a word wider than maxWidth stays
      // whole on its own line. With a limit of 100, words of 60 and 50 go on two lines.
      if (maxWidth > 0 && !line.empty() && textWidth(f, candidate) > maxWidth) {
        lines.push_back({line, textWidth(f, line)});
        line = word;
      } else {
        line = std::move(candidate);
      }
      if (space == std::string::npos) break;
      i = space + 1;
    }
    lines.push_back({line, textWidth(f, line)});
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// Adds two triangles per visible glyph. The pen is the left end of the baseline, not the top of
// the line, and `out` is added to, so several lines can share one draw call.
void UiPainter::appendLine(const BakedFont& f, const std::string& text, Vec2 pen, Color color,
                           std::vector<Vertex2D>& out) {
  float x = pen.x, y = pen.y;
  forEachGlyph(text, [&](int g) {
    stbtt_aligned_quad q;
    stbtt_GetBakedQuad(f.chars, f.width, f.height, g, &x, &y, &q, 1);
    // stb has already moved x on, so the gap is kept although nothing is drawn.
    if (q.x1 <= q.x0) return;  // a space
    Vertex2D a{{q.x0, q.y0}, {q.s0, q.t0}, color}, b{{q.x1, q.y0}, {q.s1, q.t0}, color};
    Vertex2D c{{q.x1, q.y1}, {q.s1, q.t1}, color}, d{{q.x0, q.y1}, {q.s0, q.t1}, color};
    out.insert(out.end(), {a, b, c, a, c, d});
  });
}

// ---- Widget drawing ------------------------------------------------------------------------------

void Text::draw(UiPainter& painter, Rect screen) {
  if (text.empty()) return;
  // Baked at the size in screen pixels, not canvas units, so glyphs are not stretched when the
  // canvas scales. The line widths then come out in pixels too, like the rect.
  const BakedFont* f = painter.font(bold, static_cast<int>(std::lround(fontSize * painter.scale)));
  if (!f) return;
  std::vector<TextLine> lines = UiPainter::layoutLines(*f, text, wrap ? screen.width : 0);
  float lineStep = UiPainter::lineHeight(*f) * lineSpacing;
  float blockHeight = lineStep * static_cast<float>(lines.size());
  // The alignment value counts through three columns, row by row: 5 gives column 2 and row 1, so
  // right edge and middle height.
  int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  // Row 0, 1 or 2 takes none, half or all of the spare height. A block taller than the rect makes
  // that negative, so a middle one sticks out equally above and below.
  float top = screen.y + (screen.height - blockHeight) * (row * 0.5f);
  std::vector<Vertex2D> vertices;
  Color c = drawColor();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    float x = screen.x + (screen.width - lines[i].width) * (column * 0.5f);
    float baseline = top + lineStep * static_cast<float>(i) + UiPainter::ascent(*f);
    // Whole pixels keep the baked glyphs sharp.
    UiPainter::appendLine(*f, lines[i].text, {std::round(x), std::round(baseline)}, c, vertices);
  }
  if (!vertices.empty())
    painter.draw().drawTriangles(vertices.data(), static_cast<int>(vertices.size()), UiPainter::atlas(*f));
}

namespace {

// A point of the rect's outline in direction d from the centre.
Vec2 outlinePoint(Vec2 centre, Vec2 half, Vec2 d) {
  // Finds how far d can be stretched before it meets a vertical or a horizontal side; the nearer
  // one counts. With half (50, 20) and d (0.6, 0.8) these are 83.3 and 25, so the point is (15,
  // 20) from the centre. The huge number stands for a side that d runs parallel to.
  float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f;
  float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f;
  return centre + d * std::min(tx, ty);
}

// Turns d by `angle` radians, clockwise as seen on screen (y down) when clockwise is set.
Vec2 turn(Vec2 d, float angle, bool clockwise) {
  // With y down, a positive angle in this formula turns clockwise on screen.
  float a = clockwise ? angle : -angle;
  return {d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
}

// Draws the swept part of the rect as a fan of triangles around its centre, from the side given by
// origin.
void radialFill(Draw2D& draw, Rect r, Rect uv, float amount, int origin, bool clockwise, Color color,
                TextureHandle texture) {
  const Vec2 starts[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};  // bottom, right, top, left (y down)
  Vec2 start = starts[std::clamp(origin, 0, 3)];
  Vec2 centre{r.x + r.width / 2, r.y + r.height / 2}, half{r.width / 2, r.height / 2};
  float sweep = amount * 2 * mathf::pi;
  // Angles where the outline bends: the start, every corner inside the sweep, the end.
  std::vector<float> angles{0};
  for (Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
    Vec2 v{corner.x * half.x, corner.y * half.y};
    float cross = start.x * v.y - start.y * v.x, dot = start.x * v.x + start.y * v.y;
    // The angle from the start to the corner in the direction of the sweep, brought into 0..2 pi
    // below. On a square with start at the top, clockwise and amount 0.25, the sweep is pi/2: the
    // top right corner at pi/4 is kept, the others lie beyond.
    float a = std::atan2(clockwise ? cross : -cross, dot);
    if (a < 0) a += 2 * mathf::pi;
    if (a < sweep) angles.push_back(a);
  }
  angles.push_back(sweep);
  // The corners were visited in a fixed order, not in the order the sweep meets them.
  std::sort(angles.begin(), angles.end());
  auto vertex = [&](Vec2 p) {
    // Texture coordinates follow from the position in the full rect, so the picture stands still
    // while the sweep uncovers it.
    Vec2 t{uv.x + (p.x - r.x) / r.width * uv.width, uv.y + (p.y - r.y) / r.height * uv.height};
    return Vertex2D{p, t, color};
  };
  std::vector<Vertex2D> out;
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    // A corner right at the start or end would give an empty triangle.
    if (angles[i + 1] - angles[i] < 1e-6f) continue;
    out.push_back(vertex(centre));
    out.push_back(vertex(outlinePoint(centre, half, turn(start, angles[i], clockwise))));
    out.push_back(vertex(outlinePoint(centre, half, turn(start, angles[i + 1], clockwise))));
  }
  if (!out.empty()) draw.drawTriangles(out.data(), static_cast<int>(out.size()), texture);
}

}  // namespace

void Image::draw(UiPainter& painter, Rect screen) {
  TextureHandle texture = painter.texture(sprite);
  Rect r = screen;
  if (preserveAspect && texture && texture.width > 0 && texture.height > 0 && r.width > 0 && r.height > 0) {
    float aspect = static_cast<float>(texture.width) / static_cast<float>(texture.height);
    // The rect is too wide for the picture, so height decides and the spare width is split: a
    // square texture in a 200x100 rect is drawn 100 wide, 50 in from the left.
    if (r.width / r.height > aspect) {
      float w = r.height * aspect;
      r = {r.x + (r.width - w) / 2, r.y, w, r.height};
    } else {
      float h = r.width / aspect;
      r = {r.x, r.y + (r.height - h) / 2, r.width, h};
    }
  }
  Color c = drawColor();
  if (imageType != ImageType::Filled) {
    painter.draw().drawQuad(r, c, texture);
    return;
  }
  float amount = fillAmount();
  if (amount <= 0) return;
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      float w = r.width * amount;
      bool fromRight = fillOrigin == 1;
      Rect part{fromRight ? r.x + r.width - w : r.x, r.y, w, r.height};
      // The quad and its texture part are cut by the same share, so the picture is uncovered and
      // not squeezed. From the right at 0.25, the texture part starts at 0.75.
      painter.draw().drawQuad(part, c, texture, {fromRight ? 1 - amount : 0, 0, amount, 1});
      break;
    }
    case FillMethod::Vertical: {
      float h = r.height * amount;
      bool fromTop = fillOrigin == 1;
      // Screen y runs down, so filling from the bottom moves the top edge, and the texture part
      // starts at 1 - amount to match.
      Rect part{r.x, fromTop ? r.y : r.y + r.height - h, r.width, h};
      painter.draw().drawQuad(part, c, texture, {0, fromTop ? 0 : 1 - amount, 1, amount});
      break;
    }
    case FillMethod::Radial360:
      // A full turn needs no fan; the plain quad covers the same area.
      if (amount >= 1) painter.draw().drawQuad(r, c, texture);
      else radialFill(painter.draw(), r, {0, 0, 1, 1}, amount, fillOrigin, fillClockwise, c, texture);
      break;
  }
}

}  // namespace engine
