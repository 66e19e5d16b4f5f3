#!/usr/bin/env python3
"""Writes assets/scenes/Menu.json: the main menu (title, Mom and Dad standing in a room, the level
screen with easy/medium/hard panels, episode entries, settings, exit and rewarded-offer panels).
Laid out for a 1280x720 landscape screen. Run it again after changing the layout here."""
import json, os, sys

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")

# ---- colours ---------------------------------------------------------------------------------
INK = [0.10, 0.08, 0.16, 1]
CREAM = [1, 0.96, 0.86, 1]
ORANGE = [1, 0.55, 0.15, 1]
TEAL = [0.13, 0.62, 0.62, 1]
PURPLE = [0.42, 0.25, 0.62, 1]
RED = [0.85, 0.25, 0.25, 1]
GREEN = [0.30, 0.72, 0.35, 1]
GOLD = [1, 0.80, 0.20, 1]
PANEL = [0.12, 0.10, 0.20, 0.92]
DIM = [0, 0, 0, 0.55]


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def node(name, comps, children=(), active=True, tag=None):
    n = {"name": name, "components": comps}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    if tag:
        n["tag"] = tag
    return n


def image(color, raycast=True):
    c = {"type": "Image", "color": color}
    if not raycast:
        c["raycastTarget"] = False
    return c


def text(s, size=24, color=CREAM, bold=False, align="MiddleCenter"):
    return {"type": "Text", "text": s, "fontSize": size, "color": color, "bold": bold, "alignment": align}


def label(name, s, pos=(0, 0), size=(300, 50), font=24, color=CREAM, bold=False, align="MiddleCenter",
          anchor=(0.5, 0.5), active=True):
    return node(name, [rect(pos, size, anchor), text(s, font, color, bold, align)], active=active)


def listener(target, op, arg=None, comp=None):
    l = {"target": target, "operation": op}
    if arg is not None:
        l["argument"] = str(arg)
    if comp:
        l["component"] = comp
    return l


def button(name, caption, pos, size, color, clicks, font=28, anchor=(0.5, 0.5), extra=(), children=(),
           text_color=CREAM, active=True, action=None):
    b = {"type": "Button", "onClick": clicks}
    if action:
        b["action"] = action
    kids = [node("Shadow", [rect((4, -6), size), image([0, 0, 0, 0.35], raycast=False)])] if False else []
    kids.append(label("Label", caption, (0, 0), (size[0] - 16, size[1]), font, text_color, True))
    kids.extend(children)
    return node(name, [rect(pos, size, anchor), image(color), b] + list(extra), kids, active=active)


MENU = "MenuLogic"  # the MainMenu object
EPISODE_NAMES = ["OUR HOUSE", "MRS. BRAMBLE", "MYSTERY HOUSE"]


def levels_in_episodes():
    """How many levels each episode has, from the level spawner's lists in "GamePlay" (written by
    tools/house/make_house.py, which runs first): the menu offers exactly those."""
    with open(os.path.join(ROOT, "assets", "scenes", "GamePlay.json")) as f:
        scene = json.load(f)
    stack = list(scene["objects"])
    while stack:
        o = stack.pop()
        for c in o.get("components", []):
            if c["type"] == "LevelSpawner":
                return [len(c.get("levelEp%d" % n, [])) for n in (1, 2, 3)]
        stack.extend(o.get("children", []))
    raise SystemExit("GamePlay.json has no LevelSpawner")


def menu_call(op, arg=None):
    return [listener(MENU, op, arg, "MainMenu")]


# ---- 3D: a living room with Mom and Dad --------------------------------------------------------
def box(name, pos, scale, color, mesh="box", rot=None):
    o = {"name": name, "position": list(pos), "scale": list(scale),
         "components": [{"type": "MeshRenderer", "mesh": mesh, "material": {"color": color}}]}
    if rot:
        o["rotation"] = list(rot)
    return o


def person(name, pos, yaw, shirt, trousers, hair, skin=(0.96, 0.78, 0.64, 1), tall=1.0, dress=False, pose=0):
    h = tall
    parts = [
        box("LegL", (-0.13, 0.42 * h, 0), (0.2, 0.84 * h, 0.22), list(trousers)),
        box("LegR", (0.13, 0.42 * h, 0), (0.2, 0.84 * h, 0.22), list(trousers)),
        box("Body", (0, 1.12 * h, 0), (0.56, 0.62 * h, 0.3), list(shirt)),
        box("ArmL", (-0.37, 1.08 * h, 0), (0.15, 0.62 * h, 0.17), list(shirt), rot=(0, 0, -8 - pose)),
        box("ArmR", (0.37, 1.08 * h, 0), (0.15, 0.62 * h, 0.17), list(shirt), rot=(0, 0, 8 + pose)),
        box("Head", (0, 1.62 * h, 0), (0.34, 0.36, 0.34), list(skin)),
        box("Hair", (0, 1.82 * h, 0.02), (0.37, 0.1, 0.37), list(hair)),
        box("EyeL", (-0.08, 1.66 * h, -0.172), (0.05, 0.05, 0.01), [0.1, 0.1, 0.1, 1]),
        box("EyeR", (0.08, 1.66 * h, -0.172), (0.05, 0.05, 0.01), [0.1, 0.1, 0.1, 1]),
        box("Mouth", (0, 1.54 * h, -0.172), (0.12, 0.03, 0.01), [0.55, 0.2, 0.2, 1]),
    ]
    if dress:
        parts.append(box("Skirt", (0, 0.72 * h, 0), (0.6, 0.34 * h, 0.34), list(shirt)))
        parts.append(box("HairBack", (0, 1.62 * h, 0.16), (0.38, 0.42, 0.08), list(hair)))
    return {"name": name, "position": list(pos), "rotation": [0, yaw, 0], "children": parts}


room = [
    {"name": "Main Camera", "position": [0, 1.55, -5.2], "rotation": [6, 0, 0],
     "components": [{"type": "Camera", "fieldOfView": 55, "backgroundColor": [0.55, 0.75, 0.95, 1]},
                    {"type": "AudioListener"}]},
    {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "DirectionalLight", "intensity": 1.0, "shadows": True}]},
    {"name": "Lamp", "position": [0, 2.6, -1.5], "components": [{"type": "PointLight", "color": [1, 0.9, 0.75, 1], "intensity": 1.2, "range": 8}]},
    box("Floor", (0, -0.05, 1), (12, 0.1, 8), [0.62, 0.45, 0.30, 1]),
    box("Rug", (0, 0.005, 0), (4.2, 0.02, 2.4), [0.70, 0.22, 0.26, 1]),
    box("BackWall", (0, 2, 3), (12, 4, 0.2), [0.93, 0.85, 0.66, 1]),
    box("Skirting", (0, 0.08, 2.88), (12, 0.16, 0.05), [0.95, 0.95, 0.92, 1]),
    box("WindowFrame", (-3.2, 2.1, 2.88), (1.7, 1.3, 0.05), [0.96, 0.96, 0.96, 1]),
    box("WindowGlass", (-3.2, 2.1, 2.85), (1.5, 1.1, 0.03), [0.55, 0.78, 1, 1]),
    box("Picture", (3.2, 2.2, 2.88), (1.1, 0.8, 0.05), [0.35, 0.20, 0.12, 1]),
    box("PictureArt", (3.2, 2.2, 2.85), (0.9, 0.6, 0.03), [0.35, 0.62, 0.45, 1]),
    box("SofaBase", (0, 0.25, 2.2), (2.6, 0.5, 0.9), [0.25, 0.40, 0.62, 1]),
    box("SofaBack", (0, 0.75, 2.55), (2.6, 0.6, 0.25), [0.25, 0.40, 0.62, 1]),
    box("SofaArmL", (-1.35, 0.45, 2.2), (0.25, 0.5, 0.9), [0.22, 0.36, 0.56, 1]),
    box("SofaArmR", (1.35, 0.45, 2.2), (0.25, 0.5, 0.9), [0.22, 0.36, 0.56, 1]),
    box("PlantPot", (-4.6, 0.3, 2.2), (0.5, 0.6, 0.5), [0.72, 0.38, 0.22, 1], mesh="cylinder"),
    box("Plant", (-4.6, 0.95, 2.2), (0.8, 0.9, 0.8), [0.25, 0.58, 0.28, 1], mesh="sphere"),
    person("Mom", (-2.3, 0, 0.4), 25, (0.86, 0.30, 0.45, 1), (0.30, 0.25, 0.45, 1), (0.45, 0.25, 0.12, 1),
           tall=0.97, dress=True, pose=6),
    person("Dad", (2.3, 0, 0.4), -25, (0.25, 0.55, 0.35, 1), (0.22, 0.24, 0.30, 1), (0.15, 0.12, 0.10, 1),
           tall=1.06, pose=-4),
]

# ---- UI ----------------------------------------------------------------------------------------
def lock_mark(name, active=True):
    """A padlock: a shackle over a gold body."""
    return node(name, [rect((0, 0), (110, 90))], [
        node("Cover", [rect(stretch=True), image([0.05, 0.05, 0.1, 0.55], raycast=False)]),
        node("Shackle", [rect((0, 14), (34, 34)), image([0.75, 0.75, 0.8, 1], raycast=False)], [
            node("Hole", [rect((0, -4), (18, 26)), image([0.2, 0.18, 0.3, 1], raycast=False)])]),
        node("Body", [rect((0, -10), (48, 34)), image(GOLD, raycast=False)], [
            node("Keyhole", [rect((0, 0), (8, 14)), image(INK, raycast=False)])]),
    ], active=active)


def level_button(n, pos):
    path = f"Canvas/LevelScreen/Panels/Panel{(n - 1) // 5}/Level{n}"
    return node(f"Level{n}", [
        rect(pos, (120, 120)), image([0.98, 0.93, 0.80, 1]),
        {"type": "Button", "onClick": menu_call("BtnPressed", n)},
        {"type": "LevelScreen", "index": n, "LockedObj": f"{path}/Lock", "unLockObj": f"{path}/Next"},
        {"type": "ButtonLocStateManagement", "index": n, "label": f"{path}/Label", "unlockedState": f"{path}/Done"},
    ], [
        node("Label", [rect((0, 8), (110, 80)), text(str(n), 46, [0.35, 0.30, 0.45, 1], False)]),
        label("Done", "DONE", (0, -38), (110, 26), 16, GREEN, True, active=False),
        node("Next", [rect((0, -42), (96, 26)), image(ORANGE, raycast=False)],
             [label("Text", "PLAY", (0, 0), (96, 26), 16, CREAM, True)], active=False),
        lock_mark("Lock", active=False),
    ])


def level_panel(i, title, first, last, color):
    levels = list(range(first, last + 1))
    xs = [-(len(levels) - 1) * 75 + 150 * k for k in range(len(levels))]
    return node(f"Panel{i}", [rect((0, -20), (900, 360)), image(PANEL)], [
        node("Header", [rect((0, 150), (900, 60)), image(color, raycast=False)],
             [label("Text", title, (0, 0), (880, 60), 30, CREAM, True)]),
        *[level_button(n, (x, 10)) for n, x in zip(levels, xs)],
    ], active=False)


def difficulty_entry(name, title, subtitle, x, color, op, lock=None):
    kids = [label("Sub", subtitle, (0, -40), (240, 40), 20, CREAM)]
    if lock:
        kids.append(lock_mark(lock))
    return node(name, [rect((x, 0), (250, 220)), image(color),
                       {"type": "Button", "onClick": [listener("Canvas/LevelScreen", op, None, "EpisodeManager")]}],
                [label("Title", title, (0, 30), (240, 60), 40, CREAM, True)] + kids)


level_screen = node("LevelScreen", [rect(stretch=True), image([0.05, 0.04, 0.10, 0.92]),
    {"type": "EpisodeManager",
     "episodes": ["Canvas/LevelScreen/Panels/Panel0", "Canvas/LevelScreen/Panels/Panel1", "Canvas/LevelScreen/Panels/Panel2"],
     "episodeMenu": "Canvas/LevelScreen/EpisodeMenu",
     "lockedMedium": "Canvas/LevelScreen/EpisodeMenu/Medium/Lock",
     "lockedHard": "Canvas/LevelScreen/EpisodeMenu/Hard/Lock",
     "entries": ["Canvas/LevelScreen/EpisodeMenu/" + e for e in ("Easy", "Medium", "Hard")],
     "episodeTitle": "Canvas/LevelScreen/Episode", "episodeNames": EPISODE_NAMES}], [
    label("Title", "SELECT LEVEL", (0, 290), (800, 80), 56, GOLD, True),
    label("Episode", EPISODE_NAMES[0], (0, 232), (800, 40), 28, CREAM, True),
    node("EpisodeMenu", [rect((0, 0), (900, 260))], [
        difficulty_entry("Easy", "EASY", "Levels 1 - 5", -290, GREEN, "ShowEasyEpisodes"),
        difficulty_entry("Medium", "MEDIUM", "Finish level 5", 0, ORANGE, "ShowMediumEpisodes", lock="Lock"),
        difficulty_entry("Hard", "HARD", "Finish level 10", 290, RED, "ShowHardEpisodes", lock="Lock"),
    ]),
    node("Panels", [rect(stretch=True)], [
        level_panel(0, "EASY", 1, 5, GREEN),
        level_panel(1, "MEDIUM", 6, 10, ORANGE),
        level_panel(2, "HARD", 11, 14, RED),
    ]),
    # The screen's one BACK: out of an open panel first, then off the level screen.
    button("Back", "BACK", (110, 60), (180, 64), RED, menu_call("LevelScreenBack"), 26, anchor=(0, 0)),
], active=False)


def episode_entry(name, title, subtitle, x, color, op, soon):
    kids = [label("Sub", subtitle, (0, -22), (250, 30), 18, CREAM)]
    if soon:
        # Covers the entry whole: the episode's name above, the promise below.
        kids.append(node("Soon", [rect((0, 0), (270, 100)), image([0.1, 0.1, 0.15, 1.0], raycast=False)],
                         [label("Name", title, (0, 20), (250, 36), 22, [0.6, 0.6, 0.66, 1], True),
                          label("Text", "COMING SOON", (0, -20), (260, 36), 22, GOLD, True)], active=False))
    if soon:
        # Pulses over the entry once the episode before it is complete.
        kids.append(node("Next", [rect((80, 56), (120, 28)), image(GOLD, raycast=False), {"type": "Scale"}],
                         [label("Text", "UP NEXT!", (0, 0), (120, 28), 16, INK, True)], active=False))
    return node(name, [rect((x, -5), (270, 100)), image(color), {"type": "Button", "onClick": menu_call(op)}],
                [label("Title", title, (0, 18), (250, 40), 26, CREAM, True)] + kids)


bottom_bar = node("BottomBar", [rect((0, 0), (1280, 150), anchor=(0.5, 0), pivot=(0.5, 0)),
                                image([0.08, 0.06, 0.14, 0.65]), {"type": "BottumBar"}], [
    label("Heading", "EPISODES", (-300, 62), (300, 26), 20, GOLD, True),
    episode_entry("Episode1", EPISODE_NAMES[0], "Mom and Dad", -300, TEAL, "Episode1Tap", False),
    episode_entry("Episode2", EPISODE_NAMES[1], "The neighbour", 0, PURPLE, "Episode2Tap", True),
    button("Privacy", "Privacy", (560, -30), (110, 40), [0.3, 0.3, 0.4, 0.9], menu_call("PrivacyPolicyButtonPressed"), 16),
    button("Facebook", "f", (530, 25), (50, 40), [0.23, 0.35, 0.6, 1], menu_call("FaceBookButtonPressed"), 22),
    button("Twitter", "t", (590, 25), (50, 40), [0.25, 0.6, 0.9, 1], menu_call("TwitterButtonPressed"), 22),
    episode_entry("Episode3", EPISODE_NAMES[2], "Who lives there?", 300, [0.30, 0.30, 0.42, 1], "Episode3Tap", True),
])

def counter(name, caption, color, y):
    """A pill of the counters strip: what it counts and the value (written by the menu)."""
    return node(name, [rect((110, y), (200, 44), anchor=(0, 1)), image([0.08, 0.06, 0.14, 0.8], raycast=False)], [
        node("Icon", [rect((-76, 0), (36, 36)), image(color, raycast=False)]),
        label("Caption", caption, (-10, 0), (90, 40), 18, CREAM, True, "MiddleLeft"),
        label("Value", "", (62, 0), (70, 40), 22, GOLD, True, "MiddleRight"),
    ])


# Balance and power-up charges, under the EXIT button.
counters = node("Counters", [rect(stretch=True)], [
    counter("Coins", "COINS", GOLD, -115), counter("Stun", "STUN", [0.4, 0.8, 1, 1], -165),
    counter("Stealth", "HIDE", [0.7, 0.5, 0.95, 1], -215),
])

small = dict(font=18)
main_panel = node("MainPanel", [rect(stretch=True)], [
    node("TitleBack", [rect((0, -150), (760, 150), anchor=(0.5, 1)), image([0.08, 0.06, 0.14, 0.7], raycast=False)], [
        label("Title", "PRANKHOUSE", (0, 20), (740, 100), 84, GOLD, True),
        label("Tagline", "Sneak in. Set the prank. Don't get caught!", (0, -45), (740, 36), 24, CREAM),
    ]),
    button("Playbtn", "PLAY", (0, 20), (300, 110), ORANGE, menu_call("OnPlayButtonPressed"), 54,
           extra=[{"type": "ScaleAnim"}]),
    button("Story", "STORY", (-110, -200), (180, 60), GOLD, menu_call("ShowStoryBoard"), 22, anchor=(1, 1),
           text_color=INK),
    counters,
    button("Settings", "SETTINGS", (-110, -50), (180, 60), TEAL, menu_call("ActiveSettingPanel"), 22, anchor=(1, 1)),
    button("Exit", "EXIT", (80, -50), (120, 60), RED, menu_call("ActiveExitPanel"), 22, anchor=(0, 1)),
    button("Gift", "FREE GIFT", (-110, -125), (180, 60), PURPLE, menu_call("ShowRewardedPanel"), 22, anchor=(1, 1)),
    # The crazy scientist's lab, a bonus outside the episodes.
    button("Lab", "THE LAB", (-110, -275), (180, 60), [0.25, 0.62, 0.38, 1], menu_call("ScientistTap"), 22,
           anchor=(1, 1)),
    bottom_bar,
])


def stepper_row(name, caption, y, setting, step):
    path = f"Canvas/SettingPanel/Box/{name}"
    return node(name, [rect((0, y), (640, 60)), {"type": "SettingStepper", "setting": setting, "step": step,
                                                  "valueText": f"{path}/Value"}], [
        label("Caption", caption, (-170, 0), (280, 50), 26, CREAM, False, "MiddleLeft"),
        button("Minus", "-", (60, 0), (60, 54), TEAL, [listener(path, "Decrease", None, "SettingStepper")], 34),
        label("Value", "", (160, 0), (140, 50), 24, GOLD, True),
        button("Plus", "+", (260, 0), (60, 54), TEAL, [listener(path, "Increase", None, "SettingStepper")], 34),
    ])


def toggle_row(name, caption, y, setting):
    path = f"Canvas/SettingPanel/Box/{name}"
    return node(name, [rect((0, y), (640, 54)), {"type": "SettingToggle", "setting": setting, "checkMark": f"{path}/Box/Check"}], [
        label("Caption", caption, (-170, 0), (280, 50), 26, CREAM, False, "MiddleLeft"),
        node("Box", [rect((160, 0), (50, 50)), image(CREAM),
                     {"type": "Button", "onClick": [listener(path, "Toggle", None, "SettingToggle")]}],
             [node("Check", [rect((0, 0), (32, 32)), image(GREEN, raycast=False)], active=False)]),
    ])


setting_panel = node("SettingPanel", [rect(stretch=True), image(DIM)], [
    node("Box", [rect((0, -30), (720, 620)), image(PANEL)], [
        label("Title", "SETTINGS", (0, 265), (600, 60), 44, GOLD, True),
        stepper_row("Music", "Music", 195, "MusicVolume", 10),
        stepper_row("Effects", "Sound effects", 135, "EffectsVolume", 10),
        stepper_row("Voice", "Voices", 75, "VoiceVolume", 10),
        stepper_row("Sensitivity", "Look sensitivity", 15, "LookSensitivity", 25),
        toggle_row("InvertY", "Invert look up/down", -45, "InvertY"),
        toggle_row("FullScreen", "Full screen", -105, "FullScreen"),
        stepper_row("Window", "Window size", -165, "WindowSize", 1),
        button("Back", "BACK", (0, -250), (200, 60), RED, menu_call("BackFromSettingPanel"), 24),
    ]),
], active=False)

exit_panel = node("ExitPanel", [rect(stretch=True), image(DIM)], [
    node("Box", [rect((0, 0), (560, 300)), image(PANEL)], [
        label("Question", "Leave the house already?", (0, 70), (520, 60), 32, CREAM, True),
        button("Quit", "QUIT", (-120, -60), (200, 70), RED, menu_call("QuiteApplication"), 28),
        button("Back", "STAY", (120, -60), (200, 70), GREEN, menu_call("BackFromExitPanel"), 28),
    ]),
], active=False)

rewarded_panel = node("RewardedPanel", [rect(stretch=True), image(DIM)], [
    node("Box", [rect((0, 0), (600, 320)), image(PANEL)], [
        label("Offer", "Watch a short video for a free stun gun charge?", (0, 80), (560, 60), 28, CREAM, True),
        button("Watch", "WATCH", (-130, -60), (200, 70), GREEN, menu_call("WatchRewardedVideo"), 26),
        button("Close", "NO THANKS", (130, -60), (200, 70), RED, menu_call("HideRewardedPanel"), 22),
        label("NotRewarded", "No video right now. Try later!", (0, 10), (560, 40), 22, GOLD, active=False),
    ]),
], active=False)

waiting = node("WaitingBG", [rect(stretch=True), image([0.05, 0.04, 0.10, 1]),
                             {"type": "LevelDescription", "DescriptionText": "Canvas/WaitingBG/Mission/Description",
                              "loadImg": "Canvas/WaitingBG/Spinner"}], [
    label("Loading", "LOADING...", (0, 170), (800, 80), 52, GOLD, True),
    node("Mission", [rect((0, 10), (900, 200)), image([0.12, 0.10, 0.20, 0.95], raycast=False)], [
        label("Heading", "YOUR MISSION", (0, 70), (860, 40), 24, ORANGE, True),
        node("Description", [rect((0, -20), (840, 130)), text("", 28, CREAM, False, "MiddleCenter")]),
    ]),
    # The load's progress: a gold bar filling left to right in a dark track.
    node("LoadingBar", [rect((0, -110), (600, 22)), image([0.12, 0.10, 0.20, 1], raycast=False),
                        {"type": "LoadingBarScript", "FillBar": "Canvas/WaitingBG/LoadingBar/Fill", "sceneOnEnable": ""}], [
        node("Fill", [rect(stretch=True), {**image(GOLD, raycast=False), "imageType": "Filled",
                                           "fillMethod": "Horizontal", "fillAmount": 0}]),
    ]),
    # A turning wheel: a bar with a gold end.
    node("Spinner", [rect((0, -170), (64, 64)), {"type": "Spinner"}], [
        node("Bar", [rect((0, 0), (64, 12)), image(ORANGE, raycast=False)]),
        node("Dot", [rect((26, 0), (16, 16)), image(GOLD, raycast=False)]),
    ]),
], active=False)

# ---- the story board --------------------------------------------------------------------------
# Pictures rendered from the game's own house by tools/scenes/make_story.py, one line told under each.
STORY = [
    ("story_1.png", "Mom and Dad run a tidy house. Every rule, every day."),
    ("story_2.png", "But every room of it hides a prank waiting to happen."),
    ("story_3.png", "Sneak past them. If they see you, you're caught!"),
    ("story_4.png", "Hide, find the keys, take what you need..."),
    ("story_5.png", "...set it up, and watch the fun begin!"),
]
SB = "Canvas/StoryBoard"
VIEW_W, VIEW_H = 960, 540


def story_button(name, caption, pos, size, color, target, op, comp, font=24, anchor=(0.5, 0.5), active=True,
                 extra=(), text_color=CREAM):
    return button(name, caption, pos, size, color, [listener(target, op, None, comp)], font, anchor=anchor,
                  active=active, extra=extra, text_color=text_color)


story_board = node("StoryBoard", [rect(stretch=True), image([0.04, 0.03, 0.08, 0.97]),
    {"type": "Paging", "MoveTime": 120, "Auto_Play": True, "AutoPlayDelay": 4, "Pages": len(STORY),
     "StoryImages": [f for f, _ in STORY], "StoryTexts": [t for _, t in STORY], "story": SB,
     "Button": SB + "/Start", "PageWith": SB + "/View", "Scroll_Rect": SB + "/View/Strip",
     "Button_Rect": SB + "/Dots", "DummyImage": SB + "/Templates/Page", "DummyToggleButton": SB + "/Templates/Dot"},
    {"type": "UIPaging", "Pages": len(STORY), "Delay": 4, "AutoPlay": True, "AutoRepaly": False}], [
    node("View", [rect((0, -10), (VIEW_W, VIEW_H)), image([0, 0, 0, 1]), {"type": "RectMask"},
                  {"type": "ScrollRect", "content": SB + "/View/Strip", "vertical": False, "movementType": "Clamped",
                   "inertia": False, "onValueChanged": [listener(SB, "OnScroll", None, "Paging")]},
                  {"type": "DragScrollRect", "_paing": SB}], [
        node("Strip", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                        "anchoredPosition": [0, 0], "sizeDelta": [VIEW_W, 0]},
                       {"type": "LayoutGroup", "expandCrossAxis": True}]),
    ]),
    node("Dots", [rect((0, 42), (400, 30), anchor=(0.5, 0)), {"type": "LayoutGroup", "spacing": 14}]),
    node("Templates", [rect(stretch=True)], [
        node("Page", [rect((0, 0), (VIEW_W, VIEW_H)), image([1, 1, 1, 1], raycast=False)], [
            node("Band", [rect((0, 40), (VIEW_W, 80), anchor=(0.5, 0)), image([0, 0, 0, 0.6], raycast=False)]),
            node("Caption", [rect((0, 40), (VIEW_W - 60, 80), anchor=(0.5, 0)), text("", 28, CREAM, True)]),
        ]),
        node("Dot", [rect((0, 0), (26, 26)), image([0.5, 0.5, 0.5, 1]), {"type": "Button"}, {"type": "ButtonAction"},
                     {"type": "SelectedButtonAnimation"}]),
    ], active=False),
    story_button("Previous", "<", (-540, -10), (70, 120), [0.25, 0.2, 0.4, 0.9], SB + "/View", "Left", "DragScrollRect", 44),
    story_button("Next", ">", (540, -10), (70, 120), [0.25, 0.2, 0.4, 0.9], SB + "/View", "Right", "DragScrollRect", 44),
    story_button("Skip", "SKIP", (-90, -40), (140, 50), [0.3, 0.3, 0.4, 0.95], SB, "OnCancelBtn", "Paging", 22,
                 anchor=(1, 1)),
    story_button("Replay", "REPLAY", (90, -40), (140, 50), [0.3, 0.3, 0.4, 0.95], SB, "Done", "UIPaging", 22,
                 anchor=(0, 1)),
    story_button("Start", "LET'S PRANK!", (0, 80), (300, 80), ORANGE, SB, "OnCancelBtn", "Paging", 30, anchor=(0.5, 0),
                 active=False, extra=[{"type": "ScaleAnim"}]),
], active=False)

canvas = node("Canvas", [{"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}], [
    main_panel, level_screen, setting_panel, exit_panel, rewarded_panel, story_board, waiting,
])

logic = node(MENU, [{
    "type": "MainMenu", "mom": "Mom", "dad": "Dad", "bottumBar": "Canvas/MainPanel/BottomBar",
    "levelScreen": "Canvas/LevelScreen", "waitingBG": "Canvas/WaitingBG",
    "DescriptionText": "Canvas/WaitingBG/Mission/Description", "storyBoard": SB, "loadImg": "Canvas/WaitingBG/Spinner",
    "loadingBar": "Canvas/WaitingBG/LoadingBar",
    "rewardedPanel": "Canvas/RewardedPanel", "textNotRewarded": "Canvas/RewardedPanel/Box/NotRewarded",
    "mainMenuPanel": "Canvas/MainPanel", "settingPanel": "Canvas/SettingPanel", "exitPanel": "Canvas/ExitPanel",
    "levelsInEpisode": levels_in_episodes(),
    "episode2Entry": "Canvas/MainPanel/BottomBar/Episode2", "episode3Entry": "Canvas/MainPanel/BottomBar/Episode3",
    "episode2Soon": "Canvas/MainPanel/BottomBar/Episode2/Soon", "episode3Soon": "Canvas/MainPanel/BottomBar/Episode3/Soon",
    "episode2Next": "Canvas/MainPanel/BottomBar/Episode2/Next", "episode3Next": "Canvas/MainPanel/BottomBar/Episode3/Next",
    "CoinsValue": "Canvas/MainPanel/Counters/Coins/Value", "stunText": "Canvas/MainPanel/Counters/Stun/Value",
    "stealthText": "Canvas/MainPanel/Counters/Stealth/Value",
}])

music = {"name": "MenuMusic", "components": [{"type": "AudioSource", "clip": "music_menu", "loop": True,
                                                "playOnEnable": True, "group": "Music"}]}
ads = {"name": "Adds", "components": [{"type": "Adds"}]}

scene = {"objects": room + [logic, music, ads, canvas]}
MENU_PATH = os.path.join(ROOT, "assets", "scenes", "Menu.json")
if "--check" in sys.argv:
    # The menu must offer the levels the game-play scene has: after new levels, run this again.
    with open(MENU_PATH) as f:
        written = next(c for o in json.load(f)["objects"] for c in o.get("components", []) if c["type"] == "MainMenu")
    if written["levelsInEpisode"] != logic["components"][0]["levelsInEpisode"]:
        sys.exit("Menu.json offers %s levels per episode, GamePlay.json has %s: run tools/scenes/make_menu.py"
                 % (written["levelsInEpisode"], logic["components"][0]["levelsInEpisode"]))
    sys.exit(0)
with open(MENU_PATH, "w") as f:
    json.dump(scene, f, indent=1)
    f.write("\n")
