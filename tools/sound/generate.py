#!/usr/bin/env python3
"""Writes the game's sound clips as WAV files under assets/Sound.

Usage:  python3 tools/sound/generate.py [--out ASSETS_DIR]

Everything is synthesised here from tones and noise with envelopes (Python 3
standard library only, seeded, so the output is the same on every run):
mono, 22,050 Hz, 16-bit. The file names are the clip names the game plays
("ButtonPress", "MergePlane", "BGM_Normal", ...). The two background tracks
are seamless loops: notes that ring past the end wrap to the beginning.
"""

import argparse
import math
import os
import random
import struct
import wave

RATE = 22050
TAU = 2 * math.pi


def note(name):
    """Frequency of a note such as "A4" or "C#5"."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    base = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        base += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        base -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((base + (octave - 4) * 12) / 12)


class Buffer:
    def __init__(self, seconds, loop=False):
        self.n = int(seconds * RATE)
        self.data = [0.0] * self.n
        self.loop = loop

    def add(self, start, samples, gain=1.0):
        i0 = int(start * RATE)
        n = self.n
        data = self.data
        for k, v in enumerate(samples):
            i = i0 + k
            if i >= n:
                if not self.loop:
                    break
                i %= n
            data[i] += v * gain

    def normalise(self, peak=0.89, loudness=0.19):
        """Scale to an even loudness (RMS) without letting the peak pass `peak`."""
        top = max(1e-9, max(abs(v) for v in self.data))
        rms = max(1e-9, math.sqrt(sum(v * v for v in self.data) / self.n))
        scale = min(peak / top, loudness / rms)
        self.data = [v * scale for v in self.data]

    def fade_out(self, seconds):
        m = int(seconds * RATE)
        for k in range(min(m, self.n)):
            self.data[self.n - 1 - k] *= k / m

    def write(self, path):
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in self.data))


def envelope(n, attack, decay, sustain, release, hold=None):
    """ADSR as a list of n gains; hold is the time before the release starts."""
    a, d, r = int(attack * RATE), int(decay * RATE), int(release * RATE)
    h = n - r if hold is None else int(hold * RATE)
    out = []
    for i in range(n):
        if i < a:
            g = i / max(1, a)
        elif i < a + d:
            g = 1 - (1 - sustain) * (i - a) / max(1, d)
        else:
            g = sustain
        if i >= h:
            g *= max(0.0, 1 - (i - h) / max(1, r))
        out.append(g)
    return out


def osc(kind, phase):
    p = phase % 1.0
    if kind == "sine":
        return math.sin(TAU * p)
    if kind == "triangle":
        return 4 * abs(p - 0.5) - 1
    if kind == "square":
        return 0.7 if p < 0.5 else -0.7
    if kind == "pulse":
        return 0.7 if p < 0.25 else -0.7
    if kind == "saw":
        return 2 * p - 1
    raise ValueError(kind)


def tone(freq, seconds, kind="sine", attack=0.005, decay=0.05, sustain=0.7, release=0.08, slide=None,
         vibrato=0.0, harmonics=()):
    """One note; slide is the end frequency of a glide over the note."""
    n = int(seconds * RATE)
    env = envelope(n, attack, decay, sustain, release)
    out = []
    phase = 0.0
    extra = [0.0] * len(harmonics)
    for i in range(n):
        t = i / RATE
        f = freq if slide is None else freq * (slide / freq) ** (i / max(1, n - 1))
        if vibrato:
            f *= 1 + vibrato * math.sin(TAU * 5.5 * t)
        phase += f / RATE
        v = osc(kind, phase)
        for j, (mult, amp) in enumerate(harmonics):
            extra[j] += f * mult / RATE
            v += amp * math.sin(TAU * extra[j])
        out.append(v * env[i])
    return out


class Noise:
    def __init__(self, seed):
        self.rng = random.Random(seed)

    def burst(self, seconds, attack=0.002, decay=0.05, sustain=0.3, release=0.1, colour=0.5, highpass=False):
        """Filtered noise: colour near 1 is dark (low-passed), near 0 bright."""
        n = int(seconds * RATE)
        env = envelope(n, attack, decay, sustain, release)
        out, low = [], 0.0
        for i in range(n):
            x = self.rng.uniform(-1, 1)
            low = low * colour + x * (1 - colour)
            out.append(((x - low) if highpass else low) * env[i])
        return out


def chord(buf, start, freqs, seconds, gain, **kw):
    for f in freqs:
        buf.add(start, tone(f, seconds, **kw), gain / len(freqs))


# --- one-shot clips ----------------------------------------------------------

def button_press():
    b = Buffer(0.09)
    b.add(0, tone(1320, 0.06, "triangle", attack=0.001, decay=0.03, sustain=0.2, release=0.03, slide=990), 0.8)
    b.add(0, Noise(1).burst(0.02, decay=0.01, sustain=0.1, release=0.01, colour=0.2, highpass=True), 0.2)
    return b


def backwards():
    b = Buffer(0.14)
    b.add(0, tone(880, 0.12, "triangle", attack=0.001, decay=0.05, sustain=0.3, release=0.05, slide=520), 0.8)
    return b


def put_plane():
    b = Buffer(0.22)
    b.add(0, tone(180, 0.16, "sine", attack=0.002, decay=0.08, sustain=0.2, release=0.06, slide=90), 0.9)
    b.add(0, Noise(2).burst(0.08, decay=0.04, sustain=0.1, release=0.03, colour=0.6), 0.35)
    return b


def merge_plane():
    b = Buffer(0.55)
    for k, f in enumerate(("C5", "E5", "G5", "C6")):
        b.add(k * 0.06, tone(note(f), 0.3, "triangle", attack=0.003, decay=0.1, sustain=0.4, release=0.15), 0.45)
    b.add(0, Noise(3).burst(0.25, attack=0.01, decay=0.1, sustain=0.3, release=0.12, colour=0.1, highpass=True), 0.12)
    return b


def exchange_plane():
    b = Buffer(0.32)
    b.add(0, tone(note("G4"), 0.14, "triangle", release=0.06), 0.5)
    b.add(0.12, tone(note("D5"), 0.16, "triangle", release=0.08), 0.5)
    b.add(0, Noise(4).burst(0.3, attack=0.05, decay=0.1, sustain=0.4, release=0.12, colour=0.3, highpass=True), 0.12)
    return b


def buy_clip():
    b = Buffer(0.42)
    b.add(0, tone(note("E6"), 0.1, "square", attack=0.001, decay=0.04, sustain=0.5, release=0.04), 0.3)
    b.add(0.08, tone(note("B6"), 0.3, "square", attack=0.001, decay=0.08, sustain=0.4, release=0.18), 0.3)
    b.add(0.08, tone(note("B5"), 0.3, "sine", attack=0.001, decay=0.08, sustain=0.4, release=0.18), 0.3)
    return b


def coin_clip(seed=5):
    b = Buffer(0.3)
    b.add(0, tone(note("B5"), 0.07, "square", attack=0.001, release=0.02), 0.25)
    b.add(0.06, tone(note("E6"), 0.22, "square", attack=0.001, decay=0.05, sustain=0.4, release=0.15), 0.25)
    return b


def explode_coins():
    b = Buffer(0.9)
    rng = random.Random(6)
    for k in range(12):
        t = k * 0.055 + rng.uniform(0, 0.02)
        f = note(rng.choice(("E6", "G6", "B6", "E7")))
        b.add(t, tone(f, 0.14, "square", attack=0.001, decay=0.03, sustain=0.3, release=0.08), 0.16)
    b.add(0, Noise(7).burst(0.2, decay=0.08, sustain=0.2, release=0.1, colour=0.7), 0.4)
    return b


def chest_explode():
    b = Buffer(0.8)
    b.add(0, Noise(8).burst(0.5, attack=0.002, decay=0.12, sustain=0.25, release=0.3, colour=0.85), 0.9)
    b.add(0, tone(120, 0.35, "sine", attack=0.002, decay=0.1, sustain=0.3, release=0.2, slide=45), 0.8)
    for k, f in enumerate(("G5", "C6", "E6")):
        b.add(0.12 + k * 0.07, tone(note(f), 0.3, "triangle", release=0.2), 0.22)
    return b


def box_boom():
    b = Buffer(0.6)
    b.add(0, Noise(9).burst(0.45, attack=0.001, decay=0.08, sustain=0.2, release=0.3, colour=0.9), 1.0)
    b.add(0, tone(90, 0.4, "sine", attack=0.001, decay=0.1, sustain=0.3, release=0.25, slide=35), 0.9)
    return b


def level_up():
    b = Buffer(1.3)
    seq = ("C5", "E5", "G5", "C6")
    for k, f in enumerate(seq):
        b.add(k * 0.1, tone(note(f), 0.18, "square", attack=0.002, release=0.08), 0.22)
    chord(b, 0.42, [note(f) for f in ("C5", "E5", "G5", "C6")], 0.8, 0.6, kind="triangle", attack=0.01,
          decay=0.2, sustain=0.5, release=0.4, vibrato=0.004)
    b.add(0.42, Noise(10).burst(0.6, attack=0.05, decay=0.2, sustain=0.3, release=0.3, colour=0.05, highpass=True), 0.08)
    return b


def unlock():
    b = Buffer(1.1)
    for k, f in enumerate(("G4", "C5", "E5", "G5", "C6")):
        b.add(k * 0.07, tone(note(f), 0.25, "triangle", release=0.12), 0.3)
    chord(b, 0.38, [note(f) for f in ("E5", "G5", "C6")], 0.65, 0.45, kind="sine", attack=0.01, decay=0.15,
          sustain=0.5, release=0.35, vibrato=0.005)
    return b


def unlock_plane_number():
    b = Buffer(0.5)
    b.add(0, tone(note("A5"), 0.12, "triangle", release=0.05), 0.4)
    b.add(0.1, tone(note("E6"), 0.35, "triangle", decay=0.1, sustain=0.4, release=0.2), 0.4)
    return b


def free_upgrade():
    b = Buffer(0.9)
    b.add(0, tone(400, 0.7, "triangle", attack=0.02, decay=0.2, sustain=0.6, release=0.3, slide=1600,
                  vibrato=0.01), 0.35)
    for k in range(6):
        b.add(0.1 + k * 0.09, tone(note(("C6", "E6", "G6")[k % 3]), 0.12, "sine", release=0.06), 0.18)
    return b


def free_bonus_up():
    b = Buffer(0.8)
    for k, f in enumerate(("D5", "F#5", "A5", "D6")):
        b.add(k * 0.08, tone(note(f), 0.35, "square", attack=0.002, decay=0.1, sustain=0.3, release=0.2), 0.16)
    b.add(0, Noise(11).burst(0.6, attack=0.1, decay=0.2, sustain=0.5, release=0.2, colour=0.1, highpass=True), 0.08)
    return b


def add_diamond():
    b = Buffer(0.7)
    for k, f in enumerate(("E6", "B6", "E7")):
        b.add(k * 0.08, tone(note(f), 0.4, "sine", attack=0.001, decay=0.1, sustain=0.3, release=0.25,
                             harmonics=((2.01, 0.3), (3.0, 0.15))), 0.35)
    return b


def add_star():
    b = Buffer(0.6)
    b.add(0, tone(note("A5"), 0.5, "sine", attack=0.001, decay=0.1, sustain=0.35, release=0.3,
                  harmonics=((2.0, 0.4), (4.0, 0.12))), 0.4)
    b.add(0.07, tone(note("E6"), 0.45, "sine", attack=0.001, decay=0.1, sustain=0.3, release=0.3), 0.3)
    return b


def speed_up():
    b = Buffer(0.7)
    b.add(0, Noise(12).burst(0.65, attack=0.15, decay=0.2, sustain=0.6, release=0.3, colour=0.6), 0.6)
    b.add(0, tone(220, 0.6, "saw", attack=0.05, decay=0.2, sustain=0.5, release=0.25, slide=660), 0.18)
    return b


def speedx2():
    b = Buffer(0.9)
    b.add(0, tone(300, 0.8, "saw", attack=0.05, decay=0.2, sustain=0.6, release=0.3, slide=1200), 0.2)
    b.add(0, Noise(13).burst(0.85, attack=0.2, decay=0.2, sustain=0.7, release=0.3, colour=0.5), 0.5)
    for k in range(2):
        b.add(0.45 + k * 0.12, tone(note("A6"), 0.1, "square", release=0.05), 0.15)
    return b


def takeoff():
    b = Buffer(1.2)
    b.add(0, Noise(14).burst(1.15, attack=0.3, decay=0.3, sustain=0.7, release=0.5, colour=0.75), 0.8)
    b.add(0, tone(110, 1.1, "saw", attack=0.2, decay=0.3, sustain=0.5, release=0.5, slide=330), 0.12)
    return b


def landing():
    b = Buffer(0.6)
    b.add(0, Noise(15).burst(0.5, attack=0.05, decay=0.2, sustain=0.3, release=0.25, colour=0.8), 0.6)
    b.add(0.05, tone(160, 0.12, "sine", release=0.06, slide=80), 0.6)
    b.add(0.2, tone(150, 0.12, "sine", release=0.06, slide=75), 0.5)
    return b


def error():
    b = Buffer(0.35)
    b.add(0, tone(note("D#4"), 0.14, "square", attack=0.002, release=0.05), 0.3)
    b.add(0.15, tone(note("A3"), 0.18, "square", attack=0.002, release=0.08), 0.3)
    return b


def reward_fanfare():
    b = Buffer(1.8)
    melody = (("C5", 0.0, 0.15), ("C5", 0.15, 0.1), ("C5", 0.25, 0.1), ("G5", 0.35, 0.3), ("E5", 0.65, 0.15),
              ("G5", 0.8, 0.15), ("C6", 0.95, 0.7))
    for f, t, d in melody:
        b.add(t, tone(note(f), d + 0.05, "square", attack=0.003, decay=0.05, sustain=0.6, release=0.05), 0.22)
        b.add(t, tone(note(f) / 2, d + 0.05, "triangle", release=0.05), 0.25)
    chord(b, 0.95, [note(f) for f in ("C4", "E4", "G4")], 0.8, 0.35, kind="triangle", attack=0.01, sustain=0.6,
          release=0.4)
    return b


# --- background loops --------------------------------------------------------

PROGRESSION = (("C3", ("C4", "E4", "G4")), ("G2", ("B3", "D4", "G4")), ("A2", ("C4", "E4", "A4")),
               ("F2", ("C4", "F4", "A4")))


def transpose(name, steps):
    return note(name) * 2 ** (steps / 12)


def music(bpm, bars, key_shift, seed, busy):
    beat = 60.0 / bpm
    seconds = bars * 4 * beat
    b = Buffer(seconds, loop=True)
    rng = random.Random(seed)
    noise = Noise(seed)
    kick = tone(110, 0.18, "sine", attack=0.001, decay=0.08, sustain=0.2, release=0.08, slide=45)
    hat = noise.burst(0.05, attack=0.001, decay=0.02, sustain=0.2, release=0.02, colour=0.1, highpass=True)
    snare = noise.burst(0.14, attack=0.001, decay=0.05, sustain=0.3, release=0.08, colour=0.45)
    scale = ("C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6")
    for bar in range(bars):
        root, triad = PROGRESSION[bar % 4]
        t0 = bar * 4 * beat
        # Pad: the chord held softly through the bar.
        for f in triad:
            b.add(t0, tone(transpose(f, key_shift), 4 * beat, "triangle", attack=0.2, decay=0.5, sustain=0.6,
                           release=0.4, vibrato=0.003), 0.06)
        # Bass on every beat, an octave jump on the off-beats when busy.
        for q in range(4):
            f = transpose(root, key_shift) * (2 if (busy and q % 2) else 1)
            b.add(t0 + q * beat, tone(f, beat * 0.9, "triangle", attack=0.005, decay=0.1, sustain=0.5,
                                      release=0.1), 0.22)
        # Arpeggio in eighths.
        for e in range(8):
            f = transpose(triad[e % 3], key_shift + 12)
            b.add(t0 + e * beat / 2, tone(f, beat * 0.4, "pulse", attack=0.002, decay=0.05, sustain=0.3,
                                          release=0.05), 0.045)
        # Melody: a light phrase on the chord tones, the same every four bars.
        phrase = random.Random(seed * 31 + bar % 8)
        for e in range(0, 8, 2 if not busy else 1):
            if phrase.random() < 0.55:
                f = transpose(phrase.choice(scale), key_shift)
                length = beat * (0.9 if not busy else 0.45)
                b.add(t0 + e * beat / 2, tone(f, length, "square", attack=0.005, decay=0.08, sustain=0.45,
                                              release=0.08, vibrato=0.004), 0.06)
        # Drums.
        for q in range(4):
            b.add(t0 + q * beat, kick, 0.35 if q % 2 == 0 else 0.2)
            if q % 2 == 1:
                b.add(t0 + q * beat, snare, 0.14)
            for h in range(2 if not busy else 4):
                b.add(t0 + q * beat + h * beat / (2 if not busy else 4), hat, 0.06)
    rng.random()
    return b


CLIPS = {
    "ButtonPress": button_press,
    "Backwards": backwards,
    "PutPlane": put_plane,
    "MergePlane": merge_plane,
    "ExchangePlane": exchange_plane,
    "BuyClip": buy_clip,
    "ExplodeCoins": explode_coins,
    "ChestExplode": chest_explode,
    "BoxBoom": box_boom,
    "LevelUp": level_up,
    "Unlock": unlock,
    "UnlockPlaneNumber": unlock_plane_number,
    "FreeUpgrade": free_upgrade,
    "FreeBounsUp": free_bonus_up,
    "AddDiamond": add_diamond,
    "AddStar": add_star,
    "SpeedUp": speed_up,
    "Speedx2": speedx2,
    "Coin": coin_clip,
    "Takeoff": takeoff,
    "Landing": landing,
    "Error": error,
    "RewardFanfare": reward_fanfare,
    "BGM_Normal": lambda: music(bpm=112, bars=12, key_shift=0, seed=21, busy=False),
    "BGM_SpeedUp": lambda: music(bpm=144, bars=12, key_shift=2, seed=22, busy=True),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.normpath(os.path.join(here, "..", "..", "assets")))
    parser.add_argument("clips", nargs="*", help="only these clips (default: all)")
    args = parser.parse_args()
    folder = os.path.join(args.out, "Sound")
    os.makedirs(folder, exist_ok=True)
    for name, make in CLIPS.items():
        if args.clips and name not in args.clips:
            continue
        buf = make()
        buf.normalise(0.7, 0.12) if name.startswith("BGM_") else buf.normalise()
        if not buf.loop:
            buf.fade_out(0.01)
        buf.write(os.path.join(folder, name + ".wav"))
        print(f"{name}: {buf.n / RATE:.2f} s")


if __name__ == "__main__":
    main()
