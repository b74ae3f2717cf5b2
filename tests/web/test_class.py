#!/usr/bin/env python3
"""The page a class can use, in headless Chromium: on a laptop's screen and a
projector's every control in sight without scrolling, with the FRESNEL panel
whole under the picture; on a tablet held upright the panels one under the
other, none empty, and full screen filling the screen with its read-outs clear
of the lower medium; room for a finger on every control; nothing wider than a
tiny screen; nothing that moves when the critical angle shows; the sliders'
captions, the angle's read-only box; no rule of axe-core broken in either
language; a change of language that leaves the query as it was written and
joins the lesson's set-up after the '#'.

usage: test_class.py WAVEBEND_HTML AXE_JS"""
import gzip
import sys

from browser import Browser

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL", what)


# Everything a lesson may have open at once.
EVERYTHING = """['showfresnel', 'huygens', 'kathetos', 'reflected', 'provlepsi'].forEach((id) =>
    document.getElementById(id).click())"""

CONTROLS = "input, select, button, [role=menuitem]"

# Controls a reader cannot see whole without scrolling: off the screen, or
# cut by a box that scrolls.
UNSEEN = f"""(() => {{
    const unseen = [];
    for (const e of document.querySelectorAll({CONTROLS!r} + ', table, .graph svg')) {{
        if (!e.checkVisibility()) continue;
        const r = e.getBoundingClientRect();
        if (r.left < -0.5 || r.top < -0.5 || r.right > innerWidth + 0.5 ||
            r.bottom > innerHeight + 0.5) {{
            unseen.push(`${{e.id || e.tagName}} off the screen at ${{r.top}}..${{r.bottom}}`);
            continue;
        }}
        for (let a = e.parentElement; a; a = a.parentElement) {{
            if (getComputedStyle(a).overflow === 'visible') continue;
            const b = a.getBoundingClientRect();
            if (r.left < b.left - 0.5 || r.right > b.right + 0.5 || r.top < b.top - 0.5 ||
                r.bottom > b.bottom + 0.5)
                unseen.push(`${{e.id || e.tagName}} cut by ${{a.id || a.className}}`);
        }}
    }}
    return unseen;
}})()"""

# The graph's texts: their smallest size on the screen, and any that leave it.
GRAPHTEXT = """(() => {
    const svg = document.querySelector('#graph svg'), box = svg.getBoundingClientRect();
    const scale = box.width / svg.viewBox.baseVal.width;
    const texts = [...svg.querySelectorAll('text')];
    return { smallest: Math.min(...texts.map((t) => parseFloat(getComputedStyle(t).fontSize) * scale)),
             out: texts.filter((t) => { const r = t.getBoundingClientRect();
                 return r.left < box.left - 0.5 || r.right > box.right + 0.5 ||
                        r.top < box.top - 0.5 || r.bottom > box.bottom + 0.5; })
                 .map((t) => t.textContent) };
})()"""

# Controls smaller than a finger: 44 CSS px each way.
SMALL = f"""[...document.querySelectorAll({CONTROLS!r})].filter((e) => e.checkVisibility())
    .map((e) => [e.id || e.className || e.tagName, e.getBoundingClientRect()])
    .filter(([, r]) => r.width < 44 || r.height < 44)
    .map(([name, r]) => `${{name}} ${{Math.round(r.width)}}x${{Math.round(r.height)}}`)"""


def setbar(browser, element, value):
    browser.evaluate(f"""(() => {{ const e = document.getElementById('{element}'); e.value = {value};
        e.dispatchEvent(new Event('input', {{ bubbles: true }})); }})()""")


def insight(page):
    for width, height in ((1280, 800), (1366, 768), (1920, 1080), (2560, 1440)):
        with Browser(width=width, height=height) as browser:
            browser.open(page)
            browser.evaluate(EVERYTHING)
            # The phase graph's choice is the last of its row.
            browser.evaluate("document.getElementById('phase').click()")
            screen = f"{width}x{height}"
            check(browser.evaluate(UNSEEN) == [], f"{screen}: {browser.evaluate(UNSEEN)}")
            size = browser.evaluate("[document.documentElement.scrollWidth, "
                                    "document.documentElement.scrollHeight]")
            check(size == [width, height], f"{screen}: the page scrolls, {size}")
            # The FRESNEL panel under the picture, as on the desktop.
            boxes = browser.evaluate("""['rixo', 'fresnel', 'rixotext'].map((id) => {
                const r = document.getElementById(id).getBoundingClientRect();
                return [r.left, r.top, r.right, r.bottom]; })""")
            rixo, fresnel, rixotext = boxes
            check(fresnel[1] >= rixo[3] and fresnel[0] == rixo[0] and rixotext[0] >= rixo[2] and
                  rixo[3] - rixo[1] >= (height - 16) / 2 - 1,
                  f"{screen}: the picture {rixo} over FRESNEL {fresnel}, the controls {rixotext}")
            setbar(browser, "n1overn2", 67)
            text = browser.evaluate(GRAPHTEXT)
            check(text["smallest"] >= 12 and text["out"] == [], f"{screen}: the graph's text {text}")
            check(browser.errors() == [], f"{screen}: console errors {browser.errors()}")


def tablet(page):
    with Browser(width=800, height=1280) as browser:
        browser.open(page)
        browser.evaluate(EVERYTHING)
        # A hidden panel (the lab's, until it is asked for) takes no room.
        panels = browser.evaluate("""[...document.querySelectorAll('.panel:not([hidden])')]
            .map((p) => {
            const r = p.getBoundingClientRect();
            return [p.id, r.top, r.bottom, r.width, p.scrollHeight - p.clientHeight]; })""")
        order = [p[0] for p in sorted(panels, key=lambda p: p[1])]
        check(order == ["rixo", "rixotext", "fresnel"] and
              all(p[2] - p[1] > 300 and p[3] == 784 and p[4] <= 0 for p in panels) and
              all(a[2] <= b[1] for a, b in zip(sorted(panels, key=lambda p: p[1]),
                                                sorted(panels, key=lambda p: p[1])[1:])),
              f"the panels one under the other, whole: {panels}")
        check(browser.evaluate(SMALL) == [], f"the tablet: small controls {browser.evaluate(SMALL)}")
        # Full screen is the whole screen, the read-outs in a corner of it.
        browser.evaluate("document.getElementById('canvas').focus()")
        browser.key("F11", keycode=122)
        browser.waitfor("document.fullscreenElement", 10)
        browser.waitfor("document.getElementById('canvas').height === 1280", 10)
        got = browser.evaluate("""(() => { const r = document.getElementById('canvas')
            .getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()""")
        check(got == [0, 0, 800, 1280], f"the picture in full screen: {got}")
        layer = next(layer for layer in browser.evaluate("Module.page.layers()")
                     if any("ΓΩΝΙΑ ΠΡΟΣΠΤΩΣΗΣ" in line for item in layer["scene"]
                            for line in item.get("lines", [])))
        card = layer["scene"][0]["box"]
        view = layer["view"]
        # The lower medium is the picture's lower half.
        check(card[2] <= view["width"] / 2 and card[2] * card[3] < view["width"] * view["height"] / 8,
              f"the read-outs {card} over the lower medium of {view['width']}x{view['height']}")
        check(browser.errors() == [], f"the tablet: console errors {browser.errors()}")


def targets(page):
    with Browser(width=1366, height=768) as browser:
        browser.open(page)
        browser.evaluate(EVERYTHING)
        check(browser.evaluate(SMALL) == [], f"1366x768: small controls {browser.evaluate(SMALL)}")
        browser.evaluate("document.getElementById('voitheia').click()")
        check(browser.evaluate(SMALL) == [], f"help: small controls {browser.evaluate(SMALL)}")


def tiny(page):
    with Browser(width=200, height=150) as browser:
        browser.open(page)
        browser.evaluate(EVERYTHING)
        wide = browser.evaluate("""[...document.querySelectorAll('body *')]
            .filter((e) => e.checkVisibility() && e.getBoundingClientRect().right > innerWidth + 0.5)
            .map((e) => `${e.id || e.className || e.tagName} ${e.getBoundingClientRect().right}`)""")
        size = browser.evaluate("[document.documentElement.scrollWidth, innerWidth]")
        check(wide == [] and size[0] == size[1], f"200x150: wider than the screen {size} {wide[:10]}")


# What stands under the critical angle's read-outs, here and in the FRESNEL panel.
PLACES = """['Label1', 'Label2', 'n1overn2', 'Label4', 'fresneltable', 'graph', 'phase',
    'showfresnel', 'huygens'].map((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return [id, r.left, r.top, r.width, r.height]; })"""


def steady(page):
    with Browser(width=1366, height=768) as browser:
        browser.open(page)
        browser.evaluate("document.getElementById('Endof').click();"
                         "document.getElementById('showfresnel').click()")
        before = browser.evaluate(PLACES)
        hidden = browser.evaluate("[document.getElementById('Label5').hidden, "
                                  "document.getElementById('critical').hidden]")
        setbar(browser, "n1overn2", 67)
        shown = browser.evaluate("[document.getElementById('Label5').hidden, "
                                 "document.getElementById('critical').hidden]")
        check(hidden == [True, True] and shown == [False, False],
              f"the critical angle's read-outs hidden {hidden}, then shown {shown}")
        check(browser.evaluate(PLACES) == before,
              f"moved when the critical angle showed: {browser.evaluate(PLACES)}, was {before}")


def captions(page):
    # An English browser: its decimal mark.
    with Browser(width=1366, height=768, language="en-US") as browser:
        for search in ("?lang=el", "?lang=en"):
            browser.open(page + search)
            got = browser.evaluate("""['prosptosi', 'n1overn2', 'taxytita'].map((id) => {
                const bar = document.getElementById(id), label = bar.labels[0];
                return [label && label.checkVisibility() ? label.textContent : null,
                        bar.getAttribute('aria-label')]; })""")
            check(all(shown and (name is None or shown.strip().lower() == name.strip().lower())
                      for shown, name in got[:2]) and got[2][0] is None,
                  f"{search}: the sliders' captions {got}")
        # The angle's box says what the program says, and takes no typing.
        browser.evaluate("document.getElementById('Text1').focus()")
        before = browser.evaluate("document.getElementById('Text1').value")
        browser.key("7", code="Digit7", keycode=55)
        check(browser.evaluate("[document.getElementById('Text1').readOnly, "
                               "document.getElementById('Text1').value]") == [True, before],
              "the angle's read-out is read-only")
        check(browser.evaluate("document.getElementById('n1overn2').getAttribute('aria-valuetext')")
              == "1.50", "the ratio heard in the page's decimal mark")


def accessibility(page, axe):
    with Browser(width=1366, height=768) as browser:
        for search in ("?lang=el", "?lang=en"):
            browser.open(page + search)
            browser.evaluate(axe)
            for state, script in (("at the start", ""), ("with every lesson tool", EVERYTHING),
                                  ("with help open", "document.getElementById('voitheia').click()")):
                if script:
                    browser.evaluate(script)
                found = browser.evaluate("""axe.run(document, { resultTypes: ['violations'] })
                    .then((r) => r.violations.map((v) => v.id + ': ' + v.nodes.map((n) =>
                        n.target.join(' ')).join(', ')))""", awaitpromise=True)
                check(found == [], f"axe {search} {state}: {found}")


# The query as it was written, its language's value the one chosen; after the
# '#' the lesson's set-up, which names the language too.
def address(page):
    with Browser(width=1000, height=600) as browser:
        for search, want in (("?x=%FF%FE&lang=el&y=a+b", "?x=%FF%FE&lang=en&y=a+b"),
                             ("?x=%FF%FE", "?x=%FF%FE"), ("?lang=el&lang=el", "?lang=en&lang=en")):
            browser.open(page + search + "#a=40")
            browser.evaluate("""(() => { const list = document.getElementById('glossa');
                list.value = 'en'; list.dispatchEvent(new Event('change')); })()""")
            got = browser.evaluate("[location.search, location.hash, document.documentElement.lang,"
                                   " document.getElementById('prosptosi').value]")
            check(got == [want, "#a=40,l=en", "en", "40"], f"English chosen at {search}: {got}")
            browser.evaluate("localStorage.clear()")


def main():
    page = sys.argv[1]
    with gzip.open(sys.argv[2], 'rt', encoding='utf-8') as packed:
        axe = packed.read()
    for part in (insight, tablet, targets, tiny, steady, address):
        part(page)
    captions(page)
    accessibility(page, axe)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
