#!/usr/bin/python3
"""The site as an app to install, in headless Chromium: its manifest parses without a warning,
Chromium finds nothing that keeps it from being installed, and it works from any folder of a host."""
import json
import os
import unittest

import expected
from chromium import chromium, click, boxes, wait_for_main_window
from installed import deployed, wait_for_worker

SITE = os.environ["LOTTO_SITE"]


class Installable(unittest.TestCase):
    def test_the_manifest_and_no_installability_errors_from_a_folder_deep_in_a_host(self):
        with deployed(SITE, under="games/numbers/") as (folder, address, stop), chromium() as driver:
            driver.get(address)
            wait_for_main_window(driver)
            wait_for_worker(driver)
            manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
            self.assertEqual(manifest["errors"], [])
            self.assertEqual(manifest["url"], address + "manifest.webmanifest")
            data = json.loads(manifest["data"])
            # The main window's caption and colour, the app's name and the colour of its splash and bars.
            main_window = expected.window("LottoOrvel")
            colour = expected.hex_colour(main_window.colour)
            self.assertEqual({key: data[key] for key in ("name", "short_name", "display", "start_url", "scope",
                                                         "background_color", "theme_color")},
                             {"name": main_window.caption, "short_name": "Lotto", "display": "standalone",
                              "start_url": "./", "scope": "./", "background_color": colour, "theme_color": colour})
            self.assertEqual([(icon["sizes"], icon.get("purpose", "any")) for icon in data["icons"]],
                             [("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")])
            errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
            self.assertEqual(errors["installabilityErrors"], [])
            scope = driver.execute_async_script("""
                const done = arguments[arguments.length - 1];
                navigator.serviceWorker.ready.then(registration => done(registration.scope));""")
            self.assertEqual(scope, address)
            # The icons the manifest names are there, at their sizes.
            sizes = driver.execute_async_script("""
                const done = arguments[arguments.length - 1];
                Promise.all(arguments[0].map(source => new Promise(loaded => {
                    const image = new Image();
                    image.onload = () => loaded(`${image.naturalWidth}x${image.naturalHeight}`);
                    image.onerror = () => loaded('missing');
                    image.src = source;
                }))).then(done);""", [icon["src"] for icon in data["icons"]])
            self.assertEqual(sizes, ["192x192", "512x512", "512x512"])
            click(driver, "Drawall")
            self.assertTrue(all(text.isdigit() for text in boxes(driver)))


if __name__ == "__main__":
    unittest.main()
