/*
 * Works in two phases: awake settles the level number, and start builds that level from its
 * template. CreateLevel and CreateExploreLevel both go through copyOfLevel, which sets
 * currentLevelObject; EnableMomDad and PlaySelfTalk read that reference and do nothing while it is
 * empty. The level number is static and so outlives the scene, while Constant::ReplayLevel carries
 * a retry from one scene to the next.
 */
#include "game/core/LevelSpawner.h"

#include "game/core/Constant.h"
#include "game/core/LevelData.h"
#include "game/core/PreferenceManager.h"
#include "game/enemy/NeighbourController.h"
#include "game/enemy/WayPoint.h"
#include "game/enemy/WayPointMovement.h"
#include "game/ui/hud/HintManager.h"

void LevelSpawner::describe(engine::TypeBuilder<LevelSpawner>& t) {
  // Other components read the level number in their own awake and start.
  t.executionOrder(-1000)
      .field("levelEp1", &LevelSpawner::levelEp1)
      .field("levelEp2", &LevelSpawner::levelEp2)
      .field("levelEp3", &LevelSpawner::levelEp3)
      .field("Mom", &LevelSpawner::Mom)
      .required()
      .field("Dad", &LevelSpawner::Dad)
      .required()
      .field("Player", &LevelSpawner::Player)
      .required()
      .field("playerCam", &LevelSpawner::playerCam)
      .required()
      .field("momCatchClip", &LevelSpawner::momCatchClip)
      .field("dadCatchClip", &LevelSpawner::dadCatchClip)
      .op("CreateLevel", &LevelSpawner::CreateLevel)
      .op("EnableMomDad", &LevelSpawner::EnableMomDad)
      .op("PlaySelfTalk", &LevelSpawner::PlaySelfTalk)
      .op("CreateExploreLevel", &LevelSpawner::CreateExploreLevel);
}

// Any episode other than 2 or 3, including 0, uses the first list.
const std::vector<engine::Ref<LevelData>>& LevelSpawner::getLevels() const {
  if (Constant::CurrEP == 3) return levelEp3;
  if (Constant::CurrEP == 2) return levelEp2;
  return levelEp1;
}

// A replay request wins over the saved level and is used once. With ReplayLevel 3 and level 5
// saved, this run plays 3 and clears the request, so the next load without a new request plays 5.
void LevelSpawner::awake() {
  if (Constant::ReplayLevel > 0) {
    currentLevel = Constant::ReplayLevel;
    Constant::ReplayLevel = 0;
  } else {
    currentLevel = PreferenceManager::getCurrentLevel();
  }
  Constant::CurrLevel = currentLevel;
}

// A free-exploration template (one that carries an ExploreLevelData) is built for exploring:
// the adults stay as the scene holds them until a prank calls them.
void LevelSpawner::start() {
  // A null template needs no branch here, because levelTemplate has already asked for the menu.
  const LevelData* templ = levelTemplate();
  if (templ && templ->getComponent<ExploreLevelData>())
    CreateExploreLevel();
  else if (templ)
    CreateLevel();
}

// Level numbers start at 1 and list indices at 0: level 3 is levels[2], and in a list of 14 both
// level 0 and level 15 are refused. An empty slot in the list is refused too. Besides returning
// null, a refusal loads the menu, so this is more than a plain lookup.
LevelData* LevelSpawner::levelTemplate() {
  const auto& levels = getLevels();
  if (currentLevel >= 1 && currentLevel <= static_cast<int>(levels.size()) && levels[currentLevel - 1])
    return levels[currentLevel - 1].get();
  // A level the episode does not have: say so and go back to the menu instead of playing nothing.
  engine().log().write("Episode " + std::to_string(Constant::CurrEP) + " has no level " +
                       std::to_string(currentLevel) + "; back to the menu");
  engine().loadScene(Constant::SCENE::MAIN_MENU);
  return nullptr;
}

// The child takes the anchor's position and rotation, but the camera is given the rotation alone,
// so that both face the same way.
void LevelSpawner::placePlayer(engine::SceneObject& anchor) {
  engine::Quat rotation = anchor.transform().rotation();
  if (Player) Player->transform().setPositionAndRotation(anchor.transform().position(), rotation);
  if (playerCam) playerCam->transform().setRotation(rotation);
}

// Templates wait switched off in the scene; the copy is the level being played.
LevelData* LevelSpawner::copyOfLevel() {
  // Looks the template up again rather than taking it from start, because CreateLevel and
  // CreateExploreLevel are also registered as ops and can be called by themselves.
  LevelData* templ = levelTemplate();
  if (!templ) return nullptr;
  engine::SceneObject* copy = engine().instantiate(templ->gameObject());
  copy->setActive(true);
  currentLevelObject = copy->getComponent<LevelData>();
  return currentLevelObject.get();
}

// Builds a normal level: the copy comes first because all later steps read from it, then hints,
// the delayed remark, the child, the catch clips and finally the adults.
void LevelSpawner::CreateLevel() {
  if (!copyOfLevel()) return;
  LevelData& level = *currentLevelObject;

  if (HintManager* hints = hintBar()) {
    if (Constant::CurrEP == 2) {
      hints->HideHintBar();
    } else {
      // Reset before ShowHint receives the new list, so a count left by an earlier level does not
      // carry over.
      Constant::HintCount = -1;
      hints->ShowHint(level.Hints);
    }
  }
  // Scheduled by op name; PlaySelfTalk checks the level and its sound again when the delay has
  // passed.
  invoke("PlaySelfTalk", level.selfTalkStartTime);
  if (level.PlayerStartPosition) placePlayer(*level.PlayerStartPosition);
  pickCatchClip(Mom.get(), momCatchClip);
  pickCatchClip(Dad.get(), dadCatchClip);
  // With an opening cinematic the adults stay as they are until EnableMomDad is called through its
  // op.
  if (!level.isStartCinematicOn) EnableMomDad();
}

// Gives the adult's catch dialogue one random clip for this level. With no clips, no
// NeighbourController or no dialogue source, the clip already set stays.
void LevelSpawner::pickCatchClip(engine::SceneObject* adult, const std::vector<engine::AudioClip>& clips) {
  if (!adult || clips.empty()) return;
  auto* neighbour = adult->getComponent<NeighbourController>();
  if (!neighbour || !neighbour->bossDialogue) return;
  // The size is passed as the upper bound, so range must exclude it: three clips give range(0, 3),
  // and an index of 3 would lie past the end.
  neighbour->bossDialogue->clip = clips[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(clips.size())))];
}

// Puts one adult into the level or switches it off. A missing anchor leaves the adult where it
// stands but still activates it and starts its route.
void LevelSpawner::placeAdult(engine::SceneObject* adult, engine::SceneObject* anchor, bool enable,
                              const std::vector<engine::Ref<WayPoint>>& route, float wait, bool loop, bool random) {
  if (!adult) return;
  if (!enable) {
    adult->setActive(false);
    return;
  }
  // Moved before being switched on, so the adult does not become active at its old place.
  if (anchor) adult->transform().setPositionAndRotation(anchor->transform().position(), anchor->transform().rotation());
  adult->setActive(true);
  // The route is handed over after activation, once the adult stands at its start.
  if (auto* patrol = adult->getComponent<WayPointMovement>()) patrol->Init(route, wait, loop, random);
}

// Safe to reach before a level exists, since it returns while currentLevelObject is empty.
void LevelSpawner::EnableMomDad() {
  if (!currentLevelObject) return;
  const LevelData& level = *currentLevelObject;
  placeAdult(Mom.get(), level.MomStartPosition.get(), level.shouldMomEnableInLevel, level.MomlevelWayPoints,
             level.MomWaitBeforeWaypointMovement, level.MomWaypointLoopMovement, level.shouldMomMoveRandomly);
  placeAdult(Dad.get(), level.DadStartPosition.get(), level.shouldDadEnableInLevel, level.DadlevelWayPoints,
             level.DadWaitBeforeWaypointMovement, level.DadWaypointLoopMovement, level.shouldDadMoveRandomly);
}

void LevelSpawner::PlaySelfTalk() {
  if (currentLevelObject && currentLevelObject->selfTalkOnStart) currentLevelObject->selfTalkOnStart->play();
}

// Places the child and hides the hint bar, without touching the adults, picking catch clips or
// scheduling a remark.
void LevelSpawner::CreateExploreLevel() {
  if (!copyOfLevel()) return;
  if (currentLevelObject->PlayerStartPosition) placePlayer(*currentLevelObject->PlayerStartPosition);
  if (HintManager* hints = hintBar()) hints->HideHintBar();
}

// Null when no object has the hint tag or that object has no HintManager; both callers then skip
// the hints.
HintManager* LevelSpawner::hintBar() {
  engine::SceneObject* hint = engine().findWithTag(Constant::TAG::HINT);
  return hint ? hint->getComponent<HintManager>() : nullptr;
}
