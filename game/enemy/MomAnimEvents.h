// Mom's animation events; each level also dresses her in one of several looks.
#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/enemy/AnimEvents.h"

class MomAnimEvents : public AnimEvents {
 public:
  engine::Ref<engine::MeshRenderer> myMaterial;  // the body, whose texture changes
  std::vector<engine::TextureFile> myTextures;   // the alternative looks

  void NpcSit() override;
  void NpcStand() override;
  void start() override;

  static void describe(engine::TypeBuilder<MomAnimEvents>& t);
};
