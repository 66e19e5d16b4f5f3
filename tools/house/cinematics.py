"""Each level's opening flight: a camera rig that walks the nav mesh from the mission's part of the
house to where the child stands, while the assistant types the briefing, and at the end looks back
over the way it came. The level's adults take up their rounds when the flight ends (or is skipped).

The rig's own end volume (a small sphere at head height) switches on for its last leg only, and the
last point's box is the only volume it can meet there: volumes it passes on the way (hints, the
adults' waypoints) cannot end the flight early. Flight points are not tagged "WayPoint", so an
adult walking through them takes no notice.
"""
import math

from scene import box, obj, rnd

# Where each level's flight begins and passes, by the spot names of levels.SPOTS; the flight always
# ends at the child's start. Each stays on the floor the child starts on.
FLIGHTS = {
    1: ["porch", "front_path"],
    2: ["kitchen_door", "hall_mid"],
    3: ["stairs_top", "upper_hall"],
    4: ["stairs_top", "upper_south"],
    5: ["drive", "car"],
    6: ["stairs_foot", "hall_mid"],
    7: ["hall_north", "hall_door"],
    8: ["kitchen_table", "kitchen_door"],
    9: ["stairs_top", "upper_hall"],
    10: ["game_door", "hall_mid"],
    11: ["hall_door", "tv"],
    12: ["bathroom", "upper_hall"],
    13: ["mom_dresser", "upper_hall"],
    14: ["hall_mid", "kitchen_door"],
}

SKY = [0.56, 0.74, 0.92, 1]  # the player camera's sky, for the cut-scenes' cameras too
RIG_SPEED = 2.6       # m/s: slow enough to take in the rooms
HOLD = 0.8            # seconds of looking round at each point
VIEW_HEIGHT = 1.75    # eye height of the flight's camera


def opening_flight(level, number, spots, start, names=None):
    """The rig and its points for level `number` (template name `level`); spots maps a spot name to
    (position, yaw); start is the child's (position, yaw); `names`, the spots it begins at and
    passes, defaults to the episode-1 level's (FLIGHTS). Empty for a level without a flight."""
    names = names or FLIGHTS.get(number)
    if not names:
        return []
    first_pos, first_yaw = spots[names[0]]
    places = [spots[n][0] for n in names[1:]] + [start[0]]
    rig_path = level + "/CineCam"
    points = []
    for i, at in enumerate(places):
        comps = [{"type": "WayPoint"}]
        if i == len(places) - 1:
            comps.insert(0, {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.4, 2.4, 1.4]})
        points.append(obj("CinePoint%d" % i, at, comps=comps))
    rig = obj("CineCam", first_pos, (0, first_yaw, 0), tag="CineCam", comps=[
        {"type": "NavMeshAgent", "speed": RIG_SPEED, "acceleration": 4, "angularSpeed": 90, "radius": 0.2},
        {"type": "SphereCollider", "isTrigger": True, "center": [0, 1.2, 0], "radius": 0.25},
        {"type": "CameraWayPointMovement", "Obj": rig_path + "/View", "flyOnStart": True, "startDelay": 0.6,
         "holdAtWayPoint": HOLD, "playerCamera": "Player/PlayerCam", "startAdultsAtEnd": True,
         "wayPointsData": ["%s/%s" % (level, p["name"]) for p in points]}],
        children=[obj("View", (0, VIEW_HEIGHT, 0), children=[
            obj("Camera", rot=(12, 0, 0), comps=[{"type": "Camera", "fieldOfView": 62, "nearClipPlane": 0.05,
                                                   "farClipPlane": 200, "depth": 2, "backgroundColor": SKY}])])])
    return [rig] + points


def _look(frm, to):
    """Euler angles (pitch, yaw) of a camera at `frm` looking at `to` (y up, +z forward, yaw to the right)."""
    dx, dy, dz = (to[i] - frm[i] for i in range(3))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return (pitch, yaw, 0)


# Levels whose way in ends with a shot of the child's arrival before the win screen: where the
# camera stands, what it looks at, and what shows as the child arrives (world positions).
CLOSING_SHOTS = {
    # the pool: the camera on the far side as the water splashes up
    7: dict(cam=(15.5, 2.2, -9.5), at=(9.0, -0.6, -14.0),
            shows=[box("Splash%d" % i, (x, 0.05 + h / 2, z), (d, h, d), (0.85, 0.95, 1.0), solid=False,
                       shape="sphere", emissive=(0.2, 0.3, 0.35), shadows=False)
                   for i, (x, z, d, h) in enumerate([(8.4, -13.2, 0.5, 0.9), (9.3, -13.8, 0.35, 0.6),
                                                     (7.9, -14.4, 0.3, 0.5), (8.9, -12.6, 0.25, 0.4),
                                                     (9.8, -13.1, 0.3, 0.35)])]),
    # the study: in through the window, from the corner by the door, the curtain still swinging
    5: dict(cam=(4.6, 2.7 + 2.1, 13.3), at=(9.6, 2.7 + 1.0, 11.0),
            shows=[dict(box("Curtain", (9.75, 2.7 + 1.3, 12.1), (0.03, 1.6, 0.6), (0.8, 0.3, 0.3), solid=False,
                            rot=(0, 0, 8)), components=[
                {"type": "MeshRenderer", "mesh": "box", "material": {"color": [0.8, 0.3, 0.3]}},
                {"type": "AuthoredTween", "channel": "Rotation", "by": [0, 0, -16], "duration": 1.2, "loops": -1,
                 "loopMode": "Yoyo"}])]),
}


# Levels won by doing something at a spot (activities): where the closing shot's camera stands
# and what it looks at while the payoff plays, with what else shows for it (world positions).
ACTIVITY_SHOTS = {
    # the puppy at his bowl, from the lawn by the game room window, a heart over him
    10: dict(cam=(-10.4, 1.3, 2.2), at=(-12.2, 0.35, 4.8),
             shows=[box("Heart", (-12.2, 0.78, 4.4), (0.14, 0.14, 0.05), (0.95, 0.2, 0.3), solid=False,
                        shape="sphere", emissive=(0.6, 0.1, 0.15), shadows=False)]),
    # the ride along the yard, from ahead of the bicycle
    11: dict(cam=(-2.0, 1.5, -13.8), at=(-7.0, 0.7, -11.5), shows=[]),
    # the plane circling over the west yard, from low on the lawn
    14: dict(cam=(-9.2, 0.9, -1.2), at=(-14.0, 3.0, -4.0), shows=[]),
}


def shot_objects(path, origin, shot):
    """The pieces of a closing shot placed under `path` at `origin`: what shows as it plays, and
    the shot's camera (both hidden until the shot begins)."""
    local = [dict(p, position=rnd([p.get("position", [0, 0, 0])[i] - origin[i] for i in range(3)]))
             for p in shot["shows"]]
    return [obj("Arrival", children=local, active=False), _shot_camera(origin, shot["cam"], shot["at"])]


def _shot_camera(origin, cam, look_at):
    """A shot's camera, hidden until the shot begins: at `cam`, looking at `look_at` (world
    positions), placed under an object at `origin`; drawn over the child's view."""
    return obj("ShotCamera", [cam[i] - origin[i] for i in range(3)], _look(cam, look_at), active=False, comps=[
        {"type": "Camera", "fieldOfView": 55, "nearClipPlane": 0.05, "farClipPlane": 200, "depth": 3,
         "backgroundColor": SKY}])


def payoff_shot(path, origin, cam, look_at):
    """A shot of a level's payoff, to go under the object (`path`, at `origin`) whose switching on
    starts the payoff: the HUD goes away, and a second later the shot's camera comes on and stays
    until the win screen."""
    return obj("PayoffShot", comps=[{"type": "Cinematic", "cam": path + "/PayoffShot/ShotCamera"}],
               children=[_shot_camera(origin, cam, look_at)])


def activity_shot(path, origin, number):
    """A closing shot for an activity level, to go with what the activity shows (under `path`, at
    `origin`): it begins as the child does it, standing there, and ends with the win screen."""
    shot = ACTIVITY_SHOTS[number]
    return obj("ClosingShot", comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [3, 2, 3]},
        {"type": "StartCinematic", "cinematic": path + "/ClosingShot/Arrival", "cam": path + "/ClosingShot/ShotCamera"}],
        children=shot_objects(path + "/ClosingShot", origin, shot))


def closing_shot(level, number, end_pos, end_size):
    """The level's win volume as a closing shot (StartCinematic), or None where the level has none."""
    shot = CLOSING_SHOTS.get(number)
    if not shot:
        return None
    path = level + "/End"
    return obj("End", end_pos, comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": rnd(end_size)},
        {"type": "StartCinematic", "cinematic": path + "/Arrival", "cam": path + "/ShotCamera"}],
        children=shot_objects(path, end_pos, shot))
