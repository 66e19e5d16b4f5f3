"""Mom, Dad and the child's rig, and the animator controllers that move them."""
from materials import MOM_DRESSES
from scene import box, obj, rnd
from tutorial import child_prompts, heartbeat

SKIN = (0.96, 0.8, 0.66)


def part(name, c, s, color, shape="box", rot=None):
    return box(name, c, s, color, solid=False, shape=shape, rot=rot)


def rounded(name, c, s, color, shape="capsule", rot=None):
    """A piece `s` across as part() takes it, drawn round: a capsule or cylinder (2 units tall as
    built) is scaled to the same height, a sphere to the same size."""
    return part(name, c, (s[0], s[1] / 2, s[2]) if shape in ("capsule", "cylinder") else s, color, shape, rot)


# How far a face's eyes stand out: ahead of the face, or ahead of the frames of a pair of glasses
# (which would hide them otherwise).
EYES_BARE, EYES_GLASSES = 0.108, 0.124


def glasses(frame, y=0.155, size=(0.085, 0.075), bridge=True):
    """A pair of glasses: two frames behind the eyes' whites, so each shows as a rim round an eye,
    and the bridge between them."""
    out = [rounded("Glasses" + side, (x, y, EYES_GLASSES + 0.002), (size[0], size[1], 0.012), frame, "sphere")
           for side, x in (("L", -0.055), ("R", 0.055))]
    if bridge:
        out.append(part("Bridge", (0, y + 0.01, EYES_GLASSES + 0.012), (0.04, 0.012, 0.01), frame))
    return out


def curls(color, grow=0.0, name="Curl"):
    """Tight curls along the hairline, five small balls from temple to temple (`grow` makes each a
    shade larger, to cover another set)."""
    return [rounded("%s%d" % (name, i), (x, 0.25 - 0.012 * abs(i - 2), 0.078 - 0.018 * abs(i - 2) ** 1.5),
                    (0.075 + grow, 0.07 + grow, 0.07 + grow), color, "sphere")
            for i, x in enumerate((-0.1, -0.052, 0, 0.052, 0.1))]


def straw_hat(straw=(0.8, 0.7, 0.4), band=(0.35, 0.45, 0.25)):
    """A gardener's straw hat: a round crown with a band, on a wide brim."""
    return [rounded("Hat", (0, 0.3, -0.01), (0.27, 0.12, 0.27), straw, "cylinder"),
            rounded("HatBand", (0, 0.265, -0.01), (0.275, 0.03, 0.275), band, "cylinder"),
            rounded("HatBrim", (0, 0.25, -0.01), (0.46, 0.015, 0.46), straw, "cylinder")]


def bow_tie(color):
    return [rounded("Bow" + side, (x, -0.07, 0.11), (0.06, 0.045, 0.03), color, "sphere")
            for side, x in (("L", -0.028), ("R", 0.028))]


def bald(color):
    """A bald crown with a fringe of hair round the back and over the ears."""
    return [rounded("HairBack", (0, 0.13, -0.085), (0.26, 0.13, 0.12), color, "sphere"),
            rounded("HairSideL", (-0.125, 0.15, -0.02), (0.05, 0.09, 0.13), color, "sphere"),
            rounded("HairSideR", (0.125, 0.15, -0.02), (0.05, 0.09, 0.13), color, "sphere")]


def adult(name, head_tag, look):
    """A box-person: bones named for the procedural poses (Body, Head, arms, legs), each a pivot at
    its joint with the drawn pieces below it, plus the eye point and the sight volume."""
    h = look["height"]          # overall scale
    hip = 0.95 * h
    shirt, legs_c, hair, shoes = look["shirt"], look["legs"], look["hair"], (0.15, 0.12, 0.1)
    # Round shapes: a capsule body and limbs, an egg of a head under a cap of hair, eyes with
    # whites, so that the adults read as people rather than boxes.
    torso = [rounded("Torso", (0, 0.33 * h, 0), (look["width"], 0.66 * h, 0.27), shirt)]
    if look.get("skirt"):
        torso.append(rounded("Skirt", (0, -0.08 * h, 0), (look["width"] + 0.1, 0.36 * h, 0.34), look["skirt"],
                             "cylinder"))
    if look.get("belt"):
        torso.append(rounded("Belt", (0, 0.04 * h, 0), (look["width"] + 0.03, 0.05, 0.29), look["belt"], "cylinder"))
    torso.append(rounded("Collar", (0, 0.66 * h, 0.0), (0.13, 0.12, 0.13), look.get("collar", SKIN), "cylinder"))
    eye_white = (0.97, 0.97, 0.95)
    eyes = EYES_GLASSES if any(p["name"].startswith("Glasses") for p in look["head_extra"]) else EYES_BARE
    head = [
        rounded("Face", (0, 0.13, 0), (0.27, 0.32, 0.27), SKIN, "sphere")] + ([] if look.get("bald") else [
        rounded("Hair", (0, 0.2, -0.025), (0.29, 0.25, 0.29), hair, "sphere")]) + [
        rounded("EyeWhiteL", (-0.055, 0.155, eyes), (0.06, 0.055, 0.04), eye_white, "sphere"),
        rounded("EyeWhiteR", (0.055, 0.155, eyes), (0.06, 0.055, 0.04), eye_white, "sphere"),
        rounded("EyeL", (-0.055, 0.153, eyes + 0.018), (0.03, 0.032, 0.012), (0.12, 0.09, 0.07), "sphere"),
        rounded("EyeR", (0.055, 0.153, eyes + 0.018), (0.03, 0.032, 0.012), (0.12, 0.09, 0.07), "sphere"),
        rounded("BrowL", (-0.055, 0.195, 0.115), (0.06, 0.014, 0.02), hair, "capsule"),
        rounded("BrowR", (0.055, 0.195, 0.115), (0.06, 0.014, 0.02), hair, "capsule"),
        rounded("Mouth", (0, 0.055, 0.118), (0.08, 0.022, 0.02), look.get("lips", (0.7, 0.3, 0.3)), "sphere"),
        rounded("Nose", (0, 0.11, 0.135), (0.04, 0.05, 0.045), (0.93, 0.74, 0.6), "sphere"),
        rounded("EarL", (-0.135, 0.13, 0), (0.03, 0.07, 0.05), SKIN, "sphere"),
        rounded("EarR", (0.135, 0.13, 0), (0.03, 0.07, 0.05), SKIN, "sphere"),
        obj("EyePoint", (0, 0.16, 0.15)),
    ]
    head += look["head_extra"]
    arm_len = 0.62 * h

    def arm(side, x):
        return obj(side + "Arm", (x, 0.6 * h, 0), children=[
            rounded("Sleeve", (0, -0.15 * h, 0), (0.14, 0.34 * h, 0.14), look.get("sleeve", shirt)),
            rounded("Forearm", (0, -0.42 * h, 0), (0.1, 0.3 * h, 0.1), SKIN if look.get("bare_arms") else shirt),
            part("Hand", (0, -arm_len + 0.02, 0), (0.1, 0.1, 0.1), SKIN, shape="sphere")])

    def leg(side, x):
        return obj(side + "Leg", (x, hip, 0), children=[
            rounded("Thigh", (0, -0.45 * hip, 0), (0.17, 0.92 * hip, 0.18), legs_c),
            rounded("Shoe", (0, -hip + 0.05, 0.05), (0.16, 0.11, 0.3), shoes, "sphere")])

    model = obj("Model", children=[
        obj("Body", (0, hip, 0), children=torso + [
            obj("Head", (0, 0.68 * h, 0), tag=head_tag, children=head),
            arm("Left", -(look["width"] / 2 + 0.08)), arm("Right", look["width"] / 2 + 0.08)]),
        leg("Left", -0.11), leg("Right", 0.11)] + look.get("model_extra", []) + [
        # The sight volume turns with the model: ahead while walking, the waypoint's way while there.
        obj("Sight", (0, 1.5, 0), comps=[
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 0, 4.5], "size": [5, 2.2, 9]},
            {"type": "LineOfSight", "isMom": head_tag == "MomHead", "pointForRaycast": "Model/Body/Head/EyePoint",
             "alertComp": "Relay"}])])
    return {"name": name, "tag": "Enemy", "components": [
        # the agent turns the adult the way it walks; the model's own turn gives a waypoint's facing
        {"type": "NavMeshAgent", "speed": 1.5, "acceleration": 20, "angularSpeed": 360, "stoppingDistance": 0.1},
        {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8},
        {"type": "Animator", "controller": look.get("animator", "Adult"), "model": "Model"},
        {"type": "AudioSource", "spatialBlend": 1, "maxDistance": 15, "group": "Voice"},
        {"type": "NeighbourController", "bossDialogue": "", "myLineOfSight": "Model/Sight", "alert": "Relay"},
        {"type": "WayPointMovement", "Obj": "Model"},
        {"type": "EnemyAnimationController", "animatorController": "", "Neighbor": "", "Obj": "Model",
         "alerComp": "Relay", **look.get("animation_fields", {})},
        {"type": look.get("events", name + "AnimEvents"), "myFootStep": "Footsteps", **look.get("event_fields", {})},
        {"type": "SituationSounds", "mAudioSource": "Reactions", **REACTION_LINES[name]},
        {"type": "RandomSounds", "duringPatroling": MUTTERS[name]}] + look.get("root_extra", []),
        "children": [model, obj("Relay", tag="alert", comps=[
            # the shout as the adult sets off after the child
            spatial(CHASE_SHOUT[name], "Voice"),
            {"type": "AlertComponent", "NController": "", "footSteps": "Footsteps", "chaseSound": "Relay",
             "detectionSound": "Relay/DetectionCue"}],
            children=[obj("DetectionCue", active=False, comps=[
                {"type": "AudioSource", "clip": "alert_sting", "playOnEnable": True, "group": "Effects"}])]),
            obj("Footsteps", comps=[spatial(FOOTSTEP[name], "Effects", volume=0.7, max_distance=12)]),
            obj("Reactions", (0, 1.6, 0), comps=[spatial("", "Voice")]),
            # Once the chase is on: the child gasps as the adult comes into view close by, and its
            # running steps thunder nearer.
            obj("Senses", (0, 1.5, 0), children=[
                obj("Gasp", comps=[{"type": "AudioSource", "clip": "child_gasp", "group": "Effects"},
                                   {"type": "DetectionSound", "enemyDetection": "Senses/Gasp"}]),
                obj("Running", comps=[spatial("running", "Effects"),
                                      {"type": "NeighborChase", "enemyChase": "Senses/Running"}])])]}


# Each adult's voice and steps.
FOOTSTEP = {"Mom": "footstep_2", "Dad": "footstep_wood", "Neighbor": "footstep_2", "Owner": "footstep_2",
            "Soldier": "footstep_wood"}
CHASE_SHOUT = {"Mom": "voice_chase_mom", "Dad": "voice_chase_dad", "Neighbor": "lady_chase",
               "Owner": "voice_chase_owner", "Soldier": "voice_chase_soldier"}
MUTTERS = {"Mom": ["voice_mom_mutter_1", "voice_mom_mutter_2", "voice_mom_mutter_3"],
           "Dad": ["voice_mutter_1", "voice_mutter_2", "voice_mutter_3"],
           "Neighbor": ["lady_mutter_1", "lady_mutter_2", "lady_mutter_3"],
           "Owner": ["voice_owner_mutter_1", "voice_owner_mutter_2", "voice_owner_mutter_3"],
           "Soldier": ["voice_soldier_mutter_1", "voice_soldier_mutter_2", "voice_soldier_mutter_3"]}
_TRAPS = {"shoutBeforeLeave": "voice_shout_before_leave", "shoutInFear": "voice_shout_in_fear",
          "snoring": "snoring", "animalTrap": "animal_trap", "animalTrapAfter": "voice_animal_trap_after",
          "mouseTrap": "mouse_trap", "mouseTrapAfter": "voice_mouse_trap_after"}
REACTION_LINES = {"Mom": dict(_TRAPS, pinReaction="lady_pin", ladyScreem="lady_scream"),
                  "Dad": dict(_TRAPS, pinReaction="voice_pin_reaction", ladyScreem="scream"),
                  "Neighbor": dict(_TRAPS, pinReaction="lady_pin", ladyScreem="lady_scream",
                                   shoutBeforeLeave="lady_shout_before_leave", shoutInFear="lady_shout_in_fear",
                                   animalTrapAfter="lady_animal_trap_after", mouseTrapAfter="lady_mouse_trap_after"),
                  "Owner": dict(_TRAPS, pinReaction="lady_pin", ladyScreem="lady_scream",
                                shoutInFear="voice_owner_shout"),
                  "Soldier": dict(_TRAPS, pinReaction="voice_pin_reaction", ladyScreem="scream")}
# The reaction states that say their line, and when in the state's round.
REACTION_EVENTS = {"PinReaction": [(0.05, "playPinReaction")], "ShoutInFear": [(0.05, "ShoutInFear")],
                   "ShoutBeforeLeave": [(0.05, "ShoutBeforeleave")], "Screaming": [(0.05, "LadyScreem")],
                   "AnimalTrap": [(0.0, "AnimalTrap"), (0.35, "AnimalTrapAfter")],
                   "FingerTrapped": [(0.0, "MouseTrap"), (0.3, "MouseTrapAfter")],
                   "DozingInChair": [(0.2, "Snoring")]}


def spatial(clip, group, volume=1.0, max_distance=15):
    source = {"type": "AudioSource", "spatialBlend": 1, "maxDistance": max_distance, "group": group}
    if clip:
        source["clip"] = clip
    if volume != 1.0:
        source["volume"] = volume
    return source


def mom():
    return adult("Mom", "MomHead", {
        "height": 0.95, "width": 0.36, "shirt": (0.85, 0.3, 0.4), "skirt": (0.62, 0.18, 0.3),
        "legs": (0.93, 0.78, 0.66), "hair": (0.55, 0.3, 0.12), "bare_arms": True, "collar": (0.95, 0.9, 0.9),
        "lips": (0.85, 0.2, 0.3),
        # a dress of a different pattern each level
        "event_fields": {"myMaterial": "Model/Body/Torso", "myTextures": sorted(MOM_DRESSES)},
        # long hair: a ponytail down her back, a fringe over the brow, locks over the ears
        "head_extra": [rounded("Ponytail", (0, 0.05, -0.16), (0.13, 0.36, 0.11), (0.55, 0.3, 0.12)),
                       # a side-swept fringe: a long lock from her parting, a short one over the other brow
                       rounded("Fringe", (-0.035, 0.228, 0.1), (0.18, 0.07, 0.06), (0.55, 0.3, 0.12), "sphere",
                               rot=(0, 0, -12)),
                       rounded("FringeShort", (0.07, 0.238, 0.094), (0.1, 0.05, 0.05), (0.55, 0.3, 0.12), "sphere",
                               rot=(0, 0, 20)),
                       rounded("LockL", (-0.13, 0.1, -0.02), (0.06, 0.24, 0.16), (0.55, 0.3, 0.12)),
                       rounded("LockR", (0.13, 0.1, -0.02), (0.06, 0.24, 0.16), (0.55, 0.3, 0.12)),
                       part("EarringL", (-0.14, 0.08, 0), (0.03, 0.03, 0.03), (0.95, 0.85, 0.3), "sphere"),
                       part("EarringR", (0.14, 0.08, 0), (0.03, 0.03, 0.03), (0.95, 0.85, 0.3), "sphere")]})


def dad():
    return adult("Dad", "DadHead", {
        "height": 1.03, "width": 0.44, "shirt": (0.3, 0.5, 0.72), "legs": (0.22, 0.25, 0.32),
        "hair": (0.2, 0.15, 0.1), "belt": (0.25, 0.16, 0.1), "sleeve": (0.26, 0.45, 0.66),
        # short hair, a moustache and round glasses
        "head_extra": [rounded("Moustache", (0, 0.083, 0.125), (0.12, 0.035, 0.03), (0.2, 0.15, 0.1)),
                       *glasses((0.2, 0.2, 0.22))]})


def owner():
    """The mystery house's owner: tall and thin in a long dark dress, grey hair in a bun, and a
    pair of narrow plum-framed spectacles over a pinched face."""
    grey = (0.62, 0.62, 0.64)
    return adult("Owner", "MomHead", {
        "height": 1.0, "width": 0.34, "shirt": (0.22, 0.16, 0.28), "skirt": (0.16, 0.11, 0.2),
        "legs": (0.2, 0.18, 0.2), "hair": grey, "collar": (0.85, 0.82, 0.78), "lips": (0.45, 0.15, 0.2),
        "sleeve": (0.2, 0.14, 0.26), "events": "MomAnimEvents",
        "head_extra": [rounded("Bun", (0, 0.27, -0.1), (0.15, 0.13, 0.15), grey, "sphere"),
                       *glasses((0.45, 0.1, 0.2), size=(0.08, 0.062)),
                       part("Brooch", (0, -0.06, 0.13), (0.04, 0.04, 0.02), (0.8, 0.1, 0.15), "sphere")]})


def soldier():
    """The basement's guard: broad, in camouflage green with a helmet, boots and a rifle slung on
    his back."""
    olive, dark = (0.33, 0.38, 0.22), (0.2, 0.22, 0.14)
    return adult("Soldier", "DadHead", {
        "height": 1.06, "width": 0.48, "shirt": olive, "legs": dark, "hair": (0.15, 0.12, 0.08),
        "belt": (0.12, 0.1, 0.08), "sleeve": (0.3, 0.35, 0.2), "events": "DadAnimEvents",
        "head_extra": [rounded("Helmet", (0, 0.24, -0.01), (0.33, 0.17, 0.33), dark, "sphere"),
                       rounded("HelmetRim", (0, 0.2, 0), (0.36, 0.03, 0.36), dark, "cylinder"),
                       rounded("Stubble", (0, 0.045, 0.098), (0.15, 0.07, 0.04), (0.72, 0.58, 0.48), "sphere"),
                       part("Rifle", (0.12, -0.45, -0.2), (0.06, 0.7, 0.06), (0.1, 0.1, 0.1)),
                       part("RifleStock", (0.12, -0.78, -0.2), (0.08, 0.18, 0.1), (0.35, 0.22, 0.12))]})


# The layer of her hip bone's collider: a pin's volume on a seat listens to it alone, so her body
# around it does not set the pin off first.
PELVIS_LAYER = 9


def dyed_hair():
    """Her hair after the dye in her tea has taken: bright pink over the grey (each piece a shade
    larger than the one it covers), hidden until the prank shows it."""
    pink = (0.95, 0.25, 0.6)
    return obj("DyedHair", active=False, children=[
        rounded("Hair", (0, 0.2, -0.025), (0.3, 0.26, 0.3), pink, "sphere"),
        rounded("Bun", (0, 0.25, -0.13), (0.16, 0.14, 0.14), pink, "sphere"),
        *curls(pink, grow=0.008),
        rounded("BrowL", (-0.055, 0.195, 0.117), (0.062, 0.016, 0.02), pink, "capsule"),
        rounded("BrowR", (0.055, 0.195, 0.117), (0.062, 0.016, 0.02), pink, "capsule")])


def bramble():
    """Mrs. Bramble, the neighbour lady: grey hair in a bun, round glasses, a lilac cardigan over a
    long skirt, pearls. The spawner places her in Mom's slot (her head carries Mom's tag, which the
    sight's caught shot looks for); "LadyPelvis" is her hip bone's collider, which a pin on a seat
    tells from the rest of her."""
    grey, lilac, gold = (0.78, 0.78, 0.8), (0.62, 0.45, 0.7), (0.8, 0.66, 0.28)
    return adult("Neighbor", "MomHead", {
        "height": 0.93, "width": 0.4, "shirt": lilac, "sleeve": (0.56, 0.4, 0.64), "skirt": (0.3, 0.33, 0.45),
        "legs": (0.88, 0.74, 0.64), "hair": grey, "collar": (0.96, 0.94, 0.9), "lips": (0.75, 0.35, 0.4),
        "animator": "Lady", "events": "MomAnimEvents",
        "head_extra": [rounded("Bun", (0, 0.25, -0.13), (0.15, 0.13, 0.13), grey, "sphere"),
                       *curls(grey), *glasses(gold),
                       part("Pearls", (0, -0.06, 0.02), (0.17, 0.03, 0.15), (0.97, 0.95, 0.9), "cylinder"),
                       dyed_hair()],
        "animation_fields": {"dyedHair": "Model/Body/Head/DyedHair"},
        "model_extra": [dict(obj("LadyPelvis", (0, 0.85, 0), comps=[
            {"type": "SphereCollider", "radius": 0.18, "isKinematic": True}]), layer=PELVIS_LAYER)],
        # her level-3 round (the shed key) keeps its order
        "root_extra": [{"type": "DisableRandomMovement"}]})


# Each adult state and the pose that shows it, in the order of the state numbers.
ADULT_STATES = [
    ("IDLE", "idle", 2), ("Walk", "walk", 1.1), ("Run", "run", 0.6), ("Work", "washDishes", 1.5),
    ("Attack", "attack", 0.8), ("Sit", "sit", 3), ("InstrcutionTokid", "yell", 1.5), ("GetThingsFromFridge", "reach", 2),
    ("PinReaction", "hop", 0.8), ("GetInCar", "crouch", 1.5), ("Sleep", "lieDown", 4), ("RunningUp", "run", 0.6),
    ("RunningDown", "run", 0.6), ("ShoutInFear", "yell", 1.2), ("ShoutBeforeLeave", "yell", 1.5),
    ("WalkingUp", "walk", 1.1), ("WalkingDown", "walk", 1.1), ("StormAround", "stomp", 1.0),
    ("BreakingThings", "attack", 0.8), ("DishWashing", "washDishes", 1.2), ("AnimalTrap", "hop", 0.7),
    ("PutKeyUnderMat", "crouch", 2), ("DozingInChair", "doze", 4), ("FingerTrapped", "hop", 0.6),
    ("PickingChocolate", "reach", 1.5), ("Cooking", "cook", 1.2), ("Dusting", "dust", 1.2), ("Crying", "cry", 1.5),
    ("VampireSlip", "slip", 1.2), ("ThornReaction", "hop", 0.6), ("BurnReaction", "hop", 0.5),
    ("StandingReaction", "idle", 1.5), ("Screaming", "yell", 1.0), ("LevelEndYelling", "yell", 1.2),
]


def adult_animator(pace=1.0):
    """The adults' states; `pace` stretches the walks (an older lady takes her time)."""
    states = []
    for name, pose, duration in ADULT_STATES:
        if pose in ("walk", "run"):
            duration = round(duration * pace, 3)
        s = {"name": name, "pose": pose, "duration": duration, "loop": name not in ("VampireSlip",)}
        if pose in ("walk", "run"):
            s["events"] = [{"time": round(duration * 0.25, 3), "op": "playFootSound"},
                           {"time": round(duration * 0.75, 3), "op": "playFootSound"}]
        if name in REACTION_EVENTS:
            s["events"] = [{"time": t, "op": op} for t, op in REACTION_EVENTS[name]]
        states.append(s)
    any_state = [{"to": name, "conditions": [{"param": "State", "mode": "equals", "value": i}], "fade": 0.25}
                 for i, (name, _, _) in enumerate(ADULT_STATES)]
    return {"parameters": [{"name": "State", "type": "int"}], "defaultState": "IDLE", "states": states,
            "anyState": any_state}


def head_bob_animator():
    return {"parameters": [{"name": "Sprint", "type": "bool"}],
            "states": [{"name": "Walk", "pose": "idle", "duration": 0.6, "loop": True},
                       {"name": "Run", "pose": "idle", "duration": 0.4, "loop": True,
                        "transitions": [{"to": "Walk", "conditions": [{"param": "Sprint", "mode": "false"}]}]}],
            "anyState": [{"to": "Run", "conditions": [{"param": "Sprint", "mode": "true"}]}]}


def child_rig(start):
    """The child: capsule mover, locomotion on the HUD joystick, look drags, and the camera rig."""
    return obj("Player", start, tag="Player", comps=[
        {"type": "CharacterMover", "center": [0, 0.6, 0], "radius": 0.25, "height": 1.2},
        {"type": "Controller3DExample", "movementSpeed": 3, "MovementJoystick": "Canvas/HUD/Joystick",
         "mainCamera": "Player/PlayerCam"},
        {"type": "MouseLook2", "axes": "MouseX"},
        {"type": "HeadBobbing", "bobbingFreq": 1.6, "bobbingRatio": 0.03},
        {"type": "AudioSource", "clip": "footstep_1", "loop": True, "volume": 0.5},
        dict({"type": "PlayerController", "Hud": "Canvas/HUD", "playerCamObject": "Player/PlayerCam"},
             **child_prompts())],
        children=[
            obj("Cocoon"), heartbeat(),
            # Labels the furniture doors and drawers within reach with numbers typed to open them.
            obj("DoorDetector", (0, 1.0, 1.4), scale=(3.0, 2.2, 3.4), comps=[
                {"type": "BoxCollider", "isTrigger": True},
                {"type": "h002_openDoor_S", "keyNumberP": "Player/DoorDetector/KeyNumber"}],
                children=[obj("KeyNumber", active=False, comps=[
                    {"type": "KeyNumberLabel", "screenLabel": "Canvas/HUD/KeyNumber"}, {"type": "h002_findCam"}])]),
            # A small trigger volume at the child's middle: it notices the hiding spots it stands in.
            obj("HidePos", (0, 0.5, 0), tag="hidePos", comps=[
                {"type": "BoxCollider", "isTrigger": True, "size": [0.3, 0.3, 0.3]},
                {"type": "PlayerCheck", "hideBtn": "Canvas/HUD/Items/HideButton", "hidePos": "Player/HidePos"}]),
            obj("PlayerCam", (0, 1.1, 0), tag="PlayerCam", comps=[
                {"type": "BoxCollider", "isTrigger": True, "size": [0.3, 0.3, 0.3]},
                {"type": "Animator", "controller": "HeadBob"}],
                children=[obj("Main Camera", tag="MainCamera", comps=[
                    {"type": "Camera", "fieldOfView": 65, "nearClipPlane": 0.05, "farClipPlane": 200,
                     "backgroundColor": [0.56, 0.74, 0.92, 1]},
                    {"type": "MouseLook2", "axes": "MouseY"},
                    {"type": "AudioListener"}],
                    # where a toy the child plays with is held, in view
                    children=[obj("HoldPoint", (0, -0.2, 0.42))])])])
