#!/usr/bin/python3
"""The windows as a person uses them, in the browser LOTTO_BROWSER names (browsers.py): real pointer
clicks and key presses on the site served from 127.0.0.1, at 800 x 700 CSS pixels."""
import os
import time
import unittest

from selenium.webdriver.common.keys import Keys

import expected
from browsers import BrowserTest
from installed import deployed

# Places in CSS pixels, which the page takes at 96 dpi.
LAYOUT = expected.places("LottoOrvel")
HELP_LAYOUT = expected.places("Help1")
TAB_ORDER = expected.tab_order("LottoOrvel")
HELP_TAB_ORDER = expected.tab_order("Help1")
MAIN_WINDOW, HELP_WINDOW = expected.window("LottoOrvel"), expected.window("Help1")
HELP_TEXT = expected.HELP_TEXT_IN_A_PAGE

# Kept from before the page's own scripts run, where the policy does not reach.
RECORD_VIOLATIONS = """
    window.lottoViolations = [];
    document.addEventListener('securitypolicyviolation',
        event => lottoViolations.push(`${event.violatedDirective} ${event.blockedURI}`));"""

FORMS = "[...document.querySelectorAll('#lotto > .form')].map(form => form.id)"


def placed(browser, names, form):
    """The form's width and height, and each control's left, top, width and height in it."""
    origin = browser.evaluate(f"document.getElementById('{form}').getBoundingClientRect().toJSON()")
    controls = {}
    for name in names:
        rect = browser.rect(name, form)
        controls[name] = (rect["x"] - origin["x"], rect["y"] - origin["y"], rect["width"], rect["height"])
    return (origin["width"], origin["height"]), controls


def soon(check, seconds=10):
    """What check() gives once it gives something, or at the end of seconds: a window opens or
    closes a moment after the click."""
    until = time.monotonic() + seconds
    while not (outcome := check()) and time.monotonic() < until:
        time.sleep(0.01)
    return outcome


class MainWindow(BrowserTest):
    def test_every_control_at_its_place_in_a_form_of_the_windows_size(self):
        size, controls = placed(self.browser, LAYOUT, "LottoOrvel")
        self.assertEqual(size, MAIN_WINDOW.place[2:])
        self.assertEqual(self.browser.evaluate("document.title"), MAIN_WINDOW.caption)
        for name, place in LAYOUT.items():
            with self.subTest(name):
                self.assertEqual(controls[name], place)

    def test_faces_by_their_names_then_the_shipped_look_alikes_and_the_colours(self):
        shown = self.browser.evaluate("""(() => {
            // The families by name: browsers differ in which names they quote.
            const unquoted = family => family.trim().replace(/^"(.*)"$/, '$1');
            const weight = value => ({normal: '400', bold: '700'})[value] || value;
            const form = getComputedStyle(document.getElementById('LottoOrvel'));
            const controls = Object.fromEntries([...document.querySelectorAll('#LottoOrvel [data-name]')].map(control => {
                const style = getComputedStyle(control);
                return [control.dataset.name, [style.fontFamily.split(',').map(unquoted), style.fontWeight,
                        style.fontStyle, style.fontSize, style.backgroundColor, style.textAlign]];
            }));
            // Each shipped face loaded: where the machine has a face that the browser takes for the one
            // asked for, the shipped one stays unloaded until asked for (screens_test: Chromium draws
            // the shipped ones).
            return Promise.all([...document.fonts].map(face => face.load())).then(faces => ({
                controls,
                form: [form.backgroundColor, form.backgroundImage, form.backgroundPosition, form.backgroundSize],
                faces: faces.map(face => [unquoted(face.family), weight(face.weight), face.style]),
            }));
        })()""")
        faces = {tuple(face) for face in shown["faces"]}
        named, shipped_for = set(), {}
        for row in expected.controls("LottoOrvel"):
            with self.subTest(row.control):
                families, weight, style, size, background, align = shown["controls"][row.control]
                font = expected.font_of(row)
                self.assertEqual(families[0], font.face)
                self.assertEqual(len(families), 2, families)
                # Then the look-alike the site ships for that face, in the control's weight and slant.
                self.assertEqual(shipped_for.setdefault(font.face, families[1]), families[1])
                named.add((families[1], weight, style))
                self.assertEqual((weight, style, size), ("700" if font.bold else "400",
                                                         "italic" if font.italic else "normal",
                                                         expected.css_pixels(font.points)))
                if row.colour:
                    self.assertEqual(background, expected.css_colour(row.colour))
                elif row.kind == "label":
                    self.assertEqual(background, "rgba(0, 0, 0, 0)")  # the window shows through
                if row.kind == "box":
                    self.assertEqual(align, "center")
        # Every face the site ships is one a control asks for, and the other way round.
        self.assertEqual(faces, named)
        background, image, position, size = shown["form"]
        picture = expected.picture("LottoOrvel").place
        self.assertEqual((background, position, size), (expected.css_colour(MAIN_WINDOW.colour), "0% 0%",
                                                        f"{picture[2]}px {picture[3]}px"))
        self.assertTrue(image.endswith('/background.svg")'), image)

    def test_starts_with_six_empty_boxes_and_the_focus_where_tab_starts(self):
        self.assertEqual(self.browser.boxes(), [""] * 6)
        self.assertEqual(self.browser.focused(), TAB_ORDER[0])

    def test_tab_goes_through_the_tables_focus_order_and_shift_tab_back(self):
        # Not past the last control, which would take the focus out of the page.
        forward, back = [self.browser.focused()], []
        for _ in TAB_ORDER[1:]:
            self.browser.press(Keys.TAB)
            forward.append(self.browser.focused())
        for _ in TAB_ORDER[1:]:
            self.browser.press((Keys.SHIFT, Keys.TAB))
            back.append(self.browser.focused())
        self.assertEqual(forward, TAB_ORDER)
        self.assertEqual(back, TAB_ORDER[-2::-1])

    def test_each_draw_button_fills_its_box_alone_from_1_to_54_minus_n(self):
        for n in range(1, 7):
            with self.subTest(box=n):
                self.browser.click("Clearall")
                for _ in range(15):
                    self.browser.click(f"Cmd{n}")
                    shown = self.browser.boxes()
                    self.assertTrue(1 <= int(shown[n - 1]) <= 54 - n, shown)
                    self.assertEqual(shown[:n - 1] + shown[n:], [" "] * 5)

    def test_draw_all_fills_every_box_from_1_to_53_and_covers_them_all(self):
        seen = set()
        for _ in range(400):
            self.browser.click("Drawall")
            shown = [int(text) for text in self.browser.boxes()]
            self.assertTrue(all(1 <= number <= 53 for number in shown), shown)
            seen.update(shown)
            if len(seen) == 53:
                break
        self.assertEqual(seen, set(range(1, 54)))

    def test_clear_all_leaves_one_space_in_each_box_and_typed_text_is_replaced(self):
        self.browser.click("Text2")
        self.browser.press("hello")
        self.browser.click("Text5")
        self.browser.press("17")
        self.assertEqual(self.browser.boxes(), ["", "hello", "", "", "17", ""])
        self.browser.click("Cmd2")
        self.assertTrue(self.browser.boxes()[1].isdigit())
        self.browser.click("Clearall")
        self.assertEqual(self.browser.boxes(), [" "] * 6)

    def test_the_usual_edit_keys_in_a_box(self):
        self.browser.press("1234", Keys.BACKSPACE, Keys.HOME, Keys.DELETE, Keys.END, "9")
        self.assertEqual(self.browser.boxes()[0], "239")
        self.browser.press((Keys.CONTROL, "a"), "5")
        self.assertEqual(self.browser.boxes()[0], "5")

    def test_enter_and_space_press_the_focused_button(self):
        self.browser.press(*[Keys.TAB] * TAB_ORDER.index("Drawall"))
        self.assertEqual(self.browser.focused(), "Drawall")
        self.browser.press(Keys.ENTER)
        self.assertTrue(all(text.isdigit() for text in self.browser.boxes()))
        self.browser.press((Keys.SHIFT, Keys.TAB), Keys.SPACE)
        self.assertEqual(self.browser.boxes(), [" "] * 6)

    def test_two_loads_start_their_draws_differently(self):
        def first_draws():
            for _ in range(4):
                self.browser.click("Cmd1")
                yield self.browser.boxes()[0]
        first = list(first_draws())
        self.browser.load(self.address)
        self.assertNotEqual(list(first_draws()), first)


class Switching(BrowserTest):
    def test_help_about_unloads_the_main_window_and_shows_the_whole_help_text(self):
        self.browser.click("Drawall")
        self.browser.click("HELP")
        self.assertEqual(self.browser.evaluate(FORMS), ["Help1"])
        self.assertEqual(self.browser.evaluate("document.title"), HELP_WINDOW.caption)
        self.assertEqual(self.browser.focused(), HELP_TAB_ORDER[0])
        # Whole, without a scroll bar: nothing lies below or beside what the box shows.
        self.assertEqual(self.browser.evaluate("""(box => [box.value, box.scrollHeight <= box.clientHeight,
            box.scrollWidth <= box.clientWidth, getComputedStyle(box).overflowY])(
            document.querySelector('#Help1 textarea'))"""), [HELP_TEXT, True, True, "hidden"])
        size, controls = placed(self.browser, HELP_LAYOUT, "Help1")
        self.assertEqual(size, HELP_WINDOW.place[2:])
        for name, place in HELP_LAYOUT.items():
            with self.subTest(name):
                self.assertEqual(controls[name], place)

    def test_main_brings_back_a_fresh_main_window_and_the_help_text_comes_back_whole(self):
        self.browser.click("Drawall")
        self.browser.click("HELP")
        self.browser.press("typed into the help")
        self.browser.click("Back", "Help1")
        self.assertEqual(self.browser.evaluate(FORMS), ["LottoOrvel"])
        self.assertEqual(self.browser.evaluate("document.title"), MAIN_WINDOW.caption)
        self.assertEqual(self.browser.boxes(), [""] * 6)
        self.assertEqual(self.browser.focused(), TAB_ORDER[0])
        self.browser.click("HELP")
        self.assertEqual(self.browser.evaluate("document.querySelector('#Help1 textarea').value"), HELP_TEXT)

    def test_the_window_the_page_is_served_with_is_the_one_the_module_makes(self):
        served = self.browser.evaluate("document.getElementById('LottoOrvel').innerHTML")
        self.browser.click("HELP")
        self.browser.click("Back", "Help1")
        self.assertEqual(self.browser.evaluate("document.getElementById('LottoOrvel').innerHTML"), served)

    def test_many_round_trips_by_keyboard_leave_one_window_each_time(self):
        for _ in range(20):
            self.browser.press(*[Keys.TAB] * TAB_ORDER.index("HELP"), Keys.ENTER)
            self.assertEqual(self.browser.evaluate(FORMS), ["Help1"])
            self.browser.press(*[Keys.TAB] * HELP_TAB_ORDER.index("Back"), Keys.SPACE)
            self.assertEqual(self.browser.evaluate(FORMS), ["LottoOrvel"])

    def test_nothing_the_windows_do_breaks_the_pages_policy(self):
        self.browser.run_before_each_document(RECORD_VIOLATIONS)
        self.browser.load(self.address)
        for button, form in (("Drawall", "LottoOrvel"), ("Cmd6", "LottoOrvel"), ("Clearall", "LottoOrvel"),
                             ("HELP", "LottoOrvel"), ("Back", "Help1")):
            self.browser.click(button, form)
        self.assertEqual(self.browser.evaluate("lottoViolations"), [])


class Ending(BrowserTest):
    def test_end_lotto_ends_the_program_and_the_page_says_so_with_a_way_to_start_again(self):
        # A second page in the window's history: no browser lets a script close the window then.
        self.browser.load(self.address + "?again")
        self.browser.click("Drawall")
        self.browser.click("End")
        self.assertEqual(self.browser.evaluate(FORMS), [])
        self.assertEqual(self.browser.evaluate("""(ended => [ended.checkVisibility(), ended.innerText.includes(
            'Lotto has ended.'), ended.querySelector('a').textContent])(document.getElementById('ended'))"""),
            [True, True, "Start Lotto again"])
        self.browser.click_on("#ended a")
        self.browser.wait_for_main_window()
        self.assertEqual(self.browser.boxes(), [""] * 6)

    def test_end_lotto_closes_a_window_the_page_opened(self):
        opener = self.browser.windows()
        # Opened from a click, as a person opens it: no browser blocks that.
        self.browser.evaluate(f"void document.addEventListener('click', () => window.open('{self.address}', 'lotto'),"
                              " {once: true})")
        self.browser.click("Label1")
        [lotto] = soon(lambda: [window for window in self.browser.windows() if window not in opener])
        self.browser.switch_to(lotto)
        self.browser.wait_for_main_window()
        self.browser.click("End")
        self.assertEqual(soon(lambda: self.browser.windows() == opener), True)
        self.browser.switch_to(opener[0])


class Offline(BrowserTest):
    def test_loads_after_one_visit_with_the_server_gone(self):
        with deployed(os.environ["LOTTO_SITE"]) as (folder, address, stop):
            self.browser.load(address)
            self.assertEqual(len(self.browser.evaluate("navigator.serviceWorker.ready.then(() => caches.keys())")), 1)
            stop()
            self.browser.load(address)
            self.browser.click("Drawall")
            self.assertTrue(all(text.isdigit() for text in self.browser.boxes()))


if __name__ == "__main__":
    unittest.main()
