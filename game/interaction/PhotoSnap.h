// A picture for the evidence: at the spot the use button takes a photo. The screen flashes with
// the shutter's click and the snapshot (a camera on the scene, framed on the HUD) stays up for a
// few seconds; the photo's id goes into the inventory and the hint bar moves on. Where the spot
// wins the level, the win follows once every photo in `photosNeeded` has been taken.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/interaction/Interactable.h"

class PhotoSnap : public Interactable {
 public:
  engine::Ref<engine::SceneObject> snapshot;  // the camera that shows the photo, and its frame
  engine::Ref<engine::SceneObject> frame;
  engine::Ref<engine::AudioSource> shutter;
  float showSeconds = 2.5f;
  std::vector<int> photosNeeded;  // the ids of every photo of the set; empty: this one alone

  void onCollection() override;
  void HideFlash();
  void HideSnapshot();

  static void describe(engine::TypeBuilder<PhotoSnap>& t);

 private:
  bool allTaken() const;
};
