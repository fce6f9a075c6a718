#!/usr/bin/python3
"""What a screen reader is given, read back from Chromium's own accessibility tree, and an axe-core
audit of each window, injected into the page."""
import os
import unittest

from chromium import PageTest, click

with open(os.environ["LOTTO_AXE"], encoding="utf-8") as source:
    AXE = source.read()

MAIN_WINDOW = [
    ("StaticText", "LOTTO PROGRAM - V 2.0"),
    ("textbox", "Number 1"), ("textbox", "Number 2"), ("textbox", "Number 3"),
    ("textbox", "Number 4"), ("textbox", "Number 5"), ("textbox", "Number 6"),
    ("button", "Draw 1"), ("button", "Draw 2"), ("button", "Draw 3"),
    ("button", "Draw 4"), ("button", "Draw 5"), ("button", "Draw 6"),
    ("button", "CLEAR ALL"), ("button", "Draw ALL"), ("button", "Help/About"), ("button", "END Lotto"),
    ("StaticText", "Lotto 2.0 - (c) 2003 Quillfeather Softworks - free to share"),
]
HELP_WINDOW = [("textbox", "Help text"), ("button", "Main")]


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
        self.assertLessEqual(set(MAIN_WINDOW), self.named())
        self.assertEqual(self.violations(), [])

    def test_the_help_window_by_its_names_with_no_axe_violations(self):
        click(self.driver, "HELP")
        named = self.named()
        self.assertLessEqual(set(HELP_WINDOW), named)
        self.assertFalse(any(name == "Number 1" for _, name in named))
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
