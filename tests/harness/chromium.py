"""Headless Chromium through Selenium and Debian's chromedriver: a fresh profile each time,
nothing of its own on the network, real pointer and key events (WebDriver actions), and through
its DevTools protocol a phone's screen and touch, and what only Chromium shows."""
import base64
import contextlib
import os
import shutil
import subprocess
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

from selenium_browser import SeleniumBrowser


def _program(setting, name):
    path = os.environ.get(setting) or shutil.which(name)
    if not path:
        raise RuntimeError(f"{name} not found: install it, or name it in {setting}")
    return path


def _sandbox_allowed():
    """Whether Chromium can sandbox itself: not as root, which its sandbox refuses, nor where the
    kernel gives the user no namespace of its own (in a chroot, as scripts/test-on-debian runs)."""
    if os.geteuid() == 0:
        return False
    return subprocess.run(["unshare", "--user", "true"], capture_output=True).returncode == 0


class Chromium(SeleniumBrowser):
    name = "chromium"

    def resize(self, width, height, touch, scale):
        self.devtools("Emulation.setDeviceMetricsOverride",
                      width=width, height=height, deviceScaleFactor=scale, mobile=touch)
        self.devtools("Emulation.setTouchEmulationEnabled", enabled=touch, maxTouchPoints=5)

    def pointer_at(self, kind, target):
        if kind == "mouse":
            super().pointer_at(kind, target)
            return
        x, y = target["point"]
        self.devtools("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.devtools("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def run_before_each_document(self, source):
        self.devtools("Page.addScriptToEvaluateOnNewDocument", source=source)

    def devtools(self, method, **params):
        """A command of Chromium's DevTools protocol to the page, and its result."""
        return self.driver.execute_cdp_cmd(method, params)

    def devtools_address(self):
        """The WebSocket address of the page's own DevTools connection."""
        address = self.driver.capabilities["goog:chromeOptions"]["debuggerAddress"]
        return f"ws://{address}/devtools/page/{self.window()}"

    def log(self, kind):
        """What Chromium has logged since the last call: "browser" (the console) or "performance"
        (the protocol's events)."""
        return self.driver.get_log(kind)

    def screenshot(self, path, clip=None):
        """A PNG of the viewport, or of clip (x, y, width and height in CSS pixels), to path."""
        shot = self.devtools("Page.captureScreenshot", format="png", **({"clip": {**clip, "scale": 1}} if clip else {}))
        with open(path, "wb") as file:
            file.write(base64.b64decode(shot["data"]))


@contextlib.contextmanager
def open_browser(width=800, height=700, touch=False):
    """Yields a Chromium whose viewport is width x height; set_viewport makes a touch screen for
    each load."""
    profile = tempfile.mkdtemp(prefix="lotto-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = _program("LOTTO_CHROMIUM", "chromium")
    for argument in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     f"--user-data-dir={profile}", f"--window-size={width},{height}"):
        options.add_argument(argument)
    if not _sandbox_allowed():
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    service = Service(_program("LOTTO_CHROMEDRIVER", "chromedriver"))
    driver = webdriver.Chrome(options=options, service=service)
    try:
        browser = Chromium(driver)
        browser.set_viewport(width, height)
        yield browser
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
