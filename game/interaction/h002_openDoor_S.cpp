/*
 * Numbers the doors and drawers inside a box around this object and lets typed digits toggle them.
 * waitMoveCheck samples the parent's position, update() turns two samples into dis, and the
 * trigger and exit checks act only while dis counts as walking. findDoor fills allDoor and
 * keyNumbers side by side, destroy() empties their slots, and toggle() hands the chosen piece to
 * its h002_openAnim_S. The flag `on` means that nothing is labelled and a search is wanted.
 */
#include "game/interaction/h002_openDoor_S.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/interaction/KeyNumberLabel.h"
#include "game/interaction/h002_openAnim_S.h"

namespace {
bool isPiece(const engine::SceneObject& o) { return o.compareTag("DOOR") || o.compareTag("DRAWER"); }
}  // namespace

void h002_openDoor_S::describe(engine::TypeBuilder<h002_openDoor_S>& t) {
  t.field("keyNumberP", &h002_openDoor_S::keyNumberP)
      .required()
      .field("on", &h002_openDoor_S::on)
      .field("colliderOn", &h002_openDoor_S::colliderOn)
      .op("findDoor", &h002_openDoor_S::findDoor)
      .op("destroy", &h002_openDoor_S::destroy);
}

void h002_openDoor_S::start() {
  triggerCollider = transform().localScale();
  // The scale is read once, so a later change of it does not reach the search box.
  half = triggerCollider * 0.5f;
}

void h002_openDoor_S::update() {
  keyEnter();
  if (colliderOn) {
    // Stays cleared until the routine sets it again, so the sampling routines do not pile up.
    colliderOn = false;
    startRoutine(waitMoveCheck(kMoveSample));
  }
  dis = engine::Vec3::distance(parentNowPosition, parentLastPosition);
  exitDoor();
}

engine::Routine h002_openDoor_S::waitMoveCheck(float waitTime) {
  engine::SceneObject* parent = gameObject().parent();
  parentNowPosition = parent ? parent->transform().position() : transform().position();
  co_await engine::wait(waitTime);
  // Copied only after the wait, so the next sample is compared with the place 0.2 s earlier. A
  // distance above 0.1 m, which is 0.5 m/s, then counts as walking.
  parentLastPosition = parentNowPosition;
  colliderOn = true;
}

std::vector<engine::Collider*> h002_openDoor_S::overlapping() const {
  return engine::physics(engine()).overlapBox(transform().position(), half, transform().rotation());
}

void h002_openDoor_S::findDoor() {
  std::vector<engine::Collider*> pieces;
  for (engine::Collider* c : overlapping())
    if (isPiece(c->gameObject())) pieces.push_back(c);
  keyCount = static_cast<int>(pieces.size());
  if (!pieces.empty()) on = false;
  allCount = keyCount;
  allDoor.assign(pieces.size(), {});
  keyNumbers.assign(pieces.size(), {});
  for (std::size_t a = 0; a < pieces.size(); ++a) {
    engine::SceneObject& piece = pieces[a]->gameObject();
    allDoor[a] = &piece;
    if (!keyNumberP) continue;
    engine::SceneObject* label = engine().instantiate(*keyNumberP, &piece);
    engine::Vec3 c, s;
    if (auto* box = dynamic_cast<engine::BoxCollider*>(pieces[a])) {
      c = box->center;
      s = box->size;
    }
    // Puts the label at the box's positive x edge: a centre of 0.1 and a width of 0.8 give x =
    // 0.5.
    label->transform().setLocalPosition({c.x + s.x / 2, c.y, c.z});
    label->transform().setLocalRotation({});
    if (auto* text = label->getComponent<KeyNumberLabel>()) text->setText(std::to_string(a + 1));
    label->setActive(true);
    keyNumbers[a] = label;
  }
}

void h002_openDoor_S::onTriggerStay(engine::Collider& other) {
  if (on && moving()) findDoor();
  if (isPiece(other.gameObject()) && moving()) addFindDoor();
}

void h002_openDoor_S::addFindDoor() {
  for (engine::Collider* c : overlapping())
    if (isPiece(c->gameObject())) {
      // The old labels must go first, since findDoor overwrites keyNumbers and would lose the
      // references needed to destroy them.
      destroy();
      on = true;
      findDoor();
      return;
    }
}

void h002_openDoor_S::exitDoor() {
  if (!moving()) return;
  std::vector<engine::Collider*> found = overlapping();
  for (std::size_t i = 1; i < found.size(); ++i)
    if (isPiece(found[i]->gameObject())) return;
  destroy();
}

void h002_openDoor_S::destroy() {
  for (auto& label : keyNumbers) {
    if (label) engine().destroy(label.get());
    label.reset();
  }
  // The slots stay but are emptied; toggle() tests for that, so a digit typed after clearing
  // toggles nothing.
  for (auto& piece : allDoor) piece.reset();
  on = true;
}

void h002_openDoor_S::toggle(int index) {
  if (index < 0 || index >= static_cast<int>(allDoor.size()) || !allDoor[index]) return;
  if (auto* anim = allDoor[index]->getComponent<h002_openAnim_S>()) {
    anim->sandAnimOpen();
    anim->sandAnimOn(true);
  }
}

void h002_openDoor_S::keyEnter() {
  const engine::Input* input = engine().service<engine::Input>();
  if (!input || input->inputString().empty()) return;
  // Just the first character typed in a frame counts.
  const char c = input->inputString()[0];
  if (!input->getButton("Fire2")) {
    for (int i = 0; i < 9; ++i)
      if (c == '1' + i) toggle(i);
    return;
  }
  for (int i = 0; i < 10; ++i) {
    if (c != '0' + i) continue;
    // Digit 0 gives index 9, the piece labelled 10.
    if (i + 9 < static_cast<int>(allDoor.size())) toggle(i + 9);
    else engine().log().write("Out of range");
  }
}
