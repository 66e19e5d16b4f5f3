// Triangle meshes on the CPU side: the built-in shapes and meshes read from OBJ files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle, counter-clockwise seen from outside
  Vec3 boundsCenter;                   // a sphere around every vertex, for culling
  float boundsRadius = 0;
  Vec3 boundsExtent;                   // half the size of the box round every vertex

  // Orders each triangle's corners so its front (counter-clockwise on screen) faces where its
  // vertex normals point, and sets the bounds. Call after filling vertices and indices.
  void finish();
};

// The built-in shapes, each one unit across and centred on the origin (as colliders of the same
// name are): "box", "plane" (10 x 10 on XZ, facing up), "sphere", "capsule" (2 tall), "cylinder"
// (2 tall).
const std::vector<std::string>& builtinMeshNames();
bool isBuiltinMesh(std::string_view name);
// Empty for an unknown name. `coarse`: the round shapes with half the steps around (and along),
// for things that cover few pixels.
MeshData makeBuiltinMesh(std::string_view name, bool coarse = false);
bool hasCoarseBuiltinMesh(std::string_view name);
// The box with each face cut into `steps` by `steps` cells, for large boxes lit per vertex: the
// light of a lamp beside one then follows the face instead of bending along its diagonal.
MeshData makeFineBox(int steps);

// Reads a Wavefront OBJ file (triangulated, with normals computed where the file has none).
// OBJ files are right-handed; X is mirrored into the engine's left-handed space. False with a
// message naming the file and line on failure.
bool loadObjMesh(const std::string& path, MeshData& out, std::string& error);

}  // namespace engine
