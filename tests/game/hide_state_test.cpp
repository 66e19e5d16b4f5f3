// Hiding in a hiding spot through the hide button, and the key inventory, on a small game-play
// scene: the child, Mom and Dad, the HUD with its hide button, and a hiding spot near the start.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Widgets.h"
#include "game/core/GameManagerScript.h"
#include "game/enemy/AlertComponent.h"
#include "game/player/Controller3DExample.h"
#include "game/player/PlayerController.h"
#include "game_test_support.h"

namespace {

// Each test gets a freshly loaded small scene and drives hiding through what the player uses:
// standing in the spot, the hide button or a key. Hiding touches many systems at once, so its
// effects on movement, camera, physics, HUD, sound and Mom's watch are checked together by a pair
// of mirrored helpers, one for hidden and one for walking. The manager and the child are looked up
// once in the set-up, after the scene has run a little; everything else is found again by path
// when needed.
struct HideFixture : ::testing::Test {
  gametest::FullGame g{"hide", PRANKHOUSE_TEST_FIXTURES "/game/outcome"};
  GameManagerScript* manager = nullptr;
  engine::SceneObject* player = nullptr;

  void SetUp() override {
    ASSERT_TRUE(g.load("GamePlay"));
    g.run(0.3f);
    manager = g.e.find("Manager")->getComponent<GameManagerScript>();
    player = g.e.find("Player");
    ASSERT_TRUE(manager && player);
  }
  // By path from an active root, shown or not.
  engine::SceneObject* object(const std::string& path) {
    // A path without a slash, such as "Music", is looked up whole, since substr up to npos takes
    // the full string. "Player/PlayerCam" finds "Player" first and then searches below it. A miss
    // is an EXPECT because ASSERT cannot be used in a function that returns a value.
    auto slash = path.find('/');
    engine::SceneObject* o = g.e.find(path.substr(0, slash));
    if (o && slash != std::string::npos) o = o->findChild(path.substr(slash + 1));
    EXPECT_TRUE(o) << path;
    return o;
  }
  void stepIntoHidingSpot() {
    player->transform().setPosition(object("Level1(Clone)/HideSpot")->transform().position());
    // Six frames, so that the game notices the new position before a test looks at the button.
    g.run(0.1f);
  }
  bool pressHide() { return object("Canvas/HUD/Items/HideButton")->getComponent<engine::Button>()->click(); }

  float speed() { return player->getComponent<Controller3DExample>()->movementSpeed; }
  bool cameraCollider() { return object("Player/PlayerCam")->getComponent<engine::BoxCollider>()->enabled(); }
  // The ray starts 3 units from the child along z, 0.6 above its origin, and runs 10 units through
  // it. The first thing struck must be the child itself, so an obstacle in between also gives
  // false.
  bool rayStrikesChild() {
    engine::Vec3 at = player->transform().position() + engine::Vec3{0, 0.6f, 0};
    auto hit = engine::physics(g.e).raycast(at + engine::Vec3{0, 0, -3}, {0, 0, 1}, 10);
    return hit && hit->object == player;
  }
  float headBob() { return object("Player/PlayerCam")->getComponent<engine::Animator>()->speed; }
  bool overlay() { return object("Canvas/HUD/HideMode")->activeSelf(); }
  float music() { return object("Music")->getComponent<engine::AudioSource>()->volume(); }

  // Runs no frames itself, so right after a press it proves that hiding takes effect within the
  // click.
  void expectHidden() {
    EXPECT_TRUE(AlertComponent::hidePlayer);
    EXPECT_EQ(speed(), 0);
    EXPECT_FALSE(cameraCollider());
    EXPECT_FALSE(rayStrikesChild()) << "no sight ray strikes a hidden child";
    EXPECT_EQ(headBob(), 0);
    EXPECT_TRUE(overlay());
    EXPECT_FLOAT_EQ(music(), GameManagerScript::kHiddenVolume);
    EXPECT_FALSE(object("Canvas/HUD/Joystick")->activeSelf());
    EXPECT_FALSE(object("Canvas/HUD/Inside")->activeSelf());
    EXPECT_TRUE(object("Mom/Relay")->getComponent<AlertComponent>()->foundPlayer) << "Mom stops looking";
  }
  // Holds a counterpart for each check in expectHidden; an effect added to one belongs in the
  // other as well.
  void expectWalkingAgain() {
    EXPECT_FALSE(AlertComponent::hidePlayer);
    EXPECT_EQ(speed(), GameManagerScript::kWalkingSpeed);
    EXPECT_TRUE(cameraCollider());
    EXPECT_TRUE(rayStrikesChild());
    EXPECT_EQ(headBob(), 1);
    EXPECT_FALSE(overlay());
    EXPECT_FLOAT_EQ(music(), GameManagerScript::kUnhiddenVolume);
    EXPECT_TRUE(object("Canvas/HUD/Joystick")->activeSelf());
    EXPECT_TRUE(object("Canvas/HUD/Inside")->activeSelf());
    EXPECT_FALSE(object("Mom/Relay")->getComponent<AlertComponent>()->foundPlayer) << "Mom looks again";
  }
};

TEST_F(HideFixture, HideButtonShowsOnlyInAHidingSpot) {
  EXPECT_FALSE(object("Canvas/HUD/Items/HideButton")->activeSelf());
  stepIntoHidingSpot();
  EXPECT_TRUE(object("Canvas/HUD/Items/HideButton")->activeSelf());
  player->transform().setPosition({0, 0, -4});
  g.run(0.1f);
  EXPECT_FALSE(object("Canvas/HUD/Items/HideButton")->activeSelf());
}

// Every way out of hiding gives back what hiding took, and the button keeps working after it.
TEST_F(HideFixture, HideAndUnhideTwiceEveryWayOut) {
  enum class Way { Button, HideLesson, ChangeState };
  for (Way way : {Way::Button, Way::HideLesson, Way::ChangeState}) {
    SCOPED_TRACE(static_cast<int>(way));
    stepIntoHidingSpot();
    // The second round does not step into the spot again, so it passes only if leaving hiding
    // keeps the button usable where the child stands.
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      ASSERT_TRUE(pressHide());
      expectHidden();
      g.run(0.5f);
      expectHidden();  // nothing gives walking back while hidden
      auto* lesson = player->getComponent<PlayerController>();
      // Set just before the way out: unhiding must use it up, leaving 0 here and tutorialBasedHide
      // true on the manager.
      if (way == Way::HideLesson) lesson->hideTutorialValue = 1;
      if (way == Way::ChangeState) manager->ChangeState(GameManagerScript::GameState::UNHIDE);
      else ASSERT_TRUE(pressHide());
      expectWalkingAgain();
      EXPECT_EQ(lesson->hideTutorialValue, 0);
      EXPECT_EQ(manager->tutorialBasedHide, way == Way::HideLesson);
      // Cleared by hand, or the flag left by one lesson round would satisfy the next round's check
      // by itself.
      manager->tutorialBasedHide = false;
      g.run(0.3f);
      EXPECT_GT(player->transform().position().y, -0.5f) << "the child stands on the floor again";
    }
  }
}

TEST_F(HideFixture, HideKeyPressesTheHideButton) {
  auto* input = g.e.service<engine::Input>();
  input->tapKey(engine::Key::H);
  g.run(0.1f);
  EXPECT_FALSE(AlertComponent::hidePlayer) << "no hiding outside a hiding spot";
  stepIntoHidingSpot();
  input->tapKey(engine::Key::H);
  g.run(0.1f);
  EXPECT_TRUE(AlertComponent::hidePlayer);
  input->tapKey(engine::Key::C);
  g.run(0.1f);
  EXPECT_FALSE(AlertComponent::hidePlayer);
}

TEST_F(HideFixture, HeldButtonOnlyHidesTheJoystick) {
  stepIntoHidingSpot();
  // With this false the press still takes the joystick away, but the child is not hidden and keeps
  // its speed of 3.
  manager->ActionCompleted = false;
  pressHide();
  EXPECT_FALSE(AlertComponent::hidePlayer);
  EXPECT_EQ(speed(), 3);
  EXPECT_FALSE(overlay());
  EXPECT_FALSE(object("Canvas/HUD/Joystick")->activeSelf());
}

TEST_F(HideFixture, KeyInventoryHoldsIdZeroFromTheStart) {
  EXPECT_TRUE(manager->hasKey(0));
  EXPECT_FALSE(manager->hasKey(5));
  manager->AddKeyToInventory(5);
  manager->AddKeyToInventory(5);
  EXPECT_TRUE(manager->hasKey(5));
  // Id 0 and id 5: adding 5 twice stores it once.
  EXPECT_EQ(manager->DoorKeys.size(), 2u);
}

TEST_F(HideFixture, BackKeyPausesOnlyWithAHud) {
  auto* input = g.e.service<engine::Input>();
  // Only the manager's reference is emptied; the HUD stays in the scene, so the pause panel can
  // still be found by path.
  manager->HUD = nullptr;
  input->tapKey(engine::Key::Escape);
  g.run(0.1f);
  EXPECT_FALSE(object("Canvas/HUD/Pause")->activeSelf());
  manager->HUD = object("Canvas/HUD");
  input->tapKey(engine::Key::Escape);
  g.run(0.1f);
  EXPECT_TRUE(object("Canvas/HUD/Pause")->activeSelf());
}

}  // namespace
