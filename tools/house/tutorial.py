"""The lessons: the HUD's tutorial overlays and prompts, the child's heartbeat, and level 1's
tutorial route through the front garden.

Level 1 teaches on the way from the gate to the main door: walk (the forward lesson at the gate),
pick up (the toy car, which stops the child, turns the view to it and offers the use button),
look around (the lesson the pickup starts), watch Dad from a safe spot, hide (behind the hedge by
the path, which stops time until the child hides) and find the spare key on the doormat. A trail
of footprints with a running highlight leads from each lesson to the next.
"""
import math

from house import hide_spot
from scene import box, image, obj, rect, rnd, stretch, text, ui

H = "Canvas/HUD/"
L = H + "Lessons/"
CARD = (0.08, 0.1, 0.16, 0.86)
GLOW = (1.0, 0.78, 0.25, 1)
INK = (0.12, 0.12, 0.16, 1)


# ---------------------------------------------------------------------------------------------
# HUD overlays

def passive(img):
    """An image that lets taps and drags through to what lies under it."""
    img["raycastTarget"] = False
    return img


def halo(name, center, size, anchor):
    """A glowing frame around a control the lesson points at."""
    (cx, cy), (w, h), t = center, size, 6
    bars = [("Top", (cx, cy + h / 2), (w + t, t)), ("Bottom", (cx, cy - h / 2), (w + t, t)),
            ("Left", (cx - w / 2, cy), (t, h + t)), ("Right", (cx + w / 2, cy), (t, h + t))]
    return ui(name, [stretch()], [ui(n, [rect(p, s, anchor), passive(image(GLOW))]) for n, p, s in bars])


def card(name, pos, size, anchor, words, font=24, children=()):
    return ui(name, [rect(pos, size, anchor), passive(image(CARD))],
              [ui("Text", [rect((0, 0), (size[0] - 30, size[1] - 16)), text(words, font, (1, 1, 1, 1))])]
              + list(children))


def ok_button(name, pos, label, on_click):
    return ui(name, [rect(pos, (180, 56)), image(GLOW), {"type": "Button", "onClick": [
        {"target": t, "operation": op} for t, op in on_click]}],
        [ui("Label", [stretch(), text(label, 24, INK, bold=True)])])


def overlay(name, children, stops_time=False):
    """A lesson's overlay; one that stops time also puts the look pad away while it is up."""
    comps = [stretch()]
    if stops_time:
        comps.append({"type": "TutorialPanel"})
    return ui(name, comps, children, active=False)


def centre_panel(name, words, button, op):
    c = card("Card", (0, 0), (600, 210), (0.5, 0.5), words, 26,
             [ok_button(button.capitalize() + "Button", (0, -60), button, [("Canvas/HUD", op)])])
    c["children"][0]["components"][0] = rect((0, 30), (560, 110))
    return overlay(name, [ui("Shade", [stretch(), image((0, 0, 0, 0.45))]), c], stops_time=True)


BOTTOM_LEFT, BOTTOM_RIGHT = (0, 0), (1, 0)
JOYSTICK = ((170, 170), (262, 262))
USE = ((-300, 150), (128, 128))
HIDE = ((-300, 290), (128, 128))


def lesson_overlays():
    """The Lessons layer of the HUD: every overlay and prompt, all hidden until a lesson shows it."""
    # beside the joystick, clear of the picture-in-picture view above it and the power-ups' row
    stick_card = lambda words: card("Card", (470, 200), (300, 100), BOTTOM_LEFT, words)
    return ui("Lessons", [stretch()], [
        overlay("Forward", [halo("Halo", *JOYSTICK, BOTTOM_LEFT), stick_card("Push the joystick up to walk.")]),
        overlay("Backward", [halo("Halo", *JOYSTICK, BOTTOM_LEFT),
                             stick_card("Pull the joystick down to step back.")]),
        overlay("LookAround", [
            card("Card", (0, -20), (480, 130), (0.6, 0.5), "Drag across the screen to look around.", 28),
            ui("Swipe", [rect((0, -130), (360, 60), (0.6, 0.5)),
                         text("\u00ab   drag   \u00bb", 40, GLOW, bold=True)])]),
        overlay("Hide", [
            halo("Halo", *HIDE, BOTTOM_RIGHT),
            card("Card", (-640, 300), (440, 150), BOTTOM_RIGHT,
                 "Hiding places keep you out of sight. Tap HIDE to hide, and tap it again to come out."),
            # The lesson's own hide button, over the real one: it hides the child and lets time go on.
            ui("HideButton", [rect(HIDE[0], (120, 120), BOTTOM_RIGHT), image(GLOW), {"type": "Button", "onClick": [
                {"target": "Manager", "operation": "HidePlayer"},
                {"target": "Canvas/HUD", "operation": "DisableHideTutorialPanel"}]}],
               [ui("Label", [stretch(), text("HIDE", 24, INK, bold=True)])])], stops_time=True),
        overlay("CollectPrompt", [halo("Halo", *USE, BOTTOM_RIGHT),
                                  card("Card", (-540, 150), (320, 80), BOTTOM_RIGHT, "Tap USE to pick it up.")]),
        centre_panel("Panel", "Tap USE to pick things up, and to set your pranks where the hint says.", "OK",
                     "CloseTutorialPanel"),
        ui("DoorPrompt", [rect((0, 290), (640, 70), (0.5, 0)), passive(image(CARD))],
           [ui("Text", [stretch(), text("You found the spare key. In you go, quietly!", 26)])], active=False),
        ui("KitchenPrompt", [rect((0, 290), (640, 70), (0.5, 0)), passive(image(CARD))],
           [ui("Text", [stretch(), text("Mmm, coffee from the kitchen! Mom is busy in there. Now, quietly...", 24)])],
           active=False),
        # The search button, where a hiding place for something is searched (the doormat).
        ui("SearchButton", [rect(USE[0], (120, 120), BOTTOM_RIGHT), image(GLOW), {"type": "Button", "onClick": [
            {"target": "Canvas/HUD", "operation": "HidePickBtn"}]}],
           [ui("Label", [stretch(), text("SEARCH", 22, INK, bold=True)])], active=False),
        # A caption over a cut-out shot of the house.
        ui("CutOutCaption", [rect((0, 200), (620, 64), (0.5, 0)), passive(image(CARD))],
           [ui("Text", [stretch(), text("Meanwhile, Mom is tidying up upstairs...", 26)])], active=False),
        # The camera flash of the child's snapshot as it gets in, and the photo's frame left behind.
        ui("Snapshot", [stretch(), passive(image((1, 1, 1, 0))), {"type": "FadeInOut", "flash": L + "Snapshot",
                                                               "startDelay": 0, "Border": L + "Snapshot/Border"}],
           [dict(halo("Border", (0, 0), (1240, 680), (0.5, 0.5)), active=False)], active=False),
    ])


def lesson_refs():
    """The HUD's fields that name the overlays."""
    return {"TutorialPanel": L + "Panel", "hideTutorial": L + "Hide", "tutorialHideButton": L + "Hide/HideButton",
            "RotateTutorialScreen": L + "LookAround", "joyStickControl": H + "Joystick",
            "forwardJoystickTutorial": L + "Forward", "backwardJoystickControl": L + "Backward",
            "pickBtn": L + "SearchButton"}


def child_prompts():
    """The child's own prompts (PlayerController fields)."""
    return {"doorBtn": L + "DoorPrompt", "coffeText": L + "KitchenPrompt"}


def heartbeat():
    """The child's heartbeat, louder and faster as Mom or Dad comes near."""
    return obj("Heartbeat", comps=[
        {"type": "AudioSource", "clip": "heartbeat", "loop": True, "playOnEnable": True, "volume": 0.05,
         "group": "Effects"},
        {"type": "HeartBeatEffect", "Neighbour1": "Mom", "Neighbor2": "Dad", "fastHeartBeat": "Player/Heartbeat",
         "distanceForFastHeartBeat": 20}])


# ---------------------------------------------------------------------------------------------
# Level volumes

def volume(name, at, size, tag, active=True, comps=()):
    """A lesson's trigger volume, standing on the ground at `at`."""
    return obj(name, at, tag=tag, active=active, comps=[
        {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": rnd(size)},
        {"type": "TutorialVolume"}] + list(comps))


def after_briefing(level, lessons):
    """The start lessons, switched on where the child stands once the briefing has gone."""
    return [obj("StartLessons", children=lessons, active=False),
            obj("LessonStarter", comps=[{"type": "LessonsAfterBriefing", "lessons": level + "/StartLessons"}])]


def start_lessons(level, at):
    """The look-around and walk lessons at a level's start (each shown once, except in level 1)."""
    # The walk lesson ends a few steps away, whichever way the child sets off: a ring of walls
    # on one object, which goes as the child first walks into it.
    ring = [{"type": "BoxCollider", "isTrigger": True, "center": rnd(c), "size": rnd(size)}
            for c, size in [((0, 1, 2.6), (5.6, 2, 0.6)), ((0, 1, -2.6), (5.6, 2, 0.6)),
                            ((2.6, 1, 0), (0.6, 2, 5.6)), ((-2.6, 1, 0), (0.6, 2, 5.6))]]
    return after_briefing(level, [
        volume("LookLesson", at, (2.4, 2, 2.4), "RotateTutorial", comps=[{"type": "RotateTutorialScript"}]),
        volume("WalkLesson", at, (2.4, 2, 2.4), "ForwardTutorial"),
        obj("WalkLessonEnd", at, tag="HideForwardTutorial", comps=ring + [{"type": "TutorialVolume"}])])


def trail(level, name, points, active=True, spacing=0.75, watch=None, then=None):
    """Footprints along `points` (x, z) with a highlight running along them. `watch`: once that
    object is gone, trail `then` takes over."""
    path = "%s/%s" % (level, name)
    prints, side = [], 1
    for (x0, z0), (x1, z1) in zip(points, points[1:]):
        dx, dz = x1 - x0, z1 - z0
        length = math.hypot(dx, dz)
        yaw = math.degrees(math.atan2(dx, dz))
        nx, nz = dz / length, -dx / length
        for i in range(int(length / spacing)):
            t = (i + 0.5) * spacing / length
            px, pz = x0 + dx * t + nx * 0.14 * side, z0 + dz * t + nz * 0.14 * side
            prints.append(obj("Print%d" % len(prints), (px, 0.012, pz), (0, yaw, 0), comps=[
                {"type": "MeshRenderer", "mesh": "box", "castShadows": False,
                 "material": {"color": [0.98, 0.96, 0.9], "emissive": [0.35, 0.35, 0.3]}}], scale=(0.17, 0.012, 0.34)))
            side = -side
    highlight = obj("Highlight", comps=[
        {"type": "MeshRenderer", "mesh": "box", "castShadows": False,
         "material": {"color": [1, 0.8, 0.3], "emissive": [0.9, 0.6, 0.12]}}], scale=(0.23, 0.016, 0.42))
    comps = [{"type": "FootprintsBlinking", "footprints": ["%s/%s" % (path, p["name"]) for p in prints],
              "highlightedFootstep": path + "/Highlight"}]
    if watch:
        comps.append({"type": "FootprintsDisable", "relatedObject": watch, "nextFootprints": then})
    return obj(name, comps=comps, children=prints + [highlight], active=active)


TOY = (3.0, 0, -13.6)
LOOKOUT = (2.6, 0, -10.8)
HEDGE = (4.0, 0, -8.0)
MAT = (0, 0, -2.3)


def level1_lessons(level):
    """Level 1's tutorial route, from the gate (0, -19.5) to the main door."""
    toy = "%s/ToyCar" % level
    return [
        # Walk: at the gate once play begins, until a few steps up the path.
        *after_briefing(level, [volume("WalkLesson", (0, 0, -19.5), (2.4, 2, 2.4), "ForwardTutorial")]),
        volume("WalkLessonEnd", (0, 0, -16.3), (5, 2, 0.8), "HideForwardTutorial"),
        trail(level, "TrailToToy", [(0, -18.6), (0.6, -16.4), (TOY[0] - 0.6, TOY[2] - 1.0)]),
        # Pick up: the toy car on the lawn beside the path.
        obj("ToyCar", TOY, comps=[
            # wide enough that the car is still in view, low in the picture, when the child stops
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [4, 2, 4]},
            {"type": "TutorialCollect", "ObjectID": 11, "interactionBtn": "Canvas/HUD/Items/UsePanel/UseButton",
             "mObject": toy + "/Mesh", "objCol": toy, "shouldUpdateHint": False,
             "collectCanvas": L + "CollectPrompt", "rotateJoystickTutorial": level + "/LookLesson",
             "particles": toy + "/Glow"}],
            children=[obj("Mesh", children=[
                box("Body", (0, 0.09, 0), (0.34, 0.1, 0.18), (0.9, 0.15, 0.12), solid=False),
                box("Cabin", (-0.02, 0.17, 0), (0.16, 0.07, 0.15), (0.95, 0.95, 1.0), solid=False),
                *[box("Wheel%d" % i, (x, 0.04, z), (0.08, 0.03, 0.08), (0.1, 0.1, 0.1), solid=False,
                      shape="cylinder", rot=(90, 0, 0)) for i, (x, z) in
                  enumerate([(-0.11, 0.1), (0.11, 0.1), (-0.11, -0.1), (0.11, -0.1)])]]),
                box("Glow", (0, 0.01, 0), (0.9, 0.01, 0.9), (1, 0.85, 0.35), solid=False, shape="cylinder",
                    emissive=(0.8, 0.6, 0.15), shadows=False)]),
        # Look around: the pickup switches this on where the child stands, and the trail to the
        # toy makes way for the next one.
        volume("LookLesson", TOY, (4.6, 2, 4.6), "RotateTutorial", active=False,
               comps=[{"type": "RotateTutorialScript"},
                      {"type": "ChangeFootSteps", "OnActive": True, "FootStep1": level + "/TrailToToy",
                       "FootStep2": level + "/TrailToHedge"}]),
        trail(level, "TrailToHedge", [TOY[::2], LOOKOUT[::2], (HEDGE[0], HEDGE[2] - 0.9)], active=False,
              watch="%s/HedgeHint" % level, then="%s/TrailToDoor" % level),
        # Watch Dad: a safe spot where the child stands still for a while and sees him walk on.
        obj("Lookout", LOOKOUT, comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [2.2, 2, 2.2]},
            {"type": "ShowNeighbourTutorial"}]),
        obj("LookoutSafeZone", (LOOKOUT[0], 1.2, LOOKOUT[2]), tag="DisableSight", comps=[
            {"type": "BoxCollider", "isTrigger": True, "size": [3.2, 2.4, 3.2]}]),
        # Hide: behind the hedge by the path; the lesson stops time until the child hides.
        hide_spot("HedgeHide", (HEDGE[0], 0.6, HEDGE[2]), (1.6, 1.2, 1.0), HEDGE),
        volume("HideLesson", HEDGE, (0.4, 2, 0.2), "HideTutorial"),
        obj("HedgeHint", HEDGE, comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.2, 0], "size": [2.0, 2.4, 1.6]},
            {"type": "HintUpdater", "shouldUpdateHint": True, "nextObj": level + "/PorchHint",
             "currentObj": level + "/HedgeHint"},
            {"type": "HideBtnBllink"}]),
        trail(level, "TrailToDoor", [(HEDGE[0] - 0.6, HEDGE[2] - 0.4), (1.0, -4.5), (0.2, -1.6), (0, 0.6)],
              active=False),
        obj("PorchHint", (0, 0, -2.6), active=False, comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.2, 0], "size": [3.0, 2.4, 1.4]},
            {"type": "HintUpdater", "shouldUpdateHint": True}]),
        # The smell of coffee on the way to the porch.
        volume("CoffeeSmell", (0.8, 0, -5.4), (2.6, 2, 1.0), "kitchen"),
        # The spare key under the doormat: standing on the mat offers SEARCH, which takes the key;
        # found, it lets the prompt at the door show.
        obj("Doormat", MAT, tag="SearchingObject", comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [1.4, 2, 0.9]},
            {"type": "Interactable", "ObjectID": 12, "interactionBtn": L + "SearchButton",
             "mObject": "%s/Doormat/Key" % level, "objCol": "%s/Doormat" % level, "shouldUpdateHint": False,
             "targetParticle": "%s/SpareKey" % level}], children=[
            box("Mat", (0, 0.01, 0), (1.0, 0.02, 0.6), (0.45, 0.3, 0.2), solid=False, shadows=False),
            box("Key", (0.2, 0.035, 0.05), (0.16, 0.02, 0.05), (0.95, 0.8, 0.25), solid=False,
                emissive=(0.5, 0.4, 0.1), shadows=False)]),
        obj("SpareKey", (MAT[0], 0, MAT[2] + 0.4), tag="key", active=False, comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0], "size": [2.4, 2, 2.2]},
            {"type": "TutorialVolume"}]),
        volume("FrontDoor", (0, 0, -1.2), (2.0, 2, 0.8), "door"),
    ]


LEVEL1_HINTS = [
    "Follow the footprints and pick up your toy car.",
    "Dad is working in the garden. Follow the footprints, quietly.",
    "Stand still and watch Dad for a moment.",
    "Now hide behind the hedge by the path.",
    "Stay hidden until Dad looks away, then come out.",
    "Find the spare key and walk in through the main door.",
]
