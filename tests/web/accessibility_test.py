#!/usr/bin/python3
"""What a screen reader is given, read back from Chromium's own accessibility tree, and an axe-core
audit of each window, injected into the page."""
import os
import unittest

import expected
from chromium import PageTest, click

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


class ScreenReaders(PageTest):
    def named(self):
        """(role, name) of every node of the tree a screen reader is given that has both."""
        tree = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})
        return {(node["role"]["value"], node["name"]["value"])
                for node in tree["nodes"]
                if not node.get("ignored") and node.get("name", {}).get("value") and "role" in node}

    def violations(self):
        """axe-core's findings, with WCAG 2.2's target size among its rules."""
        self.driver.execute_script(AXE)
        return self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            axe.run(document, {rules: {'target-size': {enabled: true}}}).then(results => done(results.violations.map(
                v => `${v.id}: ${v.help} (${v.nodes.map(node => node.target.join(' ')).join(', ')})`)));""")

    def test_the_main_window_by_captions_and_box_names_with_no_axe_violations(self):
        self.assertLessEqual(MAIN_WINDOW, self.named())
        self.assertEqual(self.violations(), [])

    def test_the_help_window_by_its_names_with_no_axe_violations(self):
        click(self.driver, "HELP")
        named = self.named()
        self.assertLessEqual(HELP_WINDOW, named)
        self.assertEqual({name for _, name in named} & BOX_NAMES, set())
        self.assertEqual(self.violations(), [])

    def test_both_windows_on_a_phone_with_no_axe_violations(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})
        try:
            self.load()
            self.assertEqual(self.violations(), [])
            click(self.driver, "HELP")
            self.assertEqual(self.violations(), [])
        finally:
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
            self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                        {"width": self.width, "height": self.height, "deviceScaleFactor": 1,
                                         "mobile": False})

    def test_the_ended_page_with_no_axe_violations(self):
        click(self.driver, "End")
        self.assertIn(("link", "Start Lotto again"), self.named())
        self.assertEqual(self.violations(), [])


if __name__ == "__main__":
    unittest.main()
