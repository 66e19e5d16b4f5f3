#include "engine/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/CellCulling.h"
#include "engine/render/Image.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Render.h"

namespace engine {

// ---- Shaders ----------------------------------------------------------------------------------
// One source for desktop GL 3.3 core and GLES 3.00: the version line (and the default precision
// that GLES needs) is put in front at load time. No desktop-only features below it.
namespace {

// Colour in four programs: baked-light boxes or light worked out per vertex, each with or
// without a texture. Light adds up in linear colour; the scene's colours and textures are sRGB
// (squared to linear, a close fit), and the sum is tone-mapped and taken back to sRGB per pixel,
// so bright lamps roll off instead of clipping to white.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// Per instance: one object's pose and material.
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec3 iNormal0;
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iEmissiveTiling;  // emissive colour, metres per texture repeat
layout(location = 12) in vec4 iLightmap;        // block origin in texels, texels along x and y
layout(location = 13) in float iLightmapZ;      // texels along z
uniform mat4 uViewProjection;
// The same position as the depth pass, to the bit, so the colour pass's depth test matches it.
invariant gl_Position;
// The material is the same over an object: flat, so software GL does not interpolate it per pixel.
flat out vec3 vBase;
flat out vec3 vEmissive;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef LIGHTMAPPED
uniform vec2 uLightmapSize;
out vec2 vLightUv;
#else
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uTowardSun;
uniform vec3 uSun;
uniform mat4 uLightViewProjection;
uniform int uPointCount;
uniform vec4 uPointPositionInverseRange[8];
uniform vec3 uPointColor[8];
out vec3 vLight;
out vec3 vSun;
out vec4 vShadow;
#endif

void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
  vBase = iColor.rgb * iColor.rgb;
  vEmissive = iEmissiveTiling.rgb * iEmissiveTiling.rgb;
#ifdef TEXTURED
  // World-aligned tiling across the face the normal points out of; the mesh's own coordinates else.
  vec3 an = abs(n);
  vec2 planar = an.x > 0.5 ? world.zy : (an.y > 0.5 ? world.xz : world.xy);
  vUv = iEmissiveTiling.w > 0.0 ? planar / iEmissiveTiling.w : aUv;
#endif
#ifdef LIGHTMAPPED
  // The unit box's face under this corner, and where its texels lie in the object's block.
  vec3 p = aPosition + 0.5;
  vec3 d = vec3(iLightmap.zw, iLightmapZ);
  vec3 at = 0.5 + p * (d - 1.0);  // texel centres, edge to edge
  vec2 t;
  if (abs(aNormal.x) > 0.5) t = vec2((aNormal.x > 0.0 ? 0.0 : d.z) + at.z, at.y);
  else if (abs(aNormal.z) > 0.5) t = vec2(2.0 * d.z + (aNormal.z > 0.0 ? 0.0 : d.x) + at.x, at.y);
  else t = vec2((aNormal.y > 0.0 ? 0.0 : d.x) + at.x, d.y + at.z);
  vLightUv = (iLightmap.xy + t) / uLightmapSize;
#else
  vec3 light = mix(uGround, uSky, n.y * 0.5 + 0.5);
  for (int i = 0; i < uPointCount; ++i) {
    vec3 toLight = uPointPositionInverseRange[i].xyz - world.xyz;
    float dist = length(toLight);
    float fade = clamp(1.0 - dist * uPointPositionInverseRange[i].w, 0.0, 1.0);
    light += uPointColor[i] * (fade * fade * max(dot(n, toLight), 0.0) / max(dist, 0.0001));
  }
  vLight = light;
  vSun = uSun * max(dot(n, uTowardSun), 0.0);
  vShadow = uLightViewProjection * world;
#endif
  gl_Position = uViewProjection * world;
}
)";

const char* kMeshFragment = R"(
flat in vec3 vBase;
flat in vec3 vEmissive;
out vec4 fragColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#ifdef LIGHTMAPPED
in vec2 vLightUv;
uniform sampler2D uLightmap;
uniform float uLightmapRange;
#else
in vec3 vLight;
in vec3 vSun;
in vec4 vShadow;
uniform int uShadowed;
uniform highp sampler2DShadow uShadowMap;

float sunShadow() {
  if (uShadowed == 0) return 1.0;
  vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  p.z -= 0.003;
  // Linear filtering of the comparison gives a 2x2 soft edge in one lookup.
  return texture(uShadowMap, p);
}
#endif

void main() {
  vec3 base = vBase;
#ifdef TEXTURED
  vec3 texel = texture(uTexture, vUv).rgb;
  base *= texel * texel;
#endif
#ifdef LIGHTMAPPED
  // Stored as the square root of the share of the range, for more steps in the dark.
  vec3 stored = texture(uLightmap, vLightUv).rgb;
  vec3 light = stored * stored * uLightmapRange;
#else
  vec3 light = vLight + vSun * sunShadow();
#endif
  vec3 linear = base * light + vEmissive;
  vec3 shown = sqrt(1.0 - exp(-2.0 * linear));
  // Brightness in alpha, for the edge smoothing.
  fragColor = vec4(shown, dot(shown, vec3(0.299, 0.587, 0.114)));
}
)";

// Edge smoothing over the finished 3D image, before the 2D layer (the FXAA idea, cut down for
// software GL), enlarging it to the frame's size where it was drawn smaller. The colour pass
// leaves each pixel's brightness in alpha; two filtered fetches between a pixel and its diagonal
// neighbours tell flat pixels, most of the frame, which keep their colour. Across an edge, the
// pixel is blended along it.
const char* kPostVertex = R"(
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) * 2), float((gl_VertexID >> 1) * 2));
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kPostFragment = R"(
out vec4 fragColor;
uniform sampler2D uFrame;
uniform vec2 uTexel;       // one pixel of the frame
uniform vec2 uSceneTexel;  // one pixel of the 3D image
void main() {
  vec2 uv = gl_FragCoord.xy * uTexel;
  vec4 m = texture(uFrame, uv);
  // Each filtered fetch between four pixels is their mean: together a small blur around this one.
  vec4 up = texture(uFrame, uv + 0.5 * uSceneTexel), down = texture(uFrame, uv - 0.5 * uSceneTexel);
  float contrast = max(abs(m.a - up.a), abs(m.a - down.a));
  fragColor = vec4(mix(m.rgb, 0.5 * (up.rgb + down.rgb), smoothstep(0.03, 0.15, contrast) * 0.7), 1.0);
}
)";

// Depth only: the sun's shadow map, and each camera's depth before its colour pass.
const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uViewProjection;
invariant gl_Position;
void main() { gl_Position = uViewProjection * (iModel * vec4(aPosition, 1.0)); }
)";

const char* kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

const char* k2DVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

const char* k2DFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

constexpr int kShadowMapSize = 1024;
// The 3D image's share of the window's width and height under software GL, where the frame is
// bound by the pixels it shades: three quarters of the width and height shade 56 % of the pixels
// and the one filtered copy that enlarges them costs little, for a softer picture.
constexpr float kSoftwareScale = 0.75f;
constexpr int kFramesToRest = 30;  // a caster still for this long is drawn into the static shadow map
// Below this radius on screen (in pixels of the 3D image) a round shape's coarse mesh is drawn:
// its outline then strays from the fine one's by about a pixel.
constexpr float kCoarsePixels = 24;
// A box lit at run time whose faces reach this size (metres, its second longest side) is drawn
// with each face cut into this many cells a side, so its lamp light has no diagonal seam.
constexpr float kFineBoxSide = 0.75f;
constexpr int kFineBoxSteps = 4;
// Views inset over the main one are drawn anew every this many frames, lit by this many lamps.
constexpr int kInsetFrames = 2;
constexpr int kInsetPointLights = 3;
// Meshes of up to this many indices (a box's 36, an object of a few boxes' worth) go into the depth pass.
constexpr GLsizei kOccluderIndices = 72;

GLuint compile(GLenum kind, const char* body, bool gles, const char* defines, std::string& error) {
  std::string source = gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
  source += defines;
  source += body;
  GLuint s = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// `defines` go in front of both shaders' bodies.
GLuint link(const char* vertex, const char* fragment, bool gles, std::string& error, const char* defines = "") {
  GLuint v = compile(GL_VERTEX_SHADER, vertex, gles, defines, error);
  if (!v) return 0;
  GLuint f = compile(GL_FRAGMENT_SHADER, fragment, gles, defines, error);
  if (!f) {
    glDeleteShader(v);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    error = std::string("shader link: ") + log;
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

// A mesh program and its uniform locations (-1 where its kind has no such uniform).
struct MeshProgram {
  GLuint id = 0;
  bool failed = false;  // compiling it failed once (reported); its draws are left out
  GLint viewProjection, lightViewProjection, sky, ground, towardSun, sun, shadowed, pointCount,
      pointPositionInverseRange, pointColor, lightmapSize, lightmapRange;
};

// Mesh programs by kind: baked light or not, textured or not.
constexpr std::size_t kMeshProgramKinds = 4;
std::size_t meshProgramKind(bool lightmapped, bool textured) {
  return static_cast<std::size_t>(lightmapped) * 2 + static_cast<std::size_t>(textured);
}

Mat4 ortho(float halfWidth, float halfHeight, float nearPlane, float farPlane) {
  Mat4 r;
  r.at(0, 0) = 1 / halfWidth;
  r.at(1, 1) = 1 / halfHeight;
  r.at(2, 2) = 2 / (farPlane - nearPlane);
  r.at(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
  return r;
}

// PRANKHOUSE_RENDER_SCALE (a share of the window's size, 0.25 to 1), else `fallback`.
float scaleSetting(Log& log, float fallback) {
  const char* text = std::getenv("PRANKHOUSE_RENDER_SCALE");
  if (!text || !*text) return fallback;
  char* end = nullptr;
  float value = std::strtof(text, &end);
  if (*end || !(value >= 0.25f && value <= 1)) {
    log.write(std::string("render: PRANKHOUSE_RENDER_SCALE='") + text +
                       "' is not a share of the window from 0.25 to 1; drawing at " + std::to_string(fallback));
    return fallback;
  }
  return value;
}

// Which of the first `count` lights reach an item's bounding sphere (bit i for light i): the
// others would add nothing to any of its pixels.
std::uint32_t lightsReaching(const DrawItem& item, const std::vector<const SceneLights::Point*>& points, int count) {
  std::uint32_t reaching = 0;
  for (int i = 0; i < count; ++i) {
    const SceneLights::Point& p = *points[static_cast<std::size_t>(i)];
    float reach = std::max(p.range, 0.001f) + item.radius;
    if ((p.position - item.center).sqrLength() < reach * reach) reaching |= 1u << i;
  }
  return reaching;
}

// The second longest of a transform's three axes: a box's larger faces are this wide at least.
float secondLongestSide(const Mat4& model) {
  float side[3] = {model.transformDirection(Vec3::right()).length(), model.transformDirection(Vec3::up()).length(),
                   model.transformDirection(Vec3::forward()).length()};
  std::sort(side, side + 3);
  return side[1];
}

}  // namespace

// What the shaders read per instance (locations 3 to 13).
struct Instance {
  float model[16];
  float normal[9];
  float color[4];
  float emissiveTiling[4];
  float lightmap[5];
};

// A mesh's vertex arrays with a buffer of instances of their own, read from offset 0. A frame's
// n-th batch of a mesh fills its n-th slot, so the arrays' pointers never change: software GL
// compiles a vertex program per vertex layout, and pointing one set of arrays at each batch's
// part of a shared buffer made it compile a second one mid-frame. A slot is refilled in a later
// frame only, once the frame that read it is shown.
struct InstanceSlot {
  GLuint vao = 0, buffer = 0;
};

struct GpuMesh {
  GLuint vbo = 0, ebo = 0;
  GLsizei indexCount = 0;
  Vec3 boundsCenter;
  float boundsRadius = 0;
  Vec3 boundsExtent;
  std::unique_ptr<GpuMesh> coarse;  // fewer triangles for a small image, where the shape has one
  std::unique_ptr<GpuMesh> fine;    // more over large faces lit at run time, where the shape has one
  mutable std::vector<InstanceSlot> slots;
  mutable std::size_t slotsUsed = 0;  // in frame slotsFrame
  mutable long slotsFrame = 0;

  // The next free slot of the frame, made when the mesh has none left.
  const InstanceSlot& nextSlot(long frame) const;

  ~GpuMesh() {
    for (InstanceSlot& s : slots) {
      glDeleteVertexArrays(1, &s.vao);
      glDeleteBuffers(1, &s.buffer);
    }
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ebo);
  }
};

const InstanceSlot& GpuMesh::nextSlot(long frame) const {
  if (slotsFrame != frame) {
    slotsFrame = frame;
    slotsUsed = 0;
  }
  if (slotsUsed < slots.size()) return slots[slotsUsed++];
  InstanceSlot s;
  glGenVertexArrays(1, &s.vao);
  glGenBuffers(1, &s.buffer);
  glBindVertexArray(s.vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
  auto vertex = [](GLuint location, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offset));
  };
  vertex(0, 3, offsetof(MeshVertex, position));
  vertex(1, 3, offsetof(MeshVertex, normal));
  vertex(2, 2, offsetof(MeshVertex, uv));
  glBindBuffer(GL_ARRAY_BUFFER, s.buffer);
  auto instance = [](GLuint location, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(offset));
    glVertexAttribDivisor(location, 1);
  };
  for (GLuint c = 0; c < 4; ++c) instance(3 + c, 4, offsetof(Instance, model) + c * 4 * sizeof(float));
  for (GLuint c = 0; c < 3; ++c) instance(7 + c, 3, offsetof(Instance, normal) + c * 3 * sizeof(float));
  instance(10, 4, offsetof(Instance, color));
  instance(11, 4, offsetof(Instance, emissiveTiling));
  instance(12, 4, offsetof(Instance, lightmap));
  instance(13, 1, offsetof(Instance, lightmap) + 4 * sizeof(float));
  glBindVertexArray(0);
  slots.push_back(s);
  return slots[slotsUsed++];
}

// A run of the instance buffer drawn in one call.
struct Batch {
  const GpuMesh* mesh;
  GLuint texture;
  bool lightmapped;
  std::uint32_t lights;  // the camera's point lights that reach its items, one bit each (not baked ones)
  std::size_t first, count;
};

struct GlRenderer::Impl {
  Engine& engine;
  Log& log;
  bool gles = false;
  // Compiled when first drawn with (meshProgram()), so that start-up compiles only what the first
  // frames show: untextured materials skip the texture fetch, baked boxes all light sums.
  MeshProgram meshPrograms[kMeshProgramKinds];
  // Called before each stage's first draw (a warm-up on another context may still be on it).
  std::function<void(WarmStage)> warmWait;
  std::array<bool, static_cast<std::size_t>(WarmStage::Count)> awaited{};
  void awaitWarm(WarmStage stage) {
    auto i = static_cast<std::size_t>(stage);
    if (awaited[i] || !warmWait) return;
    awaited[i] = true;
    warmWait(stage);
  }
  GLuint depthProgram = 0, program2D = 0, postProgram = 0;
  GLint depthViewProjection = -1, projection2D = -1, postTexel = -1, postSceneTexel = -1;
  bool depthFailed = false, postFailed = false;
  GLuint white = 0;
  // The 3D image (a texture, at `scale` of the frame's size) and the finished frame it is
  // smoothed and enlarged into, under the 2D layer; none while drawing into the window.
  GLuint sceneFbo = 0, sceneColor = 0, sceneDepth = 0;
  GLuint fbo = 0, colorBuffer = 0;
  GLuint postVao = 0;
  int width = 0, height = 0, sceneWidth = 0, sceneHeight = 0;
  // The 3D image's share of the frame (PRANKHOUSE_RENDER_SCALE for a slow machine): drawn smaller,
  // the one pass that enlarges it also smooths its edges (a plain filtered copy under software GL).
  float scale = 1;
  bool software = false;
  // The post pass runs. Else (software GL) the cameras and the 2D layer draw straight into the
  // window, which saves a full-screen copy per frame.
  bool smoothing = true;
  // Software GL drawing smaller: the 3D image is enlarged into the window by one filtered copy,
  // without the smoothing pass, which would cost most of what the smaller image saves.
  bool enlarging = false;
  bool frameDrawn = false, sceneDrawn = false;
  // The scene's baked light.
  GLuint lightmap = 0;
  Vec2 lightmapSize;
  float lightmapRange = 1;
  // Shadow map: the static casters' copy with the moving ones added (made when first needed,
  // in scenes without baked light).
  GLuint shadowFbo = 0, shadowTexture = 0;
  Mat4 lightViewProjection;
  bool shadowReady = false;
  // The static casters' part of the shadow map, kept while they and the sun's view stay as drawn.
  GLuint staticShadowFbo = 0, staticShadowTexture = 0;
  struct CasterPose {
    const GpuMesh* mesh;
    Mat4 model;
    bool operator==(const CasterPose& o) const { return mesh == o.mesh && std::equal(model.m, model.m + 16, o.model.m); }
  };
  std::vector<CasterPose> staticCasters;  // as drawn in the static map
  Mat4 staticLightViewProjection;
  bool staticShadowValid = false;
  GLuint frameShadowTexture = 0;  // the map this frame's colour pass reads
  // How many frames each caster has kept its pose: things at rest (furniture, a door between
  // uses) join the static map too, as do objects marked static at once.
  // Entries are kept from frame to frame (no allocation per caster and frame); those of casters
  // not drawn in a frame are dropped.
  struct Rest {
    Mat4 model;
    int frames;
    long seen;  // the frame it was last drawn in
  };
  std::unordered_map<const MeshRenderer*, Rest> resting;
  // The inset views' own images, by camera, and the frames they were last drawn and shown in.
  struct InsetView {
    GLuint fbo = 0, color = 0, depth = 0;
    GLsizei width = 0, height = 0;
    long drawnFrame = 0, shownFrame = 0;
  };
  std::unordered_map<const Camera*, InsetView> insets;
  long frameNumber = 0;
  const CellCulling* cells = nullptr;  // what lies behind walls, for the camera pass
  // 2D.
  GLuint vao2D = 0, vbo2D = 0;
  // Per-instance data of the pass being drawn (each batch's part goes to a slot of its mesh).
  std::vector<Instance> instances;
  std::vector<Batch> batches;
  // Assets by name; a null entry remembers a file that failed (reported once).
  std::unordered_map<std::string, std::unique_ptr<GpuMesh>> meshes;
  struct FileTexture {
    GLuint id;
    Vec2 size;
  };
  std::unordered_map<std::string, FileTexture> fileTextures;

  Impl(Engine& e, Log& l) : engine(e), log(l) {}
  // Where cameras draw: the 3D image when it is smoothed into the frame, else the frame itself.
  GLuint cameraTarget() const { return smoothing || enlarging ? sceneFbo : 0; }
  GLuint frameTarget() const { return smoothing ? fbo : 0; }
  // The targets for the frame's size (none when everything is drawn into the window).
  void makeTargets();

  const GpuMesh* mesh(const std::string& name);
  std::unique_ptr<GpuMesh> upload(const MeshData& data);
  // `mipmaps` off for textures whose texels must not blend with far ones (the lightmap's blocks).
  GLuint fileTexture(const std::string& name, bool mipmaps = true, Vec2* size = nullptr);
  GLuint textureOf(const DrawItem& item) {
    GLuint t = item.renderer->runtimeTexture().id;
    const Material& mat = item.renderer->material;
    return t || !mat.texture ? t : fileTexture(mat.texture.name);
  }
  bool lightmapped(const DrawItem& item) const { return lightmap && item.renderer->lightmap && item.renderer->mesh.name == "box"; }
  // The program of a kind, compiled on first use; null when it cannot be.
  const MeshProgram* meshProgram(bool baked, bool textured);
  bool ensureDepthProgram();
  GLuint makePostProgram();
  // Smooths the 3D image's edges into the frame (or clears the frame when no camera drew).
  void finishScene();
  // Fills the instance buffer with the items in order and cuts it into `batches`, runs of the
  // same mesh (and texture and lights, when `forColor`). `lights` has one entry per item, or none.
  void uploadBatches(const std::vector<const DrawItem*>& items, const std::vector<std::uint32_t>& lights, bool forColor);
  void drawBatch(const Batch& batch);
  // A depth texture of the shadow map's size that the shaders can compare against, and its target.
  bool makeShadowTarget(GLuint& texture, GLuint& target);
  void drawCasters(const std::vector<const DrawItem*>& casters, RenderStats& stats);
  // One camera's view into `target` at the given pixels, lit by up to `maxLights` point lights.
  void drawView(const Camera& camera, GLuint target, GLint x, GLint y, GLsizei w, GLsizei h, int maxLights,
                const std::vector<DrawItem>& items, const SceneLights& lights, RenderStats& stats);
  void makeInsetTarget(InsetView& v, GLsizei w, GLsizei h);
  void releaseInset(InsetView& v);
  // The states of the passes, which the warm-up draws under too: software GL compiles a program
  // anew for each state it is drawn with.
  static void shadowState() {
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);  // thin one-sided walls still cast
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
  }
  // A camera's depth pass (after its clear, under its scissor)...
  static void depthPassState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  }
  // ...and its colour pass over it.
  static void colourPassState() {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_LEQUAL);
  }
  // A texture from an image, with its smaller levels (`mipmaps`, repeating) or without (clamped).
  GLuint uploadTexture(PixelImage image, bool mipmaps);
  void useTexture(GLuint unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture ? texture : white);
  }
};

GlRenderer::GlRenderer(Engine& engine, Log* log) : impl_(std::make_unique<Impl>(engine, log ? *log : engine.log())) {}

GlRenderer::~GlRenderer() {
  Impl& m = *impl_;
  m.meshes.clear();
  for (auto& [camera, v] : m.insets) m.releaseInset(v);
  for (auto& [name, t] : m.fileTextures)
    if (t.id) glDeleteTextures(1, &t.id);
  glDeleteTextures(1, &m.white);
  glDeleteTextures(1, &m.shadowTexture);
  glDeleteFramebuffers(1, &m.shadowFbo);
  glDeleteTextures(1, &m.staticShadowTexture);
  glDeleteFramebuffers(1, &m.staticShadowFbo);
  glDeleteFramebuffers(1, &m.fbo);
  glDeleteRenderbuffers(1, &m.colorBuffer);
  glDeleteFramebuffers(1, &m.sceneFbo);
  glDeleteTextures(1, &m.sceneColor);
  glDeleteRenderbuffers(1, &m.sceneDepth);
  glDeleteVertexArrays(1, &m.postVao);
  glDeleteVertexArrays(1, &m.vao2D);
  glDeleteBuffers(1, &m.vbo2D);
  for (const MeshProgram& p : m.meshPrograms) glDeleteProgram(p.id);
  glDeleteProgram(m.depthProgram);
  glDeleteProgram(m.program2D);
  glDeleteProgram(m.postProgram);
}

bool GlRenderer::init(bool gles, std::string& error) {
  Impl& m = *impl_;
  m.gles = gles;
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  std::string name = renderer ? renderer : "";
  m.software = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
               name.find("swrast") != std::string::npos;
  setScale(scaleSetting(m.log, m.software ? kSoftwareScale : 1));
  // The 2D program draws the first frame (a splash, a menu) and tells whether the context runs
  // these shaders at all; the 3D ones follow when a camera first draws.
  m.program2D = link(k2DVertex, k2DFragment, gles, error);
  if (!m.program2D) return false;
  m.projection2D = glGetUniformLocation(m.program2D, "uProjection");
  glUseProgram(m.program2D);
  glUniform1i(glGetUniformLocation(m.program2D, "uTexture"), 0);

  const std::uint8_t white[4] = {255, 255, 255, 255};
  m.white = create(1, 1, white).id;

  if (!m.makeShadowTarget(m.staticShadowTexture, m.staticShadowFbo)) {
    error = "the shadow map target is not supported";
    return false;
  }

  glGenVertexArrays(1, &m.postVao);
  glGenVertexArrays(1, &m.vao2D);
  glGenBuffers(1, &m.vbo2D);
  glBindVertexArray(m.vao2D);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo2D);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, color)));
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return true;
}

bool GlRenderer::Impl::makeShadowTarget(GLuint& texture, GLuint& target) {
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_SHORT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

const MeshProgram* GlRenderer::Impl::meshProgram(bool baked, bool textured) {
  MeshProgram& p = meshPrograms[meshProgramKind(baked, textured)];
  if (p.id) return &p;
  if (p.failed) return nullptr;
  awaitWarm(baked ? (textured ? WarmStage::BakedTextured : WarmStage::Baked)
                  : (textured ? WarmStage::LitTextured : WarmStage::Lit));
  std::string defines = std::string(baked ? "#define LIGHTMAPPED\n" : "") + (textured ? "#define TEXTURED\n" : "");
  std::string error;
  GLuint id = link(kMeshVertex, kMeshFragment, gles, error, defines.c_str());
  if (!id) {
    p.failed = true;
    log.write("render: the " + std::string(baked ? "baked-light" : "lit") + " mesh program: " + error);
    return nullptr;
  }
  auto u = [id](const char* name) { return glGetUniformLocation(id, name); };
  p = {id, false, u("uViewProjection"), u("uLightViewProjection"), u("uSky"), u("uGround"), u("uTowardSun"), u("uSun"),
       u("uShadowed"), u("uPointCount"), u("uPointPositionInverseRange"), u("uPointColor"), u("uLightmapSize"),
       u("uLightmapRange")};
  glUseProgram(id);
  glUniform1i(u("uTexture"), 0);
  glUniform1i(u("uShadowMap"), 1);
  glUniform1i(u("uLightmap"), 2);
  return &p;
}

bool GlRenderer::Impl::ensureDepthProgram() {
  if (depthProgram || depthFailed) return depthProgram != 0;
  awaitWarm(WarmStage::Depth);
  std::string error;
  depthProgram = link(kDepthVertex, kDepthFragment, gles, error);
  depthFailed = !depthProgram;
  if (depthFailed) log.write("render: the depth program: " + error);
  depthViewProjection = glGetUniformLocation(depthProgram, "uViewProjection");
  return depthProgram != 0;
}

// ---- Assets -----------------------------------------------------------------------------------

const GpuMesh* GlRenderer::Impl::mesh(const std::string& name) {
  auto it = meshes.find(name);
  if (it != meshes.end()) return it->second.get();
  MeshData data;
  if (isBuiltinMesh(name)) {
    data = makeBuiltinMesh(name);
  } else {
    std::string error, why = checkAssetFile(engine.assetDir(), "models", name);
    if (!why.empty() || !loadObjMesh(engine.assetDir() + "/models/" + name, data, error)) {
      log.write("render: mesh '" + name + "': " + (why.empty() ? error : why));
      meshes[name] = nullptr;
      return nullptr;
    }
  }
  auto g = upload(data);
  if (isBuiltinMesh(name) && hasCoarseBuiltinMesh(name)) g->coarse = upload(makeBuiltinMesh(name, true));
  if (name == "box") g->fine = upload(makeFineBox(kFineBoxSteps));
  return (meshes[name] = std::move(g)).get();
}

std::unique_ptr<GpuMesh> GlRenderer::Impl::upload(const MeshData& data) {
  auto g = std::make_unique<GpuMesh>();
  glBindVertexArray(0);  // the element buffer binding below belongs to no mesh's arrays
  glGenBuffers(1, &g->vbo);
  glGenBuffers(1, &g->ebo);
  glBindBuffer(GL_ARRAY_BUFFER, g->vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g->ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  g->indexCount = static_cast<GLsizei>(data.indices.size());
  g->boundsCenter = data.boundsCenter;
  g->boundsRadius = data.boundsRadius;
  g->boundsExtent = data.boundsExtent;
  return g;
}

GLuint GlRenderer::Impl::fileTexture(const std::string& name, bool mipmaps, Vec2* size) {
  auto it = fileTextures.find(name);
  if (it != fileTextures.end()) {
    if (size) *size = it->second.size;
    return it->second.id;
  }
  GLuint id = 0;
  std::string why = checkAssetFile(engine.assetDir(), "textures", name);
  std::string path = engine.assetDir() + "/textures/" + name;
  PixelImage image;
  std::string error = why.empty() ? "" : "'" + path + "': " + why;
  bool loaded = error.empty() && loadImage(path, image, error);
  int w = image.width, h = image.height;
  if (loaded) {
    id = uploadTexture(std::move(image), mipmaps);
  } else {
    log.write("render: texture " + error);
  }
  fileTextures[name] = {id, {static_cast<float>(w), static_cast<float>(h)}};
  if (size) *size = {static_cast<float>(w), static_cast<float>(h)};
  return id;
}

GLuint GlRenderer::Impl::uploadTexture(PixelImage image, bool mipmaps) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glActiveTexture(GL_TEXTURE0);  // unit 1 holds the shadow map while a camera draws
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // The smaller levels are made here rather than by glGenerateMipmap, which under software GL
  // compiles a drawing program of its own when a level first shows a texture.
  PixelImage level = std::move(image);
  int levels = 0;
  for (;;) {
    glTexImage2D(GL_TEXTURE_2D, levels++, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.rgba.data());
    if (!mipmaps || (level.width == 1 && level.height == 1)) break;
    level = halfSize(level);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mipmaps ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mipmaps ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  return id;
}

void GlRenderer::setLightmap(const std::string& file, float range) {
  Impl& m = *impl_;
  m.lightmap = file.empty() ? 0 : m.fileTexture(file, false, &m.lightmapSize);
  m.lightmapRange = range;
}

void GlRenderer::forgetSceneAssets() {
  impl_->staticShadowValid = false;  // its meshes may go
  impl_->lightmap = 0;
  // Built-in meshes stay; files may have changed between scenes, failures are reported afresh.
  for (auto it = impl_->fileTextures.begin(); it != impl_->fileTextures.end();) {
    if (it->second.id) glDeleteTextures(1, &it->second.id);
    it = impl_->fileTextures.erase(it);
  }
  for (auto it = impl_->meshes.begin(); it != impl_->meshes.end();) {
    if (isBuiltinMesh(it->first)) {
      ++it;
      continue;
    }
    it = impl_->meshes.erase(it);
  }
}

TextureHandle GlRenderer::create(int width, int height, const std::uint8_t* rgba) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return {id, width, height};
}

void GlRenderer::update(TextureHandle t, const std::uint8_t* rgba) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void GlRenderer::destroy(TextureHandle t) { glDeleteTextures(1, &t.id); }

// ---- Frame ------------------------------------------------------------------------------------

void GlRenderer::setScale(float share) {
  Impl& m = *impl_;
  m.scale = std::clamp(share, 0.25f, 1.0f);
  m.smoothing = !m.software;
  m.enlarging = m.software && m.scale < 1;
  m.width = 0;  // targets made anew at the next frame
}

void GlRenderer::beginFrame(int width, int height) {
  Impl& m = *impl_;
  if (width != m.width || height != m.height) {
    m.width = width;
    m.height = height;
    m.makeTargets();
    m.frameDrawn = false;
  }
  ++m.frameNumber;
  for (auto it = m.insets.begin(); it != m.insets.end();) {  // cameras gone or switched off
    if (m.frameNumber - it->second.shownFrame > kInsetFrames) {
      m.releaseInset(it->second);
      it = m.insets.erase(it);
    } else {
      ++it;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, m.cameraTarget());
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  m.shadowReady = false;
  m.sceneDrawn = false;
}

void GlRenderer::Impl::makeTargets() {
  auto release = [](GLuint& fb, GLuint& color, GLuint& depth, GLuint& texture) {
    glDeleteFramebuffers(1, &fb);
    glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
    glDeleteTextures(1, &texture);
    fb = color = depth = texture = 0;
  };
  GLuint none = 0;
  if (!smoothing) release(fbo, colorBuffer, none, none);  // the frame is the window's
  if (!smoothing && !enlarging) {  // everything is drawn into the window
    release(sceneFbo, none, sceneDepth, sceneColor);
    sceneWidth = width;
    sceneHeight = height;
    return;
  }
  if (!sceneFbo) {
    glGenFramebuffers(1, &sceneFbo);
    glGenTextures(1, &sceneColor);
    glGenRenderbuffers(1, &sceneDepth);
  }
  sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
  sceneHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
  if (smoothing) {
    if (!fbo) {
      glGenFramebuffers(1, &fbo);
      glGenRenderbuffers(1, &colorBuffer);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, sceneWidth, sceneHeight);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, sceneColor);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sceneWidth, sceneHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
}

void GlRenderer::Impl::finishScene() {
  if (!smoothing && !enlarging) return;  // the cameras drew into the frame
  glBindFramebuffer(GL_FRAMEBUFFER, frameTarget());
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  if (smoothing && !postProgram && !postFailed && sceneDrawn) postProgram = makePostProgram();
  if (sceneDrawn) awaitWarm(WarmStage::Enlarge);
  if (!sceneDrawn) {  // menus: nothing to enlarge
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  if (!smoothing || !postProgram) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo);
    glBlitFramebuffer(0, 0, sceneWidth, sceneHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, frameTarget());
    return;
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glUseProgram(postProgram);
  glUniform2f(postTexel, 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
  glUniform2f(postSceneTexel, 1.0f / static_cast<float>(sceneWidth), 1.0f / static_cast<float>(sceneHeight));
  useTexture(0, sceneColor);
  glBindVertexArray(postVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

GLuint GlRenderer::Impl::makePostProgram() {
  std::string error;
  GLuint id = link(kPostVertex, kPostFragment, gles, error);
  postFailed = !id;
  if (!id) {
    log.write("render: the edge smoothing program: " + error);
    return 0;
  }
  postTexel = glGetUniformLocation(id, "uTexel");
  postSceneTexel = glGetUniformLocation(id, "uSceneTexel");
  glUseProgram(id);
  glUniform1i(glGetUniformLocation(id, "uFrame"), 0);
  return id;
}

void GlRenderer::prepare(std::vector<DrawItem>& items) {
  std::size_t kept = 0;
  for (DrawItem& item : items) {
    item.mesh = impl_->mesh(item.renderer->mesh.name);
    if (!item.mesh) continue;
    item.center = item.model.transformPoint(item.mesh->boundsCenter);
    Vec3 axes[3] = {item.model.transformDirection(Vec3::right()), item.model.transformDirection(Vec3::up()),
                    item.model.transformDirection(Vec3::forward())};
    item.radius = item.mesh->boundsRadius * std::max({axes[0].length(), axes[1].length(), axes[2].length()});
    Vec3 e = item.mesh->boundsExtent;
    for (int k = 0; k < 3; ++k)
      item.extent[k] = std::fabs(axes[0][k]) * e.x + std::fabs(axes[1][k]) * e.y + std::fabs(axes[2][k]) * e.z;
    items[kept++] = item;
  }
  items.resize(kept);
}

void GlRenderer::Impl::uploadBatches(const std::vector<const DrawItem*>& items, const std::vector<std::uint32_t>& lights,
                                     bool forColor) {
  instances.clear();
  batches.clear();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = *items[i];
    GLuint texture = forColor ? textureOf(item) : 0;
    bool baked = forColor && lightmapped(item);
    std::uint32_t reaching = lights.empty() || baked ? 0 : lights[i];
    if (batches.empty() || batches.back().mesh != item.mesh || batches.back().texture != texture ||
        batches.back().lightmapped != baked || batches.back().lights != reaching)
      batches.push_back({item.mesh, texture, baked, reaching, i, 0});
    ++batches.back().count;
    const Material& mat = item.renderer->material;
    const LightmapBlock& block = item.renderer->lightmap;
    Instance in;
    std::copy(item.model.m, item.model.m + 16, in.model);
    for (int c = 0; c < 3; ++c)
      for (int r = 0; r < 3; ++r) in.normal[c * 3 + r] = item.normalMatrix.at(r, c);
    in.color[0] = mat.color.r;
    in.color[1] = mat.color.g;
    in.color[2] = mat.color.b;
    in.color[3] = mat.color.a;
    in.emissiveTiling[0] = mat.emissive.r;
    in.emissiveTiling[1] = mat.emissive.g;
    in.emissiveTiling[2] = mat.emissive.b;
    in.emissiveTiling[3] = mat.tiling;
    in.lightmap[0] = block.origin.x;
    in.lightmap[1] = block.origin.y;
    in.lightmap[2] = block.texels.x;
    in.lightmap[3] = block.texels.y;
    in.lightmap[4] = block.texels.z;
    instances.push_back(in);
  }
}

void GlRenderer::Impl::drawBatch(const Batch& batch) {
  const InstanceSlot& slot = batch.mesh->nextSlot(frameNumber);
  glBindVertexArray(slot.vao);
  glBindBuffer(GL_ARRAY_BUFFER, slot.buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.count * sizeof(Instance)), &instances[batch.first],
               GL_STREAM_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(batch.count));
}

void GlRenderer::shadowPass(const std::vector<DrawItem>& items, const SceneLights& lights, RenderStats& stats) {
  Impl& m = *impl_;
  if (!lights.hasSun || !lights.shadows || items.empty() || !m.ensureDepthProgram()) return;
  // Fit an orthographic view from the sun around every caster's bounding sphere.
  Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  for (const DrawItem& item : items)
    for (int i = 0; i < 3; ++i) {
      lo[i] = std::min(lo[i], item.center[i] - item.radius);
      hi[i] = std::max(hi[i], item.center[i] + item.radius);
    }
  Vec3 center = (lo + hi) * 0.5f;
  float radius = std::max(0.5f, (hi - lo).length() * 0.5f);
  Quat facing = Quat::lookRotation(-lights.towardSun, std::fabs(lights.towardSun.y) > 0.99f ? Vec3::forward() : Vec3::up());
  Mat4 view = Mat4::view(center + lights.towardSun * (radius * 2), facing);
  m.lightViewProjection = ortho(radius, radius, radius, radius * 3) * view;

  Impl::shadowState();
  glUseProgram(m.depthProgram);
  glUniformMatrix4fv(m.depthViewProjection, 1, GL_FALSE, m.lightViewProjection.m);

  // Most casters stand still: they are drawn into a map of their own only when one of them or the
  // sun's view changes. Each frame starts from a copy of that and adds the moving ones.
  std::vector<const DrawItem*> staticCasters, movingCasters;
  std::vector<Impl::CasterPose> staticPoses;
  std::size_t casters = 0;
  for (const DrawItem& item : items) {
    if (!item.renderer->castShadows) continue;
    ++casters;
    auto [was, fresh] = m.resting.try_emplace(item.renderer, Impl::Rest{item.model, 0, m.frameNumber});
    Impl::Rest& rest = was->second;
    bool samePose = !fresh && std::equal(item.model.m, item.model.m + 16, rest.model.m);
    int still = samePose ? std::min(rest.frames + 1, kFramesToRest) : 0;
    rest = {item.model, still, m.frameNumber};
    if (item.renderer->gameObject().isStatic() || still == kFramesToRest) {
      staticCasters.push_back(&item);
      staticPoses.push_back({item.mesh, item.model});
    } else {
      movingCasters.push_back(&item);
    }
  }
  if (m.resting.size() > casters) std::erase_if(m.resting, [&](const auto& entry) { return entry.second.seen != m.frameNumber; });
  bool sameView = std::equal(m.lightViewProjection.m, m.lightViewProjection.m + 16, m.staticLightViewProjection.m);
  if (!m.staticShadowValid || !sameView || staticPoses != m.staticCasters) {
    glBindFramebuffer(GL_FRAMEBUFFER, m.staticShadowFbo);
    glClear(GL_DEPTH_BUFFER_BIT);
    m.drawCasters(staticCasters, stats);
    m.staticCasters = std::move(staticPoses);
    m.staticLightViewProjection = m.lightViewProjection;
    m.staticShadowValid = true;
  }
  // With the scene's light baked, the shadows of what stands still are enough: they keep the sun
  // off what moves indoors, and a copy and a pass per frame are saved. Moving things cast none.
  if (!m.lightmap && !m.shadowFbo) m.makeShadowTarget(m.shadowTexture, m.shadowFbo);  // as the static one
  m.frameShadowTexture = m.lightmap ? m.staticShadowTexture : m.shadowTexture;
  if (!m.lightmap) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m.staticShadowFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m.shadowFbo);
    glBlitFramebuffer(0, 0, kShadowMapSize, kShadowMapSize, 0, 0, kShadowMapSize, kShadowMapSize, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, m.shadowFbo);
    m.drawCasters(movingCasters, stats);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  m.shadowReady = true;
  glBindFramebuffer(GL_FRAMEBUFFER, m.cameraTarget());
}

void GlRenderer::Impl::drawCasters(const std::vector<const DrawItem*>& casters, RenderStats& stats) {
  // Over the whole house, each texel of the sun's map is centimetres wide: coarse shapes do.
  std::vector<DrawItem> coarse;
  coarse.reserve(casters.size());
  std::vector<const DrawItem*> byMesh;
  byMesh.reserve(casters.size());
  for (const DrawItem* item : casters) {
    if (item->mesh->coarse) {
      coarse.push_back(*item);
      coarse.back().mesh = item->mesh->coarse.get();
      item = &coarse.back();
    }
    byMesh.push_back(item);
  }
  std::stable_sort(byMesh.begin(), byMesh.end(), [](auto* a, auto* b) { return a->mesh < b->mesh; });
  uploadBatches(byMesh, {}, false);
  for (const Batch& b : batches) drawBatch(b);
  stats.drawCalls += static_cast<int>(batches.size());
  glBindVertexArray(0);
}

namespace {

// Gives a program the lights of a set (bit i for points[i]), in the order of `points`, which is
// the order the shader adds them up in.
void setPointLights(const MeshProgram& program, std::uint32_t set, const std::vector<const SceneLights::Point*>& points) {
  float positionInverseRange[4 * GlRenderer::kMaxPointLights], colors[3 * GlRenderer::kMaxPointLights];
  int n = 0;
  std::size_t count = std::min<std::size_t>(points.size(), GlRenderer::kMaxPointLights);  // the bits a set can have
  for (std::size_t i = 0; i < count; ++i) {
    if (!(set >> i & 1u)) continue;
    const SceneLights::Point& p = *points[i];
    float* pr = positionInverseRange + 4 * n;
    float* c = colors + 3 * n;
    pr[0] = p.position.x;
    pr[1] = p.position.y;
    pr[2] = p.position.z;
    pr[3] = 1 / std::max(p.range, 0.001f);
    c[0] = p.color.r;
    c[1] = p.color.g;
    c[2] = p.color.b;
    ++n;
  }
  glUniform1i(program.pointCount, n);
  if (n == 0) return;
  glUniform4fv(program.pointPositionInverseRange, n, positionInverseRange);
  glUniform3fv(program.pointColor, n, colors);
}

}  // namespace

void GlRenderer::drawCamera(const Camera& camera, const std::vector<DrawItem>& items, const SceneLights& lights,
                            RenderStats& stats) {
  Impl& m = *impl_;
  Rect vp = viewportPixels(camera.rect, {static_cast<float>(m.sceneWidth), static_cast<float>(m.sceneHeight)});
  if (vp.width < 1 || vp.height < 1) return;
  ++stats.cameras;
  auto x = static_cast<GLint>(vp.x), y = static_cast<GLint>(vp.y);
  auto w = static_cast<GLsizei>(vp.width), h = static_cast<GLsizei>(vp.height);
  if (!m.ensureDepthProgram()) return;
  bool inset = camera.clearFlags == CameraClearFlags::SolidColor && (w < m.sceneWidth || h < m.sceneHeight);
  if (!inset) {
    m.drawView(camera, m.cameraTarget(), x, y, w, h, kMaxPointLights, items, lights, stats);
    return;
  }
  // A view inset over the main one (the picture in picture, the map) is drawn into an image of
  // its own every other frame, with the nearest lights only, and copied over the main view in
  // the frames between: a small, busy view that the eye does not follow as closely.
  Impl::InsetView& v = m.insets[&camera];
  bool resized = v.width != w || v.height != h;
  if (resized) m.makeInsetTarget(v, w, h);
  if (resized || m.frameNumber - v.drawnFrame >= kInsetFrames) {
    m.drawView(camera, v.fbo, 0, 0, w, h, kInsetPointLights, items, lights, stats);
    v.drawnFrame = m.frameNumber;
  }
  v.shownFrame = m.frameNumber;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, v.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m.cameraTarget());
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, w, h, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, m.cameraTarget());
  m.frameDrawn = true;
  m.sceneDrawn = true;
}

void GlRenderer::Impl::makeInsetTarget(InsetView& v, GLsizei w, GLsizei h) {
  if (!v.fbo) {
    glGenFramebuffers(1, &v.fbo);
    glGenRenderbuffers(1, &v.color);
    glGenRenderbuffers(1, &v.depth);
  }
  v.width = w;
  v.height = h;
  glBindRenderbuffer(GL_RENDERBUFFER, v.color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
  glBindRenderbuffer(GL_RENDERBUFFER, v.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, v.fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, v.color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, v.depth);
}

void GlRenderer::Impl::releaseInset(InsetView& v) {
  glDeleteFramebuffers(1, &v.fbo);
  glDeleteRenderbuffers(1, &v.color);
  glDeleteRenderbuffers(1, &v.depth);
  v = {};
}

void GlRenderer::Impl::drawView(const Camera& camera, GLuint target, GLint x, GLint y, GLsizei w, GLsizei h,
                                int maxLights, const std::vector<DrawItem>& items, const SceneLights& lights,
                                RenderStats& stats) {
  Impl& m = *this;
  Rect vp{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (camera.clearFlags == CameraClearFlags::SolidColor) {
    const Color& c = camera.backgroundColor;
    glClearColor(c.r, c.g, c.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clearFlags == CameraClearFlags::DepthOnly) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  CameraView cv = camera.view();
  float aspect = vp.width / vp.height;
  Mat4 view = Mat4::view(cv.position, cv.rotation);
  Mat4 viewProjection = Mat4::perspective(cv.fieldOfView, aspect, cv.nearPlane, cv.farPlane) * view;
  float ty = std::tan(cv.fieldOfView * mathf::deg2rad * 0.5f), tx = ty * aspect;
  float sx = 1 / std::sqrt(1 + tx * tx), sy = 1 / std::sqrt(1 + ty * ty);

  depthPassState();

  // The point lights nearest the camera.
  std::vector<const SceneLights::Point*> points;
  for (const auto& p : lights.points) points.push_back(&p);
  std::sort(points.begin(), points.end(), [&](auto* a, auto* b) {
    return (a->position - cv.position).sqrLength() - a->range * a->range <
           (b->position - cv.position).sqrLength() - b->range * b->range;
  });
  int count = std::min<int>(maxLights, static_cast<int>(points.size()));

  // Visible items by batch (mesh and texture), batches nearest first and each batch nearest
  // first, so the depth pass rejects most hidden pixels early.
  struct Visible {
    float depth;
    const GpuMesh* mesh;
    GLuint texture;
    const DrawItem* item;
  };
  // Items whose image is small are drawn from their shape's coarse mesh, large run-time-lit boxes
  // from the fine one: a copy of the item carries it (the depth and colour passes must draw the
  // same triangles).
  std::vector<DrawItem> coarse;
  coarse.reserve(items.size());
  float pixelsPerUnit = vp.height / (2 * ty);  // at unit distance
  std::vector<Visible> visible;
  visible.reserve(items.size());
  // A camera that leaves layers out may look through walls it does not draw: it sees every cell.
  CellCulling::View cells = m.cells && camera.cullingMask == -1
                                ? m.cells->look(viewProjection, cv.position, cv.nearPlane * std::sqrt(1 + tx * tx + ty * ty))
                                : CellCulling::View{};
  for (const DrawItem& item : items) {
    if (!camera.seesLayer(item.layer)) continue;
    Vec3 c = view.transformPoint(item.center);
    float r = item.radius;
    if (c.z + r < cv.nearPlane || c.z - r > cv.farPlane || (c.x - tx * c.z) * sx > r || (-c.x - tx * c.z) * sx > r ||
        (c.y - ty * c.z) * sy > r || (-c.y - ty * c.z) * sy > r) {
      ++stats.culled;
      continue;
    }
    if (!cells.sees(item.center, item.extent)) {
      ++stats.occluded;
      continue;
    }
    const DrawItem* shown = &item;
    const GpuMesh* variant = nullptr;
    if (item.mesh->coarse && r * pixelsPerUnit < kCoarsePixels * std::max(c.z, cv.nearPlane)) variant = item.mesh->coarse.get();
    else if (item.mesh->fine && !m.lightmapped(item) && secondLongestSide(item.model) >= kFineBoxSide)
      variant = item.mesh->fine.get();
    if (variant) {
      coarse.push_back(item);
      coarse.back().mesh = variant;
      shown = &coarse.back();
    }
    visible.push_back({c.z - r, shown->mesh, m.textureOf(item), shown});
  }
  std::sort(visible.begin(), visible.end(), [](const Visible& a, const Visible& b) { return a.depth < b.depth; });
  std::unordered_map<std::uint64_t, float> batchDepth;  // nearest depth of each batch
  auto key = [](const Visible& v) { return reinterpret_cast<std::uintptr_t>(v.mesh) * 31 + v.texture; };
  for (const Visible& v : visible) batchDepth.emplace(key(v), v.depth);
  std::stable_sort(visible.begin(), visible.end(), [&](const Visible& a, const Visible& b) {
    float da = batchDepth[key(a)], db = batchDepth[key(b)];
    if (da != db) return da < db;
    return std::tie(a.mesh, a.texture) < std::tie(b.mesh, b.texture);
  });
  std::vector<const DrawItem*> ordered;
  ordered.reserve(visible.size());
  for (const Visible& v : visible) ordered.push_back(v.item);

  // Depth first, then colour where the nearest surface is: a furnished room would otherwise shade
  // most of its pixels two or three times over. Only shapes of few triangles (walls, floors,
  // furniture) go into the depth pass: round ones cover few pixels for their many corners, which
  // software GL would work out twice. They write their depth in the colour pass instead.
  std::vector<const DrawItem*> occluders;
  occluders.reserve(ordered.size());
  for (const DrawItem* item : ordered)
    if (item->mesh->indexCount <= kOccluderIndices) occluders.push_back(item);
  m.uploadBatches(occluders, {}, false);
  glUseProgram(m.depthProgram);
  glUniformMatrix4fv(m.depthViewProjection, 1, GL_FALSE, viewProjection.m);
  for (const Batch& b : m.batches) m.drawBatch(b);
  stats.drawCalls += static_cast<int>(m.batches.size());
  colourPassState();
  // Colour in the reverse order: of surfaces that tie in depth (where two boxes meet), the last
  // drawn wins now, so this mostly keeps the one that was nearest first in the depth pass. Items
  // go by the lights that reach them, so each draw adds up only those; baked ones need none.
  std::reverse(ordered.begin(), ordered.end());
  std::vector<std::uint32_t> reaching;
  reaching.reserve(ordered.size());
  for (const DrawItem* item : ordered) reaching.push_back(m.lightmapped(*item) ? 0 : lightsReaching(*item, points, count));
  std::vector<std::size_t> byLights(ordered.size());
  for (std::size_t i = 0; i < byLights.size(); ++i) byLights[i] = i;
  std::stable_sort(byLights.begin(), byLights.end(), [&](std::size_t a, std::size_t b) { return reaching[a] < reaching[b]; });
  std::vector<const DrawItem*> colorOrder;
  std::vector<std::uint32_t> colorLights;
  colorOrder.reserve(ordered.size());
  colorLights.reserve(ordered.size());
  for (std::size_t i : byLights) {
    colorOrder.push_back(ordered[i]);
    colorLights.push_back(reaching[i]);
  }
  m.uploadBatches(colorOrder, colorLights, true);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, m.frameShadowTexture);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, m.lightmap);
  bool cameraSet[kMeshProgramKinds] = {};  // programs given this camera's uniforms
  for (const Batch& b : m.batches) {
    std::size_t kind = meshProgramKind(b.lightmapped, b.texture != 0);
    const MeshProgram* program = m.meshProgram(b.lightmapped, b.texture != 0);
    if (!program) continue;
    const MeshProgram& u = *program;
    glUseProgram(u.id);
    if (!cameraSet[kind]) {
      cameraSet[kind] = true;
      glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, viewProjection.m);
      if (b.lightmapped) {
        glUniform2f(u.lightmapSize, m.lightmapSize.x, m.lightmapSize.y);
        glUniform1f(u.lightmapRange, m.lightmapRange);
      } else {
        glUniformMatrix4fv(u.lightViewProjection, 1, GL_FALSE, m.lightViewProjection.m);
        glUniform3f(u.sky, lights.sky.r, lights.sky.g, lights.sky.b);
        glUniform3f(u.ground, lights.ground.r, lights.ground.g, lights.ground.b);
        glUniform3f(u.towardSun, lights.towardSun.x, lights.towardSun.y, lights.towardSun.z);
        glUniform3f(u.sun, lights.sun.r, lights.sun.g, lights.sun.b);
        glUniform1i(u.shadowed, m.shadowReady ? 1 : 0);
      }
    }
    if (!b.lightmapped) setPointLights(u, b.lights, points);
    if (b.texture) m.useTexture(0, b.texture);
    m.drawBatch(b);
  }
  stats.drawCalls += static_cast<int>(m.batches.size());
  glDepthFunc(GL_LESS);
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  m.frameDrawn = true;
  m.sceneDrawn = true;
}

void GlRenderer::draw2D(const Draw2DQueue& queue, RenderStats& stats) {
  Impl& m = *impl_;
  m.finishScene();
  glBindFramebuffer(GL_FRAMEBUFFER, m.frameTarget());
  m.frameDrawn = true;
  if (queue.batches().empty()) return;
  glViewport(0, 0, m.width, m.height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(m.program2D);
  // The queue's pixels are the screen's; the target may differ (high-density displays).
  Vec2 screen = queue.screenSize();
  Mat4 projection = Mat4::pixelOrtho(screen.x, screen.y);
  glUniformMatrix4fv(m.projection2D, 1, GL_FALSE, projection.m);
  glBindVertexArray(m.vao2D);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo2D);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(queue.vertices().size() * sizeof(Vertex2D)),
               queue.vertices().data(), GL_STREAM_DRAW);
  float sx = static_cast<float>(m.width) / screen.x, sy = static_cast<float>(m.height) / screen.y;
  for (const Draw2DQueue::Batch& b : queue.batches()) {
    if (b.clipped) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(std::floor(b.clip.x * sx)),
                static_cast<GLint>(std::floor(static_cast<float>(m.height) - (b.clip.y + b.clip.height) * sy)),
                static_cast<GLsizei>(std::ceil(b.clip.width * sx)), static_cast<GLsizei>(std::ceil(b.clip.height * sy)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    m.useTexture(0, b.texture.id);
    glDrawArrays(GL_TRIANGLES, b.first, b.count);
    stats.triangles2D += b.count / 3;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void GlRenderer::setCells(const CellCulling* cells) { impl_->cells = cells; }

bool GlRenderer::drawsIntoWindow() const { return !impl_->smoothing; }

void GlRenderer::blitToWindow() {
  Impl& m = *impl_;
  if (!m.fbo) return;  // drawn there
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, m.width, m.height, 0, 0, m.width, m.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, m.fbo);
}

bool GlRenderer::readFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) {
  Impl& m = *impl_;
  if (!m.frameDrawn) return false;
  width = m.width;
  height = m.height;
  rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m.frameTarget());
  if (!m.frameTarget()) glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // GL's rows run bottom first; images run top first.
  std::size_t row = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                     rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                     rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
  return true;
}


// ---- Warm-up ----------------------------------------------------------------------------------

void GlRenderer::setWarmupWait(std::function<void(WarmStage)> await) { impl_->warmWait = std::move(await); }

namespace {
// A plain image of the given size; a stand-in for a texture whose pixels do not matter.
PixelImage plainImage(int width, int height) {
  PixelImage image;
  image.width = width;
  image.height = height;
  image.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 200);
  return image;
}
}  // namespace

void GlRenderer::warmUp(const std::function<bool(WarmStage&)>& next,
                        const std::function<void(WarmStage)>& warmed) {
  Impl& m = *impl_;
  constexpr int kWidth = 64, kHeight = 36, kInsetWidth = 16, kInsetHeight = 9;
  beginFrame(kWidth, kHeight);
  // One box in front of the view, drawn by the passes' own batch code.
  const GpuMesh* box = m.mesh("box");
  if (!box) return;
  Instance in{};
  in.model[0] = in.model[5] = in.model[10] = 0.5f;
  in.model[15] = 1;
  in.normal[0] = in.normal[4] = in.normal[8] = 1;
  std::fill(in.color, in.color + 4, 1.0f);
  m.instances.assign(1, in);
  Mat4 identity;
  auto draw = [&](bool baked, GLuint texture) { m.drawBatch({box, texture, baked, 0, 0, 1}); };
  Impl::InsetView& inset = m.insets[nullptr];  // released with the renderer
  m.makeInsetTarget(inset, kInsetWidth, kInsetHeight);
  // Into the 3D image (or the window) and into an inset view's image, as drawView does.
  auto views = [&](const std::function<void()>& drawInView) {
    GLuint targets[2] = {m.cameraTarget(), inset.fbo};
    GLsizei sizes[2][2] = {{m.sceneWidth, m.sceneHeight}, {kInsetWidth, kInsetHeight}};
    for (int t = 0; t < 2; ++t) {
      glBindFramebuffer(GL_FRAMEBUFFER, targets[t]);
      glViewport(0, 0, sizes[t][0], sizes[t][1]);
      glScissor(0, 0, sizes[t][0], sizes[t][1]);
      glEnable(GL_SCISSOR_TEST);
      Impl::depthPassState();
      drawInView();
    }
    glDisable(GL_SCISSOR_TEST);
  };
  // Stand-ins for a tiling texture and the lightmap: made the same way, they draw with the same
  // programs (their sizes do not change those).
  GLuint tile = m.uploadTexture(plainImage(4, 4), true);
  GLuint lightmap = m.uploadTexture(plainImage(4, 4), false);
  auto meshes = [&](bool baked, bool textured) {
    const MeshProgram* program = m.meshProgram(baked, textured);
    if (!program) return;
    views([&] {
      Impl::colourPassState();
      glUseProgram(program->id);
      glUniformMatrix4fv(program->viewProjection, 1, GL_FALSE, identity.m);
      m.useTexture(1, m.staticShadowTexture);
      m.useTexture(2, lightmap);
      if (textured) m.useTexture(0, tile);
      draw(baked, textured ? tile : 0);
    });
  };

  for (WarmStage stage; next(stage);) {
    switch (stage) {
      case WarmStage::Depth:  // the sun's map, then a camera's depth pass
        if (!m.ensureDepthProgram()) break;
        glUseProgram(m.depthProgram);
        glUniformMatrix4fv(m.depthViewProjection, 1, GL_FALSE, identity.m);
        glBindFramebuffer(GL_FRAMEBUFFER, m.staticShadowFbo);
        Impl::shadowState();
        draw(false, 0);
        glDisable(GL_POLYGON_OFFSET_FILL);
        views([&] { draw(false, 0); });
        break;
      case WarmStage::Lit: meshes(false, false); break;
      case WarmStage::Enlarge:  // the inset's copy over the main view, the 3D image into the frame
        glBindFramebuffer(GL_READ_FRAMEBUFFER, inset.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m.cameraTarget());
        glBlitFramebuffer(0, 0, kInsetWidth, kInsetHeight, 0, 0, kInsetWidth, kInsetHeight, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        m.sceneDrawn = true;
        m.finishScene();
        blitToWindow();
        break;
      case WarmStage::LitTextured: meshes(false, true); break;
      case WarmStage::BakedTextured: meshes(true, true); break;
      case WarmStage::Baked: meshes(true, false); break;
      case WarmStage::Count: break;
    }
    glFinish();
    warmed(stage);
  }
  glDeleteTextures(1, &tile);
  glDeleteTextures(1, &lightmap);
}

}  // namespace engine
