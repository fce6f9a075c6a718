#!/usr/bin/python3
"""notices_complete.py NOTICES COMPONENT...: the notices file of a release (NOTICES.txt, the site's
notices.txt) has a notice for each COMPONENT, headed by its name and version, and no notice names
a licence without giving its terms: in a paragraph of that licence alone, or in the full text that
Debian keeps in /usr/share/common-licenses, written after the paragraph that refers to it."""
import re
import sys

RULE = "=" * 78


def fail(message):
    sys.exit(f"FAIL: {message}")


def named(expression):
    """The licences a License line names, each without its exception."""
    return {re.sub(r"\s+with\s+.*\s+exception$", "", n).strip().lower()
            for n in re.split(r"\s+(?:or|and)\s+|,\s*", expression) if n.strip()}


def main():
    path, components = sys.argv[1], sys.argv[2:]
    text = open(path, encoding="utf-8", newline="").read().replace("\r\n", "\n")
    parts = text.split(RULE + "\n")
    sections = {parts[i].split("\n")[0]: parts[i + 1] for i in range(1, len(parts) - 1, 2)}
    for component in components:
        heading = next((h for h in sections if re.fullmatch(re.escape(component) + r" \S*\d\S*", h)), None)
        if heading is None:
            fail(f"expected a notice of {component} in {path}; it has: {', '.join(sections) or 'none'}")
        body = sections[heading]
        needed, given = set(), set()
        for paragraph in body.split("\n\n"):
            match = re.search(r"^License: (.*)$((?:\n[ \t].*)*)", paragraph, re.MULTILINE)
            if not match:
                continue
            needed |= named(match.group(1))
            if match.group(2).strip():
                given.add(match.group(1).strip().lower())
        for common in re.findall(r"^(\S+) \(/usr/share/common-licenses/\1\):\n\n[ \t]*\S", body, re.MULTILINE):
            given.add(common.lower())
        missing = sorted(needed - given)
        if missing:
            fail(f"the notice of {component} in {path} names {', '.join(missing)} without giving its terms")
        if "Copyright" not in body:
            fail(f"expected the notice of {component} in {path} to name its copyright holders")
    print(f"{path}: the notices of {', '.join(components)}, with the terms of every licence they name")


if __name__ == "__main__":
    main()
