#!/usr/bin/env python3
"""A trace that cannot be written is never taken for a whole one: with its
standard output on a full disk wavetrace stops at once, says so and exits 1.

usage: wavetrace_output.py WAVETRACE
"""
import subprocess
import sys

MESSAGE = b"wavetrace: the output could not be written\n"

# script, what it says on standard error
CASES = [
    # Stopped at the first tick that fails, not after ten million.
    ("start\ntick 10000000\n", MESSAGE),
    ("start\ntick 1\n", MESSAGE),
    # Small enough to wait in the buffer until the end.
    ("start\nreadouts\n", MESSAGE),
    # Refused, and the read-outs before it not written either.
    ("start\nreadouts\nfly\n", b"wavetrace: unknown command 'fly'\n" + MESSAGE),
]


def main():
    wavetrace = sys.argv[1]
    failures = 0
    with open("/dev/full", "wb") as full:
        for script, expected in CASES:
            try:
                run = subprocess.run([wavetrace], input=script.encode(), stdout=full,
                                     stderr=subprocess.PIPE, timeout=60)
            except subprocess.TimeoutExpired:
                failures += 1
                print(f"FAIL {script!r}: still running after a minute")
                continue
            if run.returncode != 1 or run.stderr != expected:
                failures += 1
                print(f"FAIL {script!r}: exit {run.returncode}, {run.stderr!r}, want {expected!r}")
    # Nothing printed at all is a whole trace.
    run = subprocess.run([wavetrace], input=b"start\n", stdout=subprocess.DEVNULL, timeout=60)
    if run.returncode != 0:
        failures += 1
        print(f"FAIL a trace of nothing: exit {run.returncode}")
    print(f"{failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
