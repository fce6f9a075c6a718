#!/usr/bin/python3
"""The page's own Content-Security-Policy in headless Chromium: declared by the page, strict, in
force, and never broken by the page itself; every request to the page's own origin; nothing stored,
and nothing left in the page's global scope."""
import base64
import hashlib
import json
import unittest
from urllib.parse import urlsplit

from browsers import BrowserTest

# And style-src: the page's own style alone, by its digest.
POLICY = {
    "default-src": ["'none'"],
    "script-src": ["'self'", "'wasm-unsafe-eval'"],
    "img-src": ["'self'"],
    "font-src": ["data:"],
    "connect-src": ["'self'"],
    "manifest-src": ["'self'"],
    "worker-src": ["'self'"],
    "base-uri": ["'none'"],
    "form-action": ["'none'"],
}

# Kept from before the page's own scripts run, where the policy does not reach.
RECORD_VIOLATIONS = """
    window.lottoViolations = [];
    document.addEventListener('securitypolicyviolation',
        event => lottoViolations.push(`${event.violatedDirective} ${event.blockedURI}`));"""


class Policy(BrowserTest):
    browser_name = "chromium"

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.browser.run_before_each_document(RECORD_VIOLATIONS)

    def use_every_window(self):
        for button, form in (("Drawall", "LottoOrvel"), ("Cmd6", "LottoOrvel"), ("Clearall", "LottoOrvel"),
                             ("HELP", "LottoOrvel"), ("Back", "Help1"), ("End", "LottoOrvel")):
            self.browser.click(button, form)

    def test_the_page_declares_a_strict_policy(self):
        declared = self.browser.evaluate("document.querySelector('meta[http-equiv=Content-Security-Policy]').content")
        directives = {name: values for name, *values in (part.split() for part in declared.split(";"))}
        [style] = self.browser.evaluate("[...document.querySelectorAll('style')].map(style => style.textContent)")
        digest = base64.b64encode(hashlib.sha256(style.encode("utf-8")).digest()).decode("ascii")
        self.assertEqual(directives, {**POLICY, "style-src": [f"'sha256-{digest}'"]})

    def test_nothing_the_page_does_breaks_the_policy(self):
        self.use_every_window()
        self.assertEqual(self.browser.evaluate("lottoViolations"), [])
        logged = [entry["message"] for entry in self.browser.log("browser")]
        self.assertEqual([message for message in logged if "Content Security Policy" in message], [])

    def test_the_policy_is_in_force(self):
        ran = self.browser.evaluate("""(() => {
            const script = document.createElement('script');
            script.textContent = 'window.inlineRan = true';
            const style = document.createElement('style');
            style.textContent = 'body { --inline-style: applied; }';
            document.head.append(script, style);
            return [window.inlineRan === true, getComputedStyle(document.body).getPropertyValue('--inline-style')];
        })()""")
        self.assertEqual(ran, [False, ""])
        violations = self.browser.evaluate("lottoViolations.map(violation => violation.split(' ')[0])")
        self.assertEqual(sorted(violations), ["script-src-elem", "style-src-elem"])

    def test_every_request_goes_to_the_pages_own_origin_and_nothing_is_stored(self):
        self.browser.log("performance")
        self.load()
        self.use_every_window()
        requests = [json.loads(entry["message"])["message"] for entry in self.browser.log("performance")]
        # The faces' data: URLs are read from the page itself; they go nowhere.
        sent = [(event["params"]["request"]["method"], event["params"]["request"]["url"])
                for event in requests if event["method"] == "Network.requestWillBeSent"
                and urlsplit(event["params"]["request"]["url"]).scheme != "data"]
        origin = urlsplit(self.address).netloc
        self.assertTrue(sent)
        self.assertEqual([(method, url) for method, url in sent if method != "GET" or urlsplit(url).netloc != origin], [])
        stored = self.browser.evaluate("""indexedDB.databases().then(databases =>
            [localStorage.length, sessionStorage.length, document.cookie, databases.length])""")
        self.assertEqual(stored, [0, 0, "", 0])

    def test_the_page_leaves_nothing_in_its_global_scope(self):
        # Against a page of the site without a script, driven alike: Selenium leaves names of its own.
        names = "Object.getOwnPropertyNames(window)"
        self.use_every_window()
        used = set(self.browser.evaluate(names))
        self.browser.navigate(self.address + "fonts/comic-neue-licence.txt")
        self.browser.click_on("body")
        blank = set(self.browser.evaluate(names))
        self.assertEqual(used - blank - {"lottoViolations"}, set())

if __name__ == "__main__":
    unittest.main()
