#!/usr/bin/python3
"""Help/About and Main switch the windows, END Lotto ends the program, in headless Chromium."""
import os
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from chromium import PageTest, boxes, click, control, focused, press, wait_for_main_window

# A text box holds its lines ended by LF alone.
with open(os.environ["LOTTO_HELP_TEXT"], encoding="utf-8", newline="") as text:
    HELP_TEXT = text.read().replace("\r\n", "\n")

HELP_LAYOUT = {"Text1": (40, 24, 433, 257), "Back": (40, 304, 81, 33)}


def forms(driver):
    return driver.execute_script("return [...document.querySelectorAll('#lotto > .form')].map(form => form.id)")


class Switching(PageTest):
    def test_help_about_unloads_the_main_window_and_shows_the_whole_help_text(self):
        click(self.driver, "Drawall")
        click(self.driver, "HELP")
        self.assertEqual(forms(self.driver), ["Help1"])
        self.assertEqual(self.driver.title, "LottoOrvel - HELP")
        self.assertEqual(focused(self.driver), "Text1")
        help_box = control(self.driver, "Text1", "Help1")
        self.assertEqual(help_box.get_property("value"), HELP_TEXT)
        # Whole, without a scroll bar: nothing lies below or beside what the box shows.
        self.assertEqual(self.driver.execute_script(
            "const box = arguments[0]; return [box.scrollHeight <= box.clientHeight, box.scrollWidth <= box.clientWidth,"
            " getComputedStyle(box).overflowY]", help_box), [True, True, "hidden"])
        form = self.driver.execute_script("return document.getElementById('Help1').getBoundingClientRect()")
        self.assertEqual((form["width"], form["height"]), (491, 474))
        for name, place in HELP_LAYOUT.items():
            with self.subTest(name):
                rect = control(self.driver, name, "Help1").rect
                self.assertEqual((rect["x"] - form["x"], rect["y"] - form["y"], rect["width"], rect["height"]), place)

    def test_main_brings_back_a_fresh_main_window_and_the_help_text_comes_back_whole(self):
        click(self.driver, "Drawall")
        click(self.driver, "HELP")
        press(self.driver, "typed into the help")
        click(self.driver, "Back", "Help1")
        self.assertEqual(forms(self.driver), ["LottoOrvel"])
        self.assertEqual(self.driver.title, "Lotto 2.0")
        self.assertEqual(boxes(self.driver), [""] * 6)
        self.assertEqual(focused(self.driver), "Text1")
        click(self.driver, "HELP")
        self.assertEqual(control(self.driver, "Text1", "Help1").get_property("value"), HELP_TEXT)

    def test_the_window_the_page_is_served_with_is_the_one_the_module_makes(self):
        served = self.driver.execute_script("return document.getElementById('LottoOrvel').innerHTML")
        click(self.driver, "HELP")
        click(self.driver, "Back", "Help1")
        self.assertEqual(self.driver.execute_script("return document.getElementById('LottoOrvel').innerHTML"), served)

    def test_many_round_trips_by_keyboard_leave_one_window_each_time(self):
        for _ in range(20):
            press(self.driver, *[Keys.TAB] * 15, Keys.ENTER)
            self.assertEqual(forms(self.driver), ["Help1"])
            press(self.driver, Keys.TAB, Keys.SPACE)
            self.assertEqual(forms(self.driver), ["LottoOrvel"])

    def test_end_lotto_ends_the_program_and_the_page_says_so_with_a_way_to_start_again(self):
        click(self.driver, "Drawall")
        click(self.driver, "End")
        self.assertEqual(forms(self.driver), [])
        ended = self.driver.find_element(By.ID, "ended")
        self.assertTrue(ended.is_displayed())
        self.assertIn("Lotto has ended.", ended.text)
        again = ended.find_element(By.TAG_NAME, "a")
        self.assertEqual(again.text, "Start Lotto again")
        again.click()
        wait_for_main_window(self.driver)
        self.assertEqual(boxes(self.driver), [""] * 6)

    def test_end_lotto_closes_a_window_the_browser_lets_the_page_close(self):
        opener = self.driver.current_window_handle
        self.driver.execute_script("window.open(arguments[0], 'lotto')", self.address)
        lotto = next(handle for handle in self.driver.window_handles if handle != opener)
        self.driver.switch_to.window(lotto)
        wait_for_main_window(self.driver)
        click(self.driver, "End")
        self.driver.switch_to.window(opener)
        self.assertEqual(self.driver.window_handles, [opener])


if __name__ == "__main__":
    unittest.main()
