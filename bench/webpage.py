#!/usr/bin/env python3
"""The page in headless Chromium at 1920x1080: time from opening the file to
the first picture (median of 5 openings), and the CPU it costs while the
animation runs, beside the desktop program on an X screen of the same size.

CPU: every browser process (by kind) over 10 s, 3 s after opening; the
desktop program and its X server (Xvfb) over the same 10 s, 3 s after its
launch, as bench/window.sh counts them. Each figure the median of three rounds
that take the two in turn, so both meet the same load. Beside them, twins of
the page that show what any page costs in the same browser: one that asks
for every frame and draws nothing, one that changes one pixel of a canvas the
size of the page's every frame (the bare twin, which the page is held
against), and one that puts its whole canvas every frame, as a picture that
changes all over does. The page's own work a frame (the program's ticks,
putting the picture on the canvas) is timed in the page.

usage: webpage.py WAVEBEND_HTML [WAVEBEND_PROGRAM]"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
from browser import Browser  # noqa: E402

WIDTH, HEIGHT = 1920, 1080
SETTLE = 3
SECONDS = 10
ROUNDS = 3

# The least a page costs that shows something new every frame (one pixel, or
# the whole canvas), and that asks for frames only.
REFERENCE = """<!doctype html><html><body style="margin:0"><canvas id="canvas"></canvas><script>
const [width, height, draw, whole] = [WIDTH, HEIGHT, DRAW, WHOLE];
const canvas = document.getElementById("canvas");
canvas.width = width;
canvas.height = height;
const context = canvas.getContext("2d", { alpha: false, desynchronized: true });
const image = new ImageData(width, height);
image.data.fill(255);
context.putImageData(image, 0, 0);
let n = 0;
function frame() {
  if (draw) {
    const x = ++n % image.width;
    image.data[(image.width + x) * 4] = n & 255;
    if (whole) {
      context.putImageData(image, 0, 0);
    } else {
      context.putImageData(image, 0, 0, x, 1, 1, 1);
    }
  }
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
document.documentElement.dataset.ready = "1";
</script></body></html>
"""

# Times the program's ticks and the puts onto the canvas, in the page.
TIMING = """(() => {
  const timed = globalThis.timed = { frames: 0, ticks: 0, tick: 0, puts: 0, put: 0 };
  const input = Module._wavebend_input;
  Module._wavebend_input = (...args) => {
    const start = performance.now();
    const result = input(...args);
    timed.tick += performance.now() - start;
    timed.ticks++;
    return result;
  };
  const context = document.getElementById("canvas").getContext("2d");
  const put = context.putImageData;
  context.putImageData = (...args) => {
    const start = performance.now();
    put.apply(context, args);
    timed.put += performance.now() - start;
    timed.puts++;
  };
  const frame = () => { timed.frames++; requestAnimationFrame(frame); };
  requestAnimationFrame(frame);
})()"""


def descendants(root):
    found = [root]
    for pid in subprocess.run(["ps", "-o", "pid=", "--ppid", str(root)], capture_output=True,
                              text=True).stdout.split():
        found += descendants(int(pid))
    return found


def ticks(pid):
    """User and system clock ticks of a process; 0 once it has gone."""
    try:
        fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])
    except (OSError, IndexError):
        return 0


def kind(pid):
    # Chromium writes its child processes' arguments into one string.
    try:
        words = open(f"/proc/{pid}/cmdline").read().replace("\0", " ").split()
    except OSError:
        return "gone"
    found = next((w.split("=", 1)[1] for w in words if w.startswith("--type=")), "browser")
    return {"gpu-process": "gpu", "zygote": "other", "utility": "other"}.get(found, found)


def browserticks(root):
    """Clock ticks by kind of process: browser, renderer, gpu, other."""
    total = {}
    for pid in descendants(root):
        total[kind(pid)] = total.get(kind(pid), 0) + ticks(pid)
    return total


def percent(spent, wall):
    return 100 * spent / os.sysconf("SC_CLK_TCK") / wall


def pagecpu(browser, url, timing=False):
    """% of one core by kind of process and in all, and the page's own work."""
    browser.open(url)
    if timing:
        browser.evaluate(TIMING)
    browser.pump(SETTLE)
    if timing:
        browser.evaluate("Object.keys(timed).forEach((k) => timed[k] = 0); "
                         "timed.since = performance.now()")
    start, began = browserticks(browser.process.pid), time.monotonic()
    browser.pump(SECONDS)
    end, wall = browserticks(browser.process.pid), time.monotonic() - began
    kinds = {k: percent(end[k] - start.get(k, 0), wall) for k in end}
    kinds["all"] = sum(kinds.values())
    if timing:
        browser.evaluate("timed.seconds = (performance.now() - timed.since) / 1000")
    return kinds, (browser.evaluate("timed") if timing else None)


def desktopcpu(program):
    """% of one core of the program and of its X server while it animates."""
    # The server picks a free display and names it once it is ready.
    readfrom, writeto = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(writeto), "-screen", "0",
                             f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp", "-noreset"],
                            pass_fds=(writeto,), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    os.close(writeto)
    try:
        with os.fdopen(readfrom) as named:
            display = named.readline().strip()
        env = {**os.environ, "DISPLAY": ":" + display, "QT_QPA_PLATFORM": "xcb"}
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("QT_SCALE_FACTOR", None)
        app = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        try:
            time.sleep(SETTLE)
            start, xstart, began = ticks(app.pid), ticks(xvfb.pid), time.monotonic()
            time.sleep(SECONDS)
            wall = time.monotonic() - began
            return (percent(ticks(app.pid) - start, wall),
                    percent(ticks(xvfb.pid) - xstart, wall))
        finally:
            app.terminate()
            app.wait()
    finally:
        xvfb.terminate()
        xvfb.wait()


def median(values):
    return statistics.median(values)


def main():
    page = sys.argv[1]
    program = sys.argv[2] if len(sys.argv) > 2 else None
    with Browser(width=WIDTH, height=HEIGHT) as browser:
        firsts = []
        for _ in range(5):
            browser.open(page)
            browser.waitfor("performance.getEntriesByName('first-picture').length > 0")
            firsts.append(browser.evaluate(
                "performance.getEntriesByName('first-picture')[0].startTime"))
        print(f"first picture: {median(firsts):.0f} ms after opening "
              f"(median of 5: {', '.join(f'{t:.0f}' for t in firsts)})")
        size = browser.evaluate("[document.getElementById('canvas').width, "
                                "document.getElementById('canvas').height]")
        with tempfile.TemporaryDirectory() as folder:
            # Two files: a navigation that changes only the fragment loads nothing new.
            references = {}
            for name, draw, whole in (("pixel", "true", "false"), ("whole", "true", "true"),
                                      ("frames", "false", "false")):
                references[name] = os.path.join(folder, name + ".html")
                with open(references[name], "w") as out:
                    out.write(REFERENCE.replace("WIDTH", str(size[0]))
                              .replace("HEIGHT", str(size[1])).replace("DRAW", draw)
                              .replace("WHOLE", whole))
            rounds = {"page": [], "pixel": [], "whole": [], "frames": [], "desktop": [], "x": []}
            timings = []
            for _ in range(ROUNDS):
                kinds, timed = pagecpu(browser, page, timing=True)
                rounds["page"].append(kinds)
                timings.append(timed)
                for name in ("pixel", "whole", "frames"):
                    rounds[name].append(pagecpu(browser, references[name])[0])
                if program:
                    own, x = desktopcpu(program)
                    rounds["desktop"].append(own)
                    rounds["x"].append(x)

    def row(name, runs):
        cells = "  ".join(f"{k} {median([r.get(k, 0) for r in runs]):4.1f}"
                          for k in ("renderer", "gpu", "browser", "other"))
        alls = [r["all"] for r in runs]
        print(f"{name:44s} {median(alls):5.1f} % ({', '.join(f'{a:.1f}' for a in alls)})"
              f"   {cells}")

    print(f"CPU over {SECONDS} s at {WIDTH}x{HEIGHT}, % of one core, median of {ROUNDS} rounds")
    row(f"the page (canvas {size[0]}x{size[1]}), all browser processes", rounds["page"])
    row("a page that changes one pixel every frame", rounds["pixel"])
    row("a page that puts its whole canvas every frame", rounds["whole"])
    row("a page that asks for every frame only", rounds["frames"])
    for timed in timings:
        wall = timed["seconds"]
        print(f"  the page a second: {timed['frames'] / wall:.1f} frames, "
              f"{timed['ticks'] / wall:.1f} ticks of "
              f"{1000 * timed['tick'] / max(1, timed['ticks']):.0f} us, "
              f"{timed['puts'] / wall:.1f} puts of {1000 * timed['put'] / max(1, timed['puts']):.0f} us")
    pages = [r["all"] for r in rounds["page"]]
    for name, what in (("pixel", "the bare twin, one pixel a frame"),
                       ("whole", "the twin that puts its whole canvas")):
        print(f"the page / {what}: "
              f"{median(pages) / median([r['all'] for r in rounds[name]]):.2f}")
    if program:
        desktop = median(rounds["desktop"])
        x = median(rounds["x"])
        print(f"{'the desktop program, with its X server':44s} {desktop + x:5.1f} % "
              f"(program {desktop:.1f}, X server {x:.1f}; "
              f"{', '.join(f'{a + b:.1f}' for a, b in zip(rounds['desktop'], rounds['x']))})")
        print(f"the page / the desktop: {median(pages) / (desktop + x):.2f}")


if __name__ == "__main__":
    sys.exit(main())
