#!/usr/bin/env python3
"""Checks that a decoded loop joins cleanly onto itself.

    check-loop.py SOURCE.wav DECODED.raw

DECODED.raw is what the game's decoder made of the MP3 (check-loop.c). The loop is
right when the decoder gives back exactly as many samples as the source has (the
encoder's delay and padding removed), the decoded samples line up with the source,
and the step from the last sample to the first is no bigger than the steps inside
the music. Prints one line and exits non-zero on a bad join.
"""

import array
import sys
import wave


def main():
    if len(sys.argv) != 3:
        print("usage: check-loop.py SOURCE.wav DECODED.raw", file=sys.stderr)
        return 2
    with wave.open(sys.argv[1]) as w:
        source = array.array("h", w.readframes(w.getnframes()))
    with open(sys.argv[2], "rb") as f:
        decoded = array.array("h", f.read())
    if sys.byteorder == "big":
        source.byteswap()
    n = len(decoded)
    if n != len(source):
        print("check-loop: decoded %d samples, source has %d: the join would jump" % (n, len(source)))
        return 1

    def curvature(i):
        return abs(decoded[i % n] - 2 * decoded[(i - 1) % n] + decoded[(i - 2) % n])

    inside = sorted(curvature(i) for i in range(2, n))
    limit = inside[int(0.999 * len(inside))]
    join = max(curvature(0), curvature(1))
    # The decoded music must sit where the source is, not shifted by the encoder delay.
    window = range(n // 2, n // 2 + 4410)
    error = sum((decoded[i] - source[i]) ** 2 for i in window)
    power = sum(source[i] ** 2 for i in window) or 1
    print("check-loop: %d samples, join step %d (99.9%% of steps inside: %d), misalignment %.3f"
          % (n, join, limit, error / power))
    if join > limit or error / power > 0.1:
        print("check-loop: the loop does not join cleanly")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
