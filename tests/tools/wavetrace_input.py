#!/usr/bin/env python3
"""wavetrace refuses what it cannot mean, with a message and exit status 2,
and takes every value at the ends of each range.

usage: wavetrace_input.py WAVETRACE
"""
import subprocess
import sys

# script, the words the message must hold (None: accepted, exit 0)
CASES = [
    ("start\ntick 99999999999\n", "from 0 to 10000000"),
    # Beyond any 64-bit integer, not wrapped to 0 ticks.
    ("start\ntick 99999999999999999999\n", "not '99999999999999999999'"),
    ("start\ntick -5\n", "not '-5'"),
    ("start\ntick abc\n", "not 'abc'"),
    ("start\ntick 1e18\n", "not '1e18'"),
    ("start\ntick 10000001\n", "from 0 to 10000000"),
    ("start\nratio 1e99\n", "'ratio' needs a whole number from 50 to 300"),
    ("start\nratio 49\n", "from 50 to 300"),
    ("start\nratio 301\n", "from 50 to 300"),
    ("start\nangle -1e300\n", "from 1 to 90"),
    ("start\nangle 1.5\n", "not '1.5'"),
    ("start\nangle 0x10\n", "not '0x10'"),
    ("start\nangle 45abc\n", "not '45abc'"),
    ("start\nangle 0\n", "from 1 to 90"),
    ("start\nangle 91\n", "from 1 to 90"),
    ("start\nangle\n", "'angle' needs a whole number"),
    ("start\nangle 45 46\n", "no more than that: '46'"),
    ("start\nreflected 2\n", "from 0 to 1"),
    ("screen 0 0\nstart\n", "from 1 to 100000"),
    ("screen 1024 -1024\nstart\n", "not '-1024'"),
    ("screen 100001 768\nstart\n", "from 1 to 100000"),
    ("locale xx_YY\nstart\n", "unknown locale 'xx_YY'"),
    ("locale\nstart\n", "unknown locale"),
    ("start\nmenu fly\n", "unknown menu command 'fly'"),
    ("start\nfresnel -0.5\n", "'fresnel' needs a number from 0 to 90, not '-0.5'"),
    ("start\nfresnel 90.000001\n", "from 0 to 90"),
    ("start\nfresnel nan\n", "not 'nan'"),
    ("start\nfresnel inf\n", "not 'inf'"),
    ("start\nfresnel 1e999\n", "not '1e999'"),
    ("start\nfresnel 0x10\n", "not '0x10'"),
    ("start\nfresnel 45deg\n", "not '45deg'"),
    ("start\nfresnel\n", "'fresnel' needs a number"),
    ("start\nfresnel 45 46\n", "no more than that: '46'"),
    ("fresnel 45\n", "'fresnel' before 'start'"),
    ("start\nscreen 800 600\n", "'screen' comes before 'start'"),
    # The whole line is checked before any of it runs: the program does not
    # end first, and the ticks do not run for a minute first.
    ("start\nmenu end xyz\n", "'menu' takes no more than that: 'xyz'"),
    ("start\ntick 300000 junk\n", "'tick' takes no more than that: 'junk'"),
    ("start\noption\n", "unknown option '' (beyond, energy, continuous)"),
    ("start\noption far 1\n", "unknown option 'far'"),
    ("start\noption beyond 2\n", "'option' needs a whole number from 0 to 1"),
    ("start\noption beyond\n", "'option' needs a whole number"),
    ("start\noption energy 1 1\n", "no more than that: '1'"),
    ("option energy 1\nstart\n", "'option' before 'start'"),
    ("start\nmedia glass\n", "unknown medium '' (air, water, glass, diamond)"),
    ("start\nmedia glass wood\n", "unknown medium 'wood'"),
    ("start\nmedia Glass air\n", "unknown medium 'Glass'"),
    ("start\nmedia glass air water\n", "no more than that: 'water'"),
    ("start\nrecord now\n", "'record' takes no more than that: 'now'"),
    ("record\nstart\n", "'record' before 'start'"),
    ("start\nfit 1\n", "'fit' takes no more than that: '1'"),
    ("start\nmystery\n", "'mystery' needs a whole number from 0 to 1"),
    ("start\nmystery 2\n", "'mystery' needs a whole number from 0 to 1, not '2'"),
    ("start\nmystery on\n", "not 'on'"),
    ("mystery 1\nstart\n", "'mystery' before 'start'"),
    ("setup\nstart\n", "'setup' before 'start'"),
    ("start\nsetup a=40 k=1\n", "'setup' takes no more than that: 'k=1'"),
    ("start\nsetup a=0\n", "'setup': 'a' needs a whole number from 1 to 90, not '0'"),
    ("start\nsetup r=301\n", "'r' needs a whole number from 50 to 300, not '301'"),
    ("start\nsetup a=40,a=41\n", "'a' comes twice"),
    ("start\nsetup a=40,\n", "does not end in ','"),
    ("start\nsetup A=40\n", "only a-z, 0-9, '-', '=' and ',', not 'A'"),
    ("start\nsetup a=θ\n", "not 'θ'"),
    ("start\nsetup " + "a" * 201 + "\n", "at most 200 characters long, not 201"),
    ("start\nsetup z=1\n", "unknown key 'z'"),
    ("start\nsetup m=air-wood\n", "not 'air-wood'"),
    ("start\nsetup r=150,m=air-glass\n", "'r' and 'm' both set the ratio"),
    ("start\nsetup l=xx\n", "'l' is a language the program speaks (el), not 'xx'"),
    ("start\nsetup q=0000\n", "'q' is not a mystery this program wrote"),
    ("start\nsetup f=x\n", "'f' is one of a, e, p, not 'x'"),
    ("start\nsetup o=bee\n", "'o' is letters of b, e and c, each once"),
    # The whole line is checked first: a good key before a bad one sets nothing.
    ("start\nsetup a=40,p=99\nmenu end\n", "'p' needs a whole number from 0 to 12"),
    # The ends of every range are taken.
    ("screen 1 1\nstart\ntick 0\ntick\nangle 1\nangle 90\nratio 50\nratio 300\n"
     "reflected 0\nreflected 1\n", None),
    ("screen 100000 100000\nlocale el_GR\nlocale C\nstart\ntick 3\nmenu end\n", None),
    ("start\nfresnel 0\nfresnel 90\nfresnel 1e1\nfresnel 42.0670648\n", None),
    ("start\nrecord\nfit\nmystery 1\nmystery 0\nsetup\nsetup a=1,r=50,p=0\n"
     "setup a=90,r=300,p=12,o=bec,w=1,k=1,h=1,f=p,x=1,t=1,l=el\nsetup m=water-water\n", None),
    ("start\noption beyond 1\noption energy 1\noption continuous 1\noption beyond 0\n"
     "media air water\nmedia diamond glass\nmedia water water\n", None),
]


# Bad input is quoted short and with its control characters escaped, so that
# the message stays a line of plain text: script, the words the message must
# hold.
QUOTED = [
    ("start\nangle " + "9" * 10_000_000 + "\n", "not '9999999999"),
    ("start\nangle \x1b[31mred\n", "not '\\x1B[31mred'"),
    ("start\nangle 30\0\n", "not '30\\x00'"),
    # A bell, a lone byte that is not UTF-8, and a C1 control in UTF-8.
    ("start\nangle \x07\udc9b\u009b\n", "not '\\x07\\x9B\\xC2\\x9B'"),
    ("start\nangle θ\n", "not 'θ'"),
    ("locale \x1b]0;title\x07\nstart\n", "unknown locale '\\x1B]0;title\\x07'"),
    ("start\n" + "x" * 1_000_000 + "\n", "unknown command 'xxxxxxxxxx"),
]


def trace(wavetrace, script):
    return subprocess.run([wavetrace], input=script.encode("utf-8", "surrogateescape"),
                          capture_output=True, timeout=60)


def main():
    wavetrace = sys.argv[1]
    failures = 0
    for script, expected in QUOTED:
        run = trace(wavetrace, script)
        message = run.stderr.decode("utf-8", "backslashreplace")
        controls = [c for c in message.rstrip("\n") if ord(c) < 0x20 or 0x7f <= ord(c) < 0xa0]
        if run.returncode != 2 or expected not in message or len(run.stderr) > 200 or controls:
            failures += 1
            print(f"FAIL {script[:60]!r}: exit {run.returncode}, {len(run.stderr)} bytes "
                  f"{message[:200]!r}, want {expected!r}")

    # A bare tick is one step: the same lines as 'tick 1', more than 'tick 0'.
    steps = {n: trace(wavetrace, f"start\ntick{n}\n").stdout for n in ("", " 1", " 0")}
    if steps[""] != steps[" 1"] or steps[""] == steps[" 0"]:
        failures += 1
        print(f"FAIL a bare 'tick': {len(steps[''])} bytes of trace, 'tick 1' "
              f"{len(steps[' 1'])}, 'tick 0' {len(steps[' 0'])}")

    for script, expected in CASES:
        run = subprocess.run([wavetrace], input=script, capture_output=True, text=True,
                             timeout=60)
        want = 0 if expected is None else 2
        ok = run.returncode == want and (expected is None or expected in run.stderr)
        if expected is not None and "nan" in run.stdout.lower():
            ok = False
        if not ok:
            failures += 1
            print(f"FAIL {script!r}: exit {run.returncode} (want {want}), "
                  f"stderr {run.stderr.strip()!r}, want {expected!r}")
    print(f"{failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
