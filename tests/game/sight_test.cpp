// Mom's sight: what she sees from her eyes inside her sight volume, and the alert that follows.
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManagerScript.h"
#include "game/enemy/DetectionHook.h"
#include "game/enemy/DetectionSound.h"
#include "game/enemy/EnemyCam.h"
#include "game/enemy/WayPointMovement.h"
#include "game/player/Controller3DExample.h"
#include "sight_test_support.h"

namespace {

using sighttest::House;

// One row of the sight table: the name labels a failure, `at` is where the child is teleported,
// and `seen` is the answer that all three expectations of the row must give.
struct SightCase {
  const char* name;
  engine::Vec3 at;
  bool seen;
};

TEST(SightTest, SeesOnlyAChildInClearViewOutsideSafeZones) {
  const SightCase cases[] = {
      {"in clear view", {0, 0, 0}, true},
      {"behind the wall", {3, 0, 0}, false},
      {"in the safe nook", {-2, 0, 0}, false},
      {"beside the volume", {6, 0, 0}, false},
  };
  for (const SightCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new house for each row, because an alert raised in one row could otherwise still stand in
    // the next.
    House h;
    h.placeChild(c.at);
    // 2 s is several look intervals long, so a row that expects no alert does not pass merely
    // because the first look is still to come.
    h.run(2);
    EXPECT_EQ(h.momCtrl->isAlert, c.seen);
    EXPECT_EQ(h.momRelay->foundPlayer, c.seen);
    EXPECT_EQ(h.momSight->_target.get() == h.child, c.seen);
  }
}

TEST(SightTest, LooksFirstAfterAFullIntervalAndNotAtAllWhenTheChildLeavesSooner) {
  House h;
  h.placeChild({0, 0, 0});
  // 0.3 s stops short of the first look at 0.4 s, and the child then leaves; the further 1 s would
  // hold two more looks if the interval kept running.
  h.run(0.3f);
  EXPECT_FALSE(h.momSight->hit.has_value()) << "no look before 0.4 s";
  h.placeChild({0, 0, -9});
  h.run(1);
  EXPECT_FALSE(h.momSight->hit.has_value()) << "the child left: no look at all";
  EXPECT_FALSE(h.momSight->targetInLineOFSight);
  EXPECT_FALSE(h.momCtrl->isAlert);
}

TEST(SightTest, SteppingOutFromBehindTheWallIsSeenWithinOneLook) {
  House h;
  h.placeChild({3, 0, 0});
  h.run(1.5f);
  ASSERT_TRUE(h.momSight->hit.has_value()) << "looks while the child is inside";
  EXPECT_NE(h.momSight->hit->object, h.child);
  EXPECT_FALSE(h.momCtrl->isAlert);
  h.placeChild({0, 0, 0});
  float seenAfter = h.secondsUntil([&] { return h.momCtrl->isAlert; }, 1);
  // secondsUntil returns -1 on a timeout, which would pass the upper limit below, so this lower
  // limit has to be checked too. The extra 0.05 s there is three frames of 1/60 s.
  EXPECT_GE(seenAfter, 0);
  EXPECT_LE(seenAfter, LineOfSight::LOOK_INTERVAL + 0.05f);
}

TEST(SightTest, TheAlertFreezesThePlayerAndTurnsTheCameraToMomsFace) {
  House h;
  h.placeChild({0, 0, 0});
  h.run(0.5f);
  ASSERT_TRUE(h.momCtrl->isAlert);
  EXPECT_EQ(h.momCtrl->Target.get(), h.child);
  EXPECT_FALSE(h.momSight->targetInLineOFSight) << "the volume stops looking after its alert";
  EXPECT_EQ(h.child->getComponent<Controller3DExample>()->movementSpeed, 0);
  EXPECT_EQ(h.child->getComponent<engine::AudioSource>()->volume(), 0);
  EXPECT_TRUE(h.momRelay->detectionSound->activeSelf()) << "the detection cue sounds";
  h.run(1.1f);
  engine::SceneObject* camera = h.e.findWithTag("MainCamera");
  engine::Vec3 toHead = h.e.findWithTag("MomHead")->transform().position() - camera->transform().position();
  // The dot product of two unit vectors is the cosine of the angle between them, so 0.99 lets the
  // camera be about 8 degrees off.
  EXPECT_GT(engine::Vec3::dot(camera->transform().forward(), toHead.normalized()), 0.99f);
}

TEST(SightTest, AHiddenChildInClearViewIsNotSeenUntilItComesOut) {
  House h;
  auto* hiding = h.e.find("Manager")->getComponent<GameManagerScript>();
  h.placeChild({0, 0, 0});
  h.run(0.2f);  // inside her sight volume, before her first look
  hiding->HidePlayer();
  h.run(2);
  EXPECT_FALSE(h.momCtrl->isAlert);
  // The same call brings the child out again: HidePlayer works as a switch here, so the number of
  // calls matters.
  hiding->HidePlayer();
  EXPECT_GE(h.secondsUntil([&] { return h.momCtrl->isAlert; }, 1), 0) << "out of hiding, she sees it";
}

TEST(SightTest, LookingSwitchesTheCuesButNeverTheSightTest) {
  House h;
  // Stopping sets foundPlayer to true and starting sets it back to false, so the flag also reads
  // true when no child has been found.
  h.momRelay->StopLookingForTarget();
  EXPECT_TRUE(h.momRelay->foundPlayer);
  EXPECT_FALSE(h.momRelay->detectionSound->activeSelf());
  h.placeChild({0, 0, 0});
  h.run(0.5f);
  EXPECT_TRUE(h.momCtrl->isAlert) << "a relay that stopped looking still lets its adult see";
  h.momRelay->StartLookingForTarget();
  EXPECT_FALSE(h.momRelay->foundPlayer);
}

TEST(SightTest, TheDetectionCueWaitsForTheRelayToFindTheChild) {
  House h;
  h.placeChild({-2, 0, 0});  // in the safe nook: in plain view, never alerted
  engine::SceneObject* speaker = h.e.createObject("Speaker");
  speaker->transform().setPosition({-2, 1, 3});
  speaker->addComponent<engine::AudioSource>();
  auto* cue = speaker->addComponent<DetectionSound>();
  cue->enemyDetection = speaker->getComponent<engine::AudioSource>();
  h.run(1);
  EXPECT_FALSE(cue->foundPlayer) << "no cue before the relay has found the child";
  // The nook keeps the sight from alerting, so the relay's flag is raised by hand here, and the
  // cue must follow within 0.3 s.
  h.momRelay->StopLookingForTarget();
  EXPECT_GE(h.secondsUntil([&] { return cue->foundPlayer; }, 0.3f), 0);
}

// The hooks follow the patrol of the adult tagged "Enemy" (Mom) and switch the relay tagged "alert".
TEST(SightTest, DetectionHooksSwitchLookingAtEveryWaypointUntilSwitchedOff) {
  House h;
  auto* patrol = h.mom->getComponent<WayPointMovement>();
  engine::SceneObject* holder = h.e.createObject("Hooks");
  auto* on = holder->addComponent<EnableDetection>();
  auto* off = holder->addComponent<DisableDetection>();
  h.run(0.1f);
  EXPECT_TRUE(h.momRelay->foundPlayer) << "the off hook stops looking when it starts";
  off->setEnabled(false);
  on->BindEvent();
  patrol->OnWayPointReached.raise();
  EXPECT_FALSE(h.momRelay->foundPlayer);
  on->setEnabled(false);
  off->setEnabled(true);
  off->BindEvent();
  patrol->OnWayPointReached.raise();
  EXPECT_TRUE(h.momRelay->foundPlayer) << "only the off hook is still bound";
}

TEST(SightTest, RoomCamerasFollowTheRoomAnAdultIsIn) {
  House h;
  auto* rooms = h.e.createObject("Rooms")->addComponent<EnemyCam>();
  for (int i = 0; i < 5; ++i) rooms->CamArray.emplace_back(h.e.createObject("RoomCam" + std::to_string(i)));
  // Writes the row of cameras as one character each, index 0 first, so 00100 means that camera 2
  // alone is on.
  auto active = [&] {
    std::string out;
    for (auto& cam : rooms->CamArray) out += cam->activeSelf() ? '1' : '0';
    return out;
  };
  rooms->enaableEnemyCam(2);
  EXPECT_EQ(active(), "00100");
  // With five cameras the valid indexes are 0 to 4; 7 and -1 must be ignored and leave the row
  // alone.
  rooms->disableEnemyCam(7);
  rooms->disableEnemyCam(-1);
  EXPECT_EQ(active(), "00100");
  rooms->disableEnemyCam(2);
  EXPECT_EQ(active(), "00000");
}

}  // namespace
