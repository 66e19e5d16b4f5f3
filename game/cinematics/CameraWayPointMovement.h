// The camera rig of a level's opening flight through the house (the object tagged "CineCam"). It
// walks the nav mesh along waypoint records like an adult's patrol, one leg per Move, and turns its
// view; at the end of its path it looks back over the way it came. The flight ends when the rig's
// trigger volume meets a collider (the player comes back and the briefing closes) or when the
// assistant's Skip switches the rig off and raises OnCinematicEnd.
//
// Who moves it on: with `holdAtWayPoint` ≥ 0 the rig takes its next leg that many seconds after
// it arrives at a waypoint (the shipped flights); below 0 it makes exactly one leg per Init or Move
// and waits for whoever calls Move. Its own trigger volume is switched on only for the last leg, so
// the volumes it flies through on the way (hints, the adults' waypoints) cannot end the flight
// early: the end volume sits at the last waypoint.
//
// While a flight that starts by itself shows, the child is held and the play controls are hidden;
// however the flight ends (flown to its end or skipped, both raise OnCinematicEnd) they come back,
// the player's view returns and, where the level asks for it, the adults start.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "game/core/Constant.h"

namespace engine {
class NavMeshAgent;
}
class HUD;
class WayPoint;

class CameraWayPointMovement : public engine::Component {
 public:
  std::vector<engine::Ref<WayPoint>> wayPointsData;
  int currentLocation = -1;
  int nextLocation = -1;
  int tempLocation = -1;
  engine::Ref<engine::SceneObject> playerObject;
  engine::Ref<engine::SceneObject> Obj;  // the part of the rig the view turns
  bool isDeactive = false;
  engine::Ref<engine::NavMeshAgent> NavAgent;
  BasicCallBack OnCinematicEnd;     // raised by the assistant when the player skips the flight
  BasicCallBack OnWayPointReached;  // for listeners; the rig never raises it

  // Scene data of the shipped flights.
  bool flyOnStart = false;      // begin the flight when the rig starts
  float startDelay = 0;         // before the first leg
  float holdAtWayPoint = -1;    // seconds at each waypoint before the next leg; < 0: one leg per Move
  float arriveDistance = 0.4f;  // a waypoint counts as reached this close (path length)
  engine::Ref<engine::SceneObject> playerCamera;  // switched off while the rig's view shows
  bool startAdultsAtEnd = false;  // the level's adults take up their rounds when the flight ends

  void Init(std::vector<engine::Ref<WayPoint>> pWayPointsData, float startDelay, bool pIsloop);
  engine::Routine Move(float waitTime);
  void MoveToNextPosition();
  void lookAtTarget(engine::Vec3 targetAngle, float time, bool isLocal);
  // The flight's end: the player is back, the briefing closes and the rig goes away.
  void EndFlight();
  // Play resumes: the controls, the child and the view come back (OnCinematicEnd's own handler).
  void HandBack();

  void awake() override;
  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<CameraWayPointMovement>& t);

 private:
  WayPoint* wayPointAt(int index) const;
  void setEndVolume(bool on);
  bool legActive_ = false;  // walking to nextLocation
  bool holding_ = false;    // the child is held and the controls hidden
  engine::Ref<HUD> hud_;    // found once, as the flight starts
  bool ended_ = false;
};
