#!/usr/bin/python3
"""The site's own server, as a static host serves the site: the page at the site's address and at
its own, and its script, compressed for a browser that takes gzip; the faces, compressed already,
as they are."""
import gzip
import os
import unittest
import urllib.request

from site_server import serving

SITE = os.environ["LOTTO_SITE"]


class Server(unittest.TestCase):
    def test_each_file_comes_as_a_static_host_sends_it(self):
        with serving(SITE) as address:
            for path, file, encoding in (("", "index.html", "gzip"), ("index.html", "index.html", "gzip"),
                                         ("lotto.js", "lotto.js", "gzip"),
                                         ("icons/lotto-192.png", "icons/lotto-192.png", None)):
                with self.subTest(path=path):
                    request = urllib.request.Request(address + path, headers={"Accept-Encoding": "gzip"})
                    with urllib.request.urlopen(request) as response:
                        body = response.read()
                        self.assertEqual(response.headers["Content-Encoding"], encoding)
                    with open(os.path.join(SITE, file), "rb") as served:
                        self.assertEqual(gzip.decompress(body) if encoding else body, served.read())


if __name__ == "__main__":
    unittest.main()
