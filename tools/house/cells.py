"""What can be seen from where in a house: its cells (rooms, halls, stairwells, cellars) and the
portals between them (doorways, arches, windows, stair openings), for the renderer's
`VisibilityCells`, which leaves out what lies behind walls.

Nothing is listed by hand: while a house is built, every wall() and slab() call of house.py is
recorded (`recording`). The slabs' tops are the floors; between two floors lies a storey. In each
storey the walls that close it from floor to ceiling are laid on a grid, and every closed region
that does not reach the grid's edge is a cell (the rest is the outdoors). Each wall opening and
each hole in a slab becomes a portal between the cells on its two sides. Doors count as open and
glass as clear, so a house built from the same calls gets its cells for free.
"""
from collections import deque
from contextlib import contextmanager

from scene import obj, rnd

OUTDOORS = "Outdoors"
STEP = 0.1          # grid cell, metres
MARGIN = 1.0        # grid beyond the slabs, so that the outside joins up round the house
CLOSES = 0.3        # a wall closes a storey when it reaches this near its floor and its ceiling
SNAP = 0.3          # how far past a cell's grid edge the wall face it is snapped to may lie
PROBE = (0.15, 0.3, 0.6, 1.0)  # how far either side of a wall its openings look for a cell

_records = None


def record_wall(axis, at, a, b, y0, height, thick, openings):
    if _records is not None:
        _records["walls"].append((axis, at, min(a, b), max(a, b), y0, height, thick, list(openings)))


def record_slab(y_top, thick, x0, x1, z0, z1, holes):
    if _records is not None:
        _records["slabs"].append((y_top, thick, x0, x1, z0, z1, list(holes)))


@contextmanager
def recording():
    """Records the walls and slabs built inside it; yields the record for `visibility()`."""
    global _records
    outer, _records = _records, {"walls": [], "slabs": []}
    try:
        yield _records
    finally:
        _records = outer


def house_with_cells(build):
    """The house `build()` returns and its `VisibilityCells` component (see add_cells)."""
    with recording() as rec:
        house = build()
    return house, visibility(rec)


def add_cells(house, component):
    """Puts the cells on a "Visibility" child of the house (after the light bake, which they do
    not change)."""
    if component["cells"]:
        house.setdefault("children", []).append(obj("Visibility", comps=[component]))


class _Storey:
    def __init__(self, index, floor, ceiling, bottom, top, walls, bounds):
        self.index, self.floor, self.ceiling = index, floor, ceiling
        self.bottom, self.top = bottom, top  # the cells' extent in height
        self.walls = [w for w in walls if w[4] <= floor + CLOSES and w[4] + w[5] >= ceiling - CLOSES]
        x0, x1, z0, z1 = bounds
        self.x0, self.z0 = x0, z0
        self.nx, self.nz = int(round((x1 - x0) / STEP)), int(round((z1 - z0) / STEP))
        self.solid = [[False] * self.nz for _ in range(self.nx)]
        for w in self.walls:
            wx0, wx1, wz0, wz1 = _footprint(w)
            for i in range(max(0, int((wx0 - x0) / STEP)), min(self.nx, int((wx1 - x0) / STEP) + 1)):
                if x0 + (i + 1) * STEP <= wx0 + 1e-6 or x0 + i * STEP >= wx1 - 1e-6:
                    continue
                for k in range(max(0, int((wz0 - z0) / STEP)), min(self.nz, int((wz1 - z0) / STEP) + 1)):
                    if z0 + (k + 1) * STEP > wz0 + 1e-6 and z0 + k * STEP < wz1 - 1e-6:
                        self.solid[i][k] = True
        self.region = [[-1] * self.nz for _ in range(self.nx)]
        self.boxes = []       # per region: grid bounds (i0, i1, k0, k1)
        self.outdoors = set()  # regions reaching the grid's edge
        for i in range(self.nx):
            for k in range(self.nz):
                if not self.solid[i][k] and self.region[i][k] < 0:
                    self._fill(i, k, len(self.boxes))

    def _fill(self, i, k, r):
        todo = deque([(i, k)])
        self.region[i][k] = r
        box = [i, i, k, k]
        while todo:
            a, b = todo.popleft()
            box = [min(box[0], a), max(box[1], a), min(box[2], b), max(box[3], b)]
            if a in (0, self.nx - 1) or b in (0, self.nz - 1):
                self.outdoors.add(r)
            for c, d in ((a + 1, b), (a - 1, b), (a, b + 1), (a, b - 1)):
                if 0 <= c < self.nx and 0 <= d < self.nz and not self.solid[c][d] and self.region[c][d] < 0:
                    self.region[c][d] = r
                    todo.append((c, d))
        self.boxes.append(box)

    def region_at(self, x, z):
        """The region at a point: an index, None for outdoors, "solid" inside a wall."""
        i, k = int((x - self.x0) / STEP), int((z - self.z0) / STEP)
        if not (0 <= i < self.nx and 0 <= k < self.nz):
            return None
        if self.solid[i][k]:
            return "solid"
        r = self.region[i][k]
        return None if r in self.outdoors else r

    def cell_box(self, r):
        """A region's box, its sides moved out onto the middle of the walls round it."""
        i0, i1, k0, k1 = self.boxes[r]
        x0, x1 = self.x0 + i0 * STEP, self.x0 + (i1 + 1) * STEP
        z0, z1 = self.z0 + k0 * STEP, self.z0 + (k1 + 1) * STEP
        x0 = self._snap("z", x0, -1, z0, z1)
        x1 = self._snap("z", x1, 1, z0, z1)
        z0 = self._snap("x", z0, -1, x0, x1)
        z1 = self._snap("x", z1, 1, x0, x1)
        return (x0, self.bottom, z0), (x1, self.top, z1)

    def _snap(self, axis, edge, outward, a, b):
        """The middle of the nearest wall running along `axis` just past `edge` (outward: -1, +1)
        beside the span a..b; the edge itself when there is none."""
        best = None
        for w in self.walls:
            w_axis, at, wa, wb, thick = w[0], w[1], w[2], w[3], w[6]
            if w_axis != axis or wb <= a + 1e-6 or wa >= b - 1e-6:
                continue
            face = at - outward * thick / 2
            if -1e-6 <= (face - edge) * outward <= SNAP and (best is None or (at - best) * outward < 0):
                best = at
        return edge if best is None else best


def _footprint(w):
    axis, at, a, b, thick = w[0], w[1], w[2], w[3], w[6]
    if axis == "x":
        return a, b, at - thick / 2, at + thick / 2
    return at - thick / 2, at + thick / 2, a, b


def visibility(rec):
    """The `VisibilityCells` component of a recorded house (no cells without two slabs)."""
    slabs = sorted(rec["slabs"], key=lambda s: s[0])
    if not slabs:
        return {"type": "VisibilityCells", "cells": [], "portals": []}
    x0 = min(s[2] for s in slabs) - MARGIN
    x1 = max(s[3] for s in slabs) + MARGIN
    z0 = min(s[4] for s in slabs) - MARGIN
    z1 = max(s[5] for s in slabs) + MARGIN
    bounds = (x0, x0 + round((x1 - x0) / STEP) * STEP, z0, z0 + round((z1 - z0) / STEP) * STEP)
    floors = []  # (top, thickness, holes) of each distinct floor level
    for top, thick, sx0, sx1, sz0, sz1, holes in slabs:
        if floors and abs(floors[-1][0] - top) < 1e-3:
            floors[-1][2].extend(holes)
        else:
            floors.append((top, thick, list(holes)))
    # A storey's cells reach from its floor slab's underside to its ceiling slab's underside: the
    # slab between two storeys lies in the upper one and touches the lower, and what stands on a
    # floor is not in the storey below.
    storeys = [_Storey(n, floors[n][0], floors[n + 1][0] - floors[n + 1][1], floors[n][0] - floors[n][1],
                       floors[n + 1][0] - floors[n + 1][1], rec["walls"], bounds) for n in range(len(floors) - 1)]

    names = {}
    cells = []

    def cell_name(storey, r):
        if r is None:
            return OUTDOORS
        key = (storey.index, r)
        if key not in names:
            lo, hi = storey.cell_box(r)
            names[key] = "Storey%dCell%d" % (storey.index, len(names))
            cells.append({"name": names[key], "min": rnd(list(lo)), "max": rnd(list(hi))})
        return names[key]

    for storey in storeys:  # every closed region is a cell, with portals or without
        for r in range(len(storey.boxes)):
            if r not in storey.outdoors:
                cell_name(storey, r)

    portals = []

    def add_portal(a, b, lo, hi):
        if a == b:
            return
        for p in portals:  # the same opening again (a wall's facing has the wall's openings)
            if {p["from"], p["to"]} == {a, b} and all(p["min"][k] <= hi[k] + 0.05 and lo[k] <= p["max"][k] + 0.05
                                                     for k in range(3)):
                p["min"] = rnd([min(p["min"][k], lo[k]) for k in range(3)])
                p["max"] = rnd([max(p["max"][k], hi[k]) for k in range(3)])
                return
        portals.append({"from": a, "to": b, "min": rnd(list(lo)), "max": rnd(list(hi))})

    for w in rec["walls"]:
        axis, at, _, _, y0, _, thick, openings = w
        for s, e, lo, hi in openings:
            mid_y = y0 + (lo + hi) / 2
            storey = next((st for st in storeys if st.floor <= mid_y <= st.ceiling and w in st.walls), None)
            if storey is None:
                continue
            sides = []
            for sign in (-1, 1):
                found = None
                for d in PROBE:
                    off = sign * (thick / 2 + d)
                    x, z = ((s + e) / 2, at + off) if axis == "x" else (at + off, (s + e) / 2)
                    found = storey.region_at(x, z)
                    if found != "solid":
                        break
                sides.append(None if found == "solid" else found)
            if axis == "x":
                box_lo, box_hi = (s, y0 + lo, at - thick / 2), (e, y0 + hi, at + thick / 2)
            else:
                box_lo, box_hi = (at - thick / 2, y0 + lo, s), (at + thick / 2, y0 + hi, e)
            add_portal(cell_name(storey, sides[0]), cell_name(storey, sides[1]), box_lo, box_hi)

    for n, (top, thick, holes) in enumerate(floors):
        if n == 0 or n >= len(floors) - 1:
            continue  # a hole in the lowest floor or the roof leads nowhere inside
        below, above = storeys[n - 1], storeys[n]
        for hx0, hx1, hz0, hz1 in holes:
            x, z = (hx0 + hx1) / 2, (hz0 + hz1) / 2
            a, b = below.region_at(x, z), above.region_at(x, z)
            if "solid" in (a, b):
                continue
            add_portal(cell_name(below, a), cell_name(above, b), (hx0, top - thick, hz0), (hx1, top, hz1))
    return {"type": "VisibilityCells", "cells": cells, "portals": portals}
