"""WebKitGTK's MiniBrowser through Selenium and WebKitWebDriver: on an X server of its own
(x_server.sh), with a fresh profile in a scratch home.
MiniBrowser's window is never narrower than about 450 CSS pixels, so a narrower viewport is a
frame of that size in a page of the test's own: the site in the frame sees the frame's width in
its media and container rules. Its desktop has no touch screen, and a tap is a click."""
import contextlib
import inspect
import os
import shutil
import subprocess
import tempfile
import time
import unittest
import warnings
from urllib.parse import urlencode

from selenium import webdriver
from selenium.webdriver.common.by import By

from browsers import until
from selenium_browser import SeleniumBrowser
from site_server import serving

X_SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "x_server.sh")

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
def _x_server(folder, size="1600x1200"):
    """Yields the name of a new X server's display (":N"), which ends with the context."""
    server = subprocess.Popen(["bash", X_SERVER, folder, size], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              text=True)
    try:
        display = server.stdout.readline().strip()
        if not display.startswith(":"):
            raise RuntimeError("no X server for MiniBrowser (x_server.sh said why above)")
        yield display
    finally:
        server.stdin.close()  # which ends it
        server.wait(timeout=30)
        server.stdout.close()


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
        self._around = [0, 0]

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

    def pointer_at(self, kind, target):
        super().pointer_at("mouse", target)

    def resize(self, width, height, touch, scale):
        self._frame = (width, height) if width < NARROWEST_WINDOW else None
        wanted = [NARROWEST_WINDOW if self._frame else width, height]
        self.driver.switch_to.default_content()
        # The window is the viewport and what MiniBrowser draws around it, and MiniBrowser resizes
        # its page some time after its window: the window is made that much larger than the
        # viewport wanted, and the viewport awaited. Should it never come, what MiniBrowser draws
        # around its page is measured again and the window made again.
        for _ in range(2):
            window = [size + around for size, around in zip(wanted, self._around)]
            self.driver.set_window_size(*window)
            try:
                until(self._sizes, 20, f"MiniBrowser's viewport was not {wanted}", lambda sizes: sizes[:2] == wanted)
                return
            except AssertionError:
                self._around = self._measure_around(window)
        raise RuntimeError(f"MiniBrowser's viewport is {self._sizes()[:2]}, not {wanted}")

    def _sizes(self):
        """The viewport's width and height, then the window's."""
        return self.driver.execute_script("return [innerWidth, innerHeight, outerWidth, outerHeight]")

    def _measure_around(self, window, steady_for=1.0):
        """What MiniBrowser draws around its page, width and height, in a window of that size: once
        the window has that size, the viewport is taken once it has not changed for steady_for
        seconds."""
        until(self._sizes, 20, f"MiniBrowser's window was not {window}", lambda sizes: sizes[2:] == window)
        last, since = None, time.monotonic()
        while time.monotonic() - since < steady_for:
            sizes = self._sizes()
            if sizes != last:
                last, since = sizes, time.monotonic()
            time.sleep(0.05)
        return [outer - inner for inner, outer in zip(last[:2], last[2:])]

    def run_before_each_document(self, source):
        raise unittest.SkipTest("WebKitWebDriver runs no script of the test's before a page's own")


@contextlib.contextmanager
def open_browser(width=800, height=700, touch=False):
    """Yields a WebKit whose viewport is width x height; its desktop has no touch screen."""
    with tempfile.TemporaryDirectory(prefix="lotto-webkit-") as scratch, contextlib.ExitStack() as stack:
        display = stack.enter_context(_x_server(scratch))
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
        browser.driver.set_window_size(width, height)
        browser._around = browser._measure_around([width, height])
        browser.set_viewport(width, height)
        yield browser
