#!/usr/bin/env python3
"""Runs the existing wavetrace checks and the developer guide's examples with
a wavetrace that keeps every script it is given and what it answered, as one
JSON file, for the browser to run again.

usage: record_traces.py WAVETRACE PYTHON GUIDE OUTFILE CHECK..."""
import json
import os
import re
import stat
import subprocess
import sys
import tempfile

SHIM = """#!{python}
import json, os, subprocess, sys
script = sys.stdin.buffer.read()
run = subprocess.run([{wavetrace!r}], input=script, capture_output=True)
sys.stdout.buffer.write(run.stdout)
sys.stderr.buffer.write(run.stderr)
# A page's string holds text only: a script that is not UTF-8 cannot reach
# wavebend.trace as it is, and is kept aside.
try:
    kept = {{"script": script.decode(), "stdout": run.stdout.decode(),
             "stderr": run.stderr.decode(), "status": run.returncode}}
except UnicodeDecodeError:
    kept = {{"bytes": True}}
with open(os.path.join({folder!r}, str(os.getpid()) + "-" + str(len(os.listdir({folder!r})))),
          "w") as out:
    json.dump(kept, out)
sys.exit(run.returncode)
"""


def guide_scripts(guide):
    text = open(guide, encoding="utf-8").read()
    return [bytes(s, "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")
            for s in re.findall(r"printf '([^']*)' \| build/tools/wavetrace", text)]


def main():
    wavetrace, python, guide, outfile, *checks = sys.argv[1:]
    with tempfile.TemporaryDirectory() as folder:
        shim = os.path.join(folder, "wavetrace")
        runs = os.path.join(folder, "runs")
        os.mkdir(runs)
        with open(shim, "w") as out:
            out.write(SHIM.format(python=sys.executable, wavetrace=os.path.abspath(wavetrace),
                                  folder=runs))
        os.chmod(shim, os.stat(shim).st_mode | stat.S_IEXEC)
        for check in checks:
            subprocess.run([python, check, shim], check=True, stdout=subprocess.DEVNULL)
        for script in guide_scripts(guide):
            subprocess.run([shim], input=script, text=True, capture_output=True)
        everything = [json.load(open(os.path.join(runs, name))) for name in sorted(os.listdir(runs))]
    recorded = [run for run in everything if "bytes" not in run]
    if not recorded or len(guide_scripts(guide)) == 0:
        print("no scripts recorded")
        return 1
    with open(outfile, "w") as out:
        json.dump(recorded, out)
    print(f"{len(recorded)} scripts recorded, {len(everything) - len(recorded)} not UTF-8 left out")
    return 0


if __name__ == "__main__":
    sys.exit(main())
