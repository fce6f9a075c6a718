#!/usr/bin/python3
"""What a screen reader is given, read back from Chromium's own accessibility tree, and an axe-core
audit of each window, injected into the page."""
import os
import unittest

import expected
from browsers import BrowserTest

with open(os.environ["LOTTO_AXE"], encoding="utf-8") as source:
    AXE = source.read()

# The role Chromium's tree gives each kind of control.
ROLES = {"label": "StaticText", "box": "textbox", "textbox": "textbox", "button": "button"}


def roles_and_names(window):
    return {(ROLES[row.kind], row.name) for row in expected.controls(window)}


MAIN_WINDOW = roles_and_names("LottoOrvel")
HELP_WINDOW = roles_and_names("Help1")
# None of them is left once the help window has taken the main window's place.
BOX_NAMES = {row.name for row in expected.controls("LottoOrvel") if row.kind == "box"}


class ScreenReaders(BrowserTest):
    browser_name = "chromium"

    def named(self):
        """(role, name) of every node of the tree a screen reader is given that has both."""
        tree = self.browser.devtools("Accessibility.getFullAXTree")
        return {(node["role"]["value"], node["name"]["value"])
                for node in tree["nodes"]
                if not node.get("ignored") and node.get("name", {}).get("value") and "role" in node}

    def violations(self):
        """axe-core's findings, with WCAG 2.2's target size among its rules."""
        self.browser.devtools("Runtime.evaluate", expression=AXE)
        return self.browser.evaluate("""axe.run(document, {rules: {'target-size': {enabled: true}}}).then(
            results => results.violations.map(
                v => `${v.id}: ${v.help} (${v.nodes.map(node => node.target.join(' ')).join(', ')})`))""")

    def test_the_main_window_by_captions_and_box_names_with_no_axe_violations(self):
        self.assertLessEqual(MAIN_WINDOW, self.named())
        self.assertEqual(self.violations(), [])

    def test_the_help_window_by_its_names_with_no_axe_violations(self):
        self.browser.click("HELP")
        named = self.named()
        self.assertLessEqual(HELP_WINDOW, named)
        self.assertEqual({name for _, name in named} & BOX_NAMES, set())
        self.assertEqual(self.violations(), [])

    def test_both_windows_on_a_phone_with_no_axe_violations(self):
        self.browser.set_viewport(390, 844, touch=True)
        try:
            self.load()
            self.assertEqual(self.violations(), [])
            self.browser.click("HELP")
            self.assertEqual(self.violations(), [])
        finally:
            self.browser.set_viewport(self.width, self.height)

    def test_the_ended_page_with_no_axe_violations(self):
        self.browser.click("End")
        self.assertIn(("link", "Start Lotto again"), self.named())
        self.assertEqual(self.violations(), [])


if __name__ == "__main__":
    unittest.main()
