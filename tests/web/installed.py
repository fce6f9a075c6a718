"""What the tests of the installed app share: a copy of the site served from a folder that the test
may change or stop serving, and waits on the site's worker."""
import contextlib
import os
import shutil
import subprocess
import tempfile

from site_server import serving


@contextlib.contextmanager
def deployed(site, under=""):
    """Yields (folder, address, stop): a copy of `site` in a folder of its own, served from
    `under` below the host's root; stop() stops the server."""
    with tempfile.TemporaryDirectory(prefix="lotto-host-") as root:
        folder = f"{root}/{under}site"
        shutil.copytree(site, folder)
        server = serving(root)
        address = server.__enter__() + f"{under}site/"
        stopped = []

        def stop():
            if not stopped:
                stopped.append(True)
                server.__exit__(None, None, None)
        try:
            yield folder, address, stop
        finally:
            stop()


# Kept from before the page's own scripts run: whether the page's registration of its worker, and
# the look for a new version that goes with it, are done.
WATCH_REGISTRATION = """{
    const register = navigator.serviceWorker.register.bind(navigator.serviceWorker);
    navigator.serviceWorker.register = async (...parts) => {
        const registration = await register(...parts);
        const update = registration.update.bind(registration);
        registration.update = () => update().finally(() => { window.lottoLookedForUpdate = true; });
        return registration;
    };
}"""


def settle(browser):
    """Until the page has looked for a new version and any it found has either taken over or
    failed; returns the cache names then. Fails after 20 seconds, saying how the worker stands."""
    settled = browser.evaluate("""new Promise(done => {
        const until = performance.now() + 20000;
        const check = async () => {
            const registration = await navigator.serviceWorker.getRegistration();
            const names = await caches.keys();
            const settled = window.lottoLookedForUpdate && registration.active && !registration.installing
                && !registration.waiting && names.length === 1;
            if (settled) done(names);
            else if (performance.now() > until) done({looked: !!window.lottoLookedForUpdate, names,
                installing: registration.installing?.state, waiting: registration.waiting?.state,
                active: registration.active?.state});
            else setTimeout(check, 50);
        };
        check();
    })""")
    if not isinstance(settled, list):
        raise AssertionError(f"the site's worker did not settle: {settled}")
    return settled


def wait_for_worker(browser):
    """Until the site's worker is active and holds its files; returns its cache names."""
    return browser.evaluate("navigator.serviceWorker.ready.then(() => caches.keys())")


def offline(browser, off=True):
    """Chromium's network cut off, or back."""
    browser.devtools("Network.enable")
    browser.devtools("Network.emulateNetworkConditions", offline=off, latency=0, downloadThroughput=-1,
                     uploadThroughput=-1)


def rebuild_worker(source_dir, folder):
    """The site's worker made again for what `folder` holds now, as the build makes it."""
    subprocess.run(["cmake", f"-DSITE={folder}", f"-DVERSION={os.environ['LOTTO_VERSION']}",
                    f"-DTEMPLATE={source_dir}/frontends/web/sw.js.in", "-P",
                    f"{source_dir}/frontends/web/make_worker.cmake"], check=True)
