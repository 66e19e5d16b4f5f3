// Draws a mesh with a material: a built-in shape or an OBJ file, a colour, an optional texture
// and an optional glow. The object's layer decides which cameras see it.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Draw2D.h"

namespace engine {

// A mesh named in scene data: a built-in shape ("box", "plane", "sphere", "capsule", "cylinder")
// or an OBJ file under <assetDir>/models/ ("chair.obj"). A MeshRenderer without one draws a box.
struct MeshName {
  std::string name = "box";
  bool operator==(const MeshName&) const = default;
};

// An image file under <assetDir>/textures/ (PNG, JPEG...); empty for none.
struct TextureFile {
  std::string name;
  bool operator==(const TextureFile&) const = default;
  explicit operator bool() const { return !name.empty(); }
};

// Checks a file name that scene data gives for <assetDir>/<folder>/: relative, inside the folder,
// and present. Empty when fine, else why not.
std::string checkAssetFile(const std::string& assetDir, const std::string& folder, const std::string& name);

template <>
struct FieldCodec<MeshName> {
  static const char* typeName() { return "mesh"; }
  static bool read(const DataNode& n, MeshName& v, FieldContext& ctx);
};

template <>
struct FieldCodec<TextureFile> {
  static const char* typeName() { return "texture file"; }
  static bool read(const DataNode& n, TextureFile& v, FieldContext& ctx);
};

struct Material {
  Color color = Color::white();
  TextureFile texture;               // multiplied by colour
  Color emissive = Color::black();   // added light, unaffected by the scene's lights
  // Metres the texture spans, laid on each face along the world's axes (floors, walls, grass);
  // 0 lays it once over each face by the mesh's own coordinates.
  float tiling = 0;

  static void describe(TypeBuilder<Material>& t) {
    t.field("color", &Material::color)
        .field("texture", &Material::texture)
        .field("emissive", &Material::emissive)
        .field("tiling", &Material::tiling);
  }
};

// Where a box's light, baked by the scene's tools, lies in the scene's lightmap (the "lightmap"
// setting): a block of texels from `origin`, sized by `texels` along the box's x, y and z. The
// faces lie in two rows: the x and z faces (z and x texels wide, y high), then the y faces (x
// wide, z high), each face's edge texels on its edges. No texels: lit at run time.
struct LightmapBlock {
  Vec2 origin;
  Vec3 texels;

  explicit operator bool() const { return texels.x > 0 && texels.y > 0 && texels.z > 0; }
  static void describe(TypeBuilder<LightmapBlock>& t) {
    t.field("origin", &LightmapBlock::origin).field("texels", &LightmapBlock::texels);
  }
};

class MeshRenderer : public Component {
 public:
  MeshName mesh;
  Material material;
  bool castShadows = true;  // off for lamp shades and the like that should not darken the room
  LightmapBlock lightmap;   // static boxes only: they are drawn with their baked light

  // Run-time material changes.
  void setColor(Color color) { material.color = color; }
  void setTexture(const std::string& file);  // under <assetDir>/textures/; "" for none
  // A texture made at run time through Draw2D (it wins over the file texture while set).
  void setTexture(TextureHandle texture) { runtimeTexture_ = texture; }
  TextureHandle runtimeTexture() const { return runtimeTexture_; }

  static void describe(TypeBuilder<MeshRenderer>& t) {
    t.field("mesh", &MeshRenderer::mesh)
        .field("material", &MeshRenderer::material)
        .field("castShadows", &MeshRenderer::castShadows)
        .field("lightmap", &MeshRenderer::lightmap);
  }

 private:
  TextureHandle runtimeTexture_;
};

}  // namespace engine
