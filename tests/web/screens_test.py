#!/usr/bin/python3
"""The page on screens of every size in headless Chromium: the picture sharp at two device pixels
a CSS pixel, the faces it ships drawn, the narrowest and a wide viewport (phone_test: a phone's)."""
import os
import subprocess
import tempfile
import unittest

import expected
from browsers import BrowserTest

# A strip of the picture that no control covers, in the form's CSS pixels: right of "Draw 6".
STRIP = {"x": 432, "y": 4, "width": 54, "height": 392}
FORM = "document.getElementById('LottoOrvel').getBoundingClientRect().toJSON()"


def rects(browser):
    return browser.evaluate("""Object.fromEntries([...document.querySelectorAll('#LottoOrvel [data-name]')].map(
        control => [control.dataset.name, control.getBoundingClientRect().toJSON()]))""")


def difference(a, b):
    """The root mean square difference of two pictures of one size, from 0 to 1 (ImageMagick)."""
    measured = subprocess.run(["compare", "-metric", "RMSE", a, b, "null:"], capture_output=True, text=True)
    return float(measured.stderr.split("(")[1].rstrip(")"))


class Screens(BrowserTest):
    browser_name = "chromium"

    def tearDown(self):
        self.browser.set_viewport(self.width, self.height)

    def test_the_picture_is_drawn_at_two_device_pixels_a_pixel_as_its_svg_is(self):
        with tempfile.TemporaryDirectory() as folder:
            page, svg, blurred = (os.path.join(folder, name) for name in ("page.png", "svg.png", "blurred.png"))
            self.browser.set_viewport(600, 600, scale=2)
            self.load()
            form = self.browser.evaluate(FORM)
            self.browser.screenshot(page, {**STRIP, "x": form["x"] + STRIP["x"], "y": form["y"] + STRIP["y"]})
            self.browser.navigate(self.address + "background.svg")
            self.browser.screenshot(svg, STRIP)
            # What a picture drawn at one device pixel a pixel, then enlarged, would show.
            self.browser.set_viewport(600, 600)
            self.browser.navigate(self.address + "background.svg")
            self.browser.screenshot(blurred, STRIP)
            subprocess.run(["convert", blurred, "-scale", "200%", blurred], check=True)
            self.assertLess(difference(page, svg), 0.01)
            self.assertGreater(difference(blurred, svg), 0.03)

    def test_the_shipped_faces_are_the_ones_drawn(self):
        # Chromium takes a face by its family's name alone, never a look-alike the machine offers
        # for it (as Firefox and WebKit do): each shipped face is in use once the window shows.
        loaded = self.browser.evaluate(
            "[...document.fonts].map(face => `${face.family} ${face.weight} ${face.style}: ${face.status}`)")
        self.assertTrue(loaded)
        for face in loaded:
            self.assertTrue(face.endswith(": loaded"), face)

    def test_the_narrowest_viewport_takes_the_touch_layout_whole_and_a_wide_one_the_window_as_it_is(self):
        window_width = expected.window("LottoOrvel").place[2]
        left, _, box_width, _ = expected.places("LottoOrvel")["Text6"]
        # The touch layout is 320 pixels wide at its natural size, with Text6 at 216 and 92 wide; on a
        # wider screen it grows to 1.2 times that, centred across the screen.
        window = (window_width, (left, box_width))
        narrower = window_width - 1  # the widest screen the touch layout takes
        for width, form_width, text6 in ((320, 320, (216, 92)),
                                         (narrower, narrower, ((narrower - 384) / 2 + 216 * 1.2, 92 * 1.2)),
                                         (window_width, *window), (1200, *window)):
            with self.subTest(width=width):
                self.browser.set_viewport(width, 700)
                self.load()
                self.assertLessEqual(self.browser.evaluate("document.documentElement.scrollWidth"), width)
                form = self.browser.evaluate(FORM)
                self.assertAlmostEqual(form["width"], form_width, delta=0.5)
                box = rects(self.browser)["Text6"]
                self.assertAlmostEqual(box["left"] - form["left"], text6[0], delta=0.5)
                self.assertAlmostEqual(box["width"], text6[1], delta=0.5)

    def test_pinch_zoom_and_the_browsers_zoom_stay_allowed(self):
        viewport = self.browser.evaluate("document.querySelector('meta[name=viewport]').content")
        self.assertEqual(viewport, "width=device-width, initial-scale=1")


if __name__ == "__main__":
    unittest.main()
