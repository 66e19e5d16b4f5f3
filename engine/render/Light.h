// Lights of the scene. Ambient light comes from the scene's settings: "ambientSky" and
// "ambientGround" colours light surfaces facing up and down, blended by their normal.
#pragma once

#include "engine/core/Component.h"

namespace engine {

// Light from far away along the object's forward axis (the sun, a window's glow).
class DirectionalLight : public Component {
 public:
  Color color = Color::white();
  float intensity = 1;
  bool shadows = true;  // the first directional light with shadows casts the scene's shadow map

  static void describe(TypeBuilder<DirectionalLight>& t) {
    t.field("color", &DirectionalLight::color)
        .field("intensity", &DirectionalLight::intensity)
        .field("shadows", &DirectionalLight::shadows);
  }
};

// Light from the object's position, fading to nothing at `range` metres (a lamp).
class PointLight : public Component {
 public:
  Color color = Color::white();
  float intensity = 1;
  float range = 10;

  static void describe(TypeBuilder<PointLight>& t) {
    t.field("color", &PointLight::color).field("intensity", &PointLight::intensity).field("range", &PointLight::range);
  }
};

}  // namespace engine
