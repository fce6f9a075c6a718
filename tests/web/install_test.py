#!/usr/bin/python3
"""The site as an app to install, in headless Chromium: its manifest parses without a warning,
Chromium finds nothing that keeps it from being installed, and it works from any folder of a host."""
import json
import os
import unittest

import expected
from browsers import open_browser
from installed import deployed, wait_for_worker

SITE = os.environ["LOTTO_SITE"]

# The width and height of each picture of a list of addresses, "missing" for one that is not there.
SIZES_OF = """Promise.all(%s.map(source => new Promise(loaded => {
    const image = new Image();
    image.onload = () => loaded(`${image.naturalWidth}x${image.naturalHeight}`);
    image.onerror = () => loaded('missing');
    image.src = source;
})))"""


class Installable(unittest.TestCase):
    def test_the_manifest_and_no_installability_errors_from_a_folder_deep_in_a_host(self):
        with deployed(SITE, under="games/numbers/") as (folder, address, stop), open_browser("chromium") as browser:
            browser.load(address)
            wait_for_worker(browser)
            manifest = browser.devtools("Page.getAppManifest")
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
            errors = browser.devtools("Page.getInstallabilityErrors")
            self.assertEqual(errors["installabilityErrors"], [])
            scope = browser.evaluate("navigator.serviceWorker.ready.then(registration => registration.scope)")
            self.assertEqual(scope, address)
            # The icons the manifest names are there, at their sizes.
            sizes = browser.evaluate(SIZES_OF % json.dumps([icon["src"] for icon in data["icons"]]))
            self.assertEqual(sizes, ["192x192", "512x512", "512x512"])
            browser.click("Drawall")
            self.assertTrue(all(text.isdigit() for text in browser.boxes()))


if __name__ == "__main__":
    unittest.main()
