"""Headless Chromium through Selenium and Debian's chromedriver, for the web tests: a fresh
profile each time, nothing of its own on the network, and input through the DevTools protocol's
real pointer and key events (ActionChains)."""
import contextlib
import os
import shutil
import subprocess
import tempfile
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By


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
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def control(driver, name, form="LottoOrvel"):
    return driver.find_element(By.CSS_SELECTOR, f"#{form} [data-name='{name}']")


def click(driver, name, form="LottoOrvel"):
    """A real pointer click in the middle of the control."""
    ActionChains(driver, duration=0).move_to_element(control(driver, name, form)).click().perform()


def press(driver, *keys):
    """Real key presses, to whatever has the focus; a tuple is a chord: (Keys.SHIFT, Keys.TAB)."""
    chain = ActionChains(driver, duration=0)
    for key in keys:
        if isinstance(key, tuple):
            modifier, key = key
            chain.key_down(modifier).send_keys(key).key_up(modifier)
        else:
            chain.send_keys(key)
    chain.perform()


def boxes(driver):
    """What the six number boxes show."""
    return driver.execute_script(
        "return [1, 2, 3, 4, 5, 6].map(n => document.querySelector(`#LottoOrvel [data-name='Text${n}']`).value)")


def focused(driver):
    return driver.execute_script("return document.activeElement.dataset.name || document.activeElement.tagName")


# The main window is shown and the module's: the page is served with its form, which the module
# takes over as it starts.
MAIN_WINDOW_SHOWN = """(() => {
    const form = document.getElementById('LottoOrvel');
    return !!form && form.checkVisibility() && !form.hasAttribute('data-served');
})()"""


def wait_for_main_window(driver):
    """Until the module has shown the main window."""
    driver.execute_async_script(f"""
        const done = arguments[arguments.length - 1];
        const check = () => {MAIN_WINDOW_SHOWN} ? done() : setTimeout(check, 5);
        check();""")


class PageTest(unittest.TestCase):
    """Tests of one site in one Chromium: each test starts from a fresh load of the page."""
    site = os.environ.get("LOTTO_SITE")
    width, height = 800, 700

    @classmethod
    def setUpClass(cls):
        from site_server import serving
        cls.address = cls.enterClassContext(serving(cls.site))
        cls.driver = cls.enterClassContext(chromium(cls.width, cls.height))

    def setUp(self):
        self.load()

    def load(self, query=""):
        self.driver.get(self.address + query)
        wait_for_main_window(self.driver)
