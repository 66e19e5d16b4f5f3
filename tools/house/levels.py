"""The fourteen level templates of episode 1: where the child, Mom and Dad start, the adults' routes
through the house and the hints of each mission."""
import math

from cinematics import closing_shot, opening_flight
from episode1_activities import CHOCOLATE_IDS, coffee_cup, level_activities
from episode1_extras import level_extras
from episode1_play import level_play
from house import FLOOR_H
from furniture import door
from scene import box, obj, rnd, trigger
from hud_views import lesson_volumes
from tutorial import LEVEL1_HINTS, level1_lessons, start_lessons

U = FLOOR_H

# Spots in the house: position and the facing (yaw) an adult takes on arrival.
SPOTS = {
    # kitchen
    "stove": ((-7.0, 0, 12.75), 0), "kitchen_watch": ((-7.2, 0, 12.3), 180), "sink": ((-5.0, 0, 12.75), 0), "fridge": ((-8.75, 0, 12.0), -90),
    "kitchen_table": ((-6.3, 0, 8.4), 0), "pantry": ((-8.6, 0, 8.0), -90), "kitchen_door": ((-4.0, 0, 10.6), 90),
    # hall, living and dining rooms, game room
    "hall_door": ((0, 0, 1.4), 180), "hall_mid": ((-0.8, 0, 6.5), 0), "hall_watch": ((-0.6, 0, 5.0), 180), "hall_north": ((-0.5, 0, 12.5), 0),
    "stairs_foot": ((2.36, 0, 4.0), 0), "stairs_watch": ((2.6, 0, 4.2), 180), "stairs_side": ((3.9, 0, 4.4), 180), "sofa": ((5.8, 0, 3.6), 90), "armchair": ((8.6, 0, 7.15), 180),
    "tv": ((8.3, 0, 3.6), 90), "living_window": ((6.8, 0, 0.9), 180), "dining": ((6.5, 0, 9.9), 0),
    "sideboard": ((8.9, 0, 11.0), 90), "pool_table": ((-6.5, 0, 5.0), 180), "game_window": ((-8.8, 0, 2.2), -90),
    "game_door": ((-4.2, 0, 3.6), 90), "game_watch": ((-6.8, 0, 2.4), 90),
    # upstairs
    "stairs_top": ((2.36, U, 10.6), 0), "upper_hall": ((-1.5, U, 8.5), 0), "upper_watch": ((-1.5, U, 8.0), 180), "upper_south": ((-1.0, U, 2.0), 180),
    "bedroom": ((-6.0, U, 3.2), -90), "bedroom_desk": ((-5.2, U, 1.4), 180), "console": ((-6.5, U, 9.0), -90),
    "bathroom": ((-5.5, U, 12.6), 0), "washbasin": ((-4.6, U, 13.0), 0), "mom_bed": ((4.8, U, 2.3), 90),
    "mom_chair": ((8.8, U, 3.3), -90), "mom_dresser": ((4.3, U, 5.6), -90), "mom_tv": ((6.5, U, 4.5), 0),
    "study_desk": ((6.8, U, 12.6), 0), "study_middle": ((6.8, U, 11.2), 0), "study_shelf": ((4.3, U, 9.6), -90), "study_door": ((4.0, U, 11.6), 90),
    # outside
    "front_left": ((-4.5, 0, -3.0), 180), "front_right": ((4.5, 0, -3.0), 180), "front_path": ((0, 0, -8.0), 180),
    "porch": ((0.9, 0, -1.4), 180), "car": ((14.8, 0, -6.0), 90), "ladder_watch": ((14.6, 0, 5.6), 0),
    "east_yard": ((14.6, 0, 4.2), 0), "car_mom": ((14.8, 0, -3.8), 180), "drive": ((16.5, 0, -12.0), 180),
    "pool_side": ((9.0, 0, -10.3), 180), "pool_end": ((14.0, 0, -14.0), -90), "shed_door": ((-11.8, 0, -12.0), -90),
    "bicycle": ((-11.0, 0, -9.5), 180), "puppy": ((-11.6, 0, 5.5), -90), "garden_west": ((-14.0, 0, -2.0), -90),
    "west_watch": ((-11.0, 0, -4.0), 0),
    "back_garden": ((-2.0, 0, 16.0), 0), "flower_bed": ((-2.0, 0, -4.2), 180),
}

STARTS = {  # where the child starts: position and yaw
    "gate": ((0, 0, -19.5), 0), "hall": ((-1.8, 0, 1.0), 40), "bedroom": ((-4.5, U, 1.5), -55),
    "game_room": ((-4.0, 0, 1.6), -60), "yard_east": ((10.5, 0, -2.2), 20), "kitchen": ((-4.2, 0, 8.2), -45),
    "living": ((4.2, 0, 1.0), 45), "console": ((-4.0, U, 10.0), -100), "upper_hall": ((-1.5, U, 1.0), 20),
    "yard_west": ((-9.5, 0, -4.0), 0),
}


def point(name, spot, wait, anim, speed=1.5, detect=True, walk_anim="Walk", spots=None):
    (pos, yaw) = (spots or SPOTS)[spot]
    w = {"type": "WayPoint", "waitTime": wait, "navAgentSpeed": speed, "animationToReachWaypoint": walk_anim,
         "animationToPlay": anim}
    if not detect:
        w["playerDetection"] = "notDetect"
    return obj(name, pos, (0, yaw, 0), tag="WayPoint", comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1, 2, 1]}, w])


# The doors the levels lock, shut or give a key to; each level builds its own copy, open unless
# the level says otherwise. Position, yaw (the leaf swings to local -z: into the hall, the study,
# the kitchen), width, the door's tag and its adults' doorway tag.
DOORS = {"main": ((0, 0, 0), 180, 1.4, "KeyUnlockDoor", "MainDoor"),
         "study": ((3.0, U, 11.6), -90, 1.1, "KeyUnlockDoor", None),
         "kitchen": ((-3.0, 0, 10.6), 90, 1.1, "Door", None)}


def level_door(level, key, state):
    """state: "open", "shut" (closed, the child may open it) or "locked" (closed; a lock in the
    level locks it, see door_locks)."""
    pos, yaw, width, tag, doorway_tag = DOORS[key]
    name = key.capitalize() + "Door"
    return door(name, "%s/%s" % (level, name), pos, yaw, width=width, is_open=state == "open", tag=tag,
                adult_tag=doorway_tag)


def door_locks(level, locked, how):
    """What locks the level's locked doors. "area": the level-bounding area of the first four
    levels, which locks the doors listed for the saved current level. "random" (DoorLocks) or
    "one" (LockSystem): locks that the level switches on at the start, each locking the door its
    volume overlaps; with one lock per door the choice is fixed."""
    if how == "area":
        return [obj("LevelBoundedArea", comps=[dict({"type": "LevelBoundedArea"}, **{
            "doorsGameObjects%s" % ("" if n == 1 else n): ["%s/%sDoor" % (level, key.capitalize())
                                                          for key in BOUNDED_DOORS[n]] for n in range(1, 5)})])]
    out = []
    for i, key in enumerate(locked):
        pos = DOORS[key][0]
        out.append(obj("%sLock" % key.capitalize(), pos, active=False, comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [0.6, 1.6, 0.6]},
            {"type": "DisableDoor"}]))
    names = ["%s/%s" % (level, o["name"]) for o in out]
    if how == "one" and names:
        out.append(obj("LockSystem", comps=[{"type": "LockSystem", "Locks": names}]))
    elif names:
        out.append(obj("DoorLocks", comps=[{"type": "DoorLocks", "doorLocks": names, "minlockedDoor": len(names),
                                            "maxlockedDoor": len(names) + 1}]))
    return out


# The doors the level-bounding area locks in levels 1 to 4 (the saved current level picks the list).
BOUNDED_DOORS = {1: ["study"], 2: ["study"], 3: ["study"], 4: ["main", "study"]}


# Each level: the child's start, Mom's and Dad's routes and their flags, the closed doors, the
# hints with the places along the way that move them on (hint_steps), and how it is won: a mission
# (MISSIONS below) or an end volume the child walks into.
# A route: list of (spot, wait, animation[, speed]).
LEVELS = [
    # Level 1 teaches the game on the way up the front garden (tools/house/tutorial.py): walk, pick
    # up, look around, watch Dad, hide, and get in through the main door unseen.
    dict(start="gate", mom=None, shut=["main"], locks="area",
         # Dad tends the west garden and the shed: the front path is clear while he works there.
         dad=[("garden_west", 5, "Dusting"), ("bicycle", 4, "IDLE"), ("shed_door", 4, "Dusting")],
         dad_loop=True,
         lessons=lambda level, start: level1_lessons(level),
         hints=LEVEL1_HINTS,
         end=((0, 0, 2.6), (2.6, 2, 1.6))),
    dict(start="hall", locks="area", lessons=start_lessons,
         mom=[("stove", 6, "Cooking"), ("sink", 5, "DishWashing"), ("fridge", 3, "GetThingsFromFridge")], mom_loop=True,
         # Dad keeps an eye on the hall from the foot of the stairs, then dozes off in his armchair:
         # the way up is clear only while he is over there.
         dad=[("stairs_watch", 14, "IDLE"), ("armchair", 14, "DozingInChair")], dad_loop=True, dad_start="stairs_side",
         hint_steps=[(2.36, U, 10.6)],
         hints=["Your bedroom is upstairs: wait until Dad leaves the stairs.", "Find the fidget spinner in your bedroom.",
                "Spin it: drag across the spinner, then let go."],
         mission="fidget_spinner", remark="voice_self_talk_2"),
    dict(start="bedroom", locks="area",
         mom=[("stove", 6, "Cooking"), ("kitchen_table", 4, "Dusting"), ("sink", 5, "DishWashing")], mom_loop=True,
         # Dad stands in the game room's doorway looking down the hall, then sits on the sofa with his
         # back to it: the way down is open only while he sits.
         dad=[("game_door", 15, "InstrcutionTokid"), ("sofa", 9, "Sit"), ("hall_north", 3, "IDLE"), ("hall_mid", 2, "IDLE")],
         dad_loop=True, dad_start="hall_mid",
         hint_steps=[(2.36, U, 10.6), (-5.5, 0, 1.8)],
         hints=["Go down to the game room.", "Dad watches the hall: wait until he sits on the sofa.",
                "Play with the pool table."],
         mission="pool", remark="voice_self_talk_start"),
    dict(start="bedroom", doors=["main"], locks="area",
         mom=[("hall_door", 4, "IDLE"), ("hall_mid", 3, "Dusting"), ("kitchen_door", 3, "IDLE")], mom_loop=True,
         # Dad watches TV on the sofa, his back to the dining room
         dad=[("sofa", 600, "Sit")], dad_start="living_window",
         # the ball under the dining table moves the hint on as it is taken
         hint_steps=[(-5.5, 0, 1.8), (-11.2, 0, 3.5)],
         hints=["The puppy's ball rolled under the dining table: fetch it.",
                "The main door is closed: go to the game room.", "Climb out through the game room window.",
                "Find the puppy's place and play with him."],
         mission="play_with_puppy"),
    dict(start="yard_east", doors=["study"], mom_wait=15, mom_start="car_mom", dad_start="east_yard",
         mom=[("drive", 1, "IDLE"), ("front_path", 1, "IDLE"), ("hall_door", 2, "IDLE"), ("stove", 20, "Cooking")],
         # Dad stops to frown at the ladder by the study window, unloads the car, then goes in and up
         # to the study: the ladder is free while his back is turned, and the study only until he is up.
         dad=[("ladder_watch", 20, "IDLE"), ("car", 10, "GetInCar"), ("porch", 1, "IDLE"), ("hall_mid", 1, "IDLE"),
              ("stairs_top", 1, "IDLE"), ("study_door", 10, "IDLE")],
         hint_steps=[(12.5, 0, 3.0), (11.0, 2.6, 11.0)],
         hints=["Mom and Dad are back! Dad is looking at the ladder: wait until he goes back to the car.",
                "Climb the ladder beside the house before Dad goes up to the study.",
                "Get into the study room through its window."],
         remark="voice_self_talk_5", end_after_window=True,
         sounds={"door_heard": ((0.9, 0, -1.4), "open_door"), "window_in": ((9.9, U, 11.0), (1.0, 2.4, 1.8))},
         end=((8.6, U, 11.0), (1.8, 2, 1.8))),
    dict(start="game_room",
         mom=[("bathroom", 5, "Dusting"), ("upper_hall", 2, "IDLE"), ("mom_dresser", 5, "Dusting"),
              ("mom_bed", 4, "IDLE")], mom_loop=True,
         dad=[("tv", 5, "IDLE"), ("armchair", 10, "DozingInChair")], dad_loop=True,
         # the controller on the bedroom desk moves the hint on as it is taken
         hint_steps=[(2.36, 0, 4.5), (-4.5, U, 9.0)],
         hints=["Your game controller is in your bedroom upstairs.", "Mom is tidying up there: time your moves.",
                "Now take it to the console room.", "Play a game on the console."],
         mission="console"),
    dict(start="living", doors=["main"], locks="one",
         # Mom keeps an eye on the hall between the living room and the game room, then cooks a while
         mom=[("hall_watch", 12, "IDLE"), ("stove", 8, "Cooking"), ("sink", 6, "DishWashing")], mom_loop=True,
         mom_start="hall_mid",
         dad=[("pool_side", 6, "Dusting"), ("pool_end", 4, "IDLE"), ("shed_door", 5, "Work")], dad_loop=True,
         hint_steps=[(0.8, 0, 2.6), (-11.2, 0, 3.5)],
         hints=["Mom locked the main door and watches the hall: wait until she goes back to the kitchen.",
                "Find another way out: the game room window.",
                "Dad is at the pool: go for it while he works in the shed."],
         # the pool's basin: stepping down into it wins
         end=((9.0, -1.0, -14.0), (7.6, 1.1, 5.6))),
    dict(start="hall",
         # Mom looks over the kitchen from the stove, then turns her back to it at the sink for a while.
         mom=[("kitchen_watch", 16, "IDLE"), ("sink", 12, "DishWashing"), ("kitchen_table", 4, "Dusting")],
         mom_loop=True, mom_start="kitchen_door",
         # Dad sleeps on the sofa the whole level, snoring: Mom in the kitchen is the one to watch
         dad=[("sofa", 600, "Sleep")], dad_start="armchair", sounds={"snore": (5.8, 0, 3.6)}, remark="voice_self_talk_8",
         # the whole kitchen: the child may come in from the hall or through the game room
         hint_steps=[((-6.5, 0, 10.5), (6.6, 2.4, 6.6))],
         hints=["The chocolate cake is in the kitchen fridge.",
                "Wait until Mom turns to the sink, then open the fridge and eat the cake.",
                "Wash it down with Mom's coffee on the counter: tap the cup."],
         mission="cake"),
    dict(start="bedroom",
         # Mom tidies the game room, watching its door, before she goes out to the garden and the
         # puppy: the key is there for the taking only while she is out.
         mom=[("game_watch", 10, "IDLE"), ("back_garden", 10, "Dusting"), ("puppy", 6, "IDLE")], mom_loop=True,
         mom_start="pool_table",
         dad=[("car", 8, "IDLE"), ("drive", 5, "IDLE")], dad_loop=True,
         hints=["Mom locked the kitchen: its key is somewhere in the game room.",
                "Unlock the kitchen door and take the chocolates from the pantry."],
         mission="kitchen_key", own_doors=["kitchen"]),
    dict(start="kitchen",
         mom=[("game_door", 3, "IDLE"), ("pool_table", 5, "Dusting"), ("game_window", 4, "IDLE"), ("hall_door", 3, "IDLE")],
         mom_loop=True, dad=None,
         # three chocolates to pick up (the bar counts them down, whatever the order), then one
         # mission step (feeding him), so the last hint is what the child sees as it wins
         hints=["The puppy's chocolates fell all over the kitchen floor: pick up all three.",
                "Two more chocolates to pick up.", "One more chocolate to pick up.",
                "Take the chocolates out to the puppy's bowl without Mom seeing you.",
                "The puppy loves them!"],
         mission="feed_puppy"),
    dict(start="living",
         mom=[("flower_bed", 6, "Dusting"), ("front_left", 3, "IDLE"), ("porch", 3, "PutKeyUnderMat")], mom_loop=True,
         # Dad keeps an eye on the west side of the house, under the game room window, then works a
         # while in the shed with his back to the bicycle
         dad=[("west_watch", 18, "IDLE"), ("shed_door", 12, "Work"), ("garden_west", 5, "IDLE")], dad_loop=True,
         hint_steps=[(-5.5, 0, 1.8), (-11.0, 0, -7.5)],
         hints=["Your new bicycle is by the shed.", "Dad watches the game room window: wait until he goes into the shed.",
                "Ride the bicycle."],
         mission="bicycle"),
    dict(start="bedroom",
         # Mom looks down the upper hall, then tidies her own room a good while before she comes
         # back to the bathroom.
         mom=[("upper_watch", 14, "IDLE"), ("mom_dresser", 8, "Dusting"), ("mom_chair", 10, "Sit"),
              ("washbasin", 5, "Work")],
         mom_loop=True,
         dad=[("sofa", 10, "Sit"), ("dining", 3, "IDLE")], dad_loop=True,
         hint_steps=[(-1.5, U, 6.0), (-4.0, U, 12.2)],
         hints=["Mom's new perfume is in the bathroom.", "Mom walks between her room and the bathroom.",
                "Try the new perfume."],
         mission="perfume", remark="voice_self_talk_12"),
    dict(start="console",
         mom=[("upper_south", 3, "IDLE"), ("mom_dresser", 8, "Dusting"), ("bathroom", 9, "Dusting"), ("upper_hall", 2, "IDLE")],
         mom_loop=True,
         # Dad works at his desk, his back to the room, the whole level
         dad=[("study_desk", 600, "Work")], dad_start="study_middle",
         # the remote on the study's reading chair moves the hint on as it is taken
         hint_steps=[(-1.5, U, 8.5), (4.5, U, 4.0)],
         hints=["Your favourite show is on Mom's TV, but Dad took the remote to his study.",
                "Dad works at his desk: take the remote from the reading chair behind his back.",
                "Sneak into Mom's room when she leaves it.", "Watch TV in Mom's room."],
         mission="tv"),
    dict(start="kitchen",
         # her round takes her through the child's bedroom once, between the console room and bathroom
         mom=[("console", 6, "Dusting"), ("bathroom", 5, "Dusting"), ("upper_hall", 2, "IDLE"), ("bedroom", 4, "Dusting")],
         mom_loop=True,
         dad=[("front_right", 4, "IDLE"), ("flower_bed", 5, "Dusting"), ("front_left", 3, "IDLE")], dad_loop=True,
         hint_steps=[(2.36, U, 10.6)],
         hints=["The remote plane is in your bedroom.", "Mom is tidying upstairs.",
                "Take the plane outside and fly it."],
         mission="plane"),
]


USE_BUTTON = "Canvas/HUD/Items/UsePanel/UseButton"


def usable(path, object_id, mesh, wins=False):
    """Something the child takes with the use button while standing at it (path: its object's path)."""
    data = {"type": "Interactable", "ObjectID": object_id, "interactionBtn": USE_BUTTON,
            "mObject": path + "/Mesh", "objCol": path, "shouldUpdateHint": True}
    if wins:
        data.update({"showLevelComplete": True, "waitTimeForLevelComplete": 2})
    return [{"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.4, 2, 1.4]}, data], [mesh]


def kitchen_key_mission(level):
    """The kitchen door is locked; its key lies in a corner of the game room; the chocolates wait in the pantry."""
    pos, yaw = DOORS["kitchen"][:2]
    key_comps, key_mesh = usable(level + "/KitchenKey", 21,
                                 box("Mesh", (0, 0.95, 0), (0.22, 0.05, 0.1), (0.95, 0.8, 0.2), solid=False,
                                     emissive=(0.35, 0.28, 0.05)))
    sweet_comps, sweet_mesh = usable(level + "/Chocolates", 22,
                                     box("Mesh", (0, 0.9, 0), (0.3, 0.08, 0.2), (0.45, 0.25, 0.1), solid=False),
                                     wins=True)
    return [
        # The door: its volume tells the lock which door it is; it opens only through the lock.
        door("KitchenDoor", "%s/KitchenDoor" % level, pos, yaw, flags={"key": True}),
        # The lock, on the hall side: standing there offers the unlock button.
        obj("KitchenLock", (pos[0] + 0.6, 0, pos[2]), comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.6, 2, 1.6]},
            {"type": "OpenDoorByKey", "KeyID": 21, "keys": [level + "/KitchenKey"]}]),
        obj("KitchenKey", (-8.6, 0, 1.4), comps=key_comps, children=key_mesh, active=False),
        obj("Chocolates", (-8.3, 0, 8.6), comps=sweet_comps, children=sweet_mesh),
    ]


def activity(level, name, pos, shows, clip, size=(1.6, 2, 1.6), needs=-1, focus=None, show_comps=(), wait=2,
             wins=True, also_needs=()):
    """Something the child does at a spot with the use button (play pool, watch TV, feed the puppy):
    standing there offers the button, using it shows `shows` (pieces placed in world coordinates,
    on an object with `show_comps`) with the sound `clip`, turns the child's view to `focus` (a
    world point; the middle of the pieces when left out) and wins `wait` s later (unless `wins` is
    off: a step before the level's payoff). `needs` is the inventory id it asks for; -1 asks for
    nothing; `also_needs`, the other ids of a set it asks for as well."""
    path = "%s/%s" % (level, name)
    local = []
    for piece in shows:
        piece = dict(piece)
        piece["position"] = rnd([piece.get("position", [0, 0, 0])[i] - pos[i] for i in range(3)])
        local.append(piece)
    if focus is None:
        focus = [sum(p.get("position", [0, 0, 0])[i] for p in shows) / len(shows) for i in range(3)]
    return obj(name, pos, comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": rnd(size)},
        {"type": "ToolPlacer", "DependencyObjectId": needs, "interactionBtn": USE_BUTTON,
         "mObject": path + "/Shows", "objCol": path, "showLevelComplete": wins, "waitTimeForLevelComplete": wait,
         "viewTarget": path + "/Focus"} | ({"alsoNeeded": list(also_needs)} if also_needs else {})],
        children=[obj("Shows", comps=[sound(clip)] + list(show_comps), children=local, active=False),
                  obj("Focus", rnd([focus[i] - pos[i] for i in range(3)]))])


def sound(clip):
    return {"type": "AudioSource", "clip": clip, "playOnEnable": True, "spatialBlend": 1, "maxDistance": 15,
            "group": "Effects"}


def pickup(level, name, pos, object_id, mesh_at, mesh_size, colour, wins=False, shape="box", active=True):
    """Something the child takes with the use button; it flies to the camera (mesh_at is world)."""
    comps, mesh = usable("%s/%s" % (level, name), object_id,
                         box("Mesh", [mesh_at[i] - pos[i] for i in range(3)], mesh_size, colour, solid=False,
                             shape=shape), wins)
    return obj(name, pos, comps=comps, children=mesh, active=active)


def feed_puppy_mission(level):
    """The chocolates the child picked up off the kitchen floor (episode1_activities) go into the
    puppy's bowl, and he barks for joy."""
    chocolates = box("Chocolates", (-12.3, 0.12, 5.2), (0.22, 0.06, 0.16), (0.45, 0.25, 0.1), solid=False)
    return [activity(level, "FeedPuppy", (-11.7, 0, 5.2), [chocolates], "puppy_bark", size=(2.4, 2, 1.6),
                     needs=CHOCOLATE_IDS[0], also_needs=CHOCOLATE_IDS[1:])]


def play_with_puppy_mission(level):
    """The puppy's ball has rolled under the dining table; fetched and taken out through the game
    room window, it lands by his place."""
    red = (0.95, 0.25, 0.2)
    fetched = pickup(level, "PuppyBall", (6.2, 0, 9.6), 37, (6.4, 0.12, 10.4), (0.24, 0.24, 0.24), red,
                     shape="sphere")
    ball = box("Ball", (-11.8, 0.12, 4.0), (0.24, 0.24, 0.24), red, solid=False, shape="sphere")
    return [fetched, activity(level, "PlayWithPuppy", (-11.3, 0, 4.2), [ball], "puppy_bark", size=(2.0, 2, 2.0),
                              needs=37)]


def spinner_toy(name, pos, colour):
    """A three-lobed fidget spinner lying flat: its hub and bearings around it."""
    lobes = [box("Lobe%d" % i, (0.045 * math.sin(a), 0, 0.045 * math.cos(a)), (0.05, 0.012, 0.05), colour,
                 solid=False, shape="cylinder") for i, a in enumerate((0, 2.094, 4.189))]
    return obj(name, pos, children=[box("Hub", (0, 0, 0), (0.04, 0.016, 0.04), (0.85, 0.85, 0.9), solid=False,
                                        shape="cylinder")] + lobes + [
        box("Arm%d" % i, (0.022 * math.sin(a), 0, 0.022 * math.cos(a)), (0.02, 0.01, 0.05), colour, solid=False,
            rot=(0, math.degrees(a), 0)) for i, a in enumerate((0, 2.094, 4.189))])


def fidget_spinner_mission(level):
    """The fidget spinner lies on the child's desk. Taken, it is in the child's hand, in view, and a
    drag on the spinner pad spins it (its whirr follows the speed); letting go wins."""
    colour = (0.2, 0.7, 0.95)
    taken = pickup(level, "FidgetSpinner", (-5.0, U, 1.2), 31, (-4.9, U + 0.79, 0.5), (0.16, 0.03, 0.16), colour,
                   shape="cylinder")
    taken["components"][1]["targetParticle"] = level + "/Spinning"
    held = spinner_toy("Spinner", (0, 0, 0), colour)
    held["components"] = [{"type": "PositionSetter", "target": "Player/PlayerCam/Main Camera/HoldPoint"},
                          {"type": "Rotate", "rotateAngle": [0, 360, 0]},
                          {"type": "AudioSource", "clip": "spinner_whirr", "loop": True, "playOnEnable": True,
                           "volume": 0, "group": "Effects"}]
    return [taken, obj("Spinning", active=False, comps=[
        {"type": "SwitchOnOff", "SwitchOn": True, "objects": ["Canvas/HUD/SpinnerPad"]}], children=[held])]


def pool_mission(level):
    """The break: the balls scatter over the cloth, with the cue laid across the table."""
    y = 0.78
    balls = [box("Ball%d" % i, (x, y, z), (0.07, 0.07, 0.07), c, solid=False, shape="sphere")
             for i, (x, z, c) in enumerate([(-7.3, 3.2, (0.95, 0.8, 0.1)), (-6.9, 3.9, (0.15, 0.3, 0.85)),
                                            (-6.2, 3.1, (0.85, 0.15, 0.15)), (-5.7, 3.7, (0.5, 0.15, 0.6)),
                                            (-6.6, 3.5, (0.95, 0.5, 0.1))])]
    cue = box("Cue", (-6.4, 0.86, 2.95), (0.03, 0.03, 1.4), (0.8, 0.65, 0.4), solid=False, rot=(0, 70, 0))
    return [activity(level, "PlayPool", (-6.5, 0, 2.1), balls + [cue], "pool_break")]


def console_mission(level):
    """The game controller lies on the child's desk; taken to the console room, the TV lights up
    with a game."""
    controller = pickup(level, "GameController", (-5.0, U, 1.2), 35, (-5.0, U + 0.8, 0.45), (0.24, 0.05, 0.14),
                        (0.15, 0.15, 0.18))
    x, y, z = -9.5, U + 1.05, 9.0
    screen = [box("Sky", (x, y + 0.12, z), (0.01, 0.4, 1.15), (0.3, 0.75, 1.0), solid=False, emissive=(0.2, 0.5, 0.7)),
              box("Land", (x, y - 0.2, z), (0.01, 0.25, 1.15), (0.2, 0.8, 0.3), solid=False, emissive=(0.1, 0.5, 0.15)),
              box("Hero", (x + 0.005, y - 0.02, z - 0.2), (0.01, 0.14, 0.08), (0.95, 0.2, 0.2), solid=False,
                  emissive=(0.7, 0.1, 0.1))]
    return [controller, activity(level, "PlayConsole", (-7.9, U, 9.0), screen, "console_tune", size=(2.0, 2, 2.0),
                                 needs=35)]


def tv_mission(level):
    """The TV remote lies on the reading chair in Dad's study; with it, Mom's TV shows the child's
    favourite cartoon."""
    remote = pickup(level, "TvRemote", (8.2, U, 9.4), 36, (8.75, U + 0.5, 8.95), (0.06, 0.04, 0.2),
                    (0.12, 0.12, 0.14))
    x, y, z = 6.5, U + 1.05, 7.62
    show = [box("Cartoon", (x, y, z), (1.15, 0.62, 0.01), (0.95, 0.7, 0.2), solid=False, emissive=(0.6, 0.45, 0.1)),
            box("Sun", (x + 0.35, y + 0.15, z - 0.005), (0.16, 0.16, 0.01), (1.0, 0.95, 0.5), solid=False,
                emissive=(0.8, 0.75, 0.3), shape="sphere")]
    return [remote, activity(level, "WatchTv", (6.5, U, 6.0), show, "tv_cartoon", size=(2.0, 2, 1.8), needs=36)]


def cake_mission(level):
    """The cake waits in the fridge: using the fridge swings its door open on the lit inside, and
    the cake goes, bite by bite. Then Mom's coffee on the counter washes it down: tapped, it is
    drunk, and that wins."""
    cake = box("Cake", (-9.08, 1.02, 12.0), (0.26, 0.14, 0.26), (0.35, 0.2, 0.1), solid=False, shape="cylinder")
    cake["components"].append({"type": "AuthoredTween", "channel": "Scale", "by": [-0.25, -0.13, -0.25],
                               "duration": 1.6, "delay": 0.6, "loops": 1})
    opened = [box("Door", (-8.8, 0.95, 12.43), (0.8, 1.86, 0.05), (0.95, 0.95, 0.95), solid=False),
              box("Inside", (-9.19, 0.95, 12.0), (0.02, 1.7, 0.72), (0.95, 0.97, 1.0), solid=False,
                  emissive=(0.7, 0.75, 0.8)),
              box("Shelf", (-9.1, 0.94, 12.0), (0.2, 0.02, 0.7), (0.85, 0.9, 0.95), solid=False), cake]
    return [activity(level, "OpenFridge", (-7.9, 0, 12.0), opened, "open_door", focus=(-9.08, 1.02, 12.0),
                     size=(2.0, 2, 1.8), wins=False,
                     show_comps=[{"type": "SwitchOnOff", "SwitchOn": True, "objects": [level + "/Coffee"]}]),
            coffee_cup("Coffee", (-8.65, 0.905, 13.4))]


def bicycle_mission(level):
    """The new bicycle by the shed: the child gets on, rings its bell and rides off along the yard."""
    bike = obj("Ride", (-11.0, 0, -11.5), comps=[
        {"type": "AuthoredTween", "by": [7, 0, 0], "duration": 3.5, "delay": 0.3, "loops": 1},
        {"type": "RideAlong", "seat": [-0.5, 0.3, 0]}], children=[
        obj("Bicycle", rot=(0, 90, 0), prefab="Bicycle"),
        box("Bell", (0.45, 0.98, 0), (0.08, 0.08, 0.08), (0.95, 0.85, 0.2), solid=False, shape="sphere")])
    bike["position"] = [-11.0, 0, -11.5]
    return [activity(level, "RideBicycle", (-11.0, 0, -10.4), [bike], "bicycle_bell", focus=(-4.0, 1.0, -11.5),
                     show_comps=[{"type": "SwitchOnOff", "objects": ["House/Grounds/Bicycle"]}], wait=3.2)]


def perfume_mission(level):
    """Mom's new perfume on the shelf over the washbasin: the child takes it down, tips it and a
    puff of scent sprays out and hangs in the air a while."""
    x, y, z = -4.75, U + 1.2, 13.7
    mist = box("Mist", (0, 0.16, 0.12), (0.22, 0.14, 0.22), (1.0, 0.8, 0.95), solid=False, shape="sphere",
               emissive=(0.5, 0.35, 0.45))
    mist["active"] = False
    bottle = obj("Bottle", (x, y, z), comps=[{"type": "PourCup", "Sauce": "%s/UsePerfume/Shows/Bottle/Mist" % level}],
                 children=[box("Glass", (0, 0, 0), (0.07, 0.16, 0.07), (0.9, 0.45, 0.7), solid=False,
                               shape="cylinder"), mist])
    scent = box("Scent", (x + 0.05, y + 0.2, z - 0.12), (0.3, 0.22, 0.2), (1.0, 0.85, 0.95), solid=False, shape="sphere",
                emissive=(0.35, 0.25, 0.3))
    scent["components"].append({"type": "DisableSray"})
    return [activity(level, "UsePerfume", (-4.6, U, 12.7), [bottle, scent], "perfume_spray", focus=(x, y, z),
                     show_comps=[{"type": "SwitchOnOff", "objects": ["House/Rooms/Bathroom/Perfume"]}])]


def plane_mission(level):
    """The remote plane is on the child's desk; out in the west yard it flies."""
    plane = pickup(level, "RemotePlane", (-5.0, U, 1.2), 34, (-5.4, U + 0.8, 0.45), (0.4, 0.06, 0.3),
                   (0.9, 0.9, 0.95))
    white, red = (0.92, 0.92, 0.96), (0.9, 0.2, 0.2)
    # It circles over the yard: its pivot turns, the plane two metres out banks along the circle.
    body = [box("Plane", (2.0, 0, 0), (0.12, 0.1, 0.6), white, solid=False),
            box("Wings", (2.0, 0.02, 0.05), (0.9, 0.03, 0.18), red, solid=False),
            box("Tailplane", (2.0, 0.02, -0.26), (0.32, 0.02, 0.09), red, solid=False),
            box("Fin", (2.0, 0.1, -0.26), (0.02, 0.16, 0.1), white, solid=False)]
    circling = obj("Circling", (-14.0, 3.2, -4.0), comps=[
        {"type": "AuthoredTween", "channel": "Rotation", "by": [0, -360, 0], "duration": 3, "ease": "Linear",
         "loops": -1, "loopMode": "Restart"}], children=[obj("Banked", rot=(0, 0, -20), children=body)])
    circling["position"] = [-14.0, 3.2, -4.0]
    return [plane, activity(level, "FlyPlane", (-10.5, 0, -4.0), [circling], "plane_whoosh", size=(2.4, 2, 2.4),
                            needs=34, focus=(-14.0, 2.8, -4.0), wait=3)]


MISSIONS = {"kitchen_key": kitchen_key_mission, "feed_puppy": feed_puppy_mission,
            "play_with_puppy": play_with_puppy_mission, "fidget_spinner": fidget_spinner_mission,
            "pool": pool_mission, "console": console_mission, "tv": tv_mission, "cake": cake_mission,
            "bicycle": bicycle_mission, "perfume": perfume_mission, "plane": plane_mission}


def hint_steps(level, places):
    """Volumes along the level's way that move the hint bar on as the child reaches them, in order:
    each one switches on the next as it fires, so a short cut cannot skip a hint. A place is a
    point (a 2.6 m volume) or (centre, size), a volume every way through must cross."""
    out = []
    for i, at in enumerate(places):
        at, size = at if isinstance(at[0], tuple) else (at, (2.6, 2.4, 2.6))
        data = {"type": "HintUpdater", "shouldUpdateHint": True}
        if i + 1 < len(places):
            data["nextObj"] = "%s/HintStep%d" % (level, i + 1)
        out.append(obj("HintStep%d" % i, at, active=i == 0, comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.2, 0], "size": list(size)}, data]))
    return out


def start_area(start_pos, start_yaw):
    """A level's "Start" for the child, and the area round it where it is safe from sight until it
    leaves."""
    safe = trigger("StartSafeZone", start_pos, (3, 2.4, 3), "DisableSight")
    safe["components"][0]["center"] = [0, 1.2, 0]
    return [obj("Start", start_pos, (0, start_yaw, 0)), safe]


def level_template(number, plan):
    name = "Level%d" % number
    start_pos, start_yaw = STARTS[plan["start"]]
    children = start_area(start_pos, start_yaw)
    data = {"type": "LevelData", "PlayerStartPosition": name + "/Start", "Hints": plan["hints"]}
    for who, prefix in (("mom", "Mom"), ("dad", "Dad")):
        route = plan.get(who)
        data["should%sEnableInLevel" % prefix] = route is not None
        if route is None:
            continue
        letter = prefix[0]
        points = [point("%s%d" % (letter, i), *r) for i, r in enumerate(route)]
        # An adult must start outside its first waypoint's volume, or walking there never "arrives".
        first_pos, first_yaw = SPOTS[plan.get(who + "_start", route[-1][0])]
        children.append(obj(prefix + "Start", first_pos, (0, first_yaw, 0)))
        children += points
        data["%sStartPosition" % prefix] = "%s/%sStart" % (name, prefix)
        data["%slevelWayPoints" % prefix] = ["%s/%s" % (name, p["name"]) for p in points]
        data["%sWaypointLoopMovement" % prefix] = plan.get(who + "_loop", False)
        data["should%sMoveRandomly" % prefix] = plan.get(who + "_random", False)
        data["%sWaitBeforeWaypointMovement" % prefix] = plan.get(who + "_wait", 1)
    how = plan.get("locks", "random")
    locked = BOUNDED_DOORS[number] if how == "area" else plan.get("doors", [])
    for key in DOORS:
        if key in plan.get("own_doors", []):
            continue  # the mission builds it (the kitchen key door)
        state = "locked" if key in locked else "shut" if key in plan.get("shut", []) else "open"
        children.append(level_door(name, key, state))
    children += door_locks(name, locked, how)
    if plan.get("mission"):
        children += MISSIONS[plan["mission"]](name)
    children += hint_steps(name, plan.get("hint_steps", []))
    if plan.get("lessons"):
        children += plan["lessons"](name, start_pos)
    children += lesson_volumes(number, start_pos)
    flight = opening_flight(name, number, SPOTS, (start_pos, start_yaw))
    if flight:
        data["isStartCinematicOn"] = True  # the adults start when the flight ends
        children += flight
    if plan.get("remark"):
        # The child's remark as it leaves the start area.
        children.append(obj("SelfTalk", start_pos, comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.2, 0], "size": [3, 2.4, 3]},
            {"type": "AudioSource", "clip": plan["remark"], "group": "Voice"},
            {"type": "SelfTalkOnStart", "selfTalkDialogue": name + "/SelfTalk"}]))
    children += house_sounds(name, plan.get("sounds", {}))
    if plan.get("end"):
        # Reaching this volume wins the level: the hall through the main door, the study, the pool.
        end_pos, end_size = plan["end"]
        shot = closing_shot(name, number, end_pos, end_size)
        if shot:
            children.append(shot)
        else:
            children.append(obj("End", end_pos, active=not plan.get("end_after_window"), comps=[
                {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": rnd(end_size)},
                {"type": "End", "relatedEffects": name + "/Effects"}]))
            children.append(obj("Effects"))
    children += level_activities(number, name)
    children += level_extras(number, name, children, data)
    children += level_play(number, name, children, data)
    return obj(name, comps=[data], children=children, active=False)


def house_sounds(level, sounds):
    """The level's own sounds of the house: Dad's snoring where he sleeps, a door heard when an
    adult reaches it, the night going quiet as the child climbs in at a window (which opens the
    level's end volume)."""
    out = []
    if "snore" in sounds:
        out.append(obj("Snoring", sounds["snore"], comps=[{"type": "SnoringSound", "snoring": level + "/Snoring/Snore"}],
                       children=[obj("Snore", (0, 0.8, 0), active=False, comps=[
                           {"type": "AudioSource", "clip": "snoring", "loop": True, "playOnEnable": True,
                            "spatialBlend": 1, "maxDistance": 14, "group": "Voice"}])]))
    if "door_heard" in sounds:
        at, clip = sounds["door_heard"]
        out.append(obj("DoorHeard", at, comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [2.4, 2, 2.4]},
            {"type": "AudioSource", "clip": clip, "group": "Effects"},
            {"type": "SoundOnTrigger", "welldoneSound": level + "/DoorHeard"}]))
    if "window_in" in sounds:
        at, size = sounds["window_in"]
        out.append(obj("WindowIn", at, comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.2, 0], "size": list(size)},
            {"type": "SoundChange", "nightSound": "Ambience/YardAmbience", "internalSound": "unhide",
             "exitCollider": level + "/End"}]))
    return out


def level_templates():
    return [level_template(i + 1, plan) for i, plan in enumerate(LEVELS)]
