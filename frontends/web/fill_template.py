#!/usr/bin/python3
"""Writes TEMPLATE to OUTPUT with each PLACEHOLDER replaced by what COMMAND prints when given PART:
fill_template.py TEMPLATE OUTPUT PLACEHOLDER=PART... -- COMMAND...
What is printed as one line (a caption, a colour) goes in without its line end, so that it can
stand within a line of the template."""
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
        if printed.count("\n") == 1 and printed.endswith("\n"):
            printed = printed[:-1]
        text = text.replace(placeholder, printed)
    with open(output, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main(*sys.argv[1:])
