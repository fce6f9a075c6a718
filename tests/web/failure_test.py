#!/usr/bin/python3
"""What the page does with a failure: a box that does not take the text set fails the draw, the
page tells the user and the program ends, with every window gone, one left hidden too. Where each
step of the program stops on a failure is the shared tests' (tests/program/failure_test.cpp). On
the failure tests' own site, whose module fails the operation its address names."""
import os
import unittest

from selenium.webdriver.common.by import By

from chromium import PageTest, click
from selenium_browser import control

# The box keeps what it holds, whatever is set: the page's read-back sees the text not taken.
REFUSE_TEXT = "Object.defineProperty(arguments[0], 'value', {get: () => '', set: () => {}})"


class Failures(PageTest):
    site = os.environ.get("LOTTO_FAILING_SITE")

    def setUp(self):
        pass

    def expect_told_and_ended(self, told):
        failure = self.driver.find_element(By.ID, "failure")
        self.assertIn("Lotto 2.0 has to end because something went wrong", failure.text)
        self.assertIn(told, failure.text)
        self.assertEqual(failure.get_attribute("role"), "alert")
        self.assertIn("Lotto has ended.", self.driver.find_element(By.ID, "ended").text)
        self.assertEqual(self.driver.execute_script("return document.querySelectorAll('#lotto > .form').length"), 0)

    def test_a_box_that_does_not_take_its_text_ends_the_program_and_no_draw_runs_after(self):
        self.load()
        self.driver.execute_script(REFUSE_TEXT, control(self.driver, "Text1"))
        self.driver.execute_script("window.boxesBefore = [...document.querySelectorAll('#LottoOrvel input')]")
        click(self.driver, "Drawall")
        self.expect_told_and_ended("Setting the text of Text1 failed")
        self.assertEqual(self.driver.execute_script("return window.boxesBefore.map(box => box.value)"),
                         [""] * 6)

    def test_a_window_left_hidden_by_the_failure_goes_with_the_end(self):
        self.load("?fail=Show")  # the help window is loaded, not yet shown
        click(self.driver, "HELP")
        self.expect_told_and_ended("Showing window Help1 failed")


if __name__ == "__main__":
    unittest.main()
