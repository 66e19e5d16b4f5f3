/*
 * Finds the manager once at start and later passes it ObjectID as a key.
 */
#include "game/interaction/Collectable.h"

#include "engine/core/Engine.h"
#include "game/core/Constant.h"
#include "game/core/GameManagerScript.h"

void Collectable::describe(engine::TypeBuilder<Collectable>& t) {
  t.field("ObjectID", &Collectable::ObjectID)
      .field("isFinaleObject", &Collectable::isFinaleObject)
      .field("gameManager", &Collectable::gameManager)
      .op("onCollection", &Collectable::onCollection);
}

void Collectable::start() {
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::MANAGER)) gameManager = o->getComponent<GameManagerScript>();
}

// Without a manager the call does nothing. There is no guard against repeats, so each call adds
// the ID again.
void Collectable::onCollection() {
  if (gameManager) gameManager->AddKeyToInventory(ObjectID);
}
