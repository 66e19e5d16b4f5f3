// The enemy tests' house: a floor with a nav mesh, Mom (tagged "Enemy") and Dad, each with a nav
// agent, an animator, a patrol and an animation driver, and three waypoints W0, W1, W2.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/enemy/EnemyAnimationController.h"
#include "game/enemy/WayPointMovement.h"
#include "game_test_support.h"

namespace enemytest {

// Brings up an engine with physics, navigation, animation, audio and tweens, loads the "House"
// scene and looks up once the objects and components the tests work on. The raw pointers are
// borrowed and never freed here. Tests then read or set the animator's "State" integer and advance
// the game in fixed steps of 1/60 s, either for a set time or until a condition holds.
struct House {
  gametest::GameFixture f{"enemy", PRANKHOUSE_TEST_FIXTURES "/game/enemy"};
  engine::SceneObject* mom = nullptr;
  engine::SceneObject* dad = nullptr;
  engine::SceneObject* momModel = nullptr;
  WayPointMovement* momPatrol = nullptr;
  engine::NavMeshAgent* momAgent = nullptr;
  engine::Animator* momAnimator = nullptr;
  EnemyAnimationController* momAnimation = nullptr;
  EnemyAnimationController* dadAnimation = nullptr;
  std::vector<WayPoint*> waypoints;

  House() {
    engine::TypeRegistry& types = f.e.types();
    engine::registerPhysicsTypes(types);
    engine::registerNavTypes(types);
    engine::registerAnimationTypes(types);
    engine::registerAudioTypes(types);
    engine::installPhysics(f.e);
    engine::installNavigation(f.e);
    engine::navigation(f.e)->setCacheDirectory("");
    engine::installTweens(f.e);
    engine::SceneReport report;
    bool loaded = f.e.loadSceneNow("House", report);
    EXPECT_TRUE(loaded) << report.text();
    // The failed expectation above doesn't stop the test, so after a failed load construction
    // still completes, with the pointers null and the waypoints empty.
    if (!loaded) return;
    mom = f.e.find("Mom");
    dad = f.e.find("Dad");
    momModel = f.e.find("Mom/Model");
    momPatrol = mom->getComponent<WayPointMovement>();
    momAgent = mom->getComponent<engine::NavMeshAgent>();
    momAnimator = mom->getComponent<engine::Animator>();
    momAnimation = mom->getComponent<EnemyAnimationController>();
    dadAnimation = dad->getComponent<EnemyAnimationController>();
    // Pushed in name order, so index i is Wi for the route and the volumes.
    for (const char* name : {"W0", "W1", "W2"}) waypoints.push_back(f.e.find(name)->getComponent<WayPoint>());
  }

  std::vector<engine::Ref<WayPoint>> route() const {
    std::vector<engine::Ref<WayPoint>> out;
    for (WayPoint* w : waypoints) out.emplace_back(w);
    return out;
  }
  // The index is unchecked: 0 to 2 once the scene has loaded.
  engine::Collider* waypointVolume(int i) const { return waypoints[i]->getComponent<engine::Collider>(); }

  int state(engine::SceneObject& adult) const { return adult.getComponent<engine::Animator>()->getInteger("State"); }
  void setState(engine::Animator& animator, int value) { animator.setInteger("State", value); }

  void run(float seconds) {
    // Adding a half rounds to the nearest frame: 0.33 s gives 19.8, so 20 frames rather than 19.
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) f.e.frame(1.0f / 60);
  }
  // Frames until `done` holds, at most `limit` seconds; fails the test when it never does.
  void runUntil(const std::function<bool()>& done, float limit) {
    // The condition is tested before each frame, so one that already holds costs no frames.
    for (int i = 0; i < static_cast<int>(limit * 60) && !done(); ++i) f.e.frame(1.0f / 60);
    // Asks once more, so a condition met by the last frame still passes.
    EXPECT_TRUE(done()) << "not within " << limit << " s";
  }
};

}  // namespace enemytest
