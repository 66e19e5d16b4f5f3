"""The scripted moments of episode 1's levels that sit on top of a level's plan (levels.py): what
plays once the opening flight has ended, the level-end shots and the rooms' cameras. Each level's
extras are built here from its number, so a change of a level's route or mission in levels.py needs
no change here unless a spot named below moves.
"""
from cinematics import ACTIVITY_SHOTS, SKY, activity_shot
from hud_views import PIP_SMALL
from scene import box, cylinder, obj, rnd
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
    cam = {"type": "Camera", "fieldOfView": 55, "nearClipPlane": 0.05, "farClipPlane": 60, "depth": depth,
           "backgroundColor": SKY}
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
    # the cabinet door under the screen swings open on the console as it boots (the clip's first event)
    hinge = [-9.2 - base[0] - at[0], UPPER + 0.3 - base[1] - at[1], 8.7 - base[2] - at[2]]
    cabinet = obj("CabinetDoor", hinge, children=[
        box("Leaf", (0, 0, 0.24), (0.02, 0.34, 0.46), (0.45, 0.3, 0.2), solid=False),
        box("Knob", (0.02, 0, 0.42), (0.03, 0.03, 0.03), (0.85, 0.75, 0.3), solid=False)])
    shows["children"].append(obj("Boot", at, comps=[
        {"type": "AudioSource", "clip": "console_hum", "spatialBlend": 1, "maxDistance": 12, "group": "Effects"},
        {"type": "Animator", "controller": {"states": [
            {"name": "Boot", "pose": "idle", "duration": 2, "loop": False,
             "events": [{"time": 0.02, "op": "open"}, {"time": 0.1, "op": "WorkingSound"}]}]}},
        {"type": "door_op", "door": path + "/CabinetDoor"},
        {"type": "CinematicSounds", "workingAudio": path},
        {"type": "LevelEndingSituation", "spinner": path + "/Spinner"}], children=[wheel, cabinet]))
    return []


# ---------------------------------------------------------------------------------------------
# Level 13: the rooms' cameras show Mom in her bedroom or the bathroom.

def level13_room_cams(level):
    """A camera in Mom's bedroom and one in the bathroom; the view of the room Mom is in shows in
    the picture-in-picture corner while she is there, and goes when she leaves."""
    cams = [_camera("BedroomCam", (8.8, UPPER + 2.3, 0.6), (30, -50, 0), PIP_SMALL, depth=1),
            _camera("BathroomCam", (-8.5, UPPER + 2.3, 11.4), (30, 50, 0), PIP_SMALL, depth=1)]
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


# ---------------------------------------------------------------------------------------------
# Level 9: Dad drives off in the car and is back a while later; the child eats a chocolate.

def _spatial(name, clip, loop=False, distance=30):
    return obj(name, comps=[{"type": "AudioSource", "clip": clip, "loop": loop, "spatialBlend": 1,
                             "maxDistance": distance, "group": "Effects"}])


CAR_AT = (16.5, 0, -6.0)


def level9_car(level):
    """The family car on the drive (the house's own is put away for the level): when Dad gets in
    at his first stop, it drives off down the drive, its wheels turning and its engine sounding
    from its drive clip, and twenty seconds later he is back on his round."""
    path = level + "/FamilyCar"
    blue, glass, black = (0.2, 0.35, 0.7), (0.6, 0.75, 0.85), (0.08, 0.08, 0.09)
    body = [box("Body", (0, 0.65, 0), (1.8, 0.7, 4.2), blue, solid=False),
            box("Cabin", (0, 1.25, -0.2), (1.6, 0.55, 2.2), blue, solid=False),
            box("Windscreen", (0, 1.25, 0.92), (1.5, 0.45, 0.02), glass, solid=False, emissive=(0.15, 0.2, 0.25)),
            box("LampL", (-0.6, 0.7, 2.1), (0.3, 0.15, 0.02), (1, 1, 0.85), solid=False, emissive=(0.5, 0.5, 0.4)),
            box("LampR", (0.6, 0.7, 2.1), (0.3, 0.15, 0.02), (1, 1, 0.85), solid=False, emissive=(0.5, 0.5, 0.4))]
    # the wheels turn about their axles: each on a pivot whose x is the axle
    tires = [obj("Tire%d" % i, (x * 0.85, 0.33, z * 1.35), children=[
        cylinder("Wheel", (0, 0, 0), (0.65, 0.24, 0.65), black, solid=False, rot=(0, 0, 90)),
        box("Hub", (0, 0.2, 0.0), (0.12, 0.02, 0.12), (0.8, 0.8, 0.82), solid=False, rot=(0, 0, 90))])
        for i, (x, z) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]
    drive = {"parameters": [{"name": "Driving", "type": "bool"}], "defaultState": "Parked", "states": [
        {"name": "Parked", "pose": "idle", "duration": 1, "loop": True},
        {"name": "Drive", "pose": "idle", "duration": 20, "loop": False,
         "events": [{"time": 0.05, "op": "CarSoundPlay"}]}],
        "anyState": [{"to": "Drive", "conditions": [{"param": "Driving", "mode": "true"}], "fade": 0}]}
    # The car drives along its own -y: its root is turned so that -y is down the drive (south),
    # and the model turned back upright, facing that way.
    return obj("FamilyCar", CAR_AT, (90, 0, 0), comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [-1.4, 0, -1], "size": [1.4, 2.6, 2]},
        {"type": "SwitchOnOff", "SwitchOn": False, "objects": ["House/Grounds/Car"]},
        {"type": "CarScript", "carSound": path + "/Door", "neighborObj": "Dad", "neighbor": "Dad/Relay",
         **{"tire%d" % (i + 1): "%s/Model/Tire%d" % (path, i) for i in range(4)}},
        {"type": "Animator", "controller": drive},
        {"type": "CutOutSoundLevel6", "carSound": path + "/Engine"},
        {"type": "AnimationSounds"}],
        children=[obj("Model", rot=(90, 180, 0), children=body + tires),
                  _spatial("Door", "close_door"), _spatial("Engine", "car_engine", loop=True, distance=40)])


def level9_chocolate(level, children):
    """Taking the chocolates ends the level with the child eating one bar, bite by bite, in view."""
    sweets = _find(children, "Chocolates")
    if not sweets:
        return []
    taking = next(c for c in sweets["components"] if c["type"] == "Interactable")
    taking["targetParticle"] = level + "/EatChocolate"
    taking["waitTimeForLevelComplete"] = 7.5  # the three bites, then the win
    path = level + "/EatChocolate/Bar"
    brown, foil = (0.35, 0.18, 0.08), (0.85, 0.85, 0.9)
    pieces = [box("Piece%d" % (i + 1), (0.06 * (1 - i), 0, 0), (0.055, 0.018, 0.09), brown, solid=False, shadows=False)
              for i in range(3)]
    wrapper = [box("Wrapper%d" % (i + 1), (0.06 * (1 - i), -0.012, 0), (0.058, 0.008, 0.094), foil, solid=False,
                   shadows=False, emissive=(0.2, 0.2, 0.22)) for i in range(2)]
    crumbs = obj("Crumbs", active=False, children=[
        box("Crumb%d" % i, (dx, dy, 0.02), (0.012, 0.012, 0.012), brown, solid=False, shadows=False)
        for i, (dx, dy) in enumerate([(0.1, 0.02), (0.13, -0.03), (0.08, -0.05), (0.15, 0.0)])])
    # held in view, across it
    bar = obj("Bar", active=False, comps=[
        {"type": "PositionSetter", "target": "Player/PlayerCam/Main Camera/HoldPoint"},
        {"type": "LookTowardsMomCin", "target": "Player/PlayerCam/Main Camera"}], children=pieces + wrapper + [crumbs])
    return [obj("EatChocolate", active=False, comps=[
        {"type": "AudioSource", "clip": "chocolate_bite", "group": "Effects"},
        {"type": "ChoclateAnim", "camOnTime": 0.3, "cam": path, "particles": path + "/Crumbs",
         **{"ChoclateBar%d" % (i + 1): "%s/Piece%d" % (path, i + 1) for i in range(3)},
         **{"ChoclateBase%d" % (i + 1): "%s/Wrapper%d" % (path, i + 1) for i in range(2)}}], children=[bar])]


# ---------------------------------------------------------------------------------------------
# Level 5: the neighbours' dog trots across the yard in front of the child.

def dog_animator():
    """Waits, trots to the flower bed, sniffs there when told ("Anim" 1), and trots on."""
    return {"parameters": [{"name": "Anim", "type": "int"}], "defaultState": "Wait", "states": [
        {"name": "Wait", "pose": "idle", "duration": 2, "loop": False,
         "transitions": [{"to": "Trot", "conditions": [], "exitTime": 1, "fade": 0.15}]},
        {"name": "Trot", "pose": "walk", "duration": 0.5, "loop": True,
         "transitions": [{"to": "Sniff", "conditions": [{"param": "Anim", "mode": "equals", "value": 1}], "fade": 0.2}]},
        {"name": "Sniff", "pose": "crouch", "duration": 2.5, "loop": False,
         "transitions": [{"to": "TrotOn", "conditions": [], "exitTime": 1, "fade": 0.2}]},
        {"name": "TrotOn", "pose": "walk", "duration": 0.5, "loop": True}]}


def dog(name, pos, yaw, fur=(0.35, 0.25, 0.18)):
    """A dog built on the box-people's bones: its front legs are the arms, its hind legs the legs."""
    dark = (0.12, 0.1, 0.08)

    def leg(bone, at):
        return obj(bone, at, children=[box("Paw", (0, -0.16, 0), (0.07, 0.16, 0.07), fur, solid=False, shape="capsule")])
    head = [box("Skull", (0, 0.06, 0.08), (0.21, 0.19, 0.21), fur, solid=False, shape="sphere"),
            box("Snout", (0, 0.02, 0.2), (0.11, 0.09, 0.12), fur, solid=False, shape="sphere"),
            box("Nose", (0, 0.04, 0.26), (0.045, 0.035, 0.03), dark, solid=False, shape="sphere"),
            box("EyeL", (-0.05, 0.09, 0.175), (0.035, 0.04, 0.025), dark, solid=False, shape="sphere"),
            box("EyeR", (0.05, 0.09, 0.175), (0.035, 0.04, 0.025), dark, solid=False, shape="sphere"),
            box("EarL", (-0.1, 0.1, 0.05), (0.05, 0.13, 0.09), dark, solid=False, shape="sphere", rot=(0, 0, -20)),
            box("EarR", (0.1, 0.1, 0.05), (0.05, 0.13, 0.09), dark, solid=False, shape="sphere", rot=(0, 0, 20))]
    body = obj("Body", (0, 0.36, 0), children=[
        box("Trunk", (0, 0.05, 0), (0.26, 0.22, 0.58), fur, solid=False, shape="sphere"),
        box("Tail", (0, 0.14, -0.33), (0.04, 0.08, 0.04), fur, solid=False, shape="capsule", rot=(-35, 0, 0)),
        obj("Head", (0, 0.14, 0.3), children=head),
        leg("LeftArm", (-0.09, 0, 0.2)), leg("RightArm", (0.09, 0, 0.2))])
    return obj(name, pos, (0, yaw, 0), comps=[
        {"type": "NavMeshAgent", "speed": 1.3, "radius": 0.25, "height": 0.6, "acceleration": 6},
        {"type": "Animator", "controller": dog_animator()}],
        children=[body, leg("LeftLeg", (-0.09, 0.36, -0.22)), leg("RightLeg", (0.09, 0.36, -0.22))])


# Where it comes from, sniffs and trots off to (behind the house, clear of the adults' way in from
# the car): three seconds' and ten seconds' trot.
DOG_PATH = [(10.6, 0, 8.5), (11.6, 0, 5.1), (17.5, 0, 15.5)]


def level5_dog(level):
    start, sniff, away = DOG_PATH
    path = level + "/Opening"
    pup = dog("Dog", start, 170)
    pup["components"].append({"type": "CinematicDog", "navMesh": path + "/Dog", "animController": path + "/Dog",
                              "targetPoint": [path + "/DogSniff", path + "/DogAway"]})
    return after_flight(level, "Opening", [pup, obj("DogSniff", sniff), obj("DogAway", away)])


# ---------------------------------------------------------------------------------------------
# Level 3: the break at the pool table, with the cue ball's knock, the balls' clack and a pot.

def cue_ball_break(level, children):
    """The cue ball shoots up the table when the child breaks; its clip's events sound the cue's
    knock, the balls meeting and one dropping into a pocket."""
    pool = _find(children, "PlayPool")
    if not pool:
        return []
    shows = _find(pool["children"], "Shows")
    base = pool["position"]
    path = "%s/PlayPool/Shows/CueBall" % level
    clip = {"states": [{"name": "Break", "pose": "idle", "duration": 1.6, "loop": False, "events": [
        {"time": 0.05, "op": "AnimSoundPlay"}, {"time": 0.45, "op": "BallCollideSoundPlay"},
        {"time": 1.2, "op": "BallPotSoundPlay"}]}]}
    ball = box("CueBall", (-6.5 - base[0], 0.78 - base[1], 2.7 - base[2]), (0.07, 0.07, 0.07), (0.97, 0.97, 0.95),
               solid=False, shape="sphere")
    ball["components"] += [
        {"type": "AuthoredTween", "by": [0, 0, 0.55], "duration": 0.45, "ease": "OutQuad", "loops": 1},
        {"type": "Animator", "controller": clip},
        {"type": "CueBallAnimSound", "cueBallSound": path + "/Cue", "ballCollideSound": path + "/Clack",
         "ballPotSound": path + "/Pot"},
        {"type": "AnimationSounds"}]
    ball["children"] = [_spatial("Cue", "cue_strike", distance=12), _spatial("Clack", "ball_collide", distance=12),
                        _spatial("Pot", "ball_pot", distance=12)]
    shows["children"].append(ball)
    return []


# ---------------------------------------------------------------------------------------------
# Closing shots: the activity levels' payoff seen from a camera of its own before the win screen.

def activity_closing_shot(level, number, children):
    """The activity the level is won by (the one object with a ToolPlacer that wins) plays its
    closing shot, which brings the win screen instead of the activity's own timer."""
    for child in children:
        placer = next((c for c in child.get("components", []) if c["type"] == "ToolPlacer"), None)
        if placer and placer.get("showLevelComplete"):
            placer["showLevelComplete"] = False
            shows = _find(child["children"], "Shows")
            path = "%s/%s/Shows" % (level, child["name"])
            shows["children"].append(activity_shot(path, child["position"], number))
            return


def end_waits_for_its_opener(level, children):
    """A level's end volume that something opens later (the study's, by the window) starts shut,
    also when it carries a closing shot."""
    end = _find(children, "End")
    opened = any(c.get("exitCollider") == level + "/End" for o in children for c in o.get("components", []))
    if end and opened:
        end["active"] = False


def level_extras(number, level, children, data):
    """The extras of level `number` (template `level`): new objects for it, and small changes to the
    objects its plan made (`children`) and to its level data."""
    if number in ACTIVITY_SHOTS:
        activity_closing_shot(level, number, children)
    end_waits_for_its_opener(level, children)
    if number == 1:
        return level1_arrival(level, children)
    if number == 2:
        return level2_watch_mom(level, children, data)
    if number == 3:
        return cue_ball_break(level, children)
    if number == 4:
        return level4_window_exit(level)
    if number == 5:
        return level5_dog(level)
    if number == 6:
        return level6_cut_out(level, children) + console_boot(level, children)
    if number == 9:
        return [level9_car(level)] + level9_chocolate(level, children)
    if number == 13:
        return level13_room_cams(level)
    return []
