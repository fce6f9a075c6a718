#!/usr/bin/python3
"""The site folder as the build leaves it: the files a static host serves and nothing else, no
address of another origin in them, and the faces in the page's style cut to the characters the
windows show in each, under names their licences allow, with the licences beside them."""
import base64
import os
import re
import subprocess
import tempfile
import unittest

from fontTools.ttLib import TTFont

import expected

SITE = os.environ["LOTTO_SITE"]

FILES = {
    "index.html", "lotto.js", "lotto.wasm", "background.svg", "icon.svg", "sw.js",
    "manifest.webmanifest", "icons/lotto-192.png", "icons/lotto-512.png", "icons/lotto-maskable-512.png",
    "icons/lotto-maskable-180.png", "fonts/comic-neue-licence.txt", "fonts/liberation-licence.txt",
    "notices.txt",
}

with open(os.path.join(SITE, "index.html"), encoding="utf-8") as page:
    CSS = re.search(r"<style>(.*?)</style>", page.read(), re.S)[1]
# The base64 of each face the page holds, by family, bold and italic, as its @font-face rules have them.
SHIPPED = {(re.search(r'font-family: "(.*?)"', rule)[1], "font-weight: bold" in rule, "font-style: italic" in rule):
           re.search(r'url\("data:font/woff2;base64,(.*?)"\)', rule)[1]
           for rule in re.findall(r"@font-face \{(.*?)\}", CSS, re.S)}
# The family the page shows where the machine lacks a Windows face, as the controls' rules name it.
LOOK_ALIKES = dict(re.findall(r'font-family: "(.*?)", "(.*?)";', CSS))

# What each face shows: the captions of the controls in it and the help text, and a box's digits,
# or the one space a cleared box holds.
BOXES = "0123456789 "
CHARACTERS = {face: set() for face in SHIPPED}
for row in expected.controls("LottoOrvel") + expected.controls("Help1"):
    font = expected.font_of(row)
    CHARACTERS[LOOK_ALIKES[font.face], font.bold, font.italic] |= (
        set(BOXES if row.kind == "box" else row.caption) - {"\r", "\n"})


def site_files():
    return {os.path.relpath(os.path.join(folder, name), SITE)
            for folder, _, names in os.walk(SITE) for name in names}


class Site(unittest.TestCase):
    def test_holds_the_files_of_the_page_and_nothing_else(self):
        self.assertEqual(site_files(), FILES)

    def test_names_no_other_origin(self):
        # The notices and licences are texts to read, whose addresses the page never loads.
        for name in site_files() - {"fonts/comic-neue-licence.txt", "fonts/liberation-licence.txt", "notices.txt"}:
            if name.endswith((".wasm", ".png")):
                continue
            with self.subTest(name), open(os.path.join(SITE, name), encoding="utf-8") as file:
                text = file.read()
                self.assertEqual(re.findall(r"(?:https?:)?//[\w.-]+\.[a-z]{2,}", text.replace("http://www.w3.org/", "")), [])

    def test_each_face_holds_what_the_windows_show_in_it_under_a_name_its_licence_allows(self):
        with tempfile.TemporaryDirectory() as folder:
            for face, shown in CHARACTERS.items():
                with self.subTest(face):
                    woff2 = os.path.join(folder, "face.woff2")
                    with open(woff2, "wb") as copy:
                        copy.write(base64.b64decode(SHIPPED[face], validate=True))
                    subprocess.run(["woff2_decompress", woff2], check=True, capture_output=True)
                    font = TTFont(os.path.join(folder, "face.ttf"))
                    self.assertEqual({chr(code) for code in font.getBestCmap()}, shown)
                    names = {record.nameID: record.toUnicode() for record in font["name"].names}
                    self.assertNotIn("Liberation", names[1] + names[4] + names[6])
                    self.assertIn(names[1], ("Comic Neue", "Lotto Sans"))
        for licence in ("comic-neue", "liberation"):
            with open(os.path.join(SITE, "fonts", licence + "-licence.txt"), encoding="utf-8") as text:
                self.assertIn("SIL OPEN FONT LICENSE Version 1.1", text.read())


if __name__ == "__main__":
    unittest.main()
