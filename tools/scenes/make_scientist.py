#!/usr/bin/env python3
"""Writes the crazy scientist's lab, the scene "CrazyScientistGamePlay": assets/scenes/
CrazyScientistGamePlay.json, its lightmap, the scientist's prefab and his animator. The lab is
built from the house library of tools/house (walls and openings, furniture, people, materials,
the HUD and the light bake), like the houses of "GamePlay".

    python3 tools/scenes/make_scientist.py          # write every file
    python3 tools/scenes/make_scientist.py --check  # exit 1 if a written file differs

Plan (x east, z north, one storey; the child comes in by the south door):

    z 1..7    back room: the scientist's drafting table (east) with his blueprints, looking down
              the room, the skull on the shelf (west), his notebook on the side table, a cupboard
    z -7..1   main lab: the experiment machine (west) under the air conditioner, the tesla coil,
              the brain jar on the east bench, the terminal on the east wall, the crystal orb,
              the light switch by the door, a locker to hide in

The scientist works at his drafting table, then at the machine, and back: the back room's things
can only be taken while he is at the machine, the flask by the machine only while he is at his
table.
"""
import copy
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
HOUSE = os.path.join(os.path.dirname(HERE), "house")
sys.path.insert(0, HOUSE)

import with_numpy  # noqa: F401,E402  (the light bake's)

from cinematics import opening_flight  # noqa: E402
from furniture import furniture_prefabs  # noqa: E402
from house import DOOR_H, INNER_T, WALL_T, furniture, hide_spot, point_light, wall  # noqa: E402
from hud import hud_canvas, round_button  # noqa: E402
from hud_views import scene_objects as hud_view_objects  # noqa: E402
from lightbake import LIGHT_RANGE, bake  # noqa: E402
from make_house import sound_objects, write_outputs  # noqa: E402
from materials import TEXTURES, dress  # noqa: E402
from people import adult, adult_animator, child_rig, rounded, spatial  # noqa: E402
from hud_layout import region_rect  # noqa: E402
from scene import box, cylinder, image, obj, stretch, text, trigger, ui  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets")
SCENE = "CrazyScientistGamePlay"
LIGHTMAP = SCENE + "_lightmap.png"
H = "Canvas/HUD/"

X0, X1, Z0, Z1, ZMID = -9.0, 9.0, -7.0, 7.0, 1.0   # the lab's walls; the back room's wall at ZMID
HEIGHT = 3.0
LAB_WALL = (0.78, 0.84, 0.82)
LAB_FLOOR = (0.42, 0.46, 0.5)
STEEL = (0.55, 0.58, 0.62)
GLOW_GREEN = (0.35, 1.0, 0.45)
GLOW_BLUE = (0.4, 0.7, 1.0)
TERMINAL_KEY = 90          # the code the terminal takes once every object is found
START = (0.0, 0, -6.0)  # the child, just inside the south door, looking north

# The scientist's round: where he works, how long, facing which way.
# Each leaves room for the picture-in-picture camera, 2 m before his face.
STATIONS = {"Desk": ((5.6, 0, 4.0), -90, 20), "Machine": ((-5.0, 0, -3.0), -90, 25)}
ROUTE = ["Desk", "Machine"]

# The lab's objects the child finds by walking up to them: name, position of the object, its look.
OBJECTS = {
    "BrainJar": (7.6, -4.5), "TeslaCoil": (2.0, -2.2), "GlowingFlask": (-7.7, -5.2),
    "Skull": (-6.5, 6.4), "Blueprints": (3.9, 4.0),
}
NOTEBOOK = (0.0, 6.1)      # picked up with the HUD's pick button
TERMINAL = (8.7, -0.5)


# ---------------------------------------------------------------------------------------------
# The lab's structure

def structure():
    door = (-0.7, 0.7, 0, DOOR_H)
    pieces = [box("Floor", (0, -0.1, 0), (X1 - X0, 0.2, Z1 - Z0), LAB_FLOOR),
              box("Ceiling", (0, HEIGHT + 0.1, 0), (X1 - X0, 0.2, Z1 - Z0), (0.9, 0.92, 0.92))]
    pieces += wall("SouthWall", "x", Z0, X0, X1, 0, HEIGHT, WALL_T, LAB_WALL, [door])
    pieces += wall("NorthWall", "x", Z1, X0, X1, 0, HEIGHT, WALL_T, LAB_WALL)
    pieces += wall("WestWall", "z", X0, Z0, Z1, 0, HEIGHT, WALL_T, LAB_WALL)
    pieces += wall("EastWall", "z", X1, Z0, Z1, 0, HEIGHT, WALL_T, LAB_WALL)
    # The back room's wall, open in the middle (no leaf: the scientist walks through it twice a round).
    pieces += wall("BackRoomWall", "x", ZMID, X0, X1, 0, HEIGHT, INNER_T, LAB_WALL, [(-0.8, 0.8, 0, DOOR_H)])
    # The corridor the child came along, behind the south door.
    pieces += [box("CorridorFloor", (0, -0.1, Z0 - 1.5), (2.2, 0.2, 3.0), LAB_FLOOR),
               box("CorridorCeiling", (0, HEIGHT + 0.1, Z0 - 1.5), (2.2, 0.2, 3.0), (0.9, 0.92, 0.92))]
    pieces += wall("CorridorWallW", "z", -1.1, Z0 - 3.0, Z0, 0, HEIGHT, WALL_T, LAB_WALL)
    pieces += wall("CorridorWallE", "z", 1.1, Z0 - 3.0, Z0, 0, HEIGHT, WALL_T, LAB_WALL)
    pieces += wall("CorridorEnd", "x", Z0 - 3.0, -1.1, 1.1, 0, HEIGHT, WALL_T, (0.35, 0.38, 0.4))
    # Hazard stripes on the floor of the machine's corner.
    pieces.append(box("HazardZone", (-6.9, 0.005, -3.0), (3.8, 0.01, 4.6), (0.85, 0.7, 0.15), solid=False,
                      shadows=False))
    return pieces


def machine():
    """The experiment: a steel cabinet with glass tubes of bubbling green, dials and cables."""
    x, z = -8.2, -3.0
    kids = [box("Cabinet", (x, 1.2, z), (1.3, 2.4, 2.2), STEEL),
            box("Panel", (x + 0.66, 1.3, z), (0.04, 0.9, 1.6), (0.15, 0.17, 0.2), solid=False)]
    for i, dz in enumerate((-0.6, 0.0, 0.6)):
        kids.append(cylinder("Tube%d" % i, (x + 0.7, 1.0, z + dz), (0.3, 1.4, 0.3), GLOW_GREEN, solid=False,
                             emissive=(0.2, 0.8, 0.3), shadows=False))
        kids.append(box("Dial%d" % i, (x + 0.69, 2.0, z + dz), (0.02, 0.2, 0.2), (0.95, 0.3, 0.2), solid=False,
                        shape="sphere", emissive=(0.6, 0.1, 0.05), shadows=False))
    kids.append(box("Cable", (-7.0, 0.03, z + 1.4), (1.8, 0.06, 0.12), (0.1, 0.1, 0.1), solid=False))
    kids.append(point_light("Glow", (x + 1.2, 1.4, z), color=(0.5, 1.0, 0.55), intensity=0.9, rng=5, lamp=False))
    return obj("Machine", children=kids)


def air_conditioner():
    """The unit on the west wall above the machine; it sags once the experiment overloads."""
    unit = obj("Unit", (-8.65, 2.55, -1.2), children=[
        box("Body", (0, 0, 0), (0.45, 0.5, 1.2), (0.92, 0.93, 0.95), solid=False),
        box("Vent", (0.23, -0.12, 0), (0.02, 0.12, 1.0), (0.3, 0.32, 0.35), solid=False)])
    return obj("AC", children=[unit, obj("Break", active=False, comps=[{"type": "ACBreak", "AC": "Lab/AC/Unit"}])])


def bench(name, pos, yaw):
    return furniture("Counter", name, (pos[0], 0, pos[1]), yaw)


def furnishing():
    return obj("Furniture", children=[
        bench("EastBench", (8.4, -4.5), -90), bench("EastBench2", (8.4, -3.0), -90),
        bench("FlaskBench", (-7.7, -5.9), 0),
        # He works at the drafting table with his blueprints, looking down the back room.
        furniture("Desk", "DraftingTable", (3.9, 0, 4.0), 90),
        furniture("Desk", "ScientistDesk", (8.3, 0, 4.0), -90),
        furniture("Bookshelf", "SpecimenShelf", (-6.5, 0, 6.7), 180),
        furniture("CoffeeTable", "SideTable", (0.0, 0, 6.2), 0),
        furniture("Fridge", "SpecimenFridge", (-2.8, 0, 6.5), 180),
        furniture("Crate", "Crates", (3.0, 0, 6.2), 10),
        furniture("Wardrobe", "Locker", (-3.0, 0, -6.5), 0),
        furniture("Cupboard", "BackCupboard", (-8.5, 0, 3.2), 90),
        furniture("Plant", "Fern", (8.3, 0, 6.4), 0),
    ])


def lab_object(name, x, z):
    """A lab object on its bench or shelf, its glowing marker, and the volume that counts it."""
    y = {"Skull": 1.1, "Blueprints": 0.78, "TeslaCoil": 0.0, "GlowingFlask": 0.93, "BrainJar": 0.93}[name]
    looks = {
        "BrainJar": [cylinder("Jar", (0, 0.2, 0), (0.3, 0.4, 0.3), (0.6, 0.8, 0.85), solid=False),
                     box("Brain", (0, 0.2, 0), (0.2, 0.17, 0.22), (0.95, 0.6, 0.65), solid=False, shape="sphere")],
        "TeslaCoil": [cylinder("Base", (0, 0.15, 0), (0.6, 0.3, 0.6), (0.2, 0.2, 0.22)),
                      cylinder("Coil", (0, 0.95, 0), (0.25, 1.3, 0.25), (0.75, 0.45, 0.2), solid=False),
                      box("Orb", (0, 1.7, 0), (0.45, 0.45, 0.45), (0.7, 0.8, 1.0), solid=False, shape="sphere",
                          emissive=(0.3, 0.45, 0.9))],
        "GlowingFlask": [box("Flask", (0, 0.13, 0), (0.22, 0.26, 0.22), GLOW_GREEN, solid=False, shape="sphere",
                             emissive=(0.2, 0.7, 0.25)),
                         cylinder("Neck", (0, 0.32, 0), (0.07, 0.16, 0.07), (0.7, 0.9, 0.8), solid=False)],
        "Skull": [box("Head", (0, 0.12, 0), (0.22, 0.24, 0.26), (0.95, 0.93, 0.86), solid=False, shape="sphere"),
                  box("Jaw", (0, 0.02, 0.04), (0.14, 0.06, 0.14), (0.92, 0.9, 0.82), solid=False)],
        "Blueprints": [box("Sheet", (0, 0.01, 0), (0.7, 0.02, 0.5), (0.2, 0.4, 0.8), solid=False),
                       cylinder("Roll", (0.3, 0.05, 0.2), (0.08, 0.5, 0.08), (0.25, 0.45, 0.85), solid=False,
                                rot=(90, 0, 0))],
    }[name]
    marker = obj("Marker", (0, 0.7 if name != "TeslaCoil" else 2.2, 0), comps=[
        {"type": "MeshRenderer", "mesh": "sphere", "material": {"color": [1, 0.9, 0.3], "emissive": [0.9, 0.75, 0.2]},
         "castShadows": False}, {"type": "Rotate", "rotateAngle": [0, 120, 0]}], scale=(0.12, 0.12, 0.12))
    return obj(name, (x, y, z), children=looks + [marker, obj("Count", (0, 0.9 - y, 0), comps=[
        {"type": "BoxCollider", "isTrigger": True, "size": [2.6, 1.8, 2.6]},
        {"type": "ObjectInteraction", "marker": "Lab/Objects/%s/Marker" % name},
        {"type": "AudioSource", "clip": "pickup", "group": "Effects"}])])


def notebook():
    """The scientist's notebook: the one object picked up (the HUD's pick button), so it carries
    the "Collectable" tag, inside a "SearchingObject" volume that shows the button."""
    x, z = NOTEBOOK
    return obj("Notebook", (x, 0.47, z), tag="Collectable", children=[
        box("Cover", (0, 0.02, 0), (0.3, 0.04, 0.4), (0.55, 0.15, 0.15), solid=False),
        box("Pages", (0.01, 0.045, 0), (0.27, 0.01, 0.37), (0.97, 0.95, 0.88), solid=False)]), \
        trigger("NotebookSearch", (x, 0.9, z - 0.5), (2.4, 1.8, 2.4), "SearchingObject")


def objects():
    book, search = notebook()
    return obj("Objects", children=[lab_object(n, *pos) for n, pos in OBJECTS.items()] + [book, search])


def terminal():
    x, z = TERMINAL
    use = H + "Items/UsePanel/UseButton"
    return obj("Terminal", (x, 0, z), (0, -90, 0), children=[
        box("Stand", (0, 0.55, 0), (0.9, 1.1, 0.45), STEEL),
        box("Screen", (0, 1.35, 0.1), (0.8, 0.5, 0.05), (0.05, 0.1, 0.08), solid=False, rot=(-15, 0, 0),
            emissive=(0.05, 0.35, 0.15)),
        box("Keys", (0, 1.12, 0.22), (0.7, 0.04, 0.25), (0.2, 0.2, 0.22), solid=False),
        # Shown once every object is found: the screen lights up for the code.
        obj("Ready", active=False, children=[
            box("ReadyScreen", (0, 1.35, 0.13), (0.76, 0.46, 0.02), GLOW_GREEN, solid=False, rot=(-15, 0, 0),
                emissive=(0.25, 0.9, 0.35), shadows=False)]),
        obj("Console", (0, 0.9, 0.9), comps=[
            {"type": "BoxCollider", "isTrigger": True, "size": [2.0, 1.8, 1.8]},
            {"type": "ControlTerminal", "DependencyObjectId": TERMINAL_KEY, "interactionBtn": use}])])


def light_switch():
    return obj("LightSwitch", (1.3, 1.25, Z0 + 0.12), children=[
        box("Plate", (0, 0, 0), (0.16, 0.24, 0.03), (0.95, 0.95, 0.92), solid=False),
        obj("Panel", (0, 0, 0.02), (-38, 0, 0), children=[
            box("Toggle", (0, 0, 0.02), (0.05, 0.1, 0.04), (0.3, 0.3, 0.32), solid=False)]),
        obj("Reach", (0, -0.25, 0.7), comps=[
            {"type": "BoxCollider", "isTrigger": True, "size": [1.4, 1.8, 1.4]},
            {"type": "LightInteraction", "lights": "Lab/Lights/MainLab", "panel": "Lab/LightSwitch/Panel",
             "interactionBtn": H + "Items/LightButton"}])])


def magic_orb():
    return obj("CrystalOrb", (4.2, 0, -5.6), children=[
        cylinder("Pedestal", (0, 0.45, 0), (0.4, 0.9, 0.4), (0.3, 0.25, 0.35)),
        obj("Orb", (0, 1.15, 0), scale=(0.4, 0.4, 0.4), comps=[
            {"type": "MeshRenderer", "mesh": "sphere", "material": {"color": [0.7, 0.5, 1.0],
                                                                     "emissive": [0.45, 0.25, 0.8]}},
            {"type": "SphereCollider", "radius": 0.5},
            {"type": "MagicObjectScript", "sparkle": "Lab/CrystalOrb/Sparkle"},
            {"type": "AudioSource", "clip": "pickup", "group": "Effects"}]),
        # A tap makes it flare: sparks round the orb and a violet glow.
        obj("Sparkle", (0, 1.15, 0), active=False, children=[
            box("Spark%d" % i, (0.32 * dx, 0.3 * dy, 0.32 * dz), (0.07, 0.07, 0.07), (1, 0.85, 1), solid=False,
                shape="sphere", emissive=(0.9, 0.7, 1.0), shadows=False)
            for i, (dx, dy, dz) in enumerate([(1, 0.5, 0), (-1, 0.2, 0.3), (0.2, 1, -0.8), (-0.4, -0.3, 1),
                                               (0.7, -0.6, -0.7), (-0.6, 0.8, -0.5)])] + [
            point_light("Glow", (0, 0, 0), color=(0.75, 0.5, 1.0), intensity=1.2, rng=4, lamp=False)])])


def lights():
    main = [point_light("Lamp%d" % i, (x, HEIGHT - 0.35, z), color=(0.9, 0.97, 1.0), intensity=1.1, rng=9)
            for i, (x, z) in enumerate([(-4.5, -3.0), (4.5, -3.0)])]
    back = [point_light("Lamp%d" % i, (x, HEIGHT - 0.35, 4.0), color=(1.0, 0.92, 0.8), intensity=1.0, rng=8)
            for i, x in enumerate((-4.5, 4.5))]
    return obj("Lights", children=[obj("MainLab", children=main), obj("BackRoom", children=back)])


def hiding():
    return obj("HideSpots", children=[
        hide_spot("LockerHide", (-3.0, 1.0, -6.3), (1.4, 2.0, 1.1), (-3.0, 0, -6.5)),
        hide_spot("CupboardHide", (-8.2, 1.0, 3.2), (1.2, 2.0, 1.6), (-8.4, 0, 3.2))])


def route():
    def waypoint(name):
        pos, yaw, wait = STATIONS[name]
        return obj(name, pos, (0, yaw, 0), tag="WayPoint", comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1, 2, 1]},
            {"type": "WayPoint", "waitTime": wait, "navAgentSpeed": 1.5, "animationToReachWaypoint": "Walk",
             "animationToPlay": "Work"}])
    return obj("Route", children=[waypoint(n) for n in ROUTE])


# The opening flight, while the assistant tells the mission: from the back room, past the
# scientist at his desk, through the doorway to the child.
FLIGHT_SPOTS = {"back_room": ((-5.0, 0, 3.5), 100), "doorway": ((0.0, 0, 0.0), 180)}


def opening():
    parts = opening_flight("Lab/Opening", 0, FLIGHT_SPOTS, (START, 0), names=["back_room", "doorway"])
    rig = parts[0]
    rig["components"][2]["startAdultsAtEnd"] = False  # the scientist is at work already
    return obj("Opening", children=parts)


def lab():
    # The child cannot be seen until it first steps out of the doorway it came in by.
    safe = trigger("StartSafeZone", (START[0], 1.2, START[2]), (3, 2.4, 3), "DisableSight")
    return obj("Lab", children=[safe, opening(), obj("Structure", children=structure()), machine(), air_conditioner(),
                                furnishing(), objects(), terminal(), light_switch(), magic_orb(), lights(),
                                hiding(), route()])


# ---------------------------------------------------------------------------------------------
# The scientist

VOICE = {"mutters": ["voice_scientist_mutter_1", "voice_scientist_mutter_2", "voice_scientist_mutter_3"],
         "chase": "voice_chase_scientist", "catch": "voice_catch_scientist_1", "steps": "footstep_wood"}


def scientist():
    """A tall man in a white lab coat with wild grey hair and goggles: the adult rig of the
    houses, with his own voice, steps and catch line."""
    coat, grey = (0.96, 0.96, 0.94), (0.82, 0.82, 0.85)
    person = adult("Dad", "DadHead", {
        "height": 1.06, "width": 0.42, "shirt": coat, "legs": (0.25, 0.27, 0.3), "hair": grey,
        "sleeve": coat, "collar": (0.4, 0.6, 0.45),
        "head_extra": [rounded("HairTuftL", (-0.15, 0.24, -0.02), (0.12, 0.12, 0.16), grey, "sphere"),
                       rounded("HairTuftR", (0.15, 0.24, -0.02), (0.12, 0.12, 0.16), grey, "sphere"),
                       rounded("GogglesL", (-0.055, 0.16, 0.14), (0.08, 0.07, 0.02), (0.3, 0.8, 0.6), "sphere"),
                       rounded("GogglesR", (0.055, 0.16, 0.14), (0.08, 0.07, 0.02), (0.3, 0.8, 0.6), "sphere"),
                       rounded("Strap", (0, 0.16, 0.0), (0.29, 0.03, 0.29), (0.2, 0.2, 0.2), "cylinder")]})
    person = copy.deepcopy(person)
    person["name"] = "Scientist"
    for c in person["components"]:
        if c["type"] == "Animator":
            c["controller"] = "Scientist"
        elif c["type"] == "NeighbourController":
            c["bossDialogue"] = "CatchLine"
        elif c["type"] == "RandomSounds":
            c["duringPatroling"] = VOICE["mutters"]
    for child in person["children"]:
        if child["name"] == "Relay":
            child["components"][0]["clip"] = VOICE["chase"]
        elif child["name"] == "Footsteps":
            child["components"][0]["clip"] = VOICE["steps"]
    # The lab coat's tails below the waist.
    body = next(c for c in person["children"] if c["name"] == "Model")["children"][0]
    body["children"].append(rounded("CoatTails", (0, -0.12, 0), (0.46, 0.42, 0.3), coat, "cylinder"))
    person["children"].append(obj("CatchLine", (0, 1.6, 0), comps=[spatial(VOICE["catch"], "Voice")]))
    return person


def scientist_animator():
    """The adults' states, with his work at a station shown as stirring his brews."""
    animator = adult_animator()
    for state in animator["states"]:
        if state["name"] == "Work":
            state["pose"] = "cook"
    return animator


# ---------------------------------------------------------------------------------------------
# The HUD: the houses' HUD with the lab's counter, the pick button and the light switch's button

def child(o, path):
    for name in path.split("/"):
        o = next(c for c in o["children"] if c["name"] == name)
    return o


def lab_cards(hud):
    """The win and fail cards speak of the lab; the fail card's RETRY is the scientist retry
    (LevelFail.LoadScientistGamePlay), and their loading covers tell no episode's mission."""
    for screen, subtitle in (("LevelWin", "You stopped his experiment!"),
                             ("LevelFail", "The scientist caught you! Try again, more quietly.")):
        card = child(hud, screen + "/Card")
        child(card, "Subtitle")["components"][1]["text"] = subtitle
        wait = child(hud, screen + "/Wait")
        wait["components"] = [c for c in wait["components"] if c["type"] != "LevelDescription"]
        child(wait, "Mission")["components"][1]["text"] = "Back into the lab..."
    retry = child(hud, "LevelFail/Card/Buttons/RetryButton")
    button = next(c for c in retry["components"] if c["type"] == "Button")
    button["onClick"][0]["operation"] = "LoadScientistGamePlay"


def lab_hud():
    canvas = hud_canvas()
    hud = canvas["children"][0]
    comp = hud["components"][1]
    comp["pickBtn"] = H + "Items/PickButton"
    lab_cards(hud)
    layer = next(c for c in hud["children"] if c["name"] == "AssistantLayer")
    layer["overrides"]["Panel"]["Assistant"]["briefing"] = BRIEFING
    items = next(c for c in hud["children"] if c["name"] == "Items")
    items["children"] += [
        round_button("PickButton", "use", (0.95, 0.75, 0.45, 0.9), "PICK", active=False,
                     on_click=[("Canvas/HUD", "OnCollect"), ("Canvas/HUD", "HidePickBtn")], label_size=20),
        round_button("LightButton", "hide", (0.98, 0.95, 0.6, 0.9), "LIGHT", active=False,
                     on_click=[("Lab/LightSwitch/Reach", "lightOnOff")], label_size=20)]
    # The count of the lab's objects found, where the door buttons go in the houses (the lab has no doors).
    hud["children"].insert(2, ui("LabCounter", [region_rect("door"), image((0.08, 0.1, 0.16, 0.78),
                                                                            raycastTarget=False)], [
        ui("Text", [stretch(), text("", 20, (1, 0.92, 0.5, 1), bold=True)])]))
    return canvas


BRIEFING = ("Psst! This is the crazy scientist's lab. He hides six secrets in here: walk up to each one and "
            "grab his notebook. Then type the code into his terminal to stop his experiment. He works at his desk "
            "and at his machine, so sneak by while his back is turned!")


def lab_logic():
    hints = ["Find the scientist's 6 secrets: walk up to each one, and pick up his notebook.",
             "All found! Type the code into the terminal by the east wall"]
    return obj("LabMission", comps=[{
        "type": "ScientistLab", "target": len(OBJECTS) + 1, "counterText": H + "LabCounter/Text",
        "counterFormat": "FOUND\n%d / %d",
        "hints": hints, "hintBar": H + "Hint", "terminalKey": TERMINAL_KEY,
        "onAllFound": ["Lab/AC/Break", "Lab/Terminal/Ready"],
        "scientist": "Scientist", "route": ["Lab/Route/" + n for n in ROUTE], "patrolDelay": 0}])


def sounds():
    manager, *rest = sound_objects()
    music = [o for o in rest if o["name"] in ("HouseMusic", "DangerMusic")]
    for o in music:
        if o["name"] == "HouseMusic":
            o["name"] = "LabMusic"
            o["components"][0]["volume"] = 0.35
    return [manager, *music, obj("DangerWatch", comps=[
        {"type": "DangerMusic", "music": "DangerMusic", "adults": ["Scientist"], "Target": "Player"}])]


def manager():
    return obj("Manager", tag="Manager", comps=[{
        "type": "GameManagerScript", "player": "Player", "neighbor": "Scientist/Relay", "camObject": "Player/PlayerCam",
        "HUD": "Canvas/HUD", "insideComponent": H + "Inside", "joyStick": H + "Joystick", "HintMod": H + "Hint",
        "hideBtn": H + "Items/HideButton", "hideBtnLabel": H + "Items/HideButton/Label",
        "HideText": H + "HideMode/Card/Text", "hideMode": H + "HideMode", "bgSound": "LabMusic",
        "bobbing": "Player/PlayerCam"}])


def for_the_scientist(o):
    """The houses' pieces (the child's heartbeat, the HUD, the camera views) name Mom and Dad as
    the adults to watch: in the lab, both are the scientist."""
    for c in o.get("components", []):
        for key, value in c.items():
            if value in ("Mom", "Dad"):
                c[key] = "Scientist"
            elif isinstance(value, list) and any(v in ("Mom", "Dad") for v in value):
                c[key] = sorted({"Scientist" if v in ("Mom", "Dad") else v for v in value})
    for child in o.get("children", []):
        for_the_scientist(child)
    return o


def lab_scene():
    the_lab = lab()
    settings = {"navigation": {"agentRadius": 0.3, "agentHeight": 1.8, "maxClimb": 0.35, "maxSlope": 45},
                "ambientSky": [0.55, 0.62, 0.66], "ambientGround": [0.3, 0.32, 0.34],
                "lightmap": {"file": LIGHTMAP, "range": LIGHT_RANGE}}
    previous = os.path.join(ASSETS, "textures", LIGHTMAP)
    lightmap = bake([the_lab], furniture_prefabs(), settings,
                    open(previous, "rb").read() if os.path.exists(previous) else None)
    dress(the_lab)
    # A lab's floor is tiled, whatever the houses' rooms lay.
    structure_ = next(c for c in the_lab["children"] if c["name"] == "Structure")
    floor = next(p for p in structure_["children"] if p["name"] == "Floor")
    texture, _, tiling = TEXTURES["tiles"]
    floor["components"][0]["material"].update(texture=texture, tiling=tiling)
    pos, yaw = STATIONS[ROUTE[0]][0], STATIONS[ROUTE[0]][1]
    child = child_rig(START)
    objects_ = [the_lab, for_the_scientist(child), obj("Scientist", pos, (0, yaw, 0), prefab="Scientist"),
                for_the_scientist(lab_hud()), *[for_the_scientist(o) for o in hud_view_objects()], *sounds(),
                obj("Adds", comps=[{"type": "Adds"}]), manager(), lab_logic()]
    return {"settings": settings, "objects": objects_}, lightmap


def outputs():
    scene, lightmap = lab_scene()
    files = {"scenes/%s.json" % SCENE: scene, "prefabs/Scientist.json": scientist(),
             "animators/Scientist.json": scientist_animator()}
    out = {path: (json.dumps(data, indent=1) + "\n").encode() for path, data in files.items()}
    out["textures/" + LIGHTMAP] = lightmap
    return out


def main(argv):
    return write_outputs(outputs(), argv, "tools/scenes/make_scientist.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
