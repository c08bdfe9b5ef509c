#!/usr/bin/env python3
"""Synthesizes the game's three sounds as 16-bit mono WAV files at 44.1 kHz.

    make-sounds.py OUT_DIR

writes OUT_DIR/bg.wav (the background loop), OUT_DIR/slide.wav (a paper swish) and
OUT_DIR/laugh.wav (a giggle); make-assets.sh encodes them to MP3. Standard library
only, and every random draw comes from a fixed seed, so a rerun gives the same bytes.
"""

import array
import math
import random
import sys
import wave

RATE = 44100

# The loop: 96 beats a minute, four beats a bar, twelve bars (C, Am, F, G three
# times) make exactly 30 seconds, a whole number of samples.
BPM = 96
BEAT = 60.0 / BPM
BARS = 12
LOOP_SAMPLES = int(round(BARS * 4 * BEAT * RATE))

# Peak levels, as fractions of full scale: the loop stays well under the one-shots.
LOOP_PEAK = 0.22
SLIDE_PEAK = 0.70
LAUGH_PEAK = 0.80


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def add_tone(buf, start, note, length, level, partials, decay, wrap):
    """Adds a plucked tone to buf from sample start, length in seconds.

    partials: (frequency ratio, relative level, decay factor) triples. With wrap the
    tail runs on past the end of buf into its beginning, which keeps the loop seamless.
    """
    n = len(buf)
    count = int(length * RATE)
    attack = int(0.006 * RATE)
    base = midi_hz(note)
    steps = [(2.0 * math.pi * base * ratio / RATE, amp, decay * k) for ratio, amp, k in partials]
    for i in range(count):
        t = i / RATE
        env = level * (i / attack if i < attack else 1.0)
        # A short fade at the very end, so a cut tail never clicks.
        if i > count - 200:
            env *= (count - i) / 200.0
        value = 0.0
        for step, amp, k in steps:
            value += amp * math.exp(-k * t) * math.sin(step * i)
        pos = start + i
        if pos >= n:
            if not wrap:
                break
            pos %= n
        buf[pos] += env * value


def normalise(buf, peak):
    top = max(abs(v) for v in buf) or 1.0
    gain = peak / top
    for i in range(len(buf)):
        buf[i] *= gain


def write_wav(path, buf):
    pcm = array.array("h", (max(-32767, min(32767, int(round(v * 32767)))) for v in buf))
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


def background_loop():
    buf = array.array("d", bytes(8 * LOOP_SAMPLES))
    at = lambda beat: int(round(beat * BEAT * RATE))

    marimba = [(1.0, 1.0, 1.0), (3.93, 0.25, 4.0), (9.2, 0.05, 9.0)]
    pluck = [(1.0, 1.0, 1.0), (2.0, 0.35, 2.0), (3.0, 0.12, 3.0)]
    bass = [(1.0, 1.0, 1.0), (2.0, 0.25, 1.5)]

    # Chords as MIDI notes: root for the bass, then the triad for the off-beat plucks.
    chords = [
        (36, (60, 64, 67)),  # C
        (33, (57, 60, 64)),  # Am
        (29, (57, 60, 65)),  # F
        (31, (59, 62, 67)),  # G
    ]
    # Melody, one bar a line: (beat in the bar, MIDI note, length in beats).
    phrases = [
        [(0, 76, 1), (1, 79, 1), (2, 81, 1.5), (3.5, 79, 0.5)],
        [(0, 76, 1.5), (1.5, 74, 0.5), (2, 72, 2)],
        [(0, 72, 1), (1, 74, 1), (2, 76, 1), (3, 77, 1)],
        [(0, 79, 2), (2, 74, 1), (3, 71, 1)],
        [(0, 72, 0.5), (0.5, 76, 0.5), (1, 79, 1), (2, 84, 1.5), (3.5, 81, 0.5)],
        [(0, 79, 1), (1, 76, 1), (2, 72, 1), (3, 76, 1)],
        [(0, 77, 1.5), (1.5, 76, 0.5), (2, 74, 1), (3, 72, 1)],
        [(0, 74, 1), (1, 71, 1), (2, 67, 2)],
        [(0, 76, 1), (1, 72, 1), (2, 79, 2)],
        [(0, 81, 1), (1, 79, 1), (2, 76, 1), (3, 72, 1)],
        [(0, 74, 1), (1, 77, 1), (2, 81, 1), (3, 79, 1)],
        [(0, 74, 1.5), (1.5, 76, 0.5), (2, 74, 1), (3, 71, 1)],
    ]
    for bar in range(BARS):
        root, triad = chords[bar % 4]
        first = bar * 4
        add_tone(buf, at(first), root, 2.2, 0.55, bass, 1.6, True)
        add_tone(buf, at(first + 2), root + 7, 2.2, 0.40, bass, 1.6, True)
        for beat in (1, 3):
            for k, note in enumerate(triad):
                # A light strum: the chord's notes a few milliseconds apart.
                add_tone(buf, at(first + beat) + k * 180, note, 0.9, 0.16, pluck, 5.0, True)
        for beat, note, length in phrases[bar]:
            add_tone(buf, at(first + beat), note, length * BEAT + 0.6, 0.42, marimba, 2.6, True)

    # A soft shaker on the off eighths.
    rng = random.Random(7)
    shake = int(0.06 * RATE)
    for eighth in range(BARS * 8):
        if eighth % 2 == 0:
            continue
        start = at(eighth / 2.0)
        low = 0.0
        for i in range(shake):
            env = 0.045 * math.sin(math.pi * i / shake) ** 2
            white = rng.uniform(-1.0, 1.0)
            low += 0.35 * (white - low)
            buf[(start + i) % LOOP_SAMPLES] += env * (white - low)

    normalise(buf, LOOP_PEAK)
    return buf


class Resonator:
    """Two-pole band-pass filter, the classic formant resonator."""

    def __init__(self):
        self.y1 = 0.0
        self.y2 = 0.0

    def step(self, x, freq, bandwidth):
        r = math.exp(-math.pi * bandwidth / RATE)
        b1 = 2.0 * r * math.cos(2.0 * math.pi * freq / RATE)
        b2 = -r * r
        y = (1.0 - r) * x + b1 * self.y1 + b2 * self.y2
        self.y2 = self.y1
        self.y1 = y
        return y


def paper_slide():
    """Filtered noise whose band sweeps up and back down: a sheet brushed over a desk."""
    length = int(0.55 * RATE)
    rng = random.Random(11)
    band = Resonator()
    air = Resonator()
    buf = array.array("d", bytes(8 * length))
    grain = 1.0
    for i in range(length):
        t = i / length
        env = (t / 0.18) if t < 0.18 else ((1.0 - t) / 0.82) ** 1.6
        freq = 1800.0 + 2600.0 * math.sin(math.pi * min(1.0, t * 1.2))
        if i % 90 == 0:
            # Paper fibres: small random flutter in the loudness.
            grain = 0.65 + 0.35 * rng.random()
        white = rng.uniform(-1.0, 1.0)
        value = band.step(white, freq, 1800.0) + 0.5 * air.step(white, 7000.0, 3000.0)
        buf[i] = env * grain * value
    normalise(buf, SLIDE_PEAK)
    return buf


def giggle():
    """Five "ha"s from a voice-like pulse source through three formant resonators,
    each burst a little lower and softer than the one before."""
    rng = random.Random(5)
    bursts = 5
    on = 0.13
    gap = 0.11
    length = int((bursts * (on + gap) + 0.1) * RATE)
    buf = array.array("d", bytes(8 * length))
    f1, f2, f3 = Resonator(), Resonator(), Resonator()
    breath = Resonator()
    phase = 0.0
    for b in range(bursts):
        start = int(b * (on + gap) * RATE)
        count = int(on * RATE)
        pitch0 = 470.0 * (0.93 ** b)
        level = 0.92 ** b
        aspirate = int(0.03 * RATE)
        for i in range(count + int(0.05 * RATE)):
            t = i / RATE
            # Pitch jumps up at the start of each "ha" and falls through it.
            pitch = pitch0 * (1.08 - 0.25 * t / on) * (1.0 + 0.01 * math.sin(2 * math.pi * 6 * t))
            phase += pitch / RATE
            if phase >= 1.0:
                phase -= 1.0
            # Rosenberg-like glottal pulse: a rounded rise and a quick fall.
            if phase < 0.6:
                pulse = 0.5 * (1.0 - math.cos(math.pi * phase / 0.6))
            elif phase < 0.8:
                pulse = math.cos(0.5 * math.pi * (phase - 0.6) / 0.2)
            else:
                pulse = 0.0
            voiced = pulse - 0.4
            noise = rng.uniform(-1.0, 1.0)
            if i < aspirate:
                voice_env = (i / aspirate) ** 2
                h_env = 0.6 * (1.0 - i / aspirate) + 0.1
            elif i < count:
                voice_env = 1.0
                h_env = 0.1
            else:
                fade = 1.0 - (i - count) / (0.05 * RATE)
                voice_env = fade * fade
                h_env = 0.1 * fade
            source = voice_env * voiced + h_env * noise
            # "a" as in "ha": formants near 850, 1350 and 2800 Hz.
            value = (f1.step(source, 850.0, 120.0)
                     + 0.6 * f2.step(source, 1350.0, 150.0)
                     + 0.25 * f3.step(source, 2800.0, 220.0)
                     + 0.3 * breath.step(h_env * noise, 1600.0, 2500.0))
            pos = start + i
            if pos < length:
                buf[pos] += level * value
    # Soften the very end.
    tail = int(0.02 * RATE)
    for i in range(tail):
        buf[length - 1 - i] *= i / tail
    normalise(buf, LAUGH_PEAK)
    return buf


def main():
    if len(sys.argv) != 2:
        print("usage: make-sounds.py OUT_DIR", file=sys.stderr)
        return 2
    out = sys.argv[1]
    write_wav(out + "/bg.wav", background_loop())
    write_wav(out + "/slide.wav", paper_slide())
    write_wav(out + "/laugh.wav", giggle())
    return 0


if __name__ == "__main__":
    sys.exit(main())
