"""Episode 2's later levels in Mrs. Bramble's house: level 6 and after. Each level is one mission
with several pranks she can walk into; the gardener and the party guests walk routes of their own.

The templates stand at the house's origin (episode2.level_template), so positions here are in the
house's frame (x east, z north, the main door at the middle of the south wall)."""
from episode2 import level_template
from levels import USE_BUTTON
from people import PELVIS_LAYER, adult, bald, bow_tie, rounded, straw_hat
from house import furniture, hide_spot
from hud import CALL_BAR
from scene import box, cylinder, obj

FIRST_LEVEL = 6


def volume(size, center=(0, 1, 0)):
    return {"type": "BoxCollider", "isTrigger": True, "center": list(center), "size": list(size)}


def sound(clip, group="Effects", play=False, loop=False):
    s = {"type": "AudioSource", "clip": clip, "spatialBlend": 1, "maxDistance": 18, "group": group}
    if play:
        s["playOnEnable"] = True
    if loop:
        s["loop"] = True
    return s


# ---- the secondary characters -----------------------------------------------------------------

# Their states and the poses that show them, in the order of the state numbers.
GUEST_STATES = [("IDLE", "idle", 2), ("WALK", "walk", 1.1), ("RUN", "run", 0.6), ("SIT_WORK", "crouch", 2),
                ("SIT_LAUGH", "sit", 2), ("STAND_LAUGHT", "yell", 1.4), ("SIT", "sit", 3), ("SIT_TALK", "sit", 2),
                ("Take_Flower", "reach", 1.5)]


def guest_animator():
    states = [{"name": n, "pose": p, "duration": d, "loop": True} for n, p, d in GUEST_STATES]
    any_state = [{"to": n, "conditions": [{"param": "State", "mode": "equals", "value": i}], "fade": 0.25}
                 for i, (n, _, _) in enumerate(GUEST_STATES)]
    return {"parameters": [{"name": "State", "type": "int"}], "defaultState": "IDLE", "states": states,
            "anyState": any_state}


def guest_point(name, pos, yaw, wait, reach, speed=1.2, walk="WALK"):
    return obj(name, pos, (0, yaw, 0), tag="WayPoint", comps=[
        dict(volume((1, 2, 1)), enabled=False),
        {"type": "WayPointNPC", "waitTime": wait, "Navmesh_speed": speed, "Animation_OnReach_WayPoint": reach,
         "Animation_toReach_WayPoint": walk}])


def secondary_character(level, name, look, pos, route, tag="NPC", pocket=None):
    """A party guest or the gardener: the shared box-person's body, walking its own looping route
    (the waypoints named in `route`, children of the level). `pocket` is an object carried in the
    pocket until a tap drops it at his feet."""
    path = "%s/%s" % (level, name)
    # The adults' body, without their sight, voice and patrol (built with Dad's, then left out).
    model = adult("Dad", None, look)["children"][0]
    model["children"] = [c for c in model["children"] if c["name"] != "Sight"]
    if pocket:
        pocket["active"] = False  # unseen until it drops, on the ground by his right foot
        pocket["position"] = [0.45, 0, 0.35]
        model["children"].append(pocket)
    controller = {"type": "NPC_Controller", "NavAgent": path, "npcAnimationController": path}
    if pocket:
        controller["PocketObject"] = "%s/Model/%s" % (path, pocket["name"])
    return obj(name, pos, tag=tag, comps=[
        {"type": "NavMeshAgent", "speed": 1.2, "acceleration": 20, "angularSpeed": 360, "stoppingDistance": 0.1},
        # what a tap hits: the whole figure
        {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8},
        {"type": "Animator", "controller": "Guest", "model": path + "/Model"},
        {"type": "Animation_Controller", "animatorController": path},
        {"type": "WayPointMovementNPC", "NPC_Obj": path + "/Model",
         "wayPointsData": ["%s/%s" % (level, w) for w in route], "distract_wayPoint": level + "/GuestSpare"},
        controller], children=[model])


GARDENER = {"height": 1.0, "width": 0.42, "shirt": (0.35, 0.5, 0.25), "legs": (0.3, 0.28, 0.22),
            "hair": (0.55, 0.52, 0.5), "belt": (0.35, 0.22, 0.1),
            "head_extra": straw_hat()}


# ---- pickups, prank spots and reactions ----------------------------------------------------------

def pickup(level, name, pos, object_id, mesh, active=True, path=None):
    """Something the child takes with the use button (mesh: its piece, local; path: where the
    object ends up in the level, when not at its top)."""
    path = path or "%s/%s" % (level, name)
    return obj(name, pos, active=active, comps=[
        volume((1.4, 2, 1.4)),
        {"type": "Interactable", "ObjectID": object_id, "interactionBtn": USE_BUTTON, "mObject": path + "/Mesh",
         "objCol": path, "shouldUpdateHint": True}], children=[dict(mesh, name="Mesh")])


def spot(name, pos, kind, fields, children, size=(1.6, 2, 1.6)):
    """A prank spot of class `kind`: standing in its volume offers the use button."""
    return obj(name, pos, comps=[volume(size), dict({"type": kind, "interactionBtn": USE_BUTTON}, **fields)],
               children=children)


def oil_can():
    return cylinder("Can", (0, 0.35, 0), (0.2, 0.6, 0.2), (0.75, 0.2, 0.15), solid=False)


def oil_mission(level):
    """The gardener's oil: he carries her oil can about the front garden. A tap while he works at
    the flower beds drops it; poured on the hall floor she crosses between the kitchen and the
    living room, it sends her sliding. The garden chair by the greenhouse she rests on can be
    loosened with the screwdriver from the parlour as well."""
    L = level
    can = pickup(L, "OilCan", None, 61, oil_can(), path=L + "/Gardener/Model/OilCan")
    screwdriver_id = 62
    oil = obj("SpiltOil", (0, 0, 1.6), active=False, comps=[
        volume((2.4, 2, 1.4)), {"type": "VandalizeFloorReaction", "vandalizeReact": L + "/HallOil/SpiltOil"},
        sound("lady_shout_in_fear", "Voice")], children=[
        cylinder("Puddle", (0, 0.012, 0), (1.5, 0.02, 1.1), (0.22, 0.18, 0.05), solid=False,
            emissive=(0.08, 0.07, 0.02))])
    chair_path = L + "/GardenChair"
    loosened = obj("Loosened", (0, 0, 0.9), active=False, comps=[
        volume((1.4, 2, 1.4)),
        {"type": "WayPoint", "waitTime": 60, "navAgentSpeed": 1.6, "animationToReachWaypoint": "Walk",
         "animationToPlay": "IDLE"},
        {"type": "ChairReaction", "BrokenChair": chair_path + "/Broken", "dialogue": chair_path + "/Loosened",
         "slipSound": chair_path + "/Crack"}, sound("lady_shout_in_fear", "Voice")])
    wood = (0.55, 0.35, 0.2)
    chair = obj("GardenChair", (11.6, 0, -3.2), (0, 180, 0), children=[
        obj("Whole", tag="MeetingChair", children=[
            box("Legs", (0, 0.22, 0), (0.42, 0.44, 0.42), (0.45, 0.28, 0.16), solid=False),
            box("Seat", (0, 0.47, 0), (0.46, 0.05, 0.46), wood, solid=False),
            box("Back", (0, 0.8, -0.21), (0.46, 0.6, 0.05), wood, solid=False)]),
        # the broken chair ends the level once she has had her fall
        obj("Broken", active=False, comps=[{"type": "LevelWin"}], children=[
            box("Plank", (0.1, 0.05, 0.1), (0.46, 0.05, 0.46), wood, solid=False, rot=(8, 20, 3)),
            box("Back", (-0.3, 0.05, -0.2), (0.46, 0.05, 0.6), wood, solid=False, rot=(0, 35, 0)),
            box("Leg", (0.25, 0.04, -0.3), (0.45, 0.05, 0.05), (0.45, 0.28, 0.16), solid=False, rot=(0, -20, 0))]),
        obj("Crack", comps=[sound("door_lock")]),
        loosened])
    screwdriver = pickup(L, "Screwdriver", (-6.9, 0, 0.9), screwdriver_id,
                         box("Tool", (0, 0.95, 0.5), (0.25, 0.04, 0.04), (0.85, 0.7, 0.2), solid=False))
    # The chilli from the greenhouse goes into the soup on her stove: she tastes it, gulps, and
    # runs about the house with her mouth on fire.
    soup_path = L + "/StoveSpot/HotSoup"
    soup = obj("HotSoup", (0, 0, -0.6), active=False, comps=[
        volume((1.6, 2, 1.4)), reaction_point(anim="Cooking"),
        {"type": "ChilliBowl", "Cup": soup_path + "/Ladle", "dialogue": soup_path + "/Line"}], children=[
        box("Ladle", (0.3, 1.0, 1.1), (0.06, 0.25, 0.06), (0.75, 0.75, 0.78), solid=False, rot=(0, 0, 30)),
        box("Steam", (0, 1.2, 1.3), (0.25, 0.15, 0.25), (0.95, 0.4, 0.2), solid=False, shape="sphere",
            emissive=(0.4, 0.1, 0.05)), voice("Line", "lady_shout_in_fear")])
    # A rubber snake left in the greenhouse's doorway: she comes to water her plants, finds it and
    # goes off shaking her fist.
    snake = obj("Snake", (0, 0, 0), active=False, comps=[
        volume((1.4, 2, 1.4)), reaction_point(),
        {"type": "Next", "nextT": L + "/SnakeSpot/Snake/Fright"}], children=[
        box("Body", (0.5, 0.04, 0.6), (0.6, 0.06, 0.08), (0.3, 0.6, 0.2), solid=False, shape="capsule",
            rot=(0, 30, 90)),
        obj("Fright", active=False, comps=[sound("lady_scream", "Voice", play=True)])])
    # Chilli flakes rubbed into the cushion of the living-room armchair, then the child rings the
    # phone beside it: she comes to answer, sits, jumps up with a shout, and goes on about her
    # afternoon.
    seat_path = L + "/HotSeatSpot/HotSeat"
    hot_seat = obj("HotSeat", (0.6, 0, -0.6), active=False, comps=[
        volume((1.2, 2, 1.2)), reaction_point(anim="Sit"),
        {"type": "BurningEffect"}, sound("lady_shout_before_leave", "Voice", play=True)])
    flakes_path = L + "/HotSeatSpot/Flakes"
    flakes = obj("Flakes", (0.6, 0, -0.6), active=False, children=[
        box("Chilli", (0, 0.5, 0), (0.4, 0.02, 0.4), (0.85, 0.15, 0.05), solid=False, emissive=(0.3, 0.05, 0.0)),
        phone_call(seat_path)])
    return [
        telephone((6.0, 0, 0.45)),
        spot("HotSeatSpot", (6.2, 0, 1.5), "ToolPlacer",
             {"DependencyObjectId": -1, "mObject": flakes_path, "objCol": L + "/HotSeatSpot",
              "showLevelComplete": False}, [hot_seat, flakes], size=(1.2, 2, 1.2)),
        spot("StoveSpot", (-5.1, 0, 10.2), "ToolPlacer",
             {"DependencyObjectId": 63, "mObject": soup_path, "objCol": L + "/StoveSpot", "showLevelComplete": False},
             [soup]),
        pickup(L, "Chilli", (14.2, 0, -0.4), 63,
               box("Pepper", (0, 0.9, 0.6), (0.05, 0.05, 0.14), (0.85, 0.1, 0.05), solid=False, shape="capsule")),
        spot("SnakeSpot", (12.6, 0, -2.2), "ToolPlacer",
             {"DependencyObjectId": -1, "mObject": L + "/SnakeSpot/Snake", "objCol": L + "/SnakeSpot",
              "showLevelComplete": False}, [snake]),
        # The gardener at the flower beds either side of the path, the can in his pocket.
        secondary_character(L, "Gardener", GARDENER, (-2.4, 0, -6.0), ["G0", "G1"], pocket=can),
        guest_point("G0", (-2.4, 0, -4.6), 180, 8, "SIT_WORK"),
        guest_point("G1", (2.4, 0, -4.6), 180, 8, "SIT_WORK"),
        obj("GuestSpare", comps=[{"type": "WayPointNPC", "Navmesh_speed": 2.2, "Animation_toReach_WayPoint": "RUN"}]),
        spot("HallOil", (-0.8, 0, 4.4), "OilSpilt", {"DependencyObjectId": 61, "pin": L + "/HallOil/SpiltOil",
                                                      "objCol": L + "/HallOil"}, [oil]),
        chair,
        spot("ChairSpot", (11.6, 0, -2.3), "LooseChair", {"DependencyObjectId": screwdriver_id,
                                                          "ChairLoosen": chair_path + "/Loosened",
                                                          "objCol": L + "/ChairSpot"}, [], size=(1.2, 2, 1.2)),
        screwdriver,
    ]


def telephone(at):
    """Her old telephone on its stand by the living-room armchair."""
    return obj("Telephone", at, (0, 200, 0), children=[
        box("Stand", (0, 0.3, 0), (0.35, 0.6, 0.35), (0.45, 0.3, 0.18), solid=False),
        box("Body", (0, 0.66, 0), (0.2, 0.1, 0.16), (0.6, 0.1, 0.1), solid=False),
        box("Handset", (0, 0.74, 0), (0.26, 0.05, 0.07), (0.5, 0.08, 0.08), solid=False)])


def phone_call(answered):
    """The child rings her phone: the HUD's call bar fills as it rings, then she comes to answer
    (`answered` switches on) and the bar goes with the call."""
    return obj("Call", (0, 0.9, 0.5), comps=[
        {"type": "CallBoss", "redirect": answered, "bar": CALL_BAR + "/Fill"},
        {"type": "ShownWith", "hudPiece": CALL_BAR},
        sound("beeper", loop=True, play=True)])


def reaction_point(wait=60, anim="IDLE", speed=1.8):
    """The point a reaction draws her to (its object's own volume is the reaction's)."""
    return {"type": "WayPoint", "waitTime": wait, "navAgentSpeed": speed, "animationToReachWaypoint": "Walk",
            "animationToPlay": anim}


def voice(name, clip, at=(0, 1.6, 0)):
    return obj(name, at, comps=[sound(clip, "Voice")])


def party_mission(level):
    """Her tea party in the front garden, by the bird bath: guests at the table, her wicker chair
    at its head. A thorny rose stem from the greenhouse goes on her cushion; a bucket from the shed
    goes over the main door she comes out of; the watering basket over the bird bath tips on her.
    The rose from the flower bed is for her guest Rosie, who thanks the child for it."""
    L = level
    wicker, cloth = (0.75, 0.6, 0.35), (0.95, 0.95, 0.92)
    table = obj("PartyTable", (10.4, 0, -9.0), children=[
        box("Top", (0, 0.74, 0), (1.6, 0.05, 1.0), cloth, solid=False),
        box("Leg", (0, 0.36, 0), (0.12, 0.72, 0.12), (0.4, 0.3, 0.2)),
        box("Teapot", (0.2, 0.86, 0.1), (0.18, 0.18, 0.18), (0.9, 0.55, 0.6), solid=False, shape="sphere"),
        cylinder("CupA", (-0.4, 0.8, 0.2), (0.08, 0.16, 0.08), cloth, solid=False),
        cylinder("CupB", (0.5, 0.8, -0.25), (0.08, 0.16, 0.08), cloth, solid=False)])
    throne_at = (12.0, 0, -9.0)
    cushion = obj("Thorns", (0, 0, 0), active=False, comps=[
        volume((1.2, 2, 1.2)), reaction_point(anim="Sit"),
        {"type": "OnThroneTrap", "dialogue": L + "/ThroneSpot/Thorns/Line"}], children=[
        # the stem lies across her cushion, thorns up, the rose at its end
        box("Stem", (0, 0.57, 0), (0.04, 0.03, 0.45), (0.25, 0.5, 0.15), solid=False, rot=(0, 30, 0)),
        box("ThornA", (0.02, 0.6, -0.05), (0.03, 0.06, 0.03), (0.6, 0.15, 0.1), solid=False),
        box("ThornB", (-0.05, 0.6, 0.08), (0.03, 0.06, 0.03), (0.6, 0.15, 0.1), solid=False),
        box("Rose", (0.11, 0.59, 0.19), (0.1, 0.08, 0.1), (0.85, 0.1, 0.2), solid=False, shape="sphere"),
        voice("Line", "lady_pin")])
    throne = obj("WickerChair", throne_at, (0, -90, 0), children=[
        box("Seat", (0, 0.45, 0), (0.7, 0.1, 0.7), wicker, solid=False),
        box("Cushion", (0, 0.52, 0), (0.6, 0.05, 0.6), (0.8, 0.35, 0.45), solid=False),
        box("Back", (0, 1.0, -0.33), (0.75, 1.0, 0.08), wicker, solid=False),
        box("Base", (0, 0.2, 0), (0.6, 0.4, 0.6), wicker, solid=False)])
    soaked = obj("Soaked", (0, 0, 1.0), active=False, comps=[
        volume((1.6, 2, 1.2)), reaction_point(),
        {"type": "TrapReaction", "Dialogue": L + "/DoorBucket/Soaked/Line"}], children=[
        cylinder("Splash", (0, 0.01, 0), (1.4, 0.02, 1.2), (0.55, 0.75, 0.95), solid=False,
            emissive=(0.1, 0.15, 0.2)), voice("Line", "lady_animal_trap_after")])
    basket_at = (12.0, 0, -6.9)
    # the splash wakes the old gentleman dozing by the bird bath; a little later he calls out
    splash = obj("Splash", active=False, comps=[
        {"type": "RunAway", "snoring": L + "/Grandpa/Snore", "dialogue": L + "/Grandpa/Wakes"}], children=[
        cylinder("Water", (0, 0.6, 0), (0.9, 2.4, 0.9), (0.55, 0.75, 0.95), solid=False,
            emissive=(0.1, 0.15, 0.25))])
    tipped = obj("Tipped", (0, 0, 0), active=False, comps=[
        volume((1.4, 2, 1.4)), reaction_point(),
        {"type": "BasketWithWater", "Water": L + "/BasketSpot/Tipped/Splash",
         "barrel": L + "/BasketSpot/Tipped/Pivot", "particleEffect": L + "/BasketSpot/Tipped/Drip"},
        sound("lady_shout_before_leave", "Voice", play=True)], children=[
        obj("Pivot", (0, 2.3, 0), children=[
            cylinder("Basket", (0, 0.15, 0), (0.5, 0.6, 0.5), (0.6, 0.45, 0.25), solid=False)]),
        obj("Drip", (0, 2.1, 0), children=[
            box("Drop", (0, 0, 0), (0.05, 0.08, 0.05), (0.55, 0.75, 0.95), solid=False, shape="sphere")]),
        splash])
    rose_given = obj("RoseGiven", active=False, comps=[{"type": "EnableRose"}])
    rosie_rose = box("Rose", (0.25, 1.05, 0.3), (0.06, 0.06, 0.06), (0.85, 0.1, 0.2), solid=False, shape="sphere")
    rosie_rose["active"] = False
    rosie = secondary_character(L, "Rosie", ROSIE, (9.4, 0, -10.2), ["R0"], tag="Assistant")
    rosie["children"][0]["children"].append(rosie_rose)
    rosie["components"] += [
        {"type": "GiveRose", "enabled": False, "Rose": L + "/Rosie/Model/Rose", "thankYouVoice": L + "/Rosie/Thanks"}]
    rosie["children"].append(voice("Thanks", "voice_mom_mutter_2"))
    grandpa = secondary_character(L, "Grandpa", GRANDPA, (13.9, 0, -8.2), ["D0"])
    grandpa["children"] += [obj("Snore", (0, 1.2, 0), comps=[sound("snoring", "Voice", play=True, loop=True)]),
                            voice("Wakes", "voice_mutter_2")]
    return [
        table, throne,
        spot("ThroneSpot", (throne_at[0] - 0.9, 0, throne_at[2]), "ThronePlacement",
             {"DependencyObjectId": 72, "pin": L + "/ThroneSpot/Thorns", "objCol": L + "/ThroneSpot"},
             [dict(cushion, position=[0.9, 0, 0])], size=(1.2, 2, 1.2)),
        pickup(L, "RoseStem", (13.2, 0, -1.0), 72,
               box("Stem", (0, 0.95, 0.6), (0.04, 0.3, 0.04), (0.3, 0.55, 0.2), solid=False)),
        pickup(L, "Bucket", (-15.6, 0, -10.2), 71,
               cylinder("Pail", (0, 0.2, -0.5), (0.35, 0.7, 0.35), (0.55, 0.6, 0.65), solid=False)),
        spot("DoorBucket", (0, 0, 1.4), "WaterTrap",
             {"DependencyObjectId": 71, "pin": L + "/DoorBucket/Soaked", "objCol": L + "/DoorBucket",
              "barrePosition": L + "/MainDoor", "runPosition": L + "/DoorBucket/Run"},
             [dict(soaked, position=[0, 0, -0.6]), obj("Run", (-4.0, 0, 1.6))], size=(1.4, 2, 1.2)),
        spot("BasketSpot", (basket_at[0] - 1.2, 0, basket_at[2]), "WaterBasketTrap",
             {"DependencyObjectId": 0, "pin": L + "/BasketSpot/Tipped", "objCol": L + "/BasketSpot"},
             [dict(tipped, position=[1.2, 0, 0])], size=(1.2, 2, 1.2)),
        # Penelope calls the others over when tapped; Rosie sits with her tea; a guest strolls.
        secondary_character(L, "Penelope", PENELOPE, (9.4, 0, -7.6), ["P0"], tag="Penelope"),
        guest_point("P0", (9.6, 0, -8.0), 135, 0, "SIT_TALK"), party_chair("ChairP", (9.6, 0, -8.0), 135),
        rosie, guest_point("R0", (9.6, 0, -9.9), 45, 0, "SIT_LAUGH"), party_chair("ChairR", (9.6, 0, -9.9), 45),
        # the old gentleman asleep in his deck chair the whole party, snoring
        deck_chair((13.9, 0, -8.7)), grandpa, guest_point("D0", (13.9, 0, -8.7), -60, 0, "SIT"),
        secondary_character(L, "Guest", GUEST, (6.0, 0, -12.0), ["S0", "S1"]),
        guest_point("S0", (6.0, 0, -12.5), 90, 6, "STAND_LAUGHT"),
        guest_point("S1", (12.5, 0, -12.5), 0, 6, "IDLE"),
        obj("GuestSpare", comps=[{"type": "WayPointNPC", "Navmesh_speed": 2.0, "Animation_toReach_WayPoint": "WALK"}]),
        # the sunflower by the path turns its face after the child, upright on its stem
        obj("Sunflower", (-1.4, 0, -6.5), children=[
            cylinder("Stem", (0, 0.6, 0), (0.05, 2.4, 0.05), (0.3, 0.55, 0.2), solid=False),
            obj("Head", (0, 1.25, 0), comps=[{"type": "LookInOneDirection", "targetToLook": "Player/PlayerCam"}],
                children=[cylinder("Petals", (0, 0, 0.04), (0.4, 0.8, 0.04), (0.98, 0.8, 0.1), solid=False,
                                   rot=(90, 0, 0)),
                          cylinder("Seeds", (0, 0, 0.07), (0.2, 0.4, 0.03), (0.4, 0.25, 0.1), solid=False,
                                   rot=(90, 0, 0))])]),
        pickup(L, "Flower", (-2.4, 0, -3.7), 73,
               box("Rose", (0, 0.6, -0.6), (0.08, 0.08, 0.08), (0.85, 0.1, 0.2), solid=False, shape="sphere")),
        obj("RoseSpot", (9.4, 0, -11.2), comps=[volume((1.4, 2, 1.4)), {
            "type": "ToolPlacer", "DependencyObjectId": 73, "interactionBtn": USE_BUTTON,
            "mObject": L + "/RoseSpot/RoseGiven", "objCol": L + "/RoseSpot", "showLevelComplete": False}],
            children=[rose_given]),
    ]


def with_bucket_over_main_door(template):
    """The level's main door with the bucket the water trap shows over it."""
    for child in template["children"]:
        if child["name"] == "MainDoor":
            doorway = [c for c in child["children"] if c["name"] == "Doorway"][0]
            doorway.setdefault("children", []).insert(0, obj("Over", children=[obj("BucketOverDoor", active=False, children=[
                cylinder("Bucket", (0, 2.3, -0.4), (0.35, 0.7, 0.35), (0.55, 0.6, 0.65), solid=False)])]))
    return template


def add(a, b, sign=1):
    return tuple(a[i] + sign * b[i] for i in range(3))


# Where the cookie swap moves the plate's cookies, in the space of the object holding them.
FRESH_AWAY = (16.2, 2.45, 5.151)
ROTTEN_ON_PLATE = (17.361, 2.345, 5.247)


def tea_time_mission(level):
    """Her afternoon in the kitchen and the living room. Burnt cookies from the bin go in place of
    the fresh ones on the kitchen table; the hammer from the shed breaks the living room's air
    conditioner, which makes her furious; the mouse trap from the pantry goes into her chocolate
    jar on the dining room's sideboard."""
    L = level
    plate = (-5.0, 0.8, 8.4)
    frame = add(plate, ROTTEN_ON_PLATE, -1)   # the cookies' holder: the swap's spots land at the table
    biscuit = (0.85, 0.65, 0.35)
    burnt = (0.25, 0.16, 0.1)

    def cookies(name, colour, at, active=True, comps=(), children=()):
        return obj(name, at, active=active, comps=list(comps), children=[
            cylinder("Cookie%d" % i, (0.08 * i - 0.08, 0.02 * (i % 2), 0.04 * (i % 2)), (0.09, 0.05, 0.09), colour,
                solid=False) for i in range(3)] + list(children))
    fresh = cookies("Fresh", biscuit, ROTTEN_ON_PLATE)
    rotten = cookies("Burnt", burnt, FRESH_AWAY, active=False, comps=[
        volume((1.8, 2, 1.8), center=(0, 0.2, 0)), reaction_point(anim="Cooking"),
        {"type": "LevelEnd", "dialogue": L + "/CookieFrame/Burnt/Line", "time": 10}],
        children=[voice("Line", "lady_shout_before_leave", (0, 0.8, 0))])
    # the air conditioner on the living room's south wall, under the east window
    ac = obj("AirConditioner", (6.6, 2.2, 0.25), children=[
        box("Unit", (0, 0, 0), (1.0, 0.32, 0.24), (0.93, 0.94, 0.95), solid=False),
        box("Vent", (0, -0.12, 0.125), (0.85, 0.04, 0.01), (0.6, 0.62, 0.65), solid=False)])
    broken = obj("BrokenAC", (6.6, 0, 1.0), active=False, comps=[
        volume((1.6, 2, 1.6)), reaction_point(anim="StormAround"),
        {"type": "VandalizeReaction", "vandalizeReact": L + "/BrokenAC/Crash", "dialogue": L + "/BrokenAC/Line"},
        {"type": "AngryAnimation", "enabled": False}], children=[
        box("Hanging", (0, 1.95, -0.6), (1.0, 0.32, 0.24), (0.9, 0.9, 0.9), solid=False, rot=(0, 0, 25)),
        box("Bits", (0.3, 0.03, -0.4), (0.3, 0.05, 0.2), (0.6, 0.62, 0.65), solid=False, rot=(0, 30, 0)),
        obj("Crash", (0, 2, -0.6), comps=[sound("pool_break")]), voice("Line", "lady_shout_in_fear"),
        # the crash sends her running to it, and she stops short where the pieces lie
        obj("Run", comps=[{"type": "VandalizeRun"}]),
        obj("Stop", (0, 0, 0.6), comps=[volume((2.2, 2, 1.0)), {"type": "VandalizeAnimationChange"}])])
    jar_at = (5.9, 0.95, 11.65)
    trap = obj("MouseTrap", (0, 0, 0), active=False, comps=[
        volume((1.6, 2, 1.4)), reaction_point(anim="PickingChocolate"),
        {"type": "OnMouseTrap", "dialogue": L + "/JarSpot/MouseTrap/Line"}], children=[
        box("Trap", (0.6, 0.98, 0.65), (0.14, 0.02, 0.08), (0.7, 0.5, 0.3), solid=False),
        voice("Line", "lady_mouse_trap_after")])
    # Her tea bottle on the west counter: mixed with the hair dye the child pours in (the pour drips
    # into it), it draws her to drink; she sets the cup down, her hair turns pink as she drinks,
    # she shrieks and runs to the hall mirror, and a while later runs about.
    bottle_at = (-6.6, 0, 10.8)
    mixing = L + "/BottleSpot"
    # the inner volume at the counter itself: she has stepped into the drink's own volume first
    dye = obj("Dye", (0, 0, 0), comps=[volume((1.0, 2, 1.0)), {
        "type": "ChangeHairColorClass", "target": L + "/DyeMirror", "ladyDialogue": mixing + "/Mixed/Dye"}, sound(
            "lady_scream", "Voice")])
    drink = obj("Mixed", (0, 0, 0), active=False, comps=[
        volume((1.6, 2, 1.6)), reaction_point(anim="IDLE"),
        {"type": "BottleSwaping", "Cup": mixing + "/Cup"}, sound("lady_shout_before_leave", "Voice", play=True)],
        children=[dye])
    pour = obj("Vinegar", (0, 1.25, 0.55), comps=[
        {"type": "Animator", "controller": "Pour", "enabled": False},
        {"type": "DropScript", "enabled": False, "drop": mixing + "/Vinegar/Drip"}], children=[
        cylinder("Flask", (0, 0, 0), (0.1, 0.44, 0.1), (0.8, 0.85, 0.6), solid=False, rot=(0, 0, 60)),
        obj("Drip", (0, 0, 0), active=False, children=[
            box("Drop", (0, 0, 0), (0.04, 0.06, 0.04), (0.8, 0.85, 0.6), solid=False, shape="sphere")])])
    # the parlour's armchair, where she sits after her baking: a pin on the seat meets her hip
    # Once it lies on the seat the HUD offers to push it in deep (the PUSH button and its ring).
    pin_on_seat = obj("PinOnSeat", (0, 0, 0), active=False, comps=[
        dict(volume((0.8, 0.6, 0.8), center=(0, 0.85, 0)), triggerLayer=PELVIS_LAYER), {"type": "PinReaction"}],
        children=[
        box("Pin", (0, 0.5, 0), (0.06, 0.06, 0.06), (0.9, 0.1, 0.1), solid=False, shape="sphere"),
        obj("Point", (0, 0.5, 0), tag="pinObject", comps=[
            {"type": "SphereCollider", "isTrigger": True, "isKinematic": True, "radius": 0.05}])])
    # the pin on the seat and the floor the child stands on to place it
    pin_check = obj("PinCheck", comps=[volume((3.0, 2, 2.6), center=(0.5, 1, 0.45)), {"type": "DetectPinObject"}])
    return [
        obj("BottleSpot", bottle_at, comps=[
            volume((1.4, 2, 1.4)),
            {"type": "BottleMixing", "interactionBtn": USE_BUTTON, "anim": mixing + "/Vinegar",
             "bottle": mixing + "/Vinegar", "leftBottle": mixing + "/Vinegar/Flask", "enemyEnabledCollider": mixing + "/Mixed",
             "mObject": mixing + "/Vinegar", "objCol": mixing}], children=[
            cylinder("Cup", (0.3, 0.95, 0.65), (0.09, 0.2, 0.09), (0.95, 0.95, 0.92), solid=False),
            pour, drink]),
        # the hall, by the main door, where she runs with her pink hair
        obj("DyeMirror", (0.8, 0, 2.6), active=False),
        obj("ArmchairPin", (-6.6, 0, 1.2), children=[pin_on_seat, pin_check]),
        spot("ArmchairSpot", (-5.5, 0, 2.1), "ChairWithPin", {"DependencyObjectId": 84,
                                                             "pin": L + "/ArmchairPin/PinOnSeat",
                                                             "objCol": L + "/ArmchairSpot"}, [], size=(1.6, 2, 1.6)),
        pickup(L, "PinBox", (-7.0, 0, 4.3), 84,
               box("Box", (0, 1.0, 0.35), (0.12, 0.04, 0.08), (0.85, 0.2, 0.25), solid=False)),
        # a doorbell camera by the main door turns after the child; stepping back onto the porch
        # once she has been pranked brings her to the hall at once
        obj("PorchCamera", (0.9, 2.3, -0.2), comps=[{"type": "LookToTarget", "targetToLook": "Player/PlayerCam"}],
            children=[box("Body", (0, 0, 0.08), (0.12, 0.1, 0.2), (0.2, 0.2, 0.22), solid=False),
                      box("Lens", (0, 0, 0.19), (0.06, 0.06, 0.02), (0.1, 0.3, 0.5), solid=False, shape="sphere",
                          emissive=(0.1, 0.2, 0.4))]),
        obj("Shortcut", (0, 0, -1.4), comps=[volume((1.8, 2, 1.2)), {"type": "BossReposition"}]),
        obj("HallSpot", (0, 0, 1.6), tag="EnemyRedirectPos"),
        obj("CookieFrame", frame, children=[fresh, rotten]),
        spot("CookieSpot", (-5.0, 0, 7.2), "CookiePlacement",
             {"DependencyObjectId": 81, "freshCookies": L + "/CookieFrame/Fresh",
              "rottenCookies": L + "/CookieFrame/Burnt", "objCol": L + "/CookieSpot"}, [], size=(1.4, 2, 1.2)),
        pickup(L, "BurntCookies", (-3.6, 0, 7.2), 81,
               box("Bag", (0, 0.2, 0.5), (0.3, 0.35, 0.25), (0.3, 0.3, 0.32), solid=False)),
        ac, broken,
        spot("ACSpot", (6.6, 0, 1.0), "BreakAC", {"DependencyObjectId": 82, "AC": L + "/AirConditioner",
                                                 "BrokenAC": L + "/BrokenAC", "objCol": L + "/ACSpot"}, []),
        pickup(L, "Hammer", (-16.4, 0, -11.6), 82,
               box("Head", (0, 0.2, -0.5), (0.25, 0.08, 0.08), (0.5, 0.5, 0.55), solid=False)),
        cylinder("ChocolateJar", jar_at, (0.2, 0.5, 0.2), (0.75, 0.85, 0.9), solid=False),
        pickup(L, "TrapBox", (-6.9, 0, 6.2), 83,
               box("Box", (0, 0.3, 0), (0.2, 0.04, 0.1), (0.7, 0.5, 0.3), solid=False)),
        # the dining room's east window has the house's curtain to hide behind (bramble_house.py)
        obj("JarSpot", (5.3, 0, 11.0), comps=[volume((1.6, 2, 1.4)), {
            "type": "ToolPlacer", "DependencyObjectId": 83, "interactionBtn": USE_BUTTON,
            "mObject": L + "/JarSpot/MouseTrap", "objCol": L + "/JarSpot", "showLevelComplete": False}],
            children=[trap]),
    ]


def party_chair(name, at, yaw):
    """A guest's garden chair at the tea table, turned the way its guest sits."""
    white = (0.92, 0.92, 0.9)
    return obj(name, at, (0, yaw, 0), children=[
        box("Seat", (0, 0.44, 0), (0.46, 0.05, 0.46), white, solid=False),
        box("Back", (0, 0.78, -0.24), (0.46, 0.6, 0.05), white, solid=False),
        box("Legs", (0, 0.21, 0), (0.4, 0.42, 0.4), (0.8, 0.8, 0.78), solid=False)])


def deck_chair(at):
    canvas, frame = (0.25, 0.45, 0.7), (0.6, 0.45, 0.3)
    return obj("DeckChair", at, (0, -60, 0), children=[
        box("Seat", (0, 0.44, 0.05), (0.55, 0.05, 0.55), canvas, solid=False),
        box("Back", (0, 0.75, -0.3), (0.55, 0.7, 0.05), canvas, solid=False, rot=(-15, 0, 0)),
        box("FrameL", (-0.29, 0.3, 0), (0.04, 0.6, 0.7), frame, solid=False),
        box("FrameR", (0.29, 0.3, 0), (0.04, 0.6, 0.7), frame, solid=False)])


GRANDPA = {"height": 0.98, "width": 0.44, "shirt": (0.45, 0.5, 0.4), "legs": (0.35, 0.3, 0.25),
           "hair": (0.85, 0.85, 0.85), "belt": (0.3, 0.2, 0.1), "bald": True,
           "head_extra": bald((0.9, 0.9, 0.9)) + [
               rounded("Moustache", (0, 0.083, 0.122), (0.13, 0.04, 0.035), (0.92, 0.92, 0.92))]}
PENELOPE = {"height": 0.95, "width": 0.38, "shirt": (0.55, 0.35, 0.75), "skirt": (0.4, 0.25, 0.6),
            "legs": (0.93, 0.78, 0.66), "hair": (0.85, 0.8, 0.75), "bare_arms": True,
            "head_extra": [rounded("Bun", (0, 0.32, -0.04), (0.15, 0.13, 0.15), (0.85, 0.8, 0.75), "sphere")]}
ROSIE = {"height": 0.93, "width": 0.38, "shirt": (0.95, 0.75, 0.3), "skirt": (0.8, 0.55, 0.2),
         "legs": (0.93, 0.78, 0.66), "hair": (0.5, 0.3, 0.15), "bare_arms": True,
         "head_extra": [rounded("Bunch" + side, (x, 0.14, -0.04), (0.08, 0.2, 0.08), (0.5, 0.3, 0.15))
                        for side, x in (("L", -0.155), ("R", 0.155))]}
GUEST = {"height": 1.02, "width": 0.44, "shirt": (0.3, 0.35, 0.45), "legs": (0.2, 0.2, 0.25),
         "hair": (0.25, 0.2, 0.15), "belt": (0.2, 0.15, 0.1), "head_extra": bow_tie((0.75, 0.15, 0.2))}


# The levels, as episode2.level_template takes them. Her route: (spot, wait, animation).
LEVELS = [
    # The oil: she cooks, watches television and dusts the dining room, crossing the hall each time.
    dict(start="gate", neighbor_start="hall_north",
         route=[("kitchen_stove", 10, "Cooking"), ("hall_mid", 0, "IDLE"), ("living_tv", 8, "IDLE"),
                ("hall_mid", 0, "IDLE"), ("dining_sideboard", 10, "Dusting"), ("hall_north", 0, "IDLE")],
         mission=oil_mission, flight=["flowers_east", "front_path"]),
    # The tea party: she cooks in the kitchen and carries the tea out to her guests by the bird
    # bath, in and out of the main door.
    dict(start="gate", neighbor_start="hall_north",
         route=[("kitchen_stove", 10, "Cooking"), ("hall_south", 0, "IDLE"), ("bird_bath", 12, "IDLE"),
                ("porch", 0, "IDLE")],
         mission=party_mission, flight=["bird_bath", "front_path"], post=with_bucket_over_main_door),
    # Tea time: she naps in front of the television, bakes in the kitchen and tidies the dining
    # room's sideboard.
    dict(start="gate", neighbor_start="hall_mid",
         route=[("living_tv", 12, "DozingInChair"), ("hall_mid", 0, "IDLE"), ("kitchen_table", 10, "Cooking"),
                ("parlour_chair", 8, "Sit"), ("hall_north", 0, "IDLE"), ("dining_sideboard", 8, "Dusting"),
                ("hall_mid", 0, "IDLE")],
         mission=tea_time_mission, flight=["kitchen_table", "front_path"]),
]


def explore_mission(level):
    """Every prank of the later levels at once (the guests' spare waypoint is shared)."""
    seen, out = set(), []
    for mission in (oil_mission, party_mission, tea_time_mission):
        for child in mission(level):
            if child["name"] not in seen:
                seen.add(child["name"])
                out.append(child)
    return out


def explore_level(number):
    """The free-exploration level: every prank of the later levels out at once, to be set in any
    order. The spawner builds it for exploring; when the opening flight lands she stands watching
    her hall until a prank calls her."""
    plan = dict(start="gate", neighbor_start="hall_mid", route=[("hall_north", 600, "IDLE")],
                mission=explore_mission, flight=["dining_sideboard", "front_path"])
    template = with_bucket_over_main_door(level_template(number, plan))
    template["components"].append({"type": "ExploreLevelData", "PlayerStartPosition": template["name"] + "/Start"})
    return template


def levels():
    """Episode 2's levels from level 6 on, in play order; the last one is for exploring."""
    out = []
    for i, plan in enumerate(LEVELS):
        template = level_template(FIRST_LEVEL + i, plan)
        out.append(plan["post"](template) if "post" in plan else template)
    return out + [explore_level(FIRST_LEVEL + len(LEVELS))]


def pour_animator():
    """The flask's pour: tipped, it lets its drop fall."""
    return {"states": [{"name": "Pour", "pose": "idle", "duration": 1.0, "loop": False,
                        "events": [{"time": 0.2, "op": "DropFalling"}]}]}


def animators():
    return {"animators/Guest.json": guest_animator(), "animators/Pour.json": pour_animator()}
