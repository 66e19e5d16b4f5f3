#include <gtest/gtest.h>

#include "door_test_support.h"
#include "game/ui/hud/HUD.h"

namespace {

using doortest::House;

// The use button pressed on screen or with the desktop's use key.
void pressUse(House& h, bool withKey) {
  if (!withKey) return h.tap("Canvas/HUD/UseButton");
  h.input->tapKey(engine::Key::E);
  h.run(0.1f);
}

TEST(Collect, TheUseButtonCollectsTheObjectTheChildStandsIn) {
  for (bool withKey : {false, true}) {
    SCOPED_TRACE(withKey ? "use key" : "touch");
    House h(withKey ? "collect-key" : "collect-touch");
    h.e.find("KeySpot")->setActive(true);
    EXPECT_FALSE(h.active("Canvas/HUD/UseButton"));
    h.standAt(-3, -2);  // the toy's volume
    ASSERT_TRUE(h.active("Canvas/HUD/UseButton"));
    h.standAt(0, -4);  // out again: its listener is gone with the button
    EXPECT_FALSE(h.active("Canvas/HUD/UseButton"));
    h.standAt(3, -2);  // the key's volume, same button
    int hint = Constant::HintCount;
    pressUse(h, withKey);
    EXPECT_TRUE(h.holds(7));
    EXPECT_FALSE(h.holds(9));
    EXPECT_EQ(Constant::HintCount, hint + 1);
    EXPECT_FALSE(h.active("Canvas/HUD/UseButton"));
    EXPECT_TRUE(h.active("KeySpot/Mesh"));
    h.run(1.6f);
    EXPECT_FALSE(h.active("KeySpot/Mesh"));  // flown to the child and gone
    EXPECT_TRUE(h.active("Toy/Mesh"));
  }
}

TEST(Collect, AnIdAlreadyHeldStillFliesAndMovesTheHintOn) {
  House h("collect-twice");
  h.e.findWithTag("Manager")->getComponent<GameManagerScript>()->AddKeyToInventory(9);
  h.standAt(-3, -2);
  int hint = Constant::HintCount;
  h.tap("Canvas/HUD/UseButton");
  EXPECT_TRUE(h.holds(9));
  EXPECT_EQ(Constant::HintCount, hint + 1);
  h.run(1.6f);
  EXPECT_FALSE(h.active("Toy/Mesh"));
}

TEST(Collect, TheWinComesTheSetDelayAfterTheFlightOnlyWhereCollectingWins) {
  for (bool wins : {false, true}) {
    House h(wins ? "collect-win" : "collect-nowin");
    h.e.find("Toy")->getComponent<Interactable>()->showLevelComplete = wins;
    HUD& hud = h.hud();
    h.standAt(-3, -2);
    h.tap("Canvas/HUD/UseButton");
    h.run(3.2f);  // flight 1.5 s, then 2 s
    EXPECT_FALSE(hud.isLevelWon);
    h.run(0.5f);
    EXPECT_EQ(hud.isLevelWon, wins);
  }
}

TEST(Collect, TheHudsCollectControlFliesTheCollectableAndCollectsItWithItsWin) {
  gametest::FullGame g("collect-hud", PRANKHOUSE_TEST_FIXTURES "/game/doors");
  g.load("GamePlay");  // the collect control hands over to the object in the game-play scene only
  Constant::CurrLevel = 2;
  engine::SceneObject* toy = g.e.find("Toy");
  toy->getComponent<Interactable>()->showLevelComplete = true;
  g.run(0.1f);
  HUD& hud = *g.e.findWithTag("HUD")->getComponent<HUD>();
  hud.ShowPickingBtn();  // as the child's search volume does
  auto* ui = g.e.system<engine::UiSystem>();
  ui->layout();
  engine::Vec2 p;
  std::string why;
  ASSERT_TRUE(ui->buttonPoint(*g.e.find("Canvas/HUD/Pick")->getComponent<engine::Button>(), p, why)) << why;
  auto* input = g.e.service<engine::Input>();
  input->touchDown(5, p);
  g.run(0.05f);
  input->touchUp(5, p);
  g.run(1.6f);
  EXPECT_FALSE(toy->activeSelf());
  EXPECT_TRUE(g.e.findWithTag("Manager")->getComponent<GameManagerScript>()->hasKey(9));
  EXPECT_FALSE(hud.isLevelWon);
  g.run(2.1f);
  EXPECT_TRUE(hud.isLevelWon);
}

}  // namespace
