/*
 * Hides two pictures and plays a sound on use, without running the inherited collection. The win
 * request is a separate operation that the collection does not call, so using the pictures leaves
 * the level running.
 */
#include "game/interaction/SwapPictures.h"

#include "engine/core/Engine.h"
#include "game/ui/hud/HUD.h"

void SwapPictures::describe(engine::TypeBuilder<SwapPictures>& t) {
  t.base<Interactable>()
      .field("pictureOne", &SwapPictures::pictureOne)
      .field("pictureTwo", &SwapPictures::pictureTwo)
      .field("pictureThree", &SwapPictures::pictureThree)
      .required()
      .field("pictureFour", &SwapPictures::pictureFour)
      .field("swapPicSound", &SwapPictures::swapPicSound)
      .field("ladyReact", &SwapPictures::ladyReact)
      .op("onCollection", &SwapPictures::onCollection)
      .op("LevelComplete", &SwapPictures::LevelComplete);
}

void SwapPictures::onCollection() {
  hideUseButton();
  // Hiding the button's parent takes away the panel around it as well; a button without a parent
  // needs nothing more.
  if (interactionBtn && interactionBtn->parent()) interactionBtn->parent()->setActive(false);
  if (pictureThree) pictureThree->setActive(false);
  if (pictureFour) pictureFour->setActive(false);
  if (swapPicSound) swapPicSound->play();
}

void SwapPictures::LevelComplete() {
  if (mHud) mHud->ShowLevelWin();
}
