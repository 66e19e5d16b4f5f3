"""Procedural surface textures for a house: wood floors, tiles, wallpaper, grass and fabric, drawn
here in numpy and laid on the house's boxes and the soft furniture's pieces by name (the renderer
tiles them along the world's axes). The images stay near white, so each surface keeps its colour
and gains a pattern.

    dress(house_object)                 # sets "texture" and "tiling" on the matching boxes' materials
    dress_furniture(name, prefab)       # the same for a furniture prefab's upholstery and bedding
    texture_files()                     # {file name under assets/textures/: PNG bytes}
"""
import numpy as np

from lightbake import png_bytes

TILED_ROOMS = ("Kitchen", "Bathroom", "Bath", "Lab")
# Each house's own wallpaper (the parents' house and any other: "wallpaper"); the lab is tiled.
HOUSE_WALLS = {"BrambleHouse": "damask", "MysteryHouse": "stripes", "Lab": "wall_tiles"}


def _noise(rng, size, scale):
    """Smooth tileable noise: random values on a coarse grid, blended up with wrap-around."""
    coarse = rng.random((size // scale, size // scale))
    y, x = np.mgrid[0:size, 0:size] / scale
    x0, y0 = x.astype(int), y.astype(int)
    fx, fy = x - x0, y - y0
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    n = coarse.shape[0]

    def at(i, j):
        return coarse[j % n, i % n]
    top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx
    bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx
    return top * (1 - fy) + bottom * fy


def wood(size=256, planks=8):
    rng = np.random.default_rng(7)
    y, x = np.mgrid[0:size, 0:size]
    row = y * planks // size
    shade = 0.9 + 0.1 * rng.random(planks)[row]
    offset = (rng.random(planks) * size).astype(int)[row]
    grain = 0.5 + 0.5 * np.sin((y % (size // planks)) * 0.9 + 6 * _noise(rng, size, 32) + (x + offset) * 0.02)
    value = shade * (0.86 + 0.1 * grain) + 0.04 * _noise(rng, size, 8)
    seam = (y % (size // planks) == 0) | ((x + offset) % size < 2)
    value = np.where(seam, value * 0.7, value)
    return np.stack([value, value * 0.97, value * 0.93], axis=2)


def tiles(size=128, count=2, grout_shade=0.72, rough=0.0, seed=11):
    """Square tiles `count` to a side with grout lines; `rough` adds mottling (stone flags)."""
    rng = np.random.default_rng(seed)
    y, x = np.mgrid[0:size, 0:size]
    cell = size // count
    tile = (y // cell) * count + x // cell
    value = 0.92 + 0.06 * rng.random(count * count)[tile] + 0.02 * _noise(rng, size, 16)
    value = value - rough * (_noise(rng, size, 8) + rng.random((size, size)))
    grout = (x % cell < 3) | (y % cell < 3)
    value = np.where(grout, grout_shade, value)
    return np.stack([value] * 3, axis=2)


def paving():
    return tiles(count=2, grout_shade=0.62, rough=0.07, seed=17)


def grain(size=128):
    """Furniture's wood: long grain along the board with knots of darker rings here and there, no
    plank seams (a door or a drawer front is one board to the eye)."""
    rng = np.random.default_rng(41)
    y, x = np.mgrid[0:size, 0:size]
    wave = y + 5 * _noise(rng, size, 32) + 2 * _noise(rng, size, 8)
    rings = 0.5 + 0.5 * np.sin(wave * 2 * np.pi / 9)
    value = 0.86 + 0.08 * rings + 0.04 * _noise(rng, size, 16) + 0.02 * rng.random((size, size))
    return np.stack([value, value * 0.97, value * 0.93], axis=2)


def spines(size=128):
    """A shelf's row of books: spines of different widths and tints side by side, the same all the
    way up (so a row of any height shows whole spines), with dark gaps between them."""
    rng = np.random.default_rng(43)
    widths = rng.integers(5, 13, 40)
    edges = np.cumsum(widths)
    edges = edges[edges < size]
    x = np.arange(size)
    book = np.searchsorted(edges, x, side="right")
    tint = 0.62 + 0.38 * rng.random((len(edges) + 1, 3))
    row = tint[book]
    row[np.isin(x, edges)] = 0.25
    row[np.isin(x, edges + 1)] *= 1.1  # the lit edge of each spine
    band = (np.arange(size) % 64 >= 40) & (np.arange(size) % 64 < 44)  # a title band across the spines
    image = np.repeat(row[None, :, :], size, axis=0)
    image[band] *= 0.8
    return np.clip(image, 0, 1)


def concrete(size=128):
    rng = np.random.default_rng(19)
    value = 0.86 + 0.07 * _noise(rng, size, 32) + 0.04 * _noise(rng, size, 8) + 0.03 * rng.random((size, size))
    return np.stack([value] * 3, axis=2)


def boards():
    """Upright boards (fences, sheds): the floor's planks stood on end."""
    return wood().transpose(1, 0, 2)


def siding(size=128, laps=6):
    """Clapboard: overlapping horizontal boards, each lit along its face and shaded under the lap
    of the board above."""
    rng = np.random.default_rng(23)
    y, x = np.mgrid[0:size, 0:size]
    pitch = size // laps
    across = (y % pitch) / pitch  # 0 at a board's lower edge, 1 under the next lap
    value = 0.8 + 0.16 * across + 0.03 * _noise(rng, size, 16)
    value = np.where(y % pitch < 2, 0.62, value)
    return np.stack([value, value * 0.99, value * 0.97], axis=2)


def _staggered(size, rows, per_row):
    """Rows of units with every other row shifted by half a unit (brick courses, shingle rows):
    the pixel rows, a row's height, a unit's width, each pixel's x within its shifted row and the
    index of the unit it lies in."""
    y, x = np.mgrid[0:size, 0:size]
    row_h, unit_w = size // rows, size // per_row
    row = y // row_h
    shifted = (x + (row % 2) * unit_w // 2) % size
    return y, row_h, unit_w, shifted, row * per_row + shifted // unit_w


def bricks(size=128, rows=16, per_row=4):
    """Brick courses in stretcher bond: each course shifted half a brick, every brick its own shade,
    the mortar the lightest (the wall's colour is the brick's, so the joints read pale)."""
    rng = np.random.default_rng(29)
    y, course_h, brick_w, shifted, brick = _staggered(size, rows, per_row)
    shade = rng.random(rows * per_row)[brick]
    value = 0.72 + 0.14 * shade + 0.05 * _noise(rng, size, 8)
    mortar = (y % course_h < 2) | (shifted % brick_w < 2)
    red = np.where(mortar, 1.0, value * (1.0 + 0.06 * (shade - 0.5)))
    value = np.where(mortar, 1.0, value)
    return np.stack([red, value, np.where(mortar, 0.97, value * 0.97)], axis=2)


def shingles(size=128, rows=8, tabs=4):
    """Roof shingles: staggered rows of tabs with dark slots between them and a shadow along each
    row's lower edge."""
    rng = np.random.default_rng(31)
    y, row_h, tab_w, shifted, tab = _staggered(size, rows, tabs)
    value = 0.78 + 0.16 * rng.random(rows * tabs)[tab] + 0.05 * _noise(rng, size, 8)
    value = value * (0.85 + 0.15 * (y % row_h) / row_h)
    value = np.where((shifted % tab_w < 2) | (y % row_h < 2), 0.55, value)
    return np.stack([value] * 3, axis=2)


def window(size=128):
    """A window's glass in its frame, stretched over the whole pane: four lights of sky blue with
    a sheen across each, between white glazing bars (the image carries the glass's colour)."""
    y, x = np.mgrid[0:size, 0:size]
    half = size // 2
    u, v = (x % half) / half, (y % half) / half
    sheen = np.clip(1 - np.abs(u + v - 0.9) * 6, 0, 1) * 0.25 + np.clip(1 - np.abs(u + v - 1.25) * 12, 0, 1) * 0.15
    image = np.empty((size, size, 3))
    image[:] = (0.5, 0.66, 0.82)
    image += sheen[..., None] * np.array([0.4, 0.3, 0.16])
    edge = np.minimum(np.minimum(x, size - 1 - x), np.minimum(y, size - 1 - y))
    bars = (edge < 4) | (np.abs(x - half + 0.5) < 2) | (np.abs(y - half + 0.5) < 2)
    image[bars] = (0.96, 0.96, 0.94)
    return image


def leaves(size=128):
    """Foliage for hedges, bushes and tree crowns: clumps of leaves, lit on top, dark between."""
    rng = np.random.default_rng(37)
    clumps = _noise(rng, size, 8) * 0.6 + _noise(rng, size, 4) * 0.4
    value = 0.62 + 0.45 * clumps ** 1.5 + 0.08 * rng.random((size, size))
    return np.stack([value * 0.96, value, value * 0.9], axis=2)


def wallpaper(size=128):
    rng = np.random.default_rng(5)
    y, x = np.mgrid[0:size, 0:size]
    stripes = 0.5 + 0.5 * np.cos(x * 2 * np.pi * 4 / size)
    dots = ((x + 8) % 32 - 16) ** 2 + ((y + 8 + 16 * ((x // 32) % 2)) % 32 - 16) ** 2 < 9
    value = 0.93 + 0.04 * stripes + 0.015 * _noise(rng, size, 16)
    value = np.where(dots, value - 0.08, value)
    return np.stack([value, value * 0.99, value * 0.97], axis=2)


def damask(size=128):
    """An old lady's wallpaper: a lattice of lozenges, each round a four-petalled flower, in a
    shade darker than the ground."""
    y, x = np.mgrid[0:size, 0:size]
    half = size // 2
    u, v = (x % half) / half - 0.5, (y % half) / half - 0.5
    r = np.hypot(u, v)
    petals = r < 0.16 + 0.08 * np.cos(4 * np.arctan2(v, u))
    lozenge = np.abs(np.abs(u) + np.abs(v) - 0.42) < 0.025
    value = np.where(petals | lozenge, 0.83, 0.95)
    value = np.where(r < 0.05, 0.9, value)
    return np.stack([value, value * 0.98, value * 0.94], axis=2)


def stripes(size=128):
    """Regency stripes: a broad band and a pair of fine lines, over and over."""
    y, x = np.mgrid[0:size, 0:size]
    at = x % (size // 2)
    value = np.where(at < 20, 0.84, 0.95)
    value = np.where((at == 26) | (at == 29), 0.8, value)
    return np.stack([value, value * 0.97, value * 0.99], axis=2)


def grass(size=128):
    rng = np.random.default_rng(3)
    blades = rng.random((size, size))
    value = 0.8 + 0.12 * _noise(rng, size, 16) + 0.08 * blades
    return np.stack([value * 0.98, value, value * 0.95], axis=2)


def fabric(size=128, threads=16):
    """A coarse upholstery weave: threads alternately over and under, each lighter along its
    middle and darker where it dips, with slubs of noise so a large cushion does not look printed."""
    rng = np.random.default_rng(13)
    y, x = np.mgrid[0:size, 0:size]
    pitch = size // threads
    u, v = (x % pitch + 0.5) / pitch, (y % pitch + 0.5) / pitch
    over = ((x // pitch + y // pitch) % 2) == 0  # the warp lies on top here, the weft elsewhere
    across = np.where(over, np.sin(np.pi * v), np.sin(np.pi * u))
    value = 0.8 + 0.16 * across + 0.05 * _noise(rng, size, 16) + 0.03 * rng.random((size, size))
    return np.stack([value, value * 0.99, value * 0.98], axis=2)


def dress_dots(size=64):
    y, x = np.mgrid[0:size, 0:size]
    cell = size // 4
    dots = (x % cell - cell / 2) ** 2 + ((y + cell / 2 * ((x // cell) % 2)) % cell - cell / 2) ** 2 < 10
    value = np.where(dots, 1.0, 0.82)
    return np.stack([value] * 3, axis=2)


def dress_stripes(size=64):
    y, x = np.mgrid[0:size, 0:size]
    value = np.where((x // 6) % 2 == 0, 1.0, 0.72)
    return np.stack([value, value, value * 0.96], axis=2)


def dress_checks(size=64):
    y, x = np.mgrid[0:size, 0:size]
    value = 1.0 - 0.16 * ((x // 8) % 2) - 0.16 * ((y // 8) % 2)
    return np.stack([value * 0.97, value, value], axis=2)


# Mom's dresses: each level she wears one of them over her dress's colour (MomAnimEvents)
MOM_DRESSES = {"mom_dress_dots.png": dress_dots, "mom_dress_stripes.png": dress_stripes,
               "mom_dress_checks.png": dress_checks}


# file name, image, metres the image spans (None: the image covers each face once, in its own colours)
TEXTURES = {
    "wood": ("house_wood.png", wood, 2.0),
    "tiles": ("house_tiles.png", tiles, 0.6),
    "wallpaper": ("house_wallpaper.png", wallpaper, 0.6),
    "damask": ("house_damask.png", damask, 0.7),
    "stripes": ("house_stripes.png", stripes, 0.5),
    "wall_tiles": ("house_tiles.png", tiles, 0.3),
    "grass": ("house_grass.png", grass, 1.5),
    "fabric": ("house_fabric.png", fabric, 0.3),
    "paving": ("house_paving.png", paving, 1.2),
    "concrete": ("house_concrete.png", concrete, 2.5),
    "boards": ("house_boards.png", boards, 2.0),
    "siding": ("house_siding.png", siding, 1.2),
    "bricks": ("house_bricks.png", bricks, 1.2),
    "shingles": ("house_shingles.png", shingles, 1.6),
    "leaves": ("house_leaves.png", leaves, 1.0),
    "window": ("house_window.png", window, None),
    "grain": ("house_grain.png", grain, 0.8),
    "spines": ("house_spines.png", spines, 0.5),
}

# The pieces of each furniture prefab that are cloth.
UPHOLSTERY = {
    "Sofa": ("Seat", "Back", "ArmL", "ArmR", "CushionL", "CushionR", "Pillow"),
    "Armchair": ("Seat", "Back", "ArmL", "ArmR"),
    "Curtain": ("Left", "Right"),
    "Bed": ("Mattress", "Blanket"),
    "DoubleBed": ("Mattress", "Blanket"),
    "BeanBag": ("Bag",),
    "Lounger": ("Cushion",),
}

# The pieces of each furniture prefab that are foliage, and the rows of books on shelves.
FOLIAGE = {"Plant": ("Leaves",), "Tree": ("Crown", "CrownTop")}
BOOKS = {"Bookshelf": ("Books0", "Books1", "Books2", "Books3")}


def chocolate_icon(found, size=64):
    """The HUD's tally of the puppy's chocolates: a bar, its squares and its red wrapper on the
    HUD's dark blue when it has been picked up (`found`), only its faint outline before."""
    y, x = np.mgrid[0:size, 0:size]
    image = np.empty((size, size, 3))
    image[:] = (0.08, 0.1, 0.16)
    bar = (x >= 8) & (x < 56) & (y >= 18) & (y < 46)
    if not found:
        edge = bar & ~((x >= 10) & (x < 54) & (y >= 20) & (y < 44))
        image[edge] = (0.45, 0.45, 0.5)
        return image
    image[bar] = (0.42, 0.23, 0.1)
    image[bar & ((x % 12 == 8) | (y == 32))] = (0.3, 0.16, 0.07)  # the squares' grooves
    image[bar & (x >= 38)] = (0.88, 0.16, 0.2)
    image[bar & (x >= 38) & (y % 6 == 0)] = (0.98, 0.8, 0.3)  # the wrapper's gold lines
    return image


HUD_ICONS = {"hud_chocolate.png": lambda: chocolate_icon(True), "hud_chocolate_slot.png": lambda: chocolate_icon(False)}


def texture_files():
    files = {name: png_bytes(np.clip(make(), 0, 1)) for name, make, _ in TEXTURES.values()}
    files.update({name: png_bytes(make()) for name, make in MOM_DRESSES.items()})
    files.update({name: png_bytes(make()) for name, make in HUD_ICONS.items()})
    return files


# Surfaces by name: the outer skin of a house, the grounds and the rooms' bare concrete.
_NAMED = {"FrontPath": "paving", "SidePath": "paving", "BackPath": "paving", "Porch": "paving",
          "Drive": "concrete", "BasementFloor": "concrete", "CellFloor": "concrete", "CorridorFloor": "concrete",
          "ShedFloor": "wood", "Chimney": "bricks", "RoofNorth": "shingles", "RoofSouth": "shingles",
          "ShedRoof": "shingles", "PorchRoof": "shingles", "LeanToRoof": "shingles"}
_PREFIXES = (("UpperFloor", "wood"), ("Step", "wood"), ("Pool", "tiles"), ("Meadow", "grass"), ("Grass", "grass"),
             ("Hedge", "leaves"), ("Bush", "leaves"), ("Fence", "boards"), ("Shed", "boards"),
             ("Basement", "concrete"))


def _is_brick(color):
    """A red-brown facade is brick; paler ones are painted boards."""
    return color[0] - color[1] > 0.2


def _kind(name, room, material, walls, cellar):
    color = material.get("color", (1, 1, 1))
    if "Window" in name and material.get("emissive"):  # the glass that glows with the daylight
        return "window"
    if name == "Floor":
        return "tiles" if room in TILED_ROOMS else "concrete" if cellar else "wood"
    if name in _NAMED:
        return _NAMED[name]
    if "Siding" in name or name.startswith("Gable"):
        return "bricks" if _is_brick(color) else "siding"
    if "Wall" in name:
        return "concrete" if cellar else walls
    if name == "Lawn":
        return "grass"
    if name in ("Rug", "Runner", "Mat", "DoorMat", "DogMat"):
        return "fabric"
    return next((kind for prefix, kind in _PREFIXES if name.startswith(prefix)), None)


def lay(o, kind):
    """Lays texture `kind` on the object's drawn mesh; returns the object."""
    _lay(o, kind)
    return o


def _lay(o, kind):
    for c in o.get("components", []):
        if c["type"] == "MeshRenderer":
            name, _, tiling = TEXTURES[kind]
            c["material"]["texture"] = name
            if tiling is None:
                c["material"]["color"] = [1, 1, 1]
            else:
                c["material"]["tiling"] = tiling


def dress_furniture(name, prefab):
    """Lays the fabric on a furniture prefab's cloth pieces (UPHOLSTERY), the leaves on its
    foliage (FOLIAGE) and the spines on its books (BOOKS); returns the prefab."""
    for kind, pieces in (("fabric", UPHOLSTERY), ("leaves", FOLIAGE), ("spines", BOOKS)):
        for piece in prefab.get("children", []):
            if piece.get("name") in pieces.get(name, ()):
                _lay(piece, kind)
    return prefab


def dress(o, room="", walls=None):
    """Lays the textures on the house's floors, walls, lawns and rugs (by the names house.py gives);
    the house's own wallpaper on its walls, bare concrete in its cellar."""
    walls = walls or HOUSE_WALLS.get(o.get("name"), "wallpaper")
    cellar = o.get("position", (0, 0, 0))[1] < -0.5
    for c in o.get("components", []):
        if c["type"] == "MeshRenderer" and "prefab" not in o and not c["material"].get("texture"):
            kind = _kind(o.get("name", ""), room, c["material"], walls, cellar)
            # foliage is round; every other surface a box's flat faces
            if kind and (c.get("mesh", "box") == "box" or kind == "leaves"):
                _lay(o, kind)
    for child in o.get("children", []):
        dress(child, o.get("name", "") if child.get("name") == "Floor" else room, walls)
