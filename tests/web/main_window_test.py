#!/usr/bin/python3
"""The main window in headless Chromium, driven as a person drives it: real pointer clicks and key
presses on the site served from 127.0.0.1."""
import unittest

from selenium.webdriver.common.keys import Keys

from chromium import PageTest, boxes, click, control, focused, press

# name: left, top, width, height in CSS pixels, from the window's layout at 96 dpi.
LAYOUT = {
    "Label1": (48, 24, 297, 41),
    "Text1": (56, 88, 41, 33), "Text2": (120, 88, 41, 33), "Text3": (184, 88, 41, 33),
    "Text4": (248, 88, 41, 33), "Text5": (312, 88, 41, 33), "Text6": (376, 88, 41, 33),
    "Cmd1": (48, 152, 57, 33), "Cmd2": (112, 152, 57, 33), "Cmd3": (176, 152, 57, 33),
    "Cmd4": (240, 152, 57, 33), "Cmd5": (304, 152, 57, 33), "Cmd6": (368, 152, 57, 33),
    "Clearall": (48, 248, 81, 33), "Drawall": (144, 248, 81, 33), "HELP": (240, 248, 81, 33),
    "End": (48, 320, 81, 33),
    "Label2": (40, 480, 385, 17),
}
TAB_ORDER = ["Text1", "Cmd1", "Text2", "Text3", "Text4", "Text5", "Text6", "Cmd2", "Cmd3", "Cmd4", "Cmd5",
             "Cmd6", "Clearall", "Drawall", "End", "HELP"]


def numbers(texts):
    return [int(text) for text in texts]


class MainWindow(PageTest):
    def test_every_control_at_its_place_in_a_form_of_492_by_501(self):
        form = self.driver.execute_script("return document.getElementById('LottoOrvel').getBoundingClientRect()")
        self.assertEqual((form["width"], form["height"]), (492, 501))
        self.assertEqual(self.driver.title, "Lotto 2.0")
        for name, place in LAYOUT.items():
            with self.subTest(name):
                rect = control(self.driver, name).rect
                self.assertEqual((rect["x"] - form["x"], rect["y"] - form["y"], rect["width"], rect["height"]), place)

    def test_faces_by_their_names_then_the_shipped_look_alikes_and_the_colours(self):
        style = self.driver.execute_script("""
            const style = name => getComputedStyle(document.querySelector(`#LottoOrvel [data-name='${name}']`));
            const form = getComputedStyle(document.getElementById('LottoOrvel'));
            return {
                label1: [style('Label1').fontFamily, style('Label1').fontWeight, style('Label1').fontSize,
                         style('Label1').backgroundColor],
                box: [style('Text1').fontFamily, style('Text1').fontSize, style('Text1').backgroundColor,
                      style('Text1').textAlign],
                draw: [style('Cmd1').fontFamily, style('Cmd1').fontWeight, style('Cmd1').fontStyle],
                label2: [style('Label2').fontFamily, style('Label2').backgroundColor],
                form: [form.backgroundColor, form.backgroundImage, form.backgroundPosition, form.backgroundSize],
            };""")
        self.assertEqual(style["label1"], ['"Comic Sans MS", "Comic Neue"', "700", "19px", "rgb(255, 255, 0)"])
        self.assertEqual(style["box"], ['"MS Sans Serif", "Lotto Sans"', "11px", "rgb(255, 192, 192)", "center"])
        self.assertEqual(style["draw"], ['"MS Sans Serif", "Lotto Sans"', "700", "italic"])
        self.assertEqual(style["label2"], ['Arial, "Lotto Sans"', "rgba(0, 0, 0, 0)"])
        background, image, position, size = style["form"]
        self.assertEqual((background, position, size), ("rgb(255, 128, 0)", "0% 0%", "550px 400px"))
        self.assertTrue(image.endswith('/background.svg")'), image)
        # Every shipped face is loaded once the window shows.
        loaded = self.driver.execute_script(
            "return [...document.fonts].map(face => `${face.family} ${face.weight} ${face.style} ${face.status}`).sort()")
        self.assertEqual(loaded, ["Comic Neue bold normal loaded", "Lotto Sans bold italic loaded",
                                  "Lotto Sans bold normal loaded", "Lotto Sans normal normal loaded"])

    def test_starts_with_six_empty_boxes_and_the_focus_in_text1(self):
        self.assertEqual(boxes(self.driver), [""] * 6)
        self.assertEqual(focused(self.driver), "Text1")

    def test_tab_goes_round_in_the_tables_focus_order(self):
        reached = []
        for _ in TAB_ORDER:
            reached.append(focused(self.driver))
            press(self.driver, Keys.TAB)
        self.assertEqual(reached, TAB_ORDER)
        press(self.driver, (Keys.SHIFT, Keys.TAB))
        self.assertEqual(focused(self.driver), "HELP")

    def test_each_draw_button_fills_its_box_alone_from_1_to_54_minus_n(self):
        for n in range(1, 7):
            with self.subTest(box=n):
                click(self.driver, "Clearall")
                for _ in range(15):
                    click(self.driver, f"Cmd{n}")
                    shown = boxes(self.driver)
                    self.assertTrue(1 <= int(shown[n - 1]) <= 54 - n, shown)
                    self.assertEqual(shown[:n - 1] + shown[n:], [" "] * 5)

    def test_draw_all_fills_every_box_from_1_to_53_and_covers_them_all(self):
        seen = set()
        for _ in range(400):
            click(self.driver, "Drawall")
            shown = numbers(boxes(self.driver))
            self.assertTrue(all(1 <= number <= 53 for number in shown), shown)
            seen.update(shown)
            if len(seen) == 53:
                break
        self.assertEqual(seen, set(range(1, 54)))

    def test_clear_all_leaves_one_space_in_each_box_and_typed_text_is_replaced(self):
        click(self.driver, "Text2")
        press(self.driver, "hello")
        click(self.driver, "Text5")
        press(self.driver, "17")
        self.assertEqual(boxes(self.driver), ["", "hello", "", "", "17", ""])
        click(self.driver, "Cmd2")
        self.assertTrue(boxes(self.driver)[1].isdigit())
        click(self.driver, "Clearall")
        self.assertEqual(boxes(self.driver), [" "] * 6)

    def test_the_usual_edit_keys_in_a_box(self):
        press(self.driver, "1234", Keys.BACKSPACE, Keys.HOME, Keys.DELETE, Keys.END, "9")
        self.assertEqual(boxes(self.driver)[0], "239")
        press(self.driver, (Keys.CONTROL, "a"), "5")
        self.assertEqual(boxes(self.driver)[0], "5")

    def test_enter_and_space_press_the_focused_button(self):
        press(self.driver, *[Keys.TAB] * 13)
        self.assertEqual(focused(self.driver), "Drawall")
        press(self.driver, Keys.ENTER)
        self.assertTrue(all(text.isdigit() for text in boxes(self.driver)))
        press(self.driver, (Keys.SHIFT, Keys.TAB))
        press(self.driver, Keys.SPACE)
        self.assertEqual(boxes(self.driver), [" "] * 6)

    def test_two_loads_start_their_draws_differently(self):
        def first_draws():
            for _ in range(4):
                click(self.driver, "Cmd1")
                yield boxes(self.driver)[0]
        first = list(first_draws())
        self.load()
        self.assertNotEqual(list(first_draws()), first)


if __name__ == "__main__":
    unittest.main()
