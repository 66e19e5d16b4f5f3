// What the child does in a level besides pranks: spin the fidget spinner, drink a coffee, watch
// the washing machine, pour, clean. Some of them win the level through the HUD.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/Widgets.h"

// Turns its object by rotateAngle x speed degrees a second about its own axes.
class Rotate : public engine::Component {
 public:
  engine::Vec3 rotateAngle;
  float speed = 0;

  void update() override;
  static void describe(engine::TypeBuilder<Rotate>& t);
};

// The spinner's on-screen area: a drag spins it (toward the screen's corner one way, away the
// other), the sound follows the speed, and letting go wins the level a moment later.
class FidgetSpinner : public engine::Component, public engine::PointerHandler {
 public:
  bool isDown = false;
  bool isLevelCompleteCalled = false;  // nothing sets it: every release asks the HUD again
  engine::Vec3 pointerPos;
  engine::Ref<Rotate> spinner;  // the first Rotate of the scene when left empty
  engine::Ref<engine::SceneObject> Tutorialhand;
  float levelCompleteWait = 2;
  static constexpr float kDragScale = 500;

  void start() override;
  void update() override;
  void onPointerDown(const engine::PointerEvent& e) override;
  void onPointerUp(const engine::PointerEvent& e) override;
  void ShowHand();
  static void describe(engine::TypeBuilder<FidgetSpinner>& t);
};

// A cup of coffee: tapped from at most 3 m while time runs, it is drunk (pushed back a step), time
// stops and the level is won.
class CoffeeDrink : public engine::Component {
 public:
  float dis = 0;  // no behaviour reads it
  static constexpr float kReach = 3;

  void onPointerClick() override;
  static void describe(engine::TypeBuilder<CoffeeDrink>& t);
};

// The washing machine: the child's camera walking in puts the dirty clothes in, the machine
// washes, and the clean clothes come out.
class WashClothes : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> door, DirtyCloth, CleanCloth, Machine, place;

  void onTriggerEnter(engine::Collider& other) override;
  void put();
  void wash();
  void done();
  void Finish();
  static void describe(engine::TypeBuilder<WashClothes>& t);
};

// Tips its object 60 degrees as it shows, pours (Sauce shows) and goes.
class PourCup : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Sauce, Particle;

  void onEnable() override;
  void ActiveSauce();
  void Finish();
  static void describe(engine::TypeBuilder<PourCup>& t);
};

// As it shows, the cobweb goes a second later and itself a second after that.
class CleanRoom : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> SpideWeb;

  void onEnable() override;
  void Done();
  void Finish();
  static void describe(engine::TypeBuilder<CleanRoom>& t);
};

// The child rides along on its object (a bicycle rolling off): while it is active, the child
// stands where it is, `seat` above it.
class RideAlong : public engine::Component {
 public:
  engine::Vec3 seat;
  void lateUpdate() override;
  static void describe(engine::TypeBuilder<RideAlong>& t);
};
