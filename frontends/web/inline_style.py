#!/usr/bin/python3
"""Puts the site's style into its page: inline_style.py PAGE CSS FACES OUTPUT.
Writes PAGE to OUTPUT with @LOTTO_STYLE@ replaced by CSS, in which each face named as
url("fonts/NAME.woff2") is the file FACES/NAME.woff2 as a data: URL, and @LOTTO_STYLE_DIGEST@ by
that style's SHA-256, as the page's policy names the one inline style it lets in."""
import base64
import hashlib
import os
import re
import sys


def main(page, css, faces, output):
    with open(css, encoding="utf-8") as source:
        style = source.read()

    def data_url(named):
        with open(os.path.join(faces, named[1]), "rb") as woff2:
            return 'url("data:font/woff2;base64,' + base64.b64encode(woff2.read()).decode("ascii") + '")'

    style = re.sub(r'url\("fonts/([\w-]+\.woff2)"\)', data_url, style)
    if "</style" in style or "fonts/" in style:
        raise SystemExit(f"{css} names a file the page cannot hold, or would end its <style> early")
    digest = "sha256-" + base64.b64encode(hashlib.sha256(style.encode("utf-8")).digest()).decode("ascii")
    with open(page, encoding="utf-8") as source:
        text = source.read()
    for placeholder in ("@LOTTO_STYLE@", "@LOTTO_STYLE_DIGEST@"):
        if text.count(placeholder) != 1:
            raise SystemExit(f"{page} has not one {placeholder}")
    with open(output, "w", encoding="utf-8") as out:
        out.write(text.replace("@LOTTO_STYLE_DIGEST@", digest).replace("@LOTTO_STYLE@", style))


if __name__ == "__main__":
    main(*sys.argv[1:])
