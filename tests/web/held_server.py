#!/usr/bin/python3
"""The site's own server (frontends/web/serve.py), except that it holds the module back until it
is asked for /release-the-module: held_server.py FOLDER. For a test of what happens on the page
before the module runs."""
import os
import sys
import threading

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "frontends", "web"))
import serve  # noqa: E402

released = threading.Event()


class HeldHandler(serve.SiteHandler):
    def do_GET(self):
        if self.path == "/release-the-module":
            released.set()
            self.send_response(204)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if self.path.split("?")[0] == "/lotto.wasm":
            released.wait(60)
        super().do_GET()


if __name__ == "__main__":
    serve.main(sys.argv[1], handler_class=HeldHandler)
