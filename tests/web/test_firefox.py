#!/usr/bin/env python3
"""The page in headless Firefox ESR: it starts, animates and stops, logs no
error and asks for nothing beyond the file; and it lays out, reads and prints
as in headless Chromium, on a laptop's screen, on a portrait tablet and at
twice the pixels, with the FRESNEL panel open too; in both, the printed
picture has the true angles: a ray at 40 degrees measures 40 on paper.

usage: test_firefox.py WAVEBEND_HTML"""
import math
import statistics
import subprocess
import sys
import unicodedata

from browser import launch

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL", what)


# A laptop, a portrait tablet, and twice as many device pixels as CSS pixels;
# a Chromebook's screen and a projector's with the FRESNEL panel open.
SCREENS = [(1366, 768, 1, ""), (800, 1280, 1, ""), (1000, 700, 2, ""), (1280, 800, 1, "fresnel"),
           (1920, 1080, 1, "fresnel"), (800, 1280, 1, "fresnel")]

# Both engines draw the page in DejaVu Sans, from the same file, its lines
# of one set height; what still differs is how each rounds a line box of a
# fraction of a pixel and text widths, by hundredths of a pixel. A
# scroll bar taking room, a default padding of the engine's or a row that
# wraps otherwise moves a box by 4 px or more.
TOLERANCE = 3

# The panels, their titles, the menu, the picture and the controls from the
# angle's scroll bar to the ratio's, with their read-outs.
MAIN = ("#panels .panel:not([hidden]), #panels .panel:not([hidden]) > .title, [role=menuitem],"
        " #canvas, #reflected, #prosptosi, #Text1, #Label1, #Label2, #n1overn2, #Label4,"
        " .commands button, #showfresnel, #taxytita, #ylika, #antistrofi, #glossa, #fresneltable,"
        " #graph, #amplitude, #energy, #phase, label[for=prosptosi], label[for=n1overn2]")

LAYOUT = f"""document.fonts.ready.then(() => {{
    const boxes = {{}}, texts = {{}};
    for (const e of document.querySelectorAll({MAIN!r})) {{
        if (!e.getClientRects().length) continue;
        const r = e.getBoundingClientRect();
        boxes[e.id] = [r.left + scrollX, r.top + scrollY, r.width, r.height];
        if (!e.matches('section')) texts[e.id] = e.value === undefined ? e.textContent : e.value;
    }}
    const c = document.getElementById('canvas');
    const whole = document.documentElement;
    return {{ boxes, texts, ratio: devicePixelRatio, picture: [c.width, c.height],
              size: [whole.scrollWidth, whole.scrollHeight] }};
}})"""

PIXELS = """(() => { const c = document.getElementById('canvas');
    return c.getContext('2d').getImageData(0, 0, c.width, c.height).data.join(); })()"""


def changes(browser, milliseconds):
    """Whether the picture changes in that time."""
    return browser.evaluate(f"""new Promise((done) => {{
        const first = {PIXELS};
        setTimeout(() => done(first !== {PIXELS}), {milliseconds});
    }})""", awaitpromise=True)


def printed(browser):
    """The printed page's words and its number of pages."""
    data = browser.pdf()
    text = subprocess.run(["pdftotext", "-", "-"], input=data, capture_output=True,
                          check=True).stdout.decode()
    info = subprocess.run(["pdfinfo", "-"], input=data, capture_output=True,
                          check=True).stdout.decode()
    pages = int(info.split("Pages:")[1].split()[0])
    # A ligature in one engine's PDF is the same letters.
    return sorted(unicodedata.normalize("NFKC", text).split()), pages


def running(page):
    with launch("firefox", width=1000, height=600) as browser:
        browser.open(page)
        check(changes(browser, 500), "the animation moves on its own")
        browser.evaluate("document.getElementById('Endof').click()")
        check(not changes(browser, 400), "ΣΤΑΜΑΤΑ stops it")
        browser.evaluate("document.getElementById('TIMERSTART').click()")
        check(changes(browser, 500), "ΚΥΜΑΤΑ starts it again")
        check(browser.errors() == [], f"console errors: {browser.errors()}")
        check(browser.requests() == [], f"requests: {browser.requests()}")


def layout(page, width, height, scale, opened):
    screen = f"{width}x{height}" + (f" at {scale}x" if scale != 1 else "") + \
        (f" with {opened}" if opened else "")
    got, words = {}, {}
    for engine in ("chromium", "firefox"):
        with launch(engine, width=width, height=height, scale=scale) as browser:
            browser.open(page)
            # One picture, the same in both: the ray diagram at the start-up settings.
            browser.evaluate("document.getElementById('Endof').click();"
                             "document.getElementById('aktina').click();")
            if opened:
                browser.evaluate(f"document.getElementById('show{opened}').click()")
            got[engine] = browser.evaluate(LAYOUT, awaitpromise=True)
            words[engine] = printed(browser)
            check(browser.errors() == [], f"{engine} at {screen}: console errors: "
                                          f"{browser.errors()}")
            check(browser.requests() == [], f"{engine} at {screen}: requests: "
                                            f"{browser.requests()}")
    chromium, firefox = got["chromium"], got["firefox"]
    check(sorted(firefox["boxes"]) == sorted(chromium["boxes"]),
          f"{screen}: shown in Firefox {sorted(firefox['boxes'])}, "
          f"in Chromium {sorted(chromium['boxes'])}")
    worst = 0
    for name, box in chromium["boxes"].items():
        other = firefox["boxes"].get(name)
        if other is None:
            continue
        apart = max(abs(a - b) for a, b in zip(box, other))
        worst = max(worst, apart)
        check(apart <= TOLERANCE, f"{screen}: {name} at {[round(v, 2) for v in other]} in "
                                  f"Firefox, {[round(v, 2) for v in box]} in Chromium")
    check(all(abs(a - b) <= TOLERANCE for a, b in zip(firefox["size"], chromium["size"])),
          f"{screen}: the page {firefox['size']} in Firefox, {chromium['size']} in Chromium")
    for name, text in chromium["texts"].items():
        theirs = firefox["texts"].get(name, text)
        check(theirs == text, f"{screen}: {name} reads {theirs[:200]!r} in Firefox, "
                              f"{text[:200]!r} in Chromium")
    # The picture has the device pixels of its box, in Firefox as in Chromium.
    box = firefox["boxes"].get("canvas", [0, 0, 0, 0])
    check(all(abs(p - s * firefox["ratio"]) <= 1 for p, s in zip(firefox["picture"], box[2:])),
          f"{screen}: a picture of {firefox['picture']} for a box of {box[2:]} in Firefox")
    check(words["firefox"] == words["chromium"],
          f"{screen}: printed, {words['firefox'][1]} pages in Firefox, {words['chromium'][1]} "
          f"in Chromium, words only in Firefox "
          f"{sorted(set(words['firefox'][0]) - set(words['chromium'][0]))}, only in Chromium "
          f"{sorted(set(words['chromium'][0]) - set(words['firefox'][0]))}")
    print(f"{screen}: {len(chromium['boxes'])} boxes, at most {worst:.2f} px apart")


def picturecolours(pdf, dpi=150):
    """The printed page's first sheet, as rows of RGB pixels."""
    ppm = subprocess.run(["pdftoppm", "-r", str(dpi), "-f", "1", "-l", "1", "-singlefile", "-"],
                         input=pdf, capture_output=True, check=True).stdout
    _, size, _, pixels = ppm.split(b"\n", 3)
    width, height = map(int, size.split())
    return width, height, pixels


def rayangles(width, height, pixels):
    """The angles from the normal, in degrees, of the first incident ray in the
    upper medium and of the first refracted ray in the lower one, fitted to
    their pixels on paper; None where no ray is found."""
    at = lambda x, y: pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]
    # The media's colours, and a ray's ink.
    upper = lambda p: p[0] > 240 and p[1] > 240 and 180 < p[2] < 225
    lower = lambda p: p[0] > 240 and 205 < p[1] < 240 and 170 < p[2] < 210
    dark = lambda p: max(p) < 160
    rows = lambda medium: [y for y in range(height)
                           if sum(medium(at(x, y)) for x in range(0, width, 4)) > width / 40]
    up, down = rows(upper), rows(lower)
    if not up or not down:
        return None, None
    middle = up[len(up) // 2]
    columns = [x for x in range(width) if upper(at(x, middle))]
    left, right = min(columns), max(columns)

    def angle(ys):
        # The middle of the leftmost run of ink on each row.
        points = []
        for y in ys:
            x = next((x for x in range(left, right) if dark(at(x, y))), None)
            if x is not None:
                end = x
                while end < right and dark(at(end, y)):
                    end += 1
                points.append((y, (x + end - 1) / 2))
        # The longest stretch on one ray, by least squares.
        runs, run = [], []
        for point in points:
            if run and (point[0] - run[-1][0] > 2 or abs(point[1] - run[-1][1]) > 3):
                runs.append(run)
                run = []
            run.append(point)
        runs.append(run)
        run = max(runs, key=len)
        if len(run) < 20:
            return None
        my, mx = statistics.fmean(y for y, _ in run), statistics.fmean(x for _, x in run)
        slope = sum((y - my) * (x - mx) for y, x in run) / sum((y - my) ** 2 for y, _ in run)
        return math.degrees(math.atan(slope))

    inner = lambda ys: ys[len(ys) // 8:len(ys) - len(ys) // 8]
    return angle(inner(up)), angle(inner(down))


def proportions(page):
    # Snell's law at 40 degrees into a medium 1.5 times denser.
    want = (40, math.degrees(math.asin(math.sin(math.radians(40)) / 1.5)))
    for engine in ("chromium", "firefox"):
        for width, height, scale in ((1366, 768, 1), (800, 1280, 1), (1000, 700, 2)):
            with launch(engine, width=width, height=height, scale=scale) as browser:
                browser.open(page)
                browser.evaluate("""(() => { document.getElementById('Endof').click();
                    const bar = document.getElementById('prosptosi'); bar.value = 40;
                    bar.dispatchEvent(new Event('input', { bubbles: true })); })()""")
                got = rayangles(*picturecolours(browser.pdf()))
                check(all(g is not None and abs(g - w) < 0.5 for g, w in zip(got, want)),
                      f"{engine} at {width}x{height}x{scale}: printed rays at {got}, want {want}")


def main():
    page = sys.argv[1]
    running(page)
    proportions(page)
    for screen in SCREENS:
        layout(page, *screen)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
