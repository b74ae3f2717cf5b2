#!/usr/bin/env python3
"""The web edition's pictures in docs/: the page in headless Chromium at
1280x800 and on a portrait tablet of 800x1280.

usage: tools/webshots.py WAVEBEND_HTML [DOCS_DIR]"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import Browser  # noqa: E402

SETBAR = """(() => {{ const e = document.getElementById('{0}'); e.value = {1};
    e.dispatchEvent(new Event('input', {{ bubbles: true }})); }})()"""


def main():
    page = sys.argv[1]
    docs = sys.argv[2] if len(sys.argv) > 2 else "docs"
    with Browser(width=1280, height=800) as browser:
        browser.open(page)
        browser.evaluate("document.getElementById('reflected').click()")
        browser.pump(1.5)
        browser.screenshot(os.path.join(docs, "web.png"))
    with Browser(width=800, height=1280) as browser:
        browser.open(page)
        browser.evaluate(SETBAR.format("n1overn2", 67))
        browser.evaluate("document.getElementById('aktina').click()")
        browser.evaluate(SETBAR.format("prosptosi", 35))
        browser.evaluate("document.getElementById('kathetos').click()")
        browser.pump(0.5)
        browser.screenshot(os.path.join(docs, "web-tablet.png"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
