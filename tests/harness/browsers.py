"""What a test, a benchmark or a screenshot script asks of a browser, whichever one it is: load the
site and wait for its main window, evaluate JavaScript, click or tap a control, press keys, size
the viewport. chromium.py, firefox.py and webkit.py each carry it out for one browser's driver, and
Chromium's adds its DevTools protocol, for what only Chromium shows. What every driver needs
alike is done here once: waiting for the main window, and for the viewport and a control to
settle before a pointer goes to it.

BrowserTest serves the site and opens a browser for unittest tests, in the browser that the test
class names, or else LOTTO_BROWSER (chromium, firefox or webkit)."""
import importlib
import os
import time
import unittest

from site_server import SITE_SERVER, serving

# The main window is shown and the module's: the page is served with its form, which the module
# takes over as it starts.
MAIN_WINDOW_SHOWN = """(() => {
    const form = document.getElementById('LottoOrvel');
    return !!form && form.checkVisibility() && !form.hasAttribute('data-prerendered');
})()"""

BOXES = "[1, 2, 3, 4, 5, 6].map(n => document.querySelector(`#LottoOrvel [data-name='Text${n}']`).value)"

# Where a pointer goes on an element: the element scrolled into view, and the middle of the part
# of it that the viewport shows, with the viewport's size; null while it has no box on the page.
POINT_ON = """(element => {
    if (!element || !element.getClientRects().length) return null;
    element.scrollIntoView({block: 'nearest', inline: 'nearest'});
    const box = element.getBoundingClientRect();
    const left = Math.max(box.left, 0), right = Math.min(box.right, innerWidth);
    const top = Math.max(box.top, 0), bottom = Math.min(box.bottom, innerHeight);
    return {viewport: [innerWidth, innerHeight],
            point: left < right && top < bottom ? [(left + right) / 2, (top + bottom) / 2] : null};
})"""

VIEWPORT = "[innerWidth, innerHeight]"


def selector(name, form="LottoOrvel"):
    return f"#{form} [data-name='{name}']"


def until(check, seconds, what, done=bool):
    """What check() gives once done() holds of it, checked every few milliseconds; fails after
    seconds, saying what was awaited and what check() gave last. An exception counts as nothing
    yet: a document going away under the question, as a link is followed."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            outcome, problem = check(), None
            if done(outcome):
                return outcome
        except Exception as error:
            outcome, problem = None, error
        if time.monotonic() > deadline:
            raise AssertionError(f"{what} within {seconds} s; last seen: {problem or outcome!r}") from problem
        time.sleep(0.005)


class Browser:
    """One page of one browser. A key to press is a string of characters or of Selenium's Keys
    (WebDriver's own key codes), or a chord as a tuple: (Keys.SHIFT, Keys.TAB)."""
    name = ""

    def __init__(self):
        # The viewport set for each window, by window id: a window that the page opens has the
        # browser's own.
        self._viewports = {}

    # What each driver carries out.

    def navigate(self, url):
        """Opens url and returns once its document has loaded."""
        raise NotImplementedError

    def reload(self):
        """Loads the document again, as the browser's own reload does, and returns once it has
        loaded."""
        raise NotImplementedError

    def evaluate(self, expression):
        """The value of a JavaScript expression, awaited where it is a promise, through JSON."""
        raise NotImplementedError

    def pointer_at(self, kind, target):
        """A press and release of a pointer of that kind ("mouse" or "touch") on a target that
        locate() found."""
        raise NotImplementedError

    def press(self, *keys):
        """Real key presses, to whatever has the focus."""
        raise NotImplementedError

    def resize(self, width, height, touch, scale):
        """Makes the viewport of the page loaded next width x height CSS pixels; touch: a phone's
        touch screen, at scale device pixels a CSS pixel, where the driver can make the page see
        them (Chromium's can)."""
        raise NotImplementedError

    def window(self):
        """The id of the window or tab that the browser drives now."""
        raise NotImplementedError

    def windows(self):
        """The ids of the browser's top-level windows or tabs."""
        raise NotImplementedError

    def switch_to(self, window):
        raise NotImplementedError

    def run_before_each_document(self, source):
        """Runs the script source in every document loaded from now on, before the page's own
        scripts. Raises unittest.SkipTest where the driver cannot."""
        raise NotImplementedError

    # The same for every driver.

    def set_viewport(self, width, height, touch=False, scale=None):
        """The page's viewport width x height CSS pixels from the next load on (see resize), at
        scale device pixels a CSS pixel: by default a phone's 3 with touch, 1 without."""
        scale = scale or (3 if touch else 1)
        self.resize(width, height, touch, scale)
        self._viewports[self.window()] = (width, height, touch, scale)

    def screen(self):
        """The viewport set for this window, (width, height, touch, scale); None if none was."""
        return self._viewports.get(self.window())

    def settled(self, seconds=20):
        """Waits until the page's viewport is the one set for its window: a browser may resize
        its window, then its page, when it gets to it."""
        screen = self.screen()
        if screen:
            until(lambda: self.evaluate(VIEWPORT), seconds, f"the viewport was not {screen[0]} x {screen[1]}",
                  lambda viewport: viewport == list(screen[:2]))

    def load(self, url):
        self.navigate(url)
        self.wait_for_main_window()
        self.settled()

    def wait_for_main_window(self, seconds=30):
        """Until the module has shown the main window, in this document or one that replaces it."""
        until(lambda: self.evaluate(MAIN_WINDOW_SHOWN), seconds, "the main window did not show")

    def locate(self, css):
        """What POINT_ON gives of the element css selects: "point", x and y in the viewport, and
        "viewport"; a driver adds what else it points with."""
        return self.evaluate(f"{POINT_ON}(document.querySelector(`{css}`))")

    def target(self, css, seconds=20):
        """What locate() gives of the element css selects, once the viewport has settled and the
        element is on the page and in view."""
        screen = self.screen()
        return until(lambda: self.locate(css), seconds, f"{css} was not in view in a viewport as set",
                     lambda found: found and found["point"] and (not screen or found["viewport"] == list(screen[:2])))

    def click_on(self, css):
        """A real pointer click on the element css selects, scrolled into view."""
        self._point("mouse", css)

    def tap_on(self, css):
        """A touch tap there, where the driver has touch input; a click where it has none."""
        self._point("touch", css)

    def _point(self, kind, css):
        window = self.window()
        try:
            self.pointer_at(kind, self.target(css))
        except Exception:
            # A press that closes the page's window, as "END Lotto" may, can end the driver's
            # action with an error about a window that is gone.
            if window in self.windows():
                raise

    def click(self, name, form="LottoOrvel"):
        self.click_on(selector(name, form))

    def tap(self, name, form="LottoOrvel"):
        self.tap_on(selector(name, form))

    def rect(self, name, form="LottoOrvel"):
        """The control's rectangle in the viewport: x, y, width, height, left, top, right, bottom."""
        return self.evaluate(f"document.querySelector(`{selector(name, form)}`).getBoundingClientRect().toJSON()")

    def boxes(self):
        """What the six number boxes show."""
        return self.evaluate(BOXES)

    def focused(self):
        return self.evaluate("document.activeElement.dataset.name || document.activeElement.tagName")


def open_browser(name=None, width=800, height=700, touch=False):
    """A context manager yielding the Browser named (by default LOTTO_BROWSER), with a fresh profile
    and a viewport of width x height, closed at its end. touch: a touch screen for every page, where
    the driver can make the page see one only as the browser starts (Firefox); Chromium's
    set_viewport makes one for each load, and WebKit's desktop has none."""
    name = name or os.environ.get("LOTTO_BROWSER", "chromium")
    return importlib.import_module(name).open_browser(width, height, touch)


class BrowserTest(unittest.TestCase):
    """Tests of a site in a browser, each starting from a fresh load of the page. The module serves
    the site and opens the browser once for every class that asks for the same: site (the folder
    served, LOTTO_SITE by default), server (the script that serves it, the site's own server by
    default), browser_name (LOTTO_BROWSER's by default), the viewport, width x height, and touch
    (open_browser's)."""
    site = os.environ.get("LOTTO_SITE")
    server = SITE_SERVER
    browser_name = None
    width, height = 800, 700
    touch = False

    @classmethod
    def setUpClass(cls):
        cls.address, cls.browser = _opened(cls.site, cls.server, cls.browser_name, cls.width, cls.height, cls.touch)

    def setUp(self):
        self.load()

    def load(self, query=""):
        self.browser.load(self.address + query)


_opened_in_module = {}


def _opened(site, server, browser_name, width, height, touch):
    """The address and the browser for those settings, served and opened once for the module."""
    key = (site, server, browser_name, width, height, touch)
    if key not in _opened_in_module:
        if not _opened_in_module:
            unittest.addModuleCleanup(_opened_in_module.clear)
        address = unittest.enterModuleContext(serving(site, server))
        browser = unittest.enterModuleContext(open_browser(browser_name, width, height, touch))
        _opened_in_module[key] = address, browser
    address, browser = _opened_in_module[key]
    # As the class before may have left it.
    if browser.screen() != (width, height, False, 1):
        browser.set_viewport(width, height)
    return address, browser
