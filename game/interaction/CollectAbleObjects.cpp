/*
 * Looks up the HUD once at start; if no object has the tag, the reference keeps its earlier value.
 */
#include "game/interaction/CollectAbleObjects.h"

#include "engine/core/Engine.h"
#include "game/core/Constant.h"
#include "game/ui/hud/HUD.h"

void CollectAbleObjects::describe(engine::TypeBuilder<CollectAbleObjects>& t) { t.field("hud", &CollectAbleObjects::hud); }

void CollectAbleObjects::start() {
  if (engine::SceneObject* o = engine().findWithTag(Constant::TAG::HUD)) hud = o->getComponent<HUD>();
}
