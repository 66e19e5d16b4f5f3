#!/usr/bin/python3
"""Draws the story board's pictures (assets/textures/story_1.png ... story_5.png) and the desktop icon
(packaging/prankhouse.png, the house from the first picture) from the game's own house: each is a screenshot of a level played by a short input script under a virtual X server, cut
to the middle of the view (away from the HUD's controls) and framed. Needs xvfb-run and python3-pil.

    tools/scenes/make_story.py build/app/prankhouse
"""
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

from PIL import Image, ImageDraw, ImageEnhance, ImageOps

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCENARIOS = os.path.join(ROOT, "tests", "scenario")
OUT = os.path.join(ROOT, "assets", "textures")
# The opening flight lands and the briefing hands over to play by itself.
CLOSE_BRIEFING = ["expect inactive Canvas/HUD/AssistantLayer/Panel within 40", "wait 0.5"]
SIZE = (960, 540)  # the story board's page
CROP = (300, 180, 1000, 574)  # the middle of a 1280x720 view, 16:9, clear of the controls


def until(script, prefix, extra):
    """A level's own scenario script up to its first line starting with `prefix`, then `extra`."""
    lines = open(os.path.join(SCENARIOS, script)).read().splitlines()
    end = next(i for i, line in enumerate(lines) if line.startswith(prefix))
    return lines[:end] + extra


# picture, level, script: the house, a room of the house, Dad catching the child, the fidget spinner
# the child is after, the puppy fed
SHOTS = [
    ("story_1.png", 1, CLOSE_BRIEFING),
    ("story_2.png", 3, CLOSE_BRIEFING),
    ("story_3.png", 1, until("level1_caught.script", "expect outcome", ["wait 0.6"])),
    ("story_4.png", 2, until("level2_fidget_spinner.script", "expect outcome", ["wait 0.5"])),
    ("story_5.png", 10, until("level10_feed_puppy.script", "expect outcome", ["wait 1"])),
]


def shoot(binary, work, name, level, script):
    path = os.path.join(work, name + ".script")
    png = os.path.join(work, name)
    open(path, "w").write("\n".join(script) + "\n")
    cmd = ["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", binary, "--scene", "GamePlay", "--episode", "1",
           "--level", str(level), "--seconds", "90", "--screenshot", png, "--data-dir", os.path.join(work, "data-" + name),
           "--script", path]
    run = subprocess.run(cmd, capture_output=True, text=True, timeout=300)
    if not os.path.exists(png):
        raise SystemExit("%s: the program failed (%d): %s" % (name, run.returncode, run.stderr[-400:]))
    picture = Image.open(png).convert("RGB").crop(CROP).resize(SIZE, Image.LANCZOS)
    picture = ImageEnhance.Color(picture).enhance(1.15)
    picture = ImageOps.expand(ImageOps.crop(picture, 6), 6, fill=(255, 214, 90))  # a gold frame
    picture.save(os.path.join(OUT, name), optimize=True)
    print("wrote", os.path.join(OUT, name))


def icon():
    """The front of the house from the first picture, square, in a rounded gold frame."""
    house = Image.open(os.path.join(OUT, "story_1.png")).convert("RGBA")
    w, h = house.size
    side = int(h * 0.8)
    square = house.crop(((w - side) // 2, int(h * 0.02), (w + side) // 2, int(h * 0.02) + side)).resize((232, 232), Image.LANCZOS)
    picture = Image.new("RGBA", (256, 256), (0, 0, 0, 0))
    frame = Image.new("RGBA", (256, 256), (255, 214, 90, 255))
    mask = Image.new("L", (256, 256), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, 255, 255), 44, fill=255)
    picture.paste(frame, (0, 0), mask)
    inner = Image.new("L", (232, 232), 0)
    ImageDraw.Draw(inner).rounded_rectangle((0, 0, 231, 231), 34, fill=255)
    picture.paste(square, (12, 12), inner)
    path = os.path.join(ROOT, "packaging", "prankhouse.png")
    picture.save(path, optimize=True)
    print("wrote", path)


def main(binary):
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as work, ThreadPoolExecutor(3) as pool:
        for f in [pool.submit(shoot, binary, work, *shot) for shot in SHOTS]:
            f.result()
    icon()


if __name__ == "__main__":
    main(os.path.abspath(sys.argv[1]))
