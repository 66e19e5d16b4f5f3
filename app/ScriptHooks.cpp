#include "app/ScriptHooks.h"

#include <cctype>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/nav/Navigation.h"
#include "engine/platform/SimulatedAds.h"
#include "engine/ui/Ui.h"
#include "game/Game.h"
#include "game/core/Constant.h"
#include "game/interaction/DoorManual.h"
#include "game/ui/hud/HUD.h"
#include "game/player/MouseLook2.h"

namespace {

constexpr int kScriptTouch = 7;  // the finger a script taps and drags with

engine::Key keyForName(const std::string& name) {
  // The desktop keys that press the HUD's buttons.
  if (name == "back") return engine::Key::Escape;
  if (name == "use") return engine::Key::E;
  if (name == "hide") return engine::Key::H;
  if (name == "door") return engine::Key::F;
  if (name == "sprint") return engine::Key::LeftShift;
  if (name == "pause") return engine::Key::P;
  return engine::keyFromName(name);
}

engine::Input* input(engine::Engine& e) { return e.service<engine::Input>(); }

// Joystick axes (x right, y forward) that walk along a world direction, seen from the main camera.
void cameraRelative(engine::Engine& e, engine::Vec3 direction, float& x, float& y) {
  engine::SceneObject* camera = e.findWithTag("MainCamera");
  engine::Vec3 forward = camera ? camera->transform().forward() : engine::Vec3::forward();
  forward.y = 0;
  forward = forward.normalized();
  engine::Vec3 right = engine::Vec3::cross(engine::Vec3::up(), forward);
  direction.y = 0;
  direction = direction.normalized();
  x = engine::Vec3::dot(direction, right);
  y = engine::Vec3::dot(direction, forward);
}

// A closed door on the way from `from` to `next` that the child stands at: walking on, a player
// opens it with the door key (the HUD's door button, or level 1's tutorial button).
bool closedDoorAhead(engine::Engine& e, engine::Vec3 from, engine::Vec3 next) {
  HUD* hud = e.findObjectOfType<HUD>();
  if (!hud || !hud->currentDoor || hud->currentDoor->isOpen) return false;
  engine::Vec3 door = hud->currentDoor->transform().position() - from;
  engine::Vec3 way = next - from;
  door.y = way.y = 0;
  float along = engine::Vec3::dot(door, way.normalized());
  return along > -0.2f && along < way.length() + 0.5f &&
         (door - way.normalized() * along).length() < 1.0f;
}

MouseLook2* lookFor(engine::Engine& e, RotationAxes wanted) {
  for (MouseLook2* look : e.findObjectsOfType<MouseLook2>())
    if (look->isActiveAndEnabled() && (look->axes == wanted || look->axes == RotationAxes::MouseXAndY)) return look;
  return nullptr;
}

}  // namespace

ScriptHooks gameScriptHooks() {
  ScriptHooks h;
  h.outcome = [](engine::Engine& e) { return game::levelOutcome(e); };
  h.player = [](engine::Engine& e) { return e.findWithTag(Constant::TAG::PLAYER); };
  h.axes = [](engine::Engine& e, float x, float y) {
    if (auto* in = input(e)) {
      in->controllerAxis(engine::ControllerAxis::LeftX, x);
      in->controllerAxis(engine::ControllerAxis::LeftY, -y);  // the stick's y points down
    }
  };
  h.key = [](engine::Engine& e, const std::string& name, bool down) {
    auto* in = input(e);
    engine::Key key = keyForName(name);
    if (!in || key == engine::Key::None) return;
    if (down) in->keyDown(key);
    else in->keyUp(key);
    // A typed digit or letter is also text, as the keyboard's text events give it.
    if (down && name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) in->textInput(name);
  };
  h.pointer = [held = false](engine::Engine& e, float x, float y, bool down) mutable {
    auto* in = input(e);
    if (!in) return;
    if (down && !held) in->touchDown(kScriptTouch, {x, y});
    else if (down) in->touchMove(kScriptTouch, {x, y});
    else if (held) in->touchUp(kScriptTouch, {x, y});
    held = down;
  };
  h.buttonPoint = [](engine::Engine& e, engine::SceneObject& object, float& x, float& y, std::string& why) {
    auto* ui = e.system<engine::UiSystem>();
    auto* button = object.getComponent<engine::Button>();
    if (!ui || !button) {
      why = object.path() + " is not a button";
      return false;
    }
    ui->layout();
    engine::Vec2 p;
    if (!ui->buttonPoint(*button, p, why)) return false;
    x = p.x;
    y = p.y;
    return true;
  };
  h.adCloseControl = [](engine::Engine& e, float& x, float& y) {
    auto* ads = dynamic_cast<engine::SimulatedAds*>(e.service<engine::AdService>());
    if (!ads || !ads->coversScreen()) return false;
    auto* ui = e.system<engine::UiSystem>();
    engine::Rect b = engine::SimulatedAds::closeButton(ui ? ui->screenSize() : engine::Vec2{1280, 720});
    x = b.x + b.width / 2;
    y = b.y + b.height / 2;
    return true;
  };
  h.lookDragPoint = [](engine::Engine& e, float& x, float& y) {
    // The first point of a coarse grid over the view that no UI covers, from the upper middle out.
    auto* ui = e.system<engine::UiSystem>();
    engine::Vec2 size = ui ? ui->screenSize() : engine::Vec2{1280, 720};
    if (ui) ui->layout();
    for (float fy : {0.3f, 0.45f, 0.2f, 0.6f})
      for (float fx : {0.55f, 0.65f, 0.45f, 0.75f, 0.35f}) {
        engine::Vec2 p{size.x * fx, size.y * fy};
        if (!ui || !ui->raycast(p)) {
          x = p.x;
          y = p.y;
          return;
        }
      }
    x = size.x * 0.55f;
    y = size.y * 0.3f;
  };
  h.steer = [](engine::Engine& e, engine::SceneObject& target, float radius, float& x, float& y, float& left) {
    engine::SceneObject* player = e.findWithTag(Constant::TAG::PLAYER);
    if (!player) return ScriptHooks::Steer::NoPath;
    engine::Vec3 from = player->transform().position();
    engine::Vec3 to = target.transform().position();
    // Distance in all three axes: the same spot one floor up is not there yet.
    left = engine::Vec3::distance(from, to);
    if (left <= radius) return ScriptHooks::Steer::Arrived;
    engine::Vec3 next = to;  // straight at it when there is no mesh
    if (auto* nav = engine::navigation(e)) {
      // The child's way keeps out of the nav mesh's zones: doorways whose doors only the adults open.
      engine::NavPath path = nav->calculatePath(from, to, true);
      for (const engine::Vec3& corner : path.corners) {
        engine::Vec3 d = corner - from;
        d.y = 0;
        if (d.length() > 0.3f) {
          next = corner;
          break;
        }
      }
    }
    cameraRelative(e, next - from, x, y);
    // Tap the door key (down one frame, up the next) while a closed door stands in the way.
    if (auto* in = input(e)) {
      if (in->getKey(engine::Key::F)) in->keyUp(engine::Key::F);
      else if (closedDoorAhead(e, from, next)) in->keyDown(engine::Key::F);
    }
    return ScriptHooks::Steer::Steering;
  };
  h.lookToward = [](engine::Engine& e, engine::SceneObject& target, float& dx, float& dy) {
    MouseLook2* yawLook = lookFor(e, RotationAxes::MouseX);
    MouseLook2* pitchLook = lookFor(e, RotationAxes::MouseY);
    engine::SceneObject* camera = e.findWithTag("MainCamera");
    if (!yawLook || !camera) return false;
    engine::Vec3 to = target.transform().position() - camera->transform().position();
    engine::Vec3 camForward = camera->transform().forward();
    float yawNow = std::atan2(camForward.x, camForward.z) * engine::mathf::rad2deg;
    float yawWanted = std::atan2(to.x, to.z) * engine::mathf::rad2deg;
    dx = engine::mathf::deltaAngle(yawNow, yawWanted) / (0.1f * yawLook->sensitivityX);
    dy = 0;
    if (pitchLook) {
      float pitchWanted = -std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)) * engine::mathf::rad2deg;
      float rotationYWanted = engine::mathf::clamp(-pitchWanted, pitchLook->minimumY, pitchLook->maximumY);
      // Moving the pointer up (negative screen dy) raises "Mouse Y" and so rotationY.
      dy = -(rotationYWanted - pitchLook->rotationY) / (0.1f * pitchLook->sensitivityY);
    }
    return true;
  };
  return h;
}
