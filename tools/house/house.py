"""The parents' house and its grounds: structure, rooms, furniture, lights and hiding spots.

Plan (x east, z north; ground floor at y 0, upper floor at y 3.2):

    upper floor   x -10..-3            x -3..3          x 3..10
      z 11..14    bathroom             hall, stairs     study (east window, ladder outside)
      z  7..11    console room         come up at       study (z 8..14)
      z  0..7     child's bedroom      z 9.8            Mom's room (z 0..8, TV)
    ground floor
      z  7..14    kitchen (fridge)     hall, stairs     dining room (z 8..14)
      z  0..7     game room (window)   main door z 0    living room (z 0..8)

The yard lies south of the main door: the gate at z -22, the swimming pool to the south-east, the
shed to the south-west, the puppy's place west of the house under the game room window, the car
on the drive to the east.
"""
import math

from cells import record_slab, record_wall
from scene import box, collider, cylinder, obj, trigger, rnd
from episode1_activities import door_mat, house_props

FLOOR_H = 3.2       # upper floor level
STOREY = 3.0        # wall height of a storey
SLAB = 0.2
WALL_T = 0.2
INNER_T = 0.15
DOOR_W, DOOR_H = 1.1, 2.15

# Colours
WALL = (0.93, 0.9, 0.84)
SIDING = (0.86, 0.78, 0.62)
TRIM = (0.97, 0.97, 0.95)
ROOF = (0.55, 0.24, 0.2)
GRASS = (0.36, 0.58, 0.3)
PATH = (0.72, 0.68, 0.6)
WOOD = (0.56, 0.38, 0.22)
DARK_WOOD = (0.36, 0.23, 0.13)
GLASS = (0.45, 0.62, 0.8)
GLASS_GLOW = (0.12, 0.18, 0.26)
METAL = (0.7, 0.72, 0.75)
WHITE = (0.95, 0.95, 0.95)
BLACK = (0.08, 0.08, 0.09)

# Stairs: along the hall's east wall, rising north
STAIR_X0, STAIR_X1 = 1.8, 2.925
STAIR_Z0, STEPS, RISE, RUN = 5.0, 16, 0.2, 0.3
STAIR_Z1 = STAIR_Z0 + STEPS * RUN   # 9.8, where the upper floor opens
STAIR_W = STAIR_X1 - STAIR_X0


def wall(name, axis, at, a, b, y0, height, thick, color, openings=(), solid=True):
    """A straight wall from a to b along `axis` ("x": runs along x at z=at; "z": along z at x=at),
    with openings (start, end, bottom, top) measured from y0. Returns the pieces."""
    record_wall(axis, at, a, b, y0, height, thick, openings)
    pieces = []

    def piece(suffix, s, e, lo, hi):
        if e - s < 0.01 or hi - lo < 0.01:
            return
        mid, length, cy = (s + e) / 2, e - s, y0 + (lo + hi) / 2
        if axis == "x":
            c, size = (mid, cy, at), (length, hi - lo, thick)
        else:
            c, size = (at, cy, mid), (thick, hi - lo, length)
        pieces.append(box("%s%s" % (name, suffix), c, size, color, solid=solid))

    cursor = a
    for i, (s, e, lo, hi) in enumerate(sorted(openings)):
        piece("_%d" % i, cursor, s, 0, height)
        piece("_%dlo" % i, s, e, 0, lo)
        piece("_%dhi" % i, s, e, hi, height)
        cursor = e
    piece("_end" if openings else "", cursor, b, 0, height)
    return pieces


def door_opening(center, width=DOOR_W):
    return (center - width / 2, center + width / 2, 0, DOOR_H)


def window_opening(s, e, sill=0.9, top=2.2):
    return (s, e, sill, top)


def glass_pane(name, axis, at, s, e, y0, sill, top):
    mid = (s + e) / 2
    cy = y0 + (sill + top) / 2
    if axis == "x":
        c, size = (mid, cy, at), (e - s, top - sill, 0.04)
    else:
        c, size = (at, cy, mid), (0.04, top - sill, e - s)
    return box(name, c, size, GLASS, solid=True, emissive=GLASS_GLOW, shadows=False)


def window_frame(name, axis, at, s, e, y0, sill, top, outward):
    """Sill and lintel trim around a window, sticking out of the wall a little."""
    out = []
    for part, y in (("Sill", y0 + sill - 0.03), ("Lintel", y0 + top + 0.03)):
        if axis == "x":
            c, size = ((s + e) / 2, y, at + outward * 0.06), (e - s + 0.2, 0.06, 0.14)
        else:
            c, size = (at + outward * 0.06, y, (s + e) / 2), (0.14, 0.06, e - s + 0.2)
        out.append(box(name + part, c, size, TRIM, solid=False))
    return out


def point_light(name, pos, color=(1.0, 0.9, 0.75), intensity=1.2, rng=8, lamp=True):
    kids = []
    if lamp:
        kids.append(box("Lamp", (0, 0.28, 0), (0.45, 0.06, 0.45), (1, 0.96, 0.85), solid=False,
                        shape="cylinder", emissive=(0.9, 0.85, 0.7), shadows=False))
    return obj(name, pos, comps=[{"type": "PointLight", "color": list(color), "intensity": intensity,
                                  "range": rng}], children=kids)


def furniture(prefab, name, pos, yaw=0):
    return obj(name, pos, (0, yaw, 0), prefab=prefab)


def hide_spot(name, center, size, hide_pos):
    """A hiding spot: a "HideCollider" trigger and, inside it, the place the child hides at."""
    return trigger(name, center, size, "HideCollider",
                   children=[obj("HidePos", [hide_pos[i] - center[i] for i in range(3)])])


# ---------------------------------------------------------------------------------------------
# Structure

def slab(name, y_top, x0, x1, z0, z1, color, holes=()):
    """A floor slab (its underside is the ceiling below), with rectangular holes cut out."""
    record_slab(y_top, SLAB, x0, x1, z0, z1, holes)
    if not holes:
        return [box(name, ((x0 + x1) / 2, y_top - SLAB / 2, (z0 + z1) / 2), (x1 - x0, SLAB, z1 - z0), color)]
    (hx0, hx1, hz0, hz1), = holes
    parts = [(x0, hx0, z0, z1), (hx1, x1, z0, z1), (hx0, hx1, z0, hz0), (hx0, hx1, hz1, z1)]
    return [box("%s_%d" % (name, i), ((a + b) / 2, y_top - SLAB / 2, (c + d) / 2), (b - a, SLAB, d - c), color)
            for i, (a, b, c, d) in enumerate(parts) if b - a > 0.01 and d - c > 0.01]


def floor_finish(name, y, x0, x1, z0, z1, color):
    """The visible floor of a room, a thin layer on the slab (no collider of its own)."""
    return box(name, ((x0 + x1) / 2, y + 0.005, (z0 + z1) / 2), (x1 - x0, 0.01, z1 - z0), color, solid=False,
               shadows=False)


def exterior_walls(sides=None, open_windows=None, siding=SIDING):
    """Outer walls of both storeys, with the main door, windows and their glass. `sides`: name ->
    (axis, at, from, to, outward sign, openings per storey); `open_windows`: the (side, storey,
    start) of the windows left without glass. Both default to the parents' house."""
    out = []
    sides = sides or {
        # name: axis, at, from, to, outward sign, openings per storey
        "South": ("x", 0.0, -10.1, 10.1, -1,
                  [[door_opening(0.0, 1.4), window_opening(-8.0, -5.0), window_opening(5.0, 8.5)],
                   [window_opening(-8.0, -5.0), window_opening(5.0, 8.0), window_opening(-1.5, 1.0)]]),
        "North": ("x", 14.0, -10.1, 10.1, 1,
                  [[window_opening(-8.0, -4.5, 1.1), window_opening(5.0, 8.5)],
                   [window_opening(-7.5, -5.5, 1.4), window_opening(-1.5, 1.0), window_opening(5.0, 7.5)]]),
        "West": ("z", -10.0, 0.0, 14.0, -1,
                 [[window_opening(2.5, 4.5, 0.25, 1.9), window_opening(9.0, 11.5)],
                  [window_opening(2.5, 4.5), window_opening(8.0, 10.0)]]),
        "East": ("z", 10.0, 0.0, 14.0, 1,
                 [[window_opening(2.5, 5.0), window_opening(10.0, 12.5)],
                  [window_opening(2.5, 5.0), window_opening(10.2, 11.8, 0.25, 2.1)]]),
    }
    if open_windows is None:
        open_windows = {("West", 0, 2.5), ("East", 1, 10.2)}  # the game room window, the study window
    for side, (axis, at, a, b, outward, storeys) in sides.items():
        for storey, openings in enumerate(storeys):
            y0 = storey * FLOOR_H
            height = STOREY if storey == 0 else STOREY + 0.2
            out += wall("%sWall%d" % (side, storey), axis, at, a, b, y0, height, WALL_T, WALL, openings)
            out += wall("%sSiding%d" % (side, storey), axis, at + outward * (WALL_T / 2 + 0.01), a, b, y0, height,
                        0.02, siding, openings, solid=False)
            for s, e, lo, hi in openings:
                if hi == DOOR_H:
                    continue
                label = "%sWindow%d_%d" % (side, storey, int(s * 10))
                if (side, storey, s) not in open_windows:
                    out.append(glass_pane(label, axis, at, s, e, y0, lo, hi))
                out += window_frame(label, axis, at + outward * WALL_T / 2, s, e, y0, lo, hi, outward)
        # the band between the storeys, outside
        if axis == "x":
            out.append(box("%sBand" % side, ((a + b) / 2, 3.1, at + outward * 0.13), (b - a + 0.2, 0.2, 0.06), TRIM,
                           solid=False))
        else:
            out.append(box("%sBand" % side, (at + outward * 0.13, 3.1, (a + b) / 2), (0.06, 0.2, b - a + 0.4), TRIM,
                           solid=False))
    return out


def interior_walls():
    """Walls between the rooms, with their doorways (y0 is the floor of the storey)."""
    out = []
    g, u = 0.0, FLOOR_H
    h = STOREY
    # Ground floor
    out += wall("GameHallWall", "z", -3.0, 0.0, 7.0, g, h, INNER_T, WALL, [door_opening(3.6)])
    out += wall("KitchenHallWall", "z", -3.0, 7.0, 14.0, g, h, INNER_T, WALL, [door_opening(10.6)])
    out += wall("GameKitchenWall", "x", 7.0, -10.0, -3.0, g, h, INNER_T, WALL, [door_opening(-8.5)])
    out += wall("LivingHallWall", "z", 3.0, 0.0, 8.0, g, h, INNER_T, WALL, [(1.2, 4.2, 0, 2.4)])
    out += wall("DiningHallWall", "z", 3.0, 8.0, 14.0, g, h, INNER_T, WALL, [door_opening(11.6, 1.4)])
    out += wall("LivingDiningWall", "x", 8.0, 3.0, 10.0, g, h, INNER_T, WALL, [(5.0, 7.4, 0, 2.4)])
    # Upper floor
    out += wall("BedroomHallWall", "z", -3.0, 0.0, 7.0, u, h, INNER_T, WALL, [door_opening(4.6)])
    out += wall("ConsoleHallWall", "z", -3.0, 7.0, 11.0, u, h, INNER_T, WALL, [door_opening(9.1)])
    out += wall("BathHallWall", "z", -3.0, 11.0, 14.0, u, h, INNER_T, WALL, [door_opening(12.6)])
    out += wall("BedroomConsoleWall", "x", 7.0, -10.0, -3.0, u, h, INNER_T, WALL)
    out += wall("ConsoleBathWall", "x", 11.0, -10.0, -3.0, u, h, INNER_T, WALL)
    out += wall("MomHallWall", "z", 3.0, 0.0, 8.0, u, h, INNER_T, WALL, [door_opening(2.1)])
    out += wall("StudyHallWall", "z", 3.0, 8.0, 14.0, u, h, INNER_T, WALL, [door_opening(11.6)])
    out += wall("MomStudyWall", "x", 8.0, 3.0, 10.0, u, h, INNER_T, WALL)
    return out


def stairs(x0=STAIR_X0, z0=STAIR_Z0, y0=0.0):
    """Sixteen steps rising north from z0 along a wall east of them (x0 is their west side), a
    smooth ramp over their noses for walking, and the railing round the opening upstairs; from a
    floor at y0 (a basement's) to one a storey higher."""
    out = []
    x1, z1 = x0 + STAIR_W, z0 + STEPS * RUN
    width = STAIR_W
    cx = (x0 + x1) / 2
    for i in range(1, STEPS + 1):
        front = z0 + (i - 1) * RUN
        top = i * RISE
        color = WOOD if i % 2 else (0.6, 0.42, 0.25)
        out.append(box("Step%02d" % i, (cx, y0 + top / 2, front + RUN / 2), (width, top, RUN), color, solid=False))
    # The ramp starts one tread before the first step at floor level and meets every step's nose.
    run = STEPS * RUN
    length = math.hypot(run, STEPS * RISE)
    angle = math.degrees(math.atan2(STEPS * RISE, run))
    nx, ny = -math.sin(math.radians(angle)), math.cos(math.radians(angle))  # surface normal (z, y)
    mid_z, mid_y = z0 - RUN + run / 2, y0 + STEPS * RISE / 2
    # Rising toward +z is a negative pitch (a positive pitch turns forward downward), as the banister.
    out.append(collider("StairRamp", (cx, mid_y - 0.05 * ny, mid_z - 0.05 * nx), (width, 0.1, length),
                        rot=(-angle, 0, 0)))
    # The top tread, solid: the ramp reaches the upper floor's height one tread short of the slab's
    # edge, and the nav mesh needs the two joined.
    out.append(collider("StairLanding", (cx, y0 + FLOOR_H - SLAB / 2, z1 - RUN / 2), (width, SLAB, RUN)))
    # Under the stairs: closed off so nobody walks into the steps from the side.
    out.append(collider("UnderStairs", (x0 + 0.05, y0 + 1.0, (z0 + z1) / 2 + 0.6),
                        (0.1, 2.0, z1 - z0 - 1.2)))
    # Railing upstairs along the opening's west and south edges, and a banister beside the steps.
    y = y0 + FLOOR_H
    out.append(box("RailWest", (x0 - 0.04, y + 0.5, (z0 + z1) / 2), (0.06, 1.0, z1 - z0),
                   DARK_WOOD))
    out.append(box("RailSouth", (cx, y + 0.5, z0 - 0.04), (width + 0.1, 1.0, 0.06), DARK_WOOD))
    out.append(box("Banister", (x0 + 0.03, 0, 0), (0.06, 0.06, length), DARK_WOOD, solid=False,
                   rot=(-angle, 0, 0)))
    out[-1]["position"] = rnd([x0 + 0.03, mid_y + 0.9, mid_z])
    return out


def roof(x0=-10.2, x1=10.2, z0=-0.2, z1=14.2, chimney=(-6.5, 10.5), rise=4.0, colour=ROOF, siding=SIDING):
    """A gabled roof over the slab x0..x1, z0..z1 (the ridge along x), with a chimney at (x, z)."""
    out = slab("RoofSlab", 6.4, x0, x1, z0, z1, (0.8, 0.78, 0.74))
    cx, cz, half = (x0 + x1) / 2, (z0 + z1) / 2, (z1 - z0) / 2 + 0.4
    angle = math.degrees(math.atan2(rise, half))
    length = math.hypot(rise, half)
    for name, sign in (("RoofSouth", -1), ("RoofNorth", 1)):
        out.append(box(name, (cx, 6.4 + rise / 2, cz + sign * half / 2), (x1 - x0 + 0.6, 0.18, length), colour,
                       solid=False, rot=(sign * angle, 0, 0)))
    # gable ends: stacked strips narrowing to the ridge
    for name, x in (("GableWest", x0 + 0.2), ("GableEast", x1 - 0.2)):
        for i in range(6):
            y = 6.4 + (i + 0.5) * rise / 6
            w = 2 * half * (1 - (i + 0.5) / 6)
            out.append(box("%s%d" % (name, i), (x, y, cz), (0.2, rise / 6 + 0.01, w), siding, solid=False))
    out.append(box("Chimney", (chimney[0], 7.6, chimney[1]), (0.8, 2.2, 0.8), (0.6, 0.32, 0.26), solid=False))
    return out


def house_structure():
    out = []
    hole = (STAIR_X0, STAIR_X1 + 0.075, STAIR_Z0, STAIR_Z1)
    out += slab("GroundSlab", 0.0, -10.1, 10.1, -0.1, 14.1, (0.5, 0.5, 0.5))
    out += slab("UpperSlab", FLOOR_H, -10.1, 10.1, -0.1, 14.1, (0.96, 0.95, 0.92), holes=[hole])
    out += exterior_walls()
    out += interior_walls()
    out += stairs()
    out += roof()
    return out


# ---------------------------------------------------------------------------------------------
# Rooms: floors, furniture, lights, hiding spots

def room(name, children):
    return obj(name, children=children)


def rooms():
    g, u = 0.0, FLOOR_H
    R = []
    R.append(room("GameRoom", [
        floor_finish("Floor", g, -10, -3, 0, 7, (0.42, 0.3, 0.22)),
        furniture("PoolTable", "PoolTable", (-6.5, g, 3.5)),
        furniture("Bookshelf", "DartShelf", (-9.7, g, 6.0), 90),
        furniture("Sofa", "Couch", (-4.0, g, 0.6), 0),
        box("Rug", (-6.5, g + 0.012, 3.5), (4.2, 0.01, 3.0), (0.2, 0.35, 0.25), solid=False, shadows=False),
        # a disc on the wall: the cylinder's thin axis turned to face the room
        box("DartBoard", (-3.1, g + 1.7, 5.5), (0.5, 0.04, 0.5), (0.8, 0.2, 0.15), solid=False, shape="cylinder",
            rot=(0, 0, 90)),
        furniture("Curtain", "WindowCurtain", (-9.75, g, 5.0), 90),
        hide_spot("CurtainHide", (-9.4, g + 1, 5.3), (0.8, 2, 0.8), (-9.55, g, 5.3)),
        point_light("Light", (-6.5, g + 2.65, 3.5)),
    ]))
    R.append(room("Kitchen", [
        floor_finish("Floor", g, -10, -3, 7, 14, (0.85, 0.85, 0.8)),
        furniture("Fridge", "Fridge", (-9.55, g, 12.0), 90),
        furniture("Counter", "CounterWest", (-8.4, g, 13.6), 180),
        furniture("Stove", "Stove", (-7.0, g, 13.6), 180),
        furniture("Sink", "Sink", (-5.0, g, 13.6), 180),
        furniture("Counter", "CounterEast", (-3.8, g, 13.6), 180),
        furniture("DiningTable", "KitchenTable", (-6.3, g, 9.6)),
        furniture("Chair", "ChairA", (-7.3, g, 9.6), 90),
        furniture("Chair", "ChairB", (-5.3, g, 9.6), -90),
        furniture("Cupboard", "Pantry", (-9.6, g, 8.0), 90),
        hide_spot("PantryHide", (-8.9, g + 1, 8.0), (0.8, 2, 1.2), (-9.0, g, 8.0)),
        point_light("Light", (-6.5, g + 2.65, 10.5)),
    ]))
    R.append(room("Hall", [
        floor_finish("Floor", g, -3, 3, 0, 14, (0.6, 0.45, 0.3)),
        door_mat(box("DoorMat", (0, g + 0.015, -0.9), (1.2, 0.02, 0.7), (0.45, 0.3, 0.2), solid=False, shadows=False)),
        box("Runner", (-0.6, g + 0.012, 6.5), (1.2, 0.01, 8.0), (0.55, 0.15, 0.15), solid=False, shadows=False),
        furniture("Cupboard", "CoatCupboard", (-2.6, g, 1.0), 90),
        furniture("Plant", "HallPlant", (-2.5, g, 13.4)),
        point_light("Light", (0, g + 2.65, 3.0)),
        point_light("LightNorth", (0, g + 2.65, 11.0), intensity=0.9),
        floor_finish("UpperFloorSouth", u, -3, 3, 0, STAIR_Z0, (0.6, 0.45, 0.3)),
        floor_finish("UpperFloorNorth", u, -3, 1.8, STAIR_Z0, 14, (0.6, 0.45, 0.3)),
        furniture("Plant", "LandingPlant", (-2.5, u, 0.6)),
        point_light("UpperLight", (0, u + 2.65, 7.0), intensity=0.9),
    ]))
    R.append(room("LivingRoom", [
        floor_finish("Floor", g, 3, 10, 0, 8, (0.66, 0.5, 0.34)),
        box("Rug", (6.6, g + 0.012, 3.6), (3.0, 0.01, 2.4), (0.6, 0.2, 0.2), solid=False, shadows=False),
        furniture("Sofa", "Sofa", (5.0, g, 3.6), 90),
        furniture("TvStand", "Tv", (9.6, g, 3.6), -90),
        furniture("CoffeeTable", "CoffeeTable", (6.7, g, 3.6)),
        furniture("Armchair", "DadsArmchair", (8.6, g, 7.1), 180),
        furniture("FloorLamp", "FloorLamp", (9.5, g, 7.5)),
        furniture("Plant", "Plant", (3.6, g, 0.6)),
        furniture("Curtain", "CurtainLeft", (4.6, g, 0.25), 0),
        hide_spot("CurtainHide", (4.6, g + 1, 0.55), (0.8, 2, 0.7), (4.6, g, 0.45)),
        point_light("Light", (6.5, g + 2.65, 4.0)),
    ]))
    R.append(room("DiningRoom", [
        floor_finish("Floor", g, 3, 10, 8, 14, (0.7, 0.55, 0.38)),
        furniture("DiningTable", "Table", (6.5, g, 11.2)),
        furniture("Chair", "ChairW", (5.5, g, 11.2), 90),
        furniture("Chair", "ChairE", (7.5, g, 11.2), -90),
        furniture("Cupboard", "Sideboard", (9.6, g, 11.0), -90),
        point_light("Light", (6.5, g + 2.65, 11.0)),
    ]))
    R.append(room("ChildBedroom", [
        floor_finish("Floor", u, -10, -3, 0, 7, (0.55, 0.75, 0.9)),
        furniture("Bed", "Bed", (-8.9, u, 5.2), 90),
        hide_spot("UnderBedHide", (-8.9, u + 0.5, 5.2), (2.4, 1, 1.6), (-8.9, u, 5.2)),
        furniture("Wardrobe", "Wardrobe", (-9.6, u, 1.4), 90),
        hide_spot("WardrobeHide", (-8.9, u + 1, 1.4), (0.8, 2, 1.2), (-9.2, u, 1.4)),
        furniture("Desk", "Desk", (-5.2, u, 0.45), 0),
        furniture("Chair", "DeskChair", (-5.2, u, 1.1), 180),
        furniture("ToyBox", "ToyBox", (-3.7, u, 6.3)),
        box("Rug", (-6.5, u + 0.012, 3.6), (2.4, 0.01, 2.0), (0.95, 0.75, 0.3), solid=False, shadows=False),
        box("Poster", (-6.5, u + 1.8, 6.91), (1.0, 0.7, 0.02), (0.9, 0.4, 0.2), solid=False),
        point_light("Light", (-6.5, u + 2.65, 3.5), color=(1.0, 0.93, 0.8)),
    ]))
    R.append(room("ConsoleRoom", [
        floor_finish("Floor", u, -10, -3, 7, 11, (0.3, 0.3, 0.42)),
        furniture("TvStand", "GameTv", (-9.6, u, 9.0), 90),
        furniture("Console", "Console", (-9.25, u, 9.0), 90),
        furniture("BeanBag", "BeanBagA", (-7.0, u, 8.3)),
        furniture("BeanBag", "BeanBagB", (-7.0, u, 9.8)),
        furniture("Bookshelf", "GameShelf", (-4.8, u, 10.7), 180),
        box("Rug", (-7.5, u + 0.012, 9.0), (2.6, 0.01, 2.6), (0.2, 0.6, 0.55), solid=False, shadows=False),
        point_light("Light", (-6.5, u + 2.65, 9.0), color=(0.8, 0.85, 1.0)),
    ]))
    R.append(room("Bathroom", [
        floor_finish("Floor", u, -10, -3, 11, 14, (0.82, 0.9, 0.92)),
        furniture("Bathtub", "Bathtub", (-9.45, u, 12.5), 90),
        furniture("Curtain", "ShowerCurtain", (-8.95, u, 12.5), 90),
        hide_spot("ShowerCurtainHide", (-8.5, u + 1, 12.5), (0.8, 2, 1.6), (-8.6, u, 12.5)),
        furniture("Toilet", "Toilet", (-6.2, u, 13.6), 180),
        furniture("Washbasin", "Washbasin", (-4.6, u, 13.7), 180),
        furniture("WashingMachine", "WashingMachine", (-7.9, u, 11.38)),
        box("Mirror", (-4.6, u + 1.6, 13.9), (0.7, 0.8, 0.02), (0.8, 0.9, 0.95), solid=False,
            emissive=(0.2, 0.25, 0.3)),
        box("PerfumeShelf", (-4.6, u + 1.1, 13.82), (0.7, 0.04, 0.16), WHITE, solid=False),
        box("Perfume", (-4.75, u + 1.2, 13.82), (0.07, 0.16, 0.07), (0.9, 0.45, 0.7), solid=False,
            shape="cylinder"),
        point_light("Light", (-6.5, u + 2.65, 12.5), color=(0.95, 0.97, 1.0)),
    ]))
    R.append(room("MomsRoom", [
        floor_finish("Floor", u, 3, 10, 0, 8, (0.78, 0.62, 0.52)),
        furniture("DoubleBed", "Bed", (6.5, u, 1.3), 0),
        hide_spot("UnderBedHide", (6.5, u + 0.5, 1.3), (1.8, 1, 2.2), (6.5, u, 1.3)),
        furniture("TvStand", "Tv", (6.5, u, 7.7), 180),
        furniture("Wardrobe", "Wardrobe", (9.6, u, 5.8), -90),
        hide_spot("WardrobeHide", (8.9, u + 1, 5.8), (0.8, 2, 1.2), (9.2, u, 5.8)),
        furniture("Dresser", "Dresser", (3.5, u, 5.6), 90),
        furniture("Armchair", "Armchair", (8.8, u, 3.3), -90),
        point_light("Light", (6.5, u + 2.65, 4.0), color=(1.0, 0.88, 0.8)),
    ]))
    R.append(room("Study", [
        floor_finish("Floor", u, 3, 10, 8, 14, (0.5, 0.36, 0.24)),
        furniture("Desk", "Desk", (6.8, u, 13.5), 180),
        furniture("Chair", "DeskChair", (6.8, u, 12.8), 0),
        furniture("Bookshelf", "ShelfA", (3.5, u, 9.2), 90),
        furniture("Bookshelf", "ShelfB", (4.6, u, 8.3), 0),
        furniture("Armchair", "ReadingChair", (8.9, u, 8.9), -45),
        box("Globe", (4.0, u + 0.95, 13.4), (0.4, 0.4, 0.4), (0.3, 0.55, 0.8), solid=False, shape="sphere"),
        point_light("Light", (6.5, u + 2.65, 11.0)),
    ]))
    return R


# ---------------------------------------------------------------------------------------------
# Grounds

def ground():
    """Grass with a hole for the swimming pool, the path, fence, trees, pool, shed, puppy, car."""
    out = []
    px0, px1, pz0, pz1 = 5.0, 13.0, -17.0, -11.0   # the pool
    X0, X1, Z0, Z1 = -30.0, 30.0, -30.0, 22.0
    for i, (a, b, c, d) in enumerate([(X0, px0, Z0, Z1), (px1, X1, Z0, Z1), (px0, px1, Z0, pz0), (px0, px1, pz1, Z1)]):
        out.append(box("Grass%d" % i, ((a + b) / 2, -0.1, (c + d) / 2), (b - a, 0.2, d - c), GRASS))
    out.append(box("Meadow", (0, -0.25, 0), (240, 0.2, 240), (0.42, 0.6, 0.32), solid=False, shadows=False))
    out.append(box("FrontPath", (0, 0.01, -11.5), (1.8, 0.02, 21), PATH, solid=False, shadows=False))
    out.append(box("Porch", (0, 0.0, -1.0), (3.2, 0.04, 2.0), (0.65, 0.6, 0.55), solid=False, shadows=False))
    out.append(box("Drive", (16.5, 0.01, -5.0), (5.0, 0.02, 34), (0.45, 0.45, 0.47), solid=False, shadows=False))
    # its back end stops inside the wall, clear of the hall side of it (no flicker there)
    out.append(box("PorchRoof", (0, 2.7, -1.05), (3.4, 0.12, 2.1), ROOF, solid=False))
    for i, x in enumerate((-1.5, 1.5)):
        out.append(cylinder("PorchPost%d" % i, (x, 1.33, -1.9), (0.12, 2.66, 0.12), TRIM))
    out.append(wind_chime((1.1, 2.64, -1.7)))
    # Fence round the plot, with the garden gate on the path and the drive's opening
    post = (0.93, 0.93, 0.9)
    fx0, fx1, fz0, fz1 = -26.0, 26.0, -24.0, 20.0
    fences = [("FenceSouthW", "x", fz0, fx0, -1.2), ("FenceSouthM", "x", fz0, 1.2, 14.0),
              ("FenceSouthE", "x", fz0, 19.0, fx1), ("FenceNorth", "x", fz1, fx0, fx1),
              ("FenceWest", "z", fx0, fz0, fz1), ("FenceEast", "z", fx1, fz0, fz1)]
    for name, axis, at, a, b in fences:
        if axis == "x":
            c, size = ((a + b) / 2, 0.55, at), (b - a, 1.1, 0.08)
        else:
            c, size = (at, 0.55, (a + b) / 2), (0.08, 1.1, b - a)
        out.append(box(name, c, size, post))
    # the garden gate's leaves are a door of the house (house_doors)
    # Trees and bushes
    trees = [(-20, -18), (-22, -4), (-21, 10), (-8, 18), (6, 17), (20, 12), (22, -16), (-6, -16), (-14, -20),
             (18, 3)]
    for i, (x, z) in enumerate(trees):
        out.append(furniture("Tree", "Tree%d" % i, (x, 0, z), (i * 37) % 360))
    bushes = [(-3.0, -0.8), (3.0, -0.8), (-6.5, -0.8), (6.5, -0.8), (-10.8, 8), (10.8, 1), (-4, -7), (4, -7)]
    for i, (x, z) in enumerate(bushes):
        out.append(box("Bush%d" % i, (x, 0.45, z), (1.2, 0.9, 1.0), (0.22, 0.45, 0.2), shape="sphere"))
    out.append(hide_spot("BushHide", (-4.0, 0.6, -8.0), (1.6, 1.2, 1.0), (-4.0, 0, -8.0)))
    for i, (x, z, c) in enumerate([(-2.0, -5.0, (0.9, 0.3, 0.4)), (2.0, -5.0, (0.95, 0.85, 0.3))]):
        out.append(box("FlowerBed%d" % i, (x, 0.08, z), (1.6, 0.16, 0.8), c, solid=False))
    # Swimming pool: basin, steps at its west end, rim, water
    depth = 0.9
    out.append(box("PoolFloor", ((px0 + px1) / 2, -depth - 0.1, (pz0 + pz1) / 2), (px1 - px0, 0.2, pz1 - pz0),
                   (0.35, 0.65, 0.8)))
    for i, (a, b, c, d) in enumerate([(px0 - 0.2, px0, pz0, pz1), (px1, px1 + 0.2, pz0, pz1),
                                      (px0 - 0.2, px1 + 0.2, pz0 - 0.2, pz0), (px0 - 0.2, px1 + 0.2, pz1, pz1 + 0.2)]):
        out.append(box("PoolWall%d" % i, ((a + b) / 2, -depth / 2, (c + d) / 2), (b - a, depth, d - c),
                       (0.4, 0.7, 0.85)))
    for i in range(3):
        top = -0.25 * (i + 1)
        x = px0 + 0.4 * i + 0.2
        out.append(box("PoolStep%d" % i, (x, (top - depth) / 2, pz1 - 1.0), (0.4, top + depth, 2.0), (0.8, 0.85, 0.85)))
    rim = (0.9, 0.88, 0.82)
    for i, (c, size) in enumerate([(((px0 + px1) / 2, pz0 - 0.35), (px1 - px0 + 1.1, 0.5)),
                                   (((px0 + px1) / 2, pz1 + 0.35), (px1 - px0 + 1.1, 0.5)),
                                   ((px0 - 0.35, (pz0 + pz1) / 2), (0.5, pz1 - pz0)),
                                   ((px1 + 0.35, (pz0 + pz1) / 2), (0.5, pz1 - pz0))]):
        out.append(box("PoolRim%d" % i, (c[0], 0.02, c[1]), (size[0], 0.04, size[1]), rim, solid=False, shadows=False))
    out.append(box("Water", ((px0 + px1) / 2, -0.18, (pz0 + pz1) / 2), (px1 - px0, 0.02, pz1 - pz0),
                   (0.25, 0.6, 0.9), solid=False, emissive=(0.05, 0.2, 0.35), shadows=False))
    out.append(furniture("Lounger", "LoungerA", (9.0, 0, -9.6), 180))
    out.append(furniture("Lounger", "LoungerB", (11.0, 0, -9.6), 180))
    out.append(furniture("Umbrella", "Umbrella", (14.2, 0, -12.0)))
    # Shed: walls with a doorway to the east, roof, shelves
    sx0, sx1, sz0, sz1 = -19.0, -13.0, -15.0, -9.0
    shed = []
    shed += wall("ShedSouth", "x", sz0, sx0, sx1, 0, 2.6, 0.15, (0.55, 0.4, 0.28))
    shed += wall("ShedNorth", "x", sz1, sx0, sx1, 0, 2.6, 0.15, (0.55, 0.4, 0.28))
    shed += wall("ShedWest", "z", sx0, sz0, sz1, 0, 2.6, 0.15, (0.55, 0.4, 0.28), [window_opening(-13, -11, 1.2, 1.8)])
    shed += wall("ShedEast", "z", sx1, sz0, sz1, 0, 2.6, 0.15, (0.55, 0.4, 0.28), [door_opening(-12.0, 1.3)])
    shed.append(box("ShedRoof", ((sx0 + sx1) / 2, 2.7, (sz0 + sz1) / 2), (6.6, 0.15, 6.6), ROOF))
    shed.append(box("ShedFloor", ((sx0 + sx1) / 2, 0.01, (sz0 + sz1) / 2), (5.8, 0.02, 5.8), (0.4, 0.32, 0.25),
                    solid=False, shadows=False))
    shed.append(furniture("Bookshelf", "ToolShelf", (-18.6, 0, -12.0), 90))
    shed.append(furniture("Crate", "CrateA", (-17.5, 0, -14.2)))
    shed.append(furniture("Crate", "CrateB", (-16.6, 0, -14.3), 20))
    shed.append(hide_spot("CrateHide", (-17.0, 0.6, -13.5), (1.6, 1.2, 1.0), (-17.0, 0, -13.5)))
    shed += tool_locker()
    shed.append(point_light("Light", (-16.0, 2.3, -12.0), color=(1.0, 0.85, 0.6), intensity=0.9, rng=6))
    out.append(obj("Shed", children=shed))
    # The puppy's place, under the game room window
    out.append(obj("PuppyPlace", children=[
        furniture("Doghouse", "Doghouse", (-13.5, 0, 6.5), 90),
        box("Bowl", (-12.3, 0.05, 5.2), (0.35, 0.05, 0.35), (0.8, 0.2, 0.2), solid=False, shape="cylinder"),
        furniture("Puppy", "Puppy", (-12.2, 0, 4.4), 120),
        box("DogMat", (-12.6, 0.012, 5.4), (1.4, 0.01, 1.2), (0.55, 0.35, 0.55), solid=False, shadows=False),
    ]))
    out.append(furniture("Bicycle", "Bicycle", (-11.0, 0, -11.5), 90))
    out.append(furniture("Car", "Car", (16.5, 0, -6.0)))
    # The ladder up to the study window: rungs and rails to see, a ramp to walk on
    out += ladder()
    return out


def wind_chime(at):
    """A wind chime under the porch roof, swinging to and fro (h002_swing turns it about its local z
    between about 30 degrees either way); its pivot is the hook it hangs from."""
    brass = (0.85, 0.72, 0.35)
    rods = [box("Rod%d" % i, (x, -0.4 - 0.03 * i, 0), (0.02, 0.14 + 0.04 * i, 0.02), brass, solid=False,
                shape="cylinder") for i, x in enumerate((-0.09, -0.03, 0.03, 0.09))]
    return obj("WindChime", at, comps=[{"type": "h002_swing", "rSpeed": 1}], children=[
        box("String", (0, -0.1, 0), (0.008, 0.1, 0.008), (0.9, 0.9, 0.85), solid=False, shape="cylinder"),
        box("Top", (0, -0.22, 0), (0.26, 0.03, 0.26), (0.55, 0.35, 0.2), solid=False, shape="cylinder")] + rods)


def tool_locker():
    """A tall metal tool locker against the shed's north wall: its door swings open when the child
    walks up to it (LockerDoor turns the object named "LockerDoor" to -90 degrees about y)."""
    x, z, w, h, d = -14.5, -9.35, 0.6, 1.9, 0.5
    front = z - d / 2
    grey = (0.45, 0.5, 0.52)
    door_leaf = [box("Leaf", (-w / 2, h / 2, -0.015), (w - 0.01, h - 0.02, 0.03), grey, solid=False),
                 box("Vents", (-w / 2, h * 0.8, -0.035), (w * 0.6, 0.2, 0.01), (0.3, 0.33, 0.35), solid=False),
                 box("Handle", (-w + 0.08, h * 0.5, -0.045), (0.03, 0.18, 0.03), METAL, solid=False)]
    return [
        # a hollow cabinet: back, sides, top and bottom
        box("LockerBack", (x, h / 2, z + d / 2 - 0.015), (w, h, 0.03), grey),
        box("LockerSideW", (x - w / 2 + 0.015, h / 2, z), (0.03, h, d), grey),
        box("LockerSideE", (x + w / 2 - 0.015, h / 2, z), (0.03, h, d), grey),
        box("LockerTop", (x, h - 0.015, z), (w, 0.03, d), grey),
        box("LockerBottom", (x, 0.05, z), (w, 0.1, d), grey),
        box("LockerShelf", (x, 1.1, z - 0.02), (w - 0.06, 0.03, d - 0.08), (0.35, 0.38, 0.4), solid=False),
        box("LockerTools", (x + 0.1, 1.35, z), (0.06, 0.45, 0.06), (0.75, 0.35, 0.2), solid=False, shape="cylinder"),
        obj("LockerDoor", (x + w / 2, 0, front), children=door_leaf),
        obj("LockerTrigger", (x, 0, front - 0.8), comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.6, 2, 1.2]},
            {"type": "LockerDoor"}]),
    ]


def ladder():
    top_y, x_wall = FLOOR_H + 0.25, 10.1
    run = 4.0
    angle = math.degrees(math.atan2(top_y, run))
    length = math.hypot(top_y, run)
    z = 11.0
    out = []
    mid_x, mid_y = x_wall + run / 2, top_y / 2
    # Yaw 90 turns the ramp's forward (+z) to +x; it rises toward the wall (-x), so forward falls:
    # a positive pitch, as the drawn rails.
    out.append(collider("LadderRamp", (mid_x, mid_y - 0.05, z), (1.0, 0.1, length + 0.1), rot=(angle, 90, 0)))
    out.append(collider("LadderSideN", (mid_x, mid_y + 0.5, z + 0.55), (0.06, 1.0, length), rot=(angle, 90, 0)))
    out.append(collider("LadderSideS", (mid_x, mid_y + 0.5, z - 0.55), (0.06, 1.0, length), rot=(angle, 90, 0)))
    for side, dz in (("N", 0.45), ("S", -0.45)):
        out.append(box("LadderRail" + side, (mid_x, mid_y + 0.05, z + dz), (0.08, 0.08, length), (0.75, 0.75, 0.78),
                       solid=False, rot=(angle, 90, 0)))
    for i in range(1, 12):
        f = i / 12
        out.append(box("Rung%02d" % i, (x_wall + run * (1 - f), top_y * f + 0.05, z), (0.05, 0.05, 0.9),
                       (0.8, 0.8, 0.82), solid=False, shape="cylinder", rot=(90, 0, 0)))
    return out


def lights():
    return [
        obj("Sun", (0, 30, 0), (48, -35, 0), comps=[{"type": "DirectionalLight", "color": [1.0, 0.96, 0.88],
                                                     "intensity": 1.05}]),
        point_light("PorchLight", (0, 2.4, -1.2), color=(1.0, 0.85, 0.6), intensity=0.8, rng=6, lamp=False),
    ]


def anchors():
    """Empty markers the walk-through script and tests steer to."""
    points = {
        "Gate": (0, 0, -21), "FrontYard": (0, 0, -4), "MainDoor": (0, 0, 0.2), "HallInside": (0.8, 0, 2.6),
        "Stairs": (2.36, 0, 4.2), "StairsTop": (2.36, FLOOR_H, 10.6), "UpperHall": (-1.5, FLOOR_H, 9.1),
        "ConsoleRoom": (-6.5, FLOOR_H, 9.0), "GameRoom": (-5.5, 0, 1.8), "GameWindow": (-9.1, 0, 3.5), "OutsideGameWindow": (-11.2, 0, 3.5),
        "WestYard": (-9.0, 0, -3.0), "WestGarden": (-17.5, 0, -2.0),
        "LadderFoot": (15.0, 0, 11.0), "StudyWindow": (9.0, FLOOR_H, 11.0),
    }
    return obj("Waypoints", children=[obj(n, p) for n, p in points.items()])


# ---------------------------------------------------------------------------------------------
# Doors: the house's own, the same in every level. The main, study and kitchen doors, which the
# levels lock, shut or hand a key to, belong to the levels (levels.py).

DOORS_PATH = "House/Doors/"


def house_doors():
    from furniture import FRIDGE, GATE, SLIDING, door
    g, u = 0.0, FLOOR_H
    out = []
    # name, position, yaw (the leaf swings to the door's local -z: yaw 90 west, -90 east, 0 south),
    # width, kind, open at start, extra door-logic flags
    plan = [
        ("GameRoomDoor", (-3.0, g, 3.6), 90, DOOR_W, None, True, None),
        ("GameKitchenDoor", (-8.5, g, 7.0), 0, DOOR_W, None, True, None),
        ("DiningDoor", (3.0, g, 11.6), -90, 1.4, None, True, None),
        ("BedroomDoor", (-3.0, u, 4.6), 90, DOOR_W, None, True, None),
        ("ConsoleRoomDoor", (-3.0, u, 9.1), 90, DOOR_W, None, True, None),
        ("BathroomDoor", (-3.0, u, 12.6), 90, DOOR_W, None, True, {"isBathroom": True}),
        ("MomsRoomDoor", (3.0, u, 2.1), -90, DOOR_W, None, True, None),
        ("ShedDoor", (-13.0, g, -12.0), 90, 1.3, None, True, None),
        ("SlidingDoor", (6.2, g, 8.0), 0, 2.4, SLIDING, True, None),
        ("GardenGate", (0.0, g, -24.0), 0, 2.4, GATE, False, None),
    ]
    for name, pos, yaw, width, kind, is_open, flags in plan:
        out.append(door(name, DOORS_PATH + name, pos, yaw, kind=kind or "hinged", width=width,
                        height=2.35 if kind == SLIDING else (1.0 if kind == GATE else DOOR_H), is_open=is_open,
                        flags=flags))
    # The fridge's door, on the front of the kitchen fridge (which faces east): Mom opens it at her
    # "fridge" spot, the child with the door button.
    out.append(door("FridgeDoor", DOORS_PATH + "FridgeDoor", (-9.17, g, 12.0), 90, kind=FRIDGE, width=0.78,
                    height=1.85, depth=1.4, adult_depth=1.6, door_type="OpenFridge",
                    extra=[{"type": "FridgeDoorScript"}]))
    return out


def house():
    return obj("House", children=[obj("Structure", children=house_structure()),
                                  obj("Rooms", children=rooms()),
                                  obj("Grounds", children=ground()),
                                  obj("Lights", children=lights()),
                                  obj("Doors", children=house_doors()),
                                  house_props(),
                                  anchors()])
