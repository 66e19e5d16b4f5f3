// A garden party (tests/fixtures/game/npc): guests on their own looping routes, one with a thing in
// her pocket, "Penelope" who calls everyone to the child, a gardener on a one-point route; and the
// scripted moments of the main adult (anger, the vandal's run, the call that fills its bar, the
// shortcut armed by a prank, the woken sleeper, the watchers) and the rose handed over.
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "game/enemy/Animation_Controller.h"
#include "game/enemy/AngryAnimation.h"
#include "game/enemy/BossReposition.h"
#include "game/enemy/CallBoss.h"
#include "game/enemy/DisableRandomMovement.h"
#include "game/enemy/EnemyAnimationController.h"
#include "game/enemy/LookToTarget.h"
#include "game/enemy/RunAway.h"
#include "game/enemy/VandalizeRun.h"
#include "game/enemy/NPC_Controller.h"
#include "game/enemy/WayPointMovement.h"
#include "game/enemy/WayPointMovementNPC.h"
#include "game/interaction/Rose.h"
#include "game_test_support.h"

namespace {

// Each test builds its own Party, so no scene state carries over from one to the next. Component
// types are registered and the engine's systems installed before the scene is loaded, because
// loading has to resolve the components that the scene names. A constructor cannot use ASSERT,
// which returns from the function, so the outcome is kept in loaded for the test body to assert
// first.
struct Party {
  gametest::GameFixture f{"npc", PRANKHOUSE_TEST_FIXTURES "/game/npc"};
  Party() {
    engine::TypeRegistry& types = f.e.types();
    engine::registerPhysicsTypes(types);
    engine::registerNavTypes(types);
    engine::registerAnimationTypes(types);
    engine::registerAudioTypes(types);
    engine::registerUiTypes(types);
    engine::installPhysics(f.e);
    engine::installNavigation(f.e);
    engine::navigation(f.e)->setCacheDirectory("");
    engine::installTweens(f.e);
    engine::installUi(f.e);
    engine::installAudio(f.e, true);
    // HintCount is a global that outlives the fixture. The tests compare it with exact totals, so
    // each Party has to start it from zero.
    Constant::HintCount = 0;
    engine::SceneReport report;
    loaded = f.e.loadSceneNow("Party", report);
    EXPECT_TRUE(loaded) << report.text();
  }
  engine::SceneObject& find(const char* path) {
    engine::SceneObject* o = f.e.find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  template <class T> T& get(const char* path) { return *find(path).getComponent<T>(); }
  // The number has no meaning without its character: the tests read the guests' and the
  // assistant's values as ANIMATION_STATES, and Mom's as Enemy_States.
  int state(const char* who) { return get<engine::Animator>(who).getInteger("State"); }
  double now() const { return f.e.time().time; }
  // Adding a half rounds to the nearest whole frame, so a product that lands just under an integer
  // does not lose one: 0.9 s gives 54 frames and 0.05 s gives 3.
  void run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) f.e.frame(1.0f / 60);
  }
  // The condition is tested before each frame and once more after the last, so one that already
  // holds costs no frames. The limit is in simulated seconds: 10 allows at most 600 frames.
  bool runUntil(const std::function<bool()>& done, float limit) {
    for (int i = 0; i < static_cast<int>(limit * 60) && !done(); ++i) f.e.frame(1.0f / 60);
    return done();
  }
  // Ground distance: both heights are zeroed, so callers need not know how high a character's
  // origin sits. Both points are copies, and nothing in the scene moves.
  float distance(const char* a, engine::Vec3 b) {
    engine::Vec3 p = find(a).transform().position();
    p.y = b.y = 0;
    return engine::Vec3::distance(p, b);
  }
  bool logged(const std::string& line) { return f.e.log().contains(line); }
  bool loaded = false;
};

// 8000 zero samples at 8000 a second make one second of silence. That outlasts the 0.1 to 0.2 s
// between the moment a sound starts and the check that it is playing.
engine::AudioClip silence(const char* name) {
  return engine::AudioClip::fromSamples(name, 1, 8000, std::vector<std::int16_t>(8000, 0));
}

TEST(SecondaryCharacters, GuestsLoopTheirRoutesWithEachWaypointsStatesAndTheOnePointRouteStays) {
  Party p;
  ASSERT_TRUE(p.loaded);
  auto& guest = p.get<WayPointMovementNPC>("Guest");
  p.run(0.9f);
  EXPECT_EQ(guest.nextLocation, -1) << "the first walk comes a second after the start";
  p.run(0.2f);
  EXPECT_EQ(guest.nextLocation, 0);
  EXPECT_EQ(p.state("Guest"), static_cast<int>(ANIMATION_STATES::WALK));
  // Arrival is recognised by the animation state that belongs to the waypoint, and the position is
  // then checked to within a metre.
  ASSERT_TRUE(p.runUntil([&] { return p.state("Guest") == static_cast<int>(ANIMATION_STATES::SIT_TALK); }, 10));
  EXPECT_LT(p.distance("Guest", {4, 0, 5}), 1.0f);
  // G1, then round to G0 again.
  ASSERT_TRUE(p.runUntil([&] { return p.state("Guest") == static_cast<int>(ANIMATION_STATES::STAND_LAUGHT); }, 10));
  // SIT_TALK still held from the first visit would satisfy this wait at once. Waiting for G1's
  // STAND_LAUGHT before it is what proves that the guest left and came round again.
  ASSERT_TRUE(p.runUntil([&] { return p.state("Guest") == static_cast<int>(ANIMATION_STATES::SIT_TALK); }, 10));
  EXPECT_EQ(guest.nextLocation, 0) << "the route wrapped";
  // The gardener's route of one waypoint: there and no further.
  EXPECT_EQ(p.state("Gardener"), static_cast<int>(ANIMATION_STATES::SIT_WORK));
  EXPECT_LT(p.distance("Gardener", {-8, 0, 2}), 1.0f);
  EXPECT_EQ(p.get<WayPointMovementNPC>("Gardener").nextLocation, 0);
}

TEST(SecondaryCharacters, TappedTwiceThePocketDropsOnceAfterThreeSecondsAndStaysWhereItFell) {
  Party p;
  ASSERT_TRUE(p.loaded);
  p.run(2);
  auto& guest = p.get<NPC_Controller>("Guest");
  engine::SceneObject& pocket = *guest.PocketObject;
  // Taps come at 2.0 s and 2.5 s, so the drops fall due at 5.0 s and 5.5 s. The checks at 4.9 s
  // and 5.1 s bracket the first, and the 3 s run further down covers the second.
  guest.onPointerClick();
  p.run(0.5f);
  guest.onPointerClick();
  EXPECT_EQ(Constant::HintCount, 2) << "each tap moves the hint bar on";
  p.run(2.4f);
  EXPECT_FALSE(pocket.activeSelf());
  p.run(0.2f);
  ASSERT_TRUE(pocket.activeSelf());
  // With no parent the pocket no longer follows the guest, so its world position must stay the
  // same while she walks on.
  EXPECT_EQ(pocket.parent(), nullptr);
  const engine::Vec3 dropped = pocket.transform().position();
  p.run(3);  // the second drop and the guest's walk change nothing
  EXPECT_EQ(pocket.parent(), nullptr);
  EXPECT_LT(engine::Vec3::distance(pocket.transform().position(), dropped), 1e-4f);
  guest.onPointerClick();
  EXPECT_EQ(Constant::HintCount, 2) << "an emptied pocket gives no hint";
}

TEST(SecondaryCharacters, PenelopeTappedCallsEveryCharacterToTheChildButNotTheStunnedOne) {
  Party p;
  ASSERT_TRUE(p.loaded);
  p.run(3);
  p.find("Player").transform().setPosition({0, 0, 8});
  // Twenty seconds outlast the rest of the test, so the guest cannot recover while the others are
  // being called.
  p.get<NPC_Controller>("Guest").Stunned(20);
  p.get<NPC_Controller>("Penelope").onPointerClick();
  auto& gardener = p.get<WayPointMovementNPC>("Gardener");
  EXPECT_TRUE(gardener.isDistracted);
  EXPECT_FALSE(p.get<WayPointMovementNPC>("Guest").isDistracted) << "stunned characters cannot be distracted";
  EXPECT_FALSE(p.get<WayPointMovementNPC>("Penelope").isDistracted) << "only those tagged \"NPC\" are called";
  EXPECT_EQ(p.state("Gardener"), static_cast<int>(ANIMATION_STATES::RUN)) << "the spare waypoint's walking state";
  // The call works by moving the spare waypoint to the child's position and sending the characters
  // there, which is why the gardener takes on that waypoint's state.
  EXPECT_LT(engine::Vec3::distance(p.find("Spare").transform().position(), {0, 0, 8}), 1e-4f);
  EXPECT_TRUE(p.runUntil([&] { return p.distance("Gardener", {0, 0, 8}) < 1.0f; }, 8));
  // The distraction flag clears at once, without a frame being run. The two seconds are the wait
  // before the route resumes, and they show up in the log line.
  gardener.redowayPointsMovementWithWait(2);
  EXPECT_FALSE(gardener.isDistracted);
  EXPECT_TRUE(p.logged("Value to time is 2"));
}

TEST(SecondaryCharacters, StunnedCharacterHoldsItsStateIgnoresTapsAndMovesAgainFourSecondsAfterRecovering) {
  Party p;
  ASSERT_TRUE(p.loaded);
  ASSERT_TRUE(p.runUntil([&] { return p.state("Guest") == static_cast<int>(ANIMATION_STATES::SIT_TALK); }, 10));
  p.run(0.5f);  // the guest's wait (1 s) is half gone
  auto& guest = p.get<NPC_Controller>("Guest");
  const engine::Vec3 at = p.find("Guest").transform().position();
  // Release comes 3 s of stun plus 4 s of recovery later, at 7 s. The checks at 6.9 s and 7.1 s
  // sit on either side. Without the hold, the remaining half second of the waypoint's wait would
  // have sent the guest walking long before.
  guest.Stunned(3);
  guest.onPointerClick();
  EXPECT_EQ(Constant::HintCount, 0) << "a stunned character ignores taps";
  p.run(6.9f);
  EXPECT_TRUE(guest.stunned);
  EXPECT_EQ(p.state("Guest"), static_cast<int>(ANIMATION_STATES::SIT_TALK));
  EXPECT_LT(engine::Vec3::distance(p.find("Guest").transform().position(), at), 0.05f);
  p.run(0.2f);
  EXPECT_FALSE(guest.stunned);
  EXPECT_TRUE(p.logged("SIT_TALK and SIT_TALK"));
  EXPECT_TRUE(p.runUntil([&] { return p.state("Guest") == static_cast<int>(ANIMATION_STATES::WALK); }, 2))
      << "the held move goes on once released";
}

TEST(SecondaryCharacters, ChaseCatchesWithinReachAndStandsOrGivesUpBeyondTheEscapeRange) {
  {
    Party p;
    ASSERT_TRUE(p.loaded);
    p.run(2);
    p.find("Player").transform().setPosition({4, 0, -6});
    auto& guest = p.get<NPC_Controller>("Guest");
    guest.AlertPlayer();
    // The chase and the route both steer the guest, so the route component is switched off while
    // the alert lasts.
    EXPECT_FALSE(p.get<WayPointMovementNPC>("Guest").enabled());
    ASSERT_TRUE(p.runUntil([&] { return p.logged("You Caught....."); }, 10));
    EXPECT_FALSE(guest.isAlert);
    EXPECT_EQ(p.state("Guest"), static_cast<int>(ANIMATION_STATES::RUN));
    // The catch does not cancel the walk already under way. The guest gets a second to finish it,
    // so that the position recorded next is a resting one.
    p.run(1);  // the last step's destination is the child's spot
    const engine::Vec3 caughtAt = p.find("Guest").transform().position();
    p.run(4);
    EXPECT_LT(engine::Vec3::distance(p.find("Guest").transform().position(), caughtAt), 0.05f)
        << "a catch ends the chase where it happened; the route does not resume";
  }
  {
    // A fresh scene is needed because the catch above leaves the guest off her route for good.
    Party p;
    ASSERT_TRUE(p.loaded);
    p.run(2);
    auto& guest = p.get<NPC_Controller>("Guest");
    guest.escapeRange = 5;  // the child at (0, 0, -10) is beyond it
    guest.AlertPlayer();
    ASSERT_TRUE(p.runUntil([&] { return !guest.isAlert; }, 2));
    EXPECT_FALSE(p.logged("You Caught....."));
    // Giving up, unlike a catch, hands the guest back to her route: the component is enabled
    // again, the usual two second wait is logged and the target is cleared.
    EXPECT_TRUE(p.get<WayPointMovementNPC>("Guest").enabled());
    EXPECT_TRUE(p.logged("Value to time is 2"));
    EXPECT_EQ(guest.Target.get(), nullptr);
  }
}

TEST(ScriptedBehaviours, AngerAttacksAfterFiveSecondsTheVandalRunsAndStopsAtItsSpot) {
  Party p;
  ASSERT_TRUE(p.loaded);
  p.run(0.1f);
  p.get<AngryAnimation>("Angry").setEnabled(true);
  // The attack is due 5 s after the component is enabled, so it must be absent at 4.9 s and
  // present at 5.1 s.
  p.run(4.9f);
  EXPECT_NE(p.state("Mom"), static_cast<int>(Enemy_States::Attack));
  p.run(0.2f);
  EXPECT_EQ(p.state("Mom"), static_cast<int>(Enemy_States::Attack));

  p.get<VandalizeRun>("Vandal").setEnabled(true);
  p.run(0.1f);
  EXPECT_EQ(p.state("Mom"), static_cast<int>(Enemy_States::Run));
  // The test supplies the destination itself. What is under test is the change of state on the
  // way: Run when the component comes on, then IDLE on arrival.
  p.get<engine::NavMeshAgent>("Mom").setDestination({8, 0, -4});
  EXPECT_TRUE(p.runUntil([&] { return p.state("Mom") == static_cast<int>(Enemy_States::IDLE); }, 6))
      << "the adult that reaches the spot stands";
}

TEST(ScriptedBehaviours, CallFillsItsBarFromWhereItStandsThenRedirectsAndSwitchesItselfOff) {
  struct Case {
    float start;
    float seconds;  // until the redirect
  };
  // An empty bar takes one second to fill and the time shrinks with what is already there, so 0.5
  // leaves half a second and a full bar redirects straight away. The tolerance of 0.02 s allows
  // for one frame of 1/60 s, about 0.017 s.
  for (const Case& c : {Case{0, 1.0f}, Case{0.5f, 0.5f}, Case{1, 0}}) {
    SCOPED_TRACE(c.start);
    Party p;
    ASSERT_TRUE(p.loaded);
    p.get<engine::Image>("Canvas/HUD/CallBar").setFillAmount(c.start);
    engine::SceneObject& call = p.find("Call");
    // The object to be switched on is looked up before the call starts, because the call
    // deactivates its own object when it finishes.
    engine::SceneObject& boss = *call.getComponent<CallBoss>()->redirect;
    call.getComponent<CallBoss>()->setEnabled(true);
    const double began = p.now();
    ASSERT_TRUE(p.runUntil([&] { return boss.activeSelf(); }, 2));
    EXPECT_NEAR(p.now() - began, c.seconds, 0.02);
    EXPECT_FALSE(call.activeSelf());
    EXPECT_EQ(Constant::HintCount, 1);
  }
}

TEST(ScriptedBehaviours, ShortcutMovesTheAdultOnlyOnceArmedAndOnEveryLaterEntry) {
  Party p;
  ASSERT_TRUE(p.loaded);
  p.run(0.5f);
  engine::SceneObject& player = p.find("Player");
  engine::SceneObject& mom = p.find("Mom");
  // Going in and coming back out, with 0.2 s for each, makes the next walk count as a new entry
  // into the volume.
  auto walkThrough = [&] {
    player.transform().setPosition({0, 0, -3});
    p.run(0.2f);
    player.transform().setPosition({0, 0, -10});
    p.run(0.2f);
  };
  walkThrough();
  EXPECT_GT(p.distance("Mom", {-8, 0, -8}), 5) << "no prank has gone off yet";
  p.get<BossReposition>("Shortcut").WorkDone();
  walkThrough();
  EXPECT_LT(p.distance("Mom", {-8, 0, -8}), 0.5f);
  // Mom already stands at the shortcut's spot after the first move. Warping her 16 m away makes a
  // second move visible.
  mom.getComponent<engine::NavMeshAgent>()->warp({8, 0, -8});
  p.run(0.1f);
  walkThrough();
  EXPECT_LT(p.distance("Mom", {-8, 0, -8}), 0.5f) << "it stays armed";
}

TEST(ScriptedBehaviours, WokenSleeperStopsSnoringAndCallsOutEightSecondsLater) {
  Party p;
  ASSERT_TRUE(p.loaded);
  auto& snore = p.get<engine::AudioSource>("Sleeper/Snore");
  auto& voice = p.get<engine::AudioSource>("Sleeper/Voice");
  snore.clip = silence("snore");
  voice.clip = silence("wake");
  snore.play();  // asleep; woken when the piece comes on
  p.run(0.1f);
  p.get<RunAway>("Sleeper").setEnabled(true);
  EXPECT_FALSE(snore.isPlaying());
  // Counted from the moment the component is enabled, the voice is due at 8 s; the checks fall at
  // 7.9 s and 8.1 s.
  p.run(7.9f);
  EXPECT_FALSE(voice.isPlaying());
  p.run(0.2f);
  EXPECT_TRUE(voice.isPlaying());
}

TEST(ScriptedBehaviours, RouteOrderKeptInLevelThreeOnlyAndWatchersFaceTheirTarget) {
  for (int level : {3, 4}) {
    SCOPED_TRACE(level);
    Party p;
    ASSERT_TRUE(p.loaded);
    // The level is set before the component is added, so it is in place when the component reads
    // it. Level 3 turns the random order off, and level 4 leaves it on.
    Constant::CurrLevel = level;
    auto& patrol = p.get<WayPointMovement>("Mom");
    patrol.moveRandomInWayPoints = true;
    p.find("Mom").addComponent<DisableRandomMovement>();
    p.run(0.05f);
    EXPECT_EQ(patrol.moveRandomInWayPoints, level != 3);
  }
  Party p;
  ASSERT_TRUE(p.loaded);
  p.run(0.05f);
  engine::Transform& watcher = p.find("Watcher").transform();
  // This direction is used again after the next short run. That holds because the guest's first
  // walk starts a second in, and only about 0.1 s passes here.
  const engine::Vec3 toGuest = p.find("Guest").transform().position() - watcher.position();
  EXPECT_GT(engine::Vec3::dot(watcher.forward(), toGuest.normalized()), 0.999f);
  EXPECT_LT(watcher.forward().y, -0.1f) << "looking down at the guest";
  // Both components turn the same transform, so the first goes off before the second comes on.
  p.get<LookToTarget>("Watcher").setEnabled(false);
  p.get<LookInOneDirection>("Watcher").setEnabled(true);
  p.run(0.05f);
  const engine::Vec3 euler = watcher.eulerAngles();
  EXPECT_NEAR(euler.x, 0, 1e-3);
  EXPECT_NEAR(euler.z, 0, 1e-3);
  engine::Vec3 flat = toGuest;
  flat.y = 0;
  EXPECT_GT(engine::Vec3::dot(watcher.forward(), flat.normalized()), 0.999f);
}

TEST(Rose, EnabledCueHandsTheRoseToTheAssistantWhoTakesItAndSaysThanks) {
  Party p;
  ASSERT_TRUE(p.loaded);
  auto& thanks = p.get<engine::AudioSource>("Assistant/Thanks");
  thanks.clip = silence("thanks");
  p.run(0.1f);
  // The cue acts as it is enabled: the rose and the assistant's state are checked with no frame in
  // between. The thanks follow between 1.4 s and 1.6 s later.
  p.get<EnableRose>("RoseCue").setEnabled(true);
  EXPECT_TRUE(p.get<GiveRose>("Assistant").Rose->activeSelf());
  EXPECT_EQ(p.state("Assistant"), static_cast<int>(ANIMATION_STATES::Take_Flower));
  p.run(1.4f);
  EXPECT_FALSE(thanks.isPlaying());
  p.run(0.2f);
  EXPECT_TRUE(thanks.isPlaying());
}

}  // namespace
