"""The site served for a test, a benchmark or a screenshot script: the site's own server
(frontends/web/serve.py), or a test's own variant of it, on 127.0.0.1 on a port it chooses, in a
process of its own that is stopped by its PID."""
import contextlib
import os
import signal
import subprocess
import sys

SITE_SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "frontends", "web", "serve.py")


@contextlib.contextmanager
def serving(folder, server_script=SITE_SERVER):
    """Yields the address of `folder` (ends in a slash) while `server_script` serves it."""
    server = subprocess.Popen([sys.executable, server_script, folder], stdout=subprocess.PIPE, text=True)
    try:
        address = server.stdout.readline().strip()
        if not address.startswith("http://127.0.0.1:"):
            raise RuntimeError(f"the site's server did not start: {address!r}")
        yield address
    finally:
        os.kill(server.pid, signal.SIGTERM)
        server.wait(timeout=10)
        server.stdout.close()
