// Look around by dragging over the game view: on the child for turning, on its camera for
// looking up and down. Drags that start on a button do not count.
#pragma once

#include "engine/core/Engine.h"

enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

class MouseLook2 : public engine::Component {
 public:
  RotationAxes axes = RotationAxes::MouseXAndY;
  float sensitivityX = 5;
  float sensitivityY = 5;
  float minimumX = -360;
  float maximumX = 360;
  float minimumY = -60;
  float maximumY = 60;
  float rotationY = 0;

  void start() override;
  void update() override;

  static void describe(engine::TypeBuilder<MouseLook2>& t);

 private:
  // The player's settings: look speed in percent of the authored one, and up/down reversed.
  float settingsScale_ = 1;
  float settingsInvert_ = 1;
  int settingsRevision_ = 0;
  void readSettings();
};
