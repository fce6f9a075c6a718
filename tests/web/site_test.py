#!/usr/bin/python3
"""The site folder as the build leaves it: the files a static host serves and nothing else, no
address of another origin in them, and the faces cut to the characters the windows show in each,
under names their licences allow, with the licences beside them."""
import os
import re
import subprocess
import tempfile
import unittest

from fontTools.ttLib import TTFont

import expected

SITE = os.environ["LOTTO_SITE"]

FILES = {
    "index.html", "lotto.css", "lotto.js", "lotto.wasm", "background.svg", "icon.svg", "sw.js",
    "manifest.webmanifest", "icons/lotto-192.png", "icons/lotto-512.png", "icons/lotto-maskable-512.png",
    "icons/lotto-maskable-180.png",
    "fonts/comic-neue-bold.woff2", "fonts/lotto-sans-regular.woff2", "fonts/lotto-sans-bold.woff2",
    "fonts/lotto-sans-bold-italic.woff2", "fonts/comic-neue-licence.txt", "fonts/liberation-licence.txt",
    "notices.txt",
}

# What each cut shows: Label1 in Comic Sans MS; the draw buttons in MS Sans Serif bold italic; the
# other buttons bold; the credit in Arial and the help text in the default font, and the boxes'
# digits, or the one space a cleared box holds.
FACES = {
    "comic-neue-bold": [("LottoOrvel", "Label1")],
    "lotto-sans-bold-italic": [("LottoOrvel", f"Cmd{n}") for n in range(1, 7)],
    "lotto-sans-bold": [("LottoOrvel", name) for name in ("Clearall", "Drawall", "HELP", "End")] + [("Help1", "Back")],
    "lotto-sans-regular": [("LottoOrvel", "Label2"), ("Help1", "Text1")],
}
BOXES = "0123456789 "
CAPTIONS = {(row.window, row.control): row.caption for row in expected.ROWS}
CHARACTERS = {cut: set("".join(CAPTIONS[control] for control in controls)) - {"\r", "\n"}
              for cut, controls in FACES.items()}
CHARACTERS["lotto-sans-regular"] |= set(BOXES)


def site_files():
    return {os.path.relpath(os.path.join(folder, name), SITE)
            for folder, _, names in os.walk(SITE) for name in names}


class Site(unittest.TestCase):
    def test_holds_the_files_of_the_page_and_nothing_else(self):
        self.assertEqual(site_files(), FILES)

    def test_names_no_other_origin(self):
        # The notices and licences are texts to read, whose addresses the page never loads.
        for name in site_files() - {"fonts/comic-neue-licence.txt", "fonts/liberation-licence.txt", "notices.txt"}:
            if name.endswith((".wasm", ".woff2", ".png")):
                continue
            with self.subTest(name), open(os.path.join(SITE, name), encoding="utf-8") as file:
                text = file.read()
                self.assertEqual(re.findall(r"(?:https?:)?//[\w.-]+\.[a-z]{2,}", text.replace("http://www.w3.org/", "")), [])

    def test_each_face_holds_what_the_windows_show_in_it_under_a_name_its_licence_allows(self):
        with tempfile.TemporaryDirectory() as folder:
            for cut, shown in CHARACTERS.items():
                with self.subTest(cut):
                    woff2 = os.path.join(folder, cut + ".woff2")
                    with open(os.path.join(SITE, "fonts", cut + ".woff2"), "rb") as source, open(woff2, "wb") as copy:
                        copy.write(source.read())
                    subprocess.run(["woff2_decompress", woff2], check=True, capture_output=True)
                    font = TTFont(os.path.join(folder, cut + ".ttf"))
                    self.assertEqual({chr(code) for code in font.getBestCmap()}, shown)
                    names = {record.nameID: record.toUnicode() for record in font["name"].names}
                    self.assertNotIn("Liberation", names[1] + names[4] + names[6])
                    self.assertIn(names[1], ("Comic Neue", "Lotto Sans"))
        for licence in ("comic-neue", "liberation"):
            with open(os.path.join(SITE, "fonts", licence + "-licence.txt"), encoding="utf-8") as text:
                self.assertIn("SIL OPEN FONT LICENSE Version 1.1", text.read())


if __name__ == "__main__":
    unittest.main()
