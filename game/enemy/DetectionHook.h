// Binds to the patrol of the adult tagged "Enemy" and, at every waypoint it reaches, switches the
// looking of the relay tagged "alert" on (EnableDetection) or off (DisableDetection).
#pragma once

#include "engine/core/Component.h"

class AlertComponent;
class WayPointMovement;

class DetectionHook : public engine::Component {
 public:
  engine::Ref<WayPointMovement> CineCam;  // the bound patrol

  void BindEvent();
  void onDisable() override;

  static void describe(engine::TypeBuilder<DetectionHook>& t);

 protected:
  virtual void switchLooking(AlertComponent& relay) = 0;
  // The relay on the object tagged "alert", if any.
  AlertComponent* taggedRelay() const;
  void onWayPointReached();
};

class EnableDetection : public DetectionHook {
 public:
  void EnableNeighborDetection() { onWayPointReached(); }
  static void describe(engine::TypeBuilder<EnableDetection>& t);

 protected:
  void switchLooking(AlertComponent& relay) override;
};

class DisableDetection : public DetectionHook {
 public:
  void DisableNeighborDetection() { onWayPointReached(); }
  void start() override;
  static void describe(engine::TypeBuilder<DisableDetection>& t);

 protected:
  void switchLooking(AlertComponent& relay) override;
};
