/*
 * Passes Mom's sit and stand events on to setSitting, and gives her a random texture when she
 * starts.
 */
#include "game/enemy/MomAnimEvents.h"

#include "engine/core/Engine.h"

void MomAnimEvents::NpcSit() {
  AnimEvents::NpcSit();
  setSitting(mom.get(), true);
}

void MomAnimEvents::NpcStand() { setSitting(mom.get(), false); }

void MomAnimEvents::start() {
  if (myTextures.empty() || !myMaterial) return;
  // The early return above guarantees at least one entry to index.
  const int pick = engine().random().range(0, static_cast<int>(myTextures.size()));
  myMaterial->setTexture(myTextures[pick].name);
}

void MomAnimEvents::describe(engine::TypeBuilder<MomAnimEvents>& t) {
  t.base<AnimEvents>().field("myMaterial", &MomAnimEvents::myMaterial).field("myTextures", &MomAnimEvents::myTextures);
}
