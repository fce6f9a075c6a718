#!/usr/bin/python3
"""The site in Firefox ESR headless, driven through WebDriver BiDi with real pointer and key input:
the windows' layout, draws, focus order, keys, switching, END and the page's policy."""
import os
import unittest

from chromium import MAIN_WINDOW_SHOWN
from firefox import firefox
from installed import deployed
from site_server import serving

with open(os.environ["LOTTO_HELP_TEXT"], encoding="utf-8", newline="") as text:
    HELP_TEXT = text.read().replace("\r\n", "\n")

TAB_ORDER = ["Text1", "Cmd1", "Text2", "Text3", "Text4", "Text5", "Text6", "Cmd2", "Cmd3", "Cmd4", "Cmd5",
             "Cmd6", "Clearall", "Drawall", "End", "HELP"]

RECORD_VIOLATIONS = """() => {
    window.lottoViolations = [];
    document.addEventListener('securitypolicyviolation', event => lottoViolations.push(event.violatedDirective));
}"""

WAIT_FOR_MAIN_WINDOW = f"""new Promise(shown => {{
    const check = () => {MAIN_WINDOW_SHOWN} ? shown() : setTimeout(check, 5);
    check();
}})"""

BOXES = "[1, 2, 3, 4, 5, 6].map(n => document.querySelector(`#LottoOrvel [data-name='Text${n}']`).value)"
FOCUSED = "document.activeElement.dataset.name"


class Firefox(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.address = cls.enterClassContext(serving(os.environ["LOTTO_SITE"]))
        cls.browser = cls.enterClassContext(firefox())
        cls.browser.command("script.addPreloadScript", functionDeclaration=RECORD_VIOLATIONS)

    def setUp(self):
        # A tab of its own: END may close it.
        self.browser.context = self.browser.command("browsingContext.create", type="tab")["context"]
        self.browser.command("browsingContext.setViewport", context=self.browser.context,
                             viewport={"width": 800, "height": 700})
        self.load()

    def tearDown(self):
        if self.browser.context in self.contexts():
            self.browser.command("browsingContext.close", context=self.browser.context)

    def contexts(self):
        return [context["context"] for context in self.browser.command("browsingContext.getTree")["contexts"]]

    def load(self, query=""):
        self.browser.navigate(self.address + query)
        self.browser.evaluate(WAIT_FOR_MAIN_WINDOW)

    def click(self, name, form="LottoOrvel"):
        rect = self.browser.evaluate(
            f"document.querySelector(`#{form} [data-name='{name}']`).getBoundingClientRect().toJSON()")
        self.browser.click_at(rect["x"] + rect["width"] / 2, rect["y"] + rect["height"] / 2)

    def test_the_main_window_at_its_size_with_its_faces_and_the_focus_in_text1(self):
        # Where the machine has a face that Firefox takes for the one asked for, the shipped one stays
        # unloaded until asked for; each loads.
        shown = self.browser.evaluate("""Promise.all([...document.fonts].map(face => face.load())).then(() => {
            const form = document.getElementById('LottoOrvel').getBoundingClientRect();
            const at = name => {
                const rect = document.querySelector(`#LottoOrvel [data-name='${name}']`).getBoundingClientRect();
                return [rect.x - form.x, rect.y - form.y, rect.width, rect.height];
            };
            return {form: [form.width, form.height], text6: at('Text6'), end: at('End'), label2: at('Label2'),
                    title: document.title, faces: [...document.fonts].map(face => face.status)};
        })""")
        self.assertEqual(shown, {"form": [492, 501], "text6": [376, 88, 41, 33], "end": [48, 320, 81, 33],
                                 "label2": [40, 480, 385, 17], "title": "Lotto 2.0", "faces": ["loaded"] * 4})
        self.assertEqual(self.browser.evaluate(FOCUSED), "Text1")
        self.assertEqual(self.browser.evaluate(BOXES), [""] * 6)

    def test_tab_goes_round_in_the_tables_focus_order(self):
        reached = []
        for _ in TAB_ORDER:
            reached.append(self.browser.evaluate(FOCUSED))
            self.browser.press("Tab")
        self.assertEqual(reached, TAB_ORDER)

    def test_draws_clear_all_and_typed_text(self):
        for n in range(1, 7):
            with self.subTest(box=n):
                self.click("Clearall")
                for _ in range(5):
                    self.click(f"Cmd{n}")
                    shown = self.browser.evaluate(BOXES)
                    self.assertTrue(1 <= int(shown[n - 1]) <= 54 - n, shown)
                    self.assertEqual(shown[:n - 1] + shown[n:], [" "] * 5)
        for _ in range(20):
            self.click("Drawall")
            self.assertTrue(all(1 <= int(text) <= 53 for text in self.browser.evaluate(BOXES)))
        self.click("Text4")
        self.browser.press(*"typed")
        self.assertIn("typed", self.browser.evaluate(BOXES)[3])
        self.click("Cmd4")
        self.assertTrue(self.browser.evaluate(BOXES)[3].isdigit())
        self.click("Clearall")
        self.assertEqual(self.browser.evaluate(BOXES), [" "] * 6)

    def test_enter_and_space_press_the_focused_button(self):
        self.browser.press(*["Tab"] * 13)
        self.assertEqual(self.browser.evaluate(FOCUSED), "Drawall")
        self.browser.press("Enter")
        self.assertTrue(all(text.isdigit() for text in self.browser.evaluate(BOXES)))
        self.browser.press(("Shift", "Tab"), " ")
        self.assertEqual(self.browser.evaluate(BOXES), [" "] * 6)

    def test_help_about_and_main(self):
        self.click("Drawall")
        self.click("HELP")
        self.assertEqual(self.browser.evaluate("""[document.title, document.activeElement.dataset.name,
            document.querySelector('#Help1 textarea').value, document.getElementById('LottoOrvel'),
            (box => box.scrollHeight <= box.clientHeight)(document.querySelector('#Help1 textarea'))]"""),
            ["LottoOrvel - HELP", "Text1", HELP_TEXT, None, True])
        self.click("Back", "Help1")
        self.assertEqual(self.browser.evaluate(BOXES), [""] * 6)
        self.assertEqual(self.browser.evaluate(FOCUSED), "Text1")
        self.assertEqual(self.browser.evaluate("lottoViolations"), [])

    def test_end_lotto_says_so_where_the_page_may_not_close_its_window(self):
        self.load("?before")  # a page before Lotto's: Firefox lets no script close the tab then
        self.load()
        self.click("End")
        self.assertEqual(self.browser.evaluate(
            "[document.querySelectorAll('#lotto > .form').length, document.getElementById('ended').checkVisibility()]"),
            [0, True])

    def test_end_lotto_closes_a_tab_that_the_page_may_close(self):
        self.click("End")
        self.assertNotIn(self.browser.context, self.contexts())

    def test_loads_after_one_visit_with_the_server_gone(self):
        with deployed(os.environ["LOTTO_SITE"]) as (folder, address, stop):
            self.browser.navigate(address)
            self.browser.evaluate(WAIT_FOR_MAIN_WINDOW)
            self.assertEqual(len(self.browser.evaluate("navigator.serviceWorker.ready.then(() => caches.keys())")), 1)
            stop()
            self.browser.navigate(address)
            self.browser.evaluate(WAIT_FOR_MAIN_WINDOW)
            self.click("Drawall")
            self.assertTrue(all(text.isdigit() for text in self.browser.evaluate(BOXES)))

    def test_a_phone_wide_viewport_needs_no_horizontal_scroll(self):
        self.browser.command("browsingContext.setViewport", context=self.browser.context,
                             viewport={"width": 390, "height": 844})
        try:
            self.assertLessEqual(self.browser.evaluate("document.documentElement.scrollWidth"), 390)
            self.assertAlmostEqual(self.browser.evaluate(
                "document.getElementById('LottoOrvel').getBoundingClientRect().width"), 390, delta=0.5)
            self.click("Drawall")
            self.assertTrue(all(text.isdigit() for text in self.browser.evaluate(BOXES)))
        finally:
            self.browser.command("browsingContext.setViewport", context=self.browser.context,
                                 viewport={"width": 800, "height": 700})


if __name__ == "__main__":
    unittest.main()
