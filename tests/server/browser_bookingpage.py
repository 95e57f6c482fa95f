#!/usr/bin/python3
"""The guests' booking page in a real browser: Chromium headless, driven through Selenium, at a
phone's width. A guest books a stay on the demo facility's page, reads the code on the answer
page; the SMS in the spool carries the same code and a link to the same page; the desk then
finds the booking through "booking/search" and checks the guest in through the API.

Runs without a display and without a network (everything on loopback).
Usage: browser_bookingpage.py TESMOR_SERVER [--screenshots FOLDER]
With --screenshots it also saves the page at phone and desktop widths, light and dark."""

import json
import os
import re
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.parse
import urllib.request
from datetime import date, datetime, timedelta
from zoneinfo import ZoneInfo

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

OWNER_PHONE = "255754100200"
OWNER_PASSWORD = "Browser-Test-2026"
GUEST_PHONE_TYPED = "0712 345 678"
GUEST_PHONE = "255712345678"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def api(base, path, form, token=None, refused_ok=False):
    request = urllib.request.Request(
        base + "/app/facility/api/v1/" + path,
        data=urllib.parse.urlencode(form).encode(),
        headers={"Content-Type": "application/x-www-form-urlencoded"},
    )
    if token:
        request.add_header("Authorization", "Bearer " + token)
    try:
        with urllib.request.urlopen(request, timeout=30) as answer:
            envelope = json.load(answer)
    except urllib.error.HTTPError as error:
        envelope = json.load(error)
    if refused_ok and envelope["status"] != "success":
        return envelope
    assert envelope["status"] == "success", envelope
    return envelope["data"]


def browser(folder, width, height):
    options = webdriver.ChromeOptions()
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--no-first-run", "--disable-background-networking", "--disable-sync",
                     "--disable-component-update", "--disable-default-apps", "--lang=en-US",
                     "--hide-scrollbars", f"--window-size={width},{height}",
                     f"--user-data-dir={folder}"):
        options.add_argument(argument)
    options.binary_location = "/usr/bin/chromium"
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def set_scheme(driver, scheme):
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                           {"features": [{"name": "prefers-color-scheme", "value": scheme}]})


def emulate(driver, width, height):
    # Chromium keeps a window at least 500 pixels wide; the page is given the phone's viewport.
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1,
                            "mobile": width < 500})


def screenshot(driver, path, width, height):
    # The whole page, not only the window: as tall as its content.
    driver.execute_script("window.scrollTo(0, 0)")
    full = driver.execute_script("return document.documentElement.scrollHeight")
    emulate(driver, width, min(max(full, height), 2400))
    driver.save_screenshot(path)
    emulate(driver, width, height)


def main():
    server_binary = sys.argv[1]
    shots = sys.argv[sys.argv.index("--screenshots") + 1] if "--screenshots" in sys.argv else None
    work = tempfile.mkdtemp(prefix="tesmor-browser-")
    port = free_port()
    base = f"http://127.0.0.1:{port}"
    config = os.path.join(work, "server.ini")
    with open(config, "w") as ini:
        ini.write(f"""[server]
listen = 127.0.0.1:{port}
database = sqlite:data/tesmor.sqlite
images = images
[sms]
gateway = spool
spool_dir = sms
[demo]
owner_phone = {OWNER_PHONE}
owner_password = {OWNER_PASSWORD}
[security]
password_hashing = test-only-minimal
[online]
share_of_rooms = 100
""")
    os.chmod(config, 0o600)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.run([server_binary, "--config", config, "seed-demo"], check=True, env=env,
                   stdout=subprocess.DEVNULL)
    server = subprocess.Popen([server_binary, "--config", config, "serve"], env=env,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    driver = None
    try:
        assert "listening" in server.stdout.readline().lower()
        driver = browser(os.path.join(work, "chromium"), 390, 844)
        driver.set_page_load_timeout(30)
        emulate(driver, 390, 844)

        # The facility's page, at a phone's width.
        driver.get(base + "/book/1")
        assert "Kilima View Lodge" in driver.find_element(By.TAG_NAME, "h1").text
        if shots:
            for scheme in ("light", "dark"):
                set_scheme(driver, scheme)
                screenshot(driver, os.path.join(shots, f"booking-page-phone-{scheme}.png"), 390, 844)
            set_scheme(driver, "light")

        # Tonight and tomorrow night, picked in the calendar inputs.
        today = datetime.now(ZoneInfo("Africa/Dar_es_Salaam")).date()
        for name, day in (("arrival", today), ("departure", today + timedelta(days=2))):
            field = driver.find_element(By.NAME, name)
            driver.execute_script("arguments[0].value = arguments[1]", field, day.isoformat())
        driver.find_element(By.CSS_SELECTOR, "form.dates button").click()

        # The rooms free for the stay; the first free one is chosen already.
        chosen = driver.find_element(By.CSS_SELECTOR, "input[name=rate]:checked")
        assert chosen.is_enabled()
        driver.find_element(By.NAME, "name").send_keys("Neema Mushi")
        driver.find_element(By.NAME, "phone").send_keys(GUEST_PHONE_TYPED)
        driver.find_element(By.NAME, "from").send_keys("Arusha")
        if shots:
            screenshot(driver, os.path.join(shots, "booking-offers-phone-light.png"), 390, 844)
        driver.find_element(By.CSS_SELECTOR, "form.book button[type=submit]").click()

        # The answer page: the code, large, and its QR code.
        codes = driver.find_elements(By.ID, "booking-code")
        assert codes, "no answer page: " + driver.find_element(By.TAG_NAME, "main").text[:400]
        code = codes[0].text.strip()
        assert re.fullmatch(r"[A-Z0-9]{5}", code), code
        assert driver.find_element(By.CSS_SELECTOR, "svg.qr").is_displayed()
        answer_address = driver.current_url
        if shots:
            for scheme in ("light", "dark"):
                set_scheme(driver, scheme)
                screenshot(driver, os.path.join(shots, f"booking-answer-phone-{scheme}.png"), 390, 844)
            set_scheme(driver, "light")

        # The SMS: the same code and the link to the same page.
        spool = os.path.join(work, "sms")
        texts = [open(os.path.join(spool, f)).read() for f in sorted(os.listdir(spool))]
        sms = [t for t in texts if t.startswith("To: " + GUEST_PHONE + "\n")]
        assert sms and code in sms[-1], texts
        link = re.search(r"(http://\S+/book/1/b/[A-Za-z0-9_-]{43})", sms[-1]).group(1)
        assert answer_address.startswith(link), (answer_address, link)
        driver.get(link)
        assert driver.find_element(By.ID, "booking-code").text.strip() == code

        if shots:
            emulate(driver, 1280, 900)
            for scheme in ("light", "dark"):
                set_scheme(driver, scheme)
                driver.get(base + "/book/1")
                screenshot(driver, os.path.join(shots, f"booking-page-desktop-{scheme}.png"), 1280, 900)

        # The desk finds the booking by its code and checks the guest in.
        owner = api(base, "authentication/login",
                    {"phoneNumber": OWNER_PHONE, "password": OWNER_PASSWORD})
        found = api(base, "booking/search",
                    {"search": code, "facility_id": str(owner.get("facility_id") or owner["facility"]["id"]),
                     "employee_id": str(owner["id"])}, owner["token"])
        assert found["identity"] == code and found["status"] == "held", found
        assert found["employee"] is None, found
        desk = {"facility_id": str(owner.get("facility_id") or owner["facility"]["id"]),
                "employee_id": str(owner["id"])}
        check_in = {"employee_id": str(owner["id"]), "booking_id": str(found["id"])}
        checked = api(base, "booking/checked", check_in, owner["token"], refused_ok=True)
        # A guest of the demo's day may still be in that room past the check-out time: the desk
        # checks that guest out first, as it would.
        leaving = re.search(r"still has a guest checked in \(booking (\w+)\)",
                            checked.get("message") or "")
        if leaving:
            other = api(base, "booking/search", dict(desk, search=leaving.group(1)),
                        owner["token"])
            api(base, "booking/checkout",
                {"booking_id": str(other["id"]), "employee_id": str(owner["id"])}, owner["token"])
            checked = api(base, "booking/checked", check_in, owner["token"])
        assert checked["status"] == "checked-in", checked
        print(f"booked {code} in the browser, found it by its code and checked the guest in")
    finally:
        if driver:
            driver.quit()
        server.terminate()
        server.wait(timeout=30)


if __name__ == "__main__":
    main()
