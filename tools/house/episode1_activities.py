"""Episode 1's small activities and the house's level-bound props.

- The props of the parents' house that belong to some levels only (Dad's wheelbarrow in the
  tutorial's garden, the puppy's ball that is under the dining table in level 4, ...): each carries
  the switch that takes it away in the levels it does not belong to (`house_props`).
- The activities that play inside a level as extra steps of its mission (`level_activities`):
  Mom's coffee (level 8), the puppy's chocolates picked up off the kitchen floor (level 10), the
  washing machine running a wash (level 12), Mom dusting a cobweb off her dresser while the child
  watches from hiding (level 13).
"""
import math

from scene import box, cylinder, obj

U = 3.2  # the upper floor's height (house.FLOOR_H; house.py builds its props from here)

WHITE, WOOD = (0.92, 0.92, 0.92), (0.55, 0.38, 0.22)


def _flat(name, center, size, colour, rot=None, shape="box", emissive=None):
    """A piece nobody bumps into and that throws no baked shadow: a prop that is gone in some
    levels must leave neither a hole in the nav mesh nor a shadow behind. `size` is its whole
    extent, a cylinder's too (its length along its own y)."""
    if shape == "cylinder":
        return cylinder(name, center, size, colour, solid=False, rot=rot, emissive=emissive, shadows=False)
    return box(name, center, size, colour, solid=False, shape=shape, rot=rot, emissive=emissive, shadows=False)


def _switched(name, pos, switch, children, rot=None):
    return obj(name, pos, rot, comps=[switch], children=children)


# ---------------------------------------------------------------------------------------------
# The house's level-bound props

def wheelbarrow(pos):
    """Dad's wheelbarrow, out in the west garden only while he gardens in the tutorial."""
    green, black = (0.25, 0.55, 0.3), (0.1, 0.1, 0.1)
    return _switched("Wheelbarrow", pos, {"type": "Check"}, [
        _flat("Tray", (0, 0.45, 0), (0.6, 0.25, 0.9), green),
        _flat("Soil", (0, 0.57, 0), (0.52, 0.02, 0.8), (0.3, 0.2, 0.12)),
        _flat("Wheel", (0, 0.18, 0.55), (0.36, 0.06, 0.36), black, rot=(0, 0, 90), shape="cylinder"),
        _flat("HandleL", (-0.22, 0.5, -0.75), (0.04, 0.04, 0.7), WOOD),
        _flat("HandleR", (0.22, 0.5, -0.75), (0.04, 0.04, 0.7), WOOD),
        _flat("Spade", (0.15, 0.8, 0.1), (0.04, 0.7, 0.04), WOOD, rot=(20, 0, 0))], rot=(0, 30, 0))


def window_blind(pos):
    """The game room window's roller blind, half down; rolled right up in level 3, when the room
    is played in (the pool game)."""
    return _switched("GameRoomBlind", pos, {"type": "DisableWindow"}, [
        _flat("Roll", (0, 0.42, 0), (0.08, 2.04, 0.08), WHITE, rot=(90, 0, 0), shape="cylinder"),
        _flat("Blind", (0, 0.1, 0), (0.015, 0.6, 1.96), (0.85, 0.8, 0.62)),
        _flat("Pull", (0, -0.25, 0), (0.02, 0.1, 0.02), WOOD)])


def clothes_heap(pos):
    """The child's clothes dropped in front of its wardrobe; gone in level 6, when Mom tidies up there."""
    return _switched("ClothesHeap", pos, {"type": "DisableCloset"}, [
        _flat("Jumper", (0, 0.04, 0), (0.55, 0.08, 0.45), (0.8, 0.25, 0.25), rot=(0, 20, 0)),
        _flat("Jeans", (0.15, 0.09, -0.1), (0.3, 0.06, 0.6), (0.25, 0.35, 0.6), rot=(0, -35, 0)),
        _flat("Sock", (-0.3, 0.03, 0.25), (0.1, 0.05, 0.22), WHITE, rot=(0, 60, 0))])


def hall_picture(pos):
    """A family photo on the hall wall; Mom has taken it down to reframe it in level 9."""
    return _switched("HallPicture", pos, {"type": "DisablePicture"}, [
        _flat("Frame", (0, 0, 0), (0.03, 0.62, 0.82), (0.35, 0.22, 0.12)),
        _flat("Photo", (0.02, 0, 0), (0.01, 0.5, 0.7), (0.55, 0.7, 0.85)),
        _flat("Sun", (0.03, 0.12, -0.2), (0.01, 0.12, 0.12), (1.0, 0.9, 0.4), shape="sphere"),
        _flat("Hill", (0.03, -0.14, 0.05), (0.01, 0.18, 0.6), (0.35, 0.65, 0.3))], rot=(0, 0, 0))


def chest_freezer(pos):
    """The chest freezer in the kitchen's corner; out in the garage to defrost in level 10."""
    return _switched("ChestFreezer", pos, {"type": "DisableFreezer"}, [
        _flat("Body", (0, 0.42, 0), (0.62, 0.84, 0.78), (0.95, 0.96, 0.97)),
        _flat("Lid", (0, 0.86, 0), (0.64, 0.04, 0.8), (0.88, 0.9, 0.92)),
        _flat("Handle", (0.33, 0.8, 0), (0.03, 0.04, 0.3), (0.6, 0.6, 0.62)),
        _flat("Light", (0.32, 0.7, 0.3), (0.01, 0.03, 0.03), (0.3, 0.9, 0.4))])


def puppy_ball(pos):
    """The puppy's ball by his place; in level 4 it has rolled under the dining table (that level's
    mission), so it is not here."""
    return obj("PuppyBall", pos, comps=[{"type": "DisableObject", "levelNumber": 4}], children=[
        _flat("Ball", (0, 0.12, 0), (0.24, 0.24, 0.24), (0.95, 0.25, 0.2), shape="sphere")])


def door_mat(mat):
    """The porch's door mat (house.py's), away in the wash in level 8."""
    mat["components"].append({"type": "DisableDoorMat"})
    return mat


def house_props():
    """The parents' house's props that some levels do without (House/LevelProps)."""
    return obj("LevelProps", children=[
        wheelbarrow((-13.0, 0, -3.4)),
        window_blind((-9.85, 1.45, 3.5)),  # the top third of the west window (z 2.5 to 4.5, up to 1.9)
        clothes_heap((-8.6, U + 0.01, 2.3)),
        hall_picture((-2.93, 1.6, 5.0)),
        chest_freezer((-9.6, 0, 13.55)),
        puppy_ball((-13.0, 0, 4.7)),
    ])


# ---------------------------------------------------------------------------------------------
# Level 13: Mom dusts the cobweb off her dresser while the child watches from her wardrobe

def cobweb(name, at, yaw):
    """A pale cobweb flat on a wall (the wall's normal along `yaw`): strands from a hub and two
    rings of threads around it."""
    pale = (0.5, 0.5, 0.48)  # dusty grey, to read against the light wall
    strands = [_flat("Strand%d" % i, (0, 0, 0), (0.016, 0.62, 0.005), pale, rot=(0, 0, a))
               for i, a in enumerate((0, 45, 90, 135))]
    rings = []
    for r, ring in ((0.12, "Inner"), (0.24, "Outer")):
        side = r * math.sqrt(2)
        for i, a in enumerate((0, 90, 180, 270)):
            c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
            rings.append(_flat("%s%d" % (ring, i), (r * c, r * s, 0), (0.012, side, 0.004), pale,
                               rot=(0, 0, a + 45)))
    return obj(name, at, (0, yaw, 0), children=strands + rings)


def dresser_cobweb(level):
    """The cobweb over Mom's dresser stays until she dusts there with the child in her room: the
    child's walking in arms the spot, and her next arrival at the dresser takes it down."""
    (x, y, z), yaw = ((4.3, U, 5.6), -90)  # Mom's dusting stop at her dresser (levels.SPOTS)
    web_at = (x + math.sin(math.radians(yaw)) * 1.22, y + 2.1, z + 0.8)  # on the wall behind the dresser, clear of its mirror
    return [obj("Cobweb", children=[cobweb("Web", web_at, yaw)]),
            # just inside her door, the way every walk into the room comes
            obj("DustArmer", (4.4, U, 2.1), comps=[
                {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.2, 0], "size": [1.4, 2.4, 2.0]},
                {"type": "HintUpdater", "shouldUpdateHint": False, "nextObj": level + "/DustArrival"}]),
            obj("DustArrival", (x, y, z), active=False, comps=[
                {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.2, 2, 1.2]},
                {"type": "ShowOnAdultArrival", "objects": [level + "/CleanRoom"]}]),
            obj("CleanRoom", (x, y, z), active=False, comps=[{"type": "CleanRoom", "SpideWeb": level + "/Cobweb/Web"}])]


# ---------------------------------------------------------------------------------------------
# Level 8: Mom's coffee, the level's last treat

def coffee_cup(name, pos):
    """Mom's mug of coffee on the counter, shown once the cake is eaten: tapped from close by, it is
    drunk (pushed back against the wall) and the level is won. It faces the room, so it goes back
    toward the wall; the collider is a little larger than the mug, an easy tap."""
    brown, mug = (0.3, 0.18, 0.1), (0.95, 0.93, 0.88)
    return obj(name, pos, (0, 180, 0), active=False, comps=[
        {"type": "BoxCollider", "center": [0, 0.07, 0], "size": [0.2, 0.16, 0.2]},
        {"type": "CoffeeDrink"}], children=[
        _flat("Mug", (0, 0.055, 0), (0.085, 0.11, 0.085), mug, shape="cylinder"),
        _flat("Coffee", (0, 0.108, 0), (0.075, 0.004, 0.075), brown, shape="cylinder"),
        _flat("Handle", (0.055, 0.055, 0), (0.02, 0.06, 0.012), mug),
        _flat("Steam", (0, 0.17, 0), (0.03, 0.08, 0.03), (0.95, 0.95, 0.95), shape="sphere")])


# ---------------------------------------------------------------------------------------------
# Level 12: the washing machine in the bathroom runs as the child comes up to it

MACHINE = "House/Rooms/Bathroom/WashingMachine/"


def laundry(level):
    """Walking up to the bathroom's washing machine puts the dirty laundry in: the door shuts, the
    drum spins, the door opens and the clean laundry comes out into the basket (furniture.py's
    WashingMachine)."""
    return [obj("Laundry", (-7.9, U, 12.55), comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.2, 0], "size": [1.2, 2.4, 1.0]},
        {"type": "WashClothes", "door": MACHINE + "Door", "DirtyCloth": MACHINE + "DirtyLaundry",
         "CleanCloth": MACHINE + "CleanLaundry", "Machine": MACHINE + "Drum", "place": MACHINE + "DoneLight"}])]


# ---------------------------------------------------------------------------------------------
# Level 10: the puppy's chocolates, dropped over the kitchen floor, picked up one by one

CHOCOLATE_IDS = (41, 42, 43)  # one inventory id each: the bowl asks for all three
CHOCOLATES = [(-6.0, 0, 8.5), (-8.4, 0, 9.3), (-7.6, 0, 12.4)]
BROWN = (0.4, 0.22, 0.1)
TALLY = "Canvas/HUD/ChocolateTally"


def chocolate(name, level, at, yaw, slot):
    """A chocolate on the floor. Walking onto it (Spot, once) swaps the lying one for PickUp, whose
    clip lifts and turns it with the pickup sound, puts it in the inventory near the clip's end
    (Collectable, by the clip's event) and then puts it away. PickUp's volume moves the hint bar
    on (Update_Hint) as it appears around the child; it is gone a moment later, so walking back
    and forth cannot move the bar again. The hints count down, so any order reads right. The same
    clip fills the chocolate's slot of the HUD's tally."""
    path = "%s/%s" % (level, name)
    # a little larger than life and its wrapper glinting, so it is seen across the floor
    piece = _flat("Bar", (0, 0.025, 0), (0.2, 0.04, 0.1), BROWN, rot=(0, yaw, 0))
    wrap = _flat("Wrap", (0, 0.026, 0), (0.08, 0.042, 0.104), (0.9, 0.15, 0.2), rot=(0, yaw, 0),
                 emissive=(0.35, 0.05, 0.08))
    clip = {"parameters": [], "states": [{"name": "PickUp", "pose": "idle", "duration": 0.8, "loop": False,
                                          "events": [{"time": 0.7, "op": "onCollection"}, {"time": 0.7, "op": "Change"},
                                                     {"time": 0.8, "op": "Hide"}]}]}
    return obj(name, at, children=[
        obj("Lying", children=[piece, wrap]),
        obj("Spot", comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.0, 2, 1.0]},
            {"type": "HintUpdater", "shouldUpdateHint": False, "nextObj": path + "/PickUp", "currentObj": path + "/Lying"}]),
        obj("PickUp", tag="Collectable", active=False, comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.2, 0], "size": [2.6, 2.8, 2.6]},
            {"type": "Update_Hint"},
            {"type": "Collectable", "ObjectID": CHOCOLATE_IDS[slot]},
            {"type": "Animator", "controller": clip},
            {"type": "AnimatedPart", "states": ["PickUp"], "positions": [[0, 0.75, 0]], "rotations": [[0, 160, 0]]},
            {"type": "AudioSource", "clip": "pickup", "playOnEnable": True, "group": "Effects"},
            {"type": "SpriteChanger", "enabledSprite": "hud_chocolate.png", "disabled": "hud_chocolate_slot.png",
             "image": "%s/Slot%d" % (TALLY, slot)}],
            children=[dict(piece), dict(wrap)])])


def dropped_chocolates(level):
    """The three chocolates over the kitchen floor with their tally on the HUD, and the kitchen as
    the place things are collected in (CollectAbleObjects: it keeps the HUD at hand and acts on
    what enters it)."""
    return [chocolate("Chocolate%d" % i, level, at, yaw, i)
            for i, (at, yaw) in enumerate(zip(CHOCOLATES, (20, -35, 70)))] + [
        obj("ShowTally", comps=[{"type": "SwitchOnOff", "SwitchOn": True, "objects": [TALLY]}]),
        obj("CollectArea", (-6.5, 0, 10.5), comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.2, 0], "size": [6.6, 2.4, 6.6]},
            {"type": "CollectAbleObjects"}])]


def level_activities(number, level):
    """The activities of level `number` (template `level`) on top of its mission."""
    if number == 10:
        return dropped_chocolates(level)
    if number == 12:
        return laundry(level)
    if number == 13:
        return dresser_cobweb(level)
    return []
