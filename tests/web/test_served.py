#!/usr/bin/env python3
"""The served edition, from a web server on this machine as a school's would
serve it: it installs (a manifest and icons the browser takes), its service
worker keeps it, and with the server stopped it opens again, in either
language, in headless Chromium and in Firefox ESR; inside a frame of a
course page of another server it starts, no wider than its frame.

usage: test_served.py SERVED_DIR"""
import json
import os
import socket
import subprocess
import sys
import tempfile
import time

from browser import launch

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL", what)


def freeport():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Server:
    """python3 -m http.server on a folder, until stopped."""

    def __init__(self, folder):
        self.port = freeport()
        self.process = subprocess.Popen(
            [sys.executable, "-m", "http.server", str(self.port), "--bind", "127.0.0.1",
             "--directory", folder], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 20
        while True:
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.05)
        self.url = f"http://127.0.0.1:{self.port}/"

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


PICTURE = """(() => { const c = document.getElementById('canvas');
    return c.width > 0 && c.getContext('2d').getImageData(0, 0, c.width, c.height).data
        .some((v, i) => i % 4 !== 3 && v !== 255); })()"""


def offline(folder, engine):
    with Server(folder) as server, launch(engine, width=1000, height=700) as browser:
        browser.open(server.url)
        check(browser.evaluate("document.querySelector('link[rel=manifest]') !== null"),
              f"{engine}: the page names its manifest")
        manifest = browser.evaluate("fetch('manifest.webmanifest').then((r) => r.json())",
                                    awaitpromise=True)
        sizes = {icon["sizes"] for icon in manifest["icons"]}
        check(manifest["start_url"] == "./" and manifest["display"] == "standalone" and
              {"192x192", "512x512"} <= sizes, f"{engine}: the manifest {manifest}")
        if engine == "chromium":
            errors = browser.send("Page.getInstallabilityErrors")["installabilityErrors"]
            check(errors == [], f"installable: {errors}")
        # Kept once its service worker has the page.
        browser.waitfor("navigator.serviceWorker.controller !== null", 40)
        server.stop()
        for search, title in (("", "ΣΥΜΠΕΡΙΦΟΡΑ ΤΩΝ ΚΥΜΑΤΩΝ"), ("index.html?lang=en",
                                                               "BEHAVIOUR OF WAVES")):
            browser.open(server.url + search)
            browser.pump(0.5)
            got = [browser.evaluate("document.querySelector('#rixo .title').textContent"),
                   browser.evaluate(PICTURE)]
            check(got == [title, True], f"{engine}: opened with the server stopped, {search!r}: {got}")
        check(browser.errors() == [], f"{engine}: console errors {browser.errors()}")


COURSE = """<!doctype html><html lang="el"><head><meta charset="utf-8"><title>Μάθημα</title>
<link rel="icon" href="data:,"></head>
<body><h1>Διάθλαση</h1>
<iframe src="PAGE" width="1000" height="620" allow="fullscreen; clipboard-write"
        title="wavebend"></iframe></body></html>"""


def framed(folder):
    with Server(folder) as served, tempfile.TemporaryDirectory() as course:
        with open(os.path.join(course, "course.html"), "w", encoding="utf-8") as out:
            out.write(COURSE.replace("PAGE", served.url + "index.html?lang=en"))
        with Server(course) as other, launch("chromium", width=1200, height=800) as browser:
            browser.send("Page.navigate", url=other.url + "course.html")
            # The frame's own script: its context among those the browser reported.
            deadline = time.monotonic() + 30
            context = None
            while context is None:
                browser.pump(0.2)
                for event in browser.events:
                    if event["method"] == "Runtime.executionContextCreated":
                        made = event["params"]["context"]
                        if made["origin"].rstrip("/") == served.url.rstrip("/"):
                            context = made["id"]
                if time.monotonic() > deadline:
                    check(False, "the frame of the course page has no script")
                    return
            inside = lambda expression: browser.send(
                "Runtime.evaluate", expression=expression, contextId=context,
                returnByValue=True, awaitPromise=True)["result"].get("value")
            while not inside("document.documentElement.dataset.ready === '1'"):
                if time.monotonic() > deadline:
                    check(False, "the page did not start in the course page's frame")
                    return
                time.sleep(0.1)
            browser.pump(0.5)
            got = inside(f"""[document.querySelector('#rixo .title').textContent, {PICTURE},
                document.documentElement.scrollWidth <= innerWidth, innerWidth]""")
            check(got == ["BEHAVIOUR OF WAVES", True, True, 1000], f"in a frame: {got}")
            check(browser.errors() == [], f"in a frame: console errors {browser.errors()}")


def main():
    folder = os.path.abspath(sys.argv[1])
    for engine in ("chromium", "firefox"):
        offline(folder, engine)
    framed(folder)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
