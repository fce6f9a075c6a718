"""What Chromium and WebKit share of the Browser interface: both are driven by Selenium, through
chromedriver and WebKitWebDriver, with input as WebDriver actions (real pointer and key events)."""
import json

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

from browsers import BOXES, MAIN_WINDOW_SHOWN, Browser, selector


def control(driver, name, form="LottoOrvel"):
    return driver.find_element(By.CSS_SELECTOR, selector(name, form))


def click(driver, name, form="LottoOrvel"):
    """A real pointer click in the middle of the control."""
    click_element(driver, control(driver, name, form))


def click_element(driver, element):
    ActionChains(driver, duration=0).move_to_element(element).click().perform()


def press(driver, *keys):
    """Real key presses, to whatever has the focus; a tuple is a chord: (Keys.SHIFT, Keys.TAB)."""
    chain = ActionChains(driver, duration=0)
    for key in keys:
        if isinstance(key, tuple):
            modifier, key = key
            chain.key_down(modifier).send_keys(key).key_up(modifier)
        else:
            chain.send_keys(key)
    chain.perform()


def boxes(driver):
    """What the six number boxes show."""
    return driver.execute_script(f"return {BOXES}")


def wait_for_main_window(driver):
    """Until the module has shown the main window."""
    driver.execute_async_script(f"""
        const done = arguments[arguments.length - 1];
        const check = () => {MAIN_WINDOW_SHOWN} ? done() : setTimeout(check, 5);
        check();""")


class SeleniumBrowser(Browser):
    def __init__(self, driver):
        self.driver = driver
        driver.set_script_timeout(60)

    def navigate(self, url):
        self.driver.get(url)

    def evaluate(self, expression):
        # WebDriver awaits a promise that the script returns.
        value = self.driver.execute_script(f"return Promise.resolve().then(() => ({expression})).then(JSON.stringify)")
        return None if value is None else json.loads(value)

    def click_on(self, css):
        click_element(self.driver, self.driver.find_element(By.CSS_SELECTOR, css))

    def press(self, *keys):
        press(self.driver, *keys)

    def windows(self):
        return self.driver.window_handles

    def switch_to(self, window):
        self.driver.switch_to.window(window)
