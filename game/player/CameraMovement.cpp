/*
 * Picks a place for the camera at each fixed step and eases toward it. fixedUpdate tries five
 * points from the normal offset to straight above the player and takes the first that
 * viewingPosCheck accepts. If none passes, newPos keeps its last value.
 */
#include "game/player/CameraMovement.h"

#include "engine/physics/Physics.h"

void CameraMovement::describe(engine::TypeBuilder<CameraMovement>& t) {
  t.field("smooth", &CameraMovement::smooth)
      .field("player", &CameraMovement::player)
      .required()
      .field("relCameraPos", &CameraMovement::relCameraPos);
}

// Half a unit shorter than the offset: (0, 3, -4) has length 5 and gives 4.5. From the normal spot
// the ray thus ends just before the player's position.
void CameraMovement::awake() { relCameraPosMag = relCameraPos.length() - 0.5f; }

// A point sees the child when a ray from it toward the child hits nothing or the child itself.
bool CameraMovement::viewingPosCheck(engine::Vec3 checkPos) {
  engine::Vec3 toPlayer = player->transform().position() - checkPos;
  auto hit = engine::physics(engine()).raycast(checkPos, toPlayer, relCameraPosMag);
  return !hit || hit->object == player.get();
}

void CameraMovement::fixedUpdate() {
  if (!player) return;
  engine::Vec3 target = player->transform().position();
  engine::Vec3 standard = target + relCameraPos;
  engine::Vec3 above = target + engine::Vec3::up() * relCameraPosMag;
  for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    engine::Vec3 point = engine::Vec3::lerp(standard, above, t);
    if (viewingPosCheck(point)) {
      newPos = point;
      break;
    }
  }
  float k = smooth * time().deltaTime;
  engine::Transform& self = transform();
  self.setPosition(engine::Vec3::lerp(self.position(), newPos, k));
  // Uses the position just set, so the aim fits where the camera is now.
  engine::Quat look = engine::Quat::lookRotation(target - self.position(), engine::Vec3::up());
  self.setRotation(engine::Quat::lerp(self.rotation(), look, k));
}
