"""Bakes a house's light into a lightmap: every box of the house itself (not its furniture, which
moves with its prefab, nor anything a level adds) gets a block of texels holding the light that
reaches its faces, from the scene's ambient colours (darkened where surfaces close in, ambient
occlusion), the sun and the point lights, each shadowed by the house's walls and furniture. The
renderer draws those boxes with their baked light and lights the rest at run time.

    png = bake([house, ...], prefabs, settings, previous_png)  # adds "lightmap" to the boxes' MeshRenderers

The texel layout is the renderer's (engine/render/MeshRenderer.h, LightmapBlock): per box, the x
and z faces in one row (z and x texels wide, y high), the y faces below (x wide, z high), each
face's edge texels lying on its edges. Needs numpy (Debian's python3-numpy).
"""
import hashlib
import json
import math
import os
import struct
import zlib

import numpy as np

TEXELS_PER_METRE = 4
MAX_TEXELS = 96          # along one side of a box: big outdoor pieces get coarser texels
ATLAS_WIDTH = 1024
LIGHT_RANGE = 4.0        # the brightest light the atlas holds (the renderer's "range")
AO_DISTANCE = 1.2        # how near a surface must be to darken the ambient light
AO_RAYS = 12
RAY_START = 0.02         # rays leave a face this far out, clear of the face itself

FACES = [  # (axis, sign): +x, -x, +z, -z, +y, -y
    (0, 1), (0, -1), (2, 1), (2, -1), (1, 1), (1, -1)]


# ---- Transforms --------------------------------------------------------------------------------

def rotation(euler):
    """The engine's Euler angles (degrees, roll then pitch then yaw) as a 3x3 matrix."""
    pitch, yaw, roll = (math.radians(a) for a in euler)

    def axis(v, a):
        c, s = math.cos(a), math.sin(a)
        x, y, z = v
        t = 1 - c
        return np.array([[t * x * x + c, t * x * y - s * z, t * x * z + s * y],
                         [t * x * y + s * z, t * y * y + c, t * y * z - s * x],
                         [t * x * z - s * y, t * y * z + s * x, t * z * z + c]])
    return axis((0, 1, 0), yaw) @ axis((1, 0, 0), pitch) @ axis((0, 0, 1), roll)


def local_matrix(o):
    m = np.eye(4)
    r = rotation(o.get("rotation", (0, 0, 0)))
    s = np.diag(o.get("scale", (1, 1, 1)))
    m[:3, :3] = r @ s
    m[:3, 3] = o.get("position", (0, 0, 0))
    return m


# ---- What the house holds -------------------------------------------------------------------------

class Shapes:
    """Occluders (unit shapes under affine matrices), receivers and lights of a house."""

    def __init__(self):
        self.occluders = []   # (kind, world matrix)
        # (where the block goes: a MeshRenderer dict, or (prefab instance, child path)), world
        # matrix, occluder index or -1
        self.receivers = []
        self.points = []      # (position, colour times intensity, range)
        self.sun = None       # (toward the sun, colour times intensity)
        self.prefabs_used = set()

    def walk(self, o, parent, prefabs, instance=None, path=None):
        """`instance` is the prefab instance `o` lies in (its path there), or None."""
        if o.get("active") is False:
            return
        world = parent @ local_matrix(o)
        if "prefab" in o:
            prefab = prefabs.get(o["prefab"])
            if prefab:
                self.prefabs_used.add(o["prefab"])
                # the prefab's root takes the instance's place
                root = dict(prefab, position=o.get("position", (0, 0, 0)), rotation=o.get("rotation", (0, 0, 0)))
                root.pop("scale", None)
                if "scale" in o:
                    root["scale"] = o["scale"]
                if instance is None:
                    self.paths = child_paths(prefab)
                    self.walk(root, parent, prefabs, o, "")
                else:  # a prefab inside a prefab: it shadows, but its boxes are lit at run time
                    outer = self.paths
                    self.paths = {}
                    self.walk(root, parent, prefabs, instance, "")
                    self.paths = outer
            return
        in_prefab = instance is not None
        for c in o.get("components", []):
            kind = c["type"]
            if kind == "MeshRenderer":
                shape = c.get("mesh", "box")
                # what stands solid casts: thin trim, rugs and posters would only smudge the walls
                casts = c.get("castShadows", True) and o.get("static", False)
                index = -1
                if casts and shape in ("box", "sphere", "cylinder", "capsule"):
                    index = len(self.occluders)
                    self.occluders.append((shape, world))
                if shape == "box" and not in_prefab:
                    self.receivers.append((c, world, index))
                elif shape == "box" and o.get("static", False) and self.paths.get(path, 0) == 1:
                    self.receivers.append(((instance, path), world, index))
            elif kind == "PointLight":
                color = np.array(c.get("color", (1, 1, 1))[:3]) * c.get("intensity", 1)
                self.points.append((world[:3, 3].copy(), color, c.get("range", 10)))
            elif kind == "DirectionalLight" and self.sun is None:
                forward = world[:3, :3] @ np.array([0, 0, 1.0])
                color = np.array(c.get("color", (1, 1, 1))[:3]) * c.get("intensity", 1)
                self.sun = (-forward / np.linalg.norm(forward), color)
        for child in o.get("children", []):
            child_path = child.get("name", "") if not path else path + "/" + child.get("name", "")
            self.walk(child, world, prefabs, instance, child_path if in_prefab else None)


def child_paths(o, path="", counts=None):
    """How many objects of a prefab go by each child path (overrides reach only the first)."""
    counts = {} if counts is None else counts
    counts[path] = counts.get(path, 0) + 1
    for child in o.get("children", []):
        child_paths(child, child.get("name", "") if not path else path + "/" + child.get("name", ""), counts)
    return counts


class Occluders:
    """The occluders as arrays, for testing many rays at once."""

    def __init__(self, shapes):
        self.kind = np.array([{"box": 0, "sphere": 1}.get(k, 2) for k, _ in shapes])
        worlds = np.array([m for _, m in shapes]) if shapes else np.zeros((0, 4, 4))
        self.inverse = np.linalg.inv(worlds) if len(shapes) else worlds
        # world bounds of each (the unit shape's corners: boxes and spheres 1 across, cylinders 2 tall)
        lo, hi = [], []
        for kind, m in shapes:
            half = np.array([0.5, 0.5, 0.5]) if kind in ("box", "sphere") else np.array([0.5, 1.0, 0.5])
            corners = np.array([[sx, sy, sz] for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]) * half
            world = corners @ m[:3, :3].T + m[:3, 3]
            lo.append(world.min(axis=0))
            hi.append(world.max(axis=0))
        self.lo = np.array(lo).reshape(-1, 3)
        self.hi = np.array(hi).reshape(-1, 3)

    def near(self, lo, hi, skip=-1):
        """Indices of occluders whose bounds meet the box lo..hi."""
        hit = np.all(self.lo <= hi, axis=1) & np.all(self.hi >= lo, axis=1)
        if skip >= 0:
            hit[skip] = False
        return np.nonzero(hit)[0]

    def blocked(self, origins, dirs, tmax, which):
        """For rays origin + t * dir, 0 < t < tmax: whether any of the occluders `which` lies across each."""
        result = np.zeros(len(origins), bool)
        if len(origins) == 0 or len(which) == 0:
            return result
        for kind in (0, 1, 2):
            chosen = which[self.kind[which] == kind]
            if len(chosen):
                result |= self._blocked(origins, dirs, tmax, chosen, kind)
        return result

    def _local(self, points, which, offset):
        """Points (or directions, offset False) in each occluder's unit space: n x m x 3."""
        inv = self.inverse[which].astype(np.float32)
        a = inv[:, :3, :3].transpose(2, 0, 1).reshape(3, -1)   # 3 x (m * 3)
        out = (points.astype(np.float32) @ a).reshape(len(points), len(which), 3)
        return out + inv[:, :3, 3][None] if offset else out

    def _blocked(self, origins, dirs, tmax, which, kind):
        o = self._local(origins, which, True)
        d = self._local(dirs, which, False)
        d = np.where(np.abs(d) < 1e-9, np.float32(1e-9), d)
        with np.errstate(divide="ignore", invalid="ignore", over="ignore"):
            if kind == 0:
                inv_d = 1 / d
                t1, t2 = (-0.5 - o) * inv_d, (0.5 - o) * inv_d
                near = np.minimum(t1, t2).max(axis=2)
                far = np.maximum(t1, t2).min(axis=2)
            else:
                mask = np.array([1, 1, 1] if kind == 1 else [1, 0, 1], np.float32)
                a = np.sum(d * d * mask, axis=2)
                b = 2 * np.sum(o * d * mask, axis=2)
                c = np.sum(o * o * mask, axis=2) - 0.25
                disc = b * b - 4 * a * c
                root = np.sqrt(np.maximum(disc, 0))
                near, far = (-b - root) / (2 * a), (-b + root) / (2 * a)
                far = np.where(disc < 0, -np.inf, far)
                if kind == 2:  # the cylinder's height, 2 across
                    t1, t2 = (-1 - o[..., 1]) / d[..., 1], (1 - o[..., 1]) / d[..., 1]
                    near = np.maximum(near, np.minimum(t1, t2))
                    far = np.minimum(far, np.maximum(t1, t2))
            hit = (near < far) & (far > 1e-4) & (near < tmax[:, None])
        return hit.any(axis=1)

    def holds(self, point):
        """Per occluder, whether the point lies inside it."""
        return np.array([self.inside(point[None], np.array([i]))[0] for i in range(len(self.kind))], bool)

    def inside(self, points, which):
        """Whether each point lies inside any of the occluders `which`."""
        if len(points) == 0 or len(which) == 0:
            return np.zeros(len(points), bool)
        inv = self.inverse[which]
        p = np.einsum("mij,nj->nmi", inv[:, :3, :3], points) + inv[:, :3, 3][None]
        kind = self.kind[which][None, :]
        box = np.all(np.abs(p) < 0.499, axis=2)
        ball = np.sum(p * p, axis=2) < 0.249
        tube = (p[..., 0] ** 2 + p[..., 2] ** 2 < 0.249) & (np.abs(p[..., 1]) < 0.999)
        return np.where(kind == 0, box, np.where(kind == 1, ball, tube)).any(axis=1)


# ---- Texels --------------------------------------------------------------------------------------

def texel_count(length):
    return int(max(1, min(MAX_TEXELS, round(length * TEXELS_PER_METRE) + 1)))


def face_texels(axis, sign, dims):
    """Local points (unit box), face grid shape and where the grid starts in the block."""
    X, Y, Z = dims
    if axis == 0:
        cols, rows, col_axis, row_axis, x0, y0 = Z, Y, 2, 1, (0 if sign > 0 else Z), 0
    elif axis == 2:
        cols, rows, col_axis, row_axis, x0, y0 = X, Y, 0, 1, 2 * Z + (0 if sign > 0 else X), 0
    else:
        cols, rows, col_axis, row_axis, x0, y0 = X, Z, 0, 2, (0 if sign > 0 else X), Y

    def spread(n):
        return np.full(1, 0.5) if n == 1 else np.arange(n) / (n - 1)
    u, v = np.meshgrid(spread(cols), spread(rows))
    p = np.zeros((rows, cols, 3))
    p[..., axis] = 1.0 if sign > 0 else 0.0
    p[..., col_axis] = u
    p[..., row_axis] = v
    return p.reshape(-1, 3) - 0.5, (rows, cols), (x0, y0)


def hemisphere(normal, count):
    """Fixed, evenly spread cosine-weighted directions around a normal."""
    helper = np.array([0, 1.0, 0]) if abs(normal[1]) < 0.9 else np.array([1.0, 0, 0])
    t = np.cross(normal, helper)
    t /= np.linalg.norm(t)
    b = np.cross(normal, t)
    out = []
    golden = math.pi * (3 - math.sqrt(5))
    for i in range(count):
        r = math.sqrt((i + 0.5) / count)
        a = i * golden
        out.append(t * r * math.cos(a) + b * r * math.sin(a) + normal * math.sqrt(1 - r * r))
    return np.array(out)


def light_face(points, normal, self_index, occ, shapes, settings):
    """Linear light at each point of a face (world space, on the face), and which points lie buried
    inside other solids (left dark, for fill_buried)."""
    start = points + normal * RAY_START
    buried = occ.inside(start, occ.near(start.min(axis=0), start.max(axis=0), self_index))
    light = np.zeros((len(points), 3))
    if not buried.all():
        light[~buried] = light_points(start[~buried], normal, self_index, occ, shapes, settings)
    return light, buried


def light_points(start, normal, self_index, occ, shapes, settings):
    sky = np.array(settings.get("ambientSky", (0.55, 0.58, 0.65)))
    ground = np.array(settings.get("ambientGround", (0.3, 0.27, 0.24)))
    points = start
    lo, hi = start.min(axis=0), start.max(axis=0)

    # ambient, darkened by what is near
    around = occ.near(lo - AO_DISTANCE, hi + AO_DISTANCE, self_index)
    rays = hemisphere(normal, AO_RAYS)
    starts = np.repeat(start, AO_RAYS, axis=0)
    dirs = np.tile(rays, (len(points), 1))
    blocked = occ.blocked(starts, dirs, np.full(len(starts), AO_DISTANCE), around)
    open_share = 1 - blocked.reshape(len(points), AO_RAYS).mean(axis=1)
    ambient = ground + (sky - ground) * (normal[1] * 0.5 + 0.5)
    light = np.outer(0.2 + 0.8 * open_share, ambient)

    if shapes.sun is not None:
        toward, color = shapes.sun
        facing = float(np.dot(normal, toward))
        if facing > 0:
            far = 30.0
            end_lo, end_hi = np.minimum(lo, lo + toward * far), np.maximum(hi, hi + toward * far)
            which = occ.near(end_lo, end_hi, self_index)
            lit = ~occ.blocked(start, np.broadcast_to(toward, start.shape), np.full(len(points), far), which)
            light += np.outer(lit * facing, color)

    for position, color, reach, holders in shapes.points:
        to = position - start
        dist = np.linalg.norm(to, axis=1)
        fade = np.clip(1 - dist / max(reach, 1e-3), 0, 1)
        cos = np.maximum(to @ normal, 0) / np.maximum(dist, 1e-4)
        gets = (fade > 0) & (cos > 0)
        if not gets.any():
            continue
        which = occ.near(np.minimum(lo, position), np.maximum(hi, position), self_index)
        which = which[~holders[which]]  # a lamp's own shade does not shadow its light
        idx = np.nonzero(gets)[0]
        lit = ~occ.blocked(start[idx], to[idx] / dist[idx, None], dist[idx] - 0.05, which)
        amount = np.zeros(len(points))
        amount[idx] = lit * fade[idx] ** 2 * cos[idx]
        light += np.outer(amount, color)
    return light


def fill_buried(grid, buried):
    """Texels inside other solids take their open neighbours' light, so edges do not bleed dark."""
    rows, cols = buried.shape
    if buried.all() or not buried.any():
        return grid
    grid, known = grid.copy(), ~buried
    for _ in range(max(rows, cols)):
        if known.all():
            break
        total = np.zeros_like(grid)
        count = np.zeros(buried.shape)
        for dy, dx in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            shifted = np.roll(np.roll(grid * known[..., None], dy, 0), dx, 1)
            k = np.roll(np.roll(known, dy, 0), dx, 1).astype(float)
            if dy == 1:
                shifted[0], k[0] = 0, 0
            if dy == -1:
                shifted[-1], k[-1] = 0, 0
            if dx == 1:
                shifted[:, 0], k[:, 0] = 0, 0
            if dx == -1:
                shifted[:, -1], k[:, -1] = 0, 0
            total += shifted
            count += k
        grow = ~known & (count > 0)
        grid[grow] = total[grow] / count[grow][:, None]
        known = known | grow
    return grid


# ---- The atlas ------------------------------------------------------------------------------------

class Atlas:
    def __init__(self, blocks):
        """blocks: list of (width, height, image HxWx3). Packs them in shelves, tallest first."""
        order = sorted(range(len(blocks)), key=lambda i: (-blocks[i][1], -blocks[i][0], i))
        x = y = shelf = 0
        self.origins = [None] * len(blocks)
        for i in order:
            w, h, _ = blocks[i]
            if x + w > ATLAS_WIDTH:
                x, y, shelf = 0, y + shelf, 0
            self.origins[i] = (x, y)
            x += w
            shelf = max(shelf, h)
        height = max(1, y + shelf)
        self.image = np.zeros((height, ATLAS_WIDTH, 3))
        for i, (w, h, img) in enumerate(blocks):
            ox, oy = self.origins[i]
            self.image[oy:oy + h, ox:ox + w] = img


def encode(image):
    """Light values as the atlas's RGBA bytes: square-root encoded up to LIGHT_RANGE."""
    return rgba_bytes(np.sqrt(np.clip(image / LIGHT_RANGE, 0, 1)))


def rgba_bytes(image):
    """An RGB image of values 0..1 as opaque RGBA bytes."""
    pixels = np.round(image * 255).astype(np.uint8)
    return np.concatenate([pixels, np.full(pixels.shape[:2] + (1,), 255, np.uint8)], axis=2)


def png_bytes(image, note=b""):
    """An RGB image of values 0..1 as PNG bytes, with `note` as its "bake" text if given."""
    return rgba_png(rgba_bytes(image), note)


def rgba_png(rgba, note=b""):
    """RGBA bytes (height x width x 4) as PNG bytes, with `note` as its "bake" text if given."""
    h, w, _ = rgba.shape
    raw = b"".join(b"\0" + rgba[y].tobytes() for y in range(h))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    text = chunk(b"tEXt", b"bake\0" + note) if note else b""
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) + text +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def png_chunks(data):
    pos = 8
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def png_rows(data):
    """The RGBA bytes of a PNG that png_bytes wrote (unfiltered rows)."""
    chunks = list(png_chunks(data))
    w, h = struct.unpack(">II", dict(chunks)[b"IHDR"][:8])
    raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    return np.frombuffer(raw, np.uint8).reshape(h, 1 + 4 * w)[:, 1:].reshape(h, w, 4)


def png_note(data):
    """The "bake" text of a PNG written by png_bytes, or None."""
    return next((body[5:] for kind, body in png_chunks(data) if kind == b"tEXt" and body.startswith(b"bake\0")), None)


def bake(houses, prefabs, settings, previous=None):
    """Adds "lightmap" blocks to the houses' boxes and returns the PNG bytes of the one atlas that
    holds them all, each house's texels in rows of their own. `previous`, the PNG bytes of an
    earlier bake, gives back the rows of every house whose boxes, furniture and settings are as they
    were then (a house takes a while to bake), so changing one house bakes that house alone."""
    source = open(os.path.abspath(__file__), "rb").read()
    old_parts, old_rows = previous_parts(previous)
    parts, images, y = [], [], 0
    for house_object in houses:
        shapes = Shapes()
        shapes.walk(dict(house_object, active=True), np.eye(4), prefabs)
        used = {k: prefabs[k] for k in sorted(shapes.prefabs_used)}
        key = hashlib.sha256(json.dumps([house_object, used, settings], sort_keys=True).encode() + source).hexdigest()
        reuse = next((p for p in old_parts if p["key"] == key and len(p["blocks"]) == len(shapes.receivers)), None)
        if reuse:
            rows, blocks = old_rows[reuse["y"]:reuse["y"] + reuse["height"]], reuse["blocks"]
        else:
            atlas, blocks = light(shapes, settings)
            rows = encode(atlas.image)
        place(shapes.receivers, [dict(b, origin=[b["origin"][0], b["origin"][1] + y]) for b in blocks])
        parts.append({"key": key, "y": y, "height": len(rows), "blocks": blocks})
        images.append(rows)
        y += len(rows)
    note = json.dumps({"parts": parts}, separators=(",", ":")).encode()
    return rgba_png(np.concatenate(images) if images else np.zeros((1, ATLAS_WIDTH, 4), np.uint8), note)


def previous_parts(previous):
    """The houses an earlier bake holds (their keys, rows and blocks) and its texel rows."""
    note = png_note(previous) if previous else None
    try:
        parts = json.loads(note)["parts"] if note else []
    except (ValueError, KeyError, TypeError):
        parts = []  # a bake of an older layout: bake again
    return parts, (png_rows(previous) if parts else None)


def place(receivers, blocks):
    """Writes each receiver's block into the scene data."""
    for (target, _, _), block in zip(receivers, blocks):
        if isinstance(target, dict):
            target["lightmap"] = block
        else:  # a prefab's child: through the instance's overrides
            instance, path = target
            instance.setdefault("overrides", {}).setdefault(path, {}).setdefault("MeshRenderer", {})["lightmap"] = block


def light(shapes, settings):
    """The atlas of every receiver's light and each one's block."""
    occ = Occluders(shapes.occluders)
    shapes.points = [(p, c, r, occ.holds(p)) for p, c, r in shapes.points]
    blocks, all_dims = [], []
    for _, world, self_index in shapes.receivers:
        lengths = [np.linalg.norm(world[:3, i]) for i in range(3)]
        dims = tuple(texel_count(v) for v in lengths)
        X, Y, Z = dims
        block = np.zeros((Y + Z, 2 * Z + 2 * X, 3))
        normal_matrix = np.linalg.inv(world[:3, :3]).T
        for axis, sign in FACES:
            local, (rows, cols), (x0, y0) = face_texels(axis, sign, dims)
            n = np.zeros(3)
            n[axis] = sign
            n = normal_matrix @ n
            n /= np.linalg.norm(n)
            points = local @ world[:3, :3].T + world[:3, 3]
            light, buried = light_face(points, n, self_index, occ, shapes, settings)
            grid = fill_buried(light.reshape(rows, cols, 3), buried.reshape(rows, cols))
            block[y0:y0 + rows, x0:x0 + cols] = grid
        blocks.append((block.shape[1], block.shape[0], block))
        all_dims.append(dims)
    atlas = Atlas(blocks)
    return atlas, [{"origin": list(origin), "texels": list(dims)} for origin, dims in zip(atlas.origins, all_dims)]
