"""Episode 3: the mystery house's five level templates ("Ep3Level1".."Ep3Level5"), its people (the
suspicious owner and the soldier in her basement, and the captive in his cell) and its missions.

1. In through the jammed kitchen window (a bucket from the lean-to to stand on) while the owner
   walks her rounds of the garden, and find the door hidden in the study wall.
2. The rockets are in her kitchen freezer, which she guards: paint her living-room floor with the
   spray can from the study to draw her away; the donuts on the table are a bonus.
3. The secret lever: the study's drawers hold a photo of it behind the pictures; take them down,
   pull the lever and step through the hidden door while she walks between bedroom and hall.
4. The secret basement: through the hidden door again; a clown statue to smash at the head of the
   stairs; the stairwell's doorway below is boarded up and the crowbar is in a crate in the secret
   room. Through it the lab waits, its experiment flaring up.
5. The prison: the soldier guards the captive's cell; take the two photos (the cell and the
   captive) without being seen.
"""
from cinematics import opening_flight, payoff_shot
from levels import USE_BUTTON, hint_steps, point, start_area
from mystery_house import BASEMENT, HIDDEN_DOOR_Z, JAMMED_WINDOW, WEST_WINDOW, at, prison_door
from people import part, rounded
from scene import box, cylinder, obj, rnd

B = BASEMENT
HINT = "Canvas/HUD/Hint"

# Spots of the house: local position and the facing (yaw) an adult takes there.
SPOTS = {name: (at(*pos), yaw) for name, (pos, yaw) in {
    # the grounds
    "porch": ((0.6, 0, -1.6), 180), "east_side": ((11.0, 0, 5.0), 0), "back_garden": ((-5.0, 0, 17.0), 180),
    "back_east": ((5.0, 0, 15.0), -90), "front_east": ((9.0, 0, -4.0), 180),
    # the ground floor
    "hall_south": ((0.0, 0, 2.0), 0), "hall_north": ((0.0, 0, 10.5), 180), "hall_mid": ((0.0, 0, 6.0), 180),
    "kitchen_watch": ((-3.2, 0, 10.6), 90), "kitchen_table": ((-4.8, 0, 8.6), 0), "freezer": ((-6.4, 0, 9.6), 0),
    "hidden_wall": ((-7.3, 0, HIDDEN_DOOR_Z), -90), "bedroom": ((4.5, 0, 8.6), 0), "bed": ((6.4, 0, 8.8), 90), "living": ((5.0, 0, 3.4), 180),
    "living_paint": ((4.2, 0, 2.4), 180), "study_desk": ((-5.5, 0, 2.6), 0), "study_door": ((-2.8, 0, 3.5), -90),
    # the basement
    "prison_door": ((0.9, B, 6.2), 90), "guard_table": ((1.6, B, 2.0), 0), "cell_north": ((3.6, B, 10.0), 180),
    "cell_watch": ((3.7, B, 6.0), 90), "soldier_start": ((2.4, B, 3.0), 0), "prison_view": ((2.2, B, 8.0), 90),
    "lab_view": ((-4.0, B, 8.0), 180),
}.items()}

STARTS = {"gate": (at(0, 0, -18.0), 0), "kitchen": (at(-5.5, 0, 10.8), 90), "bedroom": (at(6.0, 0, 7.2), -60),
          "living": (at(6.5, 0, 1.5), -30), "secret": (at(-9.6, 0, 6.6), -120)}


def route(letter, points, level):
    out = [point("%s%d" % (letter, i), spot, wait, anim, spots=SPOTS) for i, (spot, wait, anim) in enumerate(points)]
    return out, ["%s/%s" % (level, p["name"]) for p in out]


def usable(level, name, pos, comp, mesh, size=(1.4, 2, 1.4), active=True, extra=()):
    """Something the child uses with the use button standing at it: `comp` (the mission object's
    component, given the use button, the volume and the mesh) on a volume at `pos`, with `mesh`
    (pieces in world coordinates) under it as "Mesh"."""
    path = "%s/%s" % (level, name)
    comp = dict({"interactionBtn": USE_BUTTON, "mObject": path + "/Mesh", "objCol": path}, **comp)
    local = []
    for piece in mesh:
        piece = dict(piece)
        piece["position"] = rnd([piece.get("position", [0, 0, 0])[i] - pos[i] for i in range(3)])
        local.append(piece)
    return obj(name, pos, active=active, comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": list(size)}, comp, *extra],
        children=[obj("Mesh", children=local)])


def voice(clip, group="Effects", loop=False):
    return {"type": "AudioSource", "clip": clip, "spatialBlend": 1, "maxDistance": 15, "group": group,
            **({"loop": True} if loop else {})}


def end_volume(level, pos, size):
    return [obj("End", pos, comps=[{"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": list(size)},
                                   {"type": "End", "relatedEffects": level + "/Effects"}]), obj("Effects")]


# ---------------------------------------------------------------------------------------------
# The missions

BUCKET, SPRAY, DONUTS, CROWBAR, CELL_PHOTO, CAPTIVE_PHOTO = 41, 42, 43, 44, 45, 46


def jammed_window(level):
    """The bucket under the lean-to; the kitchen's north window, jammed: with the bucket the child
    forces its leaves open (and leaves the bucket upturned under it)."""
    s, e = JAMMED_WINDOW
    w, sill, top = e - s, 0.25, 1.9
    leaf = (0.55, 0.42, 0.3)
    leaves = [obj("LeftLeaf", at(s, sill + (top - sill), 12.0), children=[
                  obj("Pane", (w / 4, -(top - sill) / 2, 0), scale=(w / 2 - 0.02, top - sill - 0.02, 0.06),
                      comps=[{"type": "MeshRenderer", "mesh": "box", "material": {"color": list(leaf)}},
                             {"type": "BoxCollider"}])]),
              obj("RightLeaf", at(e, sill + (top - sill), 12.0), children=[
                  obj("Pane", (-w / 4, -(top - sill) / 2, 0), scale=(w / 2 - 0.02, top - sill - 0.02, 0.06),
                      comps=[{"type": "MeshRenderer", "mesh": "box", "material": {"color": list(leaf)}},
                             {"type": "BoxCollider"}])])]
    bucket_mesh = [cylinder("Bucket", at(-15.6, 0.2, 9.6), (0.34, 0.4, 0.34), (0.3, 0.5, 0.75), solid=False)]
    upturned = obj("Upturned", children=[cylinder("Bucket", at(-5.5, 0.18, 12.55), (0.34, 0.36, 0.34), (0.3, 0.5, 0.75),
                                             solid=False)], active=False)
    return [
        usable(level, "Bucket", at(-15.6, 0, 9.6), {"type": "CollectBucket", "ObjectID": BUCKET,
                                                    "shouldUpdateHint": False}, bucket_mesh),
        obj("Window", children=leaves),
        usable(level, "JammedWindow", at(-5.5, 0, 12.9),
               {"type": "JamWindow", "DependencyObjectId": BUCKET, "doorleft": level + "/Window/LeftLeaf",
                "doorRigh": level + "/Window/RightLeaf", "hiddenObject": level + "/Upturned",
                "openWindowSound": level + "/JammedWindow"}, [], size=(2.0, 2, 1.4),
               extra=[voice("open_door")]),
        upturned,
    ]


def hidden_door_clue(level):
    """The door to the mystery: a seam and a keyhole in the study's west wall, and a note pinned
    over it ("KEEP OUT"). Taking the note wins."""
    seam = (0.72, 0.68, 0.62)
    seams = [box("SeamN", at(-7.91, 1.08, HIDDEN_DOOR_Z + 0.5), (0.01, 2.15, 0.02), seam, solid=False),
             box("SeamS", at(-7.91, 1.08, HIDDEN_DOOR_Z - 0.5), (0.01, 2.15, 0.02), seam, solid=False),
             box("SeamTop", at(-7.91, 2.15, HIDDEN_DOOR_Z), (0.01, 0.02, 1.0), seam, solid=False),
             box("Keyhole", at(-7.9, 1.0, HIDDEN_DOOR_Z + 0.35), (0.02, 0.1, 0.05), (0.1, 0.1, 0.1), solid=False)]
    note = [box("Note", at(-7.9, 1.5, HIDDEN_DOOR_Z), (0.01, 0.28, 0.22), (0.95, 0.92, 0.8), solid=False,
                emissive=(0.15, 0.15, 0.12)),
            box("Writing", at(-7.89, 1.52, HIDDEN_DOOR_Z), (0.005, 0.04, 0.16), (0.7, 0.1, 0.1), solid=False)]
    return [obj("Seams", children=seams),
            usable(level, "DoorToMystery", at(-7.2, 0, HIDDEN_DOOR_Z),
                   {"type": "LockedDoor", "ObjectID": 40, "targetParticle": level + "/WindowReaction"},
                   note, size=(1.6, 2, 1.8))]


def window_payoff(level):
    """The note on the hidden door hangs on a string to her bell: taking it rings it, and she runs
    round to the kitchen's west window to look in. Opening it, the draught fans the flame she left
    under the pan on the stove below it into her face (the inset view shows her), and the level is
    won as she hops about. The child keeps out of sight meanwhile: the pantry beside the window is
    the best seat."""
    s, e = WEST_WINDOW
    glass = (0.7, 0.82, 0.9)
    pane = lambda name, z, sign: obj(name, (-0.08, 0.9, z - (s + e) / 2), comps=[
        {"type": "AuthoredTween", "channel": "Rotation", "by": [0, sign * 100, 0], "duration": 0.6, "ease": "OutQuad",
         "loops": 1}], children=[
        box("Glass", (0, 0.65, -sign * (e - s) / 4), (0.03, 1.28, (e - s) / 2 - 0.02), glass, solid=False,
            shadows=False, emissive=(0.08, 0.1, 0.12)),
        box("Frame", (0, 0.65, -sign * ((e - s) / 2 - 0.03)), (0.05, 1.3, 0.05), (0.9, 0.9, 0.88), solid=False)])
    # the flame leaps off the pan and out of the window at her, kept low so that the inset, filming
    # her face through the window, sees it over the flames
    flames = [box("Flame%d" % i, (x, y, z), size, c, solid=False, shadows=False, shape="sphere", emissive=c)
              for i, (x, y, z, size, c) in enumerate([
                  (0.45, 1.0, 0.0, (0.45, 0.3, 0.5), (1.0, 0.55, 0.1)), (0.0, 1.1, 0.1, (0.5, 0.3, 0.55), (1.0, 0.4, 0.05)),
                  (-0.45, 1.15, -0.1, (0.4, 0.28, 0.45), (1.0, 0.75, 0.25)), (0.2, 1.05, 0.0, (0.25, 0.2, 0.25), (1.0, 0.95, 0.6))])]
    flare = obj("Flare", comps=[{"type": "AuthoredTween", "channel": "Scale", "by": [0.3, 0.4, 0.3], "duration": 0.25,
                                 "loops": -1}, {"type": "DisableSray"}], children=flames)
    payoff_at = at(-8.0, 0, (s + e) / 2)
    # the payoff seen from the kitchen's north-east corner, clear of the pantry: the stove under the
    # window, the flames and her face
    shot = payoff_shot(level + "/Payoff", payoff_at, at(-5.4, 1.6, 11.5), at(-8.6, 1.3, (s + e) / 2))
    payoff = obj("Payoff", payoff_at, active=False, comps=[
        {"type": "OpenWindow", "particle": level + "/PanFlame"},
        {"type": "Animator", "controller": {"states": [{"name": "Open", "pose": "idle", "duration": 2, "loop": False,
                                                        "events": [{"time": 0.7, "op": "shout"}]}]}},
        {"type": "SwitchOnOff", "objects": ["MysteryHouse/Structure/WestWindow_%d" % int(s * 10)]},
        voice("voice_shout_in_fear", "Voice") | {"playOnEnable": True}],
        children=[pane("SouthLeaf", s, -1), pane("NorthLeaf", e, 1), flare,
                  obj("Whoosh", comps=[voice("spray_hiss") | {"playOnEnable": True}]), shot])
    pan_flame = cylinder("PanFlame", at(-7.55, 0.94, 10.45), (0.22, 0.03, 0.22), (0.3, 0.5, 1.0), solid=False,
                         shadows=False, emissive=(0.25, 0.45, 1.0))
    reaction = obj("WindowReaction", at(-9.0, 0, (s + e) / 2), (0, 90, 0), tag="WayPoint", active=False, comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1, 2, 1]},
        {"type": "WayPoint", "waitTime": 600, "navAgentSpeed": 2.2, "animationToReachWaypoint": "Run",
         "animationToPlay": "IDLE"},
        {"type": "EnemyInteraction"},
        voice("bicycle_bell") | {"playOnEnable": True, "spatialBlend": 0}], children=[
        # her arrival, in a volume of its own: the waypoint's goes off as she takes it
        obj("AtWindow", comps=[{"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.2, 2, 1.2]},
                               {"type": "EnemyInteraction", "disableRedirection": True,
                                "reactionCam": level + "/Payoff"}])])
    return [pan_flame, reaction, payoff]


def rockets_mission(level):
    """The spray can in the study, the living-room floor to paint (the owner comes to stare at it),
    the donuts on the kitchen table and the rockets in the chest freezer."""
    can = [cylinder("Can", at(-4.4, 0.85, 0.45), (0.08, 0.22, 0.08), (0.9, 0.2, 0.5), solid=False)]
    donuts = [box("Box", at(-4.8, 0.8, 9.6), (0.4, 0.08, 0.3), (0.95, 0.8, 0.85), solid=False)] + [
        cylinder("Donut%d" % i, at(-4.95 + 0.15 * i, 0.86, 9.6), (0.12, 0.04, 0.12), c, solid=False)
        for i, c in enumerate([(0.95, 0.5, 0.7), (0.6, 0.35, 0.2), (0.95, 0.9, 0.5)])]
    paint = obj("Paint", active=False, children=[
        box("Splash%d" % i, at(x, 0.015, z), (sx, 0.01, sz), c, solid=False, shadows=False, emissive=e)
        for i, (x, z, sx, sz, c, e) in enumerate([(5.6, 2.0, 1.6, 0.5, (0.95, 0.15, 0.5), (0.3, 0.0, 0.1)),
                                                 (6.0, 1.6, 0.5, 1.4, (0.2, 0.8, 0.3), (0.0, 0.2, 0.05)),
                                                 (5.2, 2.3, 0.7, 0.7, (0.95, 0.85, 0.1), (0.25, 0.2, 0.0))])],
        comps=[voice("spray_hiss") | {"playOnEnable": True}])
    # She comes to stare at the paint and stays there, fuming, her back to the living-room door.
    reaction = obj("PaintReaction", at(4.0, 0, 2.0), (0, 90, 0), tag="WayPoint", active=False, comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1, 2, 1]},
        {"type": "WayPoint", "waitTime": 600, "navAgentSpeed": 2.2, "animationToReachWaypoint": "Run",
         "animationToPlay": "StormAround"},
        voice("voice_owner_shout", "Voice") | {"playOnEnable": True},
        {"type": "EnemyInteraction"}])
    freezer_lid = obj("Lid", at(-6.4, 0.9, 10.9), children=[
        box("Top", (0, 0.03, -0.4), (1.3, 0.06, 0.8), (0.92, 0.94, 0.96), solid=False)])
    # low enough that, risen, they stand at the child's eyes over the freezer (hidden under the
    # floor before)
    rockets = obj("Rockets", at(-6.4, -1.2, 10.5), children=[obj("Rise", (0, -1.0, 0), children=[
        cylinder("Rocket%d" % i, (x, 0.9, 0), (0.14, 0.8, 0.14), (0.85, 0.1, 0.1), solid=False)
        for i, x in enumerate((-0.3, 0, 0.3))] + [
        box("Tip%d" % i, (x, 1.38, 0), (0.14, 0.18, 0.14), (0.9, 0.9, 0.9), solid=False, shape="sphere")
        for i, x in enumerate((-0.3, 0, 0.3))])])
    freezer = [box("Body", at(-6.4, 0.45, 10.5), (1.3, 0.9, 0.8), (0.92, 0.94, 0.96)),
               box("Badge", at(-6.4, 0.75, 10.09), (0.3, 0.08, 0.01), (0.2, 0.4, 0.8), solid=False)]
    return [
        usable(level, "SprayPaint", at(-4.4, 0, 1.2),
               {"type": "SprayPaint", "ObjectID": SPRAY, "gameManager": "Manager", "mHud": "Canvas/HUD", "mHint": HINT,
                "soundObject": "SoundManager", "player": "Player/PlayerCam"}, can),
        usable(level, "PaintFloor", at(5.6, 0, 2.0),
               {"type": "VandalizeFloor", "vandelize": level + "/Paint", "ladyReaction": level + "/PaintReaction"},
               [], size=(2.0, 2, 1.6)),
        paint, reaction,
        usable(level, "Donuts", at(-4.8, 0, 8.7),
               {"type": "DonutCollection", "ObjectID": DONUTS, "shouldUpdateHint": False,
                "assistantDialogue": level + "/Donuts"}, donuts, extra=[voice("voice_assistant_donuts", "Voice")]),
        obj("Freezer", children=freezer),
        freezer_lid, rockets,
        usable(level, "OpenFreezer", at(-6.4, 0, 9.6),
               {"type": "FreezerScript", "door": level + "/Lid", "pics": level + "/Rockets/Rise"}, [],
               size=(1.6, 2, 1.2)),
    ]


def pictures_and_lever(level, with_pictures=True):
    """The study's west wall: two pictures over the lever; the drawers with the photo of it; the
    lever, which swings the hidden door open."""
    out = []
    lever_at = at(-7.85, 1.3, 5.2)
    if with_pictures:
        photo = obj("Photo", active=False, children=[
            box("Card", at(-2.55, 0.98, 1.3), (0.02, 0.24, 0.3), (0.95, 0.95, 0.92), solid=False, rot=(0, 0, -70)),
            box("Lever", at(-2.53, 1.0, 1.3), (0.01, 0.12, 0.04), (0.7, 0.15, 0.1), solid=False, rot=(0, 0, -70))])
        drawers = obj("DrawerFront", at(-2.45, 0.6, 1.6), children=[
            box("Front", (0, 0, -0.3), (0.04, 0.5, 0.6), (0.45, 0.3, 0.2), solid=False),
            box("Knob", (-0.04, 0, -0.3), (0.04, 0.05, 0.05), (0.85, 0.75, 0.3), solid=False, shape="sphere")])
        chest = [box("Chest", at(-2.75, 0.45, 1.3), (0.5, 0.9, 0.7), (0.4, 0.26, 0.17))]
        out += [obj("Chest", children=chest), drawers, photo,
                usable(level, "Drawers", at(-3.4, 0, 1.3),
                       {"type": "Chokey", "door": level + "/DrawerFront", "pics": level + "/Photo", "targetChokey": True,
                        "chokeySound": level + "/Drawers"}, [], size=(1.4, 2, 1.6), extra=[voice("door_open")])]
        frames = [("PictureOne", 3.0, (0.3, 0.45, 0.65)), ("PictureTwo", 3.9, (0.7, 0.55, 0.2)),
                  ("PictureThree", 5.2, (0.55, 0.15, 0.2)), ("PictureFour", 5.9, (0.2, 0.45, 0.3))]
        pictures = obj("Pictures", children=[
            obj(name, at(-7.88, 1.5 if name != "PictureFour" else 1.0, z), children=[
                box("Frame", (0, 0, 0), (0.04, 0.7, 0.6), (0.3, 0.2, 0.1), solid=False),
                box("Canvas", (0.025, 0, 0), (0.01, 0.56, 0.46), c, solid=False)]) for name, z, c in frames])
        out += [pictures, usable(level, "SwapPictures", at(-7.0, 0, 3.4),
                                 {"type": "SwapPictures", "pictureOne": level + "/Pictures/PictureOne",
                                  "pictureTwo": level + "/Pictures/PictureTwo",
                                  "pictureThree": level + "/Pictures/PictureThree",
                                  "pictureFour": level + "/Pictures/PictureFour", "swapPicSound": level + "/SwapPictures"},
                                 [], size=(1.4, 2, 1.6), extra=[voice("door_lock")])]
    panel = obj("LeverPanel", lever_at, children=[
        box("Plate", (0, 0, 0), (0.03, 0.3, 0.2), (0.2, 0.2, 0.22), solid=False),
        obj("Handle", children=[box("Stick", (0.08, 0.08, 0), (0.04, 0.22, 0.04), METAL_RED, solid=False,
                                    rot=(0, 0, -30))])])
    out += [panel, obj("Lever", at(-7.2, 0, 5.3), comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.4, 2, 1.2]},
        {"type": "DoorLiver", "secretDoor": "MysteryHouse/Structure/HiddenDoor", "panel": level + "/LeverPanel/Handle",
         "interactionBtn": USE_BUTTON}])]
    return out


METAL_RED = (0.75, 0.15, 0.1)


def crowbar_mission(level):
    """The crate in the secret room holds the crowbar; the stairwell's doorway below is boarded up:
    with the crowbar its volume wakes, and the use button tears the boards off."""
    crate = obj("Crate", at(-9.0, 0, 1.2), comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.6, 2, 1.6]},
        {"type": "OpenBox", "Canvas": "Canvas/HUD/Items/UsePanel/UseButton", "Crowbar": level + "/Crowbar",
         "particle": level + "/Crate/Glint"}], children=[
        box("Box", (0, 0.3, 0), (0.9, 0.6, 0.6), (0.55, 0.4, 0.22), solid=False),
        obj("Lid", (0, 0.62, 0.3), comps=[{"type": "AuthoredTween", "channel": "Rotation", "by": [-100, 0, 0],
                                           "duration": 0.8, "loops": 1}], children=[
            box("Boards", (0, 0, -0.3), (0.92, 0.05, 0.62), (0.6, 0.45, 0.25), solid=False)]),
        box("Glint", (0, 0.7, 0), (0.1, 0.1, 0.1), (1, 1, 0.7), solid=False, shape="sphere", emissive=(0.8, 0.8, 0.5))])
    crate["children"][1]["components"][0]["enabled"] = False
    bar = [box("Bar", at(-9.0, 0.75, 1.2), (0.05, 0.05, 0.7), (0.75, 0.15, 0.1), solid=False, rot=(0, 30, 0))]
    boards = [box("Board%d" % i, at(-8.1, B + y, 3.0), (0.06, 0.18, 1.3), (0.5, 0.36, 0.2), solid=False,
                  rot=(r, 0, 0)) for i, (y, r) in enumerate([(0.5, 8), (1.1, -6), (1.7, 5), (2.0, -4)])]
    # the boards block the doorway for real until they come off (not static: the nav mesh runs
    # through the doorway)
    blocker = obj("Blocker", at(-8.0, B + 1.1, 3.0), scale=(0.2, 2.2, 1.1), comps=[{"type": "BoxCollider"}])
    fallen = obj("Fallen", active=False, children=[
        box("Board%d" % i, at(-8.8 - 0.1 * i, B + 0.04 + 0.06 * i, 2.2 + 0.3 * i), (1.3, 0.05, 0.18), (0.5, 0.36, 0.2),
            solid=False, rot=(0, 20 * i, 0)) for i in range(3)] + [
        obj("Crack", comps=[voice("boards_crack") | {"playOnEnable": True}])] + scientist_lab(level, under="Fallen"))
    door = usable(level, "BoardedDoor", at(-8.6, B, 3.0),
                  {"type": "SecretObject", "HiddenObject": level + "/Fallen", "mObject": level + "/BoardedDoor/Mesh"},
                  boards + [blocker], size=(1.4, 2, 1.6),
                  extra=[{"type": "DoorOpenByCrowBar", "DependencyObjectId": CROWBAR, "interactionBtn": USE_BUTTON}])
    door["components"][0]["enabled"] = False
    crowbar = usable(level, "Crowbar", at(-9.0, 0, 1.2),
                     {"type": "CollectCrowbar", "ObjectID": CROWBAR, "cageCollider": level + "/BoardedDoor",
                      "shouldUpdateHint": False}, bar,
                     active=False)
    return [crate, crowbar, door, fallen]


def clown_statue(level):
    """A grinning clown statue at the head of the secret stairs, blocking the way down: the use
    button smashes it to pieces. It stands on a collider of its own (not static: the nav mesh runs
    past it once it is gone)."""
    at_ = at(-11.05, 0, 5.9)
    white, red, yellow = (0.95, 0.93, 0.9), (0.85, 0.1, 0.12), (0.95, 0.8, 0.15)
    solid = obj("SolidClown", at_, children=[
        obj("Block", (0, 0.8, 0), scale=(0.9, 1.6, 0.5), comps=[{"type": "BoxCollider"}]),
        box("Body", (0, 0.55, 0), (0.55, 0.9, 0.45), yellow, solid=False, shape="capsule"),
        cylinder("Ruff", (0, 1.05, 0), (0.55, 0.12, 0.5), white, solid=False),
        box("Head", (0, 1.3, 0), (0.36, 0.4, 0.36), white, solid=False, shape="sphere"),
        box("Nose", (0, 1.3, -0.19), (0.09, 0.09, 0.09), red, solid=False, shape="sphere"),
        box("Grin", (0, 1.2, -0.17), (0.2, 0.04, 0.03), red, solid=False),
        box("HairL", (-0.2, 1.38, 0), (0.14, 0.16, 0.2), red, solid=False, shape="sphere"),
        box("HairR", (0.2, 1.38, 0), (0.14, 0.16, 0.2), red, solid=False, shape="sphere"),
        cylinder("Hat", (0, 1.6, 0), (0.16, 0.22, 0.16), (0.3, 0.2, 0.6), solid=False)])
    broken = obj("BrokenClown", at_, active=False, children=[
        box("Shard%d" % i, (x, 0.06, z), (sx, 0.1, sz), c, solid=False, rot=(0, r, 0))
        for i, (x, z, sx, sz, c, r) in enumerate([(-0.3, 0.2, 0.3, 0.2, yellow, 20), (0.25, -0.1, 0.25, 0.3, yellow, -35),
                                                  (0.0, 0.35, 0.2, 0.2, white, 60), (-0.1, -0.3, 0.12, 0.12, red, 0),
                                                  (0.35, 0.3, 0.18, 0.14, white, 15)])])
    smash = usable(level, "Clown", at(-11.05, 0, 6.9),
                   {"type": "destruction", "solidClown": level + "/SolidClown", "brokenClown": level + "/BrokenClown",
                    "smashClownSound": level + "/Clown", "mObject": level + "/SolidClown"},
                   [], size=(1.4, 2, 1.2), extra=[voice("clown_smash")])
    return [solid, broken, smash]


def scientist_lab(level, under=None):
    """The lab's experiment: the tank fizzes, then flares up. `under`: the object (of the level)
    whose switching on starts it; the level's start when left out."""
    if under:
        level = "%s/%s" % (level, under)
    glow = [box("Glow", at(-3.0, B + 2.0, 5.0), (0.9, 0.5, 0.9), (0.5, 1.0, 0.6), solid=False, shape="sphere",
                emissive=(0.4, 0.9, 0.5))]
    flare = [box("Flare", at(-3.0, B + 1.4, 5.0), (1.6, 2.4, 1.6), (0.7, 1.0, 0.8), solid=False, shape="sphere",
                 emissive=(0.6, 1.0, 0.7)),
             obj("Laugh", at(-3.0, B + 1.4, 5.0), comps=[voice("voice_scientist_laugh", "Voice") | {"playOnEnable": True}])]
    return [obj("Experiment", at(-3.0, B, 5.0), comps=[
        {"type": "ScientistCinematic", "wait1": 2.0, "wait2": 4.0, "particalEffect1": level + "/Fizz",
         "particalEffect2": level + "/Flare"}]),
        obj("Fizz", active=False, children=glow, comps=[voice("experiment_fizz") | {"playOnEnable": True}]),
        obj("Flare", active=False, children=flare,
            comps=[{"type": "AuthoredTween", "channel": "Scale", "by": [0.25, 0.25, 0.25], "duration": 0.6}])]


def photo_mission(level):
    """Two photos for the evidence: the cell from the guard's side, and the captive through the
    bars. Each one flashes, shows in the child's hand a while, and the second wins."""
    def polaroid(name, scene_pieces):
        return obj(name, active=False, comps=[
            {"type": "PositionSetter", "target": "Player/PlayerCam/Main Camera/HoldPoint"}], children=[
            box("Card", (0, 0, 0.05), (0.2, 0.24, 0.005), (0.97, 0.97, 0.95), solid=False, shadows=False,
                emissive=(0.25, 0.25, 0.25)),
            box("Picture", (0, 0.02, 0.047), (0.17, 0.16, 0.002), (0.16, 0.15, 0.14), solid=False, shadows=False)] +
            scene_pieces)

    bars = [box("Bar%d" % i, (-0.07 + 0.028 * i, 0.02, 0.045), (0.006, 0.16, 0.002), (0.05, 0.05, 0.05), solid=False,
                shadows=False) for i in range(6)]
    figure = [box("Head", (0.0, 0.05, 0.046), (0.035, 0.035, 0.002), (0.9, 0.75, 0.6), solid=False, shadows=False,
                  shape="sphere", emissive=(0.2, 0.15, 0.1)),
              box("Body", (0.0, 0.0, 0.046), (0.05, 0.06, 0.002), (0.75, 0.6, 0.3), solid=False, shadows=False)]
    out = [polaroid("CellShot", bars), polaroid("CaptiveShot", figure + bars[1:4])]
    for name, pos, shot, photo_id in (("CellPhoto", at(1.4, B, 4.2), "CellShot", CELL_PHOTO),
                                      ("CaptivePhoto", at(3.8, B, 10.6), "CaptiveShot", CAPTIVE_PHOTO)):
        out.append(obj(name, pos, comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.4, 2, 1.4]},
            {"type": "PhotoSnap", "ObjectID": photo_id, "interactionBtn": USE_BUTTON, "objCol": "%s/%s" % (level, name),
             "snapshot": "%s/%s" % (level, shot), "shutter": "%s/%s" % (level, name), "showSeconds": 3,
             "photosNeeded": [CELL_PHOTO, CAPTIVE_PHOTO], "showLevelComplete": True, "waitTimeForLevelComplete": 2.5},
            voice("camera_shutter")]))
    return out


def key_card(level):
    """Her key card to the prison, on her bed by the pillow: the child walking up to the bed takes
    it. The card reader beside the prison door shows red while the card is still here (its red lamp
    goes with the card), green after."""
    pos = at(6.3, 0, 11.0)
    reader = at(-0.14, B + 1.36, 7.0)
    local = lambda p: tuple(round(p[i] - pos[i], 3) for i in range(3))
    card = [box("Card", (-0.7, 0.68, 0.2), (0.16, 0.012, 0.24), (1.0, 0.82, 0.2), solid=False, emissive=(0.6, 0.45, 0.08)),
            box("Stripe", (-0.7, 0.688, 0.2), (0.16, 0.004, 0.05), (0.1, 0.1, 0.1), solid=False),
            box("Lanyard", (-0.55, 0.685, 0.05), (0.03, 0.006, 0.35), (0.8, 0.1, 0.1), solid=False, rot=(0, 35, 0)),
            obj("Glint", (-0.7, 0.95, 0.2), comps=[{"type": "AuthoredTween", "by": [0, 0.12, 0], "duration": 0.8}],
                children=[box("Spark", (0, 0, 0), (0.07, 0.07, 0.07), (1, 1, 0.7), solid=False, shadows=False,
                              shape="sphere", emissive=(0.9, 0.85, 0.5))]),
            box("ReaderRed", local((reader[0] - 0.01, reader[1], reader[2])), (0.012, 0.04, 0.04), (1.0, 0.1, 0.1),
                solid=False, shadows=False, emissive=(0.9, 0.05, 0.05))]
    return [obj("KeyCard", pos, comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.2, 2, 1.4]},
        {"type": "CardState"}], children=card),
        box("CardReader", (reader[0] + 0.04, reader[1] - 0.06, reader[2]), (0.06, 0.22, 0.12), (0.2, 0.2, 0.22),
            solid=False),
        box("ReaderGreen", reader, (0.01, 0.04, 0.04), (0.1, 1.0, 0.2), solid=False, shadows=False,
            emissive=(0.05, 0.8, 0.1))]


def wall_passage(level):
    """Where the soldier goes back through the study's west wall: he is gone once he walks in."""
    return obj("Soldier", at(-7.55, 0, HIDDEN_DOOR_Z), comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [0.5, 2, 1.0]}, {"type": "SecretDoor"}])


def army_cinematic(level):
    """The soldier, before his round: he reloads, laughs, and sets off (his steps)."""
    return [obj("ArmyCinematic", SPOTS["soldier_start"][0], comps=[
        {"type": "ArmyCinematic", "wait1": 1.0, "wait2": 1.2, "wait3": 1.6, "wait4": 2.0,
         "reload": level + "/ArmyCinematic/Reload", "Laugh": level + "/ArmyCinematic/Laugh",
         "footsteps": level + "/ArmyCinematic/Steps"}], children=[
        obj("Reload", (0, 1.2, 0), comps=[voice("gun_reload")]),
        obj("Laugh", (0, 1.6, 0), comps=[voice("voice_soldier_laugh", "Voice")]),
        obj("Steps", active=False, comps=[voice("footstep_wood") | {"playOnEnable": True}])])]


# ---------------------------------------------------------------------------------------------
# The levels

LEVELS = [
    dict(start="gate", flight=["porch", "front_east"],
         # She walks her garden: the porch (watching the front), the east side, the back garden
         # (watching the kitchen window), and back the same way. The west side is never watched.
         owner=[("porch", 8, "IDLE"), ("east_side", 2, "IDLE"), ("back_garden", 9, "Dusting"), ("east_side", 2, "IDLE")],
         hint_steps=[at(-15.0, 0, 9.0), at(-5.5, 0, 10.8)],
         hints=["The front door is locked: go round the west side of the house.",
                "Take the bucket from the lean-to to the jammed kitchen window, when she is away from it.",
                "Find the door to the mystery: something is odd about the study's west wall.",
                "Her bell! The note was tied to it, and she is coming to look in at the kitchen window. Hide in the pantry!"],
         mission=lambda lv: jammed_window(lv) + hidden_door_clue(lv) + window_payoff(lv)),
    dict(start="bedroom", flight=["freezer", "hall_mid"],
         owner=[("kitchen_watch", 10, "IDLE"), ("freezer", 6, "Dusting"), ("kitchen_table", 6, "Dusting")],
         owner_start="hall_north",
         hint_steps=[at(-4.4, 0, 1.2)],
         hints=["She guards her kitchen: the rockets must be in the freezer. Find something in the study to lure her away.",
                "Paint her living-room floor with the spray can, then hide in the hall: she will come running.",
                "Now open the freezer in the kitchen."],
         mission=rockets_mission),
    dict(start="bedroom", flight=["study_door", "hall_mid"],
         owner=[("hall_south", 10, "IDLE"), ("bedroom", 10, "Dusting"), ("living", 8, "Sit")],
         owner_start="hall_mid",
         # Her soldier has come up from below: he looks the study over and goes back the way he
         # came, into its west wall, where he is gone (the rumour's proof). Not a round: once.
         soldier=[("study_door", 3, "IDLE"), ("study_desk", 8, "IDLE"), ("hidden_wall", 30, "IDLE")],
         soldier_start="hall_north", soldier_loop=False,
         hint_steps=[at(-3.4, 0, 3.0), at(-7.0, 0, 4.4)],
         hints=["Her soldier has come up to check the study: wait until he is gone (the radar shows him), then cross the hall while she is away.",
                "Look in the drawers by the study door: what is in the photo?",
                "Take the pictures down, pull the lever and go through the hidden door."],
         mission=lambda lv: pictures_and_lever(lv) + end_volume(lv, at(-10.0, 0, 6.8), (1.6, 2, 1.6))
         + [wall_passage(lv)]),
    dict(start="living", flight=["study_desk", "hall_south"],
         owner=[("study_desk", 10, "Dusting"), ("hall_north", 3, "IDLE"), ("kitchen_table", 10, "Dusting")],
         owner_start="kitchen_watch",
         soldier=[("cell_watch", 8, "IDLE"), ("guard_table", 8, "IDLE")],
         hint_steps=[at(-9.6, 0, 6.6)],
         hints=["Wait until she leaves the study, then pull the lever again.",
                "There is a crate in the secret room. Open it.",
                "A clown statue blocks the stairs: smash it.",
                "Take the crowbar down the stairs and break the boards off: the secret basement is behind them."],
         mission=lambda lv: pictures_and_lever(lv, with_pictures=False) + crowbar_mission(lv) + clown_statue(lv)
         + end_volume(lv, at(-4.5, B, 3.0), (2.0, 2, 3.0)) + [prison_door(lv)]),
    dict(start="secret", flight=["prison_view", "lab_view"],
         # She keeps the prison's key card by her bed: from the hall's north end she watches the
         # hall and the bedroom door; at the kitchen table the hall is behind a wall.
         owner=[("hall_north", 8, "IDLE"), ("kitchen_table", 9, "Dusting")], owner_start="hall_south",
         # He stands in the doorway looking into the prison, then watches the captive a good while
         # with his back to the doorway, checks the north end of the cell, and looks the prison over
         # from the guard table. (No leg of his round crosses another spot's volume.)
         soldier=[("prison_door", 6, "IDLE"), ("cell_watch", 16, "IDLE"), ("cell_north", 5, "IDLE"),
                  ("guard_table", 8, "IDLE")],
         soldier_wait=5.0,
         hint_steps=[(at(6.3, 0, 11.0), (1.2, 2, 1.4)), at(-4.0, B, 3.0)],
         hints=["The prison below is locked with her key card, which she keeps by her bed. Cross the hall while she is in the kitchen.",
                "That is her key card! Back through the hidden door and down to the prison.",
                "A soldier guards it: wait in the lab until he turns his back, then open the door and take the photos.",
                "One more photo for the evidence.", "That is all the evidence!"],
         mission=lambda lv: scientist_lab(lv) + photo_mission(lv) + army_cinematic(lv) + key_card(lv)
         + [prison_door(lv, card=lv + "/KeyCard")]),
]


def level_template(number, plan):
    name = "Ep3Level%d" % number
    start_pos, start_yaw = STARTS[plan["start"]]
    children = start_area(start_pos, start_yaw)
    data = {"type": "LevelData", "PlayerStartPosition": name + "/Start", "Hints": plan["hints"]}
    for who, prefix, letter in (("owner", "Mom", "O"), ("soldier", "Dad", "S")):
        points = plan.get(who)
        data["should%sEnableInLevel" % prefix] = points is not None
        if points is None:
            continue
        wps, paths = route(letter, points, name)
        first_pos, first_yaw = SPOTS[plan.get(who + "_start", points[-1][0] if who == "owner" else "soldier_start")]
        children.append(obj(prefix + "Start", first_pos, (0, first_yaw, 0)))
        children += wps
        data.update({"%sStartPosition" % prefix: "%s/%sStart" % (name, prefix), "%slevelWayPoints" % prefix: paths,
                     "%sWaypointLoopMovement" % prefix: plan.get(who + "_loop", True), "should%sMoveRandomly" % prefix: False,
                     "%sWaitBeforeWaypointMovement" % prefix: plan.get(who + "_wait", 1)})
    children += plan["mission"](name)
    children += hint_steps(name, plan.get("hint_steps", []))
    # The briefing is typed over a flight from the mission's part of the house to the child; the
    # adults take up their rounds as it ends.
    data["isStartCinematicOn"] = True
    children += opening_flight(name, number, SPOTS, (start_pos, start_yaw), names=plan["flight"])
    return obj(name, comps=[data], children=children, active=False)


def level_templates():
    return [level_template(i + 1, plan) for i, plan in enumerate(LEVELS)]


def captive():
    """The prisoner in his cell, sitting on his cot, calling for help every 25 s."""
    shirt, skin = (0.75, 0.6, 0.3), (0.9, 0.75, 0.6)
    return obj("Captive", at(7.0, B, 8.0), (0, -90, 0), comps=[
        voice("voice_help_me", "Voice") | {"maxDistance": 25},
        {"type": "HelpMe", "helpMe": "Captive"}], children=[
        rounded("Body", (0, 0.95, 0), (0.4, 0.6, 0.26), shirt),
        rounded("Head", (0, 1.42, 0), (0.25, 0.3, 0.25), skin, "sphere"),
        rounded("Hair", (0, 1.52, -0.03), (0.27, 0.18, 0.27), (0.3, 0.2, 0.1), "sphere"),
        rounded("Legs", (0, 0.55, 0.25), (0.34, 0.22, 0.5), (0.3, 0.3, 0.35)),
        part("ArmL", (-0.26, 1.25, 0.1), (0.09, 0.09, 0.4), shirt, "sphere"),
        part("ArmR", (0.26, 1.25, 0.1), (0.09, 0.09, 0.4), shirt, "sphere")])


def people():
    return [obj("Owner", at(0.6, 0, -1.6), prefab="Owner"), obj("Soldier", SPOTS["soldier_start"][0], prefab="Soldier"),
            captive()]
