#!/usr/bin/python3
"""The site's worker in headless Chromium: the page loads with no network after one visit, and a
new build takes over whole, never mixed with the one before, while a broken deployment leaves the
build before running."""
import os
import unittest

from selenium.common.exceptions import WebDriverException

from browsers import open_browser
from installed import WATCH_REGISTRATION, deployed, offline, rebuild_worker, settle, wait_for_worker

SITE = os.environ["LOTTO_SITE"]
SOURCE_DIR = os.environ["LOTTO_SOURCE_DIR"]

# Which build's script and module a page runs: build B's script sets lottoBuild, and its module
# carries a custom section saying "B"; build A's neither.
RECORD_BUILD = """
for (const name of ['instantiateStreaming', 'instantiate']) {
        const instantiate = WebAssembly[name];
        WebAssembly[name] = async (...parts) => {
            const made = await instantiate(...parts);
            const [build] = WebAssembly.Module.customSections(made.module, 'lotto-build');
            window.lottoModuleBuild = build ? new TextDecoder().decode(build) : 'A';
            return made;
        };
    }"""


def make_build(folder, name):
    """Build `name` from the site in `folder`: its script and its module both changed, and its
    worker made again for them, as a new build would be."""
    with open(f"{folder}/lotto.js", "a", encoding="utf-8") as script:
        script.write(f"\nwindow.lottoBuild = '{name}';\n")
    section = b"\x0blotto-build" + name.encode()
    with open(f"{folder}/lotto.wasm", "ab") as module:
        module.write(b"\x00" + bytes([len(section)]) + section)
    rebuild_worker(SOURCE_DIR, folder)


def running_build(browser):
    """The build of the page's script and module, once the reloaded page shows its main window;
    the page's worker settled before this returns."""
    browser.reload()
    browser.wait_for_main_window()
    build = browser.evaluate("[window.lottoBuild || 'A', window.lottoModuleBuild]")
    settle(browser)
    return build


class Offline(unittest.TestCase):
    def test_the_page_loads_with_no_network_after_one_visit_and_with_no_server(self):
        with deployed(SITE) as (folder, address, stop), open_browser("chromium") as browser:
            browser.load(address)
            self.assertEqual(len(wait_for_worker(browser)), 1)
            offline(browser)
            browser.reload()
            browser.wait_for_main_window()
            browser.click("Drawall")
            self.assertTrue(all(text.isdigit() for text in browser.boxes()))
            offline(browser, False)
            stop()
            browser.reload()
            browser.wait_for_main_window()
            browser.click("HELP")
            browser.click("Back", "Help1")
            self.assertEqual(browser.boxes(), [""] * 6)

    def test_a_browser_that_never_visited_does_not_load_it_offline(self):
        with deployed(SITE) as (folder, address, stop), open_browser("chromium") as browser:
            offline(browser)
            try:
                browser.navigate(address)
            except WebDriverException:
                pass
            self.assertFalse(browser.evaluate("!!document.getElementById('lotto')"))

    def test_a_new_build_takes_over_whole_and_a_broken_one_never(self):
        with deployed(SITE) as (folder, address, stop), open_browser("chromium") as browser:
            browser.run_before_each_document(RECORD_BUILD + WATCH_REGISTRATION)
            browser.load(address)
            [cache_a] = wait_for_worker(browser)
            self.assertEqual(running_build(browser), ["A", "A"])
            make_build(folder, "B")
            seen = []
            while seen[-1:] != [["B", "B"]] and len(seen) < 5:
                seen.append(running_build(browser))
            self.assertTrue(all(build in (["A", "A"], ["B", "B"]) for build in seen), seen)
            self.assertEqual(seen[-1], ["B", "B"])
            [cache_b] = settle(browser)
            self.assertNotEqual(cache_b, cache_a)
            # Build C, deployed with its picture missing: its worker never takes a file, B runs on.
            make_build(folder, "C")
            os.remove(f"{folder}/background.svg")
            seen = []
            for _ in range(3):
                seen.append(running_build(browser))
            self.assertEqual(seen, [["B", "B"]] * 3)
            self.assertEqual(settle(browser), [cache_b])
            offline(browser)
            self.assertEqual(running_build(browser), ["B", "B"])


if __name__ == "__main__":
    unittest.main()
