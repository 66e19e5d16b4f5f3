// A wardrobe or cupboard door, or a drawer, of the house's furniture: it eases open or shut
// whenever the detector on the child (h002_openDoor_S) toggles it.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

enum class enumType : std::int32_t { Drawer = 0, Door = 1 };
enum class enumDir : std::int32_t { Left = 0, Right = 1, Middle = 2 };

class h002_openAnim_S : public engine::Component {
 public:
  enumType Type = enumType::Drawer;
  enumDir Direction = enumDir::Left;
  bool open = false;   // the wanted state
  bool animOn = false; // easing toward it
  float drawerRange = 1.2f;
  float doorRange = 90;  // degrees
  engine::Vec3 firstPosition;
  engine::Quat firstRotation;

  void sandAnimOpen() { open = !open; }
  void sandAnimOn(bool aOn) { animOn = aOn; }

  void start() override;
  void update() override;

  static void describe(engine::TypeBuilder<h002_openAnim_S>& t);
};
