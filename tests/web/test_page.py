#!/usr/bin/env python3
"""The page in headless Chromium: its controls, driven through the DOM, give
the read-outs the program's logic gives for the same actions; its canvas
holds the desktop canvas's pixels; names, keyboard, ΤΕΛΟΣ, a narrow screen;
no console error and no request beyond the file.

usage: test_page.py WAVEBEND_HTML DESKTOP_PICTURE"""
import base64
import json
import math
import os
import struct
import subprocess
import sys
import tempfile
import time

from browser import Browser

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL", what)


# An action through the page's elements, and the same for wavetrace and desktop_picture.
def act(browser, action, value):
    if action in ("angle", "ratio"):
        element = {"angle": "prosptosi", "ratio": "n1overn2"}[action]
        browser.evaluate(f"""(() => {{ const e = document.getElementById('{element}');
            e.value = {value}; e.dispatchEvent(new Event('input', {{ bubbles: true }})); }})()""")
    elif action == "reflected":
        browser.evaluate(f"""(() => {{ const e = document.getElementById('reflected');
            if (e.checked !== ({value} === 1)) e.click(); }})()""")
    elif action == "menu":
        # Commands joined by + run in one go, with no frame of the page between them.
        browser.evaluate("".join(f"document.getElementById('{command}').click();"
                                 for command in value.split("+")))


TRACE = {"Endof": "stop", "aktina": "ray", "TIMERSTART": "waves", "telos": "end"}


def script(actions):
    lines = ["locale el_GR", "start", "menu stop"]
    for action, value in actions:
        if action == "menu":
            lines += [f"menu {TRACE[command]}" for command in value.split("+")]
        else:
            lines.append(f"{action} {value}")
    return "\n".join(lines + ["readouts"]) + "\n"


def pagereadouts(browser):
    return browser.evaluate("""(() => {
        const lines = ['readout Text1 visible ' + document.getElementById('Text1').value];
        for (const name of ['Label1', 'Label2', 'Label4', 'Label5']) {
            const e = document.getElementById(name);
            lines.push('readout ' + name + ' ' + (e.hidden ? 'hidden' : 'visible') + ' ' +
                       e.textContent);
        }
        lines.push('value prosptosi ' + document.getElementById('prosptosi').value);
        return lines.join('\\n') + '\\n';
    })()""")


def canvaspixels(browser):
    data = browser.evaluate("""(() => {
        const c = document.getElementById('canvas');
        const rgba = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        const rgb = new Uint8Array(c.width * c.height * 3);
        for (let i = 0, j = 0; i < rgba.length; i += 4) {
            rgb[j++] = rgba[i]; rgb[j++] = rgba[i + 1]; rgb[j++] = rgba[i + 2];
        }
        let text = '';
        for (let i = 0; i < rgb.length; i += 0x8000)
            text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
        return btoa(text);
    })()""")
    return base64.b64decode(data)


READOUTS = [
    ("start-up", []),
    ("angle", [("angle", 60)]),
    ("ratio", [("ratio", 233)]),
    ("past the critical angle", [("ratio", 67), ("angle", 50)]),
    ("the critical angle then a denser medium", [("ratio", 60), ("angle", 40), ("ratio", 120)]),
    ("extremes", [("ratio", 300), ("angle", 90), ("ratio", 50), ("angle", 1)]),
    ("ray diagram", [("menu", "aktina"), ("reflected", 1), ("angle", 75)]),
]

PICTURES = [
    # ΚΥΜΑΤΑ clears what the animation drew before ΣΤΑΜΑΤΑ; ΑΚΤΙΝΑ draws over the picture.
    ("diagram", [("menu", "TIMERSTART+aktina")]),
    ("total reflection", [("ratio", 60), ("angle", 50)]),
    ("reflected, steep", [("reflected", 1), ("angle", 80), ("ratio", 250)]),
]


def fresh(browser, page):
    browser.events.clear()
    browser.open(page)
    act(browser, "menu", "Endof")


def freshpicture(browser, page):
    """A fresh page, stopped, with a picture of 600 x 300 pixels."""
    fresh(browser, page)
    browser.evaluate("""(() => { const s = document.createElement('style');
        s.textContent = '#rixo.panel.drawing { flex: none; min-height: 0 } ' +
                        '#rixo .picture { flex: none; width: 600px; height: 300px }';
        document.head.append(s); })()""")
    browser.waitfor("document.getElementById('canvas').width === 600 && "
                    "document.getElementById('canvas').height === 300")


def readouts(browser, page):
    for name, actions in READOUTS:
        fresh(browser, page)
        for action in actions:
            act(browser, *action)
        want = browser.evaluate(f"wavebend.trace({script(actions)!r})")
        want = want[want.index("readout Text1"):]
        check(pagereadouts(browser) == want, f"read-outs after {name}:\n{pagereadouts(browser)}"
              f"want\n{want}")


def keyboard(browser, page):
    fresh(browser, page)
    browser.evaluate("document.getElementById('prosptosi').focus()")
    for _ in range(3):
        browser.key("ArrowRight", keycode=39)
    browser.key("PageUp", keycode=33)
    want = browser.evaluate(f"wavebend.trace({script([('angle', 38)])!r})")
    check(pagereadouts(browser) == want[want.index("readout Text1"):],
          "arrows and PageUp move the angle by its small and large change")
    # Tab reaches every control, the menu once, in reading order.
    browser.evaluate("document.getElementById('Endof').focus()")
    # The commands' buttons beside the menu, then the controls: the program's
    # own, then the features' in the registry's order.
    order = ["provoli", "antigrafi", "apothikefsi", "ektyposi", "voitheia", "reflected",
             "prosptosi", "Text1", "n1overn2", "showfresnel", "kathetos", "taxytita", "ylika",
             "antistrofi", "huygens", "enabima", "beyond", "energyshares", "continuous",
             "mystirio", "tyxaio", "provlepsi", "ergastirio", "antigrafisyndesmou", "kodikasqr",
             "rythmisi", "glossa"]
    seen = []
    for _ in order:
        browser.key("Tab", keycode=9)
        seen.append(browser.evaluate("document.activeElement.id"))
    check(seen == order, f"tab order {seen}")
    for _ in order:
        browser.key("Tab", keycode=9, shift=True)
    check(browser.evaluate("document.activeElement.id") == "Endof", "back to the menu")
    browser.evaluate("document.getElementById('Endof').focus()")
    browser.key("ArrowRight", keycode=39)
    browser.key("ArrowRight", keycode=39)
    check(browser.evaluate("document.activeElement.id") == "aktina", "arrows move along the menu")


def names(browser, page):
    fresh(browser, page)
    got = browser.evaluate("""(() => {
        const label = (id) => document.getElementById(id).getAttribute('aria-label');
        const range = (id) => { const e = document.getElementById(id);
                                return [e.type, Number(e.min), Number(e.max)]; };
        return {
            titles: [...document.querySelectorAll('.panel:not([hidden]) > .title')]
                .map((h) => h.tagName + ' ' + h.textContent),
            menubar: document.querySelector('[role=menubar]') !== null,
            items: [...document.querySelectorAll('[role=menubar] [role=menuitem]')]
                .map((e) => e.textContent),
            prosptosi: label('prosptosi'), n1overn2: label('n1overn2'),
            reflected: label('reflected'), Text1: label('Text1'),
            ranges: [range('prosptosi'), range('n1overn2')],
            checkbox: document.getElementById('reflected').type,
            caption: document.querySelector('label[for=reflected]').textContent,
            canvas: [label('canvas'), document.getElementById('canvas').getAttribute('role')],
            Label1: label('Label1'),
            ratiotext: document.getElementById('n1overn2').getAttribute('aria-valuetext'),
        };
    })()""")
    want = {
        # The picture's window heads the page.
        "titles": ["H1 ΣΥΜΠΕΡΙΦΟΡΑ ΤΩΝ ΚΥΜΑΤΩΝ", "H2 ΑΝΑΚΛΑΣΗ ΚΑΙ ΔΙΑΘΛΑΣΗ"],
        "menubar": True,
        "items": ["ΣΤΑΜΑΤΑ", "ΚΥΜΑΤΑ", "ΑΚΤΙΝΑ", "ΤΕΛΟΣ"],
        "prosptosi": "Γωνία πρόσπτωσης", "n1overn2": "Λόγος δεικτών διάθλασης n2/n1",
        "reflected": "Δείξε ανακλώμενο κύμα", "Text1": "Γωνία πρόσπτωσης σε χρήση",
        "ranges": [["range", 1, 90], ["range", 50, 300]],
        "checkbox": "checkbox",
        "caption": "ΔΕΙΞΕ ΑΝΑΚΛΩΜΕΝΟ ΚΥΜΑ",
        "canvas": ["Εικόνα των κυμάτων", "img"],
        "Label1": "Ανακλώμενο ποσοστό: Reflected % = 24,04",
        "ratiotext": "1,50",
    }
    for key, value in want.items():
        check(got[key] == value, f"{key}: {got[key]!r}, want {value!r}")
    described = lambda: browser.evaluate(
        "document.getElementById(document.getElementById('canvas')"
        ".getAttribute('aria-describedby')).textContent")
    before = described()
    act(browser, "menu", "aktina")
    check(before != "" and described() != before, "the picture's description follows the picture")


def pictures(browser, page, desktop):
    # The world of a 1000 x 500 screen in a picture of its own shape: the
    # desktop's scale is then the same across and down too.
    for name, actions in PICTURES:
        freshpicture(browser, page)
        for action in actions:
            act(browser, *action)
        arguments = []
        for action, value in [("menu", "Endof")] + actions:
            for one in str(value).split("+"):
                arguments += [action, one]
        want = subprocess.run([desktop, "1000", "500", "600", "300", *arguments],
                              capture_output=True, check=True).stdout
        got = canvaspixels(browser)
        differ = sum(1 for i in range(0, len(want), 3) if want[i:i + 3] != got[i:i + 3])
        check(len(got) == len(want) and differ == 0,
              f"picture {name}: {differ} pixels differ from the desktop's")


def lessons(browser, page):
    fresh(browser, page)
    readout = lambda: pagereadouts(browser)
    # The media list sets the two media with their exact indices, as the trace's media does,
    # and shows the pair.
    browser.evaluate("""(() => { const list = document.getElementById('ylika');
        list.value = [...list.options].find((o) => o.text.startsWith('γυαλί → αέρας')).value;
        list.dispatchEvent(new Event('change')); })()""")
    want = browser.evaluate(f"wavebend.trace({script([('media', 'glass air')])!r})")
    check(readout() == want[want.index("readout Text1"):], "a pair from the list sets the media")
    check("41,81" in want, "glass to air has the textbook's critical angle")
    act(browser, "ratio", 151)
    check(browser.evaluate("document.getElementById('ylika').selectedOptions[0].text") == "",
          "the list shows no pair for a ratio none gives")
    # The swap and back.
    for start, swapped in ((150, 67), (300, 50), (133, 75)):
        act(browser, "ratio", start)
        values = []
        for _ in range(2):
            browser.evaluate("document.getElementById('antistrofi').click()")
            values.append(int(browser.evaluate("document.getElementById('n1overn2').value")))
        check(values == [swapped, start], f"swap of {start}: {values}")
    # The FRESNEL table holds the program's values at the read-outs' angle and ratio.
    act(browser, "ratio", 67)
    act(browser, "angle", 35)
    browser.evaluate("document.getElementById('showfresnel').click()")
    cells = browser.evaluate("""[...document.querySelectorAll('#fresneltable tbody td')]
        .map((c) => c.textContent)""")
    traced = browser.evaluate("wavebend.trace('start\\nratio 67\\nfresnel 35\\n')")
    line = [t for t in traced.splitlines() if t.startswith("fresnel ")][0].split()
    values = dict(word.split("=") for word in line[1:])
    mark = browser.evaluate("wavebend.decimalmark")
    fmt = lambda x, places: f"{x:.{places}f}".replace(".", mark)
    check(cells[:5] == [fmt(float(values["rs"]), 4), fmt(float(values["ts"]), 4),
                        fmt(100 * float(values["Rs"]), 2), fmt(100 * float(values["Ts"]), 2),
                        fmt(float(values["phis"]), 1)], f"FRESNEL s row {cells[:5]}")
    check(browser.evaluate("document.querySelector('#fresneltable thead th').textContent") != "",
          "the table's corner says something to a screen reader")
    # As the desktop draws it: p beneath s, the shaded total reflection first in the legend,
    # the ticks in the decimal mark, no text under 12 px.
    graph = browser.evaluate("""(() => { const g = document.getElementById('graph');
        const svg = g.querySelector('svg'), scale = svg.getBoundingClientRect().width /
            svg.viewBox.baseVal.width;
        return { series: [...g.querySelectorAll('polyline')].map((p) => p.dataset.name),
                 shade: g.querySelector('[data-name=totalreflection]') !== null,
                 texts: [...g.querySelectorAll('text')].map((t) => t.textContent),
                 smallest: Math.min(...[...g.querySelectorAll('text')].map((t) =>
                     parseFloat(getComputedStyle(t).fontSize) * scale)) }; })()""")
    check(graph["series"] == ["rp", "rs", "tp", "ts"] and graph["shade"] and
          graph["texts"].index("ολική ανάκλαση") < graph["texts"].index("|rₚ|") and
          "0,5" not in graph["texts"] and "1,0" in graph["texts"] and graph["smallest"] >= 12,
          f"the graph: {graph}")
    browser.evaluate("document.getElementById('phase').click()")
    check(browser.evaluate("document.querySelectorAll('#graph polyline').length") == 2,
          "two phase curves")
    # The marks: drawn over the picture only while checked, and never into it.
    marked = """(() => { const c = document.getElementById('layers');
        return c.getContext('2d').getImageData(0, 0, c.width, c.height).data.some((v) => v); })()"""
    check(not browser.evaluate(marked), "no marks before the box is checked")
    before = canvaspixels(browser)
    browser.evaluate("document.getElementById('kathetos').click()")
    check(browser.evaluate(marked), "the normal and angles drawn once checked")
    check(canvaspixels(browser) == before, "the marks stay out of the picture")
    # Help, from the page's guide.
    browser.evaluate("document.getElementById('voitheia').click()")
    check(browser.evaluate("""document.querySelector('[data-document=voitheia]').open &&
        document.querySelector('[data-document=voitheia] h3').textContent === 'Ελληνικά' &&
        [...document.querySelectorAll('[data-document=voitheia] strong')].some(
            (s) => s.textContent === 'ΣΥΜΠΕΡΙΦΟΡΑ ΤΩΝ ΚΥΜΑΤΩΝ')"""), "help shows the guide")
    browser.evaluate("document.querySelector('[data-document=voitheia] .close').click()")
    # Print: the picture with its layers and the printout under it, not the controls; the
    # picture in its own proportions.
    reflected = browser.evaluate("document.getElementById('Label1').textContent").split("=")[1].strip()
    browser.evaluate("window.printed = 0; window.print = () => window.printed++;"
                     "document.getElementById('ektyposi').click()")
    browser.send("Emulation.setEmulatedMedia", media="print")
    shown = browser.evaluate("""(() => {
        const seen = (e) => e !== null && e.getClientRects().length > 0;
        const lines = [...document.querySelectorAll('.printout p')].filter(seen)
            .map((p) => p.textContent);
        const table = document.querySelector('.printout table');
        const c = document.getElementById('canvas'), box = c.getBoundingClientRect();
        return { printed: window.printed, lines,
                 shown: ['canvas', 'layers', 'taxytita', 'Endof', 'Label1']
                     .map((id) => seen(document.getElementById(id))),
                 corner: seen(table) ? table.querySelector('th').textContent : null,
                 cells: table ? [...table.querySelectorAll('tbody td')].map((c) => c.textContent) : [],
                 proportions: [box.width / box.height, c.width / c.height] }; })()""")
    browser.send("Emulation.setEmulatedMedia", media="")
    proportions = shown["proportions"]
    check(shown["printed"] == 1 and shown["shown"] == [True, True, False, False, False] and
          f"ΑΝΑΚΛΩΜΕΝΟ {reflected} %" in shown["lines"] and shown["corner"] == "FRESNEL" and
          shown["cells"] == cells and abs(proportions[0] / proportions[1] - 1) < 0.01,
          f"printed: {shown}")


# The layers as the page last painted them, in the registry's order: the
# normal and angles, Huygens' construction, the projector's read-outs.
def layers(browser):
    return browser.evaluate("Module.page.layers()")


def layertexts(browser):
    return [line for layer in layers(browser) for item in layer["scene"]
            if item["type"] == "text" for line in item["lines"]]


def huygens(browser, page, desktop):
    fresh(browser, page)
    overlay = """(() => { const c = document.getElementById('layers');
        return [...c.getContext('2d').getImageData(0, 0, c.width, c.height).data]; })()"""
    described = lambda: browser.evaluate(
        "document.getElementById(document.getElementById('canvas')"
        ".getAttribute('aria-describedby')).textContent")
    numbers = lambda: browser.evaluate("""(() => { const e = document.getElementById('huygensnumbers');
        return e.hidden ? null : e.textContent.split('\\n'); })()""")
    # An empty overlay stays out of the page: the browser would blend it over every frame.
    shown = lambda: browser.evaluate(
        "getComputedStyle(document.getElementById('layers')).display") != "none"
    act(browser, "ratio", 150)
    act(browser, "angle", 40)
    check(not shown() and numbers() is None and "Huygens" not in described(),
          "nothing of the construction before the box is checked")
    before = canvaspixels(browser)
    browser.evaluate("document.getElementById('huygens').click()")
    check(any(browser.evaluate(overlay)) and shown(), "the construction drawn once checked")
    check(canvaspixels(browser) == before, "the construction stays out of the picture")
    check(numbers() == ["v₂/v₁ = 0,67 · λ₂/λ₁ = 0,67", "αέρας: v = 299792 km/s, λ₁ = 500 nm",
                        "γυαλί: v = 199862 km/s, λ₂ = 333 nm"], f"numbers: {numbers()}")
    check("Κατασκευή του Huygens" in described(), "the description mentions the construction")
    act(browser, "ratio", 151)
    check(numbers() == ["v₂/v₁ = 0,66 · λ₂/λ₁ = 0,66"], f"numbers without media: {numbers()}")

    # The figure's points are the trace's, through the picture's mapping, at
    # grazing incidence and in a rarer medium too: the front AB the first
    # line drawn, A's radius to A′, B′'s way on, A's wavelet.
    screen = browser.evaluate("[screen.width, screen.height]")
    close = lambda a, b: abs(a - b) <= 1e-6 * max(1, abs(b))
    for ratio, angle in ((150, 40), (67, 30), (300, 90)):
        act(browser, "ratio", ratio)
        act(browser, "angle", angle)
        act(browser, "menu", "aktina")
        traced = browser.evaluate(f"wavebend.trace('screen {screen[0]} {screen[1]}\\nstart\\n"
                                  f"ratio {ratio}\\nhuygens {angle}\\n')")
        line = [t for t in traced.splitlines() if t.startswith("huygens ")][0].split()
        want = {key: float(value) for key, value in (word.split("=") for word in line[1:])}
        layer = layers(browser)[1]
        v = layer["view"]
        pixel = lambda name: [v["x0"] + v["xscale"] * want[name + "x"],
                              v["y0"] + v["yscale"] * want[name + "y"]]
        near = lambda p, q: close(p[0], q[0]) and close(p[1], q[1])
        lines = [item["points"] for item in layer["scene"] if item["type"] == "polyline"]
        arcs = [item for item in layer["scene"] if item["type"] == "arc"]
        what = f"{ratio} {angle}"
        check(near(lines[0][:2], pixel("a")) and near(lines[0][2:], pixel("b")),
              f"{what}: AB at {lines[0]}, want {pixel('a')} {pixel('b')}")
        check(any(near(p[:2], pixel("a")) and near(p[-2:], pixel("a1")) for p in lines),
              f"{what}: no line from A to A′ at {pixel('a1')}")
        check(any(near(p[:2], pixel("b1")) for p in lines), f"{what}: no line from B′")
        check(any(near(a["centre"], pixel("a")) and close(a["rx"], abs(v["xscale"]) * want["r"])
                  for a in arcs), f"{what}: no wavelet of radius {want['r']} at A")
        degrees = f"{want['theta2']:.1f}".replace(".", ",")
        check(f"θ₂ = {degrees}°" in layertexts(browser), f"{what}: θ₂ {want['theta2']}")
    act(browser, "ratio", 150)
    act(browser, "angle", 40)

    # Complete in the ray diagram, with the reflected construction: every
    # label, and the refracted front's ink half way from B′ to A′.
    act(browser, "reflected", 1)
    act(browser, "menu", "aktina")
    texts = layertexts(browser)
    check(sorted(texts) == sorted(
        ["A", "B", "B′", "A′", "v₁·t", "v₁·t", "v₂·t", "θ₁ = 40,0°", "θ₂ = 25,4°"]),
        f"labels {texts}")
    traced = browser.evaluate(f"wavebend.trace('screen {screen[0]} {screen[1]}\\nstart\\n"
                              f"ratio 150\\nhuygens 40\\n')")
    line = [t for t in traced.splitlines() if t.startswith("huygens ")][0].split()
    want = {key: float(value) for key, value in (word.split("=") for word in line[1:])}
    v = layers(browser)[1]["view"]
    ratio = browser.evaluate("window.devicePixelRatio")
    x, y = ((v[o] + v[k] * (want["b1" + a] + want["a1" + a]) / 2) * ratio
            for o, k, a in (("x0", "xscale", "x"), ("y0", "yscale", "y")))
    ink = browser.evaluate(f"""[...document.getElementById('layers').getContext('2d')
        .getImageData({round(x)}, {round(y)}, 1, 1).data]""")
    check(ink[3] > 150 and ink[0] > 150 and ink[1] < 100, f"the refracted front at A′B′: {ink}")
    browser.evaluate("document.getElementById('huygens').click()")
    check(not shown() and numbers() is None and "Huygens" not in described(),
          "nothing of the construction once unchecked")

    # ΕΝΑ ΒΗΜΑ, by its button and by its key, is the timer's step: after each,
    # the picture is the desktop's after as many ticks.
    freshpicture(browser, page)
    act(browser, "angle", 50)
    # A new animation, stopped before its first step.
    act(browser, "menu", "TIMERSTART+Endof")
    steps = ["document.getElementById('enabima').click()", ".",
             "document.getElementById('enabima').click()"]
    for ticks, step in enumerate(steps, 1):
        if step == ".":
            browser.evaluate("document.activeElement.blur()")
            browser.key(".", code="Period", keycode=190)
        else:
            browser.evaluate(step)
        want = subprocess.run([desktop, "1000", "500", "600", "300", "menu", "Endof", "angle",
                               "50", "menu", "TIMERSTART", "tick", str(ticks), "menu", "Endof"],
                              capture_output=True, check=True).stdout
        check(canvaspixels(browser) == want, f"{ticks} single steps draw the picture of as many ticks")
    last = canvaspixels(browser)
    browser.evaluate("document.getElementById('Text1').focus()")
    browser.key(".", code="Period", keycode=190)
    check(canvaspixels(browser) == last, "a period typed in a text box is no step")
    check(browser.evaluate("""(() => { const e = document.getElementById('Text1');
        return e.readOnly && document.activeElement === e && !e.value.includes('.'); })()"""),
          "the angle in use is read only, and reached by the keyboard")


def download(browser, page, folder):
    fresh(browser, page)
    # The copy, where the browser lets a page write pictures: the picture with its layers.
    browser.evaluate("""document.getElementById('kathetos').click();
        navigator.clipboard.write = (items) => { window.copied = items; return Promise.resolve(); };
        document.getElementById('antigrafi').click();""")
    copied = browser.evaluate("""(async () => {
        const item = window.copied[0], c = document.getElementById('canvas');
        const image = await createImageBitmap(await item.getType('image/png'));
        const drawn = document.createElement('canvas');
        [drawn.width, drawn.height] = [image.width, image.height];
        drawn.getContext('2d').drawImage(image, 0, 0);
        const pixels = (canvas) => canvas.getContext('2d')
            .getImageData(0, 0, canvas.width, canvas.height).data.join();
        return [item.types, image.width === c.width && image.height === c.height,
                pixels(drawn) !== pixels(c)];
    })()""", awaitpromise=True)
    check(copied == [["image/png"], True, True], f"copied: {copied}")
    browser.evaluate("document.getElementById('kathetos').click()")
    browser.send("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder)
    browser.evaluate("document.getElementById('apothikefsi').click()")
    path = os.path.join(folder, "wavebend.png")
    deadline = time.monotonic() + 10
    while not os.path.exists(path) and time.monotonic() < deadline:
        time.sleep(0.1)
    size = browser.evaluate("[document.getElementById('canvas').width, "
                            "document.getElementById('canvas').height]")
    header = open(path, "rb").read(24) if os.path.exists(path) else b""
    check(header[:8] == b"\x89PNG\r\n\x1a\n" and
          list(struct.unpack(">II", header[16:24])) == size, f"saved PNG {header!r}")


def wellformed(browser, page):
    # Text crosses to the program as UTF-8 whatever the page holds: a lone
    # surrogate is U+FFFD and the character after it stays itself.
    fresh(browser, page)
    said = browser.evaluate("""(() => { try { wavebend.trace('start\\n\\uD800x\\n'); }
        catch (error) { return error.message; } })()""")
    check(said == "unknown command '\ufffdx'", f"a lone surrogate: {said!r}")


def pace(browser, page):
    browser.events.clear()
    browser.open(page)
    counted = """new Promise((done) => {
        const first = Module.page.ticks();
        setTimeout(() => done(Module.page.ticks() - first), 2000);
    })"""
    fast = browser.evaluate(counted, awaitpromise=True)
    browser.evaluate("""(() => { const e = document.getElementById('taxytita'); e.value = 0;
        e.dispatchEvent(new Event('input', { bubbles: true })); })()""")
    slow = browser.evaluate(counted, awaitpromise=True)
    check(fast >= 20 and 1 <= slow <= 3, f"steps in 2 s: {fast} at full pace, {slow} at the slowest")


def fullscreen(browser, page):
    fresh(browser, page)
    browser.evaluate("document.getElementById('canvas').focus()")
    browser.key("F11", keycode=122)
    browser.waitfor("document.fullscreenElement && document.fullscreenElement.id === 'rixo'", 10)
    for key, code in (("ArrowRight", 39), ("ArrowRight", 39), ("ArrowUp", 38)):
        browser.key(key, keycode=code)
    # The large read-outs are the projector's layer, over the picture while full screen.
    said = lambda: [line for layer in layers(browser) for item in layer["scene"]
                    if item["type"] == "text" for line in item["lines"]]
    got = browser.evaluate("""[document.getElementById('prosptosi').value,
        document.getElementById('n1overn2').value]""") + [said()]
    check(got[:2] == ["32", "151"] and "ΓΩΝΙΑ ΠΡΟΣΠΤΩΣΗΣ 32°" in got[2] and "n2/n1 = 1,51" in got[2]
          and browser.evaluate("document.getElementById('provoli').getAttribute('aria-pressed')")
          == "true", f"full screen: the arrows move angle and ratio, the read-outs large: {got}")
    # The browser's own way out: the program hears of it.
    browser.evaluate("document.exitFullscreen()")
    browser.waitfor("!document.fullscreenElement", 10)
    browser.waitfor("document.getElementById('provoli').getAttribute('aria-pressed') === 'false'", 10)
    check(not any("ΓΩΝΙΑ ΠΡΟΣΠΤΩΣΗΣ" in line for line in said()),
          f"the read-outs go with full screen: {said()}")
    browser.key("ArrowRight", keycode=39)
    check(browser.evaluate("document.getElementById('prosptosi').value") == "32",
          "out of full screen the arrows are not the projector's")


def animation(browser, page):
    browser.events.clear()
    browser.open(page)
    frames = browser.evaluate("""new Promise((done) => {
        const c = document.getElementById('canvas');
        const first = c.getContext('2d').getImageData(0, 0, c.width, c.height).data.join();
        setTimeout(() => done(first !== c.getContext('2d')
            .getImageData(0, 0, c.width, c.height).data.join()), 500);
    })""", awaitpromise=True)
    check(frames, "the animation moves on its own")
    act(browser, "menu", "Endof")
    still = browser.evaluate("""new Promise((done) => {
        const c = document.getElementById('canvas');
        const first = c.getContext('2d').getImageData(0, 0, c.width, c.height).data.join();
        setTimeout(() => done(first === c.getContext('2d')
            .getImageData(0, 0, c.width, c.height).data.join()), 400);
    })""", awaitpromise=True)
    check(still, "ΣΤΑΜΑΤΑ stops it")
    act(browser, "menu", "telos")
    ended = browser.evaluate("""[!document.getElementById('ending').hidden,
        document.activeElement.id, document.getElementById('panels').inert]""")
    check(ended == [True, "again", True], f"ΤΕΛΟΣ shows the end with a way back: {ended}")
    browser.evaluate("document.getElementById('again').click()")
    browser.waitfor("document.documentElement && document.documentElement.dataset.ready === '1'"
                    " && document.getElementById('ending').hidden")


# The page's frames come when the test calls frameat, at the time it gives.
MANUALFRAMES = """(() => {
    let waiting = [];
    window.requestAnimationFrame = (callback) => waiting.push(callback);
    window.frameat = (time) => { const now = waiting; waiting = []; now.forEach((c) => c(time)); };
})()"""


def pacing(page):
    # The fronts move as far in a second as on the desktop, whose timer ticks
    # every 16 ms, at any frame rate of the display; a frame puts the picture
    # on the canvas once, however many ticks it runs.
    with Browser(width=1000, height=500) as browser:
        browser.send("Page.addScriptToEvaluateOnNewDocument", source=MANUALFRAMES)
        for hz in (30, 60, 75, 144):
            fresh(browser, page)
            browser.evaluate("""(() => {
                globalThis.counted = { first: Module.page.ticks(), puts: 0 };
                const context = document.getElementById('canvas').getContext('2d');
                const put = context.putImageData;
                context.putImageData = (...args) => { counted.puts++; put.apply(context, args); };
            })()""")
            act(browser, "menu", "TIMERSTART")
            browser.evaluate(f"for (let i = 0; i <= {hz}; i++) frameat(1000 + i * 1000 / {hz})")
            steps, puts = browser.evaluate("[Module.page.ticks() - counted.first, counted.puts]")
            check(62 <= steps <= 63 and puts <= hz + 1,
                  f"one second at {hz} Hz: {steps} steps, the picture put {puts} times")
            # After a pause (a hidden tab) the animation goes on, without a burst.
            browser.evaluate("frameat(7000)")
            after = browser.evaluate("Module.page.ticks() - counted.first")
            check(after - steps == 1, f"after a pause at {hz} Hz: {after - steps} steps")


def crisp(page):
    # Twice as many device pixels as CSS pixels: the picture has them all.
    with Browser(width=1000, height=700, scale=2) as browser:
        browser.open(page)
        browser.pump(0.5)
        got = browser.evaluate("""(() => { const c = document.getElementById('canvas');
            const r = c.getBoundingClientRect();
            return [c.width, c.height, Math.round(r.width * 2), Math.round(r.height * 2)]; })()""")
        check(got[:2] == got[2:], f"canvas at a device pixel ratio of 2: {got}")


def narrow(page):
    with Browser(width=800, height=1280) as browser:
        browser.open(page)
        # A hidden panel takes no room: only the shown ones stand in the stack.
        boxes = browser.evaluate("""[...document.querySelectorAll('.panel:not([hidden])')]
            .map((p) => { const r = p.getBoundingClientRect(); return [r.top, r.bottom, r.width]; })
            .sort((a, b) => a[0] - b[0])""")
        check(len(boxes) >= 2 and all(b[0] >= a[1] for a, b in zip(boxes, boxes[1:])) and
              all(box[2] > 700 for box in boxes),
              f"panels stack on a portrait screen: {boxes}")
        check(browser.errors() == [], f"console errors: {browser.errors()}")


def main():
    page, desktop = sys.argv[1], sys.argv[2]
    with Browser(width=1000, height=500) as browser:
        for part in (readouts, keyboard, names, lessons, wellformed, pace, fullscreen):
            part(browser, page)
        with tempfile.TemporaryDirectory() as folder:
            download(browser, page, folder)
        pictures(browser, page, desktop)
        huygens(browser, page, desktop)
        animation(browser, page)
        check(browser.errors() == [], f"console errors: {browser.errors()}")
        check(browser.requests() == [], f"requests: {browser.requests()}")
    narrow(page)
    crisp(page)
    pacing(page)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
