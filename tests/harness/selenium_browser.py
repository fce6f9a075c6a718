"""What Chromium and WebKit share of the Browser interface (browsers.py): both are driven by
Selenium, through chromedriver and WebKitWebDriver, with input as WebDriver actions (real pointer
and key events)."""
import json

from selenium.webdriver.common.action_chains import ActionChains

from browsers import POINT_ON, Browser


class SeleniumBrowser(Browser):
    def __init__(self, driver):
        super().__init__()
        self.driver = driver
        driver.set_script_timeout(60)
        self._window = driver.current_window_handle

    def navigate(self, url):
        self.driver.get(url)

    def reload(self):
        self.driver.refresh()

    def evaluate(self, expression):
        # WebDriver awaits a promise that the script returns.
        value = self.driver.execute_script(f"return Promise.resolve().then(() => ({expression})).then(JSON.stringify)")
        return None if value is None else json.loads(value)

    def locate(self, css):
        element, found = self.driver.execute_script(
            f"const element = document.querySelector(`{css}`); return [element, JSON.stringify({POINT_ON}(element))]")
        found = json.loads(found)
        if found:
            found["element"] = element
        return found

    def pointer_at(self, kind, target):
        # To the element, whose in-view middle the driver takes in the coordinates of the window
        # the page is in, a frame's too.
        ActionChains(self.driver, duration=0).move_to_element(target["element"]).click().perform()

    def press(self, *keys):
        chain = ActionChains(self.driver, duration=0)
        for key in keys:
            if isinstance(key, tuple):
                modifier, key = key
                chain.key_down(modifier).send_keys(key).key_up(modifier)
            else:
                chain.send_keys(key)
        chain.perform()

    def window(self):
        return self._window

    def windows(self):
        return self.driver.window_handles

    def switch_to(self, window):
        self.driver.switch_to.window(window)
        self._window = window
