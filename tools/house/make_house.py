#!/usr/bin/env python3
"""Writes the parents' house and the "GamePlay" scene: assets/scenes/GamePlay.json, the prefabs under
assets/prefabs/ (Mom, Dad, the door, the furniture) and the animator controllers under
assets/animators/ (the adults' states, the child's head-bob).

    python3 tools/house/make_house.py          # write every file
    python3 tools/house/make_house.py --check  # exit 1 if a written file differs from what it would write

The output is committed; this script is its source, so edit here and run it again.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import with_numpy  # noqa: F401,E402  (the light bake's)

from cells import add_cells, house_with_cells  # noqa: E402
from furniture import furniture_prefabs  # noqa: E402
from episodes import EPISODES, episode_sets  # noqa: E402
from episode2_more import animators as episode2_more_animators  # noqa: E402
from hud import hud_canvas  # noqa: E402
from hud_views import scene_objects as hud_view_objects  # noqa: E402
from levels import STARTS  # noqa: E402
from lightbake import LIGHT_RANGE, bake  # noqa: E402
from materials import dress, dress_furniture, texture_files  # noqa: E402
from people import adult_animator, bramble, child_rig, dad, head_bob_animator, mom  # noqa: E402
from scene import obj  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets")

SOUNDS = {  # SoundManager field -> clip under assets/audio/
    "buttonClick": "button_click", "SCREAM": "scream", "DOOR_OPEN": "door_open", "OPEN_DOOR": "open_door",
    "CLOSE_DOOR": "close_door", "HIDE": "hide", "UNHIDE": "unhide", "GRAVESOUND": "grave_sound",
    "CARDCOLLECTION": "card_collection", "DOORLOCK": "door_lock", "RUNNING": "running",
    "UNLOCKINGWITHKEY": "unlocking_with_key", "STUNGUN": "stun_gun", "LADYPIN": "lady_pin", "BEEPER": "beeper",
    "MAIN_GATE": "main_gate",
}


def sound_objects():
    manager = obj("SoundManager", comps=[{"type": "AudioSource", "group": "Effects"},
                                         dict({"type": "SoundManager", "efxSource": "SoundManager",
                                               "FootStepSound": "SoundManager/Footsteps"}, **SOUNDS)],
                  children=[obj("Footsteps", comps=[{"type": "AudioSource", "clip": "footstep_1", "group": "Effects"}])])

    def music(name, clip, tag, volume, play=True):
        return obj(name, tag=tag, comps=[{"type": "AudioSource", "clip": clip, "loop": True, "playOnEnable": play,
                                          "volume": volume, "group": "Music"}])
    return [manager,
            music("HouseMusic", "music_house", "BGsound", 0.45),
            # The ambience follows the child: the house's inside its walls, the yard's outside. Both hang
            # under one object, so that silencing the background silences either.
            obj("Ambience", tag="BGsound", children=[
                dict(music("HouseAmbience", "ambience_house", None, 0.35), active=False),
                obj("YardAmbience", (0, 2, -12), comps=[
                    {"type": "AudioSource", "clip": "ambience_yard", "loop": True, "playOnEnable": True,
                     "volume": 0.6, "group": "Music", "spatialBlend": 1, "minDistance": 8, "maxDistance": 30}])]),
            obj("Indoors", (0, 3.2, 7), comps=[
                {"type": "BoxCollider", "isTrigger": True, "size": [19.8, 6.4, 13.8]},
                {"type": "EnvironmentSoundChange", "exteriorSound": "Ambience/YardAmbience",
                 "interiorSound": "Ambience/HouseAmbience"}]),
            # Danger music while an adult chases the child, or hunts for it after it hid, close by.
            obj("DangerWatch", comps=[{"type": "DangerMusic", "music": "DangerMusic", "adults": ["Mom", "Dad", "Neighbor"],
                                       "Target": "Player"}]),
            obj("DangerMusic", tag="DangerSound", active=False, comps=[
                {"type": "AudioSource", "clip": "music_danger", "loop": True, "playOnEnable": True, "volume": 0.6,
                 "group": "Music"}])]


def manager():
    """Hide state and key inventory."""
    H = "Canvas/HUD/"
    return obj("Manager", tag="Manager", comps=[{
        "type": "GameManagerScript", "player": "Player", "neighbor": "Mom/Relay", "camObject": "Player/PlayerCam",
        "HUD": "Canvas/HUD", "insideComponent": H + "Inside", "joyStick": H + "Joystick", "HintMod": H + "Hint",
        "hideBtn": H + "Items/HideButton", "hideBtnLabel": H + "Items/HideButton/Label", "HideText": H + "HideMode/Card/Text", "hideMode": H + "HideMode",
        "bgSound": "HouseMusic", "bobbing": "Player/PlayerCam"}])


def spawner(levels):
    """`levels`: each episode's level templates, in the order of EPISODES."""
    lists = {"levelEp%d" % episode.number: [lv["name"] for lv in templates]
             for episode, templates in zip(EPISODES, levels)}
    lists = dict({"levelEp1": [], "levelEp2": [], "levelEp3": []}, **lists)
    return obj("Spawner", comps=[dict({"type": "LevelSpawner", "Mom": "Mom", "Dad": "Dad", "Player": "Player",
                                       "playerCam": "Player/PlayerCam"}, **lists,
                                      momCatchClip=["voice_catch_mom_1", "voice_catch_mom_2"],
                                      dadCatchClip=["voice_catch_dad_1", "voice_catch_dad_2"])])


LIGHTMAP = "GamePlay_lightmap.png"


def game_play_scene():
    """The scene and its lightmap's PNG bytes."""
    levels = [episode.levels() for episode in EPISODES]
    gate_pos, _ = STARTS["gate"]
    built = [house_with_cells(episode.house) for episode in EPISODES]
    houses = [its_house for its_house, _ in built]
    people = [episode.people() for episode in EPISODES]
    settings = {"navigation": {"agentRadius": 0.3, "agentHeight": 1.8, "maxClimb": 0.35, "maxSlope": 45},
                "ambientSky": [0.62, 0.66, 0.74], "ambientGround": [0.36, 0.32, 0.28],
                "lightmap": {"file": LIGHTMAP, "range": LIGHT_RANGE}}
    previous = os.path.join(ASSETS, "textures", LIGHTMAP)
    lightmap = bake(houses, furniture_prefabs(), settings,
                    open(previous, "rb").read() if os.path.exists(previous) else None)
    for the_house in houses:
        dress(the_house)
    for the_house, cells in built:
        add_cells(the_house, cells)
    objects = [*houses, child_rig(gate_pos), *[p for its_people in people for p in its_people],
               hud_canvas(), *hud_view_objects(), *sound_objects(), obj("Adds", comps=[{"type": "Adds"}]), manager(),
               spawner(levels), episode_sets(houses, people), *[lv for templates in levels for lv in templates]]
    return {"settings": settings, "objects": objects}, lightmap


def outputs():
    """Each written file's path under assets/ and its bytes."""
    scene, lightmap = game_play_scene()
    files = {"scenes/GamePlay.json": scene, "prefabs/Mom.json": mom(), "prefabs/Dad.json": dad(),
             "prefabs/Neighbor.json": bramble(), "animators/Adult.json": adult_animator(),
             "animators/Lady.json": adult_animator(pace=1.2),
             "animators/HeadBob.json": head_bob_animator()}
    for name, data in furniture_prefabs().items():
        files["prefabs/%s.json" % name] = dress_furniture(name, data)
    files.update(episode2_more_animators())  # the secondary characters' states
    for episode in EPISODES:
        for name, data in episode.prefabs().items():
            files["prefabs/%s.json" % name] = data
    out = {path: (json.dumps(data, indent=1) + "\n").encode() for path, data in files.items()}
    out["textures/" + LIGHTMAP] = lightmap
    for name, data in texture_files().items():
        out["textures/" + name] = data
    return out


def write_outputs(files, argv, script):
    """Writes each changed file of `files` (path under assets/ -> bytes); with --check in `argv`,
    writes nothing and returns 1 naming the stale ones (`script` is what to run to mend them)."""
    check = "--check" in argv
    stale = []
    for path, text in files.items():
        full = os.path.join(ASSETS, path)
        old = open(full, "rb").read() if os.path.exists(full) else None
        if old == text:
            continue
        if check:
            stale.append(path)
            continue
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(text)
        print("wrote assets/" + path)
    if stale:
        print("out of date (run %s): %s" % (script, ", ".join(stale)))
        return 1
    return 0


def main(argv):
    return write_outputs(outputs(), argv, "tools/house/make_house.py")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
