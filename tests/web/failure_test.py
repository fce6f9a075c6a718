#!/usr/bin/python3
"""What the page does with a failure: a box that does not take the text set fails the draw, the
page tells the user and the program ends, with every window gone, one left hidden too. Where each
step of the program stops on a failure is the shared tests' (tests/program/failure_test.cpp). On
the failure tests' own site, whose module fails the operation its address names."""
import os
import unittest

from browsers import BrowserTest, selector

# Text1 keeps what it holds, whatever is set: the page's read-back sees the text not taken.
REFUSE_TEXT = ("void Object.defineProperty(document.querySelector(`%s`), 'value', {get: () => '', set: () => {}})"
               % selector("Text1"))


class Failures(BrowserTest):
    browser_name = "chromium"
    site = os.environ.get("LOTTO_FAILING_SITE")

    def setUp(self):
        pass

    def expect_told_and_ended(self, told):
        failure, role, ended, forms = self.browser.evaluate("""[
            document.getElementById('failure').innerText, document.getElementById('failure').getAttribute('role'),
            document.getElementById('ended').innerText, document.querySelectorAll('#lotto > .form').length]""")
        self.assertIn("Lotto 2.0 has to end because something went wrong", failure)
        self.assertIn(told, failure)
        self.assertEqual(role, "alert")
        self.assertIn("Lotto has ended.", ended)
        self.assertEqual(forms, 0)

    def test_a_box_that_does_not_take_its_text_ends_the_program_and_no_draw_runs_after(self):
        self.load()
        self.browser.evaluate(REFUSE_TEXT)
        self.browser.evaluate("void (window.boxesBefore = [...document.querySelectorAll('#LottoOrvel input')])")
        self.browser.click("Drawall")
        self.expect_told_and_ended("Setting the text of Text1 failed")
        self.assertEqual(self.browser.evaluate("window.boxesBefore.map(box => box.value)"), [""] * 6)

    def test_a_window_left_hidden_by_the_failure_goes_with_the_end(self):
        self.load("?fail=Show")  # the help window is loaded, not yet shown
        self.browser.click("HELP")
        self.expect_told_and_ended("Showing window Help1 failed")


if __name__ == "__main__":
    unittest.main()
