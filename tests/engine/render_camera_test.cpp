// Camera maths, built-in and file meshes, and the renderer's scene data, without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Draw2DQueue.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Render.h"
#include "engine/scene/SceneLoader.h"

namespace {

using engine::CameraView;
using engine::Quat;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kScreen{1280, 720};

void expectNear(Vec3 a, Vec3 b, float tolerance, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST(RenderCameraMath, ViewportRectanglesInPixels) {
  struct Case {
    Rect normalised, pixels;
  } cases[] = {
      {{0, 0, 1, 1}, {0, 0, 1280, 720}},
      {{0.75f, 0.75f, 0.25f, 0.25f}, {960, 540, 320, 180}},  // top-right corner (origin bottom-left)
      {{-0.5f, 0.5f, 1, 1}, {0, 360, 640, 360}},            // clamped to the screen
      {{0.2f, 0.2f, 0, 0.5f}, {256, 144, 0, 360}},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::viewportPixels(c.normalised, kScreen), c.pixels);
}

TEST(RenderCameraMath, RaysThroughPixelsFollowTheViewAndRoundTrip) {
  CameraView cam;
  cam.position = {1, 2, 3};
  cam.rotation = Quat::euler(20, 35, 0);
  cam.fieldOfView = 60;

  // The centre pixel looks straight ahead; the top edge's middle is half the field of view up.
  engine::ScreenRay centre = engine::screenPointToRay(cam, {640, 360}, kScreen);
  expectNear(centre.direction, cam.rotation * Vec3::forward(), 1e-4f, "centre");
  engine::ScreenRay top = engine::screenPointToRay(cam, {640, 0}, kScreen);
  EXPECT_NEAR(Vec3::angle(top.direction, centre.direction), 30, 1e-2f);
  EXPECT_GT(Vec3::dot(top.direction, cam.rotation * Vec3::up()), 0) << "pixel rows run down";
  engine::ScreenRay left = engine::screenPointToRay(cam, {0, 360}, kScreen);
  EXPECT_LT(Vec3::dot(left.direction, cam.rotation * Vec3::right()), 0);

  // A picture-in-picture camera: its own centre pixel looks ahead, and points project back to
  // the pixels their rays came from.
  cam.viewport = {0.7f, 0.6f, 0.25f, 0.3f};
  Rect vp = engine::viewportPixels(cam.viewport, kScreen);
  Vec2 pipCentre{vp.x + vp.width / 2, kScreen.y - (vp.y + vp.height / 2)};
  expectNear(engine::screenPointToRay(cam, pipCentre, kScreen).direction, cam.rotation * Vec3::forward(), 1e-4f,
             "picture-in-picture centre");
  for (Vec2 pixel : {Vec2{900, 100}, Vec2{1200, 250}, Vec2{10, 700}}) {
    engine::ScreenRay ray = engine::screenPointToRay(cam, pixel, kScreen);
    Vec3 back = engine::worldToScreenPoint(cam, ray.pointAt(7), kScreen);
    EXPECT_NEAR(back.x, pixel.x, 0.01f);
    EXPECT_NEAR(back.y, pixel.y, 0.01f);
    EXPECT_GT(back.z, cam.nearPlane);
  }
  EXPECT_LT(engine::worldToScreenPoint(cam, cam.position - cam.rotation * Vec3::forward(), kScreen).z, 0)
      << "a point behind the camera";
}

TEST(RenderCameraMath, MatricesAgreeWithTheRayMaths) {
  // What GL draws (view, then perspective) lands where worldToScreenPoint says.
  CameraView cam;
  cam.position = {-2, 1, 0.5f};
  cam.rotation = Quat::euler(-10, 120, 0);
  engine::Mat4 vp = engine::Mat4::perspective(cam.fieldOfView, kScreen.x / kScreen.y, cam.nearPlane, cam.farPlane) *
                    engine::Mat4::view(cam.position, cam.rotation);
  Vec3 world = cam.position + cam.rotation * Vec3{0.7f, -0.4f, 4};
  Vec3 ndc = vp.transformPoint(world);
  Vec3 pixel = engine::worldToScreenPoint(cam, world, kScreen);
  EXPECT_NEAR((ndc.x + 1) / 2 * kScreen.x, pixel.x, 0.01f);
  EXPECT_NEAR((1 - ndc.y) / 2 * kScreen.y, pixel.y, 0.01f);
  EXPECT_GT(ndc.z, -1);
  EXPECT_LT(ndc.z, 1);
}

// Front faces must be counter-clockwise on screen (GL's default) for back-face culling to keep
// what faces the camera. Checked through the same matrices the renderer uses.
TEST(RenderMesh, BuiltinShapesFaceOutwardOnScreen) {
  const Vec3 eye{0.3f, 0.8f, -6};
  engine::Mat4 viewProjection = engine::Mat4::perspective(60, 1, 0.1f, 100) * engine::Mat4::view(eye, {});
  // Each shape as drawn normally and coarse, and the box cut into cells for large faces.
  std::vector<std::tuple<std::string, const char*, engine::MeshData>> shapes;
  for (bool coarse : {false, true})
    for (const std::string& name : engine::builtinMeshNames())
      shapes.emplace_back(name, coarse ? "coarse" : "normal", engine::makeBuiltinMesh(name, coarse));
  shapes.emplace_back("box", "cut into cells", engine::makeFineBox(4));
  for (const auto& [name, variant, m] : shapes) {
    SCOPED_TRACE(variant);
    ASSERT_FALSE(m.indices.empty()) << name;
    if (std::string(variant) == "coarse" && engine::hasCoarseBuiltinMesh(name)) {
      EXPECT_LE(m.indices.size() * 2, engine::makeBuiltinMesh(name).indices.size()) << name << ": not much coarser";
    }
    int front = 0;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
      Vec3 w[3], p[3];
      for (int i = 0; i < 3; ++i) {
        w[i] = m.vertices[m.indices[t + i]].position;
        p[i] = viewProjection.transformPoint(w[i]);
      }
      float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
      // Every shape is convex around its centre except the plane, whose outside is up.
      Vec3 centre = (w[0] + w[1] + w[2]) / 3;
      Vec3 outward = name == "plane" ? Vec3::up() : centre;
      Vec3 n = Vec3::cross(w[1] - w[0], w[2] - w[0]);
      if (Vec3::dot(n, outward) < 0) n = -n;
      float facing = Vec3::dot(n, eye - centre);
      if (std::fabs(area) < 1e-7f || std::fabs(facing) < 1e-5f) continue;  // seen edge-on
      EXPECT_EQ(area > 0, facing > 0) << name << " triangle " << t / 3;
      front += facing > 0;
    }
    EXPECT_GT(front, 0) << name;
    for (const auto& v : m.vertices) EXPECT_LE(Vec3::distance(v.position, m.boundsCenter), m.boundsRadius + 1e-4f);
  }
  // The cut box is the same box: every corner on its surface, the same bounds, and 16 cells a face.
  engine::MeshData box = engine::makeBuiltinMesh("box"), cut = engine::makeFineBox(4);
  EXPECT_EQ(cut.indices.size(), box.indices.size() * 16);
  EXPECT_NEAR(cut.boundsRadius, box.boundsRadius, 1e-5f);
  for (const auto& v : cut.vertices) {
    float outermost = std::max({std::fabs(v.position.x), std::fabs(v.position.y), std::fabs(v.position.z)});
    EXPECT_NEAR(outermost, 0.5f, 1e-5f);
    EXPECT_NEAR(Vec3::dot(v.position, v.normal), 0.5f, 1e-5f) << "a corner off its face";
  }
  EXPECT_TRUE(engine::makeBuiltinMesh("teapot").indices.empty());
}

TEST(RenderMesh, ObjFilesAreMirroredIntoTheEngineSpaceAndErrorsNameTheFile) {
  engine::MeshData m;
  std::string error;
  ASSERT_TRUE(engine::loadObjMesh(PRANKHOUSE_TEST_FIXTURES "/render/models/wedge.obj", m, error)) << error;
  EXPECT_EQ(m.indices.size(), 6u) << "the quad is split into two triangles";
  // The quad faces +Z in the file's right-handed space; mirrored, its normal still points to +Z
  // and its corner x = 1 lands at x = -1.
  for (const auto& v : m.vertices) {
    expectNear(v.normal, {0, 0, 1}, 1e-5f, "computed normal");
    EXPECT_LE(v.position.x, 0);
  }

  for (const char* file : {"/render/models/broken.obj", "/render/models/none.obj"}) {
    std::string path = std::string(PRANKHOUSE_TEST_FIXTURES) + file;
    EXPECT_FALSE(engine::loadObjMesh(path, m, error)) << file;
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
}

engine::EngineOptions fixtureOptions() {
  engine::EngineOptions o;
  o.assetDir = PRANKHOUSE_TEST_FIXTURES "/render";
  o.strictScenes = true;
  return o;
}

TEST(RenderSceneData, BadMeshAndTextureNamesAreReportedWithTheirPlace) {
  engine::Engine e(fixtureOptions());
  engine::registerRenderTypes(e.types());
  engine::SceneReport report;
  EXPECT_FALSE(e.loadSceneNow("BadAssets", report));
  std::string text = report.text();
  struct Expect {
    const char* where;
    const char* says;
  } expected[] = {
      {"/objects/0/components/0/mesh", "did you mean 'box'"},
      {"/objects/1/components/0/mesh", "models/missing.obj"},
      {"/objects/2/components/0/material/texture", "leaves the textures/ folder"},
      {"/objects/3/components/0/material/texture", "textures/nowhere.png"},
  };
  ASSERT_EQ(report.issues.size(), std::size(expected)) << text;
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(report.issues[i].where, expected[i].where) << text;
    EXPECT_NE(report.issues[i].message.find(expected[i].says), std::string::npos) << report.issues[i].message;
  }
}

TEST(RenderHeadless, KeepsItsServicesWithoutAWindow) {
  engine::Engine e(fixtureOptions());
  engine::registerRenderTypes(e.types());
  engine::RenderSystem& render = engine::installRenderer(e, {.headless = true});
  EXPECT_FALSE(render.hasWindow());
  engine::Draw2D* draw = e.service<engine::Draw2D>();
  ASSERT_TRUE(draw);
  EXPECT_EQ(draw->screenSize(), (Vec2{1280, 720}));
  const std::uint8_t pixel[4] = {1, 2, 3, 4};
  engine::TextureHandle a = draw->createTexture(1, 1, pixel), b = draw->createTexture(1, 1, pixel);
  EXPECT_TRUE(a);
  EXPECT_NE(a, b);
  EXPECT_FALSE(draw->createTexture(0, 4, nullptr)) << "an empty texture is no texture";

  // The main camera is the enabled one on the object tagged "MainCamera".
  engine::SceneObject* other = e.createObject("Other");
  other->addComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(e), nullptr);
  engine::SceneObject* tagged = e.createObject("Main");
  tagged->setTag("MainCamera");
  auto* main = tagged->addComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::main(e), main);
  main->setEnabled(false);
  EXPECT_EQ(engine::Camera::main(e), nullptr);

  e.frame(1 / 60.f);
  EXPECT_FALSE(render.saveScreenshot("/tmp/prankhouse_headless.png")) << "no frame without a window";
  EXPECT_TRUE(e.log().contains("no frame has been drawn"));
}

// Triangles with no alpha at any corner are left out of the 2D layer; the others keep their order.
TEST(Render2DQueue, LeavesOutTrianglesWithNoAlpha) {
  engine::CountingTextureStore store;
  engine::Draw2DQueue queue(store, kScreen);
  auto tri = [](float alpha0, float alpha12) {
    std::vector<engine::Vertex2D> v(3);
    for (int i = 0; i < 3; ++i) v[static_cast<std::size_t>(i)] = {{static_cast<float>(i), 0}, {}, {1, 1, 1, i ? alpha12 : alpha0}};
    return v;
  };
  auto faded = tri(0, 0), visible = tri(0.5f, 0.5f), oneCorner = tri(0.2f, 0);
  queue.drawTriangles(faded.data(), 3, {});
  EXPECT_TRUE(queue.batches().empty()) << "a fully faded triangle makes no batch";
  std::vector<engine::Vertex2D> mixed = visible;
  mixed.insert(mixed.end(), faded.begin(), faded.end());
  mixed.insert(mixed.end(), oneCorner.begin(), oneCorner.end());
  queue.drawTriangles(mixed.data(), 9, {});
  ASSERT_EQ(queue.batches().size(), 1u);
  EXPECT_EQ(queue.batches()[0].count, 6);
  ASSERT_EQ(queue.vertices().size(), 6u);
  EXPECT_FLOAT_EQ(queue.vertices()[3].color.a, 0.2f) << "the triangle with one visible corner follows the first";
}

}  // namespace
