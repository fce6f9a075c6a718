#!/usr/bin/python3
"""The web benchmark (run.sh builds the site first): measure.py SITE ROUNDS.

Serves the site and, beside its files, the bare page (bare.html: the main window's 18 controls as
static HTML in the same faces, CSS and picture, no WebAssembly) from one server on 127.0.0.1, and
measures in headless Chromium, the two pages interleaved:
- from navigation to the first paint that shows all 18 controls in their faces: cold (a new
  browser profile for each load) and warm (the same browser again: the site from its worker's
  cache, the bare page from the HTTP cache); cold also for the site without its worker;
- a "Draw ALL" click inside the page until the six boxes hold their numbers, beside six plain
  value assignments on the bare page;
- the brotli size of everything the first paint needs.
Prints one table; exits with status 1 when a ratio misses 1.10 or the first paint needs more than
100 KB."""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "web"))
from chromium import chromium  # noqa: E402
from site_server import serving  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

# From before the page's own scripts: the time, from navigation, by which the text of all 12
# captioned controls of the main window (its ten buttons and two labels) has been painted, from the
# browser's own element timing. Each such control is marked for it as it enters the page, before
# anything of it paints.
MEASURE_FIRST_PAINT = """
window.lottoFirstPaint = new Promise(resolve => {
    const painted = new Map();
    new PerformanceObserver(list => {
        for (const entry of list.getEntries()) painted.set(entry.identifier, entry.renderTime);
        if (painted.size === 12) resolve(Math.max(...painted.values()));
    }).observe({type: 'element', buffered: true});
    new MutationObserver(records => {
        for (const record of records)
            for (const node of record.addedNodes)
                if (node.dataset && node.dataset.name && !(node instanceof HTMLInputElement))
                    node.setAttribute('elementtiming', node.dataset.name);
    }).observe(document, {subtree: true, childList: true});
});"""

FIRST_PAINT_FILES = ["index.html", "lotto.css", "lotto.js", "lotto.wasm", "background.svg",
                     "fonts/comic-neue-bold.woff2", "fonts/lotto-sans-regular.woff2", "fonts/lotto-sans-bold.woff2",
                     "fonts/lotto-sans-bold-italic.woff2"]

# In the copy of the site under no-worker/ only: a browser without service workers.
NO_WORKER = """
if (location.pathname.includes('/no-worker/')) delete Navigator.prototype.serviceWorker;"""

CLICKS = 2000
CLICK_OURS = """
const drawAll = document.querySelector('#LottoOrvel [data-name=Drawall]');
const start = performance.now();
for (let i = 0; i < arguments[0]; ++i) drawAll.click();
return (performance.now() - start) / arguments[0] * 1000;"""
CLICK_BARE = """
const boxes = [...document.querySelectorAll('#LottoOrvel input')];
const start = performance.now();
for (let i = 0; i < arguments[0]; ++i)
    for (const box of boxes) box.value = String(1 + Math.floor(Math.random() * 53));
return (performance.now() - start) / arguments[0] * 1000;"""


def first_paint(driver, address):
    driver.get(address)
    return driver.execute_async_script("window.lottoFirstPaint.then(arguments[arguments.length - 1])")


def new_browser():
    browser = chromium(800, 700)
    driver = browser.__enter__()
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": NO_WORKER + MEASURE_FIRST_PAINT})
    return browser, driver


def cold(pages, rounds):
    times = {name: [] for name in pages}
    for round in range(rounds):
        order = list(pages.items()) if round % 2 == 0 else list(reversed(pages.items()))
        for name, address in order:
            browser, driver = new_browser()
            try:
                times[name].append(first_paint(driver, address))
            finally:
                browser.__exit__(None, None, None)
    return times


def warm(pages, rounds):
    times = {name: [] for name in pages}
    browser, driver = new_browser()
    try:
        for address in pages.values():
            for _ in range(3):  # the worker installed and in charge, the HTTP cache filled
                first_paint(driver, address)
        driver.execute_async_script("navigator.serviceWorker.ready.then(arguments[arguments.length - 1])")
        for round in range(rounds):
            order = list(pages.items()) if round % 2 == 0 else list(reversed(pages.items()))
            for name, address in order:
                times[name].append(first_paint(driver, address))
        driver.get(pages["ours"])
        driver.execute_async_script("window.lottoFirstPaint.then(arguments[arguments.length - 1])")
        controlled = driver.execute_script("return !!navigator.serviceWorker.controller")
        clicks_ours = statistics.median(driver.execute_script(CLICK_OURS, CLICKS) for _ in range(5))
        driver.get(pages["bare"])
        clicks_bare = statistics.median(driver.execute_script(CLICK_BARE, CLICKS) for _ in range(5))
    finally:
        browser.__exit__(None, None, None)
    return times, controlled, clicks_ours, clicks_bare


def brotli_size(path):
    return len(subprocess.run(["brotli", "-c", "-q", "11", path], check=True, capture_output=True).stdout)


def main(site, rounds):
    rounds = int(rounds)
    with tempfile.TemporaryDirectory(prefix="lotto-bench-") as root:
        shutil.copytree(site, f"{root}/site")
        for name in ("bare.html", "bare.css"):
            shutil.copy(f"{HERE}/{name}", f"{root}/site/{name}")
        # The site again, in a browser without service workers (NO_WORKER).
        shutil.copytree(site, f"{root}/no-worker")
        sizes = {name: brotli_size(f"{site}/{name}") for name in FIRST_PAINT_FILES}
        with serving(root) as address:
            pages = {"ours": address + "site/", "bare": address + "site/bare.html"}
            print(f"Cold first paint: {rounds} runs of each page, interleaved, a new profile each", file=sys.stderr)
            cold_times = cold({**pages, "no_worker": address + "no-worker/"}, rounds)
            print(f"Warm first paint: {rounds} runs of each page, interleaved, one profile", file=sys.stderr)
            warm_times, controlled, clicks_ours, clicks_bare = warm(pages, rounds)

    def row(what, ours, bare):
        ratio = ours / bare
        print(f"{what:<54} {ours:9.2f} {bare:9.2f} {ratio:6.2f}")
        return ratio

    print(f"{'':<54} {'ours':>9} {'bare':>9} {'ratio':>6}")
    ratios = [
        row(f"first paint, cold, median ms ({rounds} runs)", statistics.median(cold_times["ours"]),
            statistics.median(cold_times["bare"])),
        row(f"first paint, warm, median ms ({rounds} runs)", statistics.median(warm_times["ours"]),
            statistics.median(warm_times["bare"])),
    ]
    row(f"  cold, first quartile ms", statistics.quantiles(cold_times["ours"])[0],
        statistics.quantiles(cold_times["bare"])[0])
    row(f"  warm, first quartile ms", statistics.quantiles(warm_times["ours"])[0],
        statistics.quantiles(warm_times["bare"])[0])
    row(f"first paint, cold, with service workers / without, ms", statistics.median(cold_times["ours"]),
        statistics.median(cold_times["no_worker"]))
    row("Draw ALL click / six value assignments, median us", clicks_ours, clicks_bare)
    print(f"warm loads served by the worker: {'yes' if controlled else 'no'}")
    total = sum(sizes.values())
    print(f"first paint needs, brotli: {total / 1000:.1f} KB (" +
          ", ".join(f"{name} {size / 1000:.1f}" for name, size in sizes.items()) + ")")
    missed = [ratio for ratio in ratios if ratio > 1.10]
    if missed or total > 100_000 or not controlled:
        print("missed: first paint within 1.10 of the bare page's, at most 100 KB, warm from the worker", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
