// Decides which level the game-play scene plays, copies that level's template into the scene,
// places the child and the adults, hands the hints to the hint bar and schedules the opening remark.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

class HintManager;
class LevelData;
class WayPoint;

class LevelSpawner : public engine::Component {
 public:
  std::vector<engine::Ref<LevelData>> levelEp1;
  std::vector<engine::Ref<LevelData>> levelEp2;
  std::vector<engine::Ref<LevelData>> levelEp3;
  // The level being played; 1 until a spawner first runs, then the last level built.
  static inline int currentLevel = 1;
  engine::Ref<LevelData> currentLevelObject;
  engine::Ref<engine::SceneObject> Mom;
  engine::Ref<engine::SceneObject> Dad;
  engine::Ref<engine::SceneObject> Player;
  engine::Ref<engine::SceneObject> playerCam;
  std::vector<engine::AudioClip> momCatchClip;
  std::vector<engine::AudioClip> dadCatchClip;

  const std::vector<engine::Ref<LevelData>>& getLevels() const;
  void CreateLevel();
  void EnableMomDad();
  void PlaySelfTalk();
  void CreateExploreLevel();

  void awake() override;
  void start() override;

  static void describe(engine::TypeBuilder<LevelSpawner>& t);

 private:
  // The template of the current level, or null (reported) when the episode has no such level.
  LevelData* levelTemplate();
  LevelData* copyOfLevel();
  HintManager* hintBar();
  void placePlayer(engine::SceneObject& anchor);
  void placeAdult(engine::SceneObject* adult, engine::SceneObject* anchor, bool enable,
                  const std::vector<engine::Ref<WayPoint>>& route, float wait, bool loop, bool random);
  void pickCatchClip(engine::SceneObject* adult, const std::vector<engine::AudioClip>& clips);
};
