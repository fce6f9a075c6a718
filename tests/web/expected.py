"""What the tests expect of the two windows, as tests/expected/windows.tsv and help_text.txt have
it: the files the C++ and shell tests read too, so that the browser tests keep no copy of their
own. Places are in pixels at 96 dpi, relative to the window's client area."""
import csv
import os
from typing import NamedTuple

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "expected")


class Font(NamedTuple):
    face: str     # the Windows face asked for
    points: float
    bold: bool
    italic: bool


class Row(NamedTuple):
    window: str   # LottoOrvel or Help1
    control: str  # "" for the window itself, "(picture)" for its picture
    kind: str     # window, picture, label, box, textbox or button
    place: tuple  # left, top, width, height; a window's row: 0, 0 and its client size; the picture's: its size
    caption: str  # what it shows when loaded; the window's title
    name: str     # the accessible name
    tab: int      # its place in the Tab order from 1; 0 for what never takes the focus
    font: Font    # None: the window's
    colour: tuple # the background's red, green and blue, 0 to 255; None: the toolkit's


def _read(name):
    with open(os.path.join(FOLDER, name), encoding="utf-8", newline="") as file:
        return file.read()


# Every line ended by CR LF, as the windows' tables hold it.
HELP_TEXT = _read("help_text.txt")
# The same in a page's text box, which holds its lines ended by LF alone.
HELP_TEXT_IN_A_PAGE = HELP_TEXT.replace("\r\n", "\n")


def _rows():
    lines = [line for line in _read("windows.tsv").splitlines() if line and not line.startswith("#")]
    for fields in csv.reader(lines, delimiter="\t", quoting=csv.QUOTE_NONE):
        window, control, kind, left, top, width, height, caption, name, tab, face, points, style, colour = (
            "" if f == "-" else f for f in fields)
        yield Row(window, control, kind, (int(left), int(top), int(width), int(height)),
                  HELP_TEXT if caption == "[help text]" else caption, name, int(tab) if tab else 0,
                  Font(face, float(points), "bold" in style, "italic" in style) if face else None,
                  tuple(int(part) for part in colour.split()) if colour else None)


ROWS = list(_rows())


def window(name):
    """The window's own row."""
    return next(row for row in ROWS if row.window == name and not row.control)


def picture(window_name):
    """The row of the picture the window draws beneath its controls."""
    return next(row for row in ROWS if row.window == window_name and row.kind == "picture")


def controls(window_name):
    """The rows of the window's controls, in the order the file lists them."""
    return [row for row in ROWS if row.window == window_name and row.kind not in ("window", "picture")]


def font_of(control):
    """The font a control asks for: its own, or else its window's."""
    return control.font or window(control.window).font


def css_colour(colour):
    """A colour as a browser's computed style writes it."""
    return "rgb({}, {}, {})".format(*colour)


def hex_colour(colour):
    """A colour as HTML's attributes and a web app's manifest write it: #rrggbb."""
    return "#{:02x}{:02x}{:02x}".format(*colour)


def css_pixels(points):
    """Points at 96 dpi as a browser's computed style writes them: 8.25 pt is 11px."""
    return f"{points * 96 / 72:g}px"


def places(window_name):
    """Each control's place, by its name."""
    return {row.control: row.place for row in controls(window_name)}


def tab_order(window_name):
    """The controls' names in the order Tab takes, the first where the window opens."""
    return [row.control for row in sorted(controls(window_name), key=lambda row: row.tab) if row.tab]
