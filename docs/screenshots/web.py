#!/usr/bin/python3
"""docs/screenshots/web.py [SITE]: makes the README's pictures of the web page again, in headless
Chromium as the tests use it, after a "Draw ALL" so that numbers show: docs/web-main-window.png
(the main window on a desktop), and on a phone with touch, upright (390 x 844) and held sideways
(844 x 390), each window: docs/web-phone-main.png, web-phone-help.png, web-phone-sideways-main.png
and web-phone-sideways-help.png. SITE defaults to the web build's, build/web/frontends/web/site."""
import base64
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
from chromium import chromium, click, wait_for_main_window  # noqa: E402
from site_server import serving  # noqa: E402

DOCS = os.path.join(ROOT, "docs")


def shoot(driver, name, clip=None):
    parameters = {"format": "png", **({"clip": {**clip, "scale": 1}} if clip else {})}
    with open(os.path.join(DOCS, name), "wb") as file:
        file.write(base64.b64decode(driver.execute_cdp_cmd("Page.captureScreenshot", parameters)["data"]))
    print("wrote docs/" + name)


def main(site=os.path.join(ROOT, "build", "web", "frontends", "web", "site")):
    with serving(site) as address, chromium(800, 600) as driver:
        driver.get(address)
        wait_for_main_window(driver)
        click(driver, "Drawall")
        form = driver.execute_script("return document.getElementById('LottoOrvel').getBoundingClientRect().toJSON()")
        shoot(driver, "web-main-window.png", {key: form[key] for key in ("x", "y", "width", "height")})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})
        for width, height, held in ((390, 844, ""), (844, 390, "-sideways")):
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                   {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": True})
            driver.get(address)
            wait_for_main_window(driver)
            click(driver, "Drawall")
            driver.execute_script("window.scrollTo(0, 0)")
            shoot(driver, f"web-phone{held}-main.png")
            click(driver, "HELP")
            driver.execute_script("window.scrollTo(0, 0)")
            shoot(driver, f"web-phone{held}-help.png")


if __name__ == "__main__":
    main(*sys.argv[1:])
