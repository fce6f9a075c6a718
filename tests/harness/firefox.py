"""Firefox ESR headless through its own WebDriver BiDi endpoint (Debian ships no geckodriver), with
python3-websockets: a fresh profile each time that keeps Firefox off the network, and input as
real pointer, touch and key actions."""
import asyncio
import contextlib
import json
import os
import shutil
import signal
import subprocess
import tempfile
import threading

import websockets

from browsers import Browser

# Nothing of Firefox's own on the network: no updates, experiments, safe browsing, telemetry or
# connectivity checks, no prefetching.
PREFERENCES = {
    "app.normandy.enabled": False,
    "app.update.auto": False,
    "browser.newtabpage.enabled": False,
    "browser.region.update.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.page": 0,
    "captivedetect.canonicalURL": "",
    "datareporting.healthreport.uploadEnabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "extensions.update.enabled": False,
    "messaging-system.rsexperimentloader.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "network.dns.disablePrefetch": True,
    "network.http.speculative-parallel-limit": 0,
    "network.prefetch-next": False,
    "network.trr.mode": 5,
    "services.settings.server": "data:,#remote-settings-dummy/v1",
    "toolkit.telemetry.enabled": False,
}
# A touch screen as the primary and only pointer: coarse, and unable to hover.
TOUCH_SCREEN = {"ui.primaryPointerCapabilities": 1, "ui.allPointerCapabilities": 1}


class BidiError(RuntimeError):
    pass


class Firefox(Browser):
    """One browsing context of a headless Firefox at a time, driven through WebDriver BiDi."""
    name = "firefox"

    def __init__(self, socket, loop):
        super().__init__()
        self._socket = socket
        self._loop = loop
        self._next = 0
        self.context = None

    def command(self, method, **params):
        return self._loop.run_until_complete(self._command(method, params))

    async def _command(self, method, params):
        self._next += 1
        await self._socket.send(json.dumps({"id": self._next, "method": method, "params": params}))
        while True:
            message = json.loads(await asyncio.wait_for(self._socket.recv(), 60))
            if message.get("id") == self._next:
                if message.get("type") == "error" or "error" in message:
                    raise BidiError(f"{method}: {message.get('error')}: {message.get('message')}")
                return message["result"]

    def navigate(self, url):
        self.command("browsingContext.navigate", context=self.context, url=url, wait="complete")

    def reload(self):
        self.command("browsingContext.reload", context=self.context, wait="complete")

    def evaluate(self, expression):
        result = self.command("script.evaluate", expression=f"(async () => JSON.stringify(await ({expression})))()",
                              target={"context": self.context}, awaitPromise=True)
        if result["type"] == "exception":
            raise BidiError(result["exceptionDetails"]["text"])
        return json.loads(result["result"]["value"]) if result["result"]["type"] == "string" else None

    def pointer_at(self, kind, target):
        x, y = target["point"]
        self.command("input.performActions", context=self.context, actions=[
            {"type": "pointer", "id": kind, "parameters": {"pointerType": kind}, "actions": [
                {"type": "pointerMove", "x": round(x), "y": round(y), "origin": "viewport"},
                {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}])

    def press(self, *keys):
        actions = []
        for key in keys:
            if isinstance(key, tuple):
                actions += [{"type": "keyDown", "value": part} for part in key]
                actions += [{"type": "keyUp", "value": part} for part in reversed(key)]
            else:
                for character in key:
                    actions += [{"type": "keyDown", "value": character}, {"type": "keyUp", "value": character}]
        self.command("input.performActions", context=self.context,
                     actions=[{"type": "key", "id": "keyboard", "actions": actions}])

    def resize(self, width, height, touch, scale):
        # Whether the page sees a touch screen is set as Firefox starts (open_browser); its taps are
        # touch input either way.
        self.command("browsingContext.setViewport", context=self.context, viewport={"width": width, "height": height})

    def window(self):
        return self.context

    def windows(self):
        return [context["context"] for context in self.command("browsingContext.getTree")["contexts"]]

    def switch_to(self, window):
        self.context = window

    def run_before_each_document(self, source):
        self.command("script.addPreloadScript", functionDeclaration=f"() => {{ {source} }}")


@contextlib.contextmanager
def open_browser(width=800, height=700, touch=False):
    """Yields a Firefox whose one browsing context has a viewport of width x height; touch: on a
    touch screen."""
    profile = tempfile.mkdtemp(prefix="lotto-firefox-")
    with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as prefs:
        for name, value in {**PREFERENCES, **(TOUCH_SCREEN if touch else {})}.items():
            prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
    program = os.environ.get("LOTTO_FIREFOX") or shutil.which("firefox-esr") or shutil.which("firefox")
    if not program:
        raise RuntimeError("firefox-esr not found: install it, or name it in LOTTO_FIREFOX")
    process = subprocess.Popen([program, "--headless", "--no-remote", "--profile", profile,
                                "--remote-debugging-port", "0"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    try:
        address = None
        for line in process.stderr:
            if line.startswith("WebDriver BiDi listening on "):
                address = line.split()[-1]
                break
        if not address:
            raise RuntimeError("Firefox did not open its WebDriver BiDi endpoint")
        # Read on, so that Firefox never blocks on a full pipe.
        threading.Thread(target=process.stderr.read, daemon=True).start()
        socket = loop.run_until_complete(websockets.connect(address + "/session", max_size=None))
        browser = Firefox(socket, loop)
        browser.command("session.new", capabilities={})
        # A tab of the test's own: the page of the tab Firefox starts with never has the focus,
        # and takes no Enter on a button.
        [first] = browser.windows()
        browser.context = browser.command("browsingContext.create", type="tab")["context"]
        browser.command("browsingContext.close", context=first)
        browser.set_viewport(width, height)
        yield browser
        with contextlib.suppress(Exception):
            browser.command("browser.close")
        loop.run_until_complete(socket.close())
    finally:
        with contextlib.suppress(ProcessLookupError):
            os.kill(process.pid, signal.SIGTERM)
        process.wait(timeout=30)
        process.stderr.close()
        loop.close()
        shutil.rmtree(profile, ignore_errors=True)
