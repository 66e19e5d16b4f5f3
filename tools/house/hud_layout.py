"""The play screen's one layout. Every piece of the HUD has a region of its own, and no two regions
share a pixel at 1280x720, 1920x1080 or 1280x960 (tests/game/hud_layout_test.cpp checks the built
scene, the ad banner, the radar and the camera views included). A region is (anchor, the centre's
offset from the anchor, size) in canvas units of the 1280x720 reference; the canvas keeps its
height between 720 and 831 units and its width between 1108 and 1280. A new piece takes a free
region here and places itself with region_rect(name); pieces shown one at a time may share one.

Drawn by the game rather than laid out as canvas pieces (kept clear of the regions below):
- the picture-in-picture view in the upper-left corner, 30 % of the screen's width and height
  (hud_views.PIP_SMALL), grown to the upper-left quarter for a prank's reaction (PIP_LARGE): what
  lies there while it is large is a label at most, never a button, so the "?" stands at the right
  (on a 4:3 screen the ad banner, centred at the top, reaches over the small view's upper right
  corner: the view's "+" sits at its lower right);
- the radar, and the map view in its place, at the right under the pause button (hud_views).
"""
from scene import rect

REGIONS = {
    "banner": ((0.5, 1), (0, -38), (560, 76)),        # the ad provider's banner, drawn over the canvas
    "assistant": ((1, 1), (-175, -60), (80, 80)),     # "?": the briefing again, beside the pause button
    "hint": ((0.5, 1), (57, -124), (556, 76)),        # the hint bar and its button, under the banner
    "caption": ((0.5, 1), (40, -198), (480, 56)),     # the spoken line, under the hint bar
    "pause": ((1, 1), (-70, -70), (90, 90)),
    "tally": ((0, 0.7), (76, -30), (132, 40)),        # level 10's chocolates, under the picture-in-picture
    "timer": ((0, 0.7), (200, -36), (90, 60)),        # a level's countdown, beside the tally
    "tutorial": ((0.5, 0.5), (0, 27), (480, 200)),    # a lesson's card with its button; level 2's spinner pad
    "lesson": ((0.5, 0), (0, 250), (480, 50)),        # a lesson's line ("hold RUN...")
    "message": ((0.5, 0), (0, 190), (480, 56)),       # "This door is locked.", the power-ups' notes
    "status": ((0.5, 0), (0, 125), (480, 56)),        # "You are hiding"
    "powerups": ((0.5, 0), (0, 48), (384, 84)),       # STUN, INVISIBLE, DISTRACT, MAP in a row
    "door": ((1, 0), (-105, 245), (110, 110)),        # open, close or unlock: one at a time
    "hide": ((1, 0), (-255, 235), (110, 110)),
    "use": ((1, 0), (-255, 105), (110, 110)),
    "run": ((1, 0), (-105, 105), (130, 130)),         # its energy bar just under it
    "joystick": ((0, 0), (170, 170), (240, 240)),
}


def region_rect(name, offset=(0, 0), size=None):
    """The RectTransform of a region, or of a spot inside it: `offset` from its centre, `size` smaller."""
    anchor, pos, whole = REGIONS[name]
    return rect((pos[0] + offset[0], pos[1] + offset[1]), size or whole, anchor)
