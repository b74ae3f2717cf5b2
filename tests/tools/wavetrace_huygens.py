#!/usr/bin/env python3
"""wavetrace's 'huygens A' line: the keys in order, numbers as %.9g, 'none'
where no tangent exists; the geometry of the figure worked out again from the
points it prints; the angle refused outside whole degrees 1 to 90; and the
command draws nothing, so a trace with it is the trace without it.

usage: wavetrace_huygens.py WAVETRACE
"""
import math
import re
import struct
import subprocess
import sys

KEYS = ["theta1", "theta2", "v1", "v2", "ax", "ay", "bx", "by", "b1x", "b1y", "r",
        "a1x", "a1y"]
RATIOS = [50, 67, 99, 100, 150, 300]
ANGLES = [1, 30, 40, 41, 42, 60, 89, 90]
SCREENS = [(1024, 768), (1920, 1080)]
# %.9g keeps nine digits: lengths of a few hundred units to about 1e-6.
CLOSE = 2e-5

REFUSED = [
    ("start\nhuygens 0\n", "'huygens' needs a whole number from 1 to 90"),
    ("start\nhuygens 91\n", "from 1 to 90"),
    ("start\nhuygens 40.5\n", "not '40.5'"),
    ("start\nhuygens -40\n", "not '-40'"),
    ("start\nhuygens nan\n", "not 'nan'"),
    ("start\nhuygens\n", "'huygens' needs a whole number"),
    ("start\nhuygens 40 41\n", "no more than that: '41'"),
    ("huygens 40\n", "'huygens' before 'start'"),
]


def single(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def run(wavetrace, script):
    return subprocess.run([wavetrace], input=script, capture_output=True, text=True,
                          timeout=60)


def parse(line):
    words = line.split(" ")
    if words[0] != "huygens" or [w.split("=")[0] for w in words[1:]] != KEYS:
        return None
    values = {}
    for word in words[1:]:
        key, text = word.split("=")
        if text != "none" and not re.fullmatch(r"-?[0-9.]+(e[-+][0-9]+)?", text):
            return None
        if text != "none" and text != "%.9g" % float(text):
            return None
        values[key] = None if text == "none" else float(text)
    return values


def close(a, b, scale=1.0):
    return abs(a - b) <= CLOSE * max(1.0, scale)


def check(v, ratio, angle, width, height):
    """The faults of one line, as text."""
    faults = []
    total = width + height
    worldwidth = single(width * 1500 / total)
    worldheight = single(height * 1500 / total)
    v2 = single(1 / single(ratio / 100))
    boundary = worldheight / 2
    span = v["b1x"] - v["ax"]
    a = math.radians(angle)
    expect = [
        ("theta1", v["theta1"], angle),
        ("v1", v["v1"], 1), ("v2", v["v2"], v2),
        ("ay on the boundary", v["ay"], boundary), ("b1y on the boundary", v["b1y"], boundary),
        ("|AB'| fixed", span, 0.45 * min(worldwidth, worldheight)),
        ("A in the middle", v["ax"], worldwidth / 2),
    ]
    ab = (v["bx"] - v["ax"], v["by"] - v["ay"])
    bb1 = (v["b1x"] - v["bx"], v["b1y"] - v["by"])
    travel = math.hypot(*bb1)
    expect += [
        ("AB perpendicular to BB'", (ab[0] * bb1[0] + ab[1] * bb1[1]) / span, 0),
        ("B travels at the incidence angle", travel, span * math.sin(a)),
        ("r = v2 |BB'| / v1", v["r"], v2 * travel / 1),
    ]
    sine2 = math.sin(a) * v2
    if sine2 > 1 + 1e-9:
        for key in ("theta2", "a1x", "a1y"):
            if v[key] is not None:
                faults.append(f"{key} should be none: no tangent exists")
    elif None in (v["theta2"], v["a1x"], v["a1y"]):
        faults.append("a tangent exists, yet theta2, a1x or a1y is none")
    else:
        aa1 = (v["a1x"] - v["ax"], v["a1y"] - v["ay"])
        a1b1 = (v["b1x"] - v["a1x"], v["b1y"] - v["a1y"])
        expect += [
            ("theta2", v["theta2"], math.degrees(math.asin(min(1.0, sine2)))),
            ("A' on A's wavelet", math.hypot(*aa1), v["r"]),
            ("AA' perpendicular to A'B'", (aa1[0] * a1b1[0] + aa1[1] * a1b1[1]) / span, 0),
            ("A' below the boundary", min(0.0, boundary - v["a1y"]), 0),
        ]
    for name, got, want in expect:
        if not close(got, want, abs(want)):
            faults.append(f"{name}: {got!r}, want {want!r}")
    return faults


def main():
    wavetrace = sys.argv[1]
    failures = 0
    checked = 0
    for width, height in SCREENS:
        for ratio in RATIOS:
            script = f"screen {width} {height}\nstart\nratio {ratio}\n" + "".join(
                f"huygens {angle}\n" for angle in ANGLES)
            out = run(wavetrace, script)
            lines = [l for l in out.stdout.splitlines() if l.startswith("huygens")]
            if out.returncode != 0 or len(lines) != len(ANGLES):
                failures += 1
                print(f"FAIL ratio {ratio}: exit {out.returncode}, {len(lines)} lines")
                continue
            for angle, line in zip(ANGLES, lines):
                checked += 1
                values = parse(line)
                faults = ["not a huygens line of %.9g numbers"] if values is None else \
                    check(values, ratio, angle, width, height)
                if faults:
                    failures += 1
                    print(f"FAIL {width}x{height} ratio {ratio} angle {angle}: {line}")
                    for fault in faults:
                        print(f"    {fault}")

    # It draws nothing and changes nothing the trace shows.
    plain = "start\ntick 40\nratio 67\ntick 30\nstate\nreadouts\n"
    mixed = "start\nhuygens 40\ntick 40\nratio 67\nhuygens 90\ntick 30\nhuygens 1\nstate\nreadouts\n"
    without = run(wavetrace, plain).stdout
    within = run(wavetrace, mixed).stdout
    kept = "".join(l + "\n" for l in within.splitlines() if not l.startswith("huygens"))
    if kept != without or within.count("huygens") != 3:
        failures += 1
        print("FAIL the trace changes with 'huygens' in the script")

    for script, words in REFUSED:
        out = run(wavetrace, script)
        checked += 1
        if out.returncode != 2 or words not in out.stderr:
            failures += 1
            print(f"FAIL {script!r}: exit {out.returncode}, stderr {out.stderr.strip()!r}, "
                  f"want {words!r}")
    print(f"{checked} cases, {failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
