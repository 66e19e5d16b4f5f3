// The child walking, sprinting and looking, driven through the real input layer.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "game/player/Controller3DExample.h"
#include "game/player/MouseLook2.h"
#include "game/core/PreferenceManager.h"
#include "game/player/Sprint.h"
#include "game_test_support.h"

namespace {

// Loads a small level with the child in it and feeds touches, keys and stick positions into the
// engine's input service, then reads the result from the child's transform, its controller and the
// HUD. Input takes effect only as frames run, so each event is followed by run(), and a touch, key
// or stick stays as it was set until the test changes it. The tests measure change against a
// position or angle taken beforehand, not against fixed places in the level.
struct Child : gametest::FullGame {
  explicit Child(const char* name = "player", bool keepData = false)
      : FullGame(name, PRANKHOUSE_TEST_FIXTURES "/game/enemy", keepData) {
    load("Play");
    run(0.2f);  // the level is built and the child stands on the floor
    player = e.find("Player");
    controller = player->getComponent<Controller3DExample>();
    input = e.service<engine::Input>();
  }
  engine::Vec3 position() const { return player->transform().position(); }
  engine::Vec2 buttonCentre(const char* path) {
    auto* ui = e.system<engine::UiSystem>();
    // Brings the button rectangles up to date before one is asked for its point.
    ui->layout();
    engine::Vec2 p;
    std::string why;
    EXPECT_TRUE(ui->buttonPoint(*e.find(path)->getComponent<engine::Button>(), p, why)) << why;
    return p;
  }
  engine::Image& energy() { return *e.find("Canvas/HUD/Items/SprintButton/Energy")->getComponent<engine::Image>(); }
  bool headBobOn() { return e.find("Player/PlayerCam")->getComponent<engine::Animator>()->enabled(); }
  bool footstepsOn() { return player->getComponent<engine::AudioSource>()->enabled(); }
  // Spreads the movement evenly: {100, 0} over 10 frames moves 10 px in each. The frame after
  // touchDown lets the touch register where it began, which decides whether it belongs to a
  // button. The release repeats the last position, so it adds no movement.
  void drag(engine::Vec2 from, engine::Vec2 by, int frames = 10) {
    input->touchDown(3, from);
    run(1 / 60.f);
    for (int i = 1; i <= frames; ++i) {
      input->touchMove(3, from + by * (static_cast<float>(i) / frames));
      run(1 / 60.f);
    }
    input->touchUp(3, from + by);
    run(1 / 60.f);
  }
  engine::SceneObject* player;
  Controller3DExample* controller;
  engine::Input* input;
};

TEST(Player, StandingStillOnlyFallsAndKeepsFootstepsAndHeadBobOff) {
  Child c;
  engine::Vec3 before = c.position();
  c.run(1);
  // Height is left out, since gravity may still move the child in y.
  EXPECT_NEAR(c.position().x, before.x, 1e-3f);
  EXPECT_NEAR(c.position().z, before.z, 1e-3f);
  EXPECT_FALSE(c.footstepsOn());
  EXPECT_FALSE(c.headBobOn());
}

TEST(Player, WalksRelativeToTheCameraAtItsSpeed) {
  Child c;
  c.player->transform().setRotation(engine::Quat::euler(0, 90, 0));  // the camera rig turns with the child
  engine::Vec3 before = c.position();
  c.input->controllerAxis(engine::ControllerAxis::LeftY, -1);  // stick forward
  c.run(1);
  engine::Vec3 moved = c.position() - before;
  EXPECT_NEAR(moved.x, 3.0f, 0.35f);  // speed 3, toward the camera's forward (+x)
  EXPECT_NEAR(moved.z, 0.0f, 0.1f);
  EXPECT_TRUE(c.footstepsOn());
  EXPECT_TRUE(c.headBobOn());
  // Straight back keeps the effects as they were.
  c.input->controllerAxis(engine::ControllerAxis::LeftY, 1);
  // At speed 3 this takes back about 0.6 m of the 3 m walked, enough to show the direction has
  // reversed.
  c.run(0.2f);
  EXPECT_TRUE(c.headBobOn());
  EXPECT_LT((c.position() - before).x, moved.x);
}

TEST(Player, TheRunButtonSprintsDrainsTheBarAndReleaseRefillsIt) {
  Child c;
  engine::Vec2 button = c.buttonCentre("Canvas/HUD/Items/SprintButton");
  engine::Vec3 before = c.position();
  c.input->touchDown(1, button);
  c.run(2);
  EXPECT_TRUE(c.controller->isSprint);
  EXPECT_EQ(c.controller->movementSpeed, 9);
  // Two seconds at speed 9 would be 18 m; the limit leaves room for the start of the run.
  EXPECT_GT((c.position() - before).length(), 12);  // straight ahead with the stick at rest
  float drained = c.energy().fillAmount();
  EXPECT_LT(drained, 0.45f);  // about 0.35 per second of running
  c.input->touchUp(1, button);
  c.run(1);
  EXPECT_FALSE(c.controller->isSprint);
  EXPECT_EQ(c.controller->movementSpeed, 3);
  EXPECT_GT(c.energy().fillAmount(), drained + 0.15f);
}

TEST(Player, AnEmptyBarDoesNotSprintAndEmptyingItHandsTheStickBack) {
  Child c;
  c.energy().setFillAmount(0);
  c.input->keyDown(engine::Key::LeftShift);  // the desktop key of the run button
  c.run(0.1f);
  EXPECT_FALSE(c.controller->isSprint);
  c.input->keyUp(engine::Key::LeftShift);
  c.run(0.1f);
  // At about 0.35 per second this lasts some 0.14 s, so the sprint is still on after the 0.1 s
  // below and ends a few frames later.
  c.energy().setFillAmount(0.05f);
  c.input->keyDown(engine::Key::LeftShift);
  c.run(0.1f);
  EXPECT_TRUE(c.controller->isSprint);
  // Stops on the very frame the sprint ends, so the speed is read before anything else changes it.
  // The 60-frame cap keeps a bar that never empties from hanging the test.
  for (int i = 0; i < 60 && c.controller->isSprint; ++i) c.run(1 / 60.f);
  EXPECT_FALSE(c.controller->isSprint);  // the bar ran dry: the stick steers again...
  EXPECT_EQ(c.controller->movementSpeed, 9);  // ...at running speed until the button is released
}

TEST(Player, LookDragsTurnTheViewUnlessTheyStartOnAButtonAndPitchStaysWithinSixty) {
  Child c;
  float yaw = c.player->transform().eulerAngles().y;
  c.drag({700, 250}, {100, 0});
  // deltaAngle takes the short way round, so a turn from 330 to 20 degrees counts as 50, not -310.
  float turned = engine::mathf::deltaAngle(yaw, c.player->transform().eulerAngles().y);
  EXPECT_NEAR(turned, 50.0f, 1.0f);  // 100 px x 0.1 x sensitivity 5
  yaw = c.player->transform().eulerAngles().y;
  // The finger leaves the button at once, yet the view must hold still; the same 200 px begun on
  // open screen would turn it 100 degrees.
  c.drag(c.buttonCentre("Canvas/HUD/PauseButton"), {-200, 0});
  EXPECT_NEAR(engine::mathf::deltaAngle(yaw, c.player->transform().eulerAngles().y), 0.0f, 0.01f);
  auto* pitch = c.e.find("Player/PlayerCam/Main Camera")->getComponent<MouseLook2>();
  c.drag({700, 250}, {0, 600});  // far down the screen: looks down, clamped
  // 600 px asks for 300 degrees, far past the limit. rotationY is positive looking up, the
  // opposite sign to the transform's x angle checked next.
  EXPECT_EQ(pitch->rotationY, -60.0f);
  EXPECT_NEAR(pitch->transform().localEulerAngles().x, 60.0f, 0.01f);
  c.drag({700, 100}, {0, -900});
  EXPECT_EQ(pitch->rotationY, 60.0f);
}

TEST(Player, TheLookSettingsScaleTheTurnAndCanReverseUpAndDown) {
  {
    // Its scope ends before the child is created, so the settings are written and this fixture is
    // gone when the game opens the same saved data. Without keepData set to true below, the game
    // would not start from them.
    gametest::GameFixture settings("look-settings");
    PreferenceManager::setLookSensitivity(50);
    PreferenceManager::setInvertY(true);
  }
  Child c("look-settings", true);  // the same saved settings
  float yaw = c.player->transform().eulerAngles().y;
  c.drag({700, 250}, {100, 0});
  // Sensitivity is a percentage: 50 halves the 50 degrees that 100 px gives by default.
  EXPECT_NEAR(engine::mathf::deltaAngle(yaw, c.player->transform().eulerAngles().y), 25.0f, 1.0f);
  auto* pitch = c.e.find("Player/PlayerCam/Main Camera")->getComponent<MouseLook2>();
  // Only about 10 degrees at half sensitivity, well inside the 60 degree limit, so the sign alone
  // shows the reversal.
  c.drag({700, 250}, {0, 40});  // down the screen now looks up
  EXPECT_GT(pitch->rotationY, 0.0f);
}

}  // namespace
