"""The scripted moments of episode 1's levels that sit on top of a level's plan (levels.py): what
plays once the opening flight has ended, the level-end shots and the rooms' cameras. Each level's
extras are built here from its number, so a change of a level's route or mission in levels.py needs
no change here unless a spot named below moves.
"""
from scene import box, obj, rnd
from tutorial import trail

UPPER = 2.7  # the upper floor's height (house.FLOOR_H)


def _volume(size, center=(0, 1, 0)):
    return {"type": "BoxCollider", "isTrigger": True, "center": rnd(list(center)), "size": rnd(list(size))}


def after_flight(level, name, children, when_skipped=None):
    """`children` switched on the first frame of play, once the briefing and the opening flight are
    over (a scripted moment there would be undone by the flight's hand-over). They belong to the
    opening: a player who skips it skips them, and `when_skipped` (a path) comes on instead."""
    starter = {"type": "LessonsAfterBriefing", "lessons": "%s/%s" % (level, name), "unlessSkipped": True}
    if when_skipped:
        starter["whenSkipped"] = when_skipped
    return [obj(name, children=children, active=False), obj(name + "Starter", comps=[starter])]


def _find(children, name):
    return next((c for c in children if c.get("name") == name), None)


def _camera(name, pos, rot, rect=None, depth=3, active=False, comps=()):
    cam = {"type": "Camera", "fieldOfView": 55, "nearClipPlane": 0.05, "farClipPlane": 60, "depth": depth}
    if rect:
        cam["rect"] = rect
    return obj(name, pos, rot, active=active, comps=[cam] + list(comps))


# ---------------------------------------------------------------------------------------------
# Level 2: the child watches Mom go to the stove before it may move.

STOVE = (-7.0, 0, 12.75)


def level2_watch_mom(level, children, data):
    """After the flight the child's view follows Mom to the stove; three seconds after she gets
    there the controls come back, with a trail to the stairs and (first time only) the walk and
    look lessons. The lessons wait for this rather than for the briefing."""
    lessons = _find(children, "StartLessons")
    starter = _find(children, "LessonStarter")
    if starter:
        children.remove(starter)
    path = level + "/TrailToStairs"
    then = path
    if lessons:
        lessons["children"].append(obj("ShowTrail", comps=[{"type": "SwitchOnOff", "SwitchOn": True, "objects": [path]}]))
        then = level + "/StartLessons"
    data["Hints"] = ["Mom is going to the kitchen: watch where she goes."] + list(data["Hints"])
    watch = obj("WatchMom", (STOVE[0] + 0.3, 0, STOVE[2] - 0.2), comps=[
        _volume((1.4, 2, 1.6)), {"type": "Level2PlayerActivate", "footsteps": then}])
    return [trail(level, "TrailToStairs", [(-1.4, 1.8), (0.4, 3.0), (1.6, 3.6)], active=False)] + \
        after_flight(level, "Opening", [watch], when_skipped=then)


# ---------------------------------------------------------------------------------------------
# Level 6: a look at Mom upstairs, and the console booting up at the end.

PIP_VIEW = [0, 0.47, 0.24, 0.24]  # the picture-in-picture view's place (hud_views.PIP_SMALL)
MOM_HEAD = "Mom/Model/Body/Head"


def level6_cut_out(level, children):
    """After the flight a shot from the upper hall follows Mom on her round for a few seconds,
    with a caption, before play starts with the footprints to the stairs."""
    path = level + "/Opening/MomCutOut"
    cut = obj("MomCutOut", comps=[
        {"type": "SwitchOnOff", "SwitchOn": True, "objects": ["Canvas/HUD/Lessons/CutOutCaption"]},
        {"type": "Level6Cutout", "part1": path + "/Shot", "part2": level + "/TrailToStairs",
         "canvas": "Canvas/HUD/Lessons/CutOutCaption", "cutOutTime": 4}],
        children=[_camera("Shot", (-2.2, UPPER + 2.1, 11.8), (20, 160, 0), active=True,
                          comps=[{"type": "LookTowardsMomCin", "target": MOM_HEAD}])])
    return [trail(level, "TrailToStairs", [(-3.6, 2.0), (-2.0, 3.2), (0.6, 4.0), (1.6, 4.2)], active=False)] + \
        after_flight(level, "Opening", [cut], when_skipped=level + "/TrailToStairs")


def console_boot(level, children):
    """Using the console: the HUD goes, the console whirs as it boots (a sound the boot clip's
    event plays) and its loading wheel turns on the screen before the game comes up."""
    console = _find(children, "PlayConsole")
    if not console:
        return []
    shows = _find(console["children"], "Shows")
    base = console["position"]
    at = [-9.48 - base[0], UPPER + 1.3 - base[1], 9.4 - base[2]]
    spokes = [box("Spoke%d" % i, (0, 0, 0), (0.012, 0.09, 0.02), (1, 1, 1), solid=False, rot=(i * 45, 0, 0),
                  emissive=(0.8, 0.8, 0.8), shadows=False) for i in range(4)]
    wheel = obj("Spinner", (0, 0, 0), active=False, comps=[{"type": "Rotate", "rotateAngle": [-360, 0, 0]}],
                children=spokes)
    path = "%s/PlayConsole/Shows/Boot" % level
    shows["children"].append(obj("Boot", at, comps=[
        {"type": "AudioSource", "clip": "console_hum", "spatialBlend": 1, "maxDistance": 12, "group": "Effects"},
        {"type": "Animator", "controller": {"states": [
            {"name": "Boot", "pose": "idle", "duration": 2, "loop": False, "events": [{"time": 0.1, "op": "WorkingSound"}]}]}},
        {"type": "CinematicSounds", "workingAudio": path},
        {"type": "LevelEndingSituation", "spinner": path + "/Spinner"}], children=[wheel]))
    return []


# ---------------------------------------------------------------------------------------------
# Level 13: the rooms' cameras show Mom in her bedroom or the bathroom.

def level13_room_cams(level):
    """A camera in Mom's bedroom and one in the bathroom; the view of the room Mom is in shows in
    the picture-in-picture corner while she is there, and goes when she leaves."""
    cams = [_camera("BedroomCam", (8.8, UPPER + 2.3, 0.6), (30, -50, 0), PIP_VIEW, depth=1),
            _camera("BathroomCam", (-8.5, UPPER + 2.3, 11.4), (30, 50, 0), PIP_VIEW, depth=1)]
    monitor = obj("RoomCams", comps=[{"type": "EnemyCam", "CamArray": ["%s/RoomCams/%s" % (level, c["name"]) for c in cams]}],
                  children=cams)
    rooms = [("MomsRoomTrigger", (6.3, UPPER, 3.6), (6.0, 2.2, 6.6)), ("BathroomTrigger", (-6.0, UPPER, 12.6), (5.6, 2.2, 2.8))]
    return [monitor] + [obj(name, at, comps=[_volume(size, (0, 1.1, 0)),
                                             {"type": "RoomTrigger", "id": i, "enemyCamController": level + "/RoomCams"}])
                        for i, (name, at, size) in enumerate(rooms)]


# ---------------------------------------------------------------------------------------------
# Level 4: out through the game room window.

def level4_window_exit(level):
    """Climbing out of the game room window: the house goes quiet behind the child, the window
    creaks, and the footprints lead on to the puppy's place."""
    trail_obj = trail(level, "TrailToPuppy", [(-10.8, 3.2), (-11.3, 3.9)], active=False)
    return [trail_obj, obj("WindowExit", (-10.5, 0, 3.75), comps=[
        _volume((0.9, 2.0, 2.4)),
        {"type": "ExitCollider", "internalSound": "Ambience/HouseAmbience", "exitSound": "open_door",
         "entranceCollider": level + "/TrailToPuppy"}])]


# ---------------------------------------------------------------------------------------------
# Level 1: getting in is the shot the child takes home.

def level1_arrival(level, children):
    """The way in wins the moment the child is through the door, with a camera flash and the
    snapshot's frame over the hall."""
    end = _find(children, "End")
    if not end:
        return []
    end["components"] = [c for c in end["components"] if c["type"] != "End"] + [
        {"type": "CheckPoint", "flashCam": "Canvas/HUD/Lessons/Snapshot"}, {"type": "Ennnd"}]
    return []


def level_extras(number, level, children, data):
    """The extras of level `number` (template `level`): new objects for it, and small changes to the
    objects its plan made (`children`) and to its level data."""
    if number == 1:
        return level1_arrival(level, children)
    if number == 2:
        return level2_watch_mom(level, children, data)
    if number == 4:
        return level4_window_exit(level)
    if number == 6:
        return level6_cut_out(level, children) + console_boot(level, children)
    if number == 13:
        return level13_room_cams(level)
    return []
