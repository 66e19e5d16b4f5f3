// Pictures on a wall: the use button takes two of them down, with a scrape; whatever they
// covered shows. Taking them down wins nothing: the level goes on.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/interaction/Interactable.h"

class SwapPictures : public Interactable {
 public:
  engine::Ref<engine::SceneObject> pictureOne;
  engine::Ref<engine::SceneObject> pictureTwo;
  engine::Ref<engine::SceneObject> pictureThree;  // taken down
  engine::Ref<engine::SceneObject> pictureFour;   // taken down
  engine::Ref<engine::AudioSource> swapPicSound;
  engine::Ref<engine::AudioSource> ladyReact;

  void onCollection() override;
  void LevelComplete();

  static void describe(engine::TypeBuilder<SwapPictures>& t);
};
