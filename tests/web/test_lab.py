#!/usr/bin/env python3
"""The lab, the mystery and set-ups that travel, in headless Chromium: the
set-up in the address when the page opens and as it changes, a bad one told
in a notice, the trials' table and graph, the table copied and downloaded as
CSV, the QR code of the link, a mystery's hidden read-outs, a set-up's
language.

usage: test_lab.py WAVEBEND_HTML"""
import csv
import io
import os
import shutil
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


def openat(browser, page, setup=""):
    """The page opened afresh with that set-up after its '#'."""
    browser.send("Page.navigate", url="about:blank")
    browser.waitfor("location.href === 'about:blank'")
    browser.events.clear()
    browser.send("Page.navigate",
                 url="file://" + os.path.abspath(page) + ("#" + setup if setup else ""))
    browser.waitfor("document.documentElement && document.documentElement.dataset.ready === '1'")


def click(browser, name):
    browser.evaluate(f"document.getElementById('{name}').click()")


def value(browser, name, field="value"):
    return browser.evaluate(f"document.getElementById('{name}').{field}")


def address(browser, page):
    openat(browser, page, "a=40,k=1,x=1")
    check(value(browser, "prosptosi") == "40", "the address's angle")
    check(value(browser, "kathetos", "checked"), "the address's normal and angles")
    check(not browser.evaluate("document.getElementById('lab').hidden"), "the address's lab")
    check(browser.evaluate("location.hash") == "#a=40,k=1,x=1", "the address kept as it was")
    browser.evaluate("""(() => { const e = document.getElementById('prosptosi');
        e.value = 45; e.dispatchEvent(new Event('input', { bubbles: true })); })()""")
    check(browser.evaluate("location.hash") == "#a=45,k=1,x=1",
          f"the address follows the angle: {browser.evaluate('location.hash')}")
    click(browser, "kathetos")
    check(browser.evaluate("location.hash") == "#a=45,x=1", "and the switches")
    check(not browser.evaluate("document.getElementById('setupnotice')"), "no notice")

    # Refused whole: a notice, the defaults, and an address that says so.
    openat(browser, page, "a=95,k=1")
    notice = browser.evaluate("(document.getElementById('setupnotice') || {}).textContent")
    check(notice and "'a' needs a whole number from 1 to 90, not '95'" in notice,
          f"the notice: {notice!r}")
    check(browser.evaluate("document.getElementById('setupnotice').getAttribute('role')") ==
          "alert", "the notice is told to a screen reader")
    check(value(browser, "prosptosi") == "30" and not value(browser, "kathetos", "checked"),
          "a bad set-up changes nothing")
    check(browser.evaluate("location.hash") == "", "the address without the bad set-up")
    for bad in ["%E2%82%AC", "a=4%00", "x" * 300]:
        openat(browser, page, bad)
        check(browser.evaluate("!!document.getElementById('setupnotice')"), f"refused: {bad[:20]}")


# Last: the language the set-up names is kept for the next visit, as a choice is.
def language(browser, page):
    openat(browser, page, "l=en")
    check(browser.evaluate("document.documentElement.lang") == "en" and
          value(browser, "glossa") == "en" and
          value(browser, "rixotext-title", "textContent") == "REFLECTION AND REFRACTION",
          "a set-up's language")
    check(browser.evaluate("location.hash") == "#l=en", "in its address too")


def lab(browser, page):
    openat(browser, page, "x=1")
    for angle in (20, 40):
        browser.evaluate(f"""(() => {{ const e = document.getElementById('prosptosi');
            e.value = {angle}; e.dispatchEvent(new Event('input', {{ bubbles: true }})); }})()""")
        click(browser, "katagrafi")
    rows = browser.evaluate("""[...document.querySelectorAll('#pinakasdokimon tbody tr')]
        .map((r) => [...r.children].map((c) => c.textContent))""")
    check(len(rows) == 2 and rows[0][:2] == ["1", "20,0"] and rows[1][1] == "40,0",
          f"the table: {rows}")
    check(browser.evaluate("document.querySelectorAll('#pinakasdokimon thead th').length") == 8,
          "a real table's headings")
    dots = browser.evaluate("document.querySelectorAll('#snell circle[data-name=dokimes]').length")
    line = browser.evaluate("!!document.querySelector('#snell polyline[data-name=eftheia]')")
    check(dots == 2 and line, f"the graph's points ({dots}) and line ({line})")
    check("1,500" in value(browser, "klisi", "textContent"), "the measured ratio")
    # F9 records, anywhere but in a text entry.
    browser.key("F9", keycode=120)
    check(browser.evaluate("document.querySelectorAll('#pinakasdokimon tbody tr').length") == 3,
          "F9 records")

    browser.evaluate("""navigator.clipboard.writeText = (text) => {
        window.copied = text; return Promise.resolve(); };""")
    click(browser, "antigrafipinaka")
    copied = browser.evaluate("window.copied") or ""
    check(copied.startswith("δοκιμή\tθ₁ (°)\tθ₂ (°)\t") and "\n1\t20,0\t" in copied,
          f"copied: {copied[:80]!r}")

    folder = tempfile.mkdtemp(prefix="wavebend-lab-")
    browser.send("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder)
    click(browser, "apothikefsicsv")
    path = os.path.join(folder, "wavebend-lab.csv")
    deadline = time.monotonic() + 10
    while not os.path.exists(path) and time.monotonic() < deadline:
        time.sleep(0.1)
    data = open(path, "rb").read() if os.path.exists(path) else b""
    rows = list(csv.reader(io.StringIO(data.decode("utf-8"), newline="")))
    check(data.count(b"\r\n") == 4 and rows[0][:2] == ["δοκιμή", "θ₁ (°)"] and
          rows[1][1] == "20.0", f"the CSV: {data[:80]!r}")

    # Chosen and deleted.
    browser.evaluate("document.querySelector('#pinakasdokimon tbody tr').click()")
    click(browser, "diagrafi")
    check(browser.evaluate("document.querySelector('#pinakasdokimon tbody td').textContent") ==
          "40,0", "the chosen row deleted")

    # Printed with its graph.
    browser.evaluate("window.print = () => {}; document.getElementById('ektyposipinaka').click()")
    printed = browser.evaluate("""[document.querySelectorAll('.printout table').length,
        document.querySelectorAll('.printout svg circle[data-name=dokimes]').length]""")
    check(printed == [1, 2], f"the printout's table and graph: {printed}")


def code(browser, page):
    openat(browser, page, "a=40")
    click(browser, "kodikasqr")
    shown = browser.evaluate("""(() => {
        const d = document.querySelector('dialog[data-document=qr]');
        const svg = d.querySelector('svg');
        return [d.open, d.querySelector('.link').textContent, svg.getAttribute('viewBox'),
                svg.querySelector('path').getAttribute('d').length];
    })()""")
    link = browser.evaluate("location.href")
    side = int(shown[2].split()[2])
    check(shown[0] and shown[1] == link and (side - 8 - 17) % 4 == 0 and shown[3] > 100,
          f"the QR code: {shown}")
    # Read back from the screen by a reader of its own, where there is one.
    if shutil.which("zbarimg"):
        shot = os.path.join(tempfile.mkdtemp(prefix="wavebend-qr-"), "qr.png")
        browser.screenshot(shot)
        read = subprocess.run(["zbarimg", "--quiet", "--raw", shot], capture_output=True,
                              text=True)
        check(read.stdout.strip() == link, f"the code reads {read.stdout.strip()!r}")
    browser.evaluate("""navigator.clipboard.writeText = (text) => {
        window.copied = text; return Promise.resolve(); };""")
    browser.evaluate("document.querySelector('dialog[data-document=qr] .close').click()")
    click(browser, "antigrafisyndesmou")
    check(browser.evaluate("window.copied") == link and link.endswith("#a=40"),
          f"the link copied: {browser.evaluate('window.copied')}")


def mystery(browser, page):
    openat(browser, page, "r=67")
    click(browser, "mystirio")
    hidden = browser.evaluate("""['n1overn2', 'Label4', 'Label5', 'ylika'].map(
        (name) => document.getElementById(name).closest('[hidden]') !== null)""")
    check(hidden == [True, True, True, True], f"a mystery's read-outs hidden: {hidden}")
    hash = browser.evaluate("location.hash")
    check(hash.startswith("#q=") and "67" not in hash, f"its address: {hash}")
    click(browser, "apokalypsi")
    check(browser.evaluate("location.hash") == "#r=67", "revealed")
    # Opened from its address, the mystery again, hidden from the start.
    openat(browser, page, hash[1:])
    check(browser.evaluate("document.getElementById('Label4').textContent") == "?" and
          browser.evaluate("document.getElementById('n1overn2').hidden"), "a mystery's link")


def main():
    page = sys.argv[1]
    with Browser() as browser:
        for test in (address, lab, code, mystery, language):
            test(browser, page)
            errors = browser.errors()
            check(not errors, f"{test.__name__}: console errors {errors}")
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
