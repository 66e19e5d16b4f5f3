#include "game/enemy/LineOfSight.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"
#include "game/enemy/AlertComponent.h"
#include "game/player/PlayerController.h"

void LineOfSight::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER)) return;
  targetInLineOFSight = true;
  stopRoutine(watching_);
  watching_ = startRoutine(watch(engine::Ref<engine::SceneObject>(&other.gameObject())));
}

void LineOfSight::onTriggerExit(engine::Collider& other) {
  if (!other.gameObject().compareTag(Constant::TAG::PLAYER)) return;
  targetInLineOFSight = false;
  stopRoutine(watching_);
}

engine::Routine LineOfSight::watch(engine::Ref<engine::SceneObject> child) {
  while (targetInLineOFSight) {
    co_await engine::wait(LOOK_INTERVAL);
    if (!child) co_return;
    if (!canSee(*child)) continue;
    _target = child;
    turnCameraToHead(engine(), isMom);
    targetInLineOFSight = false;
    if (alertComp) alertComp->Alert(child);
  }
}

bool LineOfSight::canSee(engine::SceneObject& child) {
  if (!pointForRaycast || (alertComp && alertComp->blind())) return false;
  engine::Vec3 eye = pointForRaycast->transform().position();
  engine::Vec3 aim = child.transform().position() + engine::Vec3{0, 1, 0};
  hit = engine::physics(engine()).raycast(eye, aim - eye, LOOK_RANGE);
  if (!hit || !hit->object || !hit->object->compareTag(Constant::TAG::PLAYER)) return false;
  auto* controller = hit->object->getComponent<PlayerController>();
  return controller && !controller->inSafeZone;
}

void LineOfSight::turnCameraToHead(engine::Engine& engine, bool isMom) {
  engine::SceneObject* camera = engine.findWithTag("MainCamera");
  engine::SceneObject* head = engine.findWithTag(isMom ? "MomHead" : "DadHead");
  if (!camera || !head) return;
  engine::Vec3 toHead = head->transform().position() - camera->transform().position();
  if (toHead.length() < 1e-4f) return;
  engine::tweens(engine).rotate(*camera, engine::Quat::lookRotation(toHead).eulerAngles(), 1);
}

// Turns `adult` about the vertical so that its face (the head's forward, which the model's own
// waypoint facing may have put off its body's) looks along `toCamera`: it yells at the child, not
// past it with an arm across its face.
void LineOfSight::faceTowards(engine::SceneObject& adult, engine::SceneObject& head, engine::Vec3 toCamera) {
  engine::Vec3 facing = head.transform().forward();
  facing.y = 0;
  if (facing.length() < 1e-3f) return;
  const float turn = std::atan2(toCamera.x, toCamera.z) - std::atan2(facing.x, facing.z);
  const engine::Quat about = engine::Quat::euler(0, turn * engine::mathf::rad2deg, 0);
  adult.transform().setRotation(about * adult.transform().rotation());
}

void LineOfSight::frameCaughtShot(engine::Engine& engine, bool isMom, engine::SceneObject& adult) {
  engine::SceneObject* camera = engine.findWithTag("MainCamera");
  engine::SceneObject* head = engine.findWithTag(isMom ? "MomHead" : "DadHead");
  if (!camera || !head) return;
  engine::Vec3 away = camera->transform().position() - adult.transform().position();
  away.y = 0;
  if (away.length() < 1e-3f) away = adult.transform().forward();
  away = away.normalized();
  faceTowards(adult, *head, away);
  const engine::Vec3 face = head->transform().position() + engine::Vec3{0, 0.13f, 0};
  // Step back as far as the room allows: the first solid thing behind the camera that is
  // neither the adult nor the child stops it short.
  float distance = kCaughtShotDistance;
  constexpr float kClearance = 0.25f, kNearest = 0.7f;
  for (const engine::RaycastHit& hit : engine::physics(engine).raycastAll(face, away, distance + kClearance)) {
    const engine::SceneObject* o = hit.object;
    while (o && o != &adult && !o->compareTag(Constant::TAG::PLAYER)) o = o->parent();
    if (o) continue;
    distance = std::max(kNearest, hit.distance - kClearance);
    break;
  }
  // A child's eye height, a little below the face, looking at it: the face, the arms and the hands.
  // Closer in (a wall behind) the view aims at the face itself, so that its top stays in the picture.
  const float room = engine::mathf::clamp01((distance - kNearest) / (kCaughtShotDistance - kNearest));
  const engine::Vec3 eye = face + away * distance + engine::Vec3{0, -0.3f, 0};
  const engine::Vec3 look = face + engine::Vec3{0, -0.25f * room, 0} - eye;
  engine::tweens(engine).move(*camera, eye, 1);
  engine::tweens(engine).rotate(*camera, engine::Quat::lookRotation(look).eulerAngles(), 1);
}

void LineOfSight::describe(engine::TypeBuilder<LineOfSight>& t) {
  t.field("isMom", &LineOfSight::isMom)
      .field("pointForRaycast", &LineOfSight::pointForRaycast)
      .required()
      .field("alertComp", &LineOfSight::alertComp)
      .required();
}
