"""The game-play HUD canvas: movement joystick, look pad, run button with its energy bar, the
use/hide/door/pause buttons, the hint module, banner space and the win/fail/pause screens."""
from scene import image, rect, stretch, text, ui
from tutorial import lesson_overlays, lesson_refs
import hud_views
from hud_layout import REGIONS, region_rect

PANEL = (0.1, 0.12, 0.18, 0.92)
SHADE = (0, 0, 0, 0.55)
BUTTON = (0.98, 0.98, 0.98, 0.85)
ACCENT = (0.98, 0.72, 0.2, 1)
CARD_BUTTON_WIDTH = 176  # three of them and their gaps fit the 620-wide card
HINT_BAR_OUT_Y = 240  # the hint bar slid out: above the top of the screen


def clicks(on_click):
    return [{"target": t, "operation": op} for t, op in on_click]


def shortcut(action, while_stopped=False):
    """A desktop key that presses the button (the Input service's action of that name)."""
    s = {"type": "ButtonShortcut", "action": action}
    if while_stopped:
        s["worksWhileStopped"] = True
    return s


def round_button(name, where, color, label, active=True, on_click=None, label_size=22, key=None):
    """A square button at a region of the layout (its name) or at a rect of its own."""
    comps = [region_rect(where) if isinstance(where, str) else where, image(color), {"type": "Button"}]
    if on_click:
        comps[-1]["onClick"] = clicks(on_click)
    if key:
        comps.append(key)
    return ui(name, comps, [ui("Label", [stretch(), text(label, label_size, (0.15, 0.15, 0.2, 1), bold=True)])],
              active=active)


def wide_button(name, pos, label, color=ACCENT, width=220, on_click=None, key=None, height=70, extra=()):
    comps = [rect(pos, (width, height)), image(color), {"type": "Button"}] + list(extra)
    if on_click:
        comps[2]["onClick"] = clicks(on_click)
    if key:
        comps.append(key)
    return ui(name, comps, [ui("Label", [stretch(), text(label, 28, (0.12, 0.12, 0.16, 1), bold=True)])])


def cue(clip, group="Effects"):
    """A sound that plays as its object shows."""
    return {"type": "AudioSource", "clip": clip, "playOnEnable": True, "group": group}


def card(title, subtitle, buttons, title_color, path, extra=(), size=(620, 380), comps=()):
    """A card with a title, a line and its buttons (name, label, operation, key), which call the
    operations of the object at `path`. The buttons sit in a row that fits them and stays centred on
    the card, however many show."""
    row = ui("Buttons", [rect((0, -80), (0, 70)), {"type": "LayoutGroup", "spacing": 24, "fitContent": True}],
             [wide_button(n, (0, 0), label, width=CARD_BUTTON_WIDTH, on_click=[(path, op)], key=key)
              for n, label, op, key in buttons])
    return ui("Card", [rect((0, 0), size), image(PANEL)] + list(comps), [
        ui("Title", [rect((0, 120), (600, 70)), text(title, 48, title_color, bold=True)]),
        ui("Subtitle", [rect((0, 55), (560, 50)), text(subtitle, 24, (0.9, 0.9, 0.92, 1))]),
        row] + list(extra))


def mission_text(path):
    """The loading overlay's mission: the level about to be played, told as it loads."""
    return [{"type": "LevelDescription", "DescriptionText": path + "/Mission"}], [
        ui("Label", [rect((0, 90), (800, 60)), text("Loading...", 36)]),
        ui("Mission", [rect((0, -20), (820, 150)), text("", 26, (1, 0.96, 0.86, 1))])]


def _node(root, path):
    """The node at `path` (child names joined by "/") under `root`."""
    for name in path.split("/"):
        root = next(c for c in root.get("children", []) if c["name"] == name)
    return root


def loading_bar(cover):
    """The load's progress on a loading cover (at `cover`): a gold bar filling left to right in a
    dark track, as on the menu's; the screen's load goes through it."""
    return ui("LoadingBar", [rect((0, -170), (600, 22)), image((0.12, 0.10, 0.20, 1), raycastTarget=False),
                             {"type": "LoadingBarScript", "FillBar": cover + "/LoadingBar/Fill", "sceneOnEnable": ""}], [
        ui("Fill", [stretch(), image((1, 0.8, 0.2, 1), raycastTarget=False, imageType="Filled", fillMethod="Horizontal",
                                     fillAmount=0)])])


def screen(name, title, subtitle, buttons, title_color, component, extra=(), card_extra=(), mission=True, sounds=()):
    """A full-screen outcome panel: a dark shade, a card with a title, a line and its buttons, which
    call the screen's own operations; "Wait" (with the next level's mission) and "WaitHome" cover it
    while the next scene loads. The first of `sounds` plays as the screen shows, the rest as its card
    does."""
    path = "Canvas/HUD/" + name
    comps, kids = mission_text(path + "/Wait") if mission else ([], [ui("Label", [stretch(), text("Loading...", 36)])])
    waits = [ui("Wait", [stretch(), image((0, 0, 0, 0.9))] + comps, kids + [loading_bar(path + "/Wait")], active=False),
             ui("WaitHome", [stretch(), image((0, 0, 0, 0.85))], [ui("Label", [stretch(), text("Loading...", 36)]),
                                                                    loading_bar(path + "/WaitHome")], active=False)]
    return ui(name, [stretch(), image(SHADE), component] + [cue(c, g) for c, g in sounds[:1]],
              [card(title, subtitle, buttons, title_color, path, card_extra, comps=[cue(c, g) for c, g in sounds[1:]])]
              + list(extra) + waits, active=False)


def opens(panel):
    """On a button: its click opens `panel`."""
    return {"type": "PanelToggle", "panel": panel}


def covers(card):
    """On a panel: `card` is put away while the panel shows."""
    return {"type": "PanelToggle", "hidden": card}


def setting_row(path, name, caption, y, setting, step=None):
    """A row of the pause card's settings: a stepper (- value +) or, without a step, a check box."""
    row = path + "/" + name
    label = ui("Caption", [rect((-150, 0), (300, 46)), text(caption, 24, (1, 1, 1, 1), "MiddleLeft")])
    if step is None:
        return ui(name, [rect((0, y), (600, 50)), {"type": "SettingToggle", "setting": setting, "checkMark": row + "/Box/Check"}], [
            label, ui("Box", [rect((170, 0), (46, 46)), image((1, 0.96, 0.86, 1)), {"type": "Button",
                              "onClick": clicks([(row, "Toggle")])}],
                      [ui("Check", [rect((0, 0), (30, 30)), image((0.3, 0.72, 0.35, 1)) | {"raycastTarget": False}],
                          active=False)])])
    return ui(name, [rect((0, y), (600, 50)), {"type": "SettingStepper", "setting": setting, "step": step,
                                                 "valueText": row + "/Value"}], [
        label,
        wide_button("Minus", (60, 0), "-", width=50, on_click=[(row, "Decrease")], height=46),
        ui("Value", [rect((170, 0), (150, 46)), text("", 22, ACCENT, bold=True)]),
        wide_button("Plus", (280, 0), "+", width=50, on_click=[(row, "Increase")], height=46),
    ])


def pause_settings(H):
    """The pause card's settings: volumes, the look, and on a desktop the window."""
    path = H + "Pause/Settings"
    rows = [("Music", "Music", "MusicVolume", 10), ("Effects", "Sound effects", "EffectsVolume", 10),
            ("Voice", "Voices", "VoiceVolume", 10), ("Sensitivity", "Look sensitivity", "LookSensitivity", 25),
            ("InvertY", "Invert look up/down", "InvertY", None), ("FullScreen", "Full screen", "FullScreen", None),
            ("Window", "Window size", "WindowSize", 1)]
    box = ui("Box", [rect((0, 0), (680, 560)), image(PANEL)],
             [ui("Title", [rect((0, 235), (600, 60)), text("Settings", 40, (0.95, 0.95, 1, 1), bold=True)])]
             + [setting_row(path + "/Box", n, c, 170 - 56 * k, st, step) for k, (n, c, st, step) in enumerate(rows)]
             + [wide_button("Back", (0, -225), "BACK", on_click=[(path, "Hide")], key=shortcut("pause", while_stopped=True))])
    return ui("Settings", [stretch(), image(SHADE), covers(H + "Pause/Card")], [box], active=False)


def mission_panel(H):
    """The level's mission, opened from the pause card; the game stays paused behind it."""
    path = H + "Pause/Mission"
    box = ui("Box", [rect((0, 0), (700, 360)), image(PANEL)], [
        ui("Title", [rect((0, 130), (600, 60)), text("Your mission", 40, ACCENT, bold=True)]),
        ui("Description", [rect((0, 10), (640, 180)), text("", 24, (1, 1, 1, 1))]),
        wide_button("Continue", (0, -125), "CONTINUE", on_click=[(path, "ContinueBtnPressed")]),
    ])
    return ui("Mission", [stretch(), image(SHADE), covers(H + "Pause/Card"),
                          {"type": "RetainDescription", "DescriptionText": path + "/Box/Description"}], [box], active=False)


def episode_complete(H):
    """Over the win card after an episode's last level: no Next, the episode told complete, the way to the menu."""
    path = H + "LevelWin"
    return ui("EpisodeComplete", [stretch(), image((0, 0, 0, 0.7))], [
        card("Episode complete!", "Every prank of the house is played. Your next house waits in the menu.",
             [("RetryButton", "PLAY AGAIN", "OnRetryPressed", None), ("MenuButton", "MENU", "OnHomePressed", None)],
             ACCENT, path, size=(780, 420))],
              active=False)


def rate_us(H):
    """Asked once, after a few wins (see RateUsPrompt), never again after a rating."""
    path = H + "LevelWin/RateUs"
    return ui("RateUs", [rect((0, -250), (620, 120)), image((0.16, 0.14, 0.3, 0.97))], [
        ui("Question", [rect((0, 30), (600, 40)), text("Having fun? Rate prankhouse!", 26, (1, 1, 1, 1), bold=True)]),
        wide_button("Rate", (-130, -25), "RATE US", on_click=[(H[:-1], "RateUsButtonPressed")], height=50),
        wide_button("Later", (130, -25), "LATER", color=(0.7, 0.7, 0.75, 1), on_click=[(H[:-1], "HideRateUsPanel")], height=50),
    ], active=False)


def briefing():
    """The assistant's typed-out briefing of the level, over the controls and under the outcome screens."""
    H = "Canvas/HUD/"
    anchor, pos, size = REGIONS["caption"]
    return {"prefab": "AssistantPanel", "name": "AssistantLayer",
            "overrides": {"Panel": {"Assistant": {"pauseObject": H + "PauseButton", "joyStick": H + "Joystick",
                                                  "mainCameraObject": "Player/PlayerCam"}},
                          "Caption": {"RectTransform": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                        "anchoredPosition": list(pos), "sizeDelta": list(size)}},
                          "Caption/Line": {"RectTransform": {"sizeDelta": [size[0] - 20, size[1]]},
                                           "Text": {"fontSize": 20}}}}


def door_tutorial():
    """Level 1's door lesson: shown once the child has turned to a door; its button opens the door
    (the HUD's door buttons stay hidden in level 1)."""
    H = "Canvas/HUD/DoorOpenTutorial/"
    return ui("DoorOpenTutorial", [region_rect("tutorial"), image(PANEL), {"type": "DoorOpenTutorial"},
                                   {"type": "EnableDoor", "Hand": H + "Hand"}], [
        ui("Hand", [rect((-110, -40), (90, 80)), text(">", 64, ACCENT, bold=True)], active=False),
        ui("Text", [rect((0, 50), (520, 70)), text("Doors open with the door button. Try it!", 26, (1, 1, 1, 1))]),
        round_button("OpenButton", rect((0, -40), (100, 100)), (0.95, 0.8, 0.45, 0.95), "OPEN",
                     on_click=[("Canvas/HUD", "DoorOpenPressed")], key=shortcut("door")),
    ], active=False)


def pin_button(H):
    """Shown while a pin lies where a prank wants it: pressed, its ring runs down as the child
    pushes the pin deep into the cushion, and it goes. Shares the use button's place (never both)."""
    button = round_button("PinButton", "use", (0.95, 0.6, 0.6, 0.9), "PUSH", active=False,
                          on_click=[("Canvas/HUD", "ImageFilling")], key=shortcut("use"), label_size=20)
    button["children"].insert(0, ui("Fill", [rect((0, 0), (96, 96)), image(
        (0.75, 0.1, 0.15, 0.9), imageType="Filled", fillMethod="Radial360", fillAmount=1) | {"raycastTarget": False}]))
    return button


CALL_BAR = "Canvas/HUD/CallBar"


def call_bar():
    """A call ringing for an adult: its bar fills as it rings, shown while the call lasts."""
    return ui("CallBar", [region_rect("lesson"), image((0.08, 0.1, 0.16, 0.8))], [
        ui("Label", [rect((0, 10), (460, 28)), text("Ringing...", 20, (1, 1, 1, 1))]),
        ui("Back", [rect((0, -13), (420, 12)), image((0, 0, 0, 0.5))]),
        ui("Fill", [rect((0, -13), (416, 8)), image(ACCENT, imageType="Filled", fillMethod="Horizontal",
                                                    fillAmount=0)])], active=False)


def test_hud(H):
    return {"type": "TestHud", "interactionBtn": H + "Items/PinButton", "filledImage": H + "Items/PinButton/Fill"}


def hud_canvas():
    H = "Canvas/HUD/"
    joystick = ui("Joystick", [region_rect("joystick"), image((1, 1, 1, 0.22)),
                               {"type": "Joystick", "thumb": H + "Joystick/Thumb"}],
                  [ui("Ring", [rect((0, 0), (200, 200)), image((1, 1, 1, 0.12)) | {"raycastTarget": False}]),
                   ui("Thumb", [rect((0, 0), (100, 100)), image((1, 1, 1, 0.75))])])
    look_pad = ui("LookPad", [rect((0, 0), (0, 0), (0.35, 0), (1, 1)), {"type": "RaycastArea"},
                              {"type": "TouchPad"}])
    sprint = ui("SprintButton", [region_rect("run"), image(BUTTON), {"type": "Button"},
                                 {"type": "Sprint", "controller": "Player", "eneryFiller": H + "Items/SprintButton/Energy",
                                  "cameraController": "Player/PlayerCam"}],
                [ui("Label", [stretch(), text("RUN", 26, (0.15, 0.15, 0.2, 1), bold=True)]),
                 ui("EnergyBack", [rect((0, -82), (130, 16)), image((0, 0, 0, 0.5))]),
                 ui("Energy", [rect((0, -82), (126, 12)),
                               image((0.35, 0.9, 0.35, 1), imageType="Filled", fillMethod="Horizontal", fillAmount=1)])])
    items = ui("Items", [stretch()], [
        sprint,
        # The use button has a panel of its own: a prank placement puts the button's panel away.
        ui("UsePanel", [stretch()], [
            round_button("UseButton", "use", (0.55, 0.85, 0.55, 0.9), "USE", active=False,
                         key=shortcut("use"))]),
        round_button("HideButton", "hide", (0.55, 0.7, 0.95, 0.9), "HIDE", active=False,
                     on_click=[("Manager", "HidePlayer")], key=shortcut("hide", while_stopped=True)),
        round_button("DoorOpenButton", "door", (0.95, 0.8, 0.45, 0.9), "OPEN", active=False,
                     on_click=[("Canvas/HUD", "DoorOpenPressed")], key=shortcut("door")),
        round_button("DoorCloseButton", "door", (0.95, 0.8, 0.45, 0.9), "CLOSE", active=False,
                     on_click=[("Canvas/HUD", "DoorOpenPressed")], key=shortcut("door")),
        round_button("UnlockButton", "door", (0.98, 0.85, 0.3, 0.9), "UNLOCK", active=False,
                     on_click=[("Canvas/HUD", "UnlockDoorThroughKey")], key=shortcut("door"), label_size=18),
        pin_button(H),
        round_button("AssistantButton", "assistant", (0.95, 0.95, 0.95, 0.8), "?",
                     on_click=[("Canvas/HUD", "ShowAssistant")], label_size=34),
    ])
    # The bar (490 wide) and its button (56) side by side in the hint region.
    hint = ui("Hint", [region_rect("hint")], [
        ui("Bar", [rect((-33, 0), (490, 76)), image((0.08, 0.1, 0.16, 0.78))], [
            ui("OffIcon", [rect((-210, 0), (46, 46)), image((0.98, 0.8, 0.25, 1))]),
            ui("OnIcon", [rect((-210, 0), (46, 46)), image((1, 0.95, 0.55, 1))], active=False),
            ui("Text", [rect((30, 0), (410, 70)), text("", 21, (1, 1, 1, 1), "MiddleLeft")]),
        ]),
        # "!" slides the bar up off the screen and back
        ui("HintButton", [rect((250, 0), (56, 56)), image((0.98, 0.8, 0.25, 0.95)),
                          {"type": "Button", "onClick": clicks([(H + "Hint", "HideHint")])}, {"type": "Blink"}],
           [ui("Label", [stretch(), text("!", 34, (0.15, 0.15, 0.2, 1), bold=True)])]),
    ], tag="Hint")
    hint["components"].append({"type": "HintManager", "offIcon": H + "Hint/Bar/OffIcon", "onIcon": H + "Hint/Bar/OnIcon",
                               "HintText": H + "Hint/Bar/Text", "Hintbar": H + "Hint/Bar",
                               "BlinkButton": H + "Hint/HintButton", "barInY": 0, "barOutY": HINT_BAR_OUT_Y})
    banner = ui("BannerSpace", [region_rect("banner")])
    pause_btn = round_button("PauseButton", "pause", BUTTON, "II",
                             on_click=[("Canvas/HUD", "OnPausePressed")], label_size=32, key=shortcut("pause"))
    win = screen("LevelWin", "Well done!", "Mission complete.",
                 [("HomeButton", "HOME", "OnHomePressed", None),
                  ("RetryButton", "RETRY", "OnRetryPressed", None),
                  ("NextButton", "NEXT", "OnNextPressed", None)],
                 (0.5, 0.95, 0.5, 1),
                 {"type": "LevelComplete", "nextBtn": H + "LevelWin/Card/Buttons/NextButton", "waitBG": H + "LevelWin/Wait",
                  "waitHome": H + "LevelWin/WaitHome", "episodeComplete": H + "LevelWin/EpisodeComplete",
                  "rateUs": H + "LevelWin/RateUs"},
                 extra=[episode_complete(H), rate_us(H)],
                 sounds=[("win_jingle", "Effects"), ("voice_well_done", "Voice")])
    # An episode's last level has no Next: the win screen switches this on, which lifts Retry and
    # Home and takes Next away.
    buttons = H + "LevelWin/Card/Buttons/"
    _node(win, "Card/Buttons/NextButton")["components"].append(
        {"type": "DisableNext", "enabled": False, "Replay": buttons + "RetryButton", "Home": buttons + "HomeButton"})
    fail = screen("LevelFail", "Caught!", "They saw you. Try again, more quietly.",
                  [("HomeButton", "HOME", "OnHomePressed", None),
                   ("RetryButton", "RETRY", "OnRetryPressed", None)], (1, 0.45, 0.4, 1),
                  {"type": "LevelFail", "waitBG": H + "LevelFail/Wait"}, sounds=[("fail_sting", "Effects")])
    pause = screen("Pause", "Paused", "Take a breath.",
                   [("HomeButton", "HOME", "OnHomePressed", None),
                    ("ResumeButton", "RESUME", "OnResumePressed", shortcut("pause", while_stopped=True))],
                   (0.95, 0.95, 1, 1),
                   {"type": "PauseScreen", "hintObj": H + "Hint", "hudItem": H + "Items", "joystick": H + "Joystick",
                    "waitBG": H + "Pause/Wait"},
                   extra=[pause_settings(H), mission_panel(H)],
                   card_extra=[wide_button("SettingsButton", (-130, -5), "SETTINGS", color=(0.55, 0.8, 0.95, 1),
                                           on_click=[(H + "Pause/Card/SettingsButton", "Show")], height=60,
                                           extra=[opens(H + "Pause/Settings")]),
                               wide_button("MissionButton", (130, -5), "MISSION", color=(0.55, 0.85, 0.55, 1),
                                           on_click=[(H + "Pause/Card/MissionButton", "Show")], height=60,
                                           extra=[opens(H + "Pause/Mission")])],
                   mission=False)
    lock_popup = ui("LockPopUp", [region_rect("message"), image((0.45, 0.1, 0.1, 0.85))],
                    [ui("Text", [stretch(), text("This door is locked.", 26, (1, 1, 1, 1))])], active=False)
    door_lesson = door_tutorial()
    # the template of the numbers over the furniture doors and drawers within reach (KeyNumberLabel)
    key_number = ui("KeyNumber", [rect((23, 23), (46, 46), (0, 0)), image((0.1, 0.12, 0.18, 0.85)) | {"raycastTarget": False}],
                    [ui("Text", [stretch(), text("1", 28, ACCENT, bold=True) | {"raycastTarget": False}])], active=False)
    # Hiding darkens the view (the child looks out from its hiding spot) under a line of text.
    # Neither it nor its line is drawn over a cut-scene's shot (HiddenDuringShots).
    hide_mode = ui("HideMode", [stretch(), image((0.02, 0.02, 0.05, 0.55)) | {"raycastTarget": False},
                                {"type": "HiddenDuringShots"}],
                   [ui("Card", [region_rect("status"), image((0.08, 0.1, 0.16, 0.7))],
                       [ui("Text", [stretch(), text("You are hiding", 26, (1, 1, 1, 1))])])], active=False)
    # Shown while the child is out in the open: the aiming dot in the middle of the view.
    inside = ui("Inside", [rect((0, 0), (10, 10), (0.5, 0.5)),
                           image((1, 1, 1, 0.6)) | {"raycastTarget": False}])
    # Level 2's fidget spinner in the child's hand: a drag on this pad spins it, letting go wins.
    spinner_pad = ui("SpinnerPad", [region_rect("tutorial"), image((1, 1, 1, 0.06)), {"type": "Button"},
                                    {"type": "FidgetSpinner", "Tutorialhand": H + "SpinnerPad/Hand",
                                     "levelCompleteWait": 2.5}],
                     [ui("Label", [rect((0, 24), (480, 40), (0.5, 1)),
                                   text("Drag across it to spin it, then let go", 24, (1, 1, 1, 0.9))]),
                      ui("Hand", [rect((120, 0), (90, 90)), image((1, 0.85, 0.7, 0.9)) | {"raycastTarget": False},
                                  {"type": "AuthoredTween", "channel": "Scale", "by": [0.25, 0.25, 0], "duration": 0.5}],
                          [ui("Finger", [stretch(), text("\u2194", 56, (0.3, 0.2, 0.15, 1))])], active=False)],
                     active=False)
    # Level 10's tally of the puppy's chocolates, under the picture-in-picture: each slot fills as its
    # chocolate is picked up (the chocolate's pickup clip changes its picture, SpriteChanger).
    tally = ui("ChocolateTally", [region_rect("tally")], [
        ui("Slot%d" % i, [rect((-46 + 46 * i, 0), (40, 40)),
                          image((1, 1, 1, 1), sprite="hud_chocolate_slot.png", raycastTarget=False)])
        for i in range(3)], active=False)
    # Episode 2's win flash: rises to white and fades again over the win card, and lets taps through
    # to the card's buttons.
    flash = ui("Flash", [stretch(), image((1, 1, 1, 0)) | {"raycastTarget": False},
                         {"type": "FadeInOut", "flash": H + "Flash", "startDelay": 0}], active=False)
    comps, kids = mission_text(H + "WaitingBg")
    waiting = ui("WaitingBg", [stretch(), image((0, 0, 0, 0.9))] + comps, kids, active=False)
    hud = ui("HUD", [stretch(), {
        "type": "HUD", "CNControlCamera": H + "LookPad", "LevelWinScreen": H + "LevelWin",
        "LevelFailScreen": H + "LevelFail", "PauseScreen": H + "Pause", "HUDITems": H + "Items",
        "waitingBg": H + "WaitingBg", "joyStick": H + "Joystick", "Assistant": H + "AssistantLayer/Panel", "playerCam": "Player", "MomObj": "Mom", "DadObj": "Dad",
        "flash": H + "Flash", "HintMod": H + "Hint", "pauseBtn": H + "PauseButton", "rateUsPanel": H + "LevelWin/RateUs",
        "doorOpenButton": H + "Items/DoorOpenButton", "doorCloseButton": H + "Items/DoorCloseButton",
        "keyUnlockBtn": H + "Items/UnlockButton", "doorlockPopUp": H + "LockPopUp",
        "DoorOpenTutorialPanel": H + "DoorOpenTutorial", "dooropenTutorialBtn": H + "DoorOpenTutorial/OpenButton",
        "hudElements": [H + "Joystick", H + "Items", H + "Hint", H + "PauseButton", H + "PowerUps", H + "PipButton",
                        H + "Inside"],
        **hud_views.hud_fields(), **lesson_refs()}, test_hud(H)],
        [look_pad, inside, hide_mode, joystick, items, hud_views.power_ups(), hint, banner, lock_popup, door_lesson,
         key_number, call_bar(), pause_btn, *hud_views.overlays(), lesson_overlays(), spinner_pad, tally, briefing(), win, fail, pause,
         flash, waiting],
        tag="HUD")
    return {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}], "children": [hud]}
