#!/usr/bin/env python3
"""Checks wavetrace's animation lines against the segment table, computed
here on its own from the table's rows and conditions.

usage: segment_table.py WAVETRACE
"""
import math
import struct
import subprocess
import sys


def single(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def colour(r, g, b):
    return f"{r:02X}{g:02X}{b:02X}"


def startup(width_px, height_px):
    w, h = width_px * 15.0, height_px * 15.0
    s = {"W": single(w * 1500 / (w + h)), "T": single(h * 1500 / (w + h))}
    pi = 4 * math.atan(1)
    thetai = 30 * pi / 180
    vspacing = 100 / math.cos(thetai)
    s["frontstarty"] = [0.0] + [s["T"] + (j - 1) * vspacing for j in range(1, 101)]
    s["grazestartx"] = [0.0] + [math.sin(thetai) * (100 * (-(j - 1))) for j in range(1, 101)]
    return s


def steps(s, angle, ratio, reflected, first_tick, count):
    """The lines of count steps, as the table prescribes them."""
    speed2 = single(1 / single(ratio / 100.0))
    W, T = s["W"], s["T"]
    B, L = T / 2, 10.0
    out = []

    def line(x1, y1, x2, y2, c):
        out.append((single(x1), single(y1), single(x2), single(y2), c))

    tick = first_tick
    for _ in range(count):
        deg = angle
        while True:
            pi = 4 * math.atan(1)
            ti = deg * pi / 180
            sine = math.sin(ti) * speed2 / 1
            if sine < 0.99:
                break
            deg -= 1
        tt = math.atan(sine / math.sqrt(1 - sine * sine))
        tani, tant = math.tan(ti), math.tan(tt)
        rs = -math.sin(ti - tt) / math.sin(ti + tt)
        ts = 2 * math.sin(tt) * math.cos(ti) / math.sin(ti + tt)
        vspeed = 1 / math.cos(ti)
        if 1 / speed2 < 1:
            ts = 2 - ts
        for i in range(1, 101):
            e = s["frontstarty"][i] - tick * vspeed
            x = (B - e) / tani
            e2 = e + L * vspeed
            x2 = (B - e2) / tani
            if x2 <= W:
                if deg < 90:
                    if e + W * tani < T:
                        line(x, B, W, e + W * tani, colour(200, 10, 55))
                    else:
                        line(x, B, x + T / (2 * tani), T, colour(200, 10, 0))
                    if x <= W:
                        if e2 + W * tani < T:
                            line(x2, B, W, e2 + W * tani, colour(255, 250, 0))
                        else:
                            line(x2, B, x2 + T / (2 * tani), T, colour(255, 255, 0))
                else:
                    x = s["grazestartx"][i] + tick * 1
                    x2 = x - L * 1
                    line(x, B, x, T, colour(200, 100, 255))
                    line(x2, B, x2, T, colour(255, 100, 255))
            if abs(ts) >= 0.05 and x > 0:
                for xx, c in ((x, colour(0, 0, 255)), (x2, colour(255, 255, 255))):
                    r = B - xx * tant
                    if r + W * tant < B:
                        line(-r / tant, 0, W, r + W * tant, c)
                    else:
                        line(0, r, xx, B, c)
            if reflected and abs(rs) >= 0.05:
                for xx, c in ((x, colour(255, 0, 0)), (x2, colour(255, 255, 255))):
                    if B + xx * tani < T:
                        line(xx, B, 0, B + xx * tani, c)
                    else:
                        line(xx, B, xx - T / (2 * tani), T, c)
        tick += L
    return out


def traced(wavetrace, script):
    result = subprocess.run([wavetrace], input=script, capture_output=True, text=True, check=True)
    lines = []
    for row in result.stdout.splitlines():
        words = row.split()
        if words[0] == "line":
            lines.append((*(float(v) for v in words[1:5]), words[5]))
    return lines


def same(a, b):
    def close(u, v):
        return u == v or abs(u - v) <= 1e-6 * max(1.0, abs(u), abs(v))

    return a[4] == b[4] and all(close(u, v) for u, v in zip(a[:4], b[:4]))


CASES = [
    # name, screen, (angle, ratio, reflected), settings script, ticks before, ticks checked
    ("start then 45 ticks", (1024, 768), (30, 150, False), "", 0, 45),
    ("reflected wave, late train", (1024, 768), (30, 150, True), "reflected 1\n", 0, 140),
    ("16:9 screen", (1920, 1080), (30, 150, True), "reflected 1\n", 60, 20),
    ("grazing incidence", (1024, 768), (90, 150, True), "reflected 1\nangle 90\n", 0, 30),
    ("back-off into a faster medium", (1024, 768), (60, 67, True),
     "reflected 1\nangle 60\nratio 67\n", 30, 30),
    ("equal media", (1024, 768), (45, 100, True), "reflected 1\nratio 100\nangle 45\n", 20, 40),
]


def main():
    wavetrace = sys.argv[1]
    failures = 0
    for name, (w, h), (angle, ratio, reflected), settings, before, count in CASES:
        script = f"screen {w} {h}\nstart\n{settings}tick {before}\ntick {count}\n"
        got = traced(wavetrace, script)
        want = steps(startup(w, h), angle, ratio, reflected, before * 10.0, count)
        # The handlers draw a diagram before the ticks; the checked steps come last.
        got_before = traced(wavetrace, f"screen {w} {h}\nstart\n{settings}tick {before}\n")
        got = got[len(got_before):]
        if len(got) != len(want):
            print(f"{name}: {len(got)} lines traced, the table gives {len(want)}")
            failures += 1
            continue
        for k, (g, e) in enumerate(zip(got, want)):
            if not same(g, e):
                print(f"{name}: line {k + 1}: traced {g}, the table gives {e}")
                failures += 1
                break
        else:
            print(f"{name}: {len(got)} lines agree")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
