"""Furniture and props, one prefab each, built from boxes, cylinders and spheres.

Local frame of every piece: it stands on y 0, its front faces +z, its back is at -z; the house
places it with a yaw. Solid parts are static colliders (the nav mesh goes round them); small
decorations are only drawn.
"""
import math

from house import BLACK, DARK_WOOD, GLASS, METAL, WHITE, WOOD
from materials import lay
from scene import box, cylinder, obj

FABRIC_RED = (0.7, 0.2, 0.18)
FABRIC_BLUE = (0.25, 0.38, 0.62)
FABRIC_GREEN = (0.3, 0.5, 0.32)
CREAM = (0.94, 0.9, 0.8)
LEAF = (0.25, 0.5, 0.22)
CUPBOARD_WOOD, CUPBOARD_DOOR = (0.78, 0.7, 0.58), (0.74, 0.66, 0.54)
WARDROBE_WOOD, WARDROBE_DOOR = (0.66, 0.5, 0.36), (0.62, 0.46, 0.33)
DRESSER_WOOD, DRESSER_DRAWER = (0.75, 0.58, 0.45), (0.8, 0.63, 0.5)
DRAWER_WOOD, DESK_DRAWER = (0.55, 0.42, 0.3), (0.62, 0.43, 0.26)
CRATE_WOOD = (0.65, 0.5, 0.3)
DOOR_LEAF = (0.72, 0.52, 0.34)
DOOR_PANEL = (0.64, 0.45, 0.29)
# Colours of wooden boards: the pieces in them show the wood's grain.
WOODS = {WOOD, DARK_WOOD, CUPBOARD_WOOD, CUPBOARD_DOOR, WARDROBE_WOOD, WARDROBE_DOOR, DRESSER_WOOD, DRESSER_DRAWER,
         DRAWER_WOOD, DESK_DRAWER, CRATE_WOOD, DOOR_LEAF, DOOR_PANEL}


def piece(name, c, s, color, solid=False, shape="box", rot=None, emissive=None):
    """A part of a piece of furniture; a cylinder's `s` y is half its length. Wooden boards show
    the wood's grain."""
    if shape == "cylinder":
        return cylinder(name, c, (s[0], 2 * s[1], s[2]), color, solid=solid, rot=rot, emissive=emissive)
    p = box(name, c, s, color, solid=solid, shape=shape, rot=rot, emissive=emissive)
    return lay(p, "grain") if shape == "box" and tuple(color) in WOODS else p


def legs(w, d, h, color, inset=0.06, r=0.05, shape="cylinder"):
    out = []
    for i, (x, z) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)]):
        out.append(piece("Leg%d" % i, (x * (w / 2 - inset), h / 2, z * (d / 2 - inset)), (r, h / 2 if shape in ("cylinder", "capsule") else h, r),
                         color, shape=shape))
    return out


def prefab(name, parts):
    return {"name": name, "children": parts}


def furniture_doors(width, bottom, height, front, color):
    """The two doors of a wardrobe or cupboard, hung at its outer edges: each piece's origin is its
    hinge, and it swings out (h002_openAnim_S turns it to 90 degrees about y, -90 for the left one)."""
    out = []
    half = width / 2
    for name, x, sign, direction in (("DoorLeft", -half, 1, "Right"), ("DoorRight", half, -1, "Left")):
        leaf_x = sign * half / 2
        out.append(obj(name, (x, bottom, front + 0.015), tag="DOOR", comps=[
            {"type": "BoxCollider", "isKinematic": True, "center": [round(leaf_x, 3), round(height / 2, 3), 0],
             "size": [round(half - 0.01, 3), round(height, 3), 0.03]},
            {"type": "h002_openAnim_S", "Type": "Door", "Direction": direction}], children=[
            piece("Leaf", (leaf_x, height / 2, 0), (half - 0.01, height, 0.03), color),
            piece("Knob", (sign * (half - 0.08), height * 0.5, 0.03), (0.04, 0.04, 0.04), METAL, shape="sphere")]))
    return out


def drawer(name, front_at, size, color):
    """A drawer whose front sits at `front_at` (its box reaches back from there): h002_openAnim_S
    pulls it out along z by its depth over 1.2."""
    w, h, d = size
    return obj(name, front_at, tag="DRAWER", comps=[
        {"type": "BoxCollider", "isKinematic": True, "center": [0, 0, round(-d / 2 + 0.01, 3)], "size": [w, h, d]},
        {"type": "h002_openAnim_S", "Type": "Drawer", "Direction": "Left"}], children=[
        piece("Front", (0, 0, 0), (w, h, 0.03), color),
        piece("Box", (0, -0.02, -d / 2), (w - 0.04, h - 0.06, d - 0.04), DRAWER_WOOD),
        piece("Handle", (0, 0, 0.03), (0.16, 0.03, 0.03), METAL)])


CABINET_DOOR = (0.88, 0.84, 0.74)


def cabinet_fronts(name, width, bottom, height, front, handle_low=False):
    """A pair of kitchen cabinet doors on a carcass's front at z `front`, with a bar handle each by
    the middle (at the bottom edge for wall cupboards, the top for base units)."""
    half = width / 2
    handle_y = bottom + (0.08 if handle_low else height - 0.08)
    out = []
    for side, x in (("L", -half / 2), ("R", half / 2)):
        out.append(piece(name + "Door" + side, (x, bottom + height / 2, front + 0.01), (half - 0.03, height, 0.02),
                         CABINET_DOOR))
        out.append(piece(name + "Handle" + side, (x - (half / 2 - 0.08) * (1 if x > 0 else -1), handle_y, front + 0.03),
                         (0.03, 0.12, 0.02), METAL))
    return out


def furniture_prefabs():
    P = {}
    P["PoolTable"] = prefab("PoolTable", [
        piece("Body", (0, 0.45, 0), (2.5, 0.5, 1.4), DARK_WOOD, solid=True),
        piece("Cloth", (0, 0.71, 0), (2.3, 0.03, 1.2), (0.1, 0.5, 0.25)),
        piece("RailN", (0, 0.76, 0.65), (2.5, 0.08, 0.1), DARK_WOOD), piece("RailS", (0, 0.76, -0.65), (2.5, 0.08, 0.1), DARK_WOOD),
        piece("RailE", (1.2, 0.76, 0), (0.1, 0.08, 1.4), DARK_WOOD), piece("RailW", (-1.2, 0.76, 0), (0.1, 0.08, 1.4), DARK_WOOD),
        piece("Base", (0, 0.1, 0), (1.8, 0.2, 0.8), DARK_WOOD),
        piece("Ball0", (0.5, 0.76, 0.1), (0.07, 0.07, 0.07), WHITE, shape="sphere"),
        piece("Ball1", (-0.4, 0.76, -0.2), (0.07, 0.07, 0.07), (0.9, 0.8, 0.1), shape="sphere"),
        piece("Ball2", (-0.5, 0.76, 0.0), (0.07, 0.07, 0.07), (0.8, 0.1, 0.1), shape="sphere"),
        piece("Ball3", (-0.5, 0.76, 0.2), (0.07, 0.07, 0.07), (0.1, 0.2, 0.7), shape="sphere"),
        piece("Cue", (0.2, 0.78, -0.4), (0.03, 0.7, 0.03), (0.8, 0.7, 0.5), shape="cylinder", rot=(0, 0, 85)),
    ])
    P["Bookshelf"] = prefab("Bookshelf", [piece("Case", (0, 0.95, 0), (1.2, 1.9, 0.4), WOOD, solid=True)] + [
        piece("Books%d" % i, (0, 0.25 + i * 0.45, 0.12), (1.05, 0.3, 0.2),
              [(0.7, 0.2, 0.2), (0.2, 0.4, 0.7), (0.85, 0.7, 0.2), (0.25, 0.55, 0.3)][i]) for i in range(4)])
    P["Sofa"] = prefab("Sofa", [
        piece("Seat", (0, 0.22, 0.05), (2.0, 0.44, 0.85), FABRIC_BLUE, solid=True),
        piece("Back", (0, 0.6, -0.35), (2.0, 0.75, 0.22), FABRIC_BLUE, solid=True),
        piece("ArmL", (-1.0, 0.4, 0), (0.2, 0.6, 0.9), (0.2, 0.32, 0.55), solid=True),
        piece("ArmR", (1.0, 0.4, 0), (0.2, 0.6, 0.9), (0.2, 0.32, 0.55), solid=True),
        piece("CushionL", (-0.45, 0.5, 0.08), (0.85, 0.14, 0.7), (0.32, 0.46, 0.72)),
        piece("CushionR", (0.45, 0.5, 0.08), (0.85, 0.14, 0.7), (0.32, 0.46, 0.72)),
        piece("Pillow", (0.7, 0.7, -0.18), (0.35, 0.35, 0.12), (0.95, 0.8, 0.3)),
    ])
    P["Armchair"] = prefab("Armchair", [  # the seat has no collider: an adult can sit (doze) in it
        piece("Seat", (0, 0.22, 0.05), (0.9, 0.44, 0.8), FABRIC_RED),
        piece("Back", (0, 0.6, -0.42), (0.9, 0.85, 0.2), FABRIC_RED, solid=True),
        # rolled arms: capsules laid front to back
        piece("ArmL", (-0.48, 0.35, 0), (0.16, 0.425, 0.3), (0.55, 0.15, 0.12), shape="capsule", rot=(90, 0, 0)),
        piece("ArmR", (0.48, 0.35, 0), (0.16, 0.425, 0.3), (0.55, 0.15, 0.12), shape="capsule", rot=(90, 0, 0)),
    ])
    P["Curtain"] = prefab("Curtain", [
        piece("Rod", (0, 2.3, 0.08), (1.6, 0.03, 0.03), METAL, shape="cylinder", rot=(0, 0, 90)),
        piece("Left", (-0.45, 1.15, 0.08), (0.6, 2.25, 0.06), (0.75, 0.3, 0.35)),
        piece("Right", (0.45, 1.15, 0.08), (0.6, 2.25, 0.06), (0.75, 0.3, 0.35)),
    ])
    P["Fridge"] = prefab("Fridge", [
        piece("Body", (0, 0.95, 0), (0.8, 1.9, 0.7), WHITE, solid=True),
        # its door is one of the house's doors (house.house_doors)
        piece("Top", (0, 1.875, 0.375), (0.8, 0.05, 0.05), (0.85, 0.85, 0.87)),
    ])
    P["Counter"] = prefab("Counter", [
        piece("Cabinet", (0, 0.43, 0), (1.4, 0.86, 0.6), CREAM, solid=True),
        piece("Top", (0, 0.88, 0.02), (1.44, 0.05, 0.64), (0.35, 0.33, 0.32)),
        piece("Upper", (0, 1.85, -0.12), (1.4, 0.7, 0.35), CREAM),
    ] + cabinet_fronts("Low", 1.4, 0.1, 0.72, 0.3) + cabinet_fronts("High", 1.4, 1.53, 0.64, 0.055, handle_low=True))
    P["Stove"] = prefab("Stove", [
        piece("Body", (0, 0.43, 0), (0.8, 0.86, 0.6), (0.85, 0.85, 0.85), solid=True),
        piece("Top", (0, 0.87, 0), (0.8, 0.03, 0.6), BLACK),
        piece("Pot", (0.18, 1.0, 0.1), (0.28, 0.12, 0.28), METAL, shape="cylinder"),
        piece("Pan", (-0.2, 0.91, -0.05), (0.3, 0.02, 0.3), (0.2, 0.2, 0.22), shape="cylinder"),
        piece("Oven", (0, 0.45, 0.305), (0.6, 0.4, 0.01), (0.15, 0.15, 0.17)),
        piece("Hood", (0, 1.9, -0.1), (0.8, 0.3, 0.45), METAL),
    ])
    P["Sink"] = prefab("Sink", [
        piece("Cabinet", (0, 0.43, 0), (1.2, 0.86, 0.6), CREAM, solid=True),
        piece("Top", (0, 0.88, 0.02), (1.24, 0.05, 0.64), (0.35, 0.33, 0.32)),
        piece("Basin", (0, 0.9, 0.05), (0.6, 0.02, 0.4), METAL),
        piece("Tap", (0, 1.05, -0.18), (0.04, 0.15, 0.04), METAL, shape="cylinder"),
        piece("Dishes", (0.45, 0.95, 0.05), (0.22, 0.08, 0.22), WHITE, shape="cylinder"),
    ] + cabinet_fronts("Low", 1.2, 0.1, 0.72, 0.3))
    P["DiningTable"] = prefab("DiningTable", [
        piece("Top", (0, 0.74, 0), (1.6, 0.06, 0.95), WOOD, solid=True),
        piece("Block", (0, 0.36, 0), (1.2, 0.7, 0.5), (0.0, 0.0, 0.0)) | {"components": [{"type": "BoxCollider"}],
                                                                         "static": True},
        piece("Vase", (0, 0.87, 0), (0.14, 0.2, 0.14), (0.3, 0.5, 0.8), shape="cylinder"),
        piece("Fruit", (0.4, 0.8, 0.1), (0.3, 0.08, 0.3), (0.9, 0.6, 0.2), shape="cylinder"),
    ] + legs(1.6, 0.95, 0.72, DARK_WOOD))
    P["Chair"] = prefab("Chair", [
        piece("Seat", (0, 0.45, 0), (0.46, 0.05, 0.46), WOOD, solid=True),
        piece("Back", (0, 0.75, -0.21), (0.46, 0.55, 0.05), WOOD),
    ] + legs(0.46, 0.46, 0.44, DARK_WOOD, r=0.04))
    P["Cupboard"] = prefab("Cupboard", [
        piece("Body", (0, 1.0, 0), (1.1, 2.0, 0.55), CUPBOARD_WOOD, solid=True),
    ] + furniture_doors(1.1, 0.05, 1.95, 0.275, CUPBOARD_DOOR))
    P["Wardrobe"] = prefab("Wardrobe", [
        piece("Body", (0, 1.05, 0), (1.2, 2.1, 0.6), WARDROBE_WOOD, solid=True),
        piece("Box", (0.2, 2.22, 0), (0.5, 0.25, 0.4), (0.8, 0.7, 0.5)),
    ] + furniture_doors(1.2, 0.05, 2.0, 0.3, WARDROBE_DOOR))
    P["Plant"] = prefab("Plant", [
        piece("Pot", (0, 0.2, 0), (0.4, 0.2, 0.4), (0.7, 0.4, 0.25), solid=True, shape="cylinder"),
        piece("Leaves", (0, 0.75, 0), (0.6, 0.8, 0.6), LEAF, shape="sphere"),
    ])
    P["TvStand"] = prefab("TvStand", [
        piece("Stand", (0, 0.25, 0), (1.6, 0.5, 0.45), DARK_WOOD, solid=True),
        piece("Screen", (0, 1.05, -0.05), (1.3, 0.75, 0.06), BLACK),
        piece("Picture", (0, 1.05, -0.015), (1.2, 0.66, 0.01), (0.3, 0.45, 0.75), emissive=(0.25, 0.35, 0.6)),
        piece("Foot", (0, 0.6, -0.05), (0.3, 0.2, 0.15), BLACK),
    ])
    P["CoffeeTable"] = prefab("CoffeeTable", [
        piece("Top", (0, 0.42, 0), (0.6, 0.05, 1.1), WOOD, solid=True),
        piece("Magazine", (0.05, 0.455, 0.2), (0.25, 0.01, 0.32), (0.9, 0.3, 0.3)),
        piece("Mug", (-0.1, 0.49, -0.25), (0.08, 0.05, 0.08), WHITE, shape="cylinder"),
    ] + legs(0.6, 1.1, 0.4, DARK_WOOD, r=0.05))
    P["FloorLamp"] = prefab("FloorLamp", [
        piece("Pole", (0, 0.8, 0), (0.04, 0.8, 0.04), METAL, solid=True, shape="cylinder"),
        piece("Shade", (0, 1.65, 0), (0.45, 0.18, 0.45), (1, 0.93, 0.75), shape="cylinder", emissive=(0.6, 0.5, 0.3)),
        piece("Base", (0, 0.02, 0), (0.35, 0.02, 0.35), METAL, shape="cylinder"),
    ])
    P["Bed"] = prefab("Bed", [
        piece("Frame", (0, 0.25, 0), (1.0, 0.5, 2.0), WOOD, solid=True),
        piece("Mattress", (0, 0.56, 0.02), (0.95, 0.14, 1.94), WHITE),
        piece("Blanket", (0, 0.64, 0.3), (0.98, 0.06, 1.3), (0.25, 0.5, 0.85)),
        piece("Pillow", (0, 0.68, -0.75), (0.6, 0.14, 0.35), WHITE, shape="sphere"),
        piece("Headboard", (0, 0.55, -1.0), (1.0, 1.1, 0.08), DARK_WOOD),
    ])
    P["DoubleBed"] = prefab("DoubleBed", [
        piece("Frame", (0, 0.25, 0), (1.7, 0.5, 2.1), DARK_WOOD, solid=True),
        piece("Mattress", (0, 0.56, 0.02), (1.65, 0.14, 2.04), WHITE),
        piece("Blanket", (0, 0.64, 0.35), (1.68, 0.06, 1.35), (0.8, 0.45, 0.55)),
        piece("PillowL", (-0.4, 0.68, -0.8), (0.6, 0.14, 0.35), WHITE, shape="sphere"),
        piece("PillowR", (0.4, 0.68, -0.8), (0.6, 0.14, 0.35), WHITE, shape="sphere"),
        piece("Headboard", (0, 0.65, -1.05), (1.7, 1.3, 0.08), DARK_WOOD),
    ])
    P["Desk"] = prefab("Desk", [
        piece("Top", (0, 0.74, 0), (1.3, 0.05, 0.65), WOOD, solid=True),
        piece("Drawers", (0.45, 0.37, 0), (0.4, 0.72, 0.6), WOOD, solid=True),
        drawer("Drawer", (0.45, 0.55, 0.3), (0.36, 0.2, 0.5), DESK_DRAWER),
        piece("Lamp", (-0.45, 0.95, -0.15), (0.15, 0.2, 0.15), (0.95, 0.8, 0.2), shape="cylinder"),
        piece("Books", (0.2, 0.82, -0.15), (0.35, 0.12, 0.25), (0.3, 0.5, 0.8)),
        piece("Laptop", (-0.05, 0.78, 0.05), (0.4, 0.02, 0.28), (0.3, 0.3, 0.32)),
    ] + legs(1.3, 0.65, 0.72, DARK_WOOD, r=0.04)[:2])
    P["ToyBox"] = prefab("ToyBox", [
        piece("Box", (0, 0.25, 0), (0.8, 0.5, 0.5), (0.9, 0.3, 0.25), solid=True),
        piece("Ball", (0.2, 0.6, 0), (0.22, 0.22, 0.22), (0.2, 0.5, 0.95), shape="sphere"),
        piece("Bear", (-0.2, 0.62, 0), (0.2, 0.26, 0.18), (0.7, 0.5, 0.3), shape="sphere"),
    ])
    P["Console"] = prefab("Console", [
        piece("Box", (0, 0.55, 0), (0.4, 0.08, 0.3), BLACK),
        piece("Pad", (0.6, 0.3, 0.9), (0.18, 0.04, 0.1), (0.2, 0.2, 0.25)),
        piece("Light", (0.12, 0.56, 0.151), (0.05, 0.02, 0.005), (0.2, 0.9, 0.4), emissive=(0.1, 0.8, 0.3)),
    ])
    P["BeanBag"] = prefab("BeanBag", [piece("Bag", (0, 0.3, 0), (0.9, 0.6, 0.9), (0.85, 0.45, 0.2), solid=True,
                                             shape="sphere")])
    P["Bathtub"] = prefab("Bathtub", [
        piece("Tub", (0, 0.28, 0), (1.7, 0.56, 0.8), WHITE, solid=True),
        piece("Water", (0, 0.55, 0), (1.5, 0.02, 0.6), (0.6, 0.8, 0.95)),
        piece("Tap", (-0.78, 0.7, 0), (0.05, 0.15, 0.05), METAL, shape="cylinder"),
    ])
    P["Toilet"] = prefab("Toilet", [
        piece("Bowl", (0, 0.22, 0.08), (0.4, 0.22, 0.55), WHITE, solid=True, shape="cylinder"),
        piece("Tank", (0, 0.6, -0.2), (0.45, 0.45, 0.2), WHITE, solid=True),
        piece("Lid", (0, 0.46, 0.08), (0.42, 0.03, 0.5), (0.9, 0.9, 0.92)),
    ])
    P["Washbasin"] = prefab("Washbasin", [
        piece("Stand", (0, 0.4, 0), (0.6, 0.8, 0.45), WHITE, solid=True),
        piece("Basin", (0, 0.82, 0.02), (0.5, 0.04, 0.35), (0.85, 0.9, 0.95)),
        piece("Tap", (0, 0.95, -0.15), (0.04, 0.12, 0.04), METAL, shape="cylinder"),
    ])
    P["Dresser"] = prefab("Dresser", [
        piece("Body", (0, 0.45, 0), (1.2, 0.9, 0.5), DRESSER_WOOD, solid=True),
        drawer("DrawerTop", (0, 0.66, 0.25), (1.1, 0.3, 0.45), DRESSER_DRAWER),
        drawer("DrawerLow", (0, 0.26, 0.25), (1.1, 0.3, 0.45), DRESSER_DRAWER),
        piece("Mirror", (0, 1.45, -0.2), (0.8, 1.0, 0.04), (0.8, 0.9, 0.95), emissive=(0.15, 0.2, 0.25)),
        piece("Bottle", (0.35, 1.0, 0.05), (0.07, 0.1, 0.07), (0.9, 0.5, 0.7), shape="cylinder"),
        piece("Box", (-0.3, 0.95, 0.05), (0.25, 0.1, 0.18), (0.95, 0.85, 0.4)),
    ])
    P["Tree"] = prefab("Tree", [
        piece("Trunk", (0, 1.4, 0), (0.45, 1.4, 0.45), (0.42, 0.3, 0.2), solid=True, shape="cylinder"),
        piece("Crown", (0, 3.6, 0), (3.2, 3.0, 3.2), (0.2, 0.45, 0.2), shape="sphere"),
        piece("CrownTop", (0.4, 4.6, 0.3), (2.0, 1.8, 2.0), (0.26, 0.52, 0.24), shape="sphere"),
    ])
    P["Lounger"] = prefab("Lounger", [
        piece("Bed", (0, 0.3, 0.2), (0.7, 0.1, 1.5), WHITE),
        piece("Back", (0, 0.55, -0.7), (0.7, 0.6, 0.1), WHITE, rot=(-30, 0, 0)),
        piece("Cushion", (0, 0.37, 0.2), (0.65, 0.05, 1.45), (0.2, 0.6, 0.7)),
        piece("Frame", (0, 0.12, 0), (0.6, 0.24, 1.6), METAL) | {"components": [{"type": "BoxCollider"}],
                                                                "static": True},
    ])
    P["Umbrella"] = prefab("Umbrella", [
        piece("Pole", (0, 1.1, 0), (0.06, 1.1, 0.06), METAL, solid=True, shape="cylinder"),
        piece("Canopy", (0, 2.2, 0), (2.4, 0.25, 2.4), (0.95, 0.5, 0.2), shape="sphere"),
    ])
    P["Crate"] = prefab("Crate", [piece("Box", (0, 0.35, 0), (0.7, 0.7, 0.7), CRATE_WOOD, solid=True)])
    P["Doghouse"] = prefab("Doghouse", [
        piece("Body", (0, 0.45, 0), (1.1, 0.9, 1.2), (0.75, 0.35, 0.2), solid=True),
        piece("RoofL", (-0.32, 1.05, 0), (0.75, 0.06, 1.35), (0.45, 0.22, 0.15), rot=(0, 0, 35)),
        piece("RoofR", (0.32, 1.05, 0), (0.75, 0.06, 1.35), (0.45, 0.22, 0.15), rot=(0, 0, -35)),
        piece("Door", (0, 0.35, 0.605), (0.45, 0.55, 0.01), BLACK),
        piece("Sign", (0, 0.8, 0.61), (0.4, 0.12, 0.01), (0.95, 0.9, 0.7)),
    ])
    fur = (0.85, 0.65, 0.4)
    # round and soft: a plump body, a big head with a pale muzzle, floppy ears and a wagging-up tail
    P["Puppy"] = prefab("Puppy", [
        piece("Body", (0, 0.3, 0), (0.3, 0.25, 0.55), fur, solid=True, shape="sphere"),
        piece("Chest", (0, 0.33, 0.17), (0.24, 0.22, 0.2), (0.95, 0.85, 0.7), shape="sphere"),
        piece("Head", (0, 0.5, 0.3), (0.25, 0.23, 0.24), fur, shape="sphere"),
        piece("Snout", (0, 0.45, 0.43), (0.13, 0.1, 0.12), (0.95, 0.85, 0.7), shape="sphere"),
        piece("Nose", (0, 0.48, 0.49), (0.045, 0.035, 0.03), BLACK, shape="sphere"),
        piece("EarL", (-0.125, 0.49, 0.28), (0.06, 0.15, 0.1), (0.55, 0.35, 0.2), shape="sphere", rot=(0, 0, -20)),
        piece("EarR", (0.125, 0.49, 0.28), (0.06, 0.15, 0.1), (0.55, 0.35, 0.2), shape="sphere", rot=(0, 0, 20)),
        piece("EyeL", (-0.055, 0.54, 0.41), (0.04, 0.045, 0.03), BLACK, shape="sphere"),
        piece("EyeR", (0.055, 0.54, 0.41), (0.04, 0.045, 0.03), BLACK, shape="sphere"),
        piece("Tail", (0, 0.42, -0.3), (0.05, 0.1, 0.05), fur, shape="capsule", rot=(-40, 0, 0)),
    ] + legs(0.26, 0.45, 0.2, fur, inset=0.04, r=0.07, shape="capsule"))
    P["Bicycle"] = prefab("Bicycle", [
        piece("WheelF", (0, 0.35, 0.55), (0.7, 0.05, 0.7), BLACK, shape="cylinder", rot=(0, 0, 90)),
        piece("WheelB", (0, 0.35, -0.55), (0.7, 0.05, 0.7), BLACK, shape="cylinder", rot=(0, 0, 90)),
        piece("Frame", (0, 0.55, 0), (0.05, 0.05, 1.0), (0.9, 0.15, 0.15)),
        piece("Down", (0, 0.5, 0.2), (0.05, 0.4, 0.05), (0.9, 0.15, 0.15), rot=(35, 0, 0)),
        piece("Saddle", (0, 0.85, -0.3), (0.14, 0.05, 0.25), BLACK),
        piece("Post", (0, 0.7, -0.3), (0.04, 0.3, 0.04), METAL),
        piece("Bars", (0, 0.95, 0.45), (0.55, 0.04, 0.04), METAL),
        piece("Stem", (0, 0.75, 0.45), (0.04, 0.4, 0.04), METAL),
        piece("Ribbon", (0, 0.98, 0.45), (0.2, 0.12, 0.05), (0.95, 0.85, 0.2)),
        piece("Block", (0, 0.5, 0), (0.3, 1.0, 1.5), WHITE) | {"components": [{"type": "BoxCollider"}], "static": True},
    ])
    P["Car"] = prefab("Car", [
        piece("Body", (0, 0.65, 0), (1.8, 0.7, 4.2), (0.2, 0.35, 0.7), solid=True),
        piece("Cabin", (0, 1.25, -0.2), (1.6, 0.55, 2.2), (0.2, 0.35, 0.7), solid=True),
        piece("Windscreen", (0, 1.25, 0.92), (1.5, 0.45, 0.02), GLASS, emissive=(0.15, 0.2, 0.25)),
        piece("SideL", (-0.805, 1.25, -0.2), (0.01, 0.42, 2.0), GLASS, emissive=(0.15, 0.2, 0.25)),
        piece("SideR", (0.805, 1.25, -0.2), (0.01, 0.42, 2.0), GLASS, emissive=(0.15, 0.2, 0.25)),
        piece("LampL", (-0.6, 0.7, 2.1), (0.3, 0.15, 0.02), (1, 1, 0.85), emissive=(0.5, 0.5, 0.4)),
        piece("LampR", (0.6, 0.7, 2.1), (0.3, 0.15, 0.02), (1, 1, 0.85), emissive=(0.5, 0.5, 0.4)),
    ] + [piece("Wheel%d" % i, (x * 0.85, 0.33, z * 1.35), (0.65, 0.12, 0.65), BLACK, shape="cylinder", rot=(0, 0, 90))
         for i, (x, z) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])])
    P["WashingMachine"] = washing_machine()
    return P


# ---------------------------------------------------------------------------------------------
# The washing machine

def _moving_part(states, default, params=()):
    """The state machine of a part of the washing machine, switched off until the wash starts it:
    `states` is (name, seconds, [(to, Anim value or None for the clip's end)], pose, spin) each,
    with the part's pose as (local position, local rotation)."""
    controller = {"parameters": [{"name": p, "type": "int"} for p in params], "defaultState": default, "states": []}
    part = {"type": "AnimatedPart", "states": [], "positions": [], "rotations": [], "spins": []}
    for name, seconds, goes, (pos, rot), spin in states:
        transitions = []
        for to, value in goes:
            t = {"to": to, "fade": 0}
            if value is None:
                t["exitTime"] = 1
            else:
                t["conditions"] = [{"param": "Anim", "mode": "equals", "value": value}]
            transitions.append(t)
        controller["states"].append({"name": name, "pose": "idle", "duration": seconds, "loop": False,
                                     "transitions": transitions})
        part["states"].append(name)
        part["positions"].append(list(pos))
        part["rotations"].append(list(rot))
        part["spins"].append(list(spin))
    return [{"type": "Animator", "enabled": False, "controller": controller}, part]


def _ring(name, at, radius, colour, width=0.035, depth=0.02):
    """A round frame (an octagon of bars) in the x-y plane around `at`."""
    side = 2 * radius * math.tan(math.pi / 8)
    return obj(name, at, children=[
        piece("Bar%d" % i, (radius * math.cos(a), radius * math.sin(a), 0), (width, side + width * 0.4, depth), colour,
              rot=(0, 0, math.degrees(a)))
        for i, a in enumerate(k * math.pi / 4 for k in range(8))])


def washing_machine():
    """A front-loading washing machine with a basket beside it. Its moving parts run on state
    machines that the wash switches on: the porthole door (open, or shut while "Anim" is 1), the
    drum (a spin, then still), the dirty laundry (held out in front, into the drum) and the clean
    laundry (out of the drum into the basket); a green light shows when it is done. The drum lies
    on the front behind the porthole's frames, so it shows through the door."""
    y, front = 0.42, 0.3
    still = (0, 0, 0)
    trim = (0.55, 0.57, 0.6)
    dirty = [piece("Shirt", (0, 0, 0), (0.26, 0.08, 0.2), (0.65, 0.55, 0.35), rot=(0, 25, 0)),
             piece("Sock", (0.08, 0.05, 0.02), (0.08, 0.05, 0.18), (0.5, 0.45, 0.4), rot=(0, -30, 0))]
    clean = [piece("Towel", (0, 0, 0), (0.3, 0.07, 0.22), (0.55, 0.8, 0.95), rot=(0, 10, 0)),
             piece("Tee", (0.02, 0.06, 0), (0.24, 0.05, 0.2), (0.98, 0.98, 0.98), rot=(0, -20, 0))]
    basket = (0.62, 0, 0.42)
    drum_at = (0, y, front + 0.004)
    hinge = (-0.22, y, front + 0.035)
    return prefab("WashingMachine", [
        piece("Body", (0, 0.425, 0), (0.6, 0.85, 0.6), WHITE, solid=True),
        piece("Panel", (0, 0.79, front + 0.005), (0.56, 0.09, 0.01), (0.8, 0.82, 0.85)),
        piece("Dial", (0.18, 0.79, front + 0.015), (0.06, 0.02, 0.06), METAL, shape="cylinder", rot=(90, 0, 0)),
        _ring("Rim", (0, y, front + 0.012), 0.2, METAL),
        obj("DoneLight", (-0.2, 0.79, front + 0.012), active=False, children=[
            piece("Lamp", (0, 0, 0), (0.03, 0.03, 0.01), (0.3, 1.0, 0.4), emissive=(0.2, 0.9, 0.3))]),
        obj("Drum", drum_at,
            comps=_moving_part([("Spin", 2.2, [("Still", None)], (drum_at, still), (0, 0, 540)),
                                ("Still", 1, [], (drum_at, still), still)], "Spin"),
            children=[piece("Back", (0, 0, 0), (0.36, 0.004, 0.36), (0.22, 0.24, 0.28), shape="cylinder",
                            rot=(90, 0, 0)),
                      piece("PaddleA", (0, 0, 0.006), (0.34, 0.05, 0.008), (0.75, 0.4, 0.3)),
                      piece("PaddleB", (0, 0, 0.006), (0.05, 0.34, 0.008), (0.4, 0.55, 0.8))]),
        # the porthole door, hinged at its left edge; open it swings out to the front
        obj("Door", hinge,
            comps=_moving_part([("Open", 0.5, [("Shut", 1)], (hinge, (0, -100, 0)), still),
                                ("Shut", 0.5, [("Open", 0)], (hinge, still), still)], "Open", params=["Anim"]),
            children=[_ring("Frame", (0.22, 0, 0), 0.19, trim, width=0.05, depth=0.03),
                      piece("Handle", (0.42, 0, 0.01), (0.03, 0.09, 0.02), trim)]),
        obj("DirtyLaundry", (0, 0.62, 0.75), active=False, children=dirty,
            comps=_moving_part([("In", 0.5, [], ((0, y, front), still), still)], "In")),
        obj("CleanLaundry", (0, y, front), active=False, children=clean,
            comps=_moving_part([("Out", 0.8, [], ((basket[0], 0.3, basket[2]), (0, 30, 0)), still)], "Out")),
        piece("Basket", (basket[0], 0.13, basket[2]), (0.42, 0.26, 0.34), (0.75, 0.6, 0.38)),
        piece("BasketInside", (basket[0], 0.255, basket[2]), (0.38, 0.01, 0.3), (0.45, 0.35, 0.22)),
    ])


# ---------------------------------------------------------------------------------------------
# Doors

BRASS = (0.85, 0.75, 0.3)
HINGED, SLIDING, GATE, FRIDGE = "hinged", "sliding", "gate", "fridge"


def leaf_pieces(w, h, t, color, knob_x, panels=True):
    """A door leaf from x 0 to w (or -w to 0 for a negative w), standing on y 0, in the door's frame."""
    cx = w / 2
    out = [piece("Leaf", (cx, h / 2, 0), (abs(w) - 0.02, h - 0.02, t), color)]
    if panels:
        for name, y in (("Panel", h * 0.7), ("PanelLow", h * 0.28)):
            for side in (1, -1):
                out.append(piece(name + ("Front" if side > 0 else "Back"), (cx, y, side * (t / 2 + 0.005)),
                                 (abs(w) * 0.72, h * 0.28, 0.01), DOOR_PANEL))
    if knob_x is not None:
        for side in (1, -1):
            out.append(piece("Knob" + ("Front" if side > 0 else "Back"), (knob_x, h * 0.47, side * (t / 2 + 0.03)),
                             (0.06, 0.06, 0.06), BRASS, shape="sphere"))
    return out


def hinged_leaf(name, at_x, w, h, t, color, knob=True, panels=True, angle=0):
    """A leaf hung on a hinge at at_x. The door logic turns the leaf's pivot about its local z; the
    hinge stands that axis upright (pitch -90), and the leaf's own frame (pitch 90) turns the pieces
    back, so the leaf swings about the vertical hinge line. w < 0 hangs the leaf toward -x."""
    knob_x = w - 0.08 * (1 if w > 0 else -1) if knob else None
    blocker = {"type": "BoxCollider", "isKinematic": True, "center": [round(w / 2, 3), 0, round(h / 2, 3)],
               "size": [round(abs(w), 3), t + 0.02, round(h, 3)]}
    if angle:
        blocker["enabled"] = False  # an open door blocks nobody; closing switches it on again
    pivot = obj(name, rot=(0, 0, angle), comps=[
        # the blocking collider, in the pivot's frame: y is the leaf's thickness, z its height
        blocker,
        {"type": "CallbackDoor"}],
        children=[obj("Leaf", rot=(90, 0, 0), children=leaf_pieces(w, h, t, color, knob_x, panels))])
    return obj(name + "Hinge", (at_x, 0, 0), (-90, 0, 0), children=[pivot])


def sliding_panel(name, w, h, t, z, open_x):
    """A panel that slides along local x from its rest place (the pivot at the door's centre)."""
    blocker = {"type": "BoxCollider", "isKinematic": True, "center": [round(w / 2, 3), round(h / 2, 3), z],
               "size": [round(abs(w), 3), h, t + 0.02]}
    if open_x:
        blocker["enabled"] = False
    return obj(name, (open_x, 0, 0), comps=[blocker],
        children=[piece("Glass", (w / 2, h / 2, z), (abs(w) - 0.04, h - 0.04, t), (0.7, 0.82, 0.9),
                        emissive=(0.1, 0.12, 0.15)),
                  piece("Frame", (w / 2, h - 0.04, z), (abs(w), 0.08, t + 0.02), DARK_WOOD),
                  piece("FrameLow", (w / 2, 0.04, z), (abs(w), 0.08, t + 0.02), DARK_WOOD)])


def door(name, path, pos, yaw=0, kind=HINGED, width=1.1, height=2.15, is_open=False, tag="Door", depth=2.2,
         adult_depth=3.4, adult_tag=None, flags=None, door_type="DoorManual", extra=None, adults=True):
    """A door the child opens with the HUD's buttons and the adults open by walking up to it.

    The door's object (at the middle of the doorway, on the floor, the wall along its local x) holds
    the child's volume and the door logic; its leaves hang on pivots below it; the doorway volume
    of the adults (`Doorway`) is a child of its own, deeper than the child's, so that a door is
    open before an adult walking at 1.5 m/s reaches its leaf. `path` is the door's path in the
    scene, for the references."""
    w, h = width, height
    fields = {"type": door_type, "isOpen": is_open}
    pivots = {}
    if kind == SLIDING:
        half = w / 2
        kids = [sliding_panel("Panel", half, h, 0.05, -0.12, 1.3 if is_open else 0),
                sliding_panel("Panel2", -half, h, 0.05, -0.18, -1.3 if is_open else 0)]
        pivots = {"doorPivot": path + "/Panel", "doorPivot2": path + "/Panel2"}
        fields.update({"isSliding": True, "doorCollider": path + "/Panel"})
    elif kind == GATE:
        kids = [hinged_leaf("Pivot", -w / 2, w / 2, h, 0.06, DOOR_LEAF, knob=False, panels=False, angle=90 if is_open else 0),
                hinged_leaf("Pivot2", w / 2, -w / 2, h, 0.06, DOOR_LEAF, knob=False, panels=False,
                            angle=-90 if is_open else 0)]
        pivots = {"doorPivot": path + "/PivotHinge/Pivot", "doorPivot2": path + "/Pivot2Hinge/Pivot2"}
        fields.update({"isMainGate": True, "doorCollider": path + "/PivotHinge/Pivot"})
    elif kind == FRIDGE:
        kids = [hinged_leaf("Pivot", -w / 2, w, h, 0.05, (0.95, 0.95, 0.95), knob=False, panels=False,
                            angle=-90 if is_open else 0)]
        kids[0]["children"][0]["children"][0]["children"].append(
            piece("Handle", (w - 0.1, h * 0.55, 0.045), (0.03, 0.5, 0.03), METAL))
        pivots = {"doorPivot": path + "/PivotHinge/Pivot"}
        fields.update({"isFridge": True, "doorCollider": path + "/PivotHinge/Pivot"})
    else:
        kids = [hinged_leaf("Pivot", -w / 2, w, h, 0.06, DOOR_LEAF, angle=90 if is_open else 0)]
        pivots = {"doorPivot": path + "/PivotHinge/Pivot"}
        fields["doorCollider"] = path + "/PivotHinge/Pivot"
    fields.update(pivots)
    fields.update(flags or {})
    comps = [{"type": "BoxCollider", "isTrigger": True, "isKinematic": True, "center": [0, 1, 0],
              "size": [round(w + 0.6, 3), 2, depth]}, fields] + (extra or [])
    if adults:
        walker = {"type": "EnemyDoorInteraction", "doorObj": path, "isSlider": kind == SLIDING,
                  "isFridge": kind == FRIDGE}
        walker.update(pivots)
        kids.append(obj("Doorway", tag=adult_tag, comps=[
            {"type": "BoxCollider", "isTrigger": True, "isKinematic": True, "center": [0, 1, 0],
             "size": [round(w + 0.3, 3), 2, adult_depth]}, walker]))
    return obj(name, pos, (0, yaw, 0), tag=tag, comps=comps, children=kids)
