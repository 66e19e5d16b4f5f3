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

WET_ROOMS = ("Kitchen", "Bathroom", "Bath")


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


def tiles(size=128, count=2):
    rng = np.random.default_rng(11)
    y, x = np.mgrid[0:size, 0:size]
    cell = size // count
    tile = (y // cell) * count + x // cell
    value = 0.92 + 0.06 * rng.random(count * count)[tile] + 0.02 * _noise(rng, size, 16)
    grout = (x % cell < 3) | (y % cell < 3)
    value = np.where(grout, 0.72, value)
    return np.stack([value] * 3, axis=2)


def wallpaper(size=128):
    rng = np.random.default_rng(5)
    y, x = np.mgrid[0:size, 0:size]
    stripes = 0.5 + 0.5 * np.cos(x * 2 * np.pi * 4 / size)
    dots = ((x + 8) % 32 - 16) ** 2 + ((y + 8 + 16 * ((x // 32) % 2)) % 32 - 16) ** 2 < 9
    value = 0.93 + 0.04 * stripes + 0.015 * _noise(rng, size, 16)
    value = np.where(dots, value - 0.08, value)
    return np.stack([value, value * 0.99, value * 0.97], axis=2)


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


# file name, image, metres the image spans
TEXTURES = {
    "wood": ("house_wood.png", wood, 2.0),
    "tiles": ("house_tiles.png", tiles, 0.6),
    "wallpaper": ("house_wallpaper.png", wallpaper, 0.6),
    "grass": ("house_grass.png", grass, 1.5),
    "fabric": ("house_fabric.png", fabric, 0.3),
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


def _kind(name, room):
    if name == "Floor":
        return "tiles" if room in WET_ROOMS else "wood"
    if name.startswith("Pool"):
        return "tiles"
    if "Wall" in name:
        return "wallpaper"
    if name in ("Meadow", "Lawn") or name.startswith("Grass"):
        return "grass"
    if name in ("Rug", "Runner", "Mat", "DoorMat", "DogMat"):
        return "fabric"
    return None


def _lay(o, kind):
    for c in o.get("components", []):
        if c["type"] == "MeshRenderer":
            name, _, tiling = TEXTURES[kind]
            c["material"]["texture"] = name
            c["material"]["tiling"] = tiling


def dress_furniture(name, prefab):
    """Lays the fabric on a furniture prefab's cloth pieces (UPHOLSTERY); returns the prefab."""
    cloth = UPHOLSTERY.get(name, ())
    for piece in prefab.get("children", []):
        if piece.get("name") in cloth:
            _lay(piece, "fabric")
    return prefab


def dress(o, room=""):
    """Lays the textures on the house's floors, walls, lawns and rugs (by the names house.py gives)."""
    for c in o.get("components", []):
        if c["type"] == "MeshRenderer" and c.get("mesh", "box") == "box" and "prefab" not in o:
            kind = _kind(o.get("name", ""), room)
            if kind:
                _lay(o, kind)
    for child in o.get("children", []):
        dress(child, o.get("name", "") if child.get("name") == "Floor" else room)
