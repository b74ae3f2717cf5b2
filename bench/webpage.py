#!/usr/bin/env python3
"""The page in headless Chromium at 1920x1080: time from opening the file to
the first picture (median of 5 openings), and the CPU the browser's processes
use while the animation runs for 10 s.

usage: webpage.py WAVEBEND_HTML"""
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
from browser import Browser  # noqa: E402


def descendants(root):
    found = [root]
    for pid in subprocess.run(["ps", "-o", "pid=", "--ppid", str(root)], capture_output=True,
                              text=True).stdout.split():
        found += descendants(int(pid))
    return found


def cputicks(root):
    """User and system clock ticks of a process and all its descendants."""
    total = 0
    for pid in descendants(root):
        try:
            fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except (OSError, IndexError):
            pass
    return total


def main():
    page = sys.argv[1]
    with Browser(width=1920, height=1080) as browser:
        firsts = []
        for _ in range(5):
            browser.open(page)
            browser.waitfor("performance.getEntriesByName('first-picture').length > 0")
            firsts.append(browser.evaluate(
                "performance.getEntriesByName('first-picture')[0].startTime"))
        print(f"first picture: {statistics.median(firsts):.0f} ms after opening "
              f"(median of 5: {', '.join(f'{t:.0f}' for t in firsts)})")
        browser.open(page)
        size = browser.evaluate("[document.getElementById('canvas').width, "
                                "document.getElementById('canvas').height]")
        browser.pump(1)
        hz = os.sysconf("SC_CLK_TCK")
        start, began = cputicks(browser.process.pid), time.monotonic()
        browser.pump(10)
        spent = (cputicks(browser.process.pid) - start) / hz
        wall = time.monotonic() - began
        print(f"animating at 1920x1080 (canvas {size[0]}x{size[1]}): "
              f"{100 * spent / wall:.0f} % of one core, all browser processes, over {wall:.0f} s")


if __name__ == "__main__":
    sys.exit(main())
