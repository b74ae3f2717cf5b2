#!/usr/bin/env python3
"""wavetrace's 'fresnel A' line against the Fresnel formulas worked in complex
numbers, which give total reflection its phase without a case of its own: one
line per command, the keys in order, numbers as %.9g, 'none' where a value
does not exist.

usage: wavetrace_fresnel.py WAVETRACE
"""
import cmath
import math
import subprocess
import sys

KEYS = ["n", "theta1", "theta2", "rs", "rp", "ts", "tp", "Rs", "Rp", "Ts", "Tp",
        "phis", "phip", "brewster", "critical"]
RATIOS = [50, 67, 99, 100, 101, 150, 300]
ANGLES = ["0", "0.5", "10", "30", "33.5", "45", "56.25", "60", "89.5", "90"]
# Just past the critical angle of 0.67 (42.06706478 degrees).
EXTRA = [(67, "42.0670648")]


def phase(r):
    # A negative real r is a half turn, whichever sign its zero imaginary part has.
    return math.degrees(math.atan2(r.imag, r.real)) % 360


def expected(ratio, angle):
    n = ratio / 100
    a = math.radians(angle)
    c1, s1 = math.cos(a), math.sin(a)
    total = s1 > n
    # The root with the negative imaginary part: the evanescent wave decays.
    c2 = cmath.sqrt(1 - (s1 / n) ** 2 + 0j).conjugate()
    if ratio == 100:
        rs = rp = 0j
        ts = tp = 1 + 0j
    else:
        rs = (c1 - n * c2) / (c1 + n * c2)
        rp = (n * c1 - c2) / (n * c1 + c2)
        ts = 2 * c1 / (c1 + n * c2)
        tp = 2 * c1 / (n * c1 + c2)
    # The share of the power that crosses, n c2/c1 |t|^2; nothing at grazing
    # incidence, unless there is one medium only.
    power = 1 if ratio == 100 else n * c2.real / c1 if c1 > 1e-12 else 0
    amplitude = (lambda z: None) if total else (lambda z: z.real)
    return {
        "n": n, "theta1": angle,
        "theta2": None if total else math.degrees(math.asin(min(1, s1 / n))),
        "rs": amplitude(rs), "rp": amplitude(rp), "ts": amplitude(ts), "tp": amplitude(tp),
        "Rs": abs(rs) ** 2, "Rp": abs(rp) ** 2,
        "Ts": power * abs(ts) ** 2, "Tp": power * abs(tp) ** 2,
        "phis": 0 if ratio == 100 else phase(rs), "phip": 0 if ratio == 100 else phase(rp),
        "brewster": math.degrees(math.atan(n)),
        "critical": math.degrees(math.asin(n)) if n < 1 else None,
    }


def check(line, ratio, angle):
    """The faults of one line, as text."""
    words = line.split(" ")
    if words[0] != "fresnel":
        return [f"not a fresnel line: {line!r}"]
    pairs = [w.split("=", 1) for w in words[1:]]
    keys = [p[0] for p in pairs]
    if keys != KEYS:
        return [f"keys {keys}"]
    want = expected(ratio, angle)
    faults = []
    for key, text in pairs:
        if want[key] is None or text == "none":
            if not (want[key] is None and text == "none"):
                faults.append(f"{key}={text}, want {want[key]}")
            continue
        value = float(text)
        if text != "%.9g" % value:
            faults.append(f"{key}={text} is not %.9g")
        if not math.isclose(value, want[key], rel_tol=2e-8, abs_tol=2e-8):
            faults.append(f"{key}={text}, want {want[key]:.9g}")
    return faults


def main():
    wavetrace = sys.argv[1]
    cases = [(r, a) for r in RATIOS for a in ANGLES] + EXTRA
    script = ["start"]
    for ratio, angle in cases:
        script += [f"ratio {ratio}", f"fresnel {angle}"]
    run = subprocess.run([wavetrace], input="\n".join(script) + "\n", capture_output=True,
                         text=True, timeout=120, check=True)
    lines = [l for l in run.stdout.splitlines() if l.startswith("fresnel")]
    if len(lines) != len(cases):
        print(f"FAIL: {len(lines)} fresnel lines for {len(cases)} commands")
        return 1
    failures = 0
    for line, (ratio, angle) in zip(lines, cases):
        faults = check(line, ratio, float(angle))
        if faults:
            failures += 1
            print(f"FAIL ratio {ratio} fresnel {angle}: " + "; ".join(faults))
    print(f"{len(cases) - failures} of {len(cases)} lines as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
