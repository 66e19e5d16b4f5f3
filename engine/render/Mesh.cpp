/*
 * Builds triangle meshes, either from formulas for the built-in shapes or from OBJ files. The
 * shape functions append vertices and indices through addQuad, addLathe and addDisc, which offset
 * their indices by the vertices already present, so several parts can share one mesh. These
 * helpers need not care about winding, because finish() runs last, turns triangles to match their
 * vertex normals and then computes the bounds. Normals must therefore be set before finish() is
 * called, which is why the OBJ loader fills in missing ones first.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#define TINYOBJLOADER_IMPLEMENTATION
#include <tiny_obj_loader.h>

namespace engine {

void MeshData::finish() {
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const MeshVertex& a = vertices[indices[t]];
    const MeshVertex& b = vertices[indices[t + 1]];
    const MeshVertex& c = vertices[indices[t + 2]];
    // In the left-handed view, cross(b - a, c - a) of a triangle that is counter-clockwise on
    // screen points away from the viewer, i.e. against the outward normal.
    Vec3 n = Vec3::cross(b.position - a.position, c.position - a.position);
    // The sum of the three normals stands for the outward side, and only its sign against n
    // counts. A triangle without area gives 0 and keeps its order.
    if (Vec3::dot(n, a.normal + b.normal + c.normal) > 0) std::swap(indices[t + 1], indices[t + 2]);
  }
  // The extremes start inside out so that the first vertex replaces them. With no vertices they
  // would stay that way and give a negative extent, hence the zero fallback below.
  Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  for (const MeshVertex& v : vertices)
    for (int i = 0; i < 3; ++i) {
      lo[i] = std::min(lo[i], v.position[i]);
      hi[i] = std::max(hi[i], v.position[i]);
    }
  boundsCenter = vertices.empty() ? Vec3{} : (lo + hi) * 0.5f;
  boundsExtent = vertices.empty() ? Vec3{} : (hi - lo) * 0.5f;
  // Measured from the box centre, so it needs boundsCenter first. A box one unit across gets
  // extent 0.5 per axis and radius sqrt(0.75), about 0.866.
  boundsRadius = 0;
  for (const MeshVertex& v : vertices)
    boundsRadius = std::max(boundsRadius, Vec3::distance(v.position, boundsCenter));
}

namespace {

// A face of `steps` by `steps` cells (their corners share vertices).
void addQuad(MeshData& m, Vec3 center, Vec3 u, Vec3 v, Vec3 normal, int steps = 1) {
  auto base = static_cast<std::uint32_t>(m.vertices.size());
  auto row = static_cast<std::uint32_t>(steps + 1);
  for (int j = 0; j <= steps; ++j)
    for (int i = 0; i <= steps; ++i) {
      float s = static_cast<float>(i) / static_cast<float>(steps), t = static_cast<float>(j) / static_cast<float>(steps);
      // u and v are half edges: 2 * s - 1 runs from -1 to 1, so the face spans twice their length
      // around the centre. The second texture coordinate is flipped, 1 at the -v edge and 0 at the
      // +v edge.
      m.vertices.push_back({center + u * (2 * s - 1) + v * (2 * t - 1), normal, {s, 1 - t}});
    }
  for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(steps); ++j)
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(steps); ++i) {
      // With steps = 1 a row holds 2 vertices, so the cell becomes triangles (0, 1, 3) and (0, 3,
      // 2), counted from base.
      std::uint32_t a = base + j * row + i;
      m.indices.insert(m.indices.end(), {a, a + 1, a + row + 1, a, a + row + 1, a + row});
    }
}

MeshData box(int steps = 1) {
  MeshData m;
  const Vec3 axes[3] = {Vec3::right(), Vec3::up(), Vec3::forward()};
  for (int a = 0; a < 3; ++a)
    for (float sign : {1.0f, -1.0f}) {
      Vec3 n = axes[a] * sign;
      // The other two axes span the face. Faces do not share vertices, since each corner needs a
      // different normal per face; with steps = 1 that makes 6 * 4 = 24 vertices.
      addQuad(m, n * 0.5f, axes[(a + 1) % 3] * 0.5f, axes[(a + 2) % 3] * 0.5f, n, steps);
    }
  return m;
}

MeshData plane() {
  MeshData m;
  addQuad(m, {}, Vec3::right() * 5, Vec3::forward() * 5, Vec3::up());
  return m;
}

// A ring-by-ring surface of revolution about Y: `profile` gives (radius, height, normal radius,
// normal height) per ring from bottom to top.
struct Ring {
  float radius, y, nr, ny;
};
void addLathe(MeshData& m, const std::vector<Ring>& rings, int segments) {
  auto base = static_cast<std::uint32_t>(m.vertices.size());
  // Each ring has segments + 1 vertices: the last repeats the first one's position but has u = 1
  // instead of 0, so the texture does not run backwards across the seam. At least two rings are
  // needed, as v divides by rings.size() - 1.
  for (std::size_t r = 0; r < rings.size(); ++r)
    for (int s = 0; s <= segments; ++s) {
      float a = 2 * mathf::pi * static_cast<float>(s) / static_cast<float>(segments);
      float cx = std::cos(a), cz = std::sin(a);
      m.vertices.push_back({{rings[r].radius * cx, rings[r].y, rings[r].radius * cz},
                            Vec3{rings[r].nr * cx, rings[r].ny, rings[r].nr * cz}.normalized(),
                            {static_cast<float>(s) / static_cast<float>(segments),
                             1 - static_cast<float>(r) / static_cast<float>(rings.size() - 1)}});
    }
  auto stride = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r + 1 < rings.size(); ++r)
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      std::uint32_t i0 = base + r * stride + s, i1 = i0 + 1, i2 = i0 + stride, i3 = i2 + 1;
      m.indices.insert(m.indices.end(), {i0, i1, i3, i0, i3, i2});
    }
}

// A fan around a centre vertex; ny (1 or -1) gives the side it faces. The rim has its own
// vertices, so a lid keeps its flat normal where it meets a wall.
void addDisc(MeshData& m, float y, float radius, float ny, int segments) {
  auto centre = static_cast<std::uint32_t>(m.vertices.size());
  m.vertices.push_back({{0, y, 0}, {0, ny, 0}, {0.5f, 0.5f}});
  for (int s = 0; s <= segments; ++s) {
    float a = 2 * mathf::pi * static_cast<float>(s) / static_cast<float>(segments);
    m.vertices.push_back({{radius * std::cos(a), y, radius * std::sin(a)},
                          {0, ny, 0},
                          {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
  }
  for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
    m.indices.insert(m.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
}

// Rings of a hemisphere cap of `radius` centred at height `y`, from its pole down or up.
void capRings(std::vector<Ring>& rings, float radius, float y, bool top, int steps) {
  for (int i = 0; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    // The angle rises in both cases, -90 to 0 degrees for the bottom cap and 0 to 90 for the top,
    // so bottom rings followed by top rings run upwards as addLathe expects.
    float phi = top ? t * mathf::pi * 0.5f : (-mathf::pi * 0.5f + t * mathf::pi * 0.5f);
    rings.push_back({radius * std::cos(phi), y + radius * std::sin(phi), std::cos(phi), std::sin(phi)});
  }
}

// `k` divides the steps around and along: 2 for the coarse version.
MeshData sphere(int k) {
  MeshData m;
  std::vector<Ring> rings;
  capRings(rings, 0.5f, 0, false, 8 / k);
  // Both caps contain the equator, so one copy is dropped. At k = 1 that leaves 9 + 9 - 1 = 17
  // rings.
  rings.pop_back();
  capRings(rings, 0.5f, 0, true, 8 / k);
  addLathe(m, rings, 24 / k);
  return m;
}

MeshData capsule(int k) {
  MeshData m;
  std::vector<Ring> rings;
  capRings(rings, 0.5f, -0.5f, false, 6 / k);
  // Here both equators stay, one at -0.5 and one at 0.5: the strip addLathe puts between them is
  // the straight wall.
  capRings(rings, 0.5f, 0.5f, true, 6 / k);
  addLathe(m, rings, 20 / k);
  return m;
}

MeshData cylinder(int k) {
  MeshData m;
  addLathe(m, {{0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}}, 24 / k);
  addDisc(m, 1, 0.5f, 1, 24 / k);
  addDisc(m, -1, 0.5f, -1, 24 / k);
  return m;
}

}  // namespace

const std::vector<std::string>& builtinMeshNames() {
  static const std::vector<std::string> names = {"box", "plane", "sphere", "capsule", "cylinder"};
  return names;
}

bool isBuiltinMesh(std::string_view name) {
  const auto& n = builtinMeshNames();
  return std::find(n.begin(), n.end(), name) != n.end();
}

bool hasCoarseBuiltinMesh(std::string_view name) { return name == "sphere" || name == "capsule" || name == "cylinder"; }

MeshData makeBuiltinMesh(std::string_view name, bool coarse) {
  MeshData m;
  int k = coarse ? 2 : 1;
  if (name == "box") m = box();
  else if (name == "plane") m = plane();
  else if (name == "sphere") m = sphere(k);
  else if (name == "capsule") m = capsule(k);
  else if (name == "cylinder") m = cylinder(k);
  // An unknown name arrives here with an empty mesh, for which finish() sets zero bounds.
  m.finish();
  return m;
}

MeshData makeFineBox(int steps) {
  // addQuad divides by the step count, so anything below 1 is raised to 1.
  MeshData m = box(std::max(1, steps));
  m.finish();
  return m;
}

bool loadObjMesh(const std::string& path, MeshData& out, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = path + ": cannot open the mesh file";
    return false;
  }
  tinyobj::attrib_t attrib;
  std::vector<tinyobj::shape_t> shapes;
  std::vector<tinyobj::material_t> materials;
  std::string warnings, errors;
  // Materials are the engine's own (set on the MeshRenderer), so .mtl libraries are not read.
  bool ok = tinyobj::LoadObj(&attrib, &shapes, &materials, &warnings, &errors, &file, nullptr, true);
  if (!ok || !errors.empty()) {
    error = path + ": " + (errors.empty() ? std::string("not a readable OBJ file") : errors);
    while (!error.empty() && error.back() == '\n') error.pop_back();
    return false;
  }
  // Filled separately and moved into out only at the end, so a file that fails leaves out
  // untouched.
  MeshData m;
  bool missingNormals = false;
  for (const auto& shape : shapes)
    for (const auto& idx : shape.mesh.indices) {
      // The vertex's last float must exist: 8 vertices give 24 floats, so index 7 passes (23) and
      // index 8 fails (26). It is reported as vertex 9 because OBJ files count from 1.
      if (idx.vertex_index < 0 || 3 * static_cast<std::size_t>(idx.vertex_index) + 2 >= attrib.vertices.size()) {
        error = path + ": a face refers to vertex " + std::to_string(idx.vertex_index + 1) + ", which the file does not have";
        return false;
      }
      MeshVertex v;
      const float* p = &attrib.vertices[3 * static_cast<std::size_t>(idx.vertex_index)];
      v.position = {-p[0], p[1], p[2]};
      if (idx.normal_index >= 0 && 3 * static_cast<std::size_t>(idx.normal_index) + 2 < attrib.normals.size()) {
        const float* n = &attrib.normals[3 * static_cast<std::size_t>(idx.normal_index)];
        v.normal = Vec3{-n[0], n[1], n[2]}.normalized();
      } else {
        missingNormals = true;
      }
      if (idx.texcoord_index >= 0 && 2 * static_cast<std::size_t>(idx.texcoord_index) + 1 < attrib.texcoords.size()) {
        const float* t = &attrib.texcoords[2 * static_cast<std::size_t>(idx.texcoord_index)];
        v.uv = {t[0], 1 - t[1]};
      }
      // Every face corner gets its own vertex, with no sharing between triangles, so the flat
      // normals below can be written without disturbing a neighbour.
      m.indices.push_back(static_cast<std::uint32_t>(m.vertices.size()));
      m.vertices.push_back(v);
    }
  if (m.indices.empty()) {
    error = path + ": the file has no faces";
    return false;
  }
  // One corner without a usable normal is enough to replace the normals of the whole mesh.
  if (missingNormals) {
    // Flat normals from the file's own winding: counter-clockwise in its right-handed space,
    // which the X mirror turns clockwise, so the mirrored cross product points outward.
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
      MeshVertex* v[3] = {&m.vertices[m.indices[t]], &m.vertices[m.indices[t + 1]], &m.vertices[m.indices[t + 2]]};
      Vec3 n = Vec3::cross(v[1]->position - v[0]->position, v[2]->position - v[0]->position).normalized();
      for (MeshVertex* x : v) x->normal = -n;
    }
  }
  m.finish();
  out = std::move(m);
  return true;
}

}  // namespace engine
