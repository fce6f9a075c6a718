#!/usr/bin/python3
"""Writes TEMPLATE to OUTPUT with PLACEHOLDER replaced by what a command prints:
fill_in.py TEMPLATE OUTPUT PLACEHOLDER -- COMMAND..."""
import subprocess
import sys


def main(template, output, placeholder, separator, *command):
    assert separator == "--", __doc__
    printed = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    with open(template, encoding="utf-8") as source:
        text = source.read()
    if placeholder not in text:
        raise SystemExit(f"{template} has no {placeholder}")
    with open(output, "w", encoding="utf-8") as out:
        out.write(text.replace(placeholder, printed))


if __name__ == "__main__":
    main(*sys.argv[1:])
