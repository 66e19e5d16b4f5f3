"""Episode 1's third-person shots and the life around the house, on top of a level's plan
(levels.py) and its scripted moments (episode1_extras.py): the puppy roaming the west lawn, the
camera that rides along with the bicycle and the one the player turns round the flying plane,
Mom's walk in before level 8, her phone call in level 10 and the race home after the perfume in
level 12.
"""
import math

from episode1_extras import _find, _volume, dog
from people import mom
from scene import box, obj


def _closing_shot(children, activity):
    """The closing shot of the activity `activity` (see cinematics.activity_shot)."""
    spot = _find(children, activity)
    shows = spot and _find(spot["children"], "Shows")
    return shows and _find(shows["children"], "ClosingShot")


def _shot_camera(children, activity):
    shot = _closing_shot(children, activity)
    return shot and _find(shot["children"], "ShotCamera")


# ---------------------------------------------------------------------------------------------
# The puppy roams his patch of the west lawn, trotting from one sniff to the next.

PUPPY_YARD = (-12.0, 0, 2.0)  # the middle of his patch, between his place and the plane's circle
PUPPY_RANGE = 3.5


def puppy_animator():
    return {"parameters": [{"name": "Moving", "type": "bool"}], "defaultState": "Sniff", "states": [
        {"name": "Sniff", "pose": "crouch", "duration": 2.5, "loop": True,
         "transitions": [{"to": "Trot", "conditions": [{"param": "Moving", "mode": "true"}], "fade": 0.2}]},
        {"name": "Trot", "pose": "walk", "duration": 0.5, "loop": True,
         "transitions": [{"to": "Sniff", "conditions": [{"param": "Moving", "mode": "false"}], "fade": 0.2}]}]}


def roaming_puppy(level):
    """The house's puppy put away for the level and a live one in its place."""
    pup = dog("Puppy", (-12.2, 0, 4.4), 120, fur=(0.85, 0.7, 0.45))
    pup["components"] = [c for c in pup["components"] if c["type"] != "Animator"] + [
        {"type": "Animator", "controller": puppy_animator()},
        {"type": "PetWander", "points": level + "/PuppyYard", "agent": level + "/Puppy",
         "animator": level + "/Puppy"}]
    for c in pup["components"]:
        if c["type"] == "NavMeshAgent":
            c["speed"] = 1.1
    return [obj("PuppyYard", PUPPY_YARD, comps=[
        {"type": "RandomPointsOnNavMesh", "range": PUPPY_RANGE},
        {"type": "SwitchOnOff", "SwitchOn": False, "objects": ["House/Grounds/PuppyPlace/Puppy"]}]), pup]


# ---------------------------------------------------------------------------------------------
# Level 11: the closing shot rides along with the bicycle.

def ride_along_shot(level, children):
    cam = _shot_camera(children, "RideBicycle")
    if cam:
        # ahead of the bicycle and to its side, looking back at the rider as it comes along the yard
        cam["components"].append({"type": "CameraMovement", "player": level + "/RideBicycle/Shows/Ride",
                                  "relCameraPos": [4.5, 1.6, -2.6], "smooth": 2.5})


# ---------------------------------------------------------------------------------------------
# Level 14: the closing shot circles the flying plane as the player drags.

PLANE_CIRCLE = (-14.0, 3.2, -4.0)  # the plane's pivot (levels.plane_mission)


def orbit_plane_shot(level, children):
    shot = _closing_shot(children, "FlyPlane")
    if not shot:
        return
    cam = _find(shot["children"], "ShotCamera")
    base = _find(children, "FlyPlane")["position"]
    world = [cam["position"][i] + base[i] for i in range(3)]
    distance = sum((world[i] - PLANE_CIRCLE[i]) ** 2 for i in range(3)) ** 0.5
    cam["components"].append({"type": "CameraOrbit", "target": "%s/FlyPlane/Shows/ClosingShot/PlaneCircle" % level,
                              "targetHeight": 0, "distance": round(distance, 2), "minDistance": 3, "maxDistance": 9})
    shot["children"].append(obj("PlaneCircle", [PLANE_CIRCLE[i] - base[i] for i in range(3)]))
    # the drag turns the shot, not the child's view: the look pad goes with the shot
    _find(shot["children"], "Arrival")["components"] = [
        {"type": "SwitchOnOff", "SwitchOn": False, "objects": ["Canvas/HUD/LookPad"]}]


# ---------------------------------------------------------------------------------------------
# Level 8: Mom comes in from the shopping, past the child in the hall and into the kitchen, before
# the level's adults take up their rounds (StartCinematicTime), her walk carried by her clip
# (RootMotionOn).

ENTRANCE_TIME = 8.2   # seconds from the first frame of play to the real adults
ENTRANCE_FROM = (0.3, 0, 1.0)    # behind the child, just in at the main door
UP_THE_HALL = (-0.9, 9.4)        # her first leg (x, z), walked by her clip
WALK_SPEED = 1.57                # m/s that her walking clip carries her
TURN_AT, WALKING = 6.0, 8.0      # she turns into the kitchen door, and stops in it


def stand_in(figure):
    """An adult's figure alone: the model without its sight, no tag, no game components."""
    model = _find(figure["children"], "Model")
    model["children"] = [c for c in model["children"] if c["name"] != "Sight"]

    def untag(o):
        o.pop("tag", None)
        for c in o.get("children", []):
            untag(c)
    untag(model)
    return model


def walk_animator(walking, speed):
    """Walks (its clip carrying it forward at `speed` once root motion is on) for `walking` s, then stands."""
    return {"defaultState": "Walk", "states": [
        {"name": "Walk", "pose": "walk", "duration": 1.1, "loop": True, "rootMotion": [0, 0, speed],
         "transitions": [{"to": "Stand", "conditions": [], "exitTime": round(walking / 1.1, 2), "fade": 0.25}]},
        {"name": "Stand", "pose": "idle", "duration": 2, "loop": True}]}


def moms_entrance(level, children):
    """The flight no longer starts the adults: the entrance does, after the briefing and the
    flight, whether the player watched the flight or skipped it. The walker is the adult tagged
    "alert" while the real ones are off stage: the RootMotionOn volume she appears in hands her
    walk to her clip, which carries her up the hall and, once she has turned, into the kitchen."""
    rig = _find(children, "CineCam")
    if rig:
        next(c for c in rig["components"] if c["type"] == "CameraWayPointMovement")["startAdultsAtEnd"] = False
    yaw = math.degrees(math.atan2(*UP_THE_HALL))
    path = level + "/Entrance"
    walker = obj("Walker", rot=(0, yaw, 0), tag="alert", comps=[
        {"type": "SphereCollider", "isTrigger": True, "center": [0, 1, 0], "radius": 0.3},
        {"type": "Animator", "controller": walk_animator(WALKING, WALK_SPEED), "model": path + "/Mom/Walker/Model"},
        {"type": "AuthoredTween", "channel": "Rotation", "by": [0, -90 - yaw, 0], "duration": 0.4,
         "delay": TURN_AT, "loops": 1}], children=[stand_in(mom())])
    figure = obj("Mom", ENTRANCE_FROM, active=False, children=[
        walker, obj("WalkOn", comps=[{"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0],
                                     "size": [1.2, 2, 1.2]}, {"type": "RootMotionOn"}])])
    return [obj("Entrance", active=False, comps=[
        {"type": "StartCinematicTime", "time": ENTRANCE_TIME, "mom": path + "/Mom"}], children=[figure]),
        obj("EntranceStarter", comps=[{"type": "LessonsAfterBriefing", "lessons": path}])]


# ---------------------------------------------------------------------------------------------
# Level 10: a while into the level Mom's phone rings. While she talks, the phone at her ear, she
# notices nothing, and her detection cues are off (DisableDetection, with the DetectionOFF mark on
# the phone); when she hangs up she looks about her again (EnableDetection). The way out is clear
# while she talks.

MOMS_SIGHT = "Mom/Model/Sight"

CALL_AFTER = 20   # seconds of play before the phone rings
CALL_LASTS = 25   # seconds she talks
PHONE_HINT = ("Mom's phone will ring soon: while she talks she won't notice you. Take the chocolates out to the "
              "puppy's bowl.")


def _events(*ops):
    """An animator that runs the operations `ops` of its object once, as the object shows."""
    return {"type": "Animator", "controller": {"states": [{"name": "Once", "pose": "idle", "duration": 1, "loop": False,
                                                           "events": [{"time": 0.05, "op": op} for op in ops]}]}}


def _cue(clip):
    return {"type": "AudioSource", "clip": clip, "playOnEnable": True, "spatialBlend": 1, "maxDistance": 18,
            "group": "Effects"}


def moms_phone_call(level, data):
    path = level + "/PhoneCall"
    phone = obj("Phone", comps=[{"type": "PositionSetter", "target": "Mom/Model/Body/Head/EarL"},
                                {"type": "DetectionOFF"}, _cue("beeper")],
                children=[box("Handset", (0, -0.02, 0.03), (0.05, 0.14, 0.07), (0.12, 0.12, 0.14), solid=False,
                              shadows=False)])
    talking = obj("OnThePhone", active=False, comps=[{"type": "DisableDetection"}, _events("BindEvent")],
                  children=[phone])
    # she hangs up and looks about her at once; the looking stays on at her next stops
    hung_up = obj("HungUp", active=False, comps=[{"type": "EnableDetection"}, _events("EnableNeighborDetection")],
                  children=[obj("Click", comps=[{"type": "PositionSetter", "target": "Mom/Model/Body/Head"},
                                                _cue("button_click")])])
    call = obj("PhoneCall", active=False, children=[
        talking, hung_up,
        # her eyes are on nothing but the call: her sight is off while it lasts
        obj("Rings", comps=[{"type": "SwitchAfter", "delay": CALL_AFTER, "on": [path + "/OnThePhone"],
                             "off": [MOMS_SIGHT]}]),
        obj("Ends", comps=[{"type": "SwitchAfter", "delay": CALL_AFTER + CALL_LASTS,
                            "on": [MOMS_SIGHT, path + "/HungUp"], "off": [path + "/OnThePhone"]}])])
    # the hint that sends the child out to the puppy tells of the call
    data["Hints"] = [PHONE_HINT if "puppy's bowl" in h else h for h in data["Hints"]]
    return [call, obj("PhoneCallStarter", comps=[{"type": "LessonsAfterBriefing", "lessons": path}])]


# ---------------------------------------------------------------------------------------------
# Level 12: a race home. Once the child has tried the perfume, Mom will smell it when she comes to
# the washbasin: the child wins by being back in its room by then (it wins the moment it is back),
# and is caught if she gets there first.

UPPER = 2.7  # the upper floor (house.FLOOR_H)
BEDROOM = ((-6.5, UPPER, 3.5), (6.6, 2.4, 6.6))   # the child's room, inside its walls: the safe spot
WASHBASIN = (-4.6, UPPER, 13.0)                   # where Mom stops in the bathroom (levels.SPOTS)


def perfume_race(level, children, data):
    spot = _find(children, "UsePerfume")
    if not spot:
        return []
    next(c for c in spot["components"] if c["type"] == "ToolPlacer")["showLevelComplete"] = False
    base = spot["position"]
    local = [WASHBASIN[i] - base[i] for i in range(3)]
    shows = _find(spot["children"], "Shows")
    shows["children"] += [
        # switched on with the scent: she cannot come home to it before it is there
        obj("RaceEnd", local, comps=[_volume((1.6, 2.4, 1.6), (0, 1.2, 0)),
                                     {"type": "CatchPlayer", "player": level + "/SafeSpot"}])]
    # trying the perfume moves the hint bar on to this one
    data["Hints"] = list(data["Hints"]) + ["Now back to your room before Mom comes to the bathroom and smells it!"]
    at, size = BEDROOM
    return [obj("SafeSpot", at, comps=[_volume(size, (0, 1.2, 0)),
                                       {"type": "CheckPlayer", "burger": "House/Rooms/Bathroom/Perfume"}])]


def level_play(number, level, children, data):
    """Level `number`'s (template `level`) share of these: new objects for it, and small changes to
    the objects its plan and extras made (`children`)."""
    if number == 8:
        return moms_entrance(level, children)
    if number == 10:
        return moms_phone_call(level, data)
    if number == 11:
        ride_along_shot(level, children)
    if number == 12:
        return perfume_race(level, children, data)
    if number == 14:
        orbit_plane_shot(level, children)
        return roaming_puppy(level)
    return []
