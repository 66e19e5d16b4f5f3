/*
 * Extends the ordinary pickup with one step, setting a shared paint flag after the base collection
 * has run.
 */
#include "game/interaction/SprayPaint.h"

#include "game/core/PreferenceManager.h"

void SprayPaint::describe(engine::TypeBuilder<SprayPaint>& t) {
  t.base<Interactable>().op("onCollection", &SprayPaint::onCollection);
}

void SprayPaint::onCollection() {
  Interactable::onCollection();
  PreferenceManager::paintSpray = true;
}
