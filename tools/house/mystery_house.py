"""The mystery house and its grounds, west of the parents' (centred at x = -80): a suspicious lady's
one-storey house with a secret room behind the study wall, and under it all a basement with a lab
and a prison. Built from the shared library of house.py and furniture.py.

Plan (x east relative to the centre, z north; ground floor at y 0, basement at y -3.2):

    ground floor  x -12..-8         x -8..-2             x -2..2       x 2..8
      z  8..12    (outside)         kitchen (freezer)    hall          her bedroom
      z  0..8     secret room       study (pictures,     main door     living room (z 0..6)
                  (stairs down)     lever, hidden door)  at z 0
    basement      x -12..-8: the stairwell; behind the boarded door x -8..0 the lab, x 0..8 the prison
                  (its cell to the east, behind bars).

The yard lies south of the main door (the gate at z -18); the back garden, the grave and the
jammed kitchen window are north of the house. The levels' own pieces (mission objects, the
hidden door's lever, the adults' routes) are in episode3.py.
"""
from furniture import door
from house import (STAIR_W, DOOR_H, DOOR_W, INNER_T, WALL_T, WALL, WOOD, DARK_WOOD, GRASS, METAL, PATH,
                   ROOF, door_opening, floor_finish, furniture, glass_pane, hide_spot, point_light, slab,
                   stairs, wall, window_frame, window_opening)
from scene import box, collider, cylinder, obj

X0 = -80.0          # the house's centre on x
BASEMENT = -3.2     # the basement's floor
STORE = 3.0         # wall height
DARK_SIDING = (0.48, 0.44, 0.46)
STONE = (0.45, 0.45, 0.48)
CELL_BARS = (0.25, 0.25, 0.27)

# The secret room's stairs: down from its floor toward the south, into the basement's stairwell.
STAIR_X = (-11.6, -11.6 + STAIR_W)
STAIR_Z0 = 1.5                  # the foot, in the basement
STAIR_Z1 = STAIR_Z0 + 16 * 0.3  # the top, at the secret room's floor
HIDDEN_DOOR_Z = 7.0             # the hidden door, in the study's west wall (x -8)
JAMMED_WINDOW = (-6.2, -4.8)    # the kitchen's north window, jammed shut
WEST_WINDOW = (9.0, 11.0)       # the kitchen's west window, over the stove


def at(x, y=0.0, z=0.0):
    """A point of the house in the world."""
    return (X0 + x, y, z)


def wx(x):
    return X0 + x


def structure():
    out = []
    hole = (wx(STAIR_X[0]), wx(STAIR_X[1]), STAIR_Z0, STAIR_Z1)
    # Ground floor slab over the basement (its ceiling), with the secret stairs' opening.
    out += slab("GroundSlab", 0.0, wx(-12.1), wx(8.1), -0.1, 12.1, (0.5, 0.5, 0.5), holes=[hole])
    out += slab("RoofSlab", STORE + 0.2, wx(-12.2), wx(8.2), -0.2, 12.2, (0.78, 0.76, 0.74))
    out += slab("BasementFloor", BASEMENT, wx(-12.1), wx(8.1), -0.1, 12.1, STONE)
    g, h = 0.0, STORE
    # Outer walls. The secret room (x -12..-8, z 0..8) has none but blank ones.
    sides = [
        ("South", "x", 0.0, wx(-12.1), wx(8.1), -1, [door_opening(wx(0.0), 1.3), window_opening(wx(-6.5), wx(-3.5)),
                                                      window_opening(wx(3.5), wx(6.5))]),
        ("North", "x", 12.0, wx(-8.1), wx(8.1), 1, [window_opening(wx(JAMMED_WINDOW[0]), wx(JAMMED_WINDOW[1]), 0.25, 1.9),
                                                    window_opening(wx(3.5), wx(6.0))]),
        ("NorthSecret", "x", 8.0, wx(-12.1), wx(-8.0), 1, []),
        ("WestSecret", "z", wx(-12.0), 0.0, 8.0, -1, []),
        ("West", "z", wx(-8.0), 8.0, 12.0, -1, [window_opening(*WEST_WINDOW)]),
        ("East", "z", wx(8.0), 0.0, 12.0, 1, [window_opening(2.0, 4.5), window_opening(8.0, 10.5)]),
    ]
    for name, axis, pos, a, b, outward, openings in sides:
        out += wall(name + "Wall", axis, pos, a, b, g, h + 0.2, WALL_T, WALL, openings)
        out += wall(name + "Siding", axis, pos + outward * (WALL_T / 2 + 0.01), a, b, g, h + 0.2, 0.02, DARK_SIDING,
                    openings, solid=False)
        for s, e, lo, hi in openings:
            if hi == DOOR_H:
                continue
            label = "%sWindow_%d" % (name, int(abs(s) * 10))
            if (s, e) != (wx(JAMMED_WINDOW[0]), wx(JAMMED_WINDOW[1])):
                out.append(glass_pane(label, axis, pos, s, e, g, lo, hi))
            out += window_frame(label, axis, pos + outward * WALL_T / 2, s, e, g, lo, hi, outward)
    # Inner walls: the study's west wall holds the hidden door; its doorway is bare.
    out += wall("StudySecretWall", "z", wx(-8.0), 0.0, 8.0, g, h, INNER_T, WALL, [door_opening(HIDDEN_DOOR_Z, 1.0)])
    out += wall("StudyHallWall", "z", wx(-2.0), 0.0, 8.0, g, h, INNER_T, WALL, [door_opening(3.5)])
    out += wall("KitchenHallWall", "z", wx(-2.0), 8.0, 12.0, g, h, INNER_T, WALL, [door_opening(10.0)])
    out += wall("StudyKitchenWall", "x", 8.0, wx(-8.0), wx(-2.0), g, h, INNER_T, WALL)
    out += wall("LivingHallWall", "z", wx(2.0), 0.0, 6.0, g, h, INNER_T, WALL, [door_opening(3.0)])
    out += wall("BedroomHallWall", "z", wx(2.0), 6.0, 12.0, g, h, INNER_T, WALL, [door_opening(9.0)])
    out += wall("LivingBedroomWall", "x", 6.0, wx(2.0), wx(8.0), g, h, INNER_T, WALL)
    # The secret stairs and the rail round their opening.
    out += stairs(wx(STAIR_X[0]), STAIR_Z0, BASEMENT)
    out.append(box("StairRailEast", (wx(STAIR_X[1] + 0.05), 0.5, (STAIR_Z0 + STAIR_Z1) / 2 - 0.5),
                   (0.06, 1.0, STAIR_Z1 - STAIR_Z0 - 1.0), DARK_WOOD))
    out.append(collider("UnderSecretStairs", (wx(STAIR_X[1] + 0.05), BASEMENT + 1.0, (STAIR_Z0 + STAIR_Z1) / 2 + 0.6),
                        (0.1, 2.0, STAIR_Z1 - STAIR_Z0 - 1.2)))
    # Basement walls: round the outside, the stairwell's (with the boarded doorway) and the
    # lab's and prison's.
    b = BASEMENT
    out += wall("BasementSouth", "x", 0.0, wx(-12.1), wx(8.1), b, 3.0, WALL_T, STONE)
    out += wall("BasementNorth", "x", 12.0, wx(-12.1), wx(8.1), b, 3.0, WALL_T, STONE)
    out += wall("BasementWest", "z", wx(-12.0), 0.0, 12.0, b, 3.0, WALL_T, STONE)
    out += wall("BasementEast", "z", wx(8.0), 0.0, 12.0, b, 3.0, WALL_T, STONE)
    out += wall("StairwellWall", "z", wx(-8.0), 0.0, 12.0, b, 3.0, INNER_T, STONE, [door_opening(3.0)])
    out += wall("LabPrisonWall", "z", wx(0.0), 0.0, 12.0, b, 3.0, INNER_T, STONE, [door_opening(6.0, 1.4)])
    # The cell: bars along x 4.5 from z 2 to 11, with the captive behind them.
    for i in range(20):
        z = 2.0 + i * 0.5
        out.append(cylinder("CellBar%02d" % i, (wx(4.5), b + 1.2, z), (0.06, 2.4, 0.06), CELL_BARS))
    out.append(box("CellBarTop", (wx(4.5), b + 2.42, 6.75), (0.1, 0.06, 9.6), CELL_BARS))
    out.append(box("CellWallSouth", (wx(6.25), b + 1.5, 1.95), (3.5, 3.0, 0.15), STONE))
    out.append(hidden_door())
    # A pitched roof over the house, its eaves resting on the roof slab: any lower and they show
    # through the rooms' ceilings along the outer walls.
    out += [box("RoofSouth", (wx(-2.0), STORE + 1.45, 3.0), (20.8, 0.18, 6.7), ROOF, solid=False, rot=(-24, 0, 0)),
            box("RoofNorth", (wx(-2.0), STORE + 1.45, 9.0), (20.8, 0.18, 6.7), ROOF, solid=False, rot=(24, 0, 0))]
    return out


def hidden_door():
    """The door in the study's west wall: a leaf of wall on a hinge at its north jamb, swung into
    the secret room by the lever (DoorLiver turns it to 90 degrees). Not part of the last level, where
    the way down stands open. Its collider moves with it: not marked static, so the nav mesh runs
    through the doorway."""
    leaf = {"type": "MeshRenderer", "mesh": "box", "material": {"color": list(WALL)}}
    return obj("HiddenDoor", at(-8.0, 0, HIDDEN_DOOR_Z + 0.5), comps=[{"type": "SecretDoorEnable"}], children=[
        obj("Leaf", (0, DOOR_H / 2, -0.5), scale=(INNER_T + 0.02, DOOR_H, 0.99), comps=[leaf, {"type": "BoxCollider"}]),
        box("Skirting", (0.0, 0.06, -0.5), (INNER_T + 0.04, 0.12, 0.99), DARK_WOOD, solid=False)])


def rooms():
    g, b = 0.0, BASEMENT
    R = []
    R.append(obj("Hall", children=[
        floor_finish("Floor", g, wx(-2), wx(2), 0, 12, (0.4, 0.3, 0.25)),
        box("Runner", (wx(0), g + 0.012, 6.0), (1.1, 0.01, 10.0), (0.35, 0.1, 0.15), solid=False, shadows=False),
        furniture("Plant", "HallPlant", at(-1.5, g, 11.4)),
        furniture("Cupboard", "CoatCupboard", at(1.6, g, 1.0), -90),
        hide_spot("CoatCupboardHide", at(1.0, g + 1, 1.0), (0.8, 2, 1.2), at(1.2, g, 1.0)),
        point_light("Light", at(0, g + 2.65, 3.0), color=(1.0, 0.85, 0.7), intensity=0.9),
        point_light("LightNorth", at(0, g + 2.65, 9.5), color=(1.0, 0.85, 0.7), intensity=0.8),
    ]))
    R.append(obj("Study", children=[
        floor_finish("Floor", g, wx(-8), wx(-2), 0, 8, (0.42, 0.28, 0.2)),
        furniture("Desk", "Desk", at(-5.0, g, 0.45), 0),
        furniture("Chair", "DeskChair", at(-5.0, g, 1.1), 180),
        furniture("Bookshelf", "ShelfA", at(-7.7, g, 1.4), 90),
        furniture("Armchair", "ReadingChair", at(-3.0, g, 6.8), 180),
        furniture("Curtain", "Curtain", at(-6.8, g, 0.25), 0),
        hide_spot("CurtainHide", at(-6.8, g + 1, 0.55), (0.8, 2, 0.7), at(-6.8, g, 0.45)),
        box("Rug", at(-5.0, g + 0.012, 4.0), (2.6, 0.01, 2.2), (0.45, 0.12, 0.12), solid=False, shadows=False),
        point_light("Light", at(-5.0, g + 2.65, 4.0), color=(1.0, 0.85, 0.65), intensity=0.9),
    ]))
    R.append(obj("Kitchen", children=[
        floor_finish("Floor", g, wx(-8), wx(-2), 8, 12, (0.75, 0.74, 0.7)),
        furniture("Counter", "CounterWest", at(-7.6, g, 11.6), 180),
        furniture("Stove", "Stove", at(-7.6, g, 10.3), 90),
        furniture("DiningTable", "KitchenTable", at(-4.8, g, 9.6)),
        furniture("Chair", "ChairA", at(-5.8, g, 9.6), 90),
        furniture("Cupboard", "Pantry", at(-7.6, g, 9.0), 90),
        hide_spot("PantryHide", at(-6.9, g + 1, 9.0), (0.8, 2, 1.2), at(-7.0, g, 9.0)),
        point_light("Light", at(-5.0, g + 2.65, 10.0), intensity=0.9),
    ]))
    R.append(obj("LivingRoom", children=[
        floor_finish("Floor", g, wx(2), wx(8), 0, 6, (0.55, 0.4, 0.3)),
        furniture("Sofa", "Sofa", at(5.0, g, 0.6), 0),
        furniture("Armchair", "Armchair", at(7.3, g, 3.0), -90),
        furniture("CoffeeTable", "CoffeeTable", at(5.0, g, 2.2)),
        furniture("TvStand", "Tv", at(5.0, g, 5.6), 180),
        furniture("FloorLamp", "FloorLamp", at(7.5, g, 5.4)),
        furniture("Curtain", "Curtain", at(7.75, g, 1.3), -90),
        hide_spot("CurtainHide", at(7.4, g + 1, 1.3), (0.8, 2, 0.8), at(7.5, g, 1.3)),
        point_light("Light", at(5.0, g + 2.65, 3.0), color=(1.0, 0.88, 0.75), intensity=0.9),
    ]))
    R.append(obj("Bedroom", children=[
        floor_finish("Floor", g, wx(2), wx(8), 6, 12, (0.5, 0.38, 0.42)),
        furniture("DoubleBed", "Bed", at(5.0, g, 10.7), 180),
        hide_spot("UnderBedHide", at(5.0, g + 0.5, 10.7), (1.8, 1, 2.2), at(5.0, g, 10.7)),
        furniture("Wardrobe", "Wardrobe", at(7.6, g, 7.4), -90),
        furniture("Dresser", "Dresser", at(2.5, g, 7.5), 90),
        point_light("Light", at(5.0, g + 2.65, 9.0), color=(0.95, 0.8, 0.85), intensity=0.8),
    ]))
    R.append(obj("SecretRoom", children=[
        floor_finish("Floor", g, wx(-12), wx(-8), 0, 8, (0.3, 0.28, 0.28)),
        # the lockers the rumours are about
        *[box("Locker%d" % i, at(-11.7, g + 0.95, 6.3 + i * 0.0), (0.5, 1.9, 0.6), (0.35, 0.42, 0.38))
          for i in range(1)],
        box("LockerB", at(-9.6, g + 0.95, 7.65), (1.2, 1.9, 0.5), (0.35, 0.42, 0.38)),
        point_light("Light", at(-10.0, g + 2.65, 4.0), color=(0.85, 1.0, 0.85), intensity=0.6, rng=6),
    ]))
    R.append(obj("Stairwell", children=[
        floor_finish("Floor", b, wx(-12), wx(-8), 0, 12, (0.32, 0.32, 0.34)),
        furniture("Crate", "CrateA", at(-9.0, b, 11.2)),
        furniture("Crate", "CrateB", at(-10.6, b, 11.0), 25),
        point_light("Light", at(-9.2, b + 2.65, 5.0), color=(1.0, 0.8, 0.55), intensity=0.7, rng=7),
    ]))
    R.append(obj("Lab", children=[
        floor_finish("Floor", b, wx(-8), wx(0), 0, 12, (0.82, 0.84, 0.86)),
        box("Bench", at(-4.0, b + 0.45, 11.3), (5.0, 0.9, 0.9), (0.85, 0.87, 0.9)),
        box("BenchTop", at(-4.0, b + 0.92, 11.3), (5.1, 0.05, 1.0), (0.25, 0.3, 0.35), solid=False),
        *[box("Flask%d" % i, at(-6.0 + i * 0.9, b + 1.1, 11.3), (0.18, 0.3, 0.18), c, solid=False, shape="sphere",
              emissive=tuple(x * 0.5 for x in c))
          for i, c in enumerate([(0.2, 0.9, 0.3), (0.8, 0.2, 0.9), (0.2, 0.6, 0.95), (0.95, 0.6, 0.1)])],
        box("Machine", at(-7.2, b + 1.0, 6.0), (1.2, 2.0, 1.6), METAL),
        box("MachinePanel", at(-6.58, b + 1.3, 6.0), (0.04, 0.6, 1.0), (0.1, 0.15, 0.2), solid=False,
            emissive=(0.1, 0.6, 0.3)),
        cylinder("Tank", at(-3.0, b + 0.9, 5.0), (1.2, 1.8, 1.2), (0.5, 0.85, 0.7),
                 emissive=(0.05, 0.35, 0.2)),
        point_light("Light", at(-4.0, b + 2.65, 6.0), color=(0.8, 1.0, 0.9), intensity=1.0),
    ]))
    R.append(obj("Prison", children=[
        floor_finish("Floor", b, wx(0), wx(8), 0, 12, (0.38, 0.36, 0.34)),
        floor_finish("CellFloor", b + 0.002, wx(4.5), wx(8), 2, 12, (0.3, 0.28, 0.26)),
        box("Cot", at(7.2, b + 0.3, 9.5), (0.9, 0.3, 2.0), (0.4, 0.35, 0.3)),
        cylinder("Bucket", at(7.5, b + 0.2, 3.0), (0.35, 0.4, 0.35), METAL),
        furniture("Crate", "CrateA", at(0.8, b, 11.0)),
        furniture("Crate", "CrateB", at(1.9, b, 11.2), 15),
        hide_spot("CrateHide", at(1.4, b + 0.6, 10.2), (1.6, 1.2, 1.0), at(1.4, b, 10.2)),
        box("GuardTable", at(3.0, b + 0.4, 1.0), (1.2, 0.8, 0.7), WOOD),
        box("Rifles", at(0.4, b + 1.0, 1.5), (0.2, 1.6, 1.6), (0.15, 0.15, 0.15)),
        point_light("Light", at(2.5, b + 2.65, 5.0), color=(1.0, 0.75, 0.5), intensity=0.8),
        point_light("CellLight", at(6.5, b + 2.65, 7.0), color=(0.7, 0.75, 1.0), intensity=0.5, rng=6),
    ]))
    return R


def grounds():
    out = []
    # Grass round the house (the basement lies under its footprint), and a meadow beyond.
    X1, X2, Z1, Z2 = wx(-18), wx(18), -20.0, 20.0
    hx0, hx1 = wx(-12.1), wx(8.1)
    for i, (a, b_, c, d) in enumerate([(X1, X2, Z1, -0.1), (X1, X2, 12.1, Z2), (X1, hx0, -0.1, 12.1),
                                       (hx1, X2, -0.1, 12.1)]):
        out.append(box("Grass%d" % i, ((a + b_) / 2, -0.1, (c + d) / 2), (b_ - a, 0.2, d - c), GRASS))
    # The meadow beyond the hedge, round the basement (which it would roof over from inside).
    for i, (a, b_, c, d) in enumerate([(X0 - 40, X0 + 40, -40, -0.1), (X0 - 40, X0 + 40, 12.1, 40),
                                       (X0 - 40, hx0, -0.1, 12.1), (hx1, X0 + 40, -0.1, 12.1)]):
        out.append(box("Meadow%d" % i, ((a + b_) / 2, -0.25, (c + d) / 2), (b_ - a, 0.2, d - c), (0.4, 0.55, 0.32),
                       solid=False, shadows=False))
    out.append(box("FrontPath", (X0, 0.01, -9.0), (1.6, 0.02, 18.0), PATH, solid=False, shadows=False))
    out.append(box("BackPath", (wx(-5.5), 0.01, 15.0), (1.2, 0.02, 6.0), PATH, solid=False, shadows=False))
    # A tall hedge round the plot, with the gate's gap on the path.
    hedge = (0.2, 0.38, 0.2)
    for name, c, size in [("HedgeSouthW", (wx(-9.6), 0.9, Z1), (16.8, 1.8, 0.8)),
                          ("HedgeSouthE", (wx(9.6), 0.9, Z1), (16.8, 1.8, 0.8)),
                          ("HedgeNorth", (X0, 0.9, Z2), (36.0, 1.8, 0.8)),
                          ("HedgeWest", (X1, 0.9, 0), (0.8, 1.8, 40.0)),
                          ("HedgeEast", (X2, 0.9, 0), (0.8, 1.8, 40.0))]:
        out.append(box(name, c, size, hedge))
    for i, (x, z) in enumerate([(-15, -15), (-14, 4), (14, -12), (15, 14), (-3, -15), (10, 17)]):
        out.append(furniture("Tree", "Tree%d" % i, at(x, 0, z), (i * 53) % 360))
    for i, (x, z) in enumerate([(-3.0, -0.8), (3.0, -0.8), (-9.0, -6.0), (6.0, -7.0), (-12.5, 15.0)]):
        out.append(box("Bush%d" % i, at(x, 0.45, z), (1.2, 0.9, 1.0), (0.2, 0.4, 0.2), shape="sphere"))
    out.append(hide_spot("BushHide", at(-9.0, 0.6, -6.0), (1.6, 1.2, 1.4), at(-9.0, 0, -6.0)))
    out.append(hide_spot("BackBushHide", at(-12.5, 0.6, 15.0), (1.6, 1.2, 1.4), at(-12.5, 0, 15.0)))
    out.append(box("Porch", at(0, 0.0, -1.0), (2.8, 0.04, 2.0), (0.5, 0.48, 0.46), solid=False, shadows=False))
    out.append(box("PorchRoof", at(0, 2.7, -1.05), (3.0, 0.12, 2.1), ROOF, solid=False))  # ends inside the wall
    # The grave under the old tree in the back garden: a mound, its headstone and a cross.
    out.append(obj("Grave", children=[
        box("Mound", at(-9.5, 0.12, 16.5), (1.0, 0.25, 2.0), (0.35, 0.26, 0.18), solid=False, shape="sphere"),
        box("Headstone", at(-9.5, 0.55, 17.6), (0.8, 1.1, 0.18), (0.6, 0.6, 0.62)),
        box("Inscription", at(-9.5, 0.65, 17.5), (0.5, 0.08, 0.01), (0.3, 0.3, 0.32), solid=False),
        box("Flowers", at(-9.2, 0.08, 15.6), (0.3, 0.15, 0.2), (0.7, 0.2, 0.3), solid=False)]))
    # Stepping near it, the child hears it groan (once).
    out.append(obj("GraveSound", at(-9.5, 0, 13.0), comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [3.0, 2.0, 6.0]},
        {"type": "GraveSoundEffect"}]))
    # The garden shed's lean-to by the west hedge, where the bucket is kept.
    out.append(box("LeanToRoof", at(-15.5, 2.2, 10.0), (2.6, 0.1, 3.0), ROOF, solid=False, rot=(0, 0, -8)))
    for i, z in enumerate((8.6, 11.4)):
        out.append(box("LeanToPost%d" % i, at(-14.3, 1.1, z), (0.1, 2.2, 0.1), WOOD))
    out.append(furniture("Crate", "LeanToCrate", at(-16.6, 0, 10.6)))
    return out


def house_lights():
    return [
        # a low evening sun from the west, so the house reads dark and strange
        obj("Sun", (X0, 30, 0), (40, 60, 0), comps=[{"type": "DirectionalLight", "color": [1.0, 0.82, 0.7],
                                                     "intensity": 0.9}]),
        point_light("PorchLight", at(0, 2.4, -1.2), color=(1.0, 0.7, 0.45), intensity=0.8, rng=6, lamp=False),
        point_light("GraveLight", at(-9.5, 2.2, 15.0), color=(0.6, 0.7, 1.0), intensity=0.5, rng=6, lamp=False),
    ]


DOORS_PATH = "MysteryHouse/Doors/"


def house_doors():
    g = 0.0
    # Her front door is locked for good: the child gets in at the back.
    out = [door("MainDoor", DOORS_PATH + "MainDoor", at(0, g, 0), 180, width=1.3, tag="KeyUnlockDoor",
                flags={"isClosedDoor": True})]
    plan = [  # name, local position, yaw, width, open at start
        ("StudyDoor", (-2.0, g, 3.5), 90, DOOR_W, True),
        ("KitchenDoor", (-2.0, g, 10.0), 90, DOOR_W, True),
        ("LivingDoor", (2.0, g, 3.0), -90, DOOR_W, True),
        ("BedroomDoor", (2.0, g, 9.0), -90, DOOR_W, True),
    ]
    return out + [door(name, DOORS_PATH + name, at(*pos), yaw, width=width, is_open=is_open)
                  for name, pos, yaw, width, is_open in plan]


def prison_door(level, card=None):
    """The door between the lab and the prison, a level's own (the basement is out of reach in the
    others). With `card` (the path of a key card) it is shut, and its volume, and with it the
    door's buttons, wakes only once the child has the card."""
    d = door("PrisonDoor", level + "/PrisonDoor", at(0.0, BASEMENT, 6.0), -90, width=1.4, is_open=card is None,
             extra=[{"type": "DoorState", "doorCard": card}] if card else None)
    if card:
        d["components"][0]["enabled"] = False
    return d


def anchors():
    """Empty markers the scenarios and the levels steer to."""
    b = BASEMENT
    points = {
        "Gate": (0, 0, -18.5), "FrontYard": (0, 0, -6.0), "FrontWest": (-9.5, 0, -3.0), "WestSide": (-14.0, 0, 4.0),
        "BackGarden": (-7.0, 0, 15.5), "LeanTo": (-15.0, 0, 10.0), "UnderWindow": (-5.5, 0, 13.0),
        "KitchenInside": (-5.5, 0, 10.8), "Hall": (0, 0, 6.0), "HallSouth": (0, 0, 2.0),
        "StudyInside": (-3.2, 0, 3.5), "StudyWest": (-6.8, 0, 6.0), "HiddenDoor": (-8.0, 0, HIDDEN_DOOR_Z),
        "SecretRoom": (-9.6, 0, 6.6), "StairsTop": (-11.05, 0, STAIR_Z1 + 0.3),
        "Stairwell": (-9.2, b, 3.0), "BoardedDoor": (-8.0, b, 3.0), "Lab": (-4.0, b, 3.0), "PrisonDoorway": (0.0, b, 6.0),
        "Prison": (2.0, b, 6.0), "BedSide": (6.3, 0, 11.0),
        "KitchenWestWindow": (-8.0, 1.4, 10.0),
    }
    return obj("Waypoints", children=[obj(n, at(*p)) for n, p in points.items()])


def mystery_house():
    return obj("MysteryHouse", children=[obj("Structure", children=structure()),
                                         obj("Rooms", children=rooms()),
                                         obj("Grounds", children=grounds()),
                                         obj("Lights", children=house_lights()),
                                         obj("Doors", children=house_doors()),
                                         anchors()])
