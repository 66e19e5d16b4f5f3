/*
 * Runs the game's window and draws each frame, and reads the mesh and texture names found in scene
 * data. Installing the renderer opens a window with a GL context, or goes on without one, and
 * offers the 2D queue to the engine as a service. In a frame, frameBegin drains SDL's events and
 * empties that queue, game code fills it, and render draws the shadows, the cameras by depth and
 * the queue on top, then swaps and waits for the next frame's time. Nearly all state sits in Impl;
 * its lightmap and ambient colours are read at a scene's first drawn frame and again after
 * sceneUnloaded.
 */
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CellCulling.h"
#include "engine/render/Draw2DQueue.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointerClicks.h"
#include "engine/render/Render.h"
#include "engine/render/SdlInput.h"
#include "engine/render/ShaderWarmup.h"
#include "engine/render/VisibilityCells.h"
#include "engine/scene/JsonText.h"

namespace engine {

// ---- Asset names in scene data ----------------------------------------------------------------

std::string checkAssetFile(const std::string& assetDir, const std::string& folder, const std::string& name) {
  namespace fs = std::filesystem;
  // Returns a message ready for a log, or an empty string when the name is accepted.
  fs::path p(name);
  if (name.empty()) return "the file name is empty";
  // Joining an absolute path onto another replaces the left side, so it would drop the asset
  // folder altogether. A backslash is a plain character on Linux, where "..\x.png" would pass the
  // check below as one part.
  if (p.is_absolute() || name.find('\\') != std::string::npos) return "'" + name + "' must be a file name under " + folder + "/";
  // Whole parts are compared, so "a..b.png" passes, while "sub/../x.png" is refused even though it
  // would end up inside the folder again.
  for (const auto& part : p)
    if (part == "..") return "'" + name + "' leaves the " + folder + "/ folder";
  fs::path full = fs::path(assetDir) / folder / p;
  std::error_code ec;
  // With the error code given, a path that cannot be looked at counts as missing instead of
  // throwing.
  if (!fs::is_regular_file(full, ec)) return "there is no file " + (fs::path(folder) / p).string() + " in " + assetDir;
  return {};
}

namespace {
// The asset folder of the engine reading scene data (null in code that reads without one).
const Engine* readingEngine() { return Engine::current(); }
}  // namespace

// Accepts a built-in mesh name as it is; anything else has to end in .obj and exist under models/.
// `v` is written at the very end, so a refused value leaves the field as it was.
bool FieldCodec<MeshName>::read(const DataNode& n, MeshName& v, FieldContext& ctx) {
  if (!n.isString()) {
    ctx.error(n, "expected a mesh name (" + std::string("box, plane, sphere, capsule, cylinder") +
                     ") or an OBJ file under models/, found " + n.describe());
    return false;
  }
  std::string name = n.asString();
  if (!isBuiltinMesh(name)) {
    // The length test comes first because size() - 4 would wrap round for a shorter name and make
    // compare throw. The ending is case-sensitive: "crate.OBJ" is refused.
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".obj") != 0) {
      std::string hint = nearestName(name, builtinMeshNames());
      ctx.error(n, "unknown mesh '" + name + "'" + (hint.empty() ? "" : " (did you mean '" + hint + "'?)") +
                       "; built-in meshes are box, plane, sphere, capsule and cylinder, files end in .obj");
      return false;
    }
    // Without a current engine there is no asset folder to look in, so the name is taken without
    // checking that the file exists.
    if (const Engine* e = readingEngine()) {
      std::string why = checkAssetFile(e->assetDir(), "models", name);
      if (!why.empty()) {
        ctx.error(n, "mesh: " + why);
        return false;
      }
    }
  }
  v.name = std::move(name);
  return true;
}

// Null and an empty string both end as an empty name. Other strings must name a file under
// textures/ when an engine is current, and a refused value leaves `v` unchanged.
bool FieldCodec<TextureFile>::read(const DataNode& n, TextureFile& v, FieldContext& ctx) {
  if (n.isNull()) {
    v.name.clear();
    return true;
  }
  if (!n.isString()) {
    ctx.error(n, "expected an image file name under textures/ or null, found " + n.describe());
    return false;
  }
  std::string name = n.asString();
  // checkAssetFile refuses an empty name, so it is kept away from that check here.
  if (!name.empty())
    if (const Engine* e = readingEngine()) {
      std::string why = checkAssetFile(e->assetDir(), "textures", name);
      if (!why.empty()) {
        ctx.error(n, "texture: " + why);
        return false;
      }
    }
  v.name = std::move(name);
  return true;
}

void MeshRenderer::setTexture(const std::string& file) { material.texture.name = file; }

// ---- Cameras ----------------------------------------------------------------------------------

bool Camera::seesLayer(int layer) const {
  // The range test has to come before the shift, since shifting 32 bits by 32 or more is
  // undefined. A mask of 5 (binary 101) sees layers 0 and 2: 5 >> 2 leaves 1, while 5 >> 1 leaves
  // 2, whose lowest bit is 0.
  return layer >= 0 && layer < 32 && (static_cast<unsigned>(cullingMask) >> layer & 1u);
}

CameraView Camera::view() const {
  return {transform().position(), transform().rotation(), fieldOfView, nearClipPlane, farClipPlane, rect};
}

ScreenRay Camera::screenPointToRay(Vec2 pixel) const {
  // The engine:: prefix is needed: inside the class the plain name finds this method and hides the
  // free function.
  return engine::screenPointToRay(view(), pixel, screenSize(engine()));
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  return engine::worldToScreenPoint(view(), world, screenSize(engine()));
}

// Takes the first enabled camera on the objects tagged MainCamera, in the order the engine lists
// them. Returns null when there is none, so callers have to check.
Camera* Camera::main(Engine& engine) {
  for (SceneObject* o : engine.findAllWithTag("MainCamera"))
    for (Camera* c : o->getComponents<Camera>())
      if (c->enabled()) return c;
  return nullptr;
}

// Without a render system this gives the same size as kHeadlessScreen, so code that lays out by
// screen size gets the same answer either way; change the two together.
Vec2 screenSize(const Engine& engine) {
  if (const RenderSystem* r = engine.system<RenderSystem>()) return r->screenSize();
  return {1280, 720};
}

// ---- The render system ------------------------------------------------------------------------

namespace {
constexpr Vec2 kHeadlessScreen{1280, 720};

// Reads a colour from the scene's settings; false (and a log line) when it is there but not one.
bool sceneColor(Engine& e, const char* key, Color& out) {
  // A setting with no text counts as absent, which is no error: `out` keeps the default the caller
  // put there.
  std::string raw = e.sceneSetting(key);
  if (raw.empty()) return true;
  // With exceptions turned off, broken JSON gives a discarded value. That is not an array, so it
  // falls into the same error branch as a wrong type.
  auto j = nlohmann::json::parse(raw, nullptr, false);
  bool ok = j.is_array() && (j.size() == 3 || j.size() == 4) &&
            std::all_of(j.begin(), j.end(), [](const auto& x) {
              return x.is_number() && std::fabs(x.template get<double>()) <= FLT_MAX;  // a float holds it
            });
  if (!ok) {
    e.log().write("render: scenes/" + e.sceneName() + ".json /settings/" + key + ": expected [r, g, b], found " + shortPrefix(raw));
    return false;
  }
  // A fourth number is accepted but not used: alpha is set to 1.
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), 1};
  return true;
}
}  // namespace

// After the constructor, window, context and gl are either all set or all null, since openWindow
// undoes a failed try completely. Methods can therefore test whichever one they are about to use.
struct RenderSystem::Impl {
  Engine& engine;
  RenderOptions options;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::string windowError;
  std::unique_ptr<GlRenderer> gl;
  std::unique_ptr<ShaderWarmup> warmup;  // until it is done
  // Takes the place of the GL renderer as the 2D queue's texture store when there is no window.
  CountingTextureStore countingStore;
  std::unique_ptr<Draw2DQueue> queue;
  RenderStats stats;
  bool focus = true;
  bool fullscreen = false;
  bool usingGles = false;
  // Frames per second; 0 means no limit.
  int targetFrameRate = 60;
  // When the next frame is due. The zero time means that no schedule has begun.
  std::chrono::steady_clock::time_point nextFrame{};
  // Ambient colours of the loaded scene, read once per scene.
  bool ambientRead = false;
  Color sky{0.55f, 0.58f, 0.65f, 1};
  Color ground{0.3f, 0.27f, 0.24f, 1};
  CellCulling cells;
  // PRANKHOUSE_CELLS=0 draws what lies behind walls too (to compare pictures or frame times).
  bool cellCulling = !std::getenv("PRANKHOUSE_CELLS") || std::string(std::getenv("PRANKHOUSE_CELLS")) != "0";

  Impl(Engine& e, const RenderOptions& o) : engine(e), options(o) {}
  bool openWindow();
  void closeWindow();
  // Warms the programs on a context of its own while the first scenes load (ShaderWarmup.h).
  void startWarmup();
  // Once it is done: says how it went and lets it go.
  void endWarmup();
  Vec2 screen() const;
  // False when the event was the window's own (the full-screen toggle) and goes no further.
  bool handle(const SDL_Event& event, RenderSystem& self);
  SceneLights gatherLights();
  // The scene's "lightmap" setting: {"file": image under textures/, "range": brightest light}.
  void readLightmap();
  void pace();
  // Draws the frame into the window's back buffer (or the renderer's own frame) without showing it.
  void drawFrame();
  bool frameShown = false;  // a frame has been swapped to the window
  bool drawing = true;
};

// Tries up to two GL profiles and keeps the first whose context and renderer both start. On
// failure everything made here is taken down again and windowError holds the reason.
bool RenderSystem::Impl::openWindow() {
  // On X11, GLES contexts come through EGL.
  if (options.gles) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  int started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  // Reset before the result is looked at, so the hint is undone whether or not the start worked.
  if (options.gles) SDL_ResetHint(SDL_HINT_VIDEO_X11_FORCE_EGL);
  if (started != 0) {
    windowError = std::string("cannot start the video system: ") + SDL_GetError();
    return false;
  }
  struct Profile {
    int mask, major, minor;
  };
  // Desktop GL 3.3 core first unless GLES is asked for; then the other.
  Profile core{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3}, es{SDL_GL_CONTEXT_PROFILE_ES, 3, 0};
  Profile order[2] = {options.gles ? es : core, options.gles ? core : es};
  // SDL reads the GL attributes when it creates a window, so each try sets them first and makes a
  // window of its own.
  for (Profile p : order) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, p.mask);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, p.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, p.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A missing window ends the tries at once; the other profile is not attempted.
    if (!window) break;
    context = SDL_GL_CreateContext(window);
    if (context) {
      // The swap interval applies to the current context, so the context is made current first.
      SDL_GL_MakeCurrent(window, context);
      SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
      gl = std::make_unique<GlRenderer>(engine);
      std::string error;
      if (gl->init(p.mask == SDL_GL_CONTEXT_PROFILE_ES, error)) {
        usingGles = p.mask == SDL_GL_CONTEXT_PROFILE_ES;
        // Has to come after the context is current, because the warm-up asks GL for the driver's
        // name. Its hidden windows also take the attributes set above.
        startWarmup();
        return true;
      }
      windowError = error;
      // The renderer goes while its context still exists, so that GL calls made in its clean-up
      // have a context to act on.
      gl.reset();
      SDL_GL_DeleteContext(context);
      context = nullptr;
    }
    SDL_DestroyWindow(window);
    window = nullptr;
  }
  // A reason left by the renderer's init is kept; SDL's own error is used when no try got that
  // far.
  if (windowError.empty()) windowError = std::string("cannot open a window with OpenGL 3.3 or GLES 3.0: ") + SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  return false;
}

void RenderSystem::Impl::startWarmup() {
  std::string why;
  warmup = ShaderWarmup::start(engine, usingGles, why);
  if (!warmup) {
    engine.log().write("render: no shader warm-up (" + why + "): programs compile at their first draw");
    return;
  }
  // The callback holds a bare pointer to the warm-up, so endWarmup has to remove it before the
  // warm-up is destroyed.
  gl->setWarmupWait([w = warmup.get()](WarmStage stage) { w->await(stage); });
}

// Called from render once the workers have finished, and from closeWindow whether they have or
// not. In the second case reset() joins the workers, so shutting down may wait for a compile under
// way.
void RenderSystem::Impl::endWarmup() {
  if (!warmup) return;
  gl->setWarmupWait(nullptr);
  std::string outcome = warmup->finished() ? warmup->outcome() : "still running at shut-down";
  warmup.reset();
  engine.log().write("render: shader warm-up " + outcome);
}

// The order matters: the warm-up's threads and hidden windows go first, then the renderer while
// its context lives, then context, window and SDL's subsystems. A second call finds no window and
// does nothing.
void RenderSystem::Impl::closeWindow() {
  if (!window) return;
  endWarmup();
  gl.reset();
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  window = nullptr;
  context = nullptr;
}

// This is the window's size in SDL's window units, the ones mouse events use. drawFrame asks for
// the drawable size instead, which can be larger on a high-density display.
Vec2 RenderSystem::Impl::screen() const {
  if (!window) return kHeadlessScreen;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}

bool RenderSystem::Impl::handle(const SDL_Event& event, RenderSystem& self) {
  switch (event.type) {
    case SDL_QUIT:
      engine.quit();
      break;
    case SDL_WINDOWEVENT:
      // SDL sends SDL_QUIT for a closed window when it was the last one. The warm-up's hidden
      // windows may still be there, so the close event has to quit by itself.
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        engine.quit();
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        focus = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
      }
      break;
    case SDL_KEYDOWN:
      // Repeats are left out, or holding F11 would keep switching back and forth. They go on as
      // ordinary events, and feedInput drops them there.
      if (!event.key.repeat && (event.key.keysym.sym == SDLK_F11 ||
                                (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT)))) {
        self.setFullscreen(!fullscreen);
        return false;
      }
      break;
    default:
      break;
  }
  return true;
}

// Hands the renderer a lightmap in every case: with no setting, or a bad one, it passes no file
// and a range of 1, which replaces what the previous scene had set.
void RenderSystem::Impl::readLightmap() {
  std::string raw = engine.sceneSetting("lightmap");
  std::string file;
  float range = 1;
  if (!raw.empty()) {
    auto j = nlohmann::json::parse(raw, nullptr, false);
    // The order of these tests matters: indexing a value that is not an object throws, as does
    // reading a number out of another type.
    bool ok = j.is_object() && j.contains("file") && j["file"].is_string() && j.contains("range") &&
              j["range"].is_number() && j["range"].get<float>() > 0;
    // The file is looked up once the shape is known to be right, since get<std::string>() throws
    // on other types.
    std::string why = ok ? checkAssetFile(engine.assetDir(), "textures", j["file"].get<std::string>()) : "";
    if (!ok || !why.empty()) {
      engine.log().write("render: scenes/" + engine.sceneName() + ".json /settings/lightmap: " +
                         (ok ? why : "expected {\"file\": image name, \"range\": number above 0}, found " + raw) +
                         "; the scene is lit at run time");
    } else {
      file = j["file"].get<std::string>();
      range = j["range"].get<float>();
    }
  }
  if (gl) gl->setLightmap(file, range);
}

SceneLights RenderSystem::Impl::gatherLights() {
  if (!ambientRead) {
    ambientRead = true;
    readLightmap();
    // The defaults are put back first because sceneColor leaves a colour alone when its setting is
    // missing or bad; otherwise the previous scene's colours would stay.
    sky = {0.55f, 0.58f, 0.65f, 1};
    ground = {0.3f, 0.27f, 0.24f, 1};
    sceneColor(engine, "ambientSky", sky);
    sceneColor(engine, "ambientGround", ground);
  }
  SceneLights lights;
  lights.sky = sky;
  lights.ground = ground;
  // There is one sun: the first active directional light found wins and the others are ignored.
  for (DirectionalLight* d : engine.findObjectsOfType<DirectionalLight>()) {
    if (!d->isActiveAndEnabled()) continue;
    lights.hasSun = true;
    // The light shines along its forward axis, so the direction toward the sun is the opposite
    // one.
    lights.towardSun = -d->transform().forward();
    // Intensity is multiplied into the colour and not clamped: 0.5 at intensity 3 gives 1.5.
    lights.sun = {d->color.r * d->intensity, d->color.g * d->intensity, d->color.b * d->intensity, 1};
    lights.shadows = d->shadows;
    break;
  }
  for (PointLight* p : engine.findObjectsOfType<PointLight>())
    if (p->isActiveAndEnabled())
      lights.points.push_back(
          {p->transform().position(), p->range, {p->color.r * p->intensity, p->color.g * p->intensity, p->color.b * p->intensity, 1}});
  return lights;
}

// Sleeps until the frame's due time. At 60 frames per second the period is about 16.7 ms; a frame
// 5 ms late does not sleep, and one more than a whole period late starts a new schedule.
void RenderSystem::Impl::pace() {
  using clock = std::chrono::steady_clock;
  if (targetFrameRate <= 0) return;
  auto period = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
  auto now = clock::now();
  // A frame that ran long starts the schedule afresh instead of rushing to catch up.
  if (nextFrame == clock::time_point{} || now > nextFrame + period) nextFrame = now;
  else std::this_thread::sleep_until(nextFrame);
  // Counted from the due time and not from now, so a small delay or a late wake-up does not push
  // back the frames after it.
  nextFrame += period;
}

RenderSystem::RenderSystem(Engine& engine, const RenderOptions& options) : impl_(std::make_unique<Impl>(engine, options)) {
  Impl& m = *impl_;
  if (!options.headless && !m.openWindow()) engine.log().write("render: " + m.windowError + "; running without a window");
  // The queue needs a texture store in either mode, so it is made after openWindow has settled
  // whether there is a GL renderer.
  TextureStore& store = m.gl ? static_cast<TextureStore&>(*m.gl) : m.countingStore;
  m.queue = std::make_unique<Draw2DQueue>(store, m.screen());
}

RenderSystem::~RenderSystem() { impl_->closeWindow(); }

bool RenderSystem::hasWindow() const { return impl_->window != nullptr; }
bool RenderSystem::usingGles() const { return impl_->usingGles; }
const std::string& RenderSystem::windowError() const { return impl_->windowError; }
Vec2 RenderSystem::screenSize() const { return impl_->screen(); }
Draw2D& RenderSystem::draw2D() { return *impl_->queue; }
// A negative rate becomes 0, which pace takes as no limit.
void RenderSystem::setTargetFrameRate(int fps) { impl_->targetFrameRate = std::max(0, fps); }
int RenderSystem::targetFrameRate() const { return impl_->targetFrameRate; }
void RenderSystem::setVsync(bool on) {
  if (impl_->window) SDL_GL_SetSwapInterval(on ? 1 : 0);
}
bool RenderSystem::fullscreen() const { return impl_->fullscreen; }
bool RenderSystem::hasFocus() const { return impl_->focus; }
const RenderStats& RenderSystem::lastFrameStats() const { return impl_->stats; }

void RenderSystem::setWindowSize(int width, int height) {
  if (impl_->window && width > 0 && height > 0) SDL_SetWindowSize(impl_->window, width, height);
}

void RenderSystem::setDrawing(bool on) { impl_->drawing = on; }

// Without a GL renderer the value is dropped, not kept for later.
void RenderSystem::setRenderScale(float share) {
  if (impl_->gl) impl_->gl->setScale(share);
}

void RenderSystem::setFullscreen(bool on) {
  Impl& m = *impl_;
  if (!m.window || on == m.fullscreen) return;
  // The flag follows what SDL managed to do, so after a failure the next toggle asks for the same
  // mode again.
  if (SDL_SetWindowFullscreen(m.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) m.fullscreen = on;
  else m.engine.log().write(std::string("render: cannot switch full screen: ") + SDL_GetError());
}

// Begins a frame: events first, then an empty 2D queue for the code that runs between here and
// render.
void RenderSystem::frameBegin() {
  Impl& m = *impl_;
  if (m.window) {
    // Without an Input service the events are still drained, and quitting, focus and the
    // full-screen keys still work.
    Input* input = m.engine.service<Input>();
    int w = 0, h = 0;
    SDL_GetWindowSize(m.window, &w, &h);
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (m.handle(event, *this) && input) feedInput(event, *input, w, h);
  }
  m.queue->clear();
  // Set after the events, so a resize or full-screen switch handled above already counts for this
  // frame's 2D layout.
  m.queue->setScreenSize(m.screen());
}

void RenderSystem::afterUpdate() { deliverPointerClicks(impl_->engine); }

void RenderSystem::render() {
  Impl& m = *impl_;
  // Zeroed here and not in drawFrame, so a frame that is not drawn reports zeros.
  m.stats = {};
  // Without a renderer, or with drawing turned off, the frame is neither shown nor paced; this
  // returns at once.
  if (!m.gl || !m.drawing) {
    m.queue->clear();
    return;
  }
  if (m.warmup && m.warmup->finished()) m.endWarmup();
  m.drawFrame();
  m.gl->blitToWindow();
  SDL_GL_SwapWindow(m.window);
  m.frameShown = true;
  m.pace();
}

void RenderSystem::Impl::drawFrame() {
  Impl& m = *this;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(m.window, &w, &h);
  m.gl->beginFrame(std::max(w, 1), std::max(h, 1));

  std::vector<DrawItem> items;
  for (MeshRenderer* r : m.engine.findObjectsOfType<MeshRenderer>()) {
    if (!r->isActiveAndEnabled()) continue;
    const Transform& t = r->transform();
    Vec3 s = t.lossyScale();
    // A scale of zero on an axis gives 0 instead of a division by zero. A scale of (2, 1, 0)
    // becomes (0.5, 1, 0).
    auto inverse = [](float v) { return std::fabs(v) > 1e-6f ? 1 / v : 0.0f; };
    // The second matrix, rotation with inverse scale and no translation, turns normals: under
    // uneven scale the model matrix would tilt them off the surface.
    items.push_back({r, nullptr, Mat4::trs(t.position(), t.rotation(), s),
                     Mat4::trs({}, t.rotation(), {inverse(s.x), inverse(s.y), inverse(s.z)}), r->gameObject().layer(), {}, 0, {}});
  }
  m.gl->prepare(items);
  SceneLights lights = m.gatherLights();
  m.gl->shadowPass(items, lights, m.stats);
  std::vector<const VisibilityCells*> buildings;
  if (m.cellCulling)
    for (VisibilityCells* b : m.engine.findObjectsOfType<VisibilityCells>())
      if (b->isActiveAndEnabled()) buildings.push_back(b);
  // With cell culling off the list is empty, and passing it on still replaces the buildings of the
  // frame before.
  m.cells.setBuildings(buildings);
  m.gl->setCells(&m.cells);

  std::vector<Camera*> cameras;
  for (Camera* c : m.engine.findObjectsOfType<Camera>())
    if (c->isActiveAndEnabled()) cameras.push_back(c);
  // Lower depths are drawn first, so higher ones land on top. The sort is stable: cameras of equal
  // depth keep the order they were found in.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  for (Camera* c : cameras) m.gl->drawCamera(*c, items, lights, m.stats);
  m.gl->draw2D(*m.queue, m.stats);  // the queue is kept until the next frame, for a screenshot's redraw
}

void RenderSystem::sceneUnloaded() {
  impl_->ambientRead = false;
  // The list holds bare pointers to the scene's components, so it must not outlive them.
  impl_->cells.setBuildings({});
  if (impl_->gl) impl_->gl->forgetSceneAssets();
  // The old scene's 2D layer is never drawn again (a screenshot's redraw would show it over the
  // new scene, with textures the UI has let go).
  if (impl_->queue) impl_->queue->clear();
}

void RenderSystem::setCellCulling(bool on) { impl_->cellCulling = on; }

bool RenderSystem::saveScreenshot(const std::string& path) {
  Impl& m = *impl_;
  PixelImage frame;
  if (m.gl && m.gl->drawsIntoWindow() && m.frameShown) {  // the swap took the frame: draw it again
    // Drawing again counts into the same stats, so the shown frame's numbers are put aside and
    // restored.
    RenderStats shown = m.stats;
    m.drawFrame();
    m.stats = shown;
  }
  if (!m.gl || !m.gl->readFrame(frame.rgba, frame.width, frame.height)) {
    m.engine.log().write("render: screenshot " + path + ": no frame has been drawn" + (m.gl ? "" : " (no window)"));
    return false;
  }
  // Bytes 3, 7, 11 and so on are alpha. Forcing them to 255 keeps what blending left there from
  // making the picture see-through.
  for (std::size_t i = 3; i < frame.rgba.size(); i += 4) frame.rgba[i] = 255;
  std::string error;
  if (!savePng(path, frame, error)) {
    m.engine.log().write("render: screenshot " + error);
    return false;
  }
  return true;
}

// ---- Registration -----------------------------------------------------------------------------

void registerRenderTypes(TypeRegistry& registry) {
  registry.addEnum<CameraClearFlags>(
      {{"SolidColor", static_cast<int>(CameraClearFlags::SolidColor)},
       {"DepthOnly", static_cast<int>(CameraClearFlags::DepthOnly)},
       {"Nothing", static_cast<int>(CameraClearFlags::Nothing)}});
  registry.add<Material>("Material");
  registry.add<LightmapBlock>("LightmapBlock");
  registry.add<MeshRenderer>("MeshRenderer");
  registry.add<Camera>("Camera");
  registry.add<DirectionalLight>("DirectionalLight");
  registry.add<PointLight>("PointLight");
  registry.add<VisibilityCell>("VisibilityCell");
  registry.add<VisibilityPortal>("VisibilityPortal");
  registry.add<VisibilityCells>("VisibilityCells");
}

// Does nothing when no renderer is installed.
void setTargetFrameRate(Engine& engine, int framesPerSecond) {
  if (RenderSystem* r = engine.system<RenderSystem>()) r->setTargetFrameRate(framesPerSecond);
}

// The engine owns the system. The Draw2D service points at the queue inside it, so that service is
// valid as long as the system lives.
RenderSystem& installRenderer(Engine& engine, const RenderOptions& options) {
  RenderSystem& system = engine.addSystem(std::make_unique<RenderSystem>(engine, options));
  engine.setService<Draw2D>(&system.draw2D());
  return system;
}

}  // namespace engine
