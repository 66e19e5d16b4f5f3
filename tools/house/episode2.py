"""Episode 2's first five levels, in Mrs. Bramble's house (bramble_house.py): where the child and
she start, her rounds, the level's doors and the mission objects and pranks of each briefing.

Every template stands at the house's origin, so all positions here are in the house's frame."""
from bramble_house import NAME as HOUSE, ORIGIN, U
from cinematics import opening_flight
from furniture import door
from levels import USE_BUTTON, pickup, point, start_area
from scene import box, cylinder, obj, trigger

# Her spots: position and the way she faces there.
SPOTS = {
    # ground floor
    "kitchen_stove": ((-5.1, 0, 10.8), 0), "kitchen_sink": ((-3.8, 0, 10.8), 0),
    "kitchen_table": ((-5.0, 0, 7.3), 0), "kitchen_door": ((-3.4, 0, 9.0), 90),
    "hall_south": ((0.0, 0, 1.5), 180), "hall_mid": ((-0.8, 0, 6.0), 180), "hall_north": ((-0.6, 0, 10.8), 180),
    "stairs_foot": ((1.86, 0, 3.0), 0), "parlour_fire": ((-5.3, 0, 4.9), 0), "parlour_chair": ((-6.4, 0, 1.15), 0),
    "living_tv": ((4.0, 0, 4.9), 90), "tv_watch": ((4.6, 0, 2.4), -90), "living_window": ((5.3, 0, 0.8), 180), "sofa_front": ((6.5, 0, 3.8), -90),
    "dining_sideboard": ((5.3, 0, 11.0), 0),
    # upper floor
    "landing": ((-1.0, U, 7.0), 180), "landing_north": ((-1.0, U, 10.8), 180), "upper_south": ((-0.8, U, 1.4), 180),
    "guest_bed": ((-5.6, U, 3.2), -90), "guest_door": ((-3.6, U, 3.0), 90),
    "sewing_table": ((-4.4, U, 10.1), 0), "sewing_cupboards": ((-6.8, U, 8.2), -90),
    "bedroom_dresser": ((7.0, U, 2.0), 90), "bedroom_window": ((5.3, U, 1.0), 0), "bedroom_bed": ((4.2, U, 4.6), 0), "bath_basin": ((4.6, U, 11.0), 0),
    # outside
    "porch": ((0.9, 0, -1.6), 180), "front_path": ((0.0, 0, -8.0), 180), "flowers_west": ((-2.4, 0, -3.7), 180),
    "flowers_east": ((2.4, 0, -3.7), 180), "greenhouse": ((13.2, 0, -1.0), 90), "bird_bath": ((12.0, 0, -6.9), 0),
    "side_garden": ((-10.0, 0, -3.0), -90), "shed_front": ((-12.6, 0, -11.0), -90), "back_garden": ((-1.0, 0, 14.6), 0),
    "cage_side": ((-7.8, 0, 15.4), -90),
}

STARTS = {"gate": ((0.0, 0, -19.5), 0), "gate_east": ((8.0, 0, -19.5), -20), "back_garden": ((14.0, 0, 17.0), -90)}

# The doors the levels shut or lock: position, yaw (the leaf swings to its local -z), width, tag,
# and the adults' doorway tag.
LEVEL_DOORS = {"main": ((0, 0, 0), 180, 1.4, "KeyUnlockDoor", "MainDoor"),
               "parlour": ((-2.5, 0, 3.0), 90, 1.1, "KeyUnlockDoor", None),
               "dining": ((2.5, 0, 10.5), -90, 1.1, "KeyUnlockDoor", None),
               "shed": ((-14.0, 0, -11.0), 90, 1.3, "KeyUnlockDoor", None)}

GREY_KEY = ((0.95, 0.8, 0.2), (0.35, 0.28, 0.05))


def spot_point(name, spot, wait, anim, **kw):
    return point(name, spot, wait, anim, spots=SPOTS, **kw)


def voice(name, clip, at=(0, 1.6, 0)):
    """A sound source of her lines or the prank's, at the reaction (spatial)."""
    return obj(name, at, comps=[{"type": "AudioSource", "clip": clip, "spatialBlend": 1, "maxDistance": 18,
                                 "group": "Voice"}])


def key_mesh(at):
    colour, glow = GREY_KEY
    return box("Mesh", at, (0.22, 0.05, 0.1), colour, solid=False, emissive=glow)


def locked_door(level, key, key_id, key_path, lock_side):
    """A level door that opens only with its key: standing at its lock (`lock_side`: the offset of
    the lock's volume from the door, on the side the child comes from) offers the unlock button
    once the key is held."""
    pos, yaw, width, _, doorway = LEVEL_DOORS[key]
    name = key.capitalize() + "Door"
    lock_at = tuple(pos[i] + lock_side[i] for i in range(3))
    # the lock finds its door by the "Door" tag
    return [door(name, "%s/%s" % (level, name), pos, yaw, width=width, adult_tag=doorway, flags={"key": True}),
            obj(name + "Lock", lock_at, comps=[
                {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.6, 2, 1.6]},
                {"type": "OpenDoorByKey", "KeyID": key_id, "keys": [key_path]}])]


def open_door(level, key):
    pos, yaw, width, tag, doorway = LEVEL_DOORS[key]
    name = key.capitalize() + "Door"
    return door(name, "%s/%s" % (level, name), pos, yaw, width=width, is_open=True, tag=tag, adult_tag=doorway)


# ---------------------------------------------------------------------------------------------
# Missions

def doll_mission(level):
    """Her doll lies on the guest bed under the patchwork blanket. Taking it (the bed's spot) throws
    the blanket back; she hears it and comes up to see; finding the bed empty she shrieks, and the
    level is won, if the child is out of sight by then. The spot's level-1 lesson shows how to walk
    backwards, into the wardrobe beside the bed."""
    path = level + "/BedSpot"
    pink, skin = (0.95, 0.55, 0.7), (0.96, 0.8, 0.66)
    doll = obj("Doll", (-6.35, U + 0.7, 3.25), children=[
        box("Dress", (0, 0, 0), (0.14, 0.08, 0.26), pink, solid=False, shape="sphere"),
        box("Head", (0, 0.02, -0.19), (0.11, 0.1, 0.11), skin, solid=False, shape="sphere"),
        box("Hair", (0, 0.05, -0.21), (0.12, 0.06, 0.12), (0.95, 0.8, 0.35), solid=False, shape="sphere")])
    taken = obj("Taken", (-4.2, U, 3.0), active=False, comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.2, 2, 1.2]},
        {"type": "WayPoint", "waitTime": 60, "navAgentSpeed": 1.8, "animationToReachWaypoint": "Walk",
         "animationToPlay": "IDLE"},
        {"type": "EnemyInteraction"},
        {"type": "SwitchOnOff", "objects": [level + "/Doll", HOUSE + "/Rooms/GuestRoom/Patchwork"]}], children=[
        # the blanket thrown back over the foot of the bed
        box("BlanketBack", (-1.9, 0.72, 0.2), (0.5, 0.1, 1.05), (0.85, 0.5, 0.3), solid=False),
        # she steps into the room and sees the empty bed
        obj("EmptyBed", (-0.6, 0, 0), comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.6, 2, 1.6]},
            {"type": "BlanketTrigger"}])])
    arrows = obj("BackwardArrows", (-5.0, U, 3.8), active=False, children=[
        box("Arrow%d" % i, (0, 0.02, 0.3 * i), (0.25, 0.02, 0.18), (0.95, 0.85, 0.2), solid=False,
            emissive=(0.6, 0.5, 0.1), shadows=False) for i in range(3)])
    lesson = trigger("HideBackLesson", (-5.0, U + 1, 4.9), (1.2, 2, 0.8), "HideBackwardTutorial")
    lesson["active"] = False
    return [doll, taken, arrows, lesson, obj("BedSpot", (-5.5, U, 3.2), comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.4, 2, 1.6]},
        {"type": "ChairWithPin", "DependencyObjectId": 0, "pin": level + "/Taken", "interactionBtn": USE_BUTTON,
         "objCol": path, "hideBackTutorial": level + "/HideBackLesson", "backwardArrows": level + "/BackwardArrows"}])]


def chocolates_mission(level):
    """The dining room is locked; its key lies on her bedroom nightstand upstairs; the box of
    chocolates waits on the sideboard. The child eats them and leaves the empty box and the
    wrappers; she hears the rustle and storms in, and at the sight of them she rages, the child's
    part over: it had better be behind the curtain by then."""
    key = pickup(level, "DiningKey", (6.4, U, 6.2), 21, (6.8, U + 0.63, 6.7), (0.22, 0.05, 0.1), GREY_KEY[0])
    box_colour, ribbon = (0.55, 0.1, 0.2), (0.95, 0.8, 0.3)
    sweets = obj("Chocolates", (5.3, 0, 11.0), comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.6, 2, 1.4]},
        {"type": "Interactable", "ObjectID": 22, "interactionBtn": USE_BUTTON, "mObject": level + "/Chocolates/Mesh",
         "objCol": level + "/Chocolates", "shouldUpdateHint": True, "targetParticle": level + "/Wrappers"}],
        children=[obj("Mesh", (0, 0.95, 0.7), children=[
            box("Box", (0, 0, 0), (0.4, 0.08, 0.28), box_colour, solid=False),
            box("Ribbon", (0, 0.045, 0), (0.06, 0.01, 0.29), ribbon, solid=False)])])
    # she stops at the sideboard's west end, the wrappers in front of her
    wrappers = obj("Wrappers", (4.1, 0, 10.8), active=False, comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.2, 2, 1.2]},
        {"type": "WayPoint", "waitTime": 60, "navAgentSpeed": 1.5, "animationToReachWaypoint": "Walk",
         "animationToPlay": "StormAround"},
        {"type": "VandalizeReaction", "vandalizeReact": level + "/Wrappers/Gasp", "dialogue": level + "/Wrappers/Line"},
        {"type": "AngryAnimation", "enabled": False},
        {"type": "AudioSource", "clip": "drawer_open", "playOnEnable": True, "spatialBlend": 1, "maxDistance": 20,
         "group": "Effects"}], children=[
        obj("Mess", (1.0, 0.95, 0.9), children=[
            box("Open", (0, 0, 0), (0.4, 0.02, 0.28), box_colour, solid=False),
            box("Lid", (0.32, 0.03, 0.05), (0.4, 0.02, 0.28), box_colour, solid=False, rot=(0, 25, 12))] + [
            box("Wrapper%d" % i, (dx, 0.005, dz), (0.06, 0.01, 0.05), c, solid=False, rot=(0, 37 * i, 0))
            for i, (dx, dz, c) in enumerate([(-0.3, 0.1, ribbon), (-0.22, -0.12, (0.8, 0.2, 0.3)),
                                             (0.1, -0.2, ribbon), (-0.4, -0.05, (0.7, 0.5, 0.2))])]),
        voice("Gasp", "lady_scream"), voice("Line", "lady_mutter_3")])
    return [key, sweets, wrappers] + locked_door(level, "dining", 21, level + "/DiningKey", (-1.0, 0, 0))


def rat_mission(level):
    """The shed's key under the main door's mat; the toy rat in the shed's box; the rat left in the
    kitchen sends her screaming."""
    mat = obj("MatLift", (0, 0, -1.0), comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.6, 2, 1.2]},
        {"type": "KeyBeneathDoorMat", "interactionBtn": USE_BUTTON, "mObject": HOUSE + "/Grounds/MatSpot/DoorMat",
         "key": level + "/KeyUnderMat"}])
    # the key's volume on the porch before the mat, so that the child steps back to take it
    key = pickup(level + "/KeyUnderMat", "ShedKey", (0, 0, -2.3), 31, (0.1, 0.03, -0.75), (0.2, 0.03, 0.09),
                 GREY_KEY[0])
    grey = (0.55, 0.52, 0.5)
    rat_body = [box("Body", (0, 0.06, 0), (0.12, 0.1, 0.24), grey, solid=False, shape="sphere"),
                box("Head", (0, 0.07, 0.15), (0.08, 0.07, 0.09), grey, solid=False, shape="sphere"),
                box("Tail", (0, 0.03, -0.22), (0.015, 0.015, 0.22), (0.85, 0.6, 0.6), solid=False)]
    toy = obj("ToyRat", (-17.0, 0, -12.4), comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.4, 2, 1.2]},
        {"type": "Interactable", "ObjectID": 32, "interactionBtn": USE_BUTTON, "mObject": level + "/ToyRat/Mesh",
         "objCol": level + "/ToyRat", "shouldUpdateHint": True}], children=[
        obj("Mesh", (0, 0.22, -0.9), children=rat_body)])
    spot_path = level + "/RatSpot"
    rat = obj("Rat", (0, 0, 0), active=False, comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.6, 2, 1.6]},
        {"type": "WayPoint", "waitTime": 60, "navAgentSpeed": 1.8, "animationToReachWaypoint": "Walk",
         "animationToPlay": "ShoutInFear"},
        {"type": "RatReaction", "vandalizeReact": spot_path + "/Rat/Squeak", "dialogue": spot_path + "/Rat/Line"}],
        children=[obj("Toy", (0.9, 0, 0.6), (0, 200, 0), children=rat_body), voice("Squeak", "rat_squeak", (0.9, 0.1, 0.6)),
                  voice("Line", "lady_rat")])
    spot = obj("RatSpot", (-4.4, 0, 9.6), comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.6, 2, 1.6]},
        {"type": "PlaceRat", "DependencyObjectId": 32, "Rat": spot_path + "/Rat", "interactionBtn": USE_BUTTON,
         "objCol": spot_path}], children=[rat])
    # The lock switches its key on when the level starts; the key's holder stays off until the mat
    # is lifted.
    under_mat = obj("KeyUnderMat", active=False, children=[key])
    return [mat, under_mat, toy, spot] + locked_door(level, "shed", 31, level + "/KeyUnderMat/ShedKey",
                                                     (1.0, 0, 0))


def pictures_mission(level):
    """Her childhood photographs are in the parlour's side table, and the parlour is locked: its key
    is in one of the sewing room's cupboards upstairs."""
    key = pickup(level, "ParlourKey", (-6.6, U, 9.0), 41, (-7.55, U + 1.1, 9.0), (0.1, 0.05, 0.22), GREY_KEY[0])
    wood = (0.45, 0.28, 0.18)
    table = obj("SideTable", (-3.4, 0, 0.45), children=[
        box("Top", (0, 0.7, 0), (0.7, 0.04, 0.45), wood),
        box("Body", (0, 0.45, 0), (0.66, 0.46, 0.41), (0.5, 0.32, 0.2)),
        # the cupboard door on its front, hinged at its west edge
        obj("DoorHinge", (-0.3, 0.25, 0.215), children=[
            box("Leaf", (0.3, 0.2, 0.01), (0.6, 0.4, 0.02), (0.55, 0.36, 0.22), solid=False),
            box("Knob", (0.52, 0.2, 0.035), (0.04, 0.04, 0.04), (0.85, 0.75, 0.3), solid=False, shape="sphere")]),
        cylinder("Lamp", (0.15, 0.88, 0), (0.18, 0.6, 0.18), (0.95, 0.9, 0.7), solid=False,
            emissive=(0.4, 0.35, 0.2))])
    # beside the table's front, so that the child steps across to take them
    photos = obj("Pictures", (-4.5, 0, 1.0), active=False, comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.4, 2, 1.4]},
        {"type": "Interactable", "ObjectID": 42, "interactionBtn": USE_BUTTON, "mObject": level + "/Pictures/Mesh",
         "objCol": level + "/Pictures", "shouldUpdateHint": True, "showLevelComplete": True,
         "waitTimeForLevelComplete": 2}], children=[obj("Mesh", (1.1, 0.5, -0.55), children=[
            box("Photo%d" % i, (0.1 * i - 0.1, 0.012 * i, 0.03 * i), (0.16, 0.01, 0.2),
                [(0.95, 0.92, 0.85), (0.9, 0.85, 0.75), (0.97, 0.95, 0.9)][i], solid=False,
                rot=(0, 12 * i - 12, 0)) for i in range(3)])])
    drawer = obj("SideTableUse", (-3.4, 0, 1.2), comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.4, 2, 1.2]},
        {"type": "AudioSource", "clip": "drawer_open", "spatialBlend": 1, "maxDistance": 12, "group": "Effects"},
        {"type": "sideTable", "interactionBtn": USE_BUTTON, "targetChokey": True, "pics": level + "/Pictures",
         "door": level + "/SideTable/DoorHinge", "chokeySound": level + "/SideTableUse",
         "objCol": level + "/SideTableUse"}])
    return [key, table, photos, drawer] + locked_door(level, "parlour", 41, level + "/ParlourKey", (1.0, 0, 0))


CREEP_SPEED = 0.5


def cat_mission(level):
    """Her cat sits in its cage in the back garden. Let out and carried in, it goes on the sofa
    under the chandelier, which hangs by a thread: she comes to shoo it off, and down it comes."""
    ginger = (0.9, 0.55, 0.2)

    def cat(name, at, rot=None):
        return obj(name, at, rot, children=[
            box("Body", (0, 0.14, 0), (0.18, 0.17, 0.34), ginger, solid=False, shape="sphere"),
            box("Head", (0, 0.26, 0.18), (0.14, 0.13, 0.13), ginger, solid=False, shape="sphere"),
            box("EarL", (-0.045, 0.33, 0.18), (0.035, 0.06, 0.02), ginger, solid=False, shape="sphere", rot=(0, 0, 20)),
            box("EarR", (0.045, 0.33, 0.18), (0.035, 0.06, 0.02), ginger, solid=False, shape="sphere", rot=(0, 0, -20)),
            box("Muzzle", (0, 0.245, 0.24), (0.06, 0.04, 0.03), (1.0, 0.9, 0.8), solid=False, shape="sphere"),
            box("Nose", (0, 0.26, 0.255), (0.015, 0.012, 0.01), (0.9, 0.45, 0.5), solid=False, shape="sphere"),
            box("EyeL", (-0.03, 0.28, 0.238), (0.022, 0.026, 0.012), (0.3, 0.6, 0.2), solid=False, shape="sphere"),
            box("EyeR", (0.03, 0.28, 0.238), (0.022, 0.026, 0.012), (0.3, 0.6, 0.2), solid=False, shape="sphere"),
            box("Tail", (0, 0.2, -0.22), (0.03, 0.11, 0.03), ginger, solid=False, shape="capsule", rot=(-50, 0, 0))])
    cage_at = (-9.5, 0, 16.0)
    wire = (0.55, 0.58, 0.6)
    cage_door = obj("CageDoor", (cage_at[0] - 0.45, 0, cage_at[2] + 0.4), children=[
        box("Frame", (0.45, 0.5, 0), (0.9, 0.8, 0.03), wire, solid=False)])
    free = obj("Cat", cage_at, comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 1.0], "size": [1.4, 2, 1.2]},
        {"type": "FreeCat", "ObjectID": 51, "interactionBtn": USE_BUTTON, "mObject": level + "/Cat/Mesh",
         "objCol": level + "/Cat", "enemyReaction": level + "/Purr"}], children=[cat("Mesh", (0, 0.1, 0))])
    opener = obj("CageLatch", (cage_at[0], 0, cage_at[2] + 1.2), comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.6, 2, 1.0]},
        {"type": "AudioSource", "clip": "cage_open", "spatialBlend": 1, "maxDistance": 12, "group": "Effects"},
        {"type": "OpenCage", "interactionBtn": USE_BUTTON, "mObject": level + "/CageDoor",
         "cageOpen": level + "/CageLatch", "catCollider": level + "/Cat"}])
    purr = obj("Purr", active=False, comps=[{"type": "AudioSource", "clip": "cat_meow", "playOnEnable": True,
                                             "group": "Effects"}])
    # The cat's meow brings her to the living room. In its doorway she sees the cat on her sofa
    # (the level ends 10 s later) and creeps up on it so that it will not bolt: slowly enough that
    # the chandelier comes down beside her a couple of seconds before the end, in full view. The
    # doorway is a stop of her round, so that leaving it takes up the creeping pace.
    here = level + "/CatOnSofa"
    on_sofa = obj("CatOnSofa", (6.5, 0, 3.8), active=False, comps=[
        {"type": "CatPlaced", "Cat": here},
        {"type": "AudioSource", "clip": "cat_meow", "playOnEnable": True, "spatialBlend": 1, "maxDistance": 18,
         "group": "Effects"}], children=[
        cat("Curled", (0.85, 0.46, 0), (0, -90, 0)),
        obj("SeesCat", (-3.4, 0, -1.6), (0, 90, 0), tag="WayPoint", comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [2.4, 2, 1.0]},
            {"type": "WayPoint", "waitTime": 0.3, "navAgentSpeed": 1.5, "animationToReachWaypoint": "Walk",
             "animationToPlay": "IDLE"},
            {"type": "EnemyInteraction"}], children=[
            # a step further in: on her way past the stop
            obj("Threshold", (0, 0, 0.1), comps=[
                {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [2.4, 2, 0.6]},
                {"type": "Next", "nextT": here + "/CreepUp", "disableRedirection": True},
                {"type": "Finish", "reached": here}])]),
        obj("CreepUp", (0, 0, 0), active=False, comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.0, 2, 1.6]},
            {"type": "WayPoint", "waitTime": 60, "navAgentSpeed": CREEP_SPEED, "animationToReachWaypoint": "Walk",
             "animationSpeedToReachWaypoint": 0.45, "animationToPlay": "ShoutInFear"},
            {"type": "AngryReaction", "dialogue": here + "/Line"}]),
        voice("Line", "lady_cat")])
    place = obj("SofaSpot", (6.4, 0, 2.6), comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.8, 2, 2.0]},
        {"type": "ToolPlacer", "DependencyObjectId": 51, "interactionBtn": USE_BUTTON,
         "mObject": level + "/CatOnSofa", "objCol": level + "/SofaSpot", "showLevelComplete": False}])
    # right where she stops to scold the cat, so that she has turned to it when the chandelier goes
    drop = obj("UnderChandelier", (6.5, 0, 3.8), comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [0.6, 2, 0.6]},
        {"type": "Gravity", "cat": level + "/CatOnSofa", "point": level + "/Creak"}])
    creak = obj("Creak", (7.0, 2.9, 3.8), comps=[
        {"type": "AudioSource", "clip": "chandelier_creak", "loop": True, "playOnEnable": True, "spatialBlend": 1,
         "maxDistance": 8, "volume": 0.6, "group": "Effects"}])
    return [cage_door, free, opener, purr, on_sofa, place, drop, creak]


# ---------------------------------------------------------------------------------------------
# The levels. Her route: (spot, wait, animation). `flight`: the spots the opening flight begins
# at and passes on its way to the child.

LEVELS = [
    # The doll, upstairs in the guest room: she cooks in the kitchen and comes out to look down
    # the hall, then dusts the parlour; the stairs are clear while she is at the stove.
    dict(start="gate", neighbor_start="hall_mid",
         route=[("hall_north", 5, "IDLE"), ("kitchen_stove", 12, "Cooking"), ("parlour_fire", 6, "Dusting")],
         mission=doll_mission, flight=["guest_bed", "upper_south"]),
    # The chocolates: she tidies her bedroom upstairs, where the dining room's key is, with the
    # whole room in view, then does a big wash-up in the kitchen and sits a while by the parlour's fire.
    dict(start="gate", neighbor_start="landing",
         route=[("bedroom_window", 10, "Dusting"), ("landing", 3, "IDLE"), ("kitchen_sink", 40, "DishWashing"),
                ("parlour_chair", 10, "Sit")],
         mission=chocolates_mission, shut=["dining"], flight=["dining_sideboard", "hall_mid"]),
    # The rat: she gardens out front, looks after her greenhouse and goes in to cook.
    dict(start="gate", neighbor_start="flowers_east",
         route=[("flowers_west", 8, "Dusting"), ("greenhouse", 10, "Dusting"), ("kitchen_stove", 10, "Cooking"),
                ("hall_south", 3, "IDLE")],
         mission=rat_mission, shut=["shed"], flight=["shed_front", "front_path"]),
    # The photographs: she looks out of her front door a while, sews upstairs and tidies the
    # kitchen table.
    dict(start="gate", neighbor_start="hall_mid",
         route=[("hall_south", 10, "IDLE"), ("sewing_table", 14, "Work"), ("landing", 3, "IDLE"),
                ("kitchen_table", 10, "Dusting")],
         mission=pictures_mission, shut=["parlour"], flight=["living_window", "porch"]),
    # The cat: she watches television in the living room, with the hall in view through its wide
    # doorway, goes through the double doors to the dining room's sideboard, to the kitchen and up
    # to the bathroom.
    dict(start="back_garden", neighbor_start="hall_mid",
         route=[("tv_watch", 16, "IDLE"), ("dining_sideboard", 5, "Dusting"), ("kitchen_stove", 10, "Cooking"),
                ("bath_basin", 10, "Work"), ("landing", 3, "IDLE")],
         mission=cat_mission, flight=["cage_side", "back_garden"]),
]


def level_template(number, plan):
    name = "Ep2Level%d" % number
    start_pos, start_yaw = STARTS[plan["start"]]
    children = start_area(start_pos, start_yaw)
    points = [spot_point("N%d" % i, *r) for i, r in enumerate(plan["route"])]
    her_pos, her_yaw = SPOTS[plan["neighbor_start"]]
    children.append(obj("NeighborStart", her_pos, (0, her_yaw, 0)))
    children += points
    data = {"type": "LevelData", "PlayerStartPosition": name + "/Start", "Hints": [],
            "shouldMomEnableInLevel": True, "shouldDadEnableInLevel": False,
            "MomStartPosition": name + "/NeighborStart",
            "MomlevelWayPoints": ["%s/%s" % (name, p["name"]) for p in points],
            "MomWaypointLoopMovement": True, "shouldMomMoveRandomly": False,
            "MomWaitBeforeWaypointMovement": plan.get("wait", 1)}
    for key in LEVEL_DOORS:
        if key not in plan.get("shut", []):
            children.append(open_door(name, key))
    children += plan["mission"](name)
    flight = opening_flight(name, number, SPOTS, (start_pos, start_yaw), names=plan.get("flight"))
    if flight:
        data["isStartCinematicOn"] = True  # she starts her round when the flight ends
        children += flight
    return obj(name, ORIGIN, comps=[data], children=children, active=False)


def level_templates():
    return [level_template(i + 1, plan) for i, plan in enumerate(LEVELS)]


def her_people():
    return [obj("Neighbor", (ORIGIN[0], 0, 6.0), prefab="Neighbor")]


# Her catch lines, one picked for each level.
CATCH_LINES = ["lady_catch_1", "lady_catch_2"]
