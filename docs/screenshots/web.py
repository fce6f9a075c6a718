#!/usr/bin/python3
"""docs/screenshots/web.py [SITE]: makes the README's pictures of the web page again, in headless
Chromium as the tests drive it, after a "Draw ALL" so that numbers show: docs/web-main-window.png
(the main window on a desktop), and on a phone with touch, upright (390 x 844) and held sideways
(844 x 390), each window: docs/web-phone-main.png, web-phone-help.png, web-phone-sideways-main.png
and web-phone-sideways-help.png. SITE defaults to the web build's, build/web/frontends/web/site."""
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tests", "harness"))
from browsers import open_browser  # noqa: E402
from site_server import serving  # noqa: E402

DOCS = os.path.join(ROOT, "docs")


def shoot(browser, name, clip=None):
    browser.screenshot(os.path.join(DOCS, name), clip)
    print("wrote docs/" + name)


def main(site=os.path.join(ROOT, "build", "web", "frontends", "web", "site")):
    with serving(site) as address, open_browser("chromium", 800, 600) as browser:
        browser.load(address)
        browser.click("Drawall")
        form = browser.evaluate("document.getElementById('LottoOrvel').getBoundingClientRect().toJSON()")
        shoot(browser, "web-main-window.png", {key: form[key] for key in ("x", "y", "width", "height")})
        for width, height, held in ((390, 844, ""), (844, 390, "-sideways")):
            browser.set_viewport(width, height, touch=True, scale=1)
            browser.load(address)
            browser.click("Drawall")
            browser.evaluate("window.scrollTo(0, 0)")
            shoot(browser, f"web-phone{held}-main.png")
            browser.click("HELP")
            browser.evaluate("window.scrollTo(0, 0)")
            shoot(browser, f"web-phone{held}-help.png")


if __name__ == "__main__":
    main(*sys.argv[1:])
