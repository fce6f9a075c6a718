#!/usr/bin/python3
"""A toolkit operation that fails while a handler runs: the page tells the user and the program
ends. On the failure tests' own site, whose module fails the operation its address names."""
import os
import unittest

from selenium.webdriver.common.by import By

from chromium import PageTest, boxes, click

# operation to fail, button whose handler calls it, what the page then says
FAILURES = [
    ("SetText", "Cmd3", "Setting the text of Text3 failed"),
    ("Hide", "HELP", "Hiding window LottoOrvel failed"),
    ("Unload", "HELP", "Unloading window LottoOrvel failed"),
    ("Load", "HELP", "Loading window Help1 failed"),
    ("Show", "HELP", "Showing window Help1 failed"),
]


class Failures(PageTest):
    site = os.environ.get("LOTTO_FAILING_SITE")

    def setUp(self):
        pass

    def test_each_failing_operation_is_told_and_ends_the_program(self):
        for operation, button, told in FAILURES:
            with self.subTest(operation):
                self.load(f"?fail={operation}")
                click(self.driver, button)
                failure = self.driver.find_element(By.ID, "failure")
                self.assertIn("Lotto 2.0 has to end because something went wrong", failure.text)
                self.assertIn(told, failure.text)
                self.assertEqual(failure.get_attribute("role"), "alert")
                self.assertIn("Lotto has ended.", self.driver.find_element(By.ID, "ended").text)
                self.assertEqual(self.driver.execute_script("return document.querySelectorAll('#lotto > .form').length"), 0)

    def test_no_draw_runs_after_a_failure(self):
        self.load("?fail=SetText")
        self.driver.execute_script("window.boxesBefore = [...document.querySelectorAll('#LottoOrvel input')]")
        click(self.driver, "Drawall")
        self.assertEqual(self.driver.execute_script("return window.boxesBefore.map(box => box.value)"),
                         [""] * 6)


if __name__ == "__main__":
    unittest.main()
