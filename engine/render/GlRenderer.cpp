#include "engine/render/GlRenderer.h"

#include <epoxy/gl.h>
#include <stb_image.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <tuple>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Render.h"

namespace engine {

// ---- Shaders ----------------------------------------------------------------------------------
// One source for desktop GL 3.3 core and GLES 3.00: the version line (and the default precision
// that GLES needs) is put in front at load time. No desktop-only features below it.
namespace {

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
layout(location = 11) in vec3 iEmissive;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
// The same position as the depth pass, to the bit, so the colour pass's depth test matches it.
invariant gl_Position;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;
out vec4 vColor;
out vec3 vEmissive;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
  vUv = aUv;
  vColor = iColor;
  vEmissive = iEmissive;
  vShadow = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
}
)";

const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
in vec4 vColor;
in vec3 vEmissive;
out vec4 fragColor;
uniform sampler2D uTexture;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uTowardSun;
uniform vec3 uSun;
uniform int uShadowed;
uniform highp sampler2DShadow uShadowMap;
// The point lights that reach the object, a count fixed per program: a loop of known length
// unrolls, which software GL runs much faster than one that stops early.
#if POINT_LIGHTS > 0
uniform vec4 uPointPositionInverseRange[POINT_LIGHTS];
uniform vec3 uPointColor[POINT_LIGHTS];
#endif

float sunShadow(vec3 normal) {
  if (uShadowed == 0) return 1.0;
  vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float slope = 1.0 - clamp(dot(normal, uTowardSun), 0.0, 1.0);
  p.z -= 0.0015 + 0.004 * slope;
  // Linear filtering of the comparison gives a 2x2 soft edge in one lookup.
  return texture(uShadowMap, p);
}

void main() {
  vec3 n = normalize(vNormal);
#ifdef TEXTURED
  vec4 base = vColor * texture(uTexture, vUv);
#else
  vec4 base = vColor;
#endif
  vec3 light = mix(uGround, uSky, n.y * 0.5 + 0.5);
  light += uSun * max(dot(n, uTowardSun), 0.0) * sunShadow(n);
#if POINT_LIGHTS > 0
  for (int i = 0; i < POINT_LIGHTS; ++i) {
    // One square root and one division per light: software GL runs this for every pixel.
    vec3 toLight = uPointPositionInverseRange[i].xyz - vWorld;
    float d = sqrt(dot(toLight, toLight));
    float fade = clamp(1.0 - d * uPointPositionInverseRange[i].w, 0.0, 1.0);
    light += uPointColor[i] * (fade * fade * max(dot(n, toLight), 0.0) / max(d, 0.0001));
  }
#endif
  fragColor = vec4(base.rgb * light + vEmissive, base.a);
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
constexpr int kFramesToRest = 30;  // a caster still for this long is drawn into the static shadow map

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

// `defines` go in front of the fragment shader's body.
GLuint link(const char* vertex, const char* fragment, bool gles, std::string& error, const char* defines = "") {
  GLuint v = compile(GL_VERTEX_SHADER, vertex, gles, "", error);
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

// A mesh program and its uniform locations.
struct MeshProgram {
  GLuint id = 0;
  GLint viewProjection, lightViewProjection, sky, ground, towardSun, sun, shadowed, pointPositionInverseRange, pointColor;
};

Mat4 ortho(float halfWidth, float halfHeight, float nearPlane, float farPlane) {
  Mat4 r;
  r.at(0, 0) = 1 / halfWidth;
  r.at(1, 1) = 1 / halfHeight;
  r.at(2, 2) = 2 / (farPlane - nearPlane);
  r.at(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
  return r;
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

}  // namespace

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ebo = 0;
  GLsizei indexCount = 0;
  Vec3 boundsCenter;
  float boundsRadius = 0;
};

// What the shaders read per instance (locations 3 to 11).
struct Instance {
  float model[16];
  float normal[9];
  float color[4];
  float emissive[3];
};

// A run of the instance buffer drawn in one call.
struct Batch {
  const GpuMesh* mesh;
  GLuint texture;
  std::uint32_t lights;  // the camera's point lights that reach its items, one bit each
  std::size_t first, count;
};

struct GlRenderer::Impl {
  Engine& engine;
  // By texturing and number of point lights (meshProgram()); untextured materials, most of a
  // room, skip the texture fetch.
  std::vector<MeshProgram> meshPrograms;
  GLuint depthProgram = 0, program2D = 0;
  GLint depthViewProjection = -1, projection2D = -1;
  GLuint white = 0;
  // Frame target.
  GLuint fbo = 0, colorBuffer = 0, depthBuffer = 0;
  int width = 0, height = 0;
  bool frameDrawn = false;
  // Shadow map.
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
  // How many frames each caster has kept its pose: things at rest (furniture, a door between
  // uses) join the static map too, as do objects marked static at once.
  struct Rest {
    Mat4 model;
    int frames;
  };
  std::unordered_map<const MeshRenderer*, Rest> resting, restingNext;
  // 2D.
  GLuint vao2D = 0, vbo2D = 0;
  // Per-instance data of the pass being drawn.
  GLuint instanceBuffer = 0;
  std::vector<Instance> instances;
  std::vector<Batch> batches;
  // Assets by name; a null entry remembers a file that failed (reported once).
  std::unordered_map<std::string, std::unique_ptr<GpuMesh>> meshes;
  std::unordered_map<std::string, GLuint> fileTextures;

  explicit Impl(Engine& e) : engine(e) {}

  const GpuMesh* mesh(const std::string& name);
  GLuint fileTexture(const std::string& name);
  GLuint textureOf(const DrawItem& item) {
    GLuint t = item.renderer->runtimeTexture().id;
    const Material& mat = item.renderer->material;
    return t || !mat.texture ? t : fileTexture(mat.texture.name);
  }
  std::size_t meshProgram(bool textured, int pointLights) const {
    return static_cast<std::size_t>(textured) * (kMaxPointLights + 1) + static_cast<std::size_t>(pointLights);
  }
  // Fills the instance buffer with the items in order and cuts it into `batches`, runs of the
  // same mesh (and texture and lights, when `forColor`). `lights` has one entry per item, or none.
  void uploadBatches(const std::vector<const DrawItem*>& items, const std::vector<std::uint32_t>& lights, bool forColor);
  void drawBatch(const Batch& batch);
  // A depth texture of the shadow map's size that the shaders can compare against, and its target.
  bool makeShadowTarget(GLuint& texture, GLuint& target);
  void drawCasters(const std::vector<const DrawItem*>& casters, RenderStats& stats);
  void useTexture(GLuint unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture ? texture : white);
  }
};

GlRenderer::GlRenderer(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}

GlRenderer::~GlRenderer() {
  Impl& m = *impl_;
  for (auto& [name, mesh] : m.meshes)
    if (mesh) {
      glDeleteVertexArrays(1, &mesh->vao);
      glDeleteBuffers(1, &mesh->vbo);
      glDeleteBuffers(1, &mesh->ebo);
    }
  for (auto& [name, t] : m.fileTextures)
    if (t) glDeleteTextures(1, &t);
  glDeleteTextures(1, &m.white);
  glDeleteTextures(1, &m.shadowTexture);
  glDeleteFramebuffers(1, &m.shadowFbo);
  glDeleteTextures(1, &m.staticShadowTexture);
  glDeleteFramebuffers(1, &m.staticShadowFbo);
  glDeleteFramebuffers(1, &m.fbo);
  glDeleteRenderbuffers(1, &m.colorBuffer);
  glDeleteRenderbuffers(1, &m.depthBuffer);
  glDeleteVertexArrays(1, &m.vao2D);
  glDeleteBuffers(1, &m.vbo2D);
  glDeleteBuffers(1, &m.instanceBuffer);
  for (const MeshProgram& p : m.meshPrograms) glDeleteProgram(p.id);
  glDeleteProgram(m.depthProgram);
  glDeleteProgram(m.program2D);
}

bool GlRenderer::init(bool gles, std::string& error) {
  Impl& m = *impl_;
  for (bool textured : {false, true})
    for (int lights = 0; lights <= kMaxPointLights; ++lights) {
      std::string defines = (textured ? "#define TEXTURED\n" : "") + std::string("#define POINT_LIGHTS ") +
                            std::to_string(lights) + "\n";
      GLuint p = link(kMeshVertex, kMeshFragment, gles, error, defines.c_str());
      if (!p) return false;
      auto u = [p](const char* name) { return glGetUniformLocation(p, name); };
      m.meshPrograms.push_back({p, u("uViewProjection"), u("uLightViewProjection"), u("uSky"), u("uGround"),
                                u("uTowardSun"), u("uSun"), u("uShadowed"), u("uPointPositionInverseRange"),
                                u("uPointColor")});
      glUseProgram(p);
      glUniform1i(u("uTexture"), 0);
      glUniform1i(u("uShadowMap"), 1);
    }
  m.depthProgram = link(kDepthVertex, kDepthFragment, gles, error);
  m.program2D = m.depthProgram ? link(k2DVertex, k2DFragment, gles, error) : 0;
  if (!m.program2D) return false;

  m.depthViewProjection = glGetUniformLocation(m.depthProgram, "uViewProjection");
  m.projection2D = glGetUniformLocation(m.program2D, "uProjection");
  glUseProgram(m.program2D);
  glUniform1i(glGetUniformLocation(m.program2D, "uTexture"), 0);

  const std::uint8_t white[4] = {255, 255, 255, 255};
  m.white = create(1, 1, white).id;

  if (!m.makeShadowTarget(m.shadowTexture, m.shadowFbo) || !m.makeShadowTarget(m.staticShadowTexture, m.staticShadowFbo)) {
    error = "the shadow map target is not supported";
    return false;
  }

  glGenBuffers(1, &m.instanceBuffer);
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
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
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
      engine.log().write("render: mesh '" + name + "': " + (why.empty() ? error : why));
      meshes[name] = nullptr;
      return nullptr;
    }
  }
  auto g = std::make_unique<GpuMesh>();
  glGenVertexArrays(1, &g->vao);
  glGenBuffers(1, &g->vbo);
  glGenBuffers(1, &g->ebo);
  glBindVertexArray(g->vao);
  glBindBuffer(GL_ARRAY_BUFFER, g->vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g->ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  glBindVertexArray(0);
  g->indexCount = static_cast<GLsizei>(data.indices.size());
  g->boundsCenter = data.boundsCenter;
  g->boundsRadius = data.boundsRadius;
  return (meshes[name] = std::move(g)).get();
}

GLuint GlRenderer::Impl::fileTexture(const std::string& name) {
  auto it = fileTextures.find(name);
  if (it != fileTextures.end()) return it->second;
  GLuint id = 0;
  std::string why = checkAssetFile(engine.assetDir(), "textures", name);
  int w = 0, h = 0, channels = 0;
  std::string path = engine.assetDir() + "/textures/" + name;
  stbi_uc* pixels = why.empty() ? stbi_load(path.c_str(), &w, &h, &channels, 4) : nullptr;
  if (pixels) {
    glGenTextures(1, &id);
    glActiveTexture(GL_TEXTURE0);  // unit 1 holds the shadow map while a camera draws
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    stbi_image_free(pixels);
  } else {
    engine.log().write("render: texture '" + path + "': " + (why.empty() ? stbi_failure_reason() : why));
  }
  fileTextures[name] = id;
  return id;
}

void GlRenderer::forgetSceneAssets() {
  impl_->staticShadowValid = false;  // its meshes may go
  // Built-in meshes stay; files may have changed between scenes, failures are reported afresh.
  for (auto it = impl_->fileTextures.begin(); it != impl_->fileTextures.end();) {
    if (it->second) glDeleteTextures(1, &it->second);
    it = impl_->fileTextures.erase(it);
  }
  for (auto it = impl_->meshes.begin(); it != impl_->meshes.end();) {
    if (isBuiltinMesh(it->first)) {
      ++it;
      continue;
    }
    if (it->second) {
      glDeleteVertexArrays(1, &it->second->vao);
      glDeleteBuffers(1, &it->second->vbo);
      glDeleteBuffers(1, &it->second->ebo);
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

void GlRenderer::beginFrame(int width, int height) {
  Impl& m = *impl_;
  if (width != m.width || height != m.height || !m.fbo) {
    if (!m.fbo) {
      glGenFramebuffers(1, &m.fbo);
      glGenRenderbuffers(1, &m.colorBuffer);
      glGenRenderbuffers(1, &m.depthBuffer);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, m.colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, m.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, m.fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m.colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m.depthBuffer);
    m.width = width;
    m.height = height;
    m.frameDrawn = false;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, m.fbo);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  m.shadowReady = false;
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
    std::uint32_t reaching = lights.empty() ? 0 : lights[i];
    if (batches.empty() || batches.back().mesh != item.mesh || batches.back().texture != texture ||
        batches.back().lights != reaching)
      batches.push_back({item.mesh, texture, reaching, i, 0});
    ++batches.back().count;
    const Material& mat = item.renderer->material;
    Instance in;
    std::copy(item.model.m, item.model.m + 16, in.model);
    for (int c = 0; c < 3; ++c)
      for (int r = 0; r < 3; ++r) in.normal[c * 3 + r] = item.normalMatrix.at(r, c);
    in.color[0] = mat.color.r;
    in.color[1] = mat.color.g;
    in.color[2] = mat.color.b;
    in.color[3] = mat.color.a;
    in.emissive[0] = mat.emissive.r;
    in.emissive[1] = mat.emissive.g;
    in.emissive[2] = mat.emissive.b;
    instances.push_back(in);
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)), instances.data(),
               GL_STREAM_DRAW);
}

void GlRenderer::Impl::drawBatch(const Batch& batch) {
  glBindVertexArray(batch.mesh->vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  std::size_t base = batch.first * sizeof(Instance);
  auto attribute = [base](GLuint location, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(base + offset));
    glVertexAttribDivisor(location, 1);
  };
  for (GLuint c = 0; c < 4; ++c) attribute(3 + c, 4, offsetof(Instance, model) + c * 4 * sizeof(float));
  for (GLuint c = 0; c < 3; ++c) attribute(7 + c, 3, offsetof(Instance, normal) + c * 3 * sizeof(float));
  attribute(10, 4, offsetof(Instance, color));
  attribute(11, 3, offsetof(Instance, emissive));
  glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(batch.count));
}

void GlRenderer::shadowPass(const std::vector<DrawItem>& items, const SceneLights& lights, RenderStats& stats) {
  Impl& m = *impl_;
  if (!lights.hasSun || !lights.shadows || items.empty()) return;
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

  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);  // thin one-sided walls still cast
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  glUseProgram(m.depthProgram);
  glUniformMatrix4fv(m.depthViewProjection, 1, GL_FALSE, m.lightViewProjection.m);

  // Most casters stand still: they are drawn into a map of their own only when one of them or the
  // sun's view changes. Each frame starts from a copy of that and adds the moving ones.
  std::vector<const DrawItem*> staticCasters, movingCasters;
  std::vector<Impl::CasterPose> staticPoses;
  m.restingNext.clear();
  for (const DrawItem& item : items) {
    if (!item.renderer->castShadows) continue;
    auto was = m.resting.find(item.renderer);
    bool samePose = was != m.resting.end() && std::equal(item.model.m, item.model.m + 16, was->second.model.m);
    int still = samePose ? std::min(was->second.frames + 1, kFramesToRest) : 0;
    m.restingNext[item.renderer] = {item.model, still};
    if (item.renderer->gameObject().isStatic() || still == kFramesToRest) {
      staticCasters.push_back(&item);
      staticPoses.push_back({item.mesh, item.model});
    } else {
      movingCasters.push_back(&item);
    }
  }
  std::swap(m.resting, m.restingNext);
  bool sameView = std::equal(m.lightViewProjection.m, m.lightViewProjection.m + 16, m.staticLightViewProjection.m);
  if (!m.staticShadowValid || !sameView || staticPoses != m.staticCasters) {
    glBindFramebuffer(GL_FRAMEBUFFER, m.staticShadowFbo);
    glClear(GL_DEPTH_BUFFER_BIT);
    m.drawCasters(staticCasters, stats);
    m.staticCasters = std::move(staticPoses);
    m.staticLightViewProjection = m.lightViewProjection;
    m.staticShadowValid = true;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m.staticShadowFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m.shadowFbo);
  glBlitFramebuffer(0, 0, kShadowMapSize, kShadowMapSize, 0, 0, kShadowMapSize, kShadowMapSize, GL_DEPTH_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, m.shadowFbo);
  m.drawCasters(movingCasters, stats);
  glDisable(GL_POLYGON_OFFSET_FILL);
  m.shadowReady = true;
  glBindFramebuffer(GL_FRAMEBUFFER, m.fbo);
}

void GlRenderer::Impl::drawCasters(const std::vector<const DrawItem*>& casters, RenderStats& stats) {
  std::vector<const DrawItem*> byMesh = casters;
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
  if (n == 0) return;
  glUniform4fv(program.pointPositionInverseRange, n, positionInverseRange);
  glUniform3fv(program.pointColor, n, colors);
}

}  // namespace

void GlRenderer::drawCamera(const Camera& camera, const std::vector<DrawItem>& items, const SceneLights& lights,
                            RenderStats& stats) {
  Impl& m = *impl_;
  Rect vp = viewportPixels(camera.rect, {static_cast<float>(m.width), static_cast<float>(m.height)});
  if (vp.width < 1 || vp.height < 1) return;
  ++stats.cameras;
  auto x = static_cast<GLint>(vp.x), y = static_cast<GLint>(vp.y);
  auto w = static_cast<GLsizei>(vp.width), h = static_cast<GLsizei>(vp.height);
  glBindFramebuffer(GL_FRAMEBUFFER, m.fbo);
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

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  glDisable(GL_BLEND);

  // The point lights nearest the camera.
  std::vector<const SceneLights::Point*> points;
  for (const auto& p : lights.points) points.push_back(&p);
  std::sort(points.begin(), points.end(), [&](auto* a, auto* b) {
    return (a->position - cv.position).sqrLength() - a->range * a->range <
           (b->position - cv.position).sqrLength() - b->range * b->range;
  });
  int count = std::min<int>(kMaxPointLights, static_cast<int>(points.size()));

  // Visible items by batch (mesh and texture), batches nearest first and each batch nearest
  // first, so the depth pass rejects most hidden pixels early.
  struct Visible {
    float depth;
    const GpuMesh* mesh;
    GLuint texture;
    const DrawItem* item;
  };
  std::vector<Visible> visible;
  visible.reserve(items.size());
  for (const DrawItem& item : items) {
    if (!camera.seesLayer(item.layer)) continue;
    Vec3 c = view.transformPoint(item.center);
    float r = item.radius;
    if (c.z + r < cv.nearPlane || c.z - r > cv.farPlane || (c.x - tx * c.z) * sx > r || (-c.x - tx * c.z) * sx > r ||
        (c.y - ty * c.z) * sy > r || (-c.y - ty * c.z) * sy > r) {
      ++stats.culled;
      continue;
    }
    visible.push_back({c.z - r, item.mesh, m.textureOf(item), &item});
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
  // most of its pixels two or three times over.
  m.uploadBatches(ordered, {}, false);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glUseProgram(m.depthProgram);
  glUniformMatrix4fv(m.depthViewProjection, 1, GL_FALSE, viewProjection.m);
  for (const Batch& b : m.batches) m.drawBatch(b);
  stats.drawCalls += static_cast<int>(m.batches.size());
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  // Colour in the reverse order: of surfaces that tie in depth (where two boxes meet), the last
  // drawn wins now, so this mostly keeps the one that was nearest first in the depth pass. Items
  // go by the lights that reach them, so each draw adds up only those.
  std::reverse(ordered.begin(), ordered.end());
  std::vector<std::uint32_t> reaching;
  reaching.reserve(ordered.size());
  for (const DrawItem* item : ordered) reaching.push_back(lightsReaching(*item, points, count));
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
  glBindTexture(GL_TEXTURE_2D, m.shadowTexture);
  std::vector<bool> cameraSet(m.meshPrograms.size(), false);  // programs given this camera's uniforms
  for (const Batch& b : m.batches) {
    std::size_t index = m.meshProgram(b.texture != 0, std::popcount(b.lights));
    const MeshProgram& u = m.meshPrograms[index];
    glUseProgram(u.id);
    if (!cameraSet[index]) {
      cameraSet[index] = true;
      glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, viewProjection.m);
      glUniformMatrix4fv(u.lightViewProjection, 1, GL_FALSE, m.lightViewProjection.m);
      glUniform3f(u.sky, lights.sky.r, lights.sky.g, lights.sky.b);
      glUniform3f(u.ground, lights.ground.r, lights.ground.g, lights.ground.b);
      glUniform3f(u.towardSun, lights.towardSun.x, lights.towardSun.y, lights.towardSun.z);
      glUniform3f(u.sun, lights.sun.r, lights.sun.g, lights.sun.b);
      glUniform1i(u.shadowed, m.shadowReady ? 1 : 0);
    }
    setPointLights(u, b.lights, points);
    if (b.texture) m.useTexture(0, b.texture);
    m.drawBatch(b);
  }
  stats.drawCalls += static_cast<int>(m.batches.size());
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  m.frameDrawn = true;
}

void GlRenderer::draw2D(const Draw2DQueue& queue, RenderStats& stats) {
  Impl& m = *impl_;
  glBindFramebuffer(GL_FRAMEBUFFER, m.fbo);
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

void GlRenderer::blitToWindow() {
  Impl& m = *impl_;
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
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m.fbo);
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

}  // namespace engine
