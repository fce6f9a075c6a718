#!/usr/bin/python3
"""Serves a site folder on 127.0.0.1 only, as a static host would: serve.py FOLDER [PORT].
Prints the address to open once it listens (PORT 0 or none: a free port). The module is served as
application/wasm, which the browser needs to compile it while it downloads, and every file but the
pictures and faces, which are compressed already, is sent compressed to a browser that takes gzip."""
import email.utils
import functools
import gzip
import http.server
import os
import sys
import urllib.parse


@functools.lru_cache(maxsize=64)
def compressed(path, modified):
    """The file gzipped, once for each time it is written, as a host keeps it."""
    with open(path, "rb") as file:
        return gzip.compress(file.read(), 9, mtime=0)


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

    compressed_kinds = (".html", ".css", ".js", ".wasm", ".svg", ".webmanifest", ".txt")

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        self.send_compressed(True) or super().do_GET()

    def do_HEAD(self):
        self.send_compressed(False) or super().do_HEAD()

    def send_compressed(self, with_body):
        """Sends the file asked for gzipped, where it is of a kind worth it and the browser takes
        gzip; False otherwise, for the plain handler to answer."""
        path = self.translate_path(self.path)
        # A folder's address ("/") is its index.html, compressed as that page is at its own.
        if urllib.parse.urlsplit(self.path).path.endswith("/"):
            path = os.path.join(path, "index.html")
        if (not path.endswith(self.compressed_kinds) or not os.path.isfile(path) or
                "gzip" not in self.headers.get("Accept-Encoding", "")):
            return False
        body = compressed(path, os.path.getmtime(path))
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Last-Modified", email.utils.formatdate(os.path.getmtime(path), usegmt=True))
        self.end_headers()
        if with_body:
            self.wfile.write(body)
        return True

    def handle_one_request(self):
        # A browser that goes away in the middle of a file is nothing to report.
        try:
            super().handle_one_request()
        except (BrokenPipeError, ConnectionResetError):
            self.close_connection = True


def main(folder, port="0", handler_class=SiteHandler):
    handler = functools.partial(handler_class, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", int(port)), handler) as server:
        print(f"http://127.0.0.1:{server.server_port}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main(*sys.argv[1:])
