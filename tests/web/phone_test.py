#!/usr/bin/python3
"""The page on a phone, held upright and sideways, in the browser LOTTO_BROWSER names (browsers.py):
text large enough to read, buttons and boxes large enough for a finger, each window whole on an
upright screen, never a page to scroll sideways, and the windows worked by tap. Chromium emulates
a phone's touch screen; Firefox shows the page at a phone's size and taps with touch input; WebKit
shows it in a frame of a phone's size."""
import unittest

import expected
from browsers import BrowserTest

UPRIGHT = [(360, 640), (390, 844)]
SIDEWAYS = [(640, 360), (844, 390)]
SCREENS = {"chromium": UPRIGHT + SIDEWAYS, "firefox": [(390, 844)], "webkit": [(390, 844)]}
# Where a phone is narrower still, its page scrolls no more sideways.
NARROWEST = {"chromium": [(320, 640)]}

# The smallest sizes of text, in CSS pixels: the numbers in the boxes (INPUT), the help text
# (TEXTAREA), every other caption, and any text on the page at all.
SMALLEST_TEXT = {"INPUT": 24, "TEXTAREA": 16}
SMALLEST_CAPTION = 14
SMALLEST_ANY_TEXT = 12
# The smallest width and height of a button or a box, in CSS pixels.
SMALLEST_TARGET = 44

HELP_TEXT = expected.HELP_TEXT_IN_A_PAGE
# Where the focus is as the main window opens.
FIRST = expected.tab_order("LottoOrvel")[0]

# What the window on screen shows: its controls' tags, places and text sizes, the size of each
# visible text on the page, the viewport and how wide the page is.
MEASURE = """(() => {
    const place = element => element.getBoundingClientRect().toJSON();
    const size = element => parseFloat(getComputedStyle(element).fontSize);
    const shown = element => element.checkVisibility({visibilityProperty: true, opacityProperty: true})
        && element.getBoundingClientRect().width > 1 && element.getBoundingClientRect().height > 1;
    const form = document.querySelector('#lotto > .form:not([hidden])');
    const texts = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    while (walker.nextNode()) {
        const parent = walker.currentNode.parentElement;
        if (walker.currentNode.textContent.trim() && shown(parent))
            texts.push([parent.dataset.name || parent.tagName, size(parent)]);
    }
    return {
        form: form.id, place: place(form), texts,
        viewport: [document.documentElement.clientWidth, document.documentElement.clientHeight],
        page_width: document.documentElement.scrollWidth,
        controls: Object.fromEntries([...form.querySelectorAll('[data-name]')].map(control => [control.dataset.name,
            {tag: control.tagName, place: place(control), size: size(control),
             overflow: getComputedStyle(control).overflowY}])),
    };
})()"""


def inside(place, viewport, slack=0.5):
    """Whether place lies in the viewport, but for a fraction of a pixel that rounding may leave."""
    width, height = viewport
    return (place["left"] > -slack and place["top"] > -slack and place["right"] < width + slack
            and place["bottom"] < height + slack)


def overlap(a, b):
    return a["left"] < b["right"] and b["left"] < a["right"] and a["top"] < b["bottom"] and b["top"] < a["bottom"]


class Phone(BrowserTest):
    maxDiff = None

    def setUp(self):
        pass

    def show(self, screen):
        self.browser.set_viewport(*screen, touch=True)
        self.browser.load(self.address)

    def windows(self, screens):
        """Each screen, and on it the main window then the help window, measured."""
        for screen in screens:
            self.show(screen)
            yield screen, self.browser.evaluate(MEASURE)
            self.browser.tap("HELP")
            yield screen, self.browser.evaluate(MEASURE)

    def test_text_large_enough_to_read(self):
        for screen, shown in self.windows(SCREENS[self.browser.name]):
            with self.subTest(screen=screen, window=shown["form"]):
                controls = shown["controls"]
                small = {name: control["size"] for name, control in controls.items()
                         if control["size"] < SMALLEST_TEXT.get(control["tag"], SMALLEST_CAPTION)}
                tiny = [text for text in shown["texts"] if text[1] < SMALLEST_ANY_TEXT]
                self.assertEqual({"controls": small, "texts": tiny}, {"controls": {}, "texts": []})

    def test_every_button_and_box_a_fingers_size_and_none_over_another(self):
        for screen, shown in self.windows(SCREENS[self.browser.name]):
            with self.subTest(screen=screen, window=shown["form"]):
                targets = {name: control["place"] for name, control in shown["controls"].items()
                           if control["tag"] in ("BUTTON", "INPUT", "TEXTAREA")}
                self.assertEqual({name: (place["width"], place["height"]) for name, place in targets.items()
                                  if min(place["width"], place["height"]) < SMALLEST_TARGET}, {})
                names = sorted(targets)
                self.assertEqual([(a, b) for i, a in enumerate(names) for b in names[i + 1:]
                                  if overlap(targets[a], targets[b])], [])

    def test_each_window_whole_on_an_upright_screen_with_the_help_text_scrolling_in_its_box(self):
        upright = [screen for screen in SCREENS[self.browser.name] if screen[0] < screen[1]]
        for screen, shown in self.windows(upright):
            with self.subTest(screen=screen, window=shown["form"]):
                outside = [name for name, control in shown["controls"].items()
                           if not inside(control["place"], shown["viewport"])]
                self.assertEqual(outside, [])
                self.assertTrue(inside(shown["place"], shown["viewport"]), (shown["place"], shown["viewport"]))
                if shown["form"] == "Help1":
                    self.assertIn(shown["controls"]["Text1"]["overflow"], ("auto", "scroll"))

    def test_never_a_page_to_scroll_sideways(self):
        for screen, shown in self.windows(SCREENS[self.browser.name] + NARROWEST.get(self.browser.name, [])):
            with self.subTest(screen=screen, window=shown["form"]):
                self.assertLessEqual(shown["page_width"], shown["viewport"][0])

    def test_draw_all_help_about_and_main_by_tap(self):
        for screen in SCREENS[self.browser.name]:
            with self.subTest(screen=screen):
                self.show(screen)
                self.browser.tap("Drawall")
                shown = self.browser.boxes()
                self.assertTrue(all(1 <= int(text) <= 53 for text in shown), shown)
                self.browser.tap("HELP")
                self.assertEqual(self.browser.evaluate("document.querySelector('#Help1 textarea').value"), HELP_TEXT)
                self.browser.tap("Back", "Help1")
                self.assertEqual(self.browser.boxes(), [""] * 6)

    def test_on_a_touch_screen_the_keyboard_opens_on_touching_a_box_not_at_the_start(self):
        if self.browser.name != "chromium":
            self.skipTest("only Chromium's driver makes the page see a touch screen")
        keyboard = "(box => [box.dataset.name, box.inputMode])(document.activeElement)"
        for box in ("Text1", "Text4"):
            with self.subTest(box=box):
                self.show((390, 844))
                self.assertTrue(self.browser.evaluate("matchMedia('(pointer: coarse) and (hover: none)').matches"))
                self.assertEqual(self.browser.evaluate(keyboard), [FIRST, "none"])
                self.browser.tap(box)
                name, mode = self.browser.evaluate(keyboard)
                self.assertEqual(name, box)
                self.assertNotEqual(mode, "none")
                self.browser.tap("HELP")
                self.browser.tap("Back", "Help1")
                self.assertEqual(self.browser.evaluate(keyboard), [FIRST, "none"])


if __name__ == "__main__":
    unittest.main()
