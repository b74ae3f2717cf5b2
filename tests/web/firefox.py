"""Headless Firefox ESR driven through WebDriver BiDi, with the methods of
browser.Browser that the tests share: open, evaluate, waitfor, pump,
screenshot, pdf, errors, requests.

Needs Debian's firefox-esr and python3-websocket."""
import base64
import json
import math
import os
import shutil
import signal
import subprocess
import tempfile
import time

import websocket

from browser import BrowserError, address

# A fresh profile that asks nothing of the network: the machine has none, and
# a service waiting on it would hang or slow the tests. Whatever is still
# tried goes to a proxy port nobody listens on, and fails at once.
PREFERENCES = {
    "app.normandy.enabled": False,
    "app.normandy.api_url": "",
    "app.shield.optoutstudies.enabled": False,
    "app.update.disabledForTesting": True,
    "app.update.auto": False,
    "app.update.checkInstallTime": False,
    "browser.aboutwelcome.enabled": False,
    "browser.contentblocking.report.lockwise.enabled": False,
    "browser.newtabpage.enabled": False,
    "browser.newtabpage.activity-stream.feeds.system.topsites": False,
    "browser.newtabpage.activity-stream.feeds.telemetry": False,
    "browser.newtabpage.activity-stream.telemetry": False,
    "browser.ping-centre.telemetry": False,
    "browser.region.network.url": "",
    "browser.region.update.enabled": False,
    "browser.safebrowsing.blockedURIs.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.safebrowsing.update.enabled": False,
    "browser.search.update": False,
    "browser.sessionstore.resume_from_crash": False,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage": "about:blank",
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.startup.page": 0,
    "browser.tabs.warnOnClose": False,
    "browser.topsites.contile.enabled": False,
    "browser.warnOnQuit": False,
    "captivedetect.canonicalURL": "",
    "datareporting.healthreport.uploadEnabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "dom.push.connection.enabled": False,
    "dom.push.serverURL": "",
    "extensions.blocklist.enabled": False,
    "extensions.getAddons.cache.enabled": False,
    "extensions.systemAddon.update.enabled": False,
    "extensions.update.enabled": False,
    "geo.provider.network.url": "",
    "identity.fxaccounts.enabled": False,
    "media.gmp-manager.updateEnabled": False,
    "messaging-system.rsexperimentloader.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "network.dns.disablePrefetch": True,
    "network.http.speculative-parallel-limit": 0,
    "network.prefetch-next": False,
    "network.proxy.type": 1,
    "network.proxy.http": "127.0.0.1",
    "network.proxy.http_port": 9,
    "network.proxy.ssl": "127.0.0.1",
    "network.proxy.ssl_port": 9,
    "network.proxy.no_proxies_on": "",
    "network.trr.mode": 5,
    "privacy.trackingprotection.enabled": False,
    "security.OCSP.enabled": 0,
    "services.settings.server": "data:,#remote-settings-dummy/v1",
    "toolkit.startup.max_resumed_crashes": -1,
    "toolkit.telemetry.archive.enabled": False,
    "toolkit.telemetry.enabled": False,
    "toolkit.telemetry.server": "",
    "toolkit.telemetry.unified": False,
    # The tests read the canvas's pixels: as they are, not blurred for privacy.
    "privacy.resistFingerprinting": False,
    # Overlay scroll bars take no room, as Chromium's with --hide-scrollbars.
    "ui.useOverlayScrollbars": 1,
}


def pythonvalue(remote):
    """A BiDi remote value as Chromium's returnByValue gives it."""
    kind, value = remote["type"], remote.get("value")
    if kind in ("undefined", "null"):
        return None
    if kind == "number":
        return {"NaN": math.nan, "-0": -0.0, "Infinity": math.inf,
                "-Infinity": -math.inf}.get(value, value) if isinstance(value, str) else value
    if kind in ("string", "boolean"):
        return value
    if kind == "bigint":
        return int(value)
    if kind in ("array", "set") and value is not None:
        return [pythonvalue(v) for v in value]
    if kind in ("object", "map") and value is not None:
        return {(k if isinstance(k, str) else str(pythonvalue(k))): pythonvalue(v)
                for k, v in value}
    if kind == "date":
        return value
    # Nodes, windows, functions and values past the depth: what returnByValue gives them.
    return {}


class Firefox:
    def __init__(self, width=1280, height=800, scale=1, language="el-GR", timeout=120):
        self.profile = tempfile.mkdtemp(prefix="wavebend-firefox-")
        self.width, self.height, self.scale, self.language = width, height, scale, language
        self.timeout = timeout
        self.next = 0
        self.events = []
        self.socket = self.process = None
        self.log = open(os.path.join(self.profile, "stderr.log"), "w+")
        try:
            self._start()
        except BaseException:
            self.close()
            raise

    def _start(self):
        width, height, language = self.width, self.height, self.language
        # A real scale, not BiDi's emulated device pixel ratio: with that, a
        # canvas's device-pixel-content-box still counts CSS pixels.
        preferences = {**PREFERENCES, "layout.css.devPixelsPerPx": str(float(self.scale)),
                       "intl.accept_languages": f"{language}, {language.split('-')[0]}"}
        with open(os.path.join(self.profile, "user.js"), "w") as out:
            for name, value in preferences.items():
                out.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        # The headless screen, in device pixels, is the window's size, as Chromium's
        # emulation makes it.
        self.process = subprocess.Popen(
            ["firefox-esr", "--headless", "--no-remote", "--profile", self.profile,
             "--remote-debugging-port=0", f"--window-size={width},{height}", "about:blank"],
            stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log, start_new_session=True,
            env={**os.environ, "MOZ_HEADLESS_WIDTH": str(round(width * self.scale)),
                 "MOZ_HEADLESS_HEIGHT": str(round(height * self.scale)),
                 "MOZ_CRASHREPORTER_DISABLE": "1",
                 # Else a release build ignores services.settings.server.
                 "MOZ_REMOTE_SETTINGS_DEVTOOLS": "1",
                 "LANG": language.replace("-", "_") + ".UTF-8"})
        self.socket = websocket.create_connection(self._serverurl() + "/session",
                                                  timeout=self.timeout, suppress_origin=True)
        self.send("session.new", capabilities={})
        self.send("session.subscribe", events=["log.entryAdded", "network.beforeRequestSent"])
        self.context = self.send("browsingContext.getTree")["contexts"][0]["context"]
        self.send("browsingContext.setViewport", context=self.context,
                  viewport={"width": width, "height": height})

    def _serverurl(self):
        portfile = os.path.join(self.profile, "WebDriverBiDiServer.json")
        deadline = time.monotonic() + 60
        while True:
            try:
                with open(portfile) as file:
                    server = json.load(file)
                return f"ws://{server['ws_host']}:{server['ws_port']}"
            except (OSError, ValueError, KeyError):
                pass
            if time.monotonic() > deadline or self.process.poll() is not None:
                self.log.seek(0)
                raise BrowserError("firefox did not start: " + self.log.read()[-2000:])
            time.sleep(0.05)

    def send(self, method, **params):
        self.next += 1
        ident = self.next
        self.socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        deadline = time.monotonic() + self.timeout
        while True:
            if time.monotonic() > deadline:
                raise BrowserError(f"{method}: no answer")
            message = json.loads(self.socket.recv())
            if message.get("id") == ident:
                if message.get("type") == "error":
                    raise BrowserError(f"{method}: {message.get('error')}: "
                                       f"{message.get('message')}")
                return message.get("result", {})
            if message.get("type") == "event":
                self.events.append(message)

    def open(self, path, timeout=30):
        """Opens a file, or an address, and waits until the program has started."""
        self.send("browsingContext.navigate", context=self.context,
                  url=address(path), wait="complete")
        self.waitfor("document.documentElement && document.documentElement.dataset.ready === '1'",
                     timeout)

    def evaluate(self, expression, awaitpromise=False):
        result = self.send("script.evaluate", expression=expression,
                           target={"context": self.context}, awaitPromise=awaitpromise,
                           resultOwnership="none")
        if result["type"] == "exception":
            details = result["exceptionDetails"]
            raise BrowserError(f"{expression[:80]}: {details.get('text')}")
        return pythonvalue(result["result"])

    def waitfor(self, expression, timeout=30):
        deadline = time.monotonic() + timeout
        while not self.evaluate(f"!!({expression})"):
            if time.monotonic() > deadline:
                raise BrowserError(f"timed out waiting for {expression}")
            time.sleep(0.05)

    def screenshot(self, path):
        data = self.send("browsingContext.captureScreenshot", context=self.context)["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def pdf(self):
        """The page as the browser prints it, A4 with its default margins."""
        return base64.b64decode(self.send("browsingContext.print", context=self.context,
                                          page={"width": 21.0, "height": 29.7})["data"])

    def errors(self):
        """Console errors and uncaught exceptions."""
        return [e["params"].get("text") for e in self.events
                if e["method"] == "log.entryAdded" and e["params"].get("level") == "error"]

    def requests(self):
        """Every URL the page asked for, other than the file itself and data: URLs."""
        return [e["params"]["request"]["url"] for e in self.events
                if e["method"] == "network.beforeRequestSent"
                and not e["params"]["request"]["url"].startswith(("file:", "data:"))]

    def pump(self, seconds):
        """Lets the page run, collecting its events."""
        deadline = time.monotonic() + seconds
        self.socket.settimeout(0.05)
        try:
            while time.monotonic() < deadline:
                try:
                    message = json.loads(self.socket.recv())
                    if message.get("type") == "event":
                        self.events.append(message)
                except websocket.WebSocketTimeoutException:
                    pass
        finally:
            self.socket.settimeout(self.timeout)

    def close(self):
        try:
            if self.socket:
                try:
                    self.socket.settimeout(10)
                    self.send("browser.close")
                except (BrowserError, OSError, websocket.WebSocketException):
                    pass
                self.socket.close()
        finally:
            if self.process:
                self._stop()
            self.log.close()
            shutil.rmtree(self.profile, ignore_errors=True)

    def _stop(self):
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            pass
        # Its content processes too: they are in the session it leads.
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(self.process.pid, sig)
            except ProcessLookupError:
                break
            time.sleep(0.5)
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
