#!/usr/bin/python3
"""Cuts a font for the site to the characters a command prints:
subset_font.py SOURCE OUT.ttf FROM TO -- COMMAND...
Where FROM is not empty, the cut's names say TO where they said FROM (a font whose licence
reserves its name for the unchanged font). The cut keeps no timestamp of its own, so that the same
source makes the same bytes."""
import subprocess
import sys

from fontTools import subset

# Family, unique, full, PostScript and typographic family names: where a font says what it is called.
NAME_IDS = (1, 3, 4, 6, 16)


def main(source, out, before, after, separator, *command):
    assert separator == "--", __doc__
    characters = subprocess.run(command, check=True, capture_output=True, text=True).stdout.replace("\n", "")
    options = subset.Options()
    # The hinting stays, though it is most of a cut's bytes: without it WebKitGTK lays the text out
    # wider, and the help text no longer fits its box.
    font = subset.load_font(source, options)
    font.recalcTimestamp = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters)
    subsetter.subset(font)
    if before:
        for record in font["name"].names:
            if record.nameID in NAME_IDS:
                name = record.toUnicode().replace(before, after)
                record.string = name.replace(before.replace(" ", ""), after.replace(" ", ""))
    subset.save_font(font, out, options)


if __name__ == "__main__":
    main(*sys.argv[1:])
