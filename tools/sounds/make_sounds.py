#!/usr/bin/env python3
"""Makes the game's sounds from tools/sounds/list.json into assets/audio/ (22050 Hz mono 16-bit WAV;
a sound of OGG_FROM bytes or more ships as Ogg Vorbis instead, encoded by oggenc).

    python3 tools/sounds/make_sounds.py            # every sound of the list
    python3 tools/sounds/make_sounds.py door_open  # only the named ones

Effects and music are synthesised here (standard library only, seeded, so a run gives the same files).
Voice lines are spoken by espeak-ng; when it (or oggenc, Debian's "vorbis-tools") is missing and
the script runs as root it installs it with apt-get, otherwise it says how to. The generated files are
committed, so building or playing the game needs none of this.
"""
import json
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
import zlib

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(REPO, "assets", "audio")
TAU = 2 * math.pi


class BadList(Exception):
    pass


# ---------------------------------------------------------------------------------------------
# Building blocks: float buffers in -1..1, added into at a time offset.

def buffer(seconds):
    return [0.0] * max(1, int(seconds * RATE))


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def osc(phase, shape):
    x = phase % 1.0
    if shape == "sine":
        return math.sin(TAU * x)
    if shape == "saw":
        return 2 * x - 1
    if shape == "square":
        return 1.0 if x < 0.5 else -1.0
    return 4 * abs(x - 0.5) - 1  # triangle


def tone(buf, start, seconds, freq, amp=0.5, shape="sine", attack=0.005, decay=None, release=0.05,
         vibrato=0.0, glide=None, wrap=False):
    """Adds one note. freq may glide linearly to `glide`; decay gives an exponential fall (seconds)."""
    n = int(seconds * RATE)
    s0 = int(start * RATE)
    phase = 0.0
    size = len(buf)
    for i in range(n):
        t = i / RATE
        f = freq if glide is None else freq + (glide - freq) * (i / n)
        if vibrato:
            f *= 1 + vibrato * math.sin(TAU * 5.5 * t)
        phase += f / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            env *= math.exp(-t / decay)
        tail = (n - i) / RATE
        if tail < release:
            env *= tail / release
        j = s0 + i
        if wrap:
            j %= size
        elif j >= size:
            break
        buf[j] += amp * env * osc(phase, shape)


def noise(buf, start, seconds, rng, amp=0.5, lowpass=None, highpass=None, attack=0.002, decay=None,
          swell=False, sweep=None, wrap=False):
    """Adds filtered noise. lowpass/highpass in Hz (one-pole); sweep=(from, to) moves the low-pass."""
    n = int(seconds * RATE)
    s0 = int(start * RATE)
    lp = hp_prev_in = hp_out = 0.0
    size = len(buf)
    for i in range(n):
        t = i / RATE
        x = rng.uniform(-1, 1)
        cut = lowpass
        if sweep:
            cut = sweep[0] + (sweep[1] - sweep[0]) * (i / n)
        if cut:
            a = 1 - math.exp(-TAU * cut / RATE)
            lp += a * (x - lp)
            x = lp
        if highpass:
            a = 1 / (1 + TAU * highpass / RATE)
            hp_out = a * (hp_out + x - hp_prev_in)
            hp_prev_in = x
            x = hp_out
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            env *= math.exp(-t / decay)
        if swell:
            env *= math.sin(math.pi * i / n) ** 2
        j = s0 + i
        if wrap:
            j %= size
        elif j >= size:
            break
        buf[j] += amp * env * x


def normalise(buf, peak=0.85):
    top = max(1e-9, max(abs(x) for x in buf))
    g = peak / top
    return [x * g for x in buf]


def fade_edges(buf, seconds=0.004):
    n = min(len(buf) // 2, int(seconds * RATE))
    for i in range(n):
        buf[i] *= i / n
        buf[-1 - i] *= i / n
    return buf


# ---------------------------------------------------------------------------------------------
# Generators: name -> function(params, rng) -> buffer

def gen_footstep(p, rng):
    pitch = p.get("pitch", 1.0)
    buf = buffer(0.22)
    noise(buf, 0, 0.16, rng, amp=0.8, lowpass=900 * pitch, decay=0.03)
    tone(buf, 0, 0.12, 90 * pitch, amp=0.6 * p.get("knock", 1.0), decay=0.03, glide=60 * pitch)
    noise(buf, 0.035, 0.06, rng, amp=0.25, lowpass=2500 * pitch, decay=0.015)  # heel then toe
    return fade_edges(normalise(buf, 0.7))


def gen_steps(p, rng):
    seconds, interval = p["seconds"], p["interval"]
    buf = buffer(seconds)
    k = 0
    while k * interval < seconds - 1e-6:
        step = gen_footstep({"pitch": 1.0 + rng.uniform(-0.08, 0.08)}, rng)
        s0 = int(k * interval * RATE)
        for i, x in enumerate(step):
            buf[(s0 + i) % len(buf)] += x * 0.8
        k += 1
    return normalise(buf, 0.7)


def gen_creak(p, rng):
    seconds = p["seconds"]
    buf = buffer(seconds + 0.3)
    # A creak is a train of tiny stick-slip clicks whose rate glides: render it as pulses.
    f0, f1 = p["from"], p["to"]
    t, metal = 0.0, p.get("metal", 0.0)
    while t < seconds:
        f = f0 + (f1 - f0) * (t / seconds) * (1 + 0.15 * math.sin(TAU * 3 * t))
        amp = 0.8 * math.sin(math.pi * t / seconds) ** 0.5
        tone(buf, t, 0.012, 900 + 600 * metal, amp=amp, decay=0.004, shape="tri")
        t += 1.0 / max(20.0, f) * rng.uniform(0.8, 1.2)
    if metal:
        tone(buf, 0, seconds, f0 * 2, amp=0.12 * metal, shape="saw", glide=f1 * 2, vibrato=0.01, release=0.2)
    latch_at = 0.0 if p.get("latch") == "start" else seconds - 0.02
    noise(buf, latch_at, 0.05, rng, amp=0.25, highpass=1500, decay=0.01)
    tone(buf, latch_at, 0.05, 1400, amp=0.12, decay=0.01, shape="square")
    if p.get("slam"):
        noise(buf, seconds - 0.02, 0.3, rng, amp=p["slam"], lowpass=400, decay=0.07)
        tone(buf, seconds - 0.02, 0.25, 70, amp=0.7 * p["slam"], decay=0.06)
    return fade_edges(normalise(buf))


def gen_rattle(p, rng):
    buf = buffer(p["seconds"] + 0.1)
    for k in range(p["hits"]):
        t = k * p["seconds"] / p["hits"] + rng.uniform(0, 0.02)
        noise(buf, t, 0.06, rng, amp=0.7, lowpass=3000, highpass=300, decay=0.012)
        tone(buf, t, 0.05, rng.uniform(500, 700), amp=0.35, decay=0.012, shape="square")
    return fade_edges(normalise(buf))


def gen_unlock(p, rng):
    buf = buffer(0.7)
    for k in range(4):  # the key going in
        noise(buf, 0.03 + k * 0.05, 0.03, rng, amp=0.3, highpass=2500, decay=0.008)
    tone(buf, 0.35, 0.1, 2200, amp=0.3, decay=0.02)  # bolt turning
    noise(buf, 0.35, 0.08, rng, amp=0.6, lowpass=2500, decay=0.02)
    noise(buf, 0.5, 0.1, rng, amp=0.8, lowpass=1200, decay=0.02)  # clack
    tone(buf, 0.5, 0.1, 300, amp=0.4, decay=0.02, shape="square")
    return fade_edges(normalise(buf))


def gen_whoosh(p, rng):
    seconds = p["seconds"]
    buf = buffer(seconds)
    sweep = (300, 3500) if p.get("rise") else (3500, 300)
    noise(buf, 0, seconds, rng, amp=0.9, sweep=sweep, swell=True)
    noise(buf, 0, seconds, rng, amp=0.4, lowpass=250, swell=True)  # cloth rustle underneath
    return fade_edges(normalise(buf, 0.75))


def gen_chime(p, rng):
    step = p["step"]
    notes = p["notes"]
    buf = buffer(step * len(notes) + 0.5)
    for k, n in enumerate(notes):
        tone(buf, k * step, 0.5, midi(n), amp=0.4, decay=0.15)
        tone(buf, k * step, 0.3, midi(n) * 2, amp=0.15, decay=0.08)
    return fade_edges(normalise(buf))


def gen_zap(p, rng):
    seconds = p["seconds"]
    buf = buffer(seconds)
    n = len(buf)
    phase, lp = 0.0, 0.0
    for i in range(n):
        t = i / RATE
        f = 120 + 80 * math.sin(TAU * 37 * t) + rng.uniform(-30, 30)
        phase += f / RATE
        crackle = rng.uniform(-1, 1) if rng.random() < 0.3 else 0.0
        env = min(1.0, t / 0.01) * (1 - t / seconds) ** 0.7
        x = 0.6 * osc(phase, "saw") + 0.5 * crackle
        lp += 0.5 * (x - lp)
        buf[i] = env * lp
    return fade_edges(normalise(buf))


def gen_beeps(p, rng):
    on, off, count = p["on"], p["off"], p["count"]
    buf = buffer(count * (on + off) + 0.05)
    for k in range(count):
        tone(buf, k * (on + off), on, p["freq"], amp=0.5, shape="square", release=0.01)
    return fade_edges(normalise(buf, 0.6))


def voiced(buf, start, seconds, pitch, formants, rng, breath=0.3, attack=0.05, release=0.3):
    """A voice-like sound: a sawtooth at pitch(u) Hz (u runs 0..1 over the sound) with a little
    breath noise, through two-pole resonators at the formant frequencies."""
    phase = 0.0
    bands = [[0.0, 0.0, f] for f in formants]
    first = int(start * RATE)
    for i in range(min(int(seconds * RATE), len(buf) - first)):
        t = i / RATE
        f = pitch(t / seconds) * (1 + 0.025 * math.sin(TAU * 6.5 * t) + rng.uniform(-0.004, 0.004))
        phase += f / RATE
        x = osc(phase, "saw") + breath * rng.uniform(-1, 1)
        y = 0.0
        for b in bands:
            r = 0.97
            c = 2 * r * math.cos(TAU * b[2] / RATE)
            out = x + c * b[0] - r * r * b[1]
            b[1], b[0] = b[0], out
            y += out
        env = min(1.0, t / attack) * min(1.0, (seconds - t) / release)
        buf[first + i] += y * env


def gen_scream(p, rng):
    seconds = p["seconds"]
    buf = buffer(seconds)
    # An "aah", pitch up then falling.
    voiced(buf, 0, seconds, lambda u: 600 + 500 * math.sin(math.pi * min(1.0, u * 1.6)) - 250 * u,
           (850, 1250, 2900), rng)
    return fade_edges(normalise(buf))


def gen_bark(p, rng):
    """A small dog's happy barks: short "woof"s falling in pitch."""
    gap = 0.22
    buf = buffer(gap * p["barks"] + 0.15)
    for k in range(p["barks"]):
        top = p["pitch"] * rng.uniform(0.95, 1.08)
        voiced(buf, k * gap, 0.14, lambda u, top=top: top * (1.25 - 0.6 * u), (550, 1400), rng, breath=0.6,
               attack=0.008, release=0.08)
    return fade_edges(normalise(buf))


def gen_sting(p, rng):
    seconds = p["seconds"]
    buf = buffer(seconds)
    for k, n in enumerate(p["notes"]):
        tone(buf, 0.0, seconds, midi(n), amp=0.3, shape="saw", attack=0.01, decay=seconds / 2.5, vibrato=0.004)
        tone(buf, 0.0, seconds, midi(n) / 2, amp=0.2, shape="square", attack=0.01, decay=seconds / 3)
    noise(buf, 0, 0.15, rng, amp=0.5, lowpass=5000, decay=0.04)  # the hit
    return fade_edges(normalise(buf))


def gen_heartbeat(p, rng):
    beat = 60.0 / p["bpm"]
    buf = buffer(beat * p["beats"])
    for k in range(p["beats"]):
        for offset, amp in ((0.0, 1.0), (0.18, 0.7)):  # lub, dub
            tone(buf, k * beat + offset, 0.15, 55, amp=amp, decay=0.04, glide=40, wrap=True)
            noise(buf, k * beat + offset, 0.08, rng, amp=0.2 * amp, lowpass=150, decay=0.03, wrap=True)
    return normalise(buf, 0.8)


def gen_click(p, rng):
    buf = buffer(0.06)
    noise(buf, 0, 0.03, rng, amp=0.6, highpass=2000, decay=0.004)
    tone(buf, 0, 0.04, 1800, amp=0.5, decay=0.006, shape="square")
    return fade_edges(normalise(buf, 0.6))


def gen_jingle(p, rng):
    notes, durations = p["notes"], p["durations"]
    shape = p.get("wave", "square")
    buf = buffer(sum(durations) + 0.4)
    t = 0.0
    for n, d in zip(notes, durations):
        f = midi(n)
        bend = f * 2 ** (p["bend"] / 12) if p.get("bend") and d == durations[-1] else None
        tone(buf, t, d + 0.15, f, amp=0.35, shape=shape, decay=max(0.1, d), glide=bend, vibrato=0.006)
        tone(buf, t, d + 0.15, f / 2, amp=0.2, shape="tri", decay=max(0.1, d))
        t += d
    return fade_edges(normalise(buf))


def gen_groan(p, rng):
    seconds = p["seconds"]
    buf = buffer(seconds)
    tone(buf, 0, seconds, 75, amp=0.5, shape="saw", attack=0.3, release=0.6, glide=55, vibrato=0.03)
    tone(buf, 0, seconds, 112, amp=0.25, shape="tri", attack=0.4, release=0.6, glide=80, vibrato=0.04)
    noise(buf, 0, seconds, rng, amp=0.5, lowpass=300, swell=True)
    return fade_edges(normalise(buf))


def gen_snore(p, rng):
    seconds = p["seconds"]
    buf = buffer(seconds)
    breath = seconds / p["breaths"]
    for k in range(p["breaths"]):
        t0 = k * breath
        # In: a rattling low buzz; out: a soft whistle of air.
        n = int(breath * 0.45 * RATE)
        phase = 0.0
        for i in range(n):
            t = i / RATE
            phase += (38 + 6 * math.sin(TAU * 2 * t)) / RATE
            env = math.sin(math.pi * i / n) ** 2
            buf[int(t0 * RATE) + i] += 0.6 * env * (osc(phase, "saw") * 0.7 + rng.uniform(-0.3, 0.3))
        noise(buf, t0 + breath * 0.5, breath * 0.4, rng, amp=0.25, lowpass=900, swell=True)
    lp = 0.0
    for i in range(len(buf)):
        lp += 0.25 * (buf[i] - lp)
        buf[i] = lp
    return normalise(buf, 0.7)


# Music: short loops whose notes wrap around the end, so the loop is seamless.
MUSIC = {
    # bass notes per beat (None rests), chord roots per bar, melody (beat, note, beats) per 8 bars
    "house": {
        "bass": [45, None, 52, None, 45, 48, 47, 44],
        "chords": [[57, 60, 64], [53, 57, 60], [50, 53, 57], [52, 56, 59]],
        "lead": [(0, 76, 0.5), (1.5, 74, 0.5), (3, 72, 0.5), (4.5, 71, 1), (8, 69, 0.5), (9.5, 71, 0.5),
                 (11, 72, 0.5), (12.5, 68, 1.5), (16, 76, 0.5), (17.5, 77, 0.5), (19, 76, 0.5),
                 (20.5, 74, 1), (24, 72, 0.5), (25.5, 71, 0.5), (27, 69, 2)],
        "bass_shape": "tri", "lead_shape": "sine", "drums": "tiptoe",
    },
    "menu": {
        "bass": [48, 55, 52, 55, 53, 57, 55, 59],
        "chords": [[60, 64, 67], [65, 69, 72], [67, 71, 74], [60, 64, 67]],
        "lead": [(0, 72, 0.5), (0.5, 74, 0.5), (1, 76, 1), (2, 79, 1), (4, 77, 0.5), (4.5, 76, 0.5),
                 (5, 74, 1), (6, 72, 1), (8, 74, 1), (9, 76, 0.5), (9.5, 77, 0.5), (10, 79, 2),
                 (16, 84, 1), (17, 83, 0.5), (17.5, 81, 0.5), (18, 79, 2), (24, 76, 1), (25, 74, 1),
                 (26, 72, 2)],
        "bass_shape": "square", "lead_shape": "tri", "drums": "bounce",
    },
    "danger": {
        "bass": [40, 40, 41, 40, 40, 40, 43, 41],
        "chords": [[64, 67, 70], [64, 67, 70], [65, 68, 71], [63, 66, 70]],
        "lead": [(0, 76, 0.25), (0.5, 77, 0.25), (1, 76, 0.25), (1.5, 77, 0.25), (4, 79, 0.5),
                 (5, 77, 0.5), (6, 76, 1), (16, 82, 0.25), (16.5, 81, 0.25), (17, 82, 0.25),
                 (17.5, 81, 0.25), (20, 79, 0.5), (21, 77, 0.5), (22, 76, 1.5)],
        "bass_shape": "saw", "lead_shape": "square", "drums": "pulse",
    },
}


def gen_music(p, rng):
    style = MUSIC.get(p["style"])
    if style is None:
        raise BadList("style \"%s\" is not one of %s" % (p["style"], ", ".join(sorted(MUSIC))))
    beat = 60.0 / p["tempo"]
    bars = p["bars"]
    beats = bars * 4
    buf = buffer(beats * beat)
    for b in range(beats):  # bass, an eighth-note pulse of the pattern
        note = style["bass"][b % len(style["bass"])]
        if note is not None:
            tone(buf, b * beat, beat * 0.45, midi(note), amp=0.35, shape=style["bass_shape"], decay=beat * 0.4,
                 wrap=True)
    for bar in range(bars):  # pad chords, one per bar
        for n in style["chords"][bar % len(style["chords"])]:
            tone(buf, bar * 4 * beat, 4 * beat, midi(n), amp=0.06, shape="tri", attack=0.2, release=0.3,
                 vibrato=0.003, wrap=True)
    for repeat in range(max(1, bars // 8)):
        for start, n, length in style["lead"]:
            at = (repeat * 32 + start) * beat
            if at < beats * beat:
                tone(buf, at, length * beat, midi(n), amp=0.18, shape=style["lead_shape"], decay=length * beat,
                     vibrato=0.005, wrap=True)
    for b in range(beats * 2):  # percussion on eighths
        t = b * beat / 2
        kind = style["drums"]
        if kind == "tiptoe" and b % 2 == 1:
            noise(buf, t, 0.04, rng, amp=0.12, highpass=5000, decay=0.01, wrap=True)
        elif kind == "bounce":
            if b % 4 == 0:
                tone(buf, t, 0.15, 60, amp=0.5, decay=0.05, glide=40, wrap=True)
            if b % 4 == 2:
                noise(buf, t, 0.12, rng, amp=0.25, highpass=1500, decay=0.04, wrap=True)
            noise(buf, t, 0.03, rng, amp=0.06, highpass=6000, decay=0.008, wrap=True)
        elif kind == "pulse":
            tone(buf, t, 0.12, 55, amp=0.45 if b % 2 == 0 else 0.2, decay=0.04, glide=40, wrap=True)
            if b % 8 == 4:
                noise(buf, t, 0.2, rng, amp=0.3, highpass=1200, decay=0.06, wrap=True)
    return normalise(buf, 0.8)


def gen_ambience(p, rng):
    """A seamless room-tone loop: a low hum of air, a clock ticking in the hall, or birds outside."""
    seconds = p["seconds"]
    buf = buffer(seconds)
    noise(buf, 0, seconds, rng, amp=0.05, lowpass=p.get("air", 400), wrap=True)
    if p.get("clock"):
        for i in range(int(seconds)):
            for half, freq in ((0.0, 2400), (0.5, 2000)):
                tone(buf, i + half, 0.02, freq, amp=0.12, shape="sine", decay=0.006, wrap=True)
    for _ in range(p.get("birds", 0)):
        at = rng.uniform(0, seconds)
        base = rng.uniform(2600, 3800)
        for k in range(rng.randint(2, 4)):
            tone(buf, at + k * 0.13, 0.09, base, amp=0.1, glide=base * rng.uniform(1.15, 1.4), decay=0.05,
                 wrap=True)
    return normalise(buf, 0.5)



def gen_hum(p, rng):
    """A motor's drone (a car engine, a games console's fan): a low buzz that swells in and out."""
    seconds, freq = p["seconds"], p["freq"]
    buf = buffer(seconds)
    tone(buf, 0, seconds, freq, amp=0.45, shape="saw", attack=0.25, release=0.4, vibrato=p.get("wobble", 0.02))
    tone(buf, 0, seconds, freq * 2.01, amp=0.15, shape="square", attack=0.3, release=0.4)
    noise(buf, 0, seconds, rng, amp=0.25, lowpass=p.get("air", 600))
    return fade_edges(normalise(buf, 0.7))

GENERATORS = {name[4:]: fn for name, fn in globals().items() if name.startswith("gen_")}


# ---------------------------------------------------------------------------------------------
# Voice lines

def installed(exe, package, purpose):
    found = shutil.which(exe)
    if found:
        return found
    if os.geteuid() == 0 and shutil.which("apt-get"):
        print("installing %s (apt-get)" % package)
        env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
        subprocess.run(["apt-get", "update", "-qq"], check=True, env=env)
        subprocess.run(["apt-get", "install", "-y", "-qq", "--no-install-recommends", package], check=True, env=env)
        return shutil.which(exe)
    raise BadList("%s need %s: run 'apt-get install %s' as root" % (purpose, exe, package))


def espeak():
    return installed("espeak-ng", "espeak-ng", "voice lines")


def read_wav(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise BadList("%s: expected 16-bit samples" % path)
        channels, rate = w.getnchannels(), w.getframerate()
        raw = w.readframes(w.getnframes())
    samples = struct.unpack("<%dh" % (len(raw) // 2), raw)
    mono = [sum(samples[i:i + channels]) / channels / 32768.0 for i in range(0, len(samples), channels)]
    if rate != RATE:  # linear resampling; espeak-ng speaks at 22050 Hz already
        n = int(len(mono) * RATE / rate)
        mono = [mono[min(len(mono) - 1, int(i * rate / RATE))] for i in range(n)]
    return mono


def say(p):
    exe = espeak()
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "line.wav")
        # The text is one argument of the program, never passed through a shell.
        subprocess.run([exe, "-v", p.get("voice", "en"), "-p", str(p.get("pitch", 50)), "-s", str(p.get("speed", 160)),
                        "-w", path, "--", p["say"]], check=True)
        buf = read_wav(path)
    # Trim the silence espeak-ng leaves around the words.
    loud = [i for i, x in enumerate(buf) if abs(x) > 0.01]
    if loud:
        buf = buf[max(0, loud[0] - 200):loud[-1] + 800]
    return fade_edges(normalise(buf, 0.85))


# ---------------------------------------------------------------------------------------------

def make(name, entry, seed_base):
    if not isinstance(entry, dict):
        raise BadList("expected an object, found %r" % (entry,))
    if "say" in entry:
        if not isinstance(entry["say"], str) or not entry["say"].strip():
            raise BadList("\"say\" must be the text to speak")
        return say(entry)
    gen = entry.get("gen")
    if gen not in GENERATORS:
        raise BadList("unknown generator %r (known: %s; or \"say\" for a voice line)"
                      % (gen, ", ".join(sorted(GENERATORS))))
    rng = random.Random(entry.get("seed", seed_base))
    try:
        return GENERATORS[gen](entry, rng)
    except KeyError as missing:
        raise BadList("generator \"%s\" needs the setting %s" % (gen, missing))


def write_wav(path, buf):
    data = struct.pack("<%dh" % len(buf), *(max(-32767, min(32767, int(round(x * 32767)))) for x in buf))
    tmp = path + ".tmp"
    with wave.open(tmp, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)
    os.replace(tmp, path)


OGG_FROM = 96 * 1024  # bytes of WAV (about 2.2 s) from which a sound ships compressed


def ship(name, buf):
    """Writes the sound as WAV, or as Ogg Vorbis when it is long enough for that to pay; removes
    the other format's stale file."""
    wav, ogg = (os.path.join(OUT, name + ext) for ext in (".wav", ".ogg"))
    write_wav(wav, buf)
    if os.path.getsize(wav) < OGG_FROM:
        if os.path.exists(ogg):
            os.remove(ogg)
        return
    # A fixed stream serial number keeps the file the same from run to run.
    serial = str(zlib.crc32(name.encode()) & 0x7FFFFFFF)
    subprocess.run([installed("oggenc", "vorbis-tools", "long sounds"), "-Q", "-q", "3", "-s", serial,
                    "-o", ogg + ".tmp", wav], check=True)
    os.replace(ogg + ".tmp", ogg)
    os.remove(wav)


def main(argv):
    list_path = os.path.join(HERE, "list.json")
    try:
        with open(list_path, encoding="utf-8") as f:
            sounds = json.load(f)["sounds"]
    except (OSError, ValueError, KeyError) as e:
        print("%s: %s" % (list_path, e), file=sys.stderr)
        return 1
    wanted = argv or list(sounds)
    unknown = [n for n in wanted if n not in sounds]
    if unknown:
        print("%s: no sound named %s" % (list_path, ", ".join(unknown)), file=sys.stderr)
        return 1
    os.makedirs(OUT, exist_ok=True)
    failed = 0
    for k, name in enumerate(wanted):
        try:
            buf = make(name, sounds[name], k + 1)
        except (BadList, subprocess.CalledProcessError) as e:
            print("%s: sounds/%s: %s" % (list_path, name, e), file=sys.stderr)
            failed += 1
            continue
        ship(name, buf)
        print("%-28s %5.2f s" % (name, len(buf) / RATE))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
