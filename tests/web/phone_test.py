#!/usr/bin/python3
"""The page on a phone, held upright and sideways, in the browser LOTTO_BROWSER names (browsers.py):
text large enough to read, buttons and boxes large enough for a finger, each window whole on one
screen, never a page to scroll, held sideways a window laid out across the screen, and the windows
worked by tap. Chromium emulates a phone's touch screen; Firefox starts on a touch screen of its
own, shown at a phone's size, and taps with touch input; WebKit, whose desktop has a mouse and no
touch screen, shows the page in a frame of a phone's size held upright, and held sideways the
desktop's window."""
import unittest

import expected
from browsers import BrowserTest

# The smallest phones still in use, a common one and a large one, held upright; held sideways the
# smallest, the common one and the large one, and the two last with less height, as a browser's
# bars leave them.
SMALLEST = [(320, 568), (375, 667)]
UPRIGHT = SMALLEST + [(360, 640), (390, 844)]
SIDEWAYS = [(568, 320), (640, 360), (844, 390), (844, 340), (640, 300)]
SCREENS = {"chromium": UPRIGHT + SIDEWAYS, "firefox": SMALLEST + [(390, 844)] + SIDEWAYS,
           "webkit": SMALLEST + [(390, 844)]}
# Where a browser shows the sideways sizes with a mouse: the desktop's window, as it is.
MOUSE_SIDEWAYS = {"chromium": SIDEWAYS, "webkit": SIDEWAYS}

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

# What the window on screen shows: its controls' tags, places, text sizes and lines of text, the size
# of each visible text on the page, the viewport and how wide and tall the page is.
MEASURE = """(() => {
    const place = element => element.getBoundingClientRect().toJSON();
    const size = element => parseFloat(getComputedStyle(element).fontSize);
    const lines = element => {
        const range = document.createRange();
        range.selectNodeContents(element);
        return new Set([...range.getClientRects()].map(rect => Math.round(rect.top))).size;
    };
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
        page: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
        controls: Object.fromEntries([...form.querySelectorAll('[data-name]')].map(control => [control.dataset.name,
            {tag: control.tagName, place: place(control), size: size(control), lines: lines(control),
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


def centre(place):
    return (place["left"] + place["right"]) / 2


def in_a_row(places, slack=0.5):
    """Whether the places share a top and stand left to right in the order given."""
    return (max(place["top"] for place in places) - min(place["top"] for place in places) < slack
            and all(a["right"] <= b["left"] for a, b in zip(places, places[1:])))


class Phone(BrowserTest):
    touch = True
    maxDiff = None

    def setUp(self):
        pass

    def show(self, screen, touch=True):
        self.browser.set_viewport(*screen, touch=touch)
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

    def test_each_window_whole_on_one_screen_with_no_page_to_scroll_and_the_help_text_scrolling_in_its_box(self):
        for screen, shown in self.windows(SCREENS[self.browser.name]):
            with self.subTest(screen=screen, window=shown["form"]):
                outside = [name for name, control in shown["controls"].items()
                           if not inside(control["place"], shown["viewport"])]
                self.assertEqual(outside, [])
                self.assertTrue(inside(shown["place"], shown["viewport"]), (shown["place"], shown["viewport"]))
                self.assertEqual(shown["page"], shown["viewport"])
                if shown["form"] == "Help1":
                    self.assertIn(shown["controls"]["Text1"]["overflow"], ("auto", "scroll"))

    def test_never_a_page_to_scroll_sideways(self):
        for screen, shown in self.windows(SCREENS[self.browser.name]):
            with self.subTest(screen=screen, window=shown["form"]):
                self.assertLessEqual(shown["page"][0], shown["viewport"][0])

    def test_held_sideways_the_main_window_is_laid_out_as_on_a_desktop_and_main_is_beside_or_under_the_help_text(self):
        sideways = [screen for screen in SCREENS[self.browser.name] if screen[0] > screen[1]]
        if not sideways:
            self.skipTest(f"{self.browser.name} shows no touch screen held sideways")
        for screen, shown in self.windows(sideways):
            with self.subTest(screen=screen, window=shown["form"]):
                places = {name: control["place"] for name, control in shown["controls"].items()}
                if shown["form"] == "Help1":
                    text, main = places["Text1"], places["Back"]
                    self.assertTrue(main["left"] >= text["right"] or main["top"] >= text["bottom"], (text, main))
                    continue
                boxes = [places[f"Text{n}"] for n in range(1, 7)]
                draws = [places[f"Cmd{n}"] for n in range(1, 7)]
                commands = [places[name] for name in ("Clearall", "Drawall", "HELP", "End")]
                self.assertTrue(in_a_row(boxes), boxes)
                self.assertTrue(in_a_row(draws), draws)
                self.assertTrue(all(box["bottom"] <= draw["top"] and abs(centre(box) - centre(draw)) < 0.5
                                    for box, draw in zip(boxes, draws)), (boxes, draws))
                self.assertTrue(in_a_row(commands), commands)
                self.assertLessEqual(draws[0]["bottom"], commands[0]["top"])
                self.assertLessEqual(places["Label1"]["bottom"], boxes[0]["top"])
                self.assertLessEqual(commands[0]["bottom"], places["Label2"]["top"])
                self.assertEqual(shown["controls"]["Label2"]["lines"], 1)

    def test_held_sideways_with_a_mouse_the_desktops_window_as_it_is(self):
        if self.browser.name not in MOUSE_SIDEWAYS:
            self.skipTest(f"{self.browser.name} is on a touch screen here")
        window_size = expected.window("LottoOrvel").place[2:]
        places = expected.places("LottoOrvel")
        for screen in MOUSE_SIDEWAYS[self.browser.name]:
            with self.subTest(screen=screen):
                self.show(screen, touch=False)
                shown = self.browser.evaluate(MEASURE)
                form = shown["place"]
                self.assertEqual((round(form["width"]), round(form["height"])), window_size)
                self.assertEqual({name: (round(control["place"]["left"] - form["left"]),
                                         round(control["place"]["top"] - form["top"]),
                                         round(control["place"]["width"]), round(control["place"]["height"]))
                                  for name, control in shown["controls"].items()}, places)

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
        if self.browser.name == "webkit":
            self.skipTest("WebKit's desktop has no touch screen")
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
