"""What the tests expect of the two windows, as tests/expected/windows.tsv and help_text.txt have
it: the files the C++ and shell tests read too, so that the browser tests keep no copy of their
own. Places are in pixels at 96 dpi, relative to the window's client area."""
import csv
import os
from typing import NamedTuple

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "expected")


class Row(NamedTuple):
    window: str   # LottoOrvel or Help1
    control: str  # "" for the window itself
    kind: str     # window, label, box, textbox or button
    place: tuple  # left, top, width, height; a window's row: 0, 0 and its client size
    caption: str  # what it shows when loaded; the window's title
    name: str     # the accessible name
    tab: int      # its place in the Tab order from 1; 0 for what never takes the focus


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
        window, control, kind, left, top, width, height, caption, name, tab = ("" if f == "-" else f for f in fields)
        yield Row(window, control, kind, (int(left), int(top), int(width), int(height)),
                  HELP_TEXT if caption == "[help text]" else caption, name, int(tab) if tab else 0)


ROWS = list(_rows())


def window(name):
    """The window's own row."""
    return next(row for row in ROWS if row.window == name and not row.control)


def controls(window_name):
    """The rows of the window's controls, in the order the file lists them."""
    return [row for row in ROWS if row.window == window_name and row.control]


def places(window_name):
    """Each control's place, by its name."""
    return {row.control: row.place for row in controls(window_name)}


def tab_order(window_name):
    """The controls' names in the order Tab takes, the first where the window opens."""
    return [row.control for row in sorted(controls(window_name), key=lambda row: row.tab) if row.tab]
