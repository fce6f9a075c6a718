"""WebKitGTK's MiniBrowser through Selenium and WebKitWebDriver, for the web tests: on an Xvfb
display of its own, stopped by its PID, with a fresh profile in a scratch home.
MiniBrowser's window is never narrower than about 450 CSS pixels, so a narrower viewport is a
frame of that size in a page of the test's own: the site in the frame sees the frame's width in
its media and container rules. Its desktop has no touch screen, and a tap is a click."""
import contextlib
import inspect
import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest
import warnings
from urllib.parse import urlencode

from selenium import webdriver
from selenium.webdriver.common.by import By

from selenium_browser import SeleniumBrowser
from site_server import serving

# Narrower than this, the viewport is a frame's.
NARROWEST_WINDOW = 500

FRAMING_PAGE = """<!doctype html>
<meta charset="utf-8">
<title>Lotto in a frame</title>
<style>html, body { margin: 0; } iframe { display: block; border: 0; }</style>
<iframe></iframe>
<script>
const query = new URLSearchParams(location.search);
const frame = document.querySelector('iframe');
frame.width = query.get('width');
frame.height = query.get('height');
frame.addEventListener('load', () => { document.body.dataset.loaded = ''; }, {once: true});
frame.src = query.get('src');
</script>
"""


def _minibrowser():
    """MiniBrowser, which lives in the library's own folder rather than on the PATH: the build finds
    it there and names it in LOTTO_MINIBROWSER."""
    found = os.environ.get("LOTTO_MINIBROWSER")
    if not found or not os.path.isfile(found):
        raise RuntimeError("WebKitGTK's MiniBrowser not found: install webkit2gtk-driver, or name it in LOTTO_MINIBROWSER")
    return found


@contextlib.contextmanager
def _xvfb(folder, size="1600x1200"):
    """Yields the name of a new Xvfb display (":N", the first free number), stopped by its PID."""
    read, write = os.pipe()
    with open(f"{folder}/xvfb.log", "w", encoding="utf-8") as log:
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{size}x24", "-dpi", "96",
                                   "-nolisten", "tcp", "-noreset"], pass_fds=(write,), stdout=log, stderr=log)
    os.close(write)
    try:
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()
        if not number.isdigit():
            with open(f"{folder}/xvfb.log", encoding="utf-8") as log:
                raise RuntimeError(f"Xvfb opened no display: {log.read()}")
        yield f":{number}"
    finally:
        os.kill(server.pid, signal.SIGTERM)
        server.wait(timeout=10)


def _webkit_driver(options):
    """A Selenium driver: python3-selenium 4.8 (Debian 12) takes the driver's path itself, 4.24
    (Debian 13) a Service that holds it, whole."""
    path = os.environ.get("LOTTO_WEBKITWEBDRIVER") or shutil.which("WebKitWebDriver")
    if not path:
        raise RuntimeError("WebKitWebDriver not found: install webkit2gtk-driver, or name it in LOTTO_WEBKITWEBDRIVER")
    if "service" in inspect.signature(webdriver.WebKitGTK).parameters:
        from selenium.webdriver.webkitgtk.service import Service
        return webdriver.WebKitGTK(options=options, service=Service(executable_path=path))
    with warnings.catch_warnings():  # 4.8 warns of what its own WebKitGTK driver does
        warnings.simplefilter("ignore", DeprecationWarning)
        return webdriver.WebKitGTK(executable_path=path, options=options)


class WebKit(SeleniumBrowser):
    name = "webkit"

    def __init__(self, driver, framing_address):
        super().__init__(driver)
        self._framing_address = framing_address
        self._frame = None

    def navigate(self, url):
        if not self._frame:
            self.driver.get(url)
            return
        width, height = self._frame
        self.driver.get(self._framing_address + "?" + urlencode({"width": width, "height": height, "src": url}))
        self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const check = () => 'loaded' in document.body.dataset ? done() : setTimeout(check, 5);
            check();""")
        self.driver.switch_to.frame(self.driver.find_element(By.TAG_NAME, "iframe"))

    def tap_on(self, css):
        self.click_on(css)

    def set_viewport(self, width, height, touch=False):
        self._frame = (width, height) if width < NARROWEST_WINDOW else None
        wanted = [NARROWEST_WINDOW if self._frame else width, height]
        # The window is the viewport and what MiniBrowser draws around it. MiniBrowser resizes
        # its window and then its page when it gets to them, so the viewport is read once it is
        # the one wanted or has stopped changing, and the window is corrected by what is missing.
        self.driver.switch_to.default_content()
        window = wanted
        for _ in range(3):
            self.driver.set_window_size(*window)
            inner = self._viewport_once_settled(wanted)
            if inner == wanted:
                return
            window = [size + want - got for size, want, got in zip(window, wanted, inner)]
        raise RuntimeError(f"MiniBrowser's viewport is {inner[0]} x {inner[1]}, not {wanted[0]} x {wanted[1]}")

    def _viewport_once_settled(self, wanted, steady_for=1.0, at_most=10.0):
        """The viewport's size, once it is wanted or has not changed for steady_for seconds."""
        started = time.monotonic()
        last, since = None, started
        while True:
            inner = self.driver.execute_script("return [innerWidth, innerHeight]")
            now = time.monotonic()
            if inner != last:
                last, since = inner, now
            if inner == wanted or now - since >= steady_for or now - started >= at_most:
                return inner
            time.sleep(0.05)

    def run_before_each_document(self, source):
        raise unittest.SkipTest("WebKitWebDriver runs no script of the test's before a page's own")


@contextlib.contextmanager
def open_browser(width=800, height=700, touch=False):
    """Yields a WebKit whose viewport is width x height; its desktop has no touch screen."""
    with tempfile.TemporaryDirectory(prefix="lotto-webkit-") as scratch, contextlib.ExitStack() as stack:
        display = stack.enter_context(_xvfb(scratch))
        os.makedirs(f"{scratch}/framing")
        with open(f"{scratch}/framing/index.html", "w", encoding="utf-8") as page:
            page.write(FRAMING_PAGE)
        framing_address = stack.enter_context(serving(f"{scratch}/framing"))
        home = {name: f"{scratch}/{name.lower()}" for name in
                ("HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR")}
        for folder in home.values():
            os.makedirs(folder, mode=0o700)
        options = webdriver.WebKitGTKOptions()
        options.binary_location = _minibrowser()
        options.add_argument("--automation")
        # WebKitWebDriver and the MiniBrowser it starts keep the environment they start in. No
        # shader cache: MiniBrowser's processes may still be ending as the scratch home goes.
        saved = dict(os.environ)
        os.environ.update(home, DISPLAY=display, MESA_SHADER_CACHE_DISABLE="true")
        try:
            driver = _webkit_driver(options)
        finally:
            os.environ.clear()
            os.environ.update(saved)
        stack.callback(driver.quit)
        browser = WebKit(driver, framing_address)
        browser.set_viewport(width, height)
        yield browser
