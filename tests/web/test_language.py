#!/usr/bin/env python3
"""The page in English beside Greek, in headless Chromium: ?lang=en leaves no
Greek word in anything the page shows or says, in every panel; a change of
language takes effect at once and keeps the angle, ratio, picture and
animation; back in Greek every text is what a Greek page shows; the choice
comes from the address, else from the last one made, else Greek.

usage: test_language.py WAVEBEND_HTML"""
import re
import sys

from browser import Browser

failures = []
GREEK = re.compile(r"[\u0370-\u03ff\u1f00-\u1fff]{2,}")


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL", what)


# Every text a reader sees or a screen reader says: rendered text, names,
# descriptions, titles, value texts, the page's title and the layers' texts.
# The language selector names Greek in Greek on purpose, and the guide quotes
# the program's Greek captions.
SAID = """(() => {
    const said = [];
    const add = (where, text) => { if (text) said.push([where, text]); };
    const spared = (node) => node.closest('label[for=glossa], #glossa option[lang=el], ' +
                                          '[data-document=voitheia] [role=document]');
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const parent = node.parentElement;
        if (spared(parent) || parent.closest('script, style')) continue;
        if (parent.checkVisibility()) add((parent.id || parent.tagName) + ' text', node.data);
    }
    for (const element of document.querySelectorAll('*')) {
        if (spared(element)) continue;
        for (const name of ['aria-label', 'aria-description', 'aria-valuetext', 'title', 'alt'])
            add(`${element.id || element.tagName} ${name}`, element.getAttribute(name));
        for (const name of ['aria-describedby', 'aria-labelledby']) {
            for (const id of (element.getAttribute(name) || '').split(' ').filter(Boolean)) {
                const target = document.getElementById(id);
                add(`${element.id || element.tagName} ${name}`, target && target.textContent);
            }
        }
        if (element.matches('input[type=text]')) add(element.id + ' value', element.value);
    }
    add('title', document.title);
    for (const layer of Module.page.layers()) for (const item of layer.scene)
        if (item.type === 'text') item.lines.forEach((text) => add('layer', text));
    return said;
})()"""

# Everything a change of language could have touched, to hold two pages against each other.
TEXTS = """(() => {
    const texts = [document.documentElement.lang];
    for (const element of document.querySelectorAll('body *')) {
        if (element.closest('script')) continue;
        const attributes = [...element.attributes].filter((a) => a.name !== 'style')
            .map((a) => `${a.name}=${a.value}`).sort().join(' ');
        const own = [...element.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE)
            .map((n) => n.data).join('|');
        texts.push(`${element.tagName} ${attributes} ${own}` +
                   (element.matches('input[type=text]') ? ' ' + element.value : ''));
    }
    for (const layer of Module.page.layers()) for (const item of layer.scene)
        if (item.type === 'text') texts.push(...item.lines);
    return texts;
})()"""

# The settings and the layers' geometry (their texts are words too).
STATE = """(() => {
    const drawn = Module.page.layers().map((layer) => layer.scene.map((item) =>
        item.type === 'text' ? item.box : item));
    return [...['prosptosi', 'n1overn2', 'taxytita', 'ylika'].map((id) =>
        document.getElementById(id).value),
        ...['reflected', 'kathetos', 'showfresnel', 'huygens'].map((id) =>
        document.getElementById(id).checked), document.getElementById('fresnel').hidden,
        JSON.stringify(drawn)];
})()"""


def greek(browser, when):
    found = [f"{where}: {text!r}" for where, text in browser.evaluate(SAID) if GREEK.search(text)]
    check(found == [], f"Greek in English {when}:\n  " + "\n  ".join(found))


def act(browser, script):
    """Runs script with $ for an element by id and bar(id, value) to move a scroll bar."""
    browser.evaluate(f"""(() => {{ const $ = (id) => document.getElementById(id);
        const bar = (id, value) => {{ $(id).value = value;
            $(id).dispatchEvent(new Event('input', {{ bubbles: true }})); }};
        {script} }})()""")


def choose(browser, code):
    act(browser, f"""const list = $('glossa'); list.value = '{code}';
        list.dispatchEvent(new Event('change', {{ bubbles: true }}));""")


def canvas(browser):
    return browser.evaluate("""(() => { const c = document.getElementById('canvas');
        return c.getContext('2d').getImageData(0, 0, c.width, c.height).data.join(); })()""")


# Settings that bring out every text: the lesson tools open, the critical
# angle's read-outs, a pair of media with their speeds, the ray diagram; then
# help, full screen and the end.
SETTINGS = [
    ("the lesson tools open", "$('Endof').click(); $('showfresnel').click(); $('kathetos').click();"
                              "$('huygens').click(); $('reflected').click();"),
    ("total reflection", "bar('n1overn2', 67); bar('prosptosi', 50);"),
    ("the phase graph", "$('phase').click();"),
    ("air and glass", "bar('n1overn2', 150); bar('prosptosi', 35);"),
    ("the ray diagram", "$('aktina').click();"),
]


def setup(browser):
    for _, script in SETTINGS:
        act(browser, script)


def english(page):
    with Browser(width=1000, height=600) as browser:
        browser.open(page + "?lang=en")
        check(browser.evaluate("document.documentElement.lang") == "en", "<html lang=en>")
        greek(browser, "at the start")
        for name, script in SETTINGS:
            act(browser, script)
            greek(browser, f"with {name}")
        act(browser, "$('voitheia').click();")
        headings = browser.evaluate("[...document.querySelectorAll('[data-document=voitheia] h3')]"
                                    ".map((h) => h.textContent)")
        check(headings[:1] == ["English"] and "Ελληνικά" not in headings,
              f"help shows the guide's English part: {headings}")
        greek(browser, "with help open")
        act(browser, "document.querySelector('[data-document=voitheia] .close').click();"
                     "$('canvas').focus();")
        browser.key("F11", keycode=122)
        browser.waitfor("document.fullscreenElement", 10)
        projector = [line for layer in browser.evaluate("Module.page.layers()")
                     for item in layer["scene"] if item["type"] == "text" for line in item["lines"]]
        check("ANGLE OF INCIDENCE 35°" in projector, f"the projector's read-outs: {projector!r}")
        greek(browser, "in full screen")
        browser.evaluate("document.exitFullscreen()")
        browser.waitfor("!document.fullscreenElement", 10)
        act(browser, "$('telos').click();")
        check(browser.evaluate("document.getElementById('endingtitle').textContent") == "END",
              "the end, in English")
        greek(browser, "at the end")
        check(browser.errors() == [], f"console errors: {browser.errors()}")


def switching(page):
    with Browser(width=1000, height=600) as browser:
        # The Greek page's texts, with the same settings and help open.
        browser.open(page + "?lang=el")
        setup(browser)
        act(browser, "$('voitheia').click();"
                     "document.querySelector('[data-document=voitheia] .close').click();")
        want = browser.evaluate(TEXTS)

        browser.open(page + "?lang=en")
        setup(browser)
        act(browser, "$('voitheia').click();"
                     "document.querySelector('[data-document=voitheia] .close').click();")
        state, picture = browser.evaluate(STATE), canvas(browser)
        choose(browser, "el")
        got = browser.evaluate(TEXTS)
        differ = [f"{g!r}, want {w!r}" for g, w in zip(got, want) if g != w]
        check(len(got) == len(want) and differ == [],
              "back in Greek, the texts of a Greek page:\n  " + "\n  ".join(differ[:12]))
        check(browser.evaluate(STATE) == state and canvas(browser) == picture,
              "a change of language keeps the settings, the figure and the picture")
        check(browser.evaluate("location.search") == "?lang=el",
              f"the address follows the choice: {browser.evaluate('location.search')}")
        choose(browser, "en")
        check(browser.evaluate(STATE) == state and canvas(browser) == picture,
              "and so does a change back")

        # The animation runs on through a change of language.
        act(browser, "$('TIMERSTART').click();")
        browser.pump(0.3)
        before = canvas(browser)
        choose(browser, "el")
        browser.pump(0.3)
        check(canvas(browser) != before, "the animation runs on after a change of language")
        check(browser.errors() == [], f"console errors: {browser.errors()}")


def choice(page):
    # An English browser: Greek all the same, with the browser's decimal mark.
    with Browser(width=1000, height=600, language="en-US") as browser:
        title = "document.querySelector('#rixo .title').textContent"
        browser.open(page)
        got = browser.evaluate(f"""[{title}, document.documentElement.lang,
            document.getElementById('Label4').textContent,
            document.getElementById('glossa').labels[0].textContent,
            [...document.getElementById('glossa').options].map((o) => [o.value, o.lang, o.text])]""")
        check(got == ["ΣΥΜΠΕΡΙΦΟΡΑ ΤΩΝ ΚΥΜΑΤΩΝ", "el", "n2 ΤΟΥ ΚΑΤΩ ΠΡΟΣ n1 ΤΟΥ ΠΑΝΩ: n2/n1 = 1.50",
                      "ΓΛΩΣΣΑ / LANGUAGE", [["el", "el", "Ελληνικά"], ["en", "en", "English"]]],
              f"Greek by default, the selector named in both: {got}")
        # From the keyboard, at once.
        browser.evaluate("document.getElementById('glossa').focus()")
        browser.key("ArrowDown", keycode=40)
        got = browser.evaluate(f"[{title}, document.documentElement.lang, location.search]")
        check(got == ["BEHAVIOUR OF WAVES", "en", ""], f"English chosen with the keyboard: {got}")
        cases = [
            ("", "BEHAVIOUR OF WAVES", "the last choice, remembered"),
            ("?lang=el", "ΣΥΜΠΕΡΙΦΟΡΑ ΤΩΝ ΚΥΜΑΤΩΝ", "the address before the last choice"),
            ("?lang=xx", "BEHAVIOUR OF WAVES", "a language the page has not: the last choice"),
        ]
        for search, want, what in cases:
            browser.open(page + search)
            check(browser.evaluate(title) == want, f"{what}: {browser.evaluate(title)}")


def main():
    page = sys.argv[1]
    english(page)
    switching(page)
    choice(page)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
