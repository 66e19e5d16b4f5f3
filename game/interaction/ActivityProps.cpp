/*
 * Holds several independent props, most of them short sequences in which each step invokes the
 * next by name after a delay. The names passed to a component's own invoke are the ones its
 * describe registers as ops, so a renamed step has to change in both places. The spinner and the
 * coffee end in the HUD's level win, while the washing, pouring and cleaning chains only switch
 * objects and animators. References to scene objects may be left empty, and the steps then skip
 * them.
 */
#include "game/interaction/ActivityProps.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"
#include "game/ui/hud/HUD.h"

namespace {
void show(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (o) o->setActive(on);
}
void animate(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (o)
    if (auto* a = o->getComponent<engine::Animator>()) a->setEnabled(on);
}
// The tagged object is tried first; the search by type covers a missing tag or a tagged object
// that carries no HUD.
HUD* hudOf(engine::Engine& e) {
  if (engine::SceneObject* o = e.findWithTag(Constant::TAG::HUD))
    if (auto* hud = o->getComponent<HUD>()) return hud;
  return e.findObjectOfType<HUD>();
}
}  // namespace

// ---- Spinner -----------------------------------------------------------------------------------

void Rotate::update() { transform().rotate(rotateAngle * (time().deltaTime * speed)); }

void Rotate::describe(engine::TypeBuilder<Rotate>& t) {
  t.field("rotateAngle", &Rotate::rotateAngle).field("speed", &Rotate::speed);
}

void FidgetSpinner::start() {
  if (!spinner) spinner = engine().findObjectOfType<Rotate>();
  invoke("ShowHand", 0.1f);
}

void FidgetSpinner::ShowHand() { show(Tutorialhand, true); }

void FidgetSpinner::onPointerDown(const engine::PointerEvent& e) {
  isDown = true;
  // The press point stays fixed for the whole drag, so the speed follows the distance from where
  // the finger went down, not its last movement.
  pointerPos = {e.position.x, e.position.y, 0};
}

void FidgetSpinner::onPointerUp(const engine::PointerEvent&) {
  // update stops at once, which leaves the spinner turning at the speed it last had.
  isDown = false;
  show(Tutorialhand, false);
  if (!isLevelCompleteCalled)
    if (HUD* hud = hudOf(engine())) hud->invoke("ShowLevelWin", levelCompleteWait);
}

void FidgetSpinner::update() {
  if (!isDown || !spinner) return;
  const auto* input = engine().service<engine::Input>();
  const float dt = time().deltaTime;
  // dt is a divisor below, so a frame in which no time passes is skipped.
  if (!input || dt <= 0) return;
  const engine::Vec2 now = input->pointerPosition();
  // Compares distances from the screen's origin: pressed at 500 and now at 400 with dt 0.02 gives
  // 100 / (0.02 * 500) = 10. Moving farther out than the press point makes the speed negative.
  spinner->speed = (pointerPos.length() - now.length()) / (dt * kDragScale);
  // The absolute value keeps the volume positive for either direction; a speed of 10 gives about
  // 0.33, and 30 gives 1.
  if (auto* whirr = spinner->getComponent<engine::AudioSource>()) whirr->setVolume(std::abs(spinner->speed / 30));
}

void FidgetSpinner::describe(engine::TypeBuilder<FidgetSpinner>& t) {
  t.field("isDown", &FidgetSpinner::isDown)
      .field("isLevelCompleteCalled", &FidgetSpinner::isLevelCompleteCalled)
      .field("spinner", &FidgetSpinner::spinner)
      .field("Tutorialhand", &FidgetSpinner::Tutorialhand)
      .field("levelCompleteWait", &FidgetSpinner::levelCompleteWait)
      .op("ShowHand", &FidgetSpinner::ShowHand);
}

// ---- Coffee ------------------------------------------------------------------------------------

void CoffeeDrink::onPointerClick() {
  engine::SceneObject* child = engine().findWithTag(Constant::TAG::PLAYER);
  // The win below sets timeScale to 0, so this test also ignores further taps on the cup.
  if (!child || time().timeScale <= 0) return;
  if (engine::Vec3::distance(transform().position(), child->transform().position()) > kReach) return;
  transform().setPosition(transform().position() - transform().forward());
  engine().time().timeScale = 0;
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::HUD))
    if (auto* hud = o->getComponent<HUD>()) hud->ShowLevelWin();
}

void CoffeeDrink::describe(engine::TypeBuilder<CoffeeDrink>& t) { t.field("dis", &CoffeeDrink::dis); }

// ---- Washing machine ---------------------------------------------------------------------------

void WashClothes::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER_CAM)) return;
  show(DirtyCloth, true);
  animate(door, true);
  animate(DirtyCloth, true);
  // From entry, put runs at 0.5 s, wash at 1.5 s, done at 3.5 s and Finish at 4.3 s.
  invoke("put", 0.5f);
}

void WashClothes::put() {
  show(DirtyCloth, false);
  // The door's animator was enabled on entry and has to stay on until done has set "Anim" back to
  // 0; Finish then switches it off.
  if (door)
    if (auto* a = door->getComponent<engine::Animator>()) a->setInteger("Anim", 1);
  invoke("wash", 1);
}

void WashClothes::wash() {
  animate(Machine, true);
  invoke("done", 2);
}

void WashClothes::done() {
  if (door)
    if (auto* a = door->getComponent<engine::Animator>()) a->setInteger("Anim", 0);
  invoke("Finish", 0.8f);
}

void WashClothes::Finish() {
  show(CleanCloth, true);
  animate(CleanCloth, true);
  show(place, true);
  animate(door, false);
  // put has hidden the dirty clothes already; this also hides them if another entry has shown them
  // since.
  show(DirtyCloth, false);
}

void WashClothes::describe(engine::TypeBuilder<WashClothes>& t) {
  t.field("door", &WashClothes::door)
      .field("DirtyCloth", &WashClothes::DirtyCloth)
      .field("CleanCloth", &WashClothes::CleanCloth)
      .field("Machine", &WashClothes::Machine)
      .field("place", &WashClothes::place)
      .op("put", &WashClothes::put)
      .op("wash", &WashClothes::wash)
      .op("done", &WashClothes::done)
      .op("Finish", &WashClothes::Finish);
}

// ---- Pouring -----------------------------------------------------------------------------------

void PourCup::onEnable() {
  show(Particle, false);
  engine::Vec3 euler = transform().localEulerAngles();
  // The target is relative to the pose at enabling: a local x of 10 degrees tips to 70.
  euler.x += 60;
  engine::tweens(engine()).rotate(gameObject(), euler, 0.7f, engine::Space::Local);
  // The sauce appears 0.2 s before the 0.7 s tilt ends, and the object switches itself off 2 s
  // after it was enabled.
  invoke("ActiveSauce", 0.5f);
}

void PourCup::ActiveSauce() {
  show(Sauce, true);
  invoke("Finish", 1.5f);
}

void PourCup::Finish() {
  show(Sauce, false);
  gameObject().setActive(false);
}

void PourCup::describe(engine::TypeBuilder<PourCup>& t) {
  t.field("Sauce", &PourCup::Sauce)
      .field("Particle", &PourCup::Particle)
      .op("ActiveSauce", &PourCup::ActiveSauce)
      .op("Finish", &PourCup::Finish);
}

// ---- Cleaning ----------------------------------------------------------------------------------

void CleanRoom::onEnable() { invoke("Done", 1); }

void CleanRoom::Done() {
  // The web is a separate object, so it can vanish while this one stays for another second.
  show(SpideWeb, false);
  invoke("Finish", 1);
}

void CleanRoom::Finish() { gameObject().setActive(false); }

void CleanRoom::describe(engine::TypeBuilder<CleanRoom>& t) {
  t.field("SpideWeb", &CleanRoom::SpideWeb).op("Done", &CleanRoom::Done).op("Finish", &CleanRoom::Finish);
}

// ---- Riding ------------------------------------------------------------------------------------

void RideAlong::lateUpdate() {
  // Placing the child in lateUpdate overrides a position given to it during the same frame's
  // update. seat is added in world axes, so it does not turn with the vehicle.
  if (engine::SceneObject* child = engine().findWithTag(Constant::TAG::PLAYER))
    child->transform().setPosition(transform().position() + seat);
}

void RideAlong::describe(engine::TypeBuilder<RideAlong>& t) { t.field("seat", &RideAlong::seat); }
