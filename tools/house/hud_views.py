"""The HUD's power-ups, radar, map and picture-in-picture: the power-up buttons with their charges,
the lessons and the rewarded offer, the radar (drawn by the game each frame), the map camera over the
child, the picture-in-picture camera that films the adult, and the lesson volumes of the first level
that shows the radar and the map.

Screen places, at the 1280x720 reference (the canvas scales between width and height):
- the picture-in-picture sits in the upper-left corner and grows to the upper-left quarter for a
  prank's reaction, its "+" at the small view's lower right corner (clear of the ad banner above);
- the radar and the map view share a slot at the right, under the pause button, above the door buttons;
- the power-up buttons (STUN, INVISIBLE, DISTRACT, MAP) stand in a row at the bottom centre,
  between the joystick and the use button, under the pop-ups.
"""
from hud_layout import region_rect
from scene import image, obj, rect, stretch, text, ui

FIRST_LEVEL = 2      # the first level with power-ups and the radar; its start opens the radar lesson
MAP_LEVEL = 3        # the first level with the map; its start opens the map lesson
HUD = "Canvas/HUD"
H = HUD + "/"
P = H + "PowerUps/Shown/"

# Viewport rectangles: fractions of the screen, origin bottom-left.
PIP_SMALL = [0, 0.7, 0.3, 0.3]
PIP_LARGE = [0, 0.5, 0.5, 0.5]
MAP_VIEW = [0.785, 0.51, 0.2, 0.25]
RADAR_CENTRE = [0.88, 0.35]   # fractions of the screen, origin top-left
RADAR_SIZE = 0.15

DARK = (0.08, 0.1, 0.16, 0.85)
INK = (0.12, 0.12, 0.16, 1)


def _clicks(pairs):
    return [{"target": t, "operation": op} for t, op in pairs]


def _power_button(name, x, label, colour, op, counter=None):
    """A round button of the bottom row; `counter` names the label that shows its charges left."""
    children = [ui("Label", [rect((0, 6), (92, 40)), text(label, 15, INK, bold=True)])]
    if counter:
        children.append(ui("Charges", [rect((26, -30), (46, 30)), image((0.1, 0.1, 0.14, 0.95))], [
            ui(counter, [stretch(), text("", 16, (1, 0.9, 0.3, 1), bold=True)])]))
    return ui(name, [rect((x, 48), (84, 84), (0.5, 0)), image(colour), {"type": "Button", "onClick": _clicks(op)}],
              children)


def _panel(name, title, body, buttons, size=(560, 260), modal=True):
    """A card with a title, a line and its buttons (label, target, op): a modal one in the middle of a
    shaded screen, or a lesson card just above the middle that leaves the rest of the screen to play."""
    w, h = size
    n = len(buttons)
    row = [ui(b_name, [rect(((i - (n - 1) / 2) * 220, -h / 2 + 50), (200, 60)), image(colour),
                       {"type": "Button", "onClick": _clicks([(target, op)])}],
              [ui("Label", [stretch(), text(label, 22, INK, bold=True)])])
           for i, (b_name, label, colour, target, op) in enumerate(buttons)]
    card = ui("Card", [rect((0, 0 if modal else 20), size), image((0.1, 0.12, 0.18, 0.95))], [
        ui("Title", [rect((0, h / 2 - 40), (w - 40, 50)), text(title, 32, (1, 0.85, 0.3, 1), bold=True)]),
        ui("Text", [rect((0, 10), (w - 50, h - 150)), text(body, 22)])] + row)
    shade = [image((0, 0, 0, 0.45))] if modal else []
    return ui(name, [stretch()] + shade, [card], active=False)


def _lesson(name, title, body, close_op):
    return _panel(name, title, body, [("Ok", "GOT IT", GREEN, HUD, close_op)], (540, 220), modal=False)


GREEN = (0.45, 0.85, 0.45, 1)
GREY = (0.8, 0.8, 0.85, 1)


def power_ups():
    """The bottom row of power-ups and the radar, in one group that the level's start and end switch."""
    radar = obj("Radar", comps=[{
        "type": "Radar", "Radar_Location": "CustomRatios", "Radar_CustomLocation": RADAR_CENTRE, "Size": RADAR_SIZE,
        "radarType": "Round", "radarBG_A": [0.1, 0.28, 0.2, 0.85], "radarBG_B": [0.14, 0.4, 0.27, 0.85],
        "Is_RdrCenterActive": True, "Rdr_CenterTag": "Player", "PlayerCamera": "Player/PlayerCam/Main Camera",
        "radarBlip1Active": True, "radarBlip1Tag": "Enemy", "radarBlip1Color": [1, 0.25, 0.25],
        "radarBlip2Active": True, "radarBlip2Tag": "NPC", "radarBlip2Color": [1, 0.8, 0.2],
        "mapView": "MapRig", "mapMarker": H + "MapMarker"}])
    row = [
        _power_button("StunButton", -150, "STUN", (0.55, 0.8, 1, 0.92), [(HUD, "Stunned")], "StunCount"),
        _power_button("InvisibleButton", -50, "INVISIBLE", (0.8, 0.65, 1, 0.92), [(HUD, "Invisible")], "InvisibleCount"),
        _power_button("DistractButton", 50, "DISTRACT", (1, 0.8, 0.5, 0.92), [(HUD, "Distract")]),
    ]
    map_button = ui("MapGroup", [stretch(), {"type": "PowerUpButtons", "fromLevel": MAP_LEVEL, "watchAdults": False}],
                    [_power_button("MapButton", 150, "MAP", (0.7, 0.95, 0.7, 0.92), [(P + "Radar", "ToggleMap")])])
    return ui("PowerUps", [stretch(), {"type": "PowerUpButtons", "fromLevel": FIRST_LEVEL, "content": P[:-1]}],
              [ui("Shown", [stretch()], row + [map_button, radar])])


def overlays():
    """The lessons, the rewarded offer, the beeper, the short note line, the picture-in-picture's button
    and the countdown label."""
    # The HUD shows and hides the button's layer with its other controls; the view shows the
    # button while it films someone, and keeps it at its lower right corner as it grows.
    pip_button = ui("PipButton", [stretch()],
                    [ui("Toggle", [rect((-6, 6), (44, 44), (PIP_SMALL[2], PIP_SMALL[1]), pivot=(1, 0)),
                                   image((1, 1, 1, 0.8)),
                                   {"type": "Button", "onClick": _clicks([("PipRig/PipCam", "resize")])}],
                        [ui("Label", [stretch(), text("+", 30, INK, bold=True)])])])
    timer = ui("Timer", [region_rect("timer"), text("", 34, (1, 0.9, 0.3, 1), bold=True)])
    # The child's mark in the middle of the map view: an arrow pointing the way it looks.
    mx, my = MAP_VIEW[0] + MAP_VIEW[2] / 2, MAP_VIEW[1] + MAP_VIEW[3] / 2
    marker = ui("MapMarker", [rect((0, 0), (30, 30), (mx, my)), text("^", 30, (1, 0.85, 0.2, 1), bold=True)],
                active=False)
    return [
        pip_button, timer, marker,
        ui("Beeper", [rect((-240, -60), (40, 40), (1, 1)), image((1, 0.2, 0.2, 0.95))], active=False),
        ui("PowerUpNote", [region_rect("message"), image((0.05, 0.06, 0.1, 0.8))],
           [ui("Text", [stretch(), text("", 22, (1, 1, 1, 1))])], active=False),
        _lesson("StunGunTutorial", "STUN GUN", "When a grown-up is within 10 m, tap STUN: they freeze for 5 "
                "seconds. INVISIBLE hides you from everyone for 10 seconds.", "hideStunGunTutorial"),
        ui("RunTutorial", [region_rect("lesson"), image(DARK)],
           [ui("Text", [stretch(), text("Then hold RUN to get away fast.", 22)])], active=False),
        _panel("RewardedPanel", "OUT OF CHARGES", "Watch a short video to get one more charge?",
               [("Watch", "WATCH", GREEN, HUD, "ShowRewardedVideoEvent"), ("NoThanks", "NO THANKS", GREY, H,
                                                                        "HideRewardedPanel")]),
        _lesson("RadarTutorial", "RADAR", "The radar shows who is near: red squares are grown-ups. "
                "Up is the way you look.", "HideRadarTutorial"),
        _lesson("MapTutorial", "MAP", "Tap MAP to see the house from above, and again to go back to the radar.",
                "DisableMapTutorial"),
    ]


def hud_fields():
    return {"player": "Player", "stunTextCounter": P + "StunButton/Charges/StunCount",
            "invisibleTextCounter": P + "InvisibleButton/Charges/InvisibleCount",
            "StunGunTutorial": H + "StunGunTutorial", "RunTutorial": H + "RunTutorial",
            "rewardedPanel": H + "RewardedPanel", "beeper": H + "Beeper", "powerUpNote": H + "PowerUpNote", "powerUpNoteText": H + "PowerUpNote/Text",
            "RadarTutorial": H + "RadarTutorial", "mapTutorial": H + "MapTutorial", "pipButton": H + "PipButton"}


def scene_objects():
    """The map camera over the child (shown by the MAP button) and the picture-in-picture rig that
    follows the adult the pranks address and films its face."""
    # The map looks straight down from high above; its near plane cuts the house at 2.5 m, so the
    # rooms show as a plan with the walls' tops.
    height = 30
    map_rig = obj("MapRig", (0, height, 0), active=False, comps=[{"type": "MapPosition", "target": "Player"}],
                  children=[obj("MapCam", rot=(90, 0, 0), comps=[
                      {"type": "Camera", "depth": 2, "rect": MAP_VIEW, "fieldOfView": 45,
                       "nearClipPlane": height - 2.5, "farClipPlane": height + 5,
                       "backgroundColor": [0.12, 0.14, 0.18, 1]}])])
    pip_rig = obj("PipRig", (0, 1.55, 0), comps=[{"type": "MapPosition", "targetTag": "Enemy", "facingPart": "Model",
                                                       "aboveFloor": True}],
                  children=[obj("PipCam", (0, 0.1, 2.0), (8, 180, 0), tag="SecondaryCamera", comps=[
                      {"type": "Camera", "depth": 1, "rect": PIP_SMALL, "fieldOfView": 45, "nearClipPlane": 0.1,
                       "farClipPlane": 12, "backgroundColor": [0.56, 0.74, 0.92, 1]},
                      {"type": "SecondaryCam", "smallView": PIP_SMALL, "largeView": PIP_LARGE,
                       "timer": H + "Timer", "expandLabel": H + "PipButton/Toggle/Label",
                       "expandButton": H + "PipButton/Toggle", "neighborController": "Mom"},
                      {"type": "ClearShot"}])])
    return [map_rig, pip_rig]


def lesson_volumes(number, start_pos):
    """A lesson volume at the start of the first level that shows the radar (then the stun-gun
    lesson follows) and of the first that shows the map: it opens once the briefing is closed."""
    lesson = {FIRST_LEVEL: ("RadarLesson", {"type": "RadarTutorial"}),
              MAP_LEVEL: ("MapLesson", {"type": "MapTutorial", "mHud": HUD})}.get(number)
    if not lesson:
        return []
    name, comp = lesson
    return [obj(name, start_pos, comps=[{"type": "BoxCollider", "isTrigger": True, "center": [0, 1, 0],
                                     "size": [2.4, 2, 2.4]}, comp])]
