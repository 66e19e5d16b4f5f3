// The furniture's own doors and drawers in the shipped house: walking up to the child's wardrobe
// labels its doors with numbers, typing a number swings that door, and walking away clears them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/interaction/KeyNumberLabel.h"
#include "game/interaction/h002_openAnim_S.h"
#include "game/interaction/h002_openDoor_S.h"
#include "game_test_support.h"

namespace {

struct Bedroom : gametest::FullGame {
  Bedroom() : FullGame("furniture-doors", PRANKHOUSE_SOURCE_ASSETS) {
    Constant::CurrEP = 1;
    PreferenceManager::setCurrentLevel(3);
    load("GamePlay");
    playStart();
    player = e.findWithTag(Constant::TAG::PLAYER);
    detector = e.findObjectOfType<h002_openDoor_S>();
    input = e.service<engine::Input>();
  }
  // Walks the child (by short hops, as its mover would) from `from` to `to`, facing -x.
  void walk(engine::Vec3 from, engine::Vec3 to, float seconds) {
    player->transform().setRotation(engine::Quat::euler(0, -90, 0));
    int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i <= frames; ++i) {
      player->transform().setPosition(engine::Vec3::lerp(from, to, float(i) / frames));
      e.frame(1 / 60.f);
    }
  }
  int labels() const {
    int n = 0;
    for (const auto& l : detector->keyNumbers) n += l && l->getComponent<KeyNumberLabel>() ? 1 : 0;
    return n;
  }
  void type(const char* text) {
    input->textInput(text);
    e.frame(1 / 60.f);
  }
  // The numbers on the screen: the HUD's copies of its label template.
  std::vector<engine::SceneObject*> shownNumbers() const {
    std::vector<engine::SceneObject*> out;
    for (engine::SceneObject* o : e.find("Canvas/HUD")->children())
      if (o->name().rfind("KeyNumber", 0) == 0 && o->name() != "KeyNumber" && o->activeSelf()) out.push_back(o);
    return out;
  }
  engine::SceneObject* player;
  h002_openDoor_S* detector;
  engine::Input* input;
};

TEST(FurnitureDoors, TheWardrobesDoorsAreNumberedAndTypedNumbersSwingThem) {
  Bedroom b;
  ASSERT_TRUE(b.player && b.detector && b.input);
  const float u = 3.2f;
  b.walk({-6.0f, u, 1.4f}, {-7.4f, u, 1.4f}, 0.8f);  // up to the wardrobe
  b.run(0.5f);                                       // standing keeps the labels
  ASSERT_GE(b.labels(), 2);
  std::vector<h002_openAnim_S*> pieces;
  for (const auto& piece : b.detector->allDoor) {
    ASSERT_TRUE(piece);
    pieces.push_back(piece->getComponent<h002_openAnim_S>());
    ASSERT_NE(pieces.back(), nullptr) << piece->path();
  }
  EXPECT_EQ(b.detector->keyNumbers[0]->getComponent<KeyNumberLabel>()->text, "1");

  b.run(0.5f);  // no typed text: nothing moves
  for (auto* p : pieces) EXPECT_FALSE(p->open);

  b.type("1");
  EXPECT_TRUE(pieces[0]->open);
  EXPECT_TRUE(pieces[0]->animOn);
  EXPECT_FALSE(pieces[1]->open);
  b.run(3);
  float yaw = pieces[0]->transform().localEulerAngles().y;
  EXPECT_NEAR(std::fabs(yaw), 90, 3) << pieces[0]->gameObject().path();

  // With "Fire2" held, digits reach the labels from 10 on: this wardrobe has none there.
  b.input->mouseButton(engine::MouseButton::Right, true);
  b.type("0");
  b.input->mouseButton(engine::MouseButton::Right, false);
  bool outOfRange = false;
  for (const auto& line : b.e.log().lines()) outOfRange |= line.text == "Out of range";
  EXPECT_TRUE(outOfRange);

  b.type("1");  // shut again
  EXPECT_FALSE(pieces[0]->open);
  b.walk({-7.4f, u, 1.4f}, {-4.0f, u, 4.0f}, 1.0f);  // away from all furniture doors
  b.run(0.5f);
  EXPECT_EQ(b.labels(), 0);
}

// The numbers and the hiding shade belong to the child's own view: a shot's camera over the whole
// screen takes them off (and gives them back as it goes), and a number does not sit on an inset view.
TEST(FurnitureDoors, NumbersAndTheHidingShadeStayOffShotsAndInsetViews) {
  Bedroom b;
  const float u = 3.2f;
  b.walk({-6.0f, u, 1.4f}, {-7.4f, u, 1.4f}, 0.8f);
  b.run(0.5f);
  const std::size_t numbers = b.shownNumbers().size();
  ASSERT_GE(numbers, 2u);
  engine::SceneObject* shade = b.object("Canvas/HUD/HideMode");
  ASSERT_NE(shade, nullptr);
  shade->setActive(true);  // as hiding shows it
  auto shadeDrawn = [&] {
    for (engine::Graphic* g : shade->getComponentsInChildren<engine::Graphic>(true))
      if (!g->enabled()) return false;
    return true;
  };
  b.run(0.1f);
  EXPECT_TRUE(shadeDrawn());

  engine::SceneObject* shot = b.e.createObject("Shot");
  shot->addComponent<engine::Camera>()->depth = 3;
  b.run(0.1f);
  EXPECT_TRUE(b.shownNumbers().empty()) << "numbers over the shot";
  EXPECT_FALSE(shadeDrawn()) << "the hiding shade over the shot";
  shot->setActive(false);
  b.run(0.1f);
  EXPECT_EQ(b.shownNumbers().size(), numbers);
  EXPECT_TRUE(shadeDrawn());

  // An inset view drawn where the first number stands.
  engine::SceneObject* first = b.shownNumbers().front();
  const engine::Vec2 at = first->getComponent<engine::RectTransform>()->anchoredPosition;
  const engine::Vec2 canvas = b.e.find("Canvas")->getComponent<engine::Canvas>()->size(engine::screenSize(b.e));
  auto* inset = b.e.createObject("Inset")->addComponent<engine::Camera>();
  inset->depth = 1;
  inset->rect = {at.x / canvas.x - 0.1f, at.y / canvas.y - 0.1f, 0.2f, 0.2f};
  b.run(0.1f);
  EXPECT_FALSE(first->activeSelf()) << "a number over the inset view";
}

}  // namespace
