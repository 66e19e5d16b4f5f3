// A figure to smash: the use button swaps the whole figure for its broken pieces, with the crash,
// and moves the hint bar on. Crushing() is the physical break-up: the chunks fly apart and the
// figure is gone a moment later.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/interaction/Interactable.h"

class destruction : public Interactable {
 public:
  std::vector<engine::Ref<engine::SceneObject>> Chunks;
  std::vector<engine::Ref<engine::SceneObject>> HidingObjs;
  int Health = 100;
  float ExplosionForce = 200;
  float ChunksRotation = 20;
  float strength = 5;
  bool BreakByClick = false;
  bool DestroyAftertime = true;
  float time = 0.2f;
  engine::Ref<engine::SceneObject> FX;
  engine::Ref<engine::SceneObject> solidClown;
  engine::Ref<engine::SceneObject> brokenClown;
  engine::Ref<engine::AudioSource> smashClownSound;
  engine::Ref<engine::AudioSource> ladyReact;

  void onCollection() override;
  void Crushing();
  void DestructObject();
  void LevelComplete();

  static void describe(engine::TypeBuilder<destruction>& t);
};
