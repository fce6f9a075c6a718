"""What a web test asks of a browser, whichever one it is: load the site and wait for its main
window, evaluate JavaScript, click or tap a control, press keys, size the viewport. chromium.py,
firefox.py and webkit.py each carry this out for one browser's driver, and the behaviour tests,
written once against it, run in the browser that LOTTO_BROWSER names (chromium, firefox, webkit)."""
import importlib
import os
import time
import unittest

# The main window is shown and the module's: the page is served with its form, which the module
# takes over as it starts.
MAIN_WINDOW_SHOWN = """(() => {
    const form = document.getElementById('LottoOrvel');
    return !!form && form.checkVisibility() && !form.hasAttribute('data-prerendered');
})()"""

BOXES = "[1, 2, 3, 4, 5, 6].map(n => document.querySelector(`#LottoOrvel [data-name='Text${n}']`).value)"


def selector(name, form="LottoOrvel"):
    return f"#{form} [data-name='{name}']"


class Browser:
    """One page of one browser. A key to press is a string of characters or of Selenium's Keys
    (WebDriver's own key codes), or a chord as a tuple: (Keys.SHIFT, Keys.TAB)."""
    name = ""

    def navigate(self, url):
        """Opens url and returns once its document has loaded."""
        raise NotImplementedError

    def evaluate(self, expression):
        """The value of a JavaScript expression, awaited where it is a promise, through JSON."""
        raise NotImplementedError

    def click_on(self, css):
        """A real pointer click in the middle of the element css selects, scrolled into view."""
        raise NotImplementedError

    def tap_on(self, css):
        """A touch tap there, where the driver has touch input; a click where it has none."""
        raise NotImplementedError

    def press(self, *keys):
        """Real key presses, to whatever has the focus."""
        raise NotImplementedError

    def set_viewport(self, width, height, touch=False):
        """The page's viewport width x height CSS pixels; touch: a phone's touch screen, where the
        driver can make the page see one. Takes effect from the next load."""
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

    def load(self, url):
        self.navigate(url)
        self.wait_for_main_window()

    def wait_for_main_window(self, seconds=30):
        """Until the module has shown the main window, in this document or one that replaces it."""
        until = time.monotonic() + seconds
        while True:
            try:
                if self.evaluate(MAIN_WINDOW_SHOWN):
                    return
                problem = None
            except Exception as error:  # a document going away under the question, as a link is followed
                problem = error
            if time.monotonic() > until:
                raise AssertionError(f"the main window did not show within {seconds} s") from problem
            time.sleep(0.005)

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


def centre_of(css):
    """A script that scrolls the element css selects into view and gives its middle in the viewport."""
    return f"""(element => {{
        element.scrollIntoView({{block: 'nearest', inline: 'nearest'}});
        const rect = element.getBoundingClientRect();
        return [rect.x + rect.width / 2, rect.y + rect.height / 2];
    }})(document.querySelector(`{css}`))"""


def open_browser(name=None, width=800, height=700, touch=False):
    """A context manager yielding the Browser named (by default LOTTO_BROWSER), with a fresh profile
    and a viewport of width x height, closed at its end. touch: a touch screen for every page, where
    the driver can make the page see one only as the browser starts (Firefox); Chromium's
    set_viewport makes one for each load, and WebKit's desktop has none."""
    name = name or os.environ.get("LOTTO_BROWSER", "chromium")
    return importlib.import_module(name).open_browser(width, height, touch)


class BrowserTest(unittest.TestCase):
    """Tests of the site in one browser, which the test module starts once (setUpModule =
    start_browser); each test starts from a fresh load of the page."""
    address = None
    browser = None

    def setUp(self):
        self.browser.load(self.address)


def start_browser(width=800, height=700, touch=False):
    """Serves the site and opens the browser for every BrowserTest of the module, until its end."""
    from site_server import serving
    BrowserTest.address = unittest.enterModuleContext(serving(os.environ["LOTTO_SITE"]))
    BrowserTest.browser = unittest.enterModuleContext(open_browser(width=width, height=height, touch=touch))

