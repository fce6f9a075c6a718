#!/usr/bin/python3
"""Serves a site folder on 127.0.0.1 only, as a static host would: serve.py FOLDER [PORT].
Prints the address to open once it listens (PORT 0 or none: a free port). The module is served as
application/wasm, which the browser needs to compile it while it downloads."""
import functools
import http.server
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    # Connections kept open between requests, as a static host keeps them, and a file's bytes
    # sent after its headers at once, not held back until the headers are acknowledged.
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
        ".woff2": "font/woff2",
    }

    def log_message(self, format, *args):
        pass

    def handle_one_request(self):
        # A browser that goes away in the middle of a file is nothing to report.
        try:
            super().handle_one_request()
        except (BrokenPipeError, ConnectionResetError):
            self.close_connection = True


def main(folder, port="0"):
    handler = functools.partial(SiteHandler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", int(port)), handler) as server:
        print(f"http://127.0.0.1:{server.server_port}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main(*sys.argv[1:])
