// The renderer: the window, the GL context and the frame's drawing (3D cameras by depth, then the
// 2D layer in call order), or a headless stand-in that keeps the same services without a window.
//
// Each frame: frameBegin pumps the window's events (close quits the engine, F11 or Alt+Enter
// toggles full screen; input events and focus changes go to the Input service, which tells the
// game) and clears the 2D layer. afterUpdate delivers taps: each pointer pressed this frame that
// is not over the UI casts a ray from the main camera (see Camera.h) and every component of the
// struck collider's own object gets onPointerClick, also while time is stopped. render draws the
// cameras, then the 2D layer, presents the frame and waits out the rest of the frame-rate cap.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Draw2D.h"

namespace engine {

struct RenderOptions {
  bool headless = false;  // no window and no GL; a fixed 1280x720 screen
  int width = 1280;
  int height = 720;
  std::string title = "prankhouse";
  bool vsync = true;
  bool gles = false;  // ask for GLES 3.0 first, as phones have (desktop GL 3.3 core otherwise)
};

struct RenderStats {
  int cameras = 0;       // cameras drawn
  int drawCalls = 0;     // 3D draw calls (batches of one mesh, texture and light set), shadow and depth passes included
  int culled = 0;        // meshes outside a camera's view
  int occluded = 0;      // meshes in a camera's view but behind walls (in no cell it sees)
  int triangles2D = 0;   // 2D triangles drawn
};

class RenderSystem : public EngineSystem {
 public:
  RenderSystem(Engine& engine, const RenderOptions& options);
  ~RenderSystem() override;

  // False when a window was asked for but could not be opened (windowError says why); the system
  // then runs headless.
  bool hasWindow() const;
  const std::string& windowError() const;
  bool usingGles() const;  // the context is GLES 3.0 rather than desktop GL
  Vec2 screenSize() const;
  Draw2D& draw2D();

  // Frames per second the render pass waits for (0: as fast as possible). Vsync may slow it more.
  void setTargetFrameRate(int framesPerSecond);
  int targetFrameRate() const;
  void setVsync(bool on);
  void setWindowSize(int width, int height);  // the size out of full screen, in screen pixels
  // The 3D view's share of the window's width and height (0.25 to 1), enlarged and smoothed into
  // the frame: less to shade on a slow machine. PRANKHOUSE_RENDER_SCALE sets it at start.
  void setRenderScale(float share);
  // Off, frames go undrawn (the window keeps its last picture): for a scripted run that wants only
  // the picture at its end, which then plays as fast as a headless one.
  void setDrawing(bool on);
  // On (the default), what the enabled VisibilityCells show to lie behind walls is not drawn.
  void setCellCulling(bool on);
  void setFullscreen(bool on);
  bool fullscreen() const;
  bool hasFocus() const;

  // Writes the last frame drawn as a PNG file (rows top first). False, with a log line naming the
  // file, when there is no frame yet or the file cannot be written.
  bool saveScreenshot(const std::string& path);
  const RenderStats& lastFrameStats() const;

  void frameBegin() override;
  void afterUpdate() override;
  void render() override;
  void sceneUnloaded() override;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

void registerRenderTypes(TypeRegistry& registry);
// The game's frame-rate setting; does nothing where no renderer is installed (headless tests).
void setTargetFrameRate(Engine& engine, int framesPerSecond);
// Adds the render system and offers its Draw2D service.
RenderSystem& installRenderer(Engine& engine, const RenderOptions& options = {});

}  // namespace engine
