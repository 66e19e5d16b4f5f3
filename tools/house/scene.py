"""Small builders for scene-data objects: plain dicts in the scene format of the game.

Every builder returns a JSON-ready dict; positions are metres (x east, y up, z north), rotations
Euler degrees, colours [r, g, b] in 0..1.
"""


def rnd(v):
    """Rounds numbers (also inside lists) so the written files stay short and stable."""
    if isinstance(v, float):
        r = round(v, 3)
        return int(r) if r == int(r) else r
    if isinstance(v, (list, tuple)):
        return [rnd(x) for x in v]
    return v


def obj(name, pos=None, rot=None, scale=None, comps=None, children=None, tag=None, static=False,
        active=True, prefab=None):
    o = {}
    if prefab:
        o["prefab"] = prefab
    o["name"] = name
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if static:
        o["static"] = True
    if pos is not None and any(pos):
        o["position"] = rnd(pos)
    if rot is not None and any(rot):
        o["rotation"] = rnd(rot)
    if scale is not None:
        o["scale"] = rnd(scale)
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def material(color, emissive=None):
    m = {"color": rnd(color)}
    if emissive:
        m["emissive"] = rnd(emissive)
    return m


def mesh(shape, color, emissive=None, shadows=True):
    c = {"type": "MeshRenderer", "mesh": shape, "material": material(color, emissive)}
    if not shadows:
        c["castShadows"] = False
    return c


def box(name, center, size, color, solid=True, shape="box", rot=None, emissive=None, shadows=True):
    """A visible piece; solid pieces are static colliders the nav mesh and the child's mover see."""
    comps = [mesh(shape, color, emissive, shadows)]
    if solid:
        comps.append({"type": "BoxCollider"})
    return obj(name, center, rot, size, comps, static=solid)


def cylinder(name, center, size, color, solid=True, rot=None, emissive=None, shadows=True):
    """An upright cylinder `size` across and tall (the mesh is 2 units tall as built, so the object
    is scaled to half the height; a solid one's collider is made twice as tall again to match)."""
    o = box(name, center, (size[0], size[1] / 2, size[2]), color, solid, "cylinder", rot, emissive, shadows)
    for c in o["components"]:
        if c["type"] == "BoxCollider":
            c["size"] = [1, 2, 1]
    return o


def collider(name, center, size, rot=None):
    """An invisible static wall (stair ramps, fences' tops)."""
    return obj(name, center, rot, size, [{"type": "BoxCollider"}], static=True)


def trigger(name, center, size, tag, rot=None, children=None):
    return obj(name, center, rot, None,
               [{"type": "BoxCollider", "isTrigger": True, "size": rnd(size)}], children, tag=tag)


def rect(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=None, pivot=None):
    r = {"type": "RectTransform", "anchorMin": rnd(list(amin)), "anchorMax": rnd(list(amax or amin)),
         "anchoredPosition": rnd(list(pos)), "sizeDelta": rnd(list(size))}
    if pivot:
        r["pivot"] = rnd(list(pivot))
    return r


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def image(color, **extra):
    c = {"type": "Image", "color": rnd(list(color))}
    c.update(extra)
    return c


def text(value, size=24, color=(1, 1, 1, 1), align="MiddleCenter", bold=False):
    c = {"type": "Text", "text": value, "fontSize": size, "color": rnd(list(color)), "alignment": align}
    if bold:
        c["bold"] = True
    return c


def ui(name, comps, children=None, active=True, tag=None):
    return obj(name, comps=comps, children=children, active=active, tag=tag)
