// The opening camera flight and the cut-scenes on the small game-play scene of the outcome tests:
// each scene's timetable, what it hands back, and what it leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/audio/AudioClip.h"
#include "game/audio/CinematicSounds.h"
#include "game/cinematics/CameraWayPointMovement.h"
#include "game/cinematics/CarScript.h"
#include "game/cinematics/ChoclateAnim.h"
#include "game/cinematics/CinematicDog.h"
#include "game/cinematics/StartCinematic.h"
#include "game/cinematics/StartCinematicTime.h"
#include "game/enemy/WayPoint.h"
#include "game/enemy/WayPointMovement.h"
#include "game/ui/hud/HUD.h"
#include "game_test_support.h"

namespace {

// Drives each cut-scene on a freshly loaded GamePlay scene, stepping game time and checking when
// the scene acts and what it leaves switched on or off. A test builds the scene's objects through
// the helpers here and sets a component's references right after adding it, before a frame can run
// its start-up code. From there it either runs fixed stretches that end just before and just after
// a due moment, or lets runUntil measure how long the change takes.
struct Cutscenes : ::testing::Test {
  gametest::FullGame g{"cinematics", PRANKHOUSE_TEST_FIXTURES "/game/outcome"};

  void SetUp() override {
    ASSERT_TRUE(g.load("GamePlay"));
    g.run(0.1f);
  }
  engine::SceneObject* object(const std::string& path) { return g.object(path); }
  // Null reads as inactive, so a false answer covers both a missing object and one that is
  // switched off, itself or through a parent.
  bool active(engine::SceneObject* o) { return o && o->activeInHierarchy(); }
  engine::SceneObject* make(const std::string& name, engine::Vec3 at = {}, bool on = true) {
    engine::SceneObject* o = g.e.createObject(name);
    o->transform().setPosition(at);
    o->setActive(on);
    return o;
  }
  engine::Ref<WayPoint> point(const std::string& name, engine::Vec3 at) {
    return make(name, at)->addComponent<WayPoint>();
  }
  // Game time until `done` holds (at most `limit` seconds); the time it took.
  template <class F>
  float runUntil(F done, float limit) {
    // Engine time is measured, not wall time, so the result does not depend on the machine's
    // speed. The condition is tested before each 1/60 s frame, so an event is seen at most about
    // one frame late. On a timeout the result is roughly `limit`, which is why callers check the
    // time or the state afterwards.
    const double t0 = g.e.time().time;
    while (!done() && g.e.time().time - t0 < limit) g.e.frame(1 / 60.f);
    return static_cast<float>(g.e.time().time - t0);
  }
};

// The rig: an agent on the floor with a view to turn and its own (switched off) end volume.
struct Rig {
  engine::SceneObject* root;
  engine::SceneObject* view;
  CameraWayPointMovement* flight;
  engine::NavMeshAgent* agent;
};

// Nothing flies yet when this returns: the caller still has to call Init or set the path and
// flyOnStart, then run frames. The trigger sphere spans heights 0.95 to 1.45 above the root, so a
// volume meant to meet the rig must reach into that band.
Rig makeRig(Cutscenes& t, engine::Vec3 at) {
  Rig r{};
  r.root = t.g.e.createObject("CineRig");
  r.root->setTag("CineCam");
  r.root->transform().setPosition(at);
  r.agent = r.root->addComponent<engine::NavMeshAgent>();
  r.agent->speed = 6;
  // At head height, so that it never touches the floor it flies over.
  auto* volume = r.root->addComponent<engine::SphereCollider>();
  volume->setTrigger(true);
  volume->setCenter({0, 1.2f, 0});
  volume->setRadius(0.25f);
  r.view = t.g.e.createObject("View", r.root);
  r.flight = r.root->addComponent<CameraWayPointMovement>();
  // The flight turns this child, not the root that the agent steers, so the tests read the view's
  // local yaw.
  r.flight->Obj = r.view;
  return r;
}

// Init makes the first leg by itself once the delay is over, and each later Move adds one until
// the last point is reached. With two points, Init leads to index 0, the first Move to index 1,
// and another Move leaves index 1 standing.
TEST_F(Cutscenes, TheRigTakesOneLegPerMoveAndLooksBackOnItsLast) {
  struct Case {
    const char* what;
    int points;
    float startDelay;
    int moves;          // calls of Move after Init
    int expectedNext;   // nextLocation after them
    float expectedYaw;  // the view's local yaw once its turn is over
  };
  const Case cases[] = {
      {"three points, delay 2, the loop flag ignored: one leg to the first", 3, 2, 0, 0, 0},
      {"two points: a second Move goes to the last and turns round", 2, 0, 1, 1, 180},
      {"two points: a third Move does nothing", 2, 0, 2, 1, 180},
      {"one point: the single leg with the short turn", 1, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case gets its own scene, so no rig or way point of the case before is left to disturb
    // it.
    ASSERT_TRUE(g.load("GamePlay"));
    g.run(0.1f);
    Rig rig = makeRig(*this, {0, 0, 0});
    std::vector<engine::Ref<WayPoint>> path;
    // The points lie at x = 3, 6 and 9, so the agent's destination x alone tells which leg it is
    // on: 3 * (index + 1).
    for (int i = 0; i < c.points; ++i) path.push_back(point("P" + std::to_string(i), {3.f * (i + 1), 0, 2}));
    // Starting at 90 degrees keeps the yaw check honest: both expected results, 0 and 180, need a
    // real turn.
    rig.view->transform().setLocalEulerAngles({0, 90, 0});
    rig.flight->Init(path, c.startDelay, true);
    // Stops 0.1 s short of the delay: at 1.9 s for a delay of 2. With no delay the argument is
    // -0.1, and the next check still expects that no leg has begun.
    g.run(c.startDelay - 0.1f);
    EXPECT_EQ(rig.flight->nextLocation, -1) << "no leg before the start delay";
    g.run(0.2f);
    EXPECT_EQ(rig.flight->nextLocation, 0);
    EXPECT_NEAR(rig.agent->destination().x, 3, 1e-4);
    for (int i = 0; i < c.moves; ++i) {
      // Move is a routine and has to be started on the flight to run. The short run after it lets
      // one call take effect before the next is started.
      rig.flight->startRoutine(rig.flight->Move(0));
      g.run(0.1f);
    }
    // Long enough for the view's turn to finish; read earlier, the yaw could be anywhere on the
    // way.
    g.run(2.5f);
    EXPECT_EQ(rig.flight->nextLocation, c.expectedNext);
    EXPECT_NEAR(rig.agent->destination().x, 3.f * (c.expectedNext + 1), 1e-4);
    // The sign is dropped because -180 and 180 are the same heading.
    EXPECT_NEAR(std::fabs(rig.view->transform().localEulerAngles().y), c.expectedYaw, 0.5f);
  }
}

// Here nobody calls Init or Move: flyOnStart sets the rig off along wayPointsData, and it goes on
// by itself after each hold.
TEST_F(Cutscenes, AFlightThatMovesItselfOnEndsInItsVolumeAndHandsOverToPlay) {
  Rig rig = makeRig(*this, {-6, 0, 2});
  std::vector<engine::Ref<WayPoint>> path{point("P0", {-2, 0, 2}), point("P1", {2, 0, 2}), point("P2", {5, 0, -2})};
  // The end volume at the last point; a stray volume on the way must not end the flight.
  auto* end = path.back()->gameObject().addComponent<engine::BoxCollider>();
  end->setTrigger(true);
  end->setCenter({0, 1, 0});
  end->setSize({1, 2, 1});
  auto* stray = make("StrayVolume", {-2, 0, 2})->addComponent<engine::BoxCollider>();
  stray->setTrigger(true);
  stray->setCenter({0, 1, 0});
  stray->setSize({2, 3, 2});
  engine::SceneObject* playerCam = object("Player/PlayerCam");
  rig.flight->playerCamera = playerCam;
  rig.flight->holdAtWayPoint = 0.5f;
  rig.flight->wayPointsData = path;
  rig.flight->flyOnStart = true;
  // The rig destroys itself, after which the raw pointer in `rig` must not be used. This reference
  // turns false instead, and the wait below relies on that.
  engine::Ref<engine::SceneObject> root = rig.root;
  // A static flag can still be true from earlier play. Clearing it before the first frame means
  // that a true value at the end was set by this flight.
  WayPointMovement::getReady = false;
  g.run(0.1f);
  EXPECT_FALSE(active(playerCam)) << "the rig's view shows while it flies";
  const float took = runUntil([&] { return !root; }, 20);
  EXPECT_FALSE(root) << "the rig removes itself at its end volume";
  // At speed 6 the rig needs less than half a second to cover the 2.75 units to the stray volume's
  // edge, so a flight ended there would fall well below 1.5 s.
  EXPECT_GT(took, 1.5f) << "the stray volume on the first point did not end it";
  EXPECT_TRUE(active(playerCam));
  EXPECT_TRUE(WayPointMovement::getReady) << "a flight that ends by itself lets play begin";
}

// The checks fall at about 0.1, 0.55, 4.85 and 5.05 s, on both sides of the 5 s mark at which the
// real adults return and the entrance removes itself.
TEST_F(Cutscenes, AnAdultsEntranceHoldsTheRealAdultsForItsTime) {
  engine::SceneObject* mom = object("Mom");
  // Made switched off, so that seeing it active later proves the entrance switched it on.
  engine::SceneObject* stand_in = make("EntranceMom", {0, 0, 0}, false);
  engine::SceneObject* cut = make("Entrance");
  auto* entrance = cut->addComponent<StartCinematicTime>();
  entrance->mom = stand_in;
  engine::Ref<engine::SceneObject> cutRef = cut;
  g.run(0.1f);
  EXPECT_FALSE(active(mom));
  g.run(0.45f);
  EXPECT_TRUE(active(stand_in)) << "the scene's own adult walks in at 0.5 s";
  g.run(4.3f);
  EXPECT_FALSE(mom->activeInHierarchy());
  g.run(0.2f);
  EXPECT_TRUE(mom->activeInHierarchy()) << "the level's adults come at 5 s";
  EXPECT_FALSE(cutRef);
}

TEST_F(Cutscenes, AClosingShotShowsTheWinScreenFourPointNineSecondsAfterTheChildArrives) {
  engine::SceneObject* shot = make("Shot", {0, 0, 4});
  auto* volume = shot->addComponent<engine::BoxCollider>();
  volume->setTrigger(true);
  volume->setSize({2, 3, 2});
  engine::SceneObject* cam = make("ShotCam", {0, 2, 0});
  auto* ending = shot->addComponent<StartCinematic>();
  ending->cam = cam;
  g.run(0.1f);
  // The camera was made active, so finding it off shows that the shot hides it until the child
  // arrives.
  EXPECT_FALSE(active(cam));
  object("Player")->transform().setPosition({0, 0, 4});
  HUD& hud = *object("Canvas/HUD")->getComponent<HUD>();
  const float took = runUntil([&] { return hud.isLevelWon; }, 10);
  // Counted from the moment the child is put inside the volume; the 0.1 s of slack is six frames.
  EXPECT_NEAR(took, 4.9f, 0.1f);
  EXPECT_TRUE(active(cam));
}

TEST_F(Cutscenes, TheDogLeavesSeventeenAndAHalfSecondsAfterItStarts) {
  engine::SceneObject* dog = make("Dog", {-5, 0, -5});
  auto* agent = dog->addComponent<engine::NavMeshAgent>();
  auto* anim = dog->addComponent<engine::Animator>();
  auto* scene = dog->addComponent<CinematicDog>();
  scene->navMesh = agent;
  scene->animController = anim;
  scene->targetPoint = {make("DogA", {5, 0, -5}), make("DogB", {5, 0, 5})};
  // The dog is switched off, not destroyed, so its agent can still be asked for its destination
  // below.
  const float took = runUntil([&] { return !dog->activeInHierarchy(); }, 30);
  EXPECT_NEAR(took, 17.5f, 0.1f);
  // Both the start and the first point have z = -5, so only a move on to the second point gives 5.
  EXPECT_NEAR(agent->destination().z, 5, 1e-4) << "sent on to the second point";
}

TEST_F(Cutscenes, TheCarDrivesEightyMetresAndTheAdultGetsOutWhereItGotIn) {
  // The car's own −y axis lies along the x axis: its root is rolled a quarter turn.
  engine::SceneObject* car = make("Car", {0, 0, 6});
  car->transform().setEulerAngles({0, 0, 90});
  auto* volume = car->addComponent<engine::BoxCollider>();
  volume->setTrigger(true);
  volume->setSize({3, 3, 3});
  auto* script = car->addComponent<CarScript>();
  engine::SceneObject* mom = object("Mom");
  script->neighborObj = mom;
  g.run(0.1f);
  mom->getComponent<engine::NavMeshAgent>()->warp({0, 0, 6});
  // Taken right after the warp and before the car hides her, as this is the place she must
  // reappear at when the drive is over.
  const engine::Vec3 gotIn = mom->transform().position();
  runUntil([&] { return !mom->activeInHierarchy(); }, 2);
  // Without a car under way the long wait below would tell nothing, so the test stops here.
  ASSERT_TRUE(script->move);
  const float startX = car->transform().position().x;
  runUntil([&] { return !car->activeInHierarchy(); }, 25);
  EXPECT_NEAR(std::fabs(car->transform().position().x - startX), 80, 0.5f);
  EXPECT_TRUE(mom->activeInHierarchy());
  EXPECT_NEAR((mom->transform().position() - gotIn).length(), 0, 0.2f);
}

TEST_F(Cutscenes, TheChocolateGoesInThreeBitesAndTheCrumbsSettle) {
  engine::SceneObject* eat = make("Eat");
  eat->addComponent<engine::AudioSource>();
  auto* scene = eat->addComponent<ChoclateAnim>();
  engine::SceneObject* bars[3] = {make("Bar1"), make("Bar2"), make("Bar3")};
  engine::SceneObject* crumbs = make("Crumbs", {}, false);
  scene->ChoclateBar1 = bars[0];
  scene->ChoclateBar2 = bars[1];
  scene->ChoclateBar3 = bars[2];
  scene->particles = crumbs;
  for (int bite = 0; bite < 3; ++bite) {
    SCOPED_TRACE(bite);
    g.run(1.85f);
    EXPECT_TRUE(bars[bite]->activeInHierarchy());
    g.run(0.2f);
    EXPECT_FALSE(bars[bite]->activeInHierarchy());
  }
  EXPECT_FALSE(crumbs->activeInHierarchy());
  g.run(3);
  EXPECT_FALSE(crumbs->activeInHierarchy());
}

// A flight with no path and a shot naming a camera that is not there are refused with their places.
TEST(CutsceneData, AFlightWithoutAPathAndAShotWithoutItsCameraAreReported) {
  // Uses its own game rather than the Cutscenes fixture, whose SetUp insists on a scene that
  // loads.
  gametest::FullGame g("cinematics-data", PRANKHOUSE_TEST_FIXTURES "/game/cinematics");
  engine::SceneReport report;
  EXPECT_FALSE(g.e.loadSceneNow("BrokenCutscenes", report));
  const std::string text = report.text();
  // Both messages must come from the one load, so loading may not stop reporting at the first bad
  // object.
  EXPECT_NE(text.find("(object \"Rig\"): CameraWayPointMovement needs \"wayPointsData\""), std::string::npos) << text;
  EXPECT_NE(text.find("cam (object \"Shot\"): no object at path \"NoSuchCamera\""), std::string::npos) << text;
}

// The sounds that cut-scene clips play from their animation events, each by its operation's name.
TEST_F(Cutscenes, AnimationEventsPlayTheCueBallsAndTheCarsSounds) {
  engine::SceneObject* props = make("Props");
  // Each source gets an object of its own and a clip of 8000 zero samples, silent but not empty,
  // so there is something to play.
  auto source = [&](const char* clip) {
    engine::SceneObject* o = make(clip, {}, true);
    auto* s = o->addComponent<engine::AudioSource>();
    s->clip = engine::AudioClip::fromSamples(clip, 1, 8000, std::vector<std::int16_t>(8000, 0));
    return s;
  };
  auto* cue = props->addComponent<CueBallAnimSound>();
  cue->cueBallSound = source("cue");
  cue->ballCollideSound = source("knock");
  cue->ballPotSound = source("pot");
  auto* car = props->addComponent<CutOutSoundLevel6>();
  car->carSound = source("engine");
  auto* machine = props->addComponent<CinematicSounds>();
  machine->workingAudio = source("machine");
  const std::pair<engine::Component*, const char*> events[] = {
      {cue, "AnimSoundPlay"}, {cue, "BallCollideSoundPlay"}, {cue, "BallPotSoundPlay"},
      {car, "CarSoundPlay"}, {machine, "WorkingSound"}};
  // Same order as `events`: entry i is the source that event i must start.
  const engine::AudioSource* sources[] = {cue->cueBallSound.get(), cue->ballCollideSound.get(),
                                          cue->ballPotSound.get(), car->carSound.get(), machine->workingAudio.get()};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(events[i].second);
    // Checked just before its own event, this also shows that none of the earlier events started
    // this source by mistake.
    EXPECT_FALSE(sources[i]->isPlaying());
    EXPECT_TRUE(g.e.call(*events[i].first, events[i].second));
    EXPECT_TRUE(sources[i]->isPlaying());
  }
}

}  // namespace
