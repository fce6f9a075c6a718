#!/usr/bin/python3
"""Writes TEMPLATE to OUTPUT with each PLACEHOLDER replaced by what COMMAND prints when given PART:
fill_in.py TEMPLATE OUTPUT PLACEHOLDER=PART... -- COMMAND..."""
import subprocess
import sys


def main(template, output, *arguments):
    assert "--" in arguments, __doc__
    separator = arguments.index("--")
    parts, command = arguments[:separator], list(arguments[separator + 1:])
    with open(template, encoding="utf-8") as source:
        text = source.read()
    for placeholder, part in (argument.split("=", 1) for argument in parts):
        if placeholder not in text:
            raise SystemExit(f"{template} has no {placeholder}")
        printed = subprocess.run(command + [part], check=True, capture_output=True, text=True).stdout
        text = text.replace(placeholder, printed)
    with open(output, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main(*sys.argv[1:])
