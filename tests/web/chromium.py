"""Headless Chromium through Selenium and Debian's chromedriver, for the web tests: a fresh
profile each time, nothing of its own on the network, real pointer and key events (ActionChains),
and through the DevTools protocol (CDP) a phone's screen and touch. PageTest and the functions
over a Selenium driver serve the tests of what only Chromium shows."""
import contextlib
import os
import shutil
import subprocess
import tempfile
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

from browsers import centre_of
# boxes, click and wait_for_main_window for the tests of Chromium alone, over its Selenium driver
from selenium_browser import SeleniumBrowser, boxes, click, wait_for_main_window  # noqa: F401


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


@contextlib.contextmanager
def chromium(width=800, height=700):
    """Yields a Selenium driver of a new headless Chromium whose viewport is width x height."""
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
        emulate(driver, width, height)
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def emulate(driver, width, height, scale=1, mobile=False):
    """A viewport of width x height CSS pixels at scale device pixels each; mobile: a phone's, with a
    touch screen."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": mobile, "maxTouchPoints": 5})


class Chromium(SeleniumBrowser):
    name = "chromium"

    def set_viewport(self, width, height, touch=False):
        emulate(self.driver, width, height, 3 if touch else 1, mobile=touch)

    def tap_on(self, css):
        x, y = self.evaluate(centre_of(css))
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def run_before_each_document(self, source):
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": source})


@contextlib.contextmanager
def open_browser(width, height, touch=False):
    with chromium(width, height) as driver:
        yield Chromium(driver)


class PageTest(unittest.TestCase):
    """Tests of one site in one Chromium: each test starts from a fresh load of the page."""
    site = os.environ.get("LOTTO_SITE")
    width, height = 800, 700

    @classmethod
    def setUpClass(cls):
        from site_server import serving
        cls.address = cls.enterClassContext(serving(cls.site))
        cls.browser = cls.enterClassContext(open_browser(cls.width, cls.height))
        cls.driver = cls.browser.driver

    def setUp(self):
        self.load()

    def load(self, query=""):
        self.driver.get(self.address + query)
        wait_for_main_window(self.driver)
