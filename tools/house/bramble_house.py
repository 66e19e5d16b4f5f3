"""Mrs. Bramble's house next door and its grounds, built from the parents' house's blocks.

The whole house stands under one root object at x = +70 (ORIGIN); everything below is in its
local frame (x east, z north; ground floor at y 0, upper floor at y 3.2):

    upper floor   x -8..-2.5           x -2.5..2.5      x 2.5..8
      z 6..12     sewing room          landing,         bathroom (z 7..12)
                  (cupboards)          stairs arrive
      z 0..6      guest room (bed,     at z 8.8         her bedroom (z 0..7)
                  blanket, the doll)
    ground floor
      z 6..12     kitchen              hall, stairs     dining room (z 7..12, chocolates)
      z 0..6      parlour (side table) main door z 0    living room (z 0..7, sofa, chandelier)

Outside: the front garden and gate to the south, the shed to the south-west (its door locked in
some levels), the cat's cage in the back garden, a bench and flower beds, a greenhouse east.
"""
from furniture import door
from house import (DARK_WOOD, DOOR_H, DOOR_W, FLOOR_H, GRASS, INNER_T, PATH, STAIR_W, STEPS, RUN,
                   STOREY, TRIM, WALL, WHITE, WOOD, door_opening, exterior_walls, floor_finish,
                   furniture, glass_pane, hide_spot, point_light, roof, room, slab, stairs, wall,
                   window_opening)
from scene import box, cylinder, obj

ORIGIN = (70.0, 0.0, 0.0)
NAME = "BrambleHouse"
ROOT = NAME + "/"

X0, X1, Z0, Z1 = -8.0, 8.0, 0.0, 12.0      # outer walls
HALL_W, HALL_E = -2.5, 2.5                   # the hall's walls
STAIR_X0 = HALL_E - INNER_T / 2 - STAIR_W    # the stairs run up the hall's east wall
STAIR_Z0 = 4.0
STAIR_Z1 = STAIR_Z0 + STEPS * RUN            # 8.8

BRICK = (0.72, 0.42, 0.34)
ROOF_SLATE = (0.3, 0.36, 0.42)
WALLPAPER = (0.9, 0.86, 0.88)
ROSE = (0.8, 0.45, 0.55)
MOSS = (0.4, 0.5, 0.3)
U = FLOOR_H


def outer_walls():
    sides = {
        "South": ("x", Z0, X0 - 0.1, X1 + 0.1, -1,
                  [[door_opening(0.0, 1.4), window_opening(-6.5, -4.0), window_opening(4.0, 6.5)],
                   [window_opening(-6.5, -4.0), window_opening(-1.0, 1.0), window_opening(4.0, 6.5)]]),
        "North": ("x", Z1, X0 - 0.1, X1 + 0.1, 1,
                  [[window_opening(-6.5, -4.5, 1.1), window_opening(4.0, 6.5)],
                   [window_opening(-6.0, -4.5), window_opening(4.5, 6.0, 1.4)]]),
        "West": ("z", X0, Z0, Z1, -1,
                 [[window_opening(2.0, 4.0), window_opening(8.0, 10.0)],
                  [window_opening(2.0, 4.0), window_opening(8.0, 10.0)]]),
        "East": ("z", X1, Z0, Z1, 1,
                 [[window_opening(2.0, 4.5), window_opening(8.5, 10.5)],
                  [window_opening(2.0, 4.5), window_opening(8.5, 10.0, 1.4)]]),
    }
    return exterior_walls(sides, open_windows=set(), siding=BRICK)


def inner_walls():
    g, h = 0.0, STOREY
    out = []
    # Ground floor
    out += wall("ParlourHallWall", "z", HALL_W, Z0, 6.0, g, h, INNER_T, WALL, [door_opening(3.0)])
    out += wall("KitchenHallWall", "z", HALL_W, 6.0, Z1, g, h, INNER_T, WALL, [door_opening(9.0)])
    out += wall("ParlourKitchenWall", "x", 6.0, X0, HALL_W, g, h, INNER_T, WALL)
    out += wall("LivingHallWall", "z", HALL_E, Z0, 7.0, g, h, INNER_T, WALL, [(0.8, 3.4, 0, 2.4)])
    out += wall("DiningHallWall", "z", HALL_E, 7.0, Z1, g, h, INNER_T, WALL, [door_opening(10.5)])
    out += wall("LivingDiningWall", "x", 7.0, HALL_E, X1, g, h, INNER_T, WALL,
                [door_opening(DOUBLE_DOOR_X, DOUBLE_DOOR_W)])
    # Upper floor
    out += wall("GuestHallWall", "z", HALL_W, Z0, 6.0, U, h, INNER_T, WALL, [door_opening(3.0)])
    out += wall("SewingHallWall", "z", HALL_W, 6.0, Z1, U, h, INNER_T, WALL, [door_opening(9.0)])
    out += wall("GuestSewingWall", "x", 6.0, X0, HALL_W, U, h, INNER_T, WALL)
    out += wall("BedroomHallWall", "z", HALL_E, Z0, 7.0, U, h, INNER_T, WALL, [door_opening(2.0)])
    out += wall("BathHallWall", "z", HALL_E, 7.0, Z1, U, h, INNER_T, WALL, [door_opening(10.5)])
    out += wall("BedroomBathWall", "x", 7.0, HALL_E, X1, U, h, INNER_T, WALL)
    return out


def structure():
    hole = (STAIR_X0, HALL_E, STAIR_Z0, STAIR_Z1)
    out = []
    out += slab("GroundSlab", 0.0, X0 - 0.1, X1 + 0.1, Z0 - 0.1, Z1 + 0.1, (0.5, 0.5, 0.5))
    out += slab("UpperSlab", U, X0 - 0.1, X1 + 0.1, Z0 - 0.1, Z1 + 0.1, (0.96, 0.95, 0.92), holes=[hole])
    out += outer_walls()
    out += inner_walls()
    out += stairs(STAIR_X0, STAIR_Z0)
    out += roof(X0 - 0.2, X1 + 0.2, Z0 - 0.2, Z1 + 0.2, chimney=(5.0, 9.0), rise=3.4, colour=ROOF_SLATE,
                siding=BRICK)
    return out


def chandelier(name, at):
    """The crystal chandelier over the sofa, hanging on its chain; tagged "Chandler" so that the
    level that drops it finds its rigid body (kinematic until then)."""
    brass = (0.85, 0.72, 0.35)
    crystal = (0.92, 0.95, 1.0)
    arms = [box("Arm%d" % i, (0.32 * dx, -0.1, 0.32 * dz), (0.36, 0.03, 0.03), brass, solid=False,
                rot=(0, yaw, 0)) for i, (dx, dz, yaw) in enumerate([(1, 0, 0), (-1, 0, 0), (0, 1, 90), (0, -1, 90)])]
    candles = [cylinder("Candle%d" % i, (0.5 * dx, -0.02, 0.5 * dz), (0.05, 0.18, 0.05), (1.0, 0.97, 0.85),
                   solid=False, emissive=(0.9, 0.8, 0.5))
               for i, (dx, dz) in enumerate([(1, 0), (-1, 0), (0, 1), (0, -1)])]
    drops = [box("Drop%d" % i, (0.22 * dx, -0.3, 0.22 * dz), (0.06, 0.1, 0.06), crystal, solid=False,
                 shape="sphere", emissive=(0.25, 0.27, 0.3))
             for i, (dx, dz) in enumerate([(1, 1), (-1, 1), (1, -1), (-1, -1)])]
    return obj(name, at, tag="Chandler", comps=[
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False, "mass": 12},
        {"type": "BoxCollider", "center": [0, -0.15, 0], "size": [1.1, 0.5, 1.1], "isKinematic": True}], children=[
        cylinder("Chain", (0, 0.3, 0), (0.03, 0.6, 0.03), brass, solid=False),
        box("Hub", (0, -0.12, 0), (0.24, 0.22, 0.24), brass, solid=False, shape="sphere"),
        box("Bowl", (0, -0.3, 0), (0.3, 0.12, 0.3), crystal, solid=False, shape="sphere",
            emissive=(0.3, 0.3, 0.32))] + arms + candles + drops)


def rooms():
    g = 0.0
    R = []
    R.append(room("Parlour", [
        floor_finish("Floor", g, X0, HALL_W, Z0, 6, (0.5, 0.3, 0.22)),
        box("Rug", (-5.3, g + 0.012, 3.0), (3.2, 0.01, 2.4), (0.55, 0.2, 0.3), solid=False, shadows=False),
        furniture("Armchair", "ArmchairA", (-6.4, g, 1.0), 0),
        furniture("Armchair", "ArmchairB", (-4.0, g, 1.1), -45),
        furniture("Bookshelf", "Bookcase", (-7.7, g, 4.3), 90),
        box("Fireplace", (-5.3, g + 0.6, 5.75), (1.6, 1.2, 0.4), (0.6, 0.55, 0.5)),
        box("Hearth", (-5.3, g + 0.35, 5.54), (0.8, 0.55, 0.02), (0.12, 0.1, 0.1), solid=False),
        box("Mantel", (-5.3, g + 1.24, 5.7), (1.8, 0.08, 0.5), DARK_WOOD, solid=False),
        box("Clock", (-5.3, g + 1.42, 5.75), (0.3, 0.28, 0.12), (0.8, 0.7, 0.4), solid=False),
        furniture("Curtain", "WindowCurtain", (-7.75, g, 3.0), 90),
        hide_spot("CurtainHide", (-7.4, g + 1, 3.0), (0.8, 2, 1.0), (-7.55, g, 3.0)),
        point_light("Light", (-5.3, g + 2.65, 3.0)),
    ]))
    R.append(room("Kitchen", [
        floor_finish("Floor", g, X0, HALL_W, 6, Z1, (0.85, 0.85, 0.8)),
        furniture("Fridge", "Fridge", (-7.55, g, 10.8), 90),
        furniture("Counter", "CounterWest", (-6.4, g, 11.6), 180),
        furniture("Stove", "Stove", (-5.1, g, 11.6), 180),
        furniture("Sink", "Sink", (-3.8, g, 11.6), 180),
        furniture("DiningTable", "KitchenTable", (-5.0, g, 8.4)),
        furniture("Chair", "ChairA", (-6.0, g, 8.4), 90),
        furniture("Chair", "ChairB", (-4.0, g, 8.4), -90),
        box("Teapot", (-5.2, g + 0.86, 8.3), (0.2, 0.16, 0.16), ROSE, solid=False, shape="sphere"),
        furniture("Cupboard", "Pantry", (-7.6, g, 7.0), 90),
        hide_spot("PantryHide", (-6.9, g + 1, 7.0), (0.8, 2, 1.2), (-7.0, g, 7.0)),
        point_light("Light", (-5.2, g + 2.65, 9.0)),
    ]))
    R.append(room("Hall", [
        floor_finish("Floor", g, HALL_W, HALL_E, Z0, Z1, (0.55, 0.4, 0.28)),
        box("Runner", (-0.9, g + 0.012, 5.5), (1.1, 0.01, 8.0), (0.35, 0.25, 0.5), solid=False, shadows=False),
        furniture("Plant", "HallPlant", (-2.0, g, 11.4)),
        cylinder("UmbrellaStand", (-2.1, g + 0.3, 0.6), (0.25, 0.6, 0.25), (0.3, 0.4, 0.35)),
        furniture("Cupboard", "CoatCupboard", (-2.1, g, 5.0), 90),
        hide_spot("CoatCupboardHide", (-1.6, g + 1, 5.0), (0.8, 2, 1.2), (-1.7, g, 5.0)),
        point_light("Light", (0, g + 2.65, 2.5)),
        point_light("LightNorth", (0, g + 2.65, 10.0), intensity=0.9),
        floor_finish("UpperFloorSouth", U, HALL_W, HALL_E, Z0, STAIR_Z0, (0.55, 0.4, 0.28)),
        floor_finish("UpperFloorNorth", U, HALL_W, STAIR_X0, STAIR_Z0, Z1, (0.55, 0.4, 0.28)),
        furniture("Plant", "LandingPlant", (-2.0, U, 11.4)),
        point_light("UpperLight", (0, U + 2.65, 6.0), intensity=0.9),
    ]))
    R.append(room("LivingRoom", [
        floor_finish("Floor", g, HALL_E, X1, Z0, 7, (0.6, 0.44, 0.3)),
        box("Rug", (5.3, g + 0.012, 3.8), (3.0, 0.01, 2.2), (0.6, 0.5, 0.3), solid=False, shadows=False),
        # the sofa against the east wall, under the chandelier
        furniture("Sofa", "Sofa", (7.4, g, 3.8), -90),
        furniture("CoffeeTable", "CoffeeTable", (5.6, g, 3.8)),
        furniture("TvStand", "Tv", (3.0, g, 3.8), 90),
        furniture("Armchair", "Armchair", (6.8, g, 0.9), -45),
        furniture("FloorLamp", "FloorLamp", (7.6, g, 5.9)),
        furniture("Plant", "Fern", (3.0, g, 6.5)),
        chandelier("Chandelier", (7.0, g + 2.45, 3.8)),
        hide_spot("SofaSideHide", (7.45, g + 0.6, 2.2), (0.9, 1.2, 0.8), (7.5, g, 2.2)),
        point_light("Light", (5.3, g + 2.65, 3.5)),
    ]))
    R.append(room("DiningRoom", [
        floor_finish("Floor", g, HALL_E, X1, 7, Z1, (0.5, 0.36, 0.24)),
        furniture("DiningTable", "Table", (5.4, g, 9.5)),
        furniture("Chair", "ChairA", (4.4, g, 9.5), 90),
        furniture("Chair", "ChairB", (6.4, g, 9.5), -90),
        box("Sideboard", (5.3, g + 0.45, 11.7), (2.0, 0.9, 0.45), DARK_WOOD),
        cylinder("Candles", (4.7, g + 1.0, 11.7), (0.08, 0.4, 0.08), WHITE, solid=False),
        # the curtain of the east window: room behind it for a child
        furniture("Curtain", "WindowCurtain", (7.75, g, 9.5), -90),
        hide_spot("CurtainHide", (7.4, g + 1, 9.5), (0.8, 2, 1.0), (7.55, g, 9.5)),
        point_light("Light", (5.3, g + 2.65, 9.5)),
    ]))
    # Upstairs
    R.append(room("GuestRoom", [
        floor_finish("Floor", U, X0, HALL_W, Z0, 6, (0.75, 0.6, 0.5)),
        # the bed with the patchwork blanket, the doll under it (the level's own)
        furniture("Bed", "Bed", (-6.9, U, 3.2), 90),
        box("Patchwork", (-6.75, U + 0.68, 3.3), (1.35, 0.04, 1.02), (0.85, 0.5, 0.3), solid=False),
        furniture("Wardrobe", "Wardrobe", (-5.0, U, 5.6), 180),
        hide_spot("WardrobeHide", (-5.0, U + 1, 4.9), (1.2, 2, 0.8), (-5.0, U, 5.1)),
        furniture("Dresser", "Dresser", (-4.0, U, 0.35), 0),
        hide_spot("UnderBedHide", (-6.9, U + 0.5, 1.8), (1.2, 1, 0.8), (-6.9, U, 1.6)),
        point_light("Light", (-5.3, U + 2.65, 3.0), color=(1.0, 0.88, 0.8)),
    ]))
    R.append(room("SewingRoom", [
        floor_finish("Floor", U, X0, HALL_W, 6, Z1, (0.62, 0.5, 0.4)),
        # the cupboards along the west and north walls; one keeps the parlour's key
        furniture("Cupboard", "CupboardA", (-7.65, U, 7.4), 90),
        furniture("Cupboard", "CupboardB", (-7.65, U, 9.0), 90),
        furniture("Cupboard", "CupboardC", (-6.2, U, 11.65), 180),
        box("SewingTable", (-4.4, U + 0.38, 10.9), (1.2, 0.76, 0.6), WOOD),
        box("SewingMachine", (-4.4, U + 0.86, 10.9), (0.4, 0.22, 0.2), (0.2, 0.22, 0.25), solid=False),
        box("Yarn", (-4.0, U + 0.82, 10.8), (0.12, 0.12, 0.12), ROSE, solid=False, shape="sphere"),
        furniture("Armchair", "RockingChair", (-5.2, U, 7.2), 0),
        point_light("Light", (-5.3, U + 2.65, 9.0)),
    ]))
    R.append(room("Bedroom", [
        floor_finish("Floor", U, HALL_E, X1, Z0, 7, (0.78, 0.62, 0.55)),
        furniture("DoubleBed", "Bed", (5.5, U, 5.9), 180),
        hide_spot("UnderBedHide", (5.5, U + 0.5, 5.9), (1.6, 1, 2.0), (5.5, U, 5.9)),
        furniture("Dresser", "Dresser", (7.65, U, 2.0), -90),
        furniture("Wardrobe", "Wardrobe", (4.2, U, 0.35), 0),
        box("Nightstand", (6.8, U + 0.3, 6.7), (0.45, 0.6, 0.45), WOOD),
        furniture("Armchair", "Armchair", (7.2, U, 0.8), -45),
        point_light("Light", (5.3, U + 2.65, 3.5), color=(1.0, 0.86, 0.82)),
    ]))
    R.append(room("Bathroom", [
        floor_finish("Floor", U, HALL_E, X1, 7, Z1, (0.85, 0.88, 0.9)),
        furniture("Bathtub", "Bathtub", (6.9, U, 10.8), 90),
        furniture("Toilet", "Toilet", (3.3, U, 11.5), 180),
        furniture("Washbasin", "Washbasin", (4.6, U, 11.7), 180),
        point_light("Light", (5.3, U + 2.65, 9.5), color=(0.95, 0.97, 1.0)),
    ]))
    return R


def cage(at):
    """The cat's cage in the back garden: a wire box on a plinth, its door on the south face (the
    level opens it: the door's pivot is the hinge on the west edge)."""
    x, y, z = at
    wire = (0.55, 0.58, 0.6)
    bars = [cylinder("Bar%d" % i, (x - 0.4 + 0.16 * i, y + 0.45, z + 0.35), (0.02, 0.8, 0.02), wire, solid=False)
            for i in range(1, 5)]
    return obj("CatCage", children=[
        box("Plinth", (x, y + 0.05, z), (1.0, 0.1, 0.8), (0.5, 0.42, 0.35)),
        box("Back", (x, y + 0.5, z - 0.38), (1.0, 0.8, 0.04), wire),
        box("SideW", (x - 0.48, y + 0.5, z), (0.04, 0.8, 0.8), wire),
        box("SideE", (x + 0.48, y + 0.5, z), (0.04, 0.8, 0.8), wire),
        box("Top", (x, y + 0.91, z), (1.0, 0.04, 0.8), wire),
        box("Cushion", (x, y + 0.13, z), (0.8, 0.06, 0.6), (0.75, 0.3, 0.3), solid=False)] + bars)


def grounds():
    out = []
    GX0, GX1, GZ0, GZ1 = -27.0, 27.0, -25.0, 22.0
    out.append(box("Lawn", (0, -0.1, (GZ0 + GZ1) / 2), (GX1 - GX0, 0.2, GZ1 - GZ0), GRASS))
    out.append(box("FrontPath", (0, 0.01, -11.5), (1.6, 0.02, 21), PATH, solid=False, shadows=False))
    out.append(box("Porch", (0, 0.0, -1.0), (3.0, 0.04, 2.0), (0.62, 0.58, 0.55), solid=False, shadows=False))
    out.append(box("PorchRoof", (0, 2.7, -1.05), (3.2, 0.12, 2.1), ROOF_SLATE, solid=False))  # ends inside the wall
    for i, x in enumerate((-1.4, 1.4)):
        out.append(cylinder("PorchPost%d" % i, (x, 1.33, -1.9), (0.12, 2.66, 0.12), TRIM))
    # the mat before the main door, on a holder at its place (a level lifts it off a key)
    out.append(obj("MatSpot", (0, 0, -0.75), children=[
        obj("DoorMat", children=[box("Mat", (0, 0.015, 0), (1.2, 0.02, 0.7), (0.5, 0.32, 0.2), solid=False,
                                     shadows=False),
                                 box("Welcome", (0, 0.027, 0), (0.8, 0.004, 0.3), (0.75, 0.6, 0.35), solid=False,
                                     shadows=False)])]))
    out.append(box("SidePath", (-8.5, 0.01, -8.0), (16.0, 0.02, 1.2), PATH, solid=False, shadows=False))
    # Fence round the plot, the gate on the path
    post = (0.93, 0.93, 0.9)
    fx0, fx1, fz0, fz1 = -25.0, 25.0, -23.0, 20.0
    fences = [("FenceSouthW", "x", fz0, fx0, -1.2), ("FenceSouthE", "x", fz0, 1.2, fx1),
              ("FenceNorth", "x", fz1, fx0, fx1), ("FenceWest", "z", fx0, fz0, fz1), ("FenceEast", "z", fx1, fz0, fz1)]
    for name, axis, at, a, b in fences:
        if axis == "x":
            c, size = ((a + b) / 2, 0.55, at), (b - a, 1.1, 0.08)
        else:
            c, size = (at, 0.55, (a + b) / 2), (0.08, 1.1, b - a)
        out.append(box(name, c, size, post))
    trees = [(-19, -17), (-21, 3), (-15, 15), (-3, 17), (15, 16), (20, -3), (19, -18), (8, -15), (-8, -19)]
    for i, (x, z) in enumerate(trees):
        out.append(furniture("Tree", "Tree%d" % i, (x, 0, z), (i * 53) % 360))
    hedges = [(-3.0, -0.8), (3.0, -0.8), (-6.0, -0.8), (6.0, -0.8), (-9.0, 6.0), (9.2, 2.0), (-5, -6.5), (5, -6.5),
              (3.0, 14.5), (9.5, 14.0)]
    for i, (x, z) in enumerate(hedges):
        out.append(box("Hedge%d" % i, (x, 0.45, z), (1.3, 0.9, 1.0), (0.22, 0.45, 0.2), shape="sphere"))
    out.append(hide_spot("HedgeHide", (-5.0, 0.6, -8.2), (1.6, 1.2, 1.0), (-5.0, 0, -8.2)))
    out.append(box("Hedge10", (-5.0, 0.45, -9.2), (1.6, 0.9, 0.9), (0.22, 0.45, 0.2), shape="sphere"))
    out.append(hide_spot("BackHedgeHide", (6.2, 0.6, 14.0), (1.6, 1.2, 1.0), (6.2, 0, 14.0)))
    out.append(box("Hedge11", (6.2, 0.45, 15.0), (1.6, 0.9, 0.9), (0.22, 0.45, 0.2), shape="sphere"))
    for i, (x, z, c) in enumerate([(-2.4, -4.5, ROSE), (2.4, -4.5, (0.95, 0.8, 0.35)),
                                   (-8.0, 13.5, (0.6, 0.4, 0.8)), (0.0, 13.2, ROSE)]):
        out.append(box("FlowerBed%d" % i, (x, 0.08, z), (1.8, 0.16, 0.8), c, solid=False))
    out.append(box("Bench", (-1.0, 0.25, 15.5), (1.6, 0.5, 0.5), WOOD))
    out.append(cylinder("BirdBath", (12.0, 0.45, -8.0), (0.6, 1.8, 0.6), (0.75, 0.75, 0.72)))
    # The shed, south-west: its door (on the east wall) belongs to the levels
    sx0, sx1, sz0, sz1 = -20.0, -14.0, -14.0, -8.0
    plank = (0.5, 0.42, 0.3)
    shed = []
    shed += wall("ShedSouth", "x", sz0, sx0, sx1, 0, 2.6, 0.15, plank)
    shed += wall("ShedNorth", "x", sz1, sx0, sx1, 0, 2.6, 0.15, plank, [window_opening(-18.0, -16.5, 1.2, 1.8)])
    shed += wall("ShedWest", "z", sx0, sz0, sz1, 0, 2.6, 0.15, plank)
    shed += wall("ShedEast", "z", sx1, sz0, sz1, 0, 2.6, 0.15, plank, [door_opening(-11.0, 1.3)])
    shed.append(glass_pane("ShedWindow", "x", sz1, -18.0, -16.5, 0, 1.2, 1.8))
    shed.append(box("ShedRoof", ((sx0 + sx1) / 2, 2.7, (sz0 + sz1) / 2), (6.6, 0.15, 6.6), ROOF_SLATE))
    shed.append(box("ShedFloor", ((sx0 + sx1) / 2, 0.01, (sz0 + sz1) / 2), (5.8, 0.02, 5.8), (0.4, 0.32, 0.25),
                    solid=False, shadows=False))
    shed.append(furniture("Bookshelf", "PotShelf", (-19.6, 0, -11.0), 90))
    # the old wooden box with odds and ends in it: a level leaves a thing in it to take
    shed.append(obj("OddsBox", children=[
        box("BoxFloor", (-17.0, 0.05, -13.3), (1.0, 0.1, 0.7), (0.6, 0.45, 0.28)),
        box("BoxSouth", (-17.0, 0.3, -13.63), (1.0, 0.5, 0.04), (0.6, 0.45, 0.28)),
        box("BoxNorth", (-17.0, 0.3, -12.97), (1.0, 0.5, 0.04), (0.6, 0.45, 0.28)),
        box("BoxWest", (-17.48, 0.3, -13.3), (0.04, 0.5, 0.7), (0.6, 0.45, 0.28)),
        box("BoxEast", (-16.52, 0.3, -13.3), (0.04, 0.5, 0.7), (0.6, 0.45, 0.28)),
        box("Rags", (-17.2, 0.18, -13.3), (0.5, 0.1, 0.5), (0.7, 0.65, 0.55), solid=False)]))
    shed.append(furniture("Crate", "Crate", (-19.3, 0, -8.8)))
    shed.append(hide_spot("CrateHide", (-18.6, 0.6, -9.4), (1.0, 1.2, 1.0), (-18.6, 0, -9.4)))
    shed.append(point_light("Light", (-17.0, 2.3, -11.0), color=(1.0, 0.85, 0.6), intensity=0.9, rng=6))
    out.append(obj("Shed", children=shed))
    # The greenhouse, east of the house
    glass = (0.7, 0.85, 0.8)
    out.append(obj("Greenhouse", children=[
        box("GlassSouth", (15.0, 1.1, -3.0), (4.0, 2.2, 0.04), glass, emissive=(0.1, 0.15, 0.12)),
        box("GlassNorth", (15.0, 1.1, 1.0), (4.0, 2.2, 0.04), glass, emissive=(0.1, 0.15, 0.12)),
        box("GlassEast", (17.0, 1.1, -1.0), (0.04, 2.2, 4.0), glass, emissive=(0.1, 0.15, 0.12)),
        box("GlassRoof", (15.0, 2.25, -1.0), (4.1, 0.06, 4.1), glass, solid=False, emissive=(0.1, 0.15, 0.12)),
        box("Tomatoes", (15.5, 0.4, -1.0), (2.2, 0.8, 0.6), MOSS)]))
    out.append(cage((-9.5, 0, 16.0)))
    return out


def lights():
    # her own sun: the parents' house, with theirs, is switched off while she is played
    return [obj("Sun", (0, 30, 0), (48, -35, 0), comps=[{"type": "DirectionalLight", "color": [1.0, 0.96, 0.88],
                                                         "intensity": 1.05}]),
            point_light("PorchLight", (0, 2.4, -1.2), color=(1.0, 0.85, 0.6), intensity=0.8, rng=6, lamp=False)]


# Doors of the house that stay as they are in every level; the main door, the parlour's, the
# dining room's and the shed's belong to the levels (episode2.LEVEL_DOORS).
def house_doors():
    g = 0.0
    plan = [
        ("KitchenDoor", (HALL_W, g, 9.0), 90, DOOR_W),
        ("GuestRoomDoor", (HALL_W, U, 3.0), 90, DOOR_W),
        ("SewingRoomDoor", (HALL_W, U, 9.0), 90, DOOR_W),
        ("BedroomDoor", (HALL_E, U, 2.0), -90, DOOR_W),
        ("BathroomDoor", (HALL_E, U, 10.5), -90, DOOR_W),
    ]
    return [door(name, ROOT + "Doors/" + name, pos, yaw, width=width, height=DOOR_H, is_open=True)
            for name, pos, yaw, width in plan]


# The double doors between the living room and the dining room, which she pushes open as she walks
# up to them and swings shut behind her; the child cannot open them. They stand open while she is
# in either volume: the living room's reaches through the doorway (she is in it 1 s before she
# reaches the leaves), the dining room's lies beyond the leaves' swing, so they shut once she is
# clear of both, whichever way she goes. The doorway is a zone of the nav mesh: the child's paths
# keep out of it.
DOUBLE_DOOR_X, DOUBLE_DOOR_W = 5.3, 1.6
DOUBLE_DOOR_Z = 7.0


def double_doors():
    half = DOUBLE_DOOR_W / 2
    path = ROOT + "Doors/DiningDoubleDoor/"

    def leaf(name, hinge_x, reach):
        # hung on its hinge at the jamb, reaching to the middle; swings about the vertical hinge line
        return obj(name, (hinge_x, 0, 0), children=[
            obj("Blocker", comps=[{"type": "BoxCollider", "isKinematic": True,
                                   "center": [reach / 2, DOOR_H / 2, 0], "size": [abs(reach), DOOR_H, 0.06]}]),
            box("Leaf", (reach / 2, DOOR_H / 2, 0), (abs(reach) - 0.01, DOOR_H - 0.02, 0.045), DARK_WOOD,
                solid=False),
            box("Glass", (reach / 2, DOOR_H * 0.6, 0), (abs(reach) - 0.22, DOOR_H * 0.55, 0.05),
                (0.7, 0.82, 0.9), solid=False, emissive=(0.1, 0.12, 0.15)),
            box("Knob", (reach - 0.08 * (1 if reach > 0 else -1), 1.0, 0.04), (0.05, 0.05, 0.05),
                (0.85, 0.75, 0.3), solid=False, shape="sphere")])
    def volume(x0, x1, z0, z1):  # in the house's frame
        return {"type": "BoxCollider", "isTrigger": True, "isKinematic": True,
                "center": [round((x0 + x1) / 2 - DOUBLE_DOOR_X, 3), 1, round((z0 + z1) / 2 - DOUBLE_DOOR_Z, 3)],
                "size": [round(x1 - x0, 3), 2, round(z1 - z0, 3)]}
    # the dining room's is a strip across the whole room, so that no way round the table misses it
    return obj("DiningDoubleDoor", (DOUBLE_DOOR_X, 0, DOUBLE_DOOR_Z), comps=[
        volume(DOUBLE_DOOR_X - 1.1, DOUBLE_DOOR_X + 1.1, 5.2, 8.3), volume(HALL_E + 0.1, X1, 8.2, 8.9),
        {"type": "OpenDoor", "leftDoor": path + "LeftLeaf", "RightDoor": path + "RightLeaf", "doorValue": 0},
        # the doorway on the nav mesh: she walks through it, the child's way goes round
        {"type": "NavMeshZone", "center": [0, 1, 0], "size": [DOUBLE_DOOR_W + 0.4, 2, 0.8]}],
        children=[leaf("LeftLeaf", -half, half), leaf("RightLeaf", half, -half)])


def anchors():
    """Empty markers the walk-through scripts and tests steer to (local to the house)."""
    points = {"Gate": (0, 0, -21), "FrontYard": (0, 0, -4), "MainDoor": (0, 0, 0.2), "HallInside": (-0.8, 0, 2.0), "HallMid": (-0.5, 0, 6.5),
              "Stairs": (1.86, 0, 3.4), "StairsTop": (1.86, U, 9.4), "Landing": (-1.0, U, 7.0),
              "ShedDoor": (-12.8, 0, -11.0), "CatCage": (-9.5, 0, 14.8), "CageFront": (-9.5, 0, 18.8)}
    return obj("Waypoints", children=[obj(n, p) for n, p in points.items()])


def bramble_house():
    return obj(NAME, ORIGIN, children=[obj("Structure", children=structure()),
                                       obj("Rooms", children=rooms()),
                                       obj("Grounds", children=grounds()),
                                       obj("Lights", children=lights()),
                                       obj("Doors", children=house_doors() + [double_doors()]),
                                       anchors()])
