#!/usr/bin/python3
"""Presses made on the served main window before the module runs, in headless Chromium on a
processor four times slower: the page's buttons are disabled until its script runs, and every press
from then on is carried out once the module runs, in order. The test's server holds the module back
until the presses are made."""
import os
import time
import unittest
import urllib.request

import expected
from browsers import BrowserTest


class EarlyPresses(BrowserTest):
    browser_name = "chromium"
    server = os.path.join(os.path.dirname(os.path.abspath(__file__)), "held_server.py")

    def setUp(self):
        pass

    def evaluate(self, expression):
        """The value of expression, evaluated through the DevTools protocol as the page loads."""
        return self.browser.devtools("Runtime.evaluate", expression=expression, returnByValue=True)[
            "result"].get("value")

    def centre(self, name):
        return self.evaluate(f"""(() => {{
            const rect = document.querySelector("#LottoOrvel [data-name='{name}']").getBoundingClientRect();
            return [rect.x + rect.width / 2, rect.y + rect.height / 2];
        }})()""")

    def mouse_click(self, name):
        x, y = self.centre(name)
        for kind in ("mousePressed", "mouseReleased"):
            self.browser.devtools("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def key(self, key, modifiers=0):
        """A real key press, to whatever has the focus: Tab, or Enter (which types a carriage return)."""
        down = {"type": "keyDown", "text": "\r"} if key == "Enter" else {"type": "rawKeyDown"}
        code = {"Tab": 9, "Enter": 13}[key]
        for event in (down, {"type": "keyUp"}):
            self.browser.devtools("Input.dispatchKeyEvent",
                                  **event, key=key, code=key, windowsVirtualKeyCode=code, modifiers=modifiers)

    def test_the_served_buttons_are_disabled_until_the_pages_script_runs(self):
        with open(os.path.join(self.site, "index.html"), encoding="utf-8") as page:
            served = page.read()
        buttons = sum(row.kind == "button" for row in expected.controls("LottoOrvel"))
        self.assertEqual(served.count("<button "), buttons)
        self.assertEqual(served.count(" disabled>"), buttons)

    def test_presses_before_the_module_runs_are_carried_out_once_it_does_in_order(self):
        self.browser.devtools("Emulation.setCPUThrottlingRate", rate=4)
        self.addCleanup(self.browser.devtools, "Emulation.setCPUThrottlingRate", rate=1)
        self.browser.devtools("Page.navigate", url=self.address)
        deadline = time.monotonic() + 30
        ready = "(() => { const b = document.querySelector(\"#LottoOrvel [data-name='Cmd1']\"); return !!b && !b.disabled; })()"
        while not self.evaluate(ready):
            self.assertLess(time.monotonic(), deadline, "the served buttons never became pressable")
        # Clear, draw boxes 1 and 3 by pointer, then box 2 by keyboard: Shift+Tab from "Draw 3" is "Draw 2".
        self.mouse_click("Clearall")
        self.mouse_click("Cmd1")
        self.mouse_click("Cmd3")
        self.key("Tab", modifiers=8)
        self.key("Enter")
        self.assertTrue(self.evaluate("document.getElementById('LottoOrvel').hasAttribute('data-prerendered')"))
        urllib.request.urlopen(self.address + "release-the-module").close()
        self.browser.wait_for_main_window()
        shown = self.browser.boxes()
        self.assertTrue(all(text.isdigit() for text in shown[:3]), shown)
        self.assertEqual(shown[3:], [" "] * 3)


if __name__ == "__main__":
    unittest.main()
