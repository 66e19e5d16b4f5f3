// The authoring record of one level, on its template in the game-play scene.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

class WayPoint;

// Plain data with no behaviour of its own. LevelSpawner also recognises a level by this component:
// a template's copy is played through the LevelData found on it.
class LevelData : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> PlayerStartPosition;
  engine::Ref<engine::SceneObject> MomStartPosition;
  engine::Ref<engine::SceneObject> DadStartPosition;
  // Handed to WayPointMovement::Init together with the route and the loop and random flags.
  float MomWaitBeforeWaypointMovement = 0;
  float DadWaitBeforeWaypointMovement = 0;
  // When true, CreateLevel leaves the adults alone, and they are placed by a later call of
  // EnableMomDad.
  bool isStartCinematicOn = false;
  // False makes EnableMomDad switch the adult off, so its anchor and route are not used.
  bool shouldMomEnableInLevel = false;
  bool shouldDadEnableInLevel = false;
  bool shouldMomMoveRandomly = false;
  bool shouldDadMoveRandomly = false;
  bool MomWaypointLoopMovement = false;
  bool DadWaypointLoopMovement = false;
  std::vector<engine::Ref<WayPoint>> MomlevelWayPoints;
  std::vector<engine::Ref<WayPoint>> DadlevelWayPoints;
  std::vector<std::string> Hints;
  engine::Ref<engine::AudioSource> selfTalkOnStart;
  // Delay in seconds between building the level and playing selfTalkOnStart.
  float selfTalkStartTime = 8;

  static void describe(engine::TypeBuilder<LevelData>& t);
};

// The template record of a free-exploration level.
class ExploreLevelData : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> PlayerStartPosition;

  static void describe(engine::TypeBuilder<ExploreLevelData>& t) {
    t.field("PlayerStartPosition", &ExploreLevelData::PlayerStartPosition).required();
  }
};
