/*
 * Binds the fields of a level record to names in the engine's type description. No level logic
 * runs here: LevelSpawner copies a template and reads the values from the copy.
 */
#include "game/core/LevelData.h"

#include "game/enemy/WayPoint.h"

void LevelData::describe(engine::TypeBuilder<LevelData>& t) {
  // Only the child's start position is marked required. The adults' anchors and the opening remark
  // may be absent, and LevelSpawner tests those references before it uses them. The quoted names
  // are separate from the C++ members, so renaming a member does not rename its field.
  t.field("PlayerStartPosition", &LevelData::PlayerStartPosition)
      .required()
      .field("MomStartPosition", &LevelData::MomStartPosition)
      .field("DadStartPosition", &LevelData::DadStartPosition)
      .field("MomWaitBeforeWaypointMovement", &LevelData::MomWaitBeforeWaypointMovement)
      .field("DadWaitBeforeWaypointMovement", &LevelData::DadWaitBeforeWaypointMovement)
      .field("isStartCinematicOn", &LevelData::isStartCinematicOn)
      .field("shouldMomEnableInLevel", &LevelData::shouldMomEnableInLevel)
      .field("shouldDadEnableInLevel", &LevelData::shouldDadEnableInLevel)
      .field("shouldMomMoveRandomly", &LevelData::shouldMomMoveRandomly)
      .field("shouldDadMoveRandomly", &LevelData::shouldDadMoveRandomly)
      .field("MomWaypointLoopMovement", &LevelData::MomWaypointLoopMovement)
      .field("DadWaypointLoopMovement", &LevelData::DadWaypointLoopMovement)
      .field("MomlevelWayPoints", &LevelData::MomlevelWayPoints)
      .field("DadlevelWayPoints", &LevelData::DadlevelWayPoints)
      .field("Hints", &LevelData::Hints)
      .field("selfTalkOnStart", &LevelData::selfTalkOnStart)
      .field("selfTalkStartTime", &LevelData::selfTalkStartTime);
}
