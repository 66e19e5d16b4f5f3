// The pin prank's interaction button: the pin-detection volume shows and hides it, and its
// control drains the button's fill, one hundredth at a time.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}

class TestHud : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> interactionBtn;
  engine::Ref<engine::Image> filledImage;
  float amount = 0;  // not used

  void ShowInteractionBtn() { setButton(true); }
  void HideInteractionBtn() { setButton(false); }
  void ImageFilling();

  static void describe(engine::TypeBuilder<TestHud>& t);

 private:
  void setButton(bool shown);
  engine::Routine drain();
};
