#!/usr/bin/python3
"""The web benchmark (run.sh builds the site first): measure.py SITE BARE ROUNDS PHONE_ROUNDS.

Serves the site and, beside its files, the bare page (the folder BARE: the build's bare.html, the
main window's form as static HTML in the same faces, CSS and picture, no WebAssembly, with the
stylesheet and faces it links) from one server on 127.0.0.1, and measures in headless Chromium,
the pages interleaved:
- from navigation to the first paint that shows all its controls in their faces: cold (a new
  browser profile for each load, once the browser has started) and warm (the same browser again:
  the site from its worker's cache, the bare page from the HTTP cache); also for the site without
  its worker, and for a copy of the site's page without its script (script_free), kept by the
  site's worker as the site is, which shows what the module's fetch and start cost the page's own
  first paint;
- a "Draw ALL" click inside the page until the six boxes hold their numbers, beside six plain
  value assignments on the bare page;
- a slow phone's first visit (a new profile, its network and processor slowed through the
  DevTools protocol): the first paints of the text and of the picture as above, also of the
  script-free copy, and how soon "Draw ALL", pressed over and over from the moment it is on the
  page, fills the six boxes, beside the bare page's first paint;
- the brotli size of everything the first paint needs.
Prints one table; exits with status 1 when a first paint misses 1.10 times the bare page's or the
script-free copy's, Draw ALL on the phone takes effect later than 1.30 times the bare page's first
paint, or the first paint needs more than 100 KB."""
import asyncio
import contextlib
import hashlib
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "harness"))
from browsers import open_browser  # noqa: E402
from site_server import serving  # noqa: E402
import devtools  # noqa: E402

# From before the page's own scripts: the time, from navigation, by which the text of every
# captioned control of the main window (its buttons and labels) has been painted, and the time the
# picture behind them has (lottoPicturePaint), from the browser's own element timing. Each such
# control, and the form, is marked for it as it enters the page, before anything of it paints; the
# controls are counted once the page has been read, from the page itself, as the marks may still
# wait for their turn then.
MEASURE_FIRST_PAINT = """
let lottoPicturePainted;
window.lottoPicturePaint = new Promise(resolve => { lottoPicturePainted = resolve; });
window.lottoFirstPaint = new Promise(resolve => {
    const painted = new Map();
    let captioned = 0;
    const paintedAll = () => {
        if (captioned && painted.size === captioned) resolve(Math.max(...painted.values()));
    };
    const isCaptioned = node => node.dataset && node.dataset.name && !(node instanceof HTMLInputElement);
    new PerformanceObserver(list => {
        for (const entry of list.getEntries()) {
            if (entry.identifier === 'picture') lottoPicturePainted(entry.renderTime);
            else painted.set(entry.identifier, entry.renderTime);
        }
        paintedAll();
    }).observe({type: 'element', buffered: true});
    new MutationObserver(records => {
        for (const record of records)
            for (const node of record.addedNodes) {
                if (isCaptioned(node))
                    node.setAttribute('elementtiming', node.dataset.name);
                else if (node.id === 'LottoOrvel')
                    node.setAttribute('elementtiming', 'picture');
            }
    }).observe(document, {subtree: true, childList: true});
    document.addEventListener('DOMContentLoaded', () => {
        captioned = [...document.querySelectorAll('#LottoOrvel [data-name]')].filter(isCaptioned).length;
        paintedAll();
    });
});"""


# Everything the site's first paint needs: the page, with its style and faces, its script, module
# and picture.
FIRST_PAINT_FILES = ["index.html", "lotto.js", "lotto.wasm", "background.svg"]

# The site's page without what runs the program: its script, and the module's preload.
PROGRAM_TAGS = re.compile(rb'<script\b[^>]*></script>\n?|<link\b[^>]*lotto\.wasm[^>]*>\n?')


def script_free_copy(site, folder):
    """The site in folder, its page without the program: the same markup, style, faces and picture,
    and the same worker, which keeps the page as it is here. The page has no script to register the
    worker; warm() does."""
    shutil.copytree(site, folder)
    with open(f"{folder}/index.html", "rb") as page:
        served = page.read()
    script_free, removed = PROGRAM_TAGS.subn(b"", served)
    if removed != 2:
        raise RuntimeError(f"{site}/index.html: not one script and one module preload to remove")
    with open(f"{folder}/index.html", "wb") as page:
        page.write(script_free)
    with open(f"{folder}/sw.js", encoding="utf-8") as worker:
        listing = worker.read()
    digest, new_digest = hashlib.sha256(served).hexdigest(), hashlib.sha256(script_free).hexdigest()
    if listing.count(digest) != 1:
        raise RuntimeError(f"{site}/sw.js does not list index.html as it is")
    with open(f"{folder}/sw.js", "w", encoding="utf-8") as worker:
        worker.write(listing.replace(digest, new_digest))


# In the copy of the site under no-worker/ only: a browser without service workers.
NO_WORKER = """
if (location.pathname.includes('/no-worker/')) delete Navigator.prototype.serviceWorker;"""

# Microseconds a click, over CLICKS of them in a loop.
CLICKS = 2000
CLICK_OURS = f"""(() => {{
    const drawAll = document.querySelector('#LottoOrvel [data-name=Drawall]');
    const start = performance.now();
    for (let i = 0; i < {CLICKS}; ++i) drawAll.click();
    return (performance.now() - start) / {CLICKS} * 1000;
}})()"""
CLICK_BARE = f"""(() => {{
    const boxes = [...document.querySelectorAll('#LottoOrvel input')];
    const start = performance.now();
    for (let i = 0; i < {CLICKS}; ++i)
        for (const box of boxes) box.value = String(1 + Math.floor(Math.random() * 53));
    return (performance.now() - start) / {CLICKS} * 1000;
}})()"""


def first_paint(browser, address):
    browser.navigate(address)
    return browser.evaluate("window.lottoFirstPaint")


@contextlib.contextmanager
def new_browser():
    with open_browser("chromium", 800, 700) as browser:
        browser.run_before_each_document(NO_WORKER + MEASURE_FIRST_PAINT)
        yield browser


def interleaved(pages, round):
    """The pages by name, in one order in even rounds and the other in odd ones."""
    return list(pages.items()) if round % 2 == 0 else list(reversed(pages.items()))


def cold(pages, rounds):
    times = {name: [] for name in pages}
    for round in range(rounds):
        for name, address in interleaved(pages, round):
            with new_browser() as browser:
                time.sleep(1)  # the new browser's own start-up work done before the page's
                times[name].append(first_paint(browser, address))
    return times


def served_by_its_worker(browser, address):
    """Whether the page at address, loaded once more, is served by its worker."""
    first_paint(browser, address)
    return browser.evaluate("!!navigator.serviceWorker.controller")


def warm(pages, rounds):
    times = {name: [] for name in pages}
    with new_browser() as browser:
        for address in pages.values():
            for _ in range(3):  # the worker installed and in charge, the HTTP cache filled
                first_paint(browser, address)
        # The page without its script has its worker registered here, as the site's script does.
        first_paint(browser, pages["script_free"])
        browser.evaluate("navigator.serviceWorker.register('sw.js').then(() => navigator.serviceWorker.ready)"
                         ".then(() => null)")
        first_paint(browser, pages["ours"])
        browser.evaluate("navigator.serviceWorker.ready.then(() => null)")
        for round in range(rounds):
            for name, address in interleaved(pages, round):
                times[name].append(first_paint(browser, address))
        # Ours last: its clicks are timed next.
        controlled = [served_by_its_worker(browser, pages[name]) for name in ("script_free", "ours")]
        clicks_ours = statistics.median(browser.evaluate(CLICK_OURS) for _ in range(5))
        browser.navigate(pages["bare"])
        clicks_bare = statistics.median(browser.evaluate(CLICK_BARE) for _ in range(5))
    return times, all(controlled), clicks_ours, clicks_bare


# A slow phone's first visit: a 150 ms round trip, 1.6 Mbit/s down and 750 kbit/s up, a processor
# four times slower than this machine's.
SLOW_NETWORK = {"offline": False, "latency": 150, "downloadThroughput": 200_000, "uploadThroughput": 93_750}
SLOW_PROCESSOR = 4
PRESS_EVERY = 0.1  # seconds: a person pressing again and again, ten times a second

# From before the page's own scripts, after MEASURE_FIRST_PAINT: the times, from navigation, of the
# first paints of the text and the picture, when "Draw ALL" enters the page, when a press first
# lands on it (whatever the page then makes of it), and of the first frame at which all six boxes
# show a number; each reported to the benchmark as it happens, through the protocol's binding
# benchReport. In a block of its own, so that none of its names can clash with the page's.
MEASURE_PRESSES = """{
    const times = {};
    const report = (what, time) => {
        if (what in times) return;
        times[what] = time;
        benchReport(JSON.stringify(times));
    };
    lottoFirstPaint.then(time => report('firstPaint', time));
    lottoPicturePaint.then(time => report('picture', time));
    new MutationObserver((records, observer) => {
        if (!document.querySelector('#LottoOrvel [data-name=Drawall]')) return;
        report('button', performance.now());
        observer.disconnect();
    }).observe(document, {subtree: true, childList: true});
    addEventListener('pointerdown', event => {
        if (event.target.closest && event.target.closest('[data-name=Drawall]')) report('pressed', performance.now());
    }, true);
    const watchBoxes = () => {
        const boxes = [1, 2, 3, 4, 5, 6].map(n => document.querySelector(`#LottoOrvel [data-name=Text${n}]`));
        if (boxes.every(box => box && /[0-9]/.test(box.value))) report('drawn', performance.now());
        else requestAnimationFrame(watchBoxes);
    };
    requestAnimationFrame(watchBoxes);
}"""

BUSY = """(() => {
    const start = performance.now();
    let sum = 0;
    for (let i = 0; i < 5e6; ++i) sum += i % 7;
    return performance.now() - start;
})()"""


async def evaluate(page, expression):
    return (await page.call("Runtime.evaluate", expression=expression, returnByValue=True))["result"]["value"]


async def phone_load(browser, address, centre, wanted):
    """One first visit under the phone's conditions, pressing "Draw ALL" at centre every
    PRESS_EVERY from the moment it is on the page until the page has reported every time in
    wanted. Returns the page's times and how much slower its processor was."""
    times = {}

    def on_binding(name, payload):
        times.update(json.loads(payload))

    async with devtools.page(browser.devtools_address(), on_binding) as page:
        # Without them a new document would get neither the script nor the binding.
        await page.call("Page.enable")
        await page.call("Runtime.enable")
        await page.call("Runtime.addBinding", name="benchReport")
        await page.call("Page.addScriptToEvaluateOnNewDocument", source=MEASURE_FIRST_PAINT + MEASURE_PRESSES)
        await page.call("Network.emulateNetworkConditions", **SLOW_NETWORK)
        await page.call("Emulation.setCPUThrottlingRate", rate=SLOW_PROCESSOR)
        await page.send("Page.navigate", url=address)
        deadline = asyncio.get_running_loop().time() + 60
        while not wanted <= times.keys():
            if asyncio.get_running_loop().time() > deadline:
                raise RuntimeError(f"{address}: no {', '.join(sorted(wanted - times.keys()))} within 60 s")
            # Not waiting for the answers, which come only once the page has handled each event.
            if "button" in times:
                for kind, buttons in (("mousePressed", 1), ("mouseReleased", 0)):
                    await page.send("Input.dispatchMouseEvent", type=kind, x=centre[0], y=centre[1],
                                    button="left", buttons=buttons, clickCount=1)
            await asyncio.sleep(PRESS_EVERY)
        if await evaluate(page, "performance.getEntriesByType('navigation')[0].responseEnd") < SLOW_NETWORK["latency"]:
            raise RuntimeError(f"{address}: the page came quicker than the slow network allows")
        # The quickest of three, as other work on this machine only ever slows a run.
        slow = min([await evaluate(page, BUSY) for _ in range(3)])
        await page.call("Emulation.setCPUThrottlingRate", rate=1)
        fast = min([await evaluate(page, BUSY) for _ in range(3)])
    return times, slow / fast


def draw_all_centre(browser, address):
    first_paint(browser, address)
    return browser.evaluate("""(box => [box.x + box.width / 2, box.y + box.height / 2])(
        document.querySelector('#LottoOrvel [data-name=Drawall]').getBoundingClientRect())""")


def phone(pages, rounds):
    """Each page's first visits under the phone's conditions, interleaved, a new profile each."""
    with new_browser() as browser:
        centres = [draw_all_centre(browser, address) for address in pages.values()]
    if any(centre != centres[0] for centre in centres):
        raise RuntimeError(f"Draw ALL is not at the same place on every page: {centres}")
    wanted = {name: {"button", "firstPaint", "picture"} | ({"drawn"} if name == "ours" else set()) for name in pages}
    times = {name: [] for name in pages}
    slowdowns = []
    for round in range(rounds):
        for name, address in interleaved(pages, round):
            with open_browser("chromium", 800, 700) as browser:
                time.sleep(1)  # the new browser's own start-up work done before the page's
                load_times, slowdown = asyncio.run(phone_load(browser, address, centres[0], wanted[name]))
            times[name].append(load_times)
            slowdowns.append(slowdown)
    if statistics.median(slowdowns) < SLOW_PROCESSOR / 2:
        raise RuntimeError(f"the phone's processor was not slowed: {slowdowns}")
    return times, slowdowns


def brotli_size(path):
    return len(subprocess.run(["brotli", "-c", "-q", "11", path], check=True, capture_output=True).stdout)


def main(site, bare, rounds, phone_rounds):
    rounds, phone_rounds = int(rounds), int(phone_rounds)
    with tempfile.TemporaryDirectory(prefix="lotto-bench-") as root:
        shutil.copytree(site, f"{root}/site")
        shutil.copytree(bare, f"{root}/site", dirs_exist_ok=True)
        # The site again, in a browser without service workers (NO_WORKER).
        shutil.copytree(site, f"{root}/no-worker")
        script_free_copy(site, f"{root}/script-free")
        sizes = {name: brotli_size(f"{site}/{name}") for name in FIRST_PAINT_FILES}
        with serving(root) as address:
            pages = {"ours": address + "site/", "bare": address + "site/bare.html"}
            print(f"Cold first paint: {rounds} runs of each page, interleaved, a new profile each", file=sys.stderr)
            others = {"script_free": address + "script-free/", "no_worker": address + "no-worker/"}
            cold_times = cold({**pages, **others}, rounds)
            print(f"Warm first paint: {rounds} runs of each page, interleaved, one profile", file=sys.stderr)
            warm_times, controlled, clicks_ours, clicks_bare = warm({**pages, **others}, rounds)
            print(f"A slow phone's first visit: {phone_rounds} runs of each page, interleaved, a new profile each",
                  file=sys.stderr)
            phone_times, slowdowns = phone({**pages, "script_free": others["script_free"]}, phone_rounds)

    def row(what, ours, bare):
        ratio = ours / bare
        print(f"{what:<58} {ours:9.2f} {bare:9.2f} {ratio:6.2f}")
        return ratio

    print(f"{'':<58} {'ours':>9} {'bare':>9} {'ratio':>6}")
    ratios = [
        row(f"first paint, cold, median ms ({rounds} runs)", statistics.median(cold_times["ours"]),
            statistics.median(cold_times["bare"])),
        row(f"first paint, warm, median ms ({rounds} runs)", statistics.median(warm_times["ours"]),
            statistics.median(warm_times["bare"])),
        row("first paint, cold, beside the page without its script, ms", statistics.median(cold_times["ours"]),
            statistics.median(cold_times["script_free"])),
        row("first paint, warm, beside the page without its script, ms", statistics.median(warm_times["ours"]),
            statistics.median(warm_times["script_free"])),
    ]
    row(f"  cold, first quartile ms", statistics.quantiles(cold_times["ours"])[0],
        statistics.quantiles(cold_times["bare"])[0])
    row(f"  warm, first quartile ms", statistics.quantiles(warm_times["ours"])[0],
        statistics.quantiles(warm_times["bare"])[0])
    row(f"first paint, cold, with service workers / without, ms", statistics.median(cold_times["ours"]),
        statistics.median(cold_times["no_worker"]))
    row(f"first paint, warm, with service workers / without, ms", statistics.median(warm_times["ours"]),
        statistics.median(warm_times["no_worker"]))
    row("Draw ALL click / six value assignments, median us", clicks_ours, clicks_bare)

    def phone_times_of(page, what):
        return [load[what] for load in phone_times[page] if what in load]

    def spans(what, ours, bare):
        print(f"{what:<58} {min(ours):4.0f}-{max(ours):<4.0f} {min(bare):4.0f}-{max(bare):<4.0f}")

    ratios.append(row(f"phone, first paint, median ms ({phone_rounds} runs)",
                      statistics.median(phone_times_of("ours", "firstPaint")),
                      statistics.median(phone_times_of("bare", "firstPaint"))))
    ratios.append(row("phone, first paint, beside the page without its script, ms",
                      statistics.median(phone_times_of("ours", "firstPaint")),
                      statistics.median(phone_times_of("script_free", "firstPaint"))))
    row("  the picture painted, median ms", statistics.median(phone_times_of("ours", "picture")),
        statistics.median(phone_times_of("bare", "picture")))
    press_ratio = row("phone, Draw ALL took effect / bare first paint, ms", statistics.median(phone_times_of("ours", "drawn")),
                      statistics.median(phone_times_of("bare", "firstPaint")))
    spans("  first paint, lowest-highest ms", phone_times_of("ours", "firstPaint"), phone_times_of("bare", "firstPaint"))
    spans("  Draw ALL took effect / first paint, lowest-highest", phone_times_of("ours", "drawn"),
          phone_times_of("bare", "firstPaint"))
    if phone_times_of("ours", "pressed") and phone_times_of("bare", "pressed"):
        row("  first press to land on Draw ALL, median ms", statistics.median(phone_times_of("ours", "pressed")),
            statistics.median(phone_times_of("bare", "pressed")))
    print(f"phone's processor slower than this one's, measured: {statistics.median(slowdowns):.1f} "
          f"({min(slowdowns):.1f}-{max(slowdowns):.1f})")
    print(f"warm loads served by their workers: {'yes' if controlled else 'no'}")
    total = sum(sizes.values())
    print(f"first paint needs, brotli: {total / 1000:.1f} KB (" +
          ", ".join(f"{name} {size / 1000:.1f}" for name, size in sizes.items()) + ")")
    missed = [what for what, failed in (
        ("a first paint within 1.10 of the bare page's (cold, warm, on the phone) and of the page's without its script",
         any(ratio > 1.10 for ratio in ratios)),
        ("Draw ALL taking effect on the phone within 1.30 of the bare page's first paint", press_ratio > 1.30),
        ("at most 100 KB for the first paint", total > 100_000),
        ("warm loads served by their workers", not controlled)) if failed]
    if missed:
        print("missed: " + "; ".join(missed), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
