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

  static void describe(TypeBuilder<Material>& t) {
    t.field("color", &Material::color).field("texture", &Material::texture).field("emissive", &Material::emissive);
  }
};

class MeshRenderer : public Component {
 public:
  MeshName mesh;
  Material material;
  bool castShadows = true;  // off for lamp shades and the like that should not darken the room

  // Run-time material changes.
  void setColor(Color color) { material.color = color; }
  void setTexture(const std::string& file);  // under <assetDir>/textures/; "" for none
  // A texture made at run time through Draw2D (it wins over the file texture while set).
  void setTexture(TextureHandle texture) { runtimeTexture_ = texture; }
  TextureHandle runtimeTexture() const { return runtimeTexture_; }

  static void describe(TypeBuilder<MeshRenderer>& t) {
    t.field("mesh", &MeshRenderer::mesh)
        .field("material", &MeshRenderer::material)
        .field("castShadows", &MeshRenderer::castShadows);
  }

 private:
  TextureHandle runtimeTexture_;
};

}  // namespace engine
