// The GL side of the renderer (private to engine/render): shaders, meshes and textures on the
// GPU, the shadow map, the baked lightmap, the 3D image and the frame it is smoothed into, the 3D
// and 2D passes. Needs a current GL 3.3
// core (or GLES 3.0) context.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Draw2DQueue.h"
#include "engine/render/RenderMath.h"

namespace engine {

class Camera;
class CellCulling;
class Engine;
class Log;
class MeshRenderer;
struct RenderStats;
struct GpuMesh;

struct DrawItem {
  const MeshRenderer* renderer;
  const GpuMesh* mesh = nullptr;  // set by prepare
  Mat4 model;
  Mat4 normalMatrix;  // rotation and inverse scale, for normals
  int layer;
  Vec3 center;        // world bounding sphere
  float radius;
  Vec3 extent;        // half the size of the world box round it (same centre)
};

struct SceneLights {
  Color sky{0.55f, 0.58f, 0.65f, 1};
  Color ground{0.3f, 0.27f, 0.24f, 1};
  bool hasSun = false;
  Vec3 towardSun{0, 1, 0};
  Color sun = Color::black();  // colour times intensity
  bool shadows = false;
  struct Point {
    Vec3 position;
    float range;
    Color color;  // times intensity
  };
  std::vector<Point> points;
};

// The programs the warm-up draws, in the order it takes them up: the menu's (its 3D view's depth
// and lit meshes, the 3D image into the frame), then the rest a level's first frame uses. The 2D
// layer's program is not among them: the start-up scene's first frame draws it at once, sooner
// than a warm-up could have it.
enum class WarmStage { Depth, Lit, Enlarge, LitTextured, BakedTextured, Baked, Count };

class GlRenderer : public TextureStore {
 public:
  static constexpr int kMaxPointLights = 8;  // per object lit at run time

  // Problems go to `log`, else to the engine's (a renderer on another thread keeps its own); the
  // engine gives the asset folder.
  explicit GlRenderer(Engine& engine, Log* log = nullptr);
  ~GlRenderer() override;

  // Compiles the 2D shaders (the 3D ones wait for their first draw); false with a message when
  // the context cannot run them.
  bool init(bool gles, std::string& error);
  // The scene's baked light: an image under textures/ (none: "") holding light up to `range`.
  void setLightmap(const std::string& file, float range);
  // The 3D image's share of the frame's size, clamped to 0.25..1.
  void setScale(float share);
  // Prepares the frame's colour target at the drawable size.
  void beginFrame(int width, int height);
  // Resolves meshes and bounds of the renderers; items that cannot be drawn are left out.
  void prepare(std::vector<DrawItem>& items);
  void shadowPass(const std::vector<DrawItem>& items, const SceneLights& lights, RenderStats& stats);
  // The buildings' cells the camera pass leaves hidden rooms out by (null: none).
  void setCells(const CellCulling* cells);
  void drawCamera(const Camera& camera, const std::vector<DrawItem>& items, const SceneLights& lights,
                  RenderStats& stats);
  // Smooths the edges of what the cameras drew, then draws the 2D layer over it.
  void draw2D(const Draw2DQueue& queue, RenderStats& stats);
  // Copies the frame to the window's back buffer (where it is not drawn there already).
  void blitToWindow();
  // Whether the frame is drawn straight into the window's back buffer, which the window's swap
  // leaves undefined: the frame is then read back before the swap (readFrame).
  bool drawsIntoWindow() const;
  // The frame's pixels, RGBA rows top first.
  bool readFrame(std::vector<std::uint8_t>& rgba, int& width, int& height);
  void forgetSceneAssets();
  // Draws each program under each state the passes draw it with, into a small frame made like
  // the game's, so that the driver compiles them and keeps them in its shader cache: a renderer
  // on another context then finds them there at its first draw. Draws the stages `next` hands
  // out (false: no more); `warmed` hears each one as it is done.
  void warmUp(const std::function<bool(WarmStage&)>& next,
              const std::function<void(WarmStage)>& warmed);
  // Before the first draw of each stage, `await` is called with it (to wait for a warm-up).
  void setWarmupWait(std::function<void(WarmStage)> await);

  TextureHandle create(int width, int height, const std::uint8_t* rgba) override;
  void update(TextureHandle texture, const std::uint8_t* rgba) override;
  void destroy(TextureHandle texture) override;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
