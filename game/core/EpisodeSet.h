// One episode's share of the game-play scene: its house, its people and its sounds. All three
// houses live in the one scene; before the level is built, the set of the episode being played
// switches its objects on and hands its adults to the level spawner, and every other set switches
// its objects off (so they are neither drawn, heard, walked on nor spotted through).
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

class EpisodeSet : public engine::Component {
 public:
  int episode = 1;
  std::vector<engine::Ref<engine::SceneObject>> objects;
  // The adults the spawner places and starts in this episode's levels; empty keeps the spawner's own.
  engine::Ref<engine::SceneObject> Mom;
  engine::Ref<engine::SceneObject> Dad;
  // Their catch lines; empty keeps the spawner's own.
  std::vector<engine::AudioClip> momCatchClip;
  std::vector<engine::AudioClip> dadCatchClip;

  void awake() override;
  // The episode being played (2, 3, or 1 for any other value of the current episode).
  static int currentEpisode();

  static void describe(engine::TypeBuilder<EpisodeSet>& t);
};
