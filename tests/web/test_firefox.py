#!/usr/bin/env python3
"""The page in headless Firefox ESR: it starts, animates and stops, logs no
error and asks for nothing beyond the file; and it lays out, reads and prints
as in headless Chromium, on a laptop's screen, on a portrait tablet and at twice the pixels.

usage: test_firefox.py WAVEBEND_HTML"""
import subprocess
import sys
import unicodedata

from browser import launch

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL", what)


# A laptop, a portrait tablet, and twice as many device pixels as CSS pixels.
SCREENS = [(1366, 768, 1), (800, 1280, 1), (1000, 700, 2)]

# Both engines draw the page in DejaVu Sans, from the same file; what still
# differs is how each rounds a line box of `line-height: normal` (2 px a
# line at 0.9rem, 0 at 1rem) and text widths, by hundredths of a pixel. A
# scroll bar taking room, a default padding of the engine's or a row that
# wraps otherwise moves a box by 4 px or more.
TOLERANCE = 3

# The panels, their titles, the menu, the picture and the controls from the
# angle's scroll bar to the ratio's, with their read-outs.
MAIN = ("#panels .panel:not([hidden]), #panels .panel:not([hidden]) > .title, [role=menuitem],"
        " #canvas, #reflected, #prosptosi, #Text1, #Label1, #Label2, #n1overn2, #Label4")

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


def layout(page, width, height, scale):
    screen = f"{width}x{height}" + (f" at {scale}x" if scale != 1 else "")
    got, words = {}, {}
    for engine in ("chromium", "firefox"):
        with launch(engine, width=width, height=height, scale=scale) as browser:
            browser.open(page)
            # One picture, the same in both: the ray diagram at the start-up settings.
            browser.evaluate("document.getElementById('Endof').click();"
                             "document.getElementById('aktina').click();")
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


def main():
    page = sys.argv[1]
    running(page)
    for screen in SCREENS:
        layout(page, *screen)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
