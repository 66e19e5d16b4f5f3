"""The game-play HUD canvas: movement joystick, look pad, run button with its energy bar, the
use/hide/door/pause buttons, the hint module, banner space and the win/fail/pause screens."""
from scene import image, rect, stretch, text, ui
import hud_views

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


def round_button(name, pos, size, color, label, anchor=(1, 0), active=True, on_click=None, label_size=22,
                 key=None):
    comps = [rect(pos, (size, size), anchor), image(color), {"type": "Button"}]
    if on_click:
        comps[-1]["onClick"] = clicks(on_click)
    if key:
        comps.append(key)
    return ui(name, comps, [ui("Label", [stretch(), text(label, label_size, (0.15, 0.15, 0.2, 1), bold=True)])],
              active=active)


def wide_button(name, pos, label, color=ACCENT, width=220, on_click=None, key=None):
    comps = [rect(pos, (width, 70)), image(color), {"type": "Button"}]
    if on_click:
        comps[-1]["onClick"] = clicks(on_click)
    if key:
        comps.append(key)
    return ui(name, comps, [ui("Label", [stretch(), text(label, 28, (0.12, 0.12, 0.16, 1), bold=True)])])


def screen(name, title, subtitle, buttons, title_color, component):
    """A full-screen outcome panel: a dark shade, a card with a title, a line and its buttons, which
    call the screen's own operations; "Wait" and "WaitHome" cover it while the next scene loads."""
    path = "Canvas/HUD/" + name
    # The buttons sit in a row that fits them and stays centred on the card, however many show.
    row = ui("Buttons", [rect((0, -80), (0, 70)), {"type": "LayoutGroup", "spacing": 24, "fitContent": True}],
             [wide_button(n, (0, 0), label, width=CARD_BUTTON_WIDTH, on_click=[(path, op)], key=key)
              for n, label, op, key in buttons])
    card = ui("Card", [rect((0, 0), (620, 380)), image(PANEL)], [
        ui("Title", [rect((0, 120), (600, 70)), text(title, 48, title_color, bold=True)]),
        ui("Subtitle", [rect((0, 55), (560, 50)), text(subtitle, 24, (0.9, 0.9, 0.92, 1))]),
        row])
    waits = [ui(w, [stretch(), image((0, 0, 0, 0.85))], [ui("Label", [stretch(), text("Loading...", 36)])],
                active=False) for w in ("Wait", "WaitHome")]
    return ui(name, [stretch(), image(SHADE), component], [card] + waits, active=False)


def briefing():
    """The assistant's typed-out briefing of the level, over the controls and under the outcome screens."""
    H = "Canvas/HUD/"
    return {"prefab": "AssistantPanel", "name": "AssistantLayer",
            "overrides": {"Panel": {"Assistant": {"pauseObject": H + "PauseButton", "joyStick": H + "Joystick",
                                                  "mainCameraObject": "Player/PlayerCam"}}}}


def door_tutorial():
    """Level 1's door lesson: shown once the child has turned to a door; its button opens the door
    (the HUD's door buttons stay hidden in level 1)."""
    H = "Canvas/HUD/DoorOpenTutorial/"
    return ui("DoorOpenTutorial", [rect((0, 150), (560, 200), (0.5, 0)), image(PANEL), {"type": "DoorOpenTutorial"},
                                   {"type": "EnableDoor", "Hand": H + "Hand"}], [
        ui("Hand", [rect((-110, -40), (90, 80)), text("\u261b", 64, ACCENT)], active=False),
        ui("Text", [rect((0, 50), (520, 70)), text("Doors open with the door button. Try it!", 26, (1, 1, 1, 1))]),
        round_button("OpenButton", (0, -40), 100, (0.95, 0.8, 0.45, 0.95), "OPEN", anchor=(0.5, 0.5),
                     on_click=[("Canvas/HUD", "DoorOpenPressed")], key=shortcut("door")),
    ], active=False)


def hud_canvas():
    H = "Canvas/HUD/"
    joystick = ui("Joystick", [rect((170, 170), (240, 240), (0, 0)), image((1, 1, 1, 0.22)),
                               {"type": "Joystick", "thumb": H + "Joystick/Thumb"}],
                  [ui("Ring", [rect((0, 0), (200, 200)), image((1, 1, 1, 0.12)) | {"raycastTarget": False}]),
                   ui("Thumb", [rect((0, 0), (100, 100)), image((1, 1, 1, 0.75))])])
    look_pad = ui("LookPad", [rect((0, 0), (0, 0), (0.35, 0), (1, 1)), {"type": "RaycastArea"},
                              {"type": "TouchPad"}])
    sprint = ui("SprintButton", [rect((-130, 150), (130, 130), (1, 0)), image(BUTTON), {"type": "Button"},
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
            round_button("UseButton", (-300, 150), 110, (0.55, 0.85, 0.55, 0.9), "USE", active=False,
                         key=shortcut("use"))]),
        round_button("HideButton", (-300, 290), 110, (0.55, 0.7, 0.95, 0.9), "HIDE", active=False,
                     on_click=[("Manager", "HidePlayer")], key=shortcut("hide", while_stopped=True)),
        round_button("DoorOpenButton", (-150, 310), 110, (0.95, 0.8, 0.45, 0.9), "OPEN", active=False,
                     on_click=[("Canvas/HUD", "DoorOpenPressed")], key=shortcut("door")),
        round_button("DoorCloseButton", (-150, 310), 110, (0.95, 0.8, 0.45, 0.9), "CLOSE", active=False,
                     on_click=[("Canvas/HUD", "DoorOpenPressed")], key=shortcut("door")),
        round_button("UnlockButton", (-150, 310), 110, (0.98, 0.85, 0.3, 0.9), "UNLOCK", active=False,
                     on_click=[("Canvas/HUD", "UnlockDoorThroughKey")], key=shortcut("door"), label_size=18),
        round_button("AssistantButton", (60, -150), 80, (0.95, 0.95, 0.95, 0.8), "?", anchor=(0, 1),
                     on_click=[("Canvas/HUD", "ShowAssistant")], label_size=34),
    ])
    hint = ui("Hint", [rect((0, -140), (760, 76), (0.5, 1))], [
        ui("Bar", [rect((0, 0), (760, 76)), image((0.08, 0.1, 0.16, 0.78))], [
            ui("OffIcon", [rect((-335, 0), (50, 50)), image((0.98, 0.8, 0.25, 1))]),
            ui("OnIcon", [rect((-335, 0), (50, 50)), image((1, 0.95, 0.55, 1))], active=False),
            ui("Text", [rect((30, 0), (640, 66)), text("", 24, (1, 1, 1, 1), "MiddleLeft")]),
        ]),
        # "!" slides the bar up off the screen and back
        ui("HintButton", [rect((410, 0), (60, 60)), image((0.98, 0.8, 0.25, 0.95)),
                          {"type": "Button", "onClick": clicks([(H + "Hint", "HideHint")])}, {"type": "Blink"}],
           [ui("Label", [stretch(), text("!", 34, (0.15, 0.15, 0.2, 1), bold=True)])]),
    ], tag="Hint")
    hint["components"].append({"type": "HintManager", "offIcon": H + "Hint/Bar/OffIcon", "onIcon": H + "Hint/Bar/OnIcon",
                               "HintText": H + "Hint/Bar/Text", "Hintbar": H + "Hint/Bar",
                               "BlinkButton": H + "Hint/HintButton", "barInY": 0, "barOutY": HINT_BAR_OUT_Y})
    banner = ui("BannerSpace", [rect((0, -45), (728, 90), (0.5, 1))])
    pause_btn = round_button("PauseButton", (-70, -70), 90, BUTTON, "II", anchor=(1, 1),
                             on_click=[("Canvas/HUD", "OnPausePressed")], label_size=32, key=shortcut("pause"))
    win = screen("LevelWin", "Well done!", "Mission complete.",
                 [("HomeButton", "HOME", "OnHomePressed", None),
                  ("RetryButton", "RETRY", "OnRetryPressed", None),
                  ("NextButton", "NEXT", "OnNextPressed", None)],
                 (0.5, 0.95, 0.5, 1),
                 {"type": "LevelComplete", "nextBtn": H + "LevelWin/Card/Buttons/NextButton", "waitBG": H + "LevelWin/Wait",
                  "waitHome": H + "LevelWin/WaitHome"})
    fail = screen("LevelFail", "Caught!", "They saw you. Try again, more quietly.",
                  [("HomeButton", "HOME", "OnHomePressed", None),
                   ("RetryButton", "RETRY", "OnRetryPressed", None)], (1, 0.45, 0.4, 1),
                  {"type": "LevelFail", "waitBG": H + "LevelFail/Wait"})
    pause = screen("Pause", "Paused", "Take a breath.",
                   [("HomeButton", "HOME", "OnHomePressed", None),
                    ("ResumeButton", "RESUME", "OnResumePressed", shortcut("pause", while_stopped=True))],
                   (0.95, 0.95, 1, 1),
                   {"type": "PauseScreen", "hintObj": H + "Hint", "hudItem": H + "Items", "joystick": H + "Joystick",
                    "waitBG": H + "Pause/Wait"})
    lock_popup = ui("LockPopUp", [rect((0, 200), (520, 70), (0.5, 0)), image((0.45, 0.1, 0.1, 0.85))],
                    [ui("Text", [stretch(), text("This door is locked.", 26, (1, 1, 1, 1))])], active=False)
    door_lesson = door_tutorial()
    # Hiding darkens the view (the child looks out from its hiding spot) under a line of text.
    hide_mode = ui("HideMode", [stretch(), image((0.02, 0.02, 0.05, 0.55)) | {"raycastTarget": False}],
                   [ui("Card", [rect((0, 120), (520, 60), (0.5, 0)), image((0.08, 0.1, 0.16, 0.7))],
                       [ui("Text", [stretch(), text("You are hiding", 26, (1, 1, 1, 1))])])], active=False)
    # Shown while the child is out in the open: the aiming dot in the middle of the view.
    inside = ui("Inside", [rect((0, 0), (10, 10), (0.5, 0.5)),
                           image((1, 1, 1, 0.6)) | {"raycastTarget": False}])
    flash = ui("Flash", [stretch(), image((1, 1, 1, 0.8))], active=False)
    waiting = ui("WaitingBg", [stretch(), image((0, 0, 0, 0.85))],
                 [ui("Label", [stretch(), text("Loading...", 36)])], active=False)
    hud = ui("HUD", [stretch(), {
        "type": "HUD", "CNControlCamera": H + "LookPad", "LevelWinScreen": H + "LevelWin",
        "LevelFailScreen": H + "LevelFail", "PauseScreen": H + "Pause", "HUDITems": H + "Items",
        "waitingBg": H + "WaitingBg", "joyStick": H + "Joystick", "Assistant": H + "AssistantLayer/Panel", "playerCam": "Player", "MomObj": "Mom", "DadObj": "Dad",
        "flash": H + "Flash", "HintMod": H + "Hint", "pauseBtn": H + "PauseButton",
        "doorOpenButton": H + "Items/DoorOpenButton", "doorCloseButton": H + "Items/DoorCloseButton",
        "keyUnlockBtn": H + "Items/UnlockButton", "doorlockPopUp": H + "LockPopUp",
        "DoorOpenTutorialPanel": H + "DoorOpenTutorial", "dooropenTutorialBtn": H + "DoorOpenTutorial/OpenButton",
        "hudElements": [H + "Joystick", H + "Items", H + "Hint", H + "PauseButton", H + "PowerUps"],
        **hud_views.hud_fields()}],
        [look_pad, inside, hide_mode, joystick, items, hud_views.power_ups(), hint, banner, lock_popup, door_lesson,
         pause_btn, *hud_views.overlays(), briefing(), win, fail, pause, flash, waiting],
        tag="HUD")
    return {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}], "children": [hud]}
