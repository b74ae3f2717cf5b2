"""Headless Chromium driven through the DevTools protocol: opens a page,
evaluates script in it, collects console errors and network requests.

Needs Debian's chromium and python3-websocket."""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import time

import websocket

FLAGS = ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--no-first-run",
         "--no-default-browser-check", "--remote-debugging-port=0", "--hide-scrollbars",
         "--mute-audio"]


class BrowserError(Exception):
    pass


def address(path):
    """A file's address; an address as it is."""
    return path if "://" in path else "file://" + os.path.abspath(path)


class Browser:
    def __init__(self, width=1280, height=800, scale=1, language="el-GR", extra=()):
        self.profile = tempfile.mkdtemp(prefix="wavebend-chromium-")
        self.process = subprocess.Popen(
            ["chromium", *FLAGS, f"--user-data-dir={self.profile}",
             f"--window-size={width},{height}", f"--force-device-scale-factor={scale}",
             f"--lang={language}", *extra, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            # Its singleton socket's folder too goes with the profile.
            env={**os.environ, "LANG": language.replace("-", "_") + ".UTF-8",
                 "LANGUAGE": language.replace("-", "_"), "TMPDIR": self.profile})
        self.width, self.height, self.scale, self.language = width, height, scale, language
        self.next = 0
        self.events = []
        self.socket = websocket.create_connection(self._pageurl(), timeout=120,
                                                  suppress_origin=True)
        for domain in ("Page", "Runtime", "Network", "Log"):
            self.send(domain + ".enable")
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=False, screenWidth=width,
                  screenHeight=height)
        self.send("Emulation.setLocaleOverride", locale=language)
        agent = self.send("Browser.getVersion")["userAgent"]
        self.send("Emulation.setUserAgentOverride", userAgent=agent, acceptLanguage=language)

    def _pageurl(self):
        portfile = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 60
        while not os.path.exists(portfile) or os.path.getsize(portfile) == 0:
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise BrowserError("chromium did not start")
            time.sleep(0.05)
        port = open(portfile).read().split()[0]
        while True:
            try:
                import urllib.request
                targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json"))
                pages = [t for t in targets if t["type"] == "page"]
                if pages:
                    return pages[0]["webSocketDebuggerUrl"]
            except OSError:
                pass
            if time.monotonic() > deadline:
                raise BrowserError("chromium has no page")
            time.sleep(0.05)

    def send(self, method, **params):
        self.next += 1
        ident = self.next
        self.socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == ident:
                if "error" in message:
                    raise BrowserError(f"{method}: {message['error']}")
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def open(self, path, timeout=30):
        """Opens a file, or an address, and waits until the program has started."""
        self.send("Page.navigate", url=address(path))
        self.waitfor("document.documentElement && document.documentElement.dataset.ready === '1'", timeout)

    def evaluate(self, expression, awaitpromise=False):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=awaitpromise)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise BrowserError(f"{expression[:80]}: {text}")
        return result["result"].get("value")

    def waitfor(self, expression, timeout=30):
        deadline = time.monotonic() + timeout
        while not self.evaluate(f"!!({expression})"):
            if time.monotonic() > deadline:
                raise BrowserError(f"timed out waiting for {expression}")
            time.sleep(0.05)

    def key(self, key, code=None, keycode=0, shift=False):
        """A key pressed and released, as the user would."""
        common = {"key": key, "code": code or key, "windowsVirtualKeyCode": keycode,
                  "modifiers": 8 if shift else 0}
        self.send("Input.dispatchKeyEvent", type="rawKeyDown", **common)
        self.send("Input.dispatchKeyEvent", type="keyUp", **common)

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def pdf(self):
        """The page as the browser prints it, on A4."""
        return base64.b64decode(self.send("Page.printToPDF", paperWidth=21.0 / 2.54,
                                          paperHeight=29.7 / 2.54)["data"])

    def errors(self):
        """Console errors, uncaught exceptions and log entries of level error."""
        found = []
        for event in self.events:
            method, params = event["method"], event.get("params", {})
            if method == "Runtime.exceptionThrown":
                found.append(params["exceptionDetails"].get("exception", {}).get(
                    "description", params["exceptionDetails"].get("text")))
            elif method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
                found.append(" ".join(str(a.get("value", a.get("description")))
                                      for a in params.get("args", [])))
            elif method == "Log.entryAdded" and params["entry"].get("level") == "error":
                found.append(params["entry"].get("text"))
        return found

    def requests(self):
        """Every URL the page asked for, other than the file itself and data: URLs."""
        return [e["params"]["request"]["url"] for e in self.events
                if e["method"] == "Network.requestWillBeSent"
                and not e["params"]["request"]["url"].startswith(("file:", "data:"))]

    def pump(self, seconds):
        """Lets the page run, collecting its events."""
        deadline = time.monotonic() + seconds
        self.socket.settimeout(0.05)
        try:
            while time.monotonic() < deadline:
                try:
                    message = json.loads(self.socket.recv())
                    if "method" in message:
                        self.events.append(message)
                except websocket.WebSocketTimeoutException:
                    pass
        finally:
            self.socket.settimeout(120)

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def launch(engine="chromium", **options):
    """A headless Chromium or Firefox: the same methods in both."""
    if engine == "firefox":
        from firefox import Firefox
        return Firefox(**options)
    if engine != "chromium":
        raise BrowserError(f"no engine {engine!r}")
    return Browser(**options)
