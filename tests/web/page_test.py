#!/usr/bin/python3
"""The web page in Debian's Chromium, driven from the keyboard as a person drives the window.

The assembled folder (packaging/web-folder.sh) is served on a free localhost port; headless
Chromium, through chromedriver, types values, presses Alt+letters, Tab and the letters alone,
moves through the unit lists with the arrow keys, reads the answer and error boxes and closes
them, opens Help and About, reloads and finds the selections restored, and finally loads the page
again with the server stopped, from its service worker. The answer lines are held to the window
program's typed lines (tests/app/typed_answers.tsv) in a point locale (en-US), and to the native
orvanta-convert's lines with a comma and a point as separators in a comma locale (de-DE).

Usage: page_test.py PAGE_FOLDER ORVANTA_CONVERT TYPED_ANSWERS HELP_SOURCE
  HELP_SOURCE is dialogs/src/orvanta_help.cpp, whose lines the Help window must show.
  ORVANTA_SHOTS=DIR saves the page at the window's size as DIR/page-<lang>.png.
Exits 77 (skipped) when chromium, chromedriver or python3-selenium is missing.
"""

import functools
import http.server
import os
import re
import shutil
import subprocess
import sys
import threading
import urllib.parse

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    print("SKIP: python3-selenium is not installed")
    sys.exit(77)

CHROMIUM = shutil.which("chromium")
CHROMEDRIVER = shutil.which("chromedriver")
if not CHROMIUM or not CHROMEDRIVER:
    print("SKIP: chromium or chromium-driver is not installed")
    sys.exit(77)

folder, native, typed_answers, help_source = sys.argv[1:5]
shots = os.environ.get("ORVANTA_SHOTS")

ENTRY_MESSAGE = "You must first enter a value to convert\nbefore selecting the button."
STEMS = ["Weights", "LinearMeasure", "LiquidVolume", "AreaMeasure", "DryVolume", "CubicMeasure"]
CATEGORY_STEMS = dict(zip(["Weights", "Linear Measure", "Liquid Volume", "Area Measure",
                           "Dry Volume", "Cubic Measure"], STEMS))
CONVERT_KEYS = dict(zip(STEMS, "WLQRDU"))

failures = []


def check(condition, what, *details):
    if not condition:
        failures.append(what)
        print("FAIL", what, *details, sep="\n  ")


# The server, in a thread of its own; it notes each path asked for. It is Python's own static
# server, as the README's `python3 -m http.server` runs it, with the types it gives.
class Server:
    def __init__(self, root):
        self.paths = []
        paths = self.paths

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                paths.append(urllib.parse.urlsplit(self.path).path)

        self.httpd = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Handler, directory=root))
        self.url = f"http://127.0.0.1:{self.httpd.server_port}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()
        self.thread.join()


def browser(lang):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    # Chromium runs as root here, where its sandbox cannot start: --no-sandbox.
    for argument in ["--headless=new", "--no-sandbox", "--disable-gpu", f"--lang={lang}",
                     "--hide-scrollbars", "--no-first-run", "--disable-extensions",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-default-apps", f"--accept-lang={lang}"]:
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    # Headless Chromium keeps Intl's default locale on en-US whatever --lang says (it sets the
    # languages only); DevTools sets the locale the pages format numbers in, as a desktop
    # Chromium started with --lang has it.
    driver.execute_cdp_cmd("Emulation.setLocaleOverride", {"locale": lang})
    # The page's viewport is the window's client area.
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 571, "height": 402, "deviceScaleFactor": 1, "mobile": False})
    return driver


class Page:
    """One browser on the page, with what a person does in it."""

    def __init__(self, driver, url):
        self.driver = driver
        self.url = url
        self.wait = WebDriverWait(driver, 30)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def load(self, url=None):
        self.driver.get(url or self.url)
        self.wait_usable()

    def reload(self):
        self.driver.refresh()
        self.wait_usable()

    def wait_usable(self):
        self.wait.until(lambda d: d.execute_script(
            "return performance.getEntriesByName('usable').length > 0"))

    def focused(self):
        return self.js("return document.activeElement.id")

    def focus(self, control):
        self.js("document.getElementById(arguments[0]).focus()", control)

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def alt(self, letter):
        ActionChains(self.driver).key_down(Keys.ALT).send_keys(letter).key_up(Keys.ALT).perform()

    def ctrl(self, letter):
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(letter) \
            .key_up(Keys.CONTROL).perform()

    def value(self, control):
        return self.js("return document.getElementById(arguments[0]).value", control)

    def index(self, control):
        return self.js("return document.getElementById(arguments[0]).selectedIndex", control)

    def bells(self):
        return int(self.js("return document.getElementById('frmOrvantaMain').dataset.bells || 0"))

    def open_dialog(self):
        """The id, role and text of the dialog open, or None."""
        return self.js("""
            const open = document.querySelector('dialog[open]');
            if (!open) return null;
            const text = open.querySelector('.text');
            return [open.id, open.getAttribute('role'), text ? text.textContent : null];""")

    def wait_dialog(self):
        self.wait.until(lambda d: self.open_dialog() is not None)
        return self.open_dialog()

    def pick(self, control, index):
        """Moves a list to the entry from the keyboard: Home, then Down arrows."""
        self.focus(control)
        self.keys(Keys.HOME, *([Keys.ARROW_DOWN] * index))

    def type_into(self, control, text):
        """Enters the field with Tab's habit, the whole text selected, and types over it."""
        self.focus(control)
        self.js("document.getElementById(arguments[0]).select()", control)
        self.keys(Keys.DELETE, text)

    def answer(self, letter):
        """Presses the access key, reads the box and closes it with Enter on its OK button."""
        before = self.focused()
        self.alt(letter)
        dialog = self.wait_dialog()
        check(self.focused() != before, f"Alt+{letter}: the box takes the focus")
        self.keys(Keys.ENTER)
        self.wait.until(lambda d: self.open_dialog() is None)
        check(self.focused() == before, f"Alt+{letter}: the focus goes back to {before}",
              f"it is on {self.focused()}")
        return dialog

    def write_store(self, values):
        """Sets stored texts as the next start will find them: after the page's own save of the
        selections, which leaving the page runs first."""
        self.js("""
            const values = arguments[0];
            addEventListener('pagehide', () => {
              for (const [name, text] of Object.entries(values)) {
                if (text === null) localStorage.removeItem(name);
                else localStorage.setItem(name, text);
              }
            });""", values)


def read_typed_answers():
    rows = []
    with open(typed_answers, encoding="utf-8") as table:
        for line in table:
            if line.startswith("#") or not line.strip():
                continue
            start, pane, source, target, value, answer = line.rstrip("\n").split("\t")
            rows.append((int(start), pane, source, target, value, answer))
    return rows


def native_line(separators, pane, source, target, value):
    decimal, group = separators
    request = ["Temperature", source, value] if pane == "Temperature" else \
        [pane, source, target, value]
    result = subprocess.run([native, f"--decimal-separator={decimal}",
                             f"--group-separator={group}", "--", *request],
                            capture_output=True, text=True, check=True)
    return result.stdout.rstrip("\n")


# The controls' places in the client area: the window's layout, x, y, width, height.
LAYOUT = [
    ("cbxWeightsFrom", 10, 47, 125, 22), ("cbxWeightsTo", 146, 47, 125, 22),
    ("edtWeights", 10, 84, 121, 22), ("btnWeights", 136, 80, 141, 29),
    ("cbxLinearMeasureFrom", 303, 47, 125, 22), ("cbxLinearMeasureTo", 435, 47, 125, 22),
    ("edtLinearMeasure", 303, 84, 121, 22), ("btnLinearMeasure", 427, 80, 139, 29),
    ("cbxLiquidVolumeFrom", 10, 165, 125, 22), ("cbxLiquidVolumeTo", 142, 165, 125, 22),
    ("edtLiquidVolume", 10, 201, 121, 22), ("btnLiquidVolume", 136, 197, 141, 29),
    ("cbxAreaMeasureFrom", 303, 165, 125, 22), ("cbxAreaMeasureTo", 435, 165, 125, 22),
    ("edtAreaMeasure", 303, 201, 121, 22), ("btnAreaMeasure", 427, 197, 139, 29),
    ("cbxDryVolumeFrom", 10, 283, 125, 22), ("cbxDryVolumeTo", 142, 283, 125, 22),
    ("edtDryVolume", 10, 320, 121, 22), ("btnDryVolume", 136, 316, 141, 29),
    ("cbxCubicMeasureFrom", 303, 283, 125, 22), ("cbxCubicMeasureTo", 435, 283, 125, 22),
    ("edtCubicMeasure", 303, 320, 121, 22), ("btnCubicMeasure", 427, 316, 139, 29),
    ("lblF2C", 0, 365, 137, 17), ("lblC2F", 0, 381, 137, 17),
    ("edtTempConv", 136, 370, 49, 22), ("btnTempConv", 188, 368, 93, 29),
    ("btnHelp", 296, 365, 89, 33), ("btnAbout", 388, 365, 89, 33), ("btnClose", 480, 365, 89, 33),
    ("Label1", 10, 12, None, None), ("Label9", 12, 70, None, None),
    ("Label16", 140, 151, None, None), ("Label24", 435, 32, None, None),
]


def check_first_start(page):
    """A first start: every list on its first unit, F2C checked, empty fields, the focus in
    cbxWeightsFrom, the controls where the window has them."""
    page.load()
    check(page.focused() == "cbxWeightsFrom", "first start: focus in cbxWeightsFrom",
          page.focused())
    indices = page.js("return [...document.querySelectorAll('select')].map(s => s.selectedIndex)")
    check(indices == [0] * 12, "first start: every list on its first unit", indices)
    check(page.js("return radF2C.checked && !radC2F.checked"), "first start: radF2C checked")
    fields = page.js("return [...document.querySelectorAll('input.value')].map(f => f.value)")
    check(fields == [""] * 7, "first start: empty value fields", fields)
    check(page.js("return document.getElementById('cbxWeightsFrom').options[0].text")
          == "Centigrams", "first start: Centigrams first in the Weights list")
    for control, x, y, width, height in LAYOUT:
        box = page.js("""
            const frame = document.getElementById('frmOrvantaMain').getBoundingClientRect();
            const r = document.getElementById(arguments[0]).getBoundingClientRect();
            return [r.left - frame.left, r.top - frame.top, r.width, r.height];""", control)
        expected = [x, y, width if width else box[2], height if height else box[3]]
        check(box == expected, f"layout: {control} at {expected[:2]} sized {expected[2:]}", box)


def check_tab_order(page):
    """Tab runs 0 to 30 as the window's tab order; of the radio pair only the checked one."""
    for checked in ["radF2C", "radC2F", "radF2C"]:
        page.js("document.getElementById(arguments[0]).click()", checked)
        page.focus("cbxWeightsFrom")
        expected = []
        for stem in STEMS:
            expected += [f"cbx{stem}From", f"cbx{stem}To", f"edt{stem}", f"btn{stem}"]
        # and round again, as in the window
        expected = expected[1:] + [checked, "edtTempConv", "btnTempConv", "btnHelp", "btnAbout",
                                   "btnClose", "cbxWeightsFrom"]
        visited = []
        for _ in expected:
            page.keys(Keys.TAB)
            visited.append(page.focused())
        check(visited == expected, f"tab order with {checked} checked", visited)
    bells = page.bells()
    check(bells == 0, "Tab in a value field moves on, it is no character", bells)


# Keystrokes in edtWeights: what is typed, the text the field then holds, the bells rung.
FILTER_CASES = [
    ("digits and the point", ["12.5"], "12.5", 0),
    ("1.2.3 can be typed", ["1.2.3"], "1.2.3", 0),
    ("letters refused", ["1a2b"], "12", 2),
    ("signs, comma, e and space", ["-+,e E"], "", 6),
    ("backspace deletes", ["123", Keys.BACKSPACE], "12", 0),
    ("Enter and Esc", ["7", Keys.ENTER, Keys.ESCAPE], "7", 2),
    ("at most 20 characters, no bell", ["1" * 25], "1" * 20, 0),
]


def check_filter(page):
    for name, keys, expected, bells in FILTER_CASES:
        page.type_into("edtWeights", "")
        before = page.bells()
        page.keys(*keys)
        text, rung = page.value("edtWeights"), page.bells() - before
        check(text == expected and rung == bells, f"filter: {name}",
              f"text {text!r}, expected {expected!r}; bells {rung}, expected {bells}")
        check(page.open_dialog() is None, f"filter: {name}: no box")
    # Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z type control characters: a bell each and no change.
    page.type_into("edtWeights", "42")
    before = page.bells()
    for letter in "cvxz":
        page.ctrl(letter)
    check(page.value("edtWeights") == "42" and page.bells() - before == 4,
          "filter: Ctrl+C, V, X and Z ring and change nothing",
          page.value("edtWeights"), page.bells() - before)
    check(page.js("return getComputedStyle(frmOrvantaMain).animationName") == "bell",
          "filter: the bell shows on the window")
    page.type_into("edtTempConv", "123456789")
    check(page.value("edtTempConv") == "1234567", "filter: edtTempConv holds 7 characters",
          page.value("edtTempConv"))
    # A paste is no keystroke: it enters unfiltered, its first line only.
    page.type_into("edtTempConv", "")
    page.js("""
        const data = new DataTransfer();
        data.setData('text/plain', '-40\\r\\nsecond line');
        edtTempConv.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data,
                                                               bubbles: true, cancelable: true}));""")
    check(page.value("edtTempConv") == "-40", "paste: the first line, unfiltered",
          page.value("edtTempConv"))


def select_direction(page, direction):
    """The radio pair from the keyboard: the arrows move within it and check as they go."""
    page.focus("radF2C" if page.js("return radF2C.checked") else "radC2F")
    want_f2c = direction == "F2C"
    if page.js("return radF2C.checked") != want_f2c:
        page.keys(Keys.ARROW_DOWN if want_f2c is False else Keys.ARROW_UP)
    both = page.js("return [radF2C.checked, radC2F.checked]")
    check(both == [want_f2c, not want_f2c], f"direction {direction}: the pair is opposite", both)


def convert(page, pane, source, target, value):
    """Picks the units and the value from the keyboard and presses the pane's access key; the
    answer box's text."""
    if pane == "Temperature":
        select_direction(page, source)
        page.type_into("edtTempConv", value)
        letter = "v"
    else:
        stem = CATEGORY_STEMS[pane]
        page.pick(f"cbx{stem}From", int(source))
        page.pick(f"cbx{stem}To", int(target))
        page.type_into(f"edt{stem}", value)
        letter = CONVERT_KEYS[stem].lower()
    dialog = page.answer(letter)
    check(dialog[1] == "dialog", f"{pane}: the answer box is a dialog", dialog)
    return dialog[2]


def check_answers(page, rows, expected_line):
    for start, pane, source, target, value, answer in rows:
        line = convert(page, pane, source, target, value)
        expected = expected_line(pane, source, target, value, answer)
        check(line == expected, f"answer: {pane} {source} {target} {value}",
              f"page:   {line!r}", f"native: {expected!r}")


def check_boxes(page):
    """The entry message, an error box, no box without a target, the letters alone."""
    page.type_into("edtLinearMeasure", "")
    dialog = page.answer("l")
    check(dialog[2] == ENTRY_MESSAGE, "empty value: the entry message", dialog)
    # Overflow from a pasted exponent: the error box, an alert dialog, titled Orvanta.
    select_direction(page, "C2F")
    page.js("edtTempConv.value = '9e4931'")
    dialog = page.answer("v")
    check(dialog[1] == "alertdialog" and dialog[2] == "Floating point overflow.",
          "overflow: the error box", dialog)
    # The letter alone presses a button while the focus is on a button or a radio button.
    page.type_into("edtLiquidVolume", "1")
    by_alt = page.answer("q")
    page.focus("btnHelp")
    page.keys("q")
    dialog = page.wait_dialog()
    check(dialog == by_alt, "Q on the Help button: the Liquid Volume answer", dialog, by_alt)
    page.keys(Keys.ESCAPE)  # the information box's OK is its escape button too
    page.wait.until(lambda d: page.open_dialog() is None)
    check(page.focused() == "btnHelp", "Esc closes the box; the focus back on btnHelp",
          page.focused())
    before = page.bells()
    page.focus("edtWeights")
    page.keys("q")
    check(page.open_dialog() is None and page.bells() == before + 1,
          "Q in a value field is a keystroke for the field")


def check_help(page):
    with open(help_source, encoding="utf-8") as source:
        text = source.read()
    body = text[text.index("HelpTextLines()"):text.index("return lines;")]
    lines = []
    for match in re.finditer(r'QStringLiteral\("((?:[^"\\]|\\.)*)"\)|QString\(\)', body):
        lines.append(match.group(1).replace('\\"', '"') if match.group(1) is not None else "")
    page.focus("edtAreaMeasure")
    for opening in range(2):
        page.alt("h")
        dialog = page.wait_dialog()
        check(dialog[0] == "BtnBottomDlg" and page.focused() == "OKBtn",
              f"Help {opening + 1}: open, the focus on OK", dialog, page.focused())
        memo = page.value("Memo1")
        check(memo.split("\n") == lines, f"Help {opening + 1}: the window's text",
              memo.split("\n")[:3], lines[:3])
        page.keys(Keys.ESCAPE)
        check(page.open_dialog() is not None, "Help: Esc leaves it open")
        page.focus("Memo1")
        page.keys("typed over")
        page.focus("OKBtn")
        page.keys(Keys.ENTER)
        page.wait.until(lambda d: page.open_dialog() is None)
        check(page.focused() == "edtAreaMeasure", "Help: the focus back where it was",
              page.focused())


def check_about(page):
    page.focus("cbxDryVolumeTo")
    page.alt("a")
    dialog = page.wait_dialog()
    check(dialog[0] == "frmAbout" and page.focused() == "OKButton",
          "About: open, the focus on OK", dialog, page.focused())
    # The dots keep appearing; none is pure white or has a component of 255.
    page.wait.until(lambda d: int(page.js("return frmAboutSurface.dataset.ticks")) > 200)
    coloured = page.js("""
        const c = frmAboutSurface.getContext('2d');
        const d = c.getImageData(0, 0, 319, 206).data;
        let coloured = 0, bright = 0;
        for (let i = 0; i < d.length; i += 4) {
          if (d[i] || d[i + 1] || d[i + 2]) ++coloured;
          if (d[i] === 255 || d[i + 1] === 255 || d[i + 2] === 255) ++bright;
        }
        return [coloured, bright];""")
    check(coloured[0] > 0 and coloured[1] == 0, "About: coloured dots, no component 255",
          coloured)
    page.keys(Keys.ESCAPE)
    check(page.open_dialog() is not None, "About: Esc leaves it open")
    page.keys(Keys.ENTER)
    page.wait.until(lambda d: page.open_dialog() is None)
    check(page.focused() == "cbxDryVolumeTo", "About: the focus back where it was",
          page.focused())
    # Closed, the timer delivers no more ticks: over several of its wake periods, none.
    ticks = page.driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const before = frmAboutSurface.dataset.ticks;
        setTimeout(() => done([before, frmAboutSurface.dataset.ticks]), 150);""")
    check(ticks[0] == ticks[1], "About: the timer stops when the window closes", ticks)
    # A second opening starts again from a black surface (read in the click's own task, before
    # any tick of the new timer).
    fresh = page.js("""
        btnAbout.click();
        const d = frmAboutSurface.getContext('2d').getImageData(0, 0, 319, 206).data;
        return [frmAboutSurface.dataset.ticks, d.some((v, i) => i % 4 !== 3 && v !== 0)];""")
    check(fresh == ["0", False], "About: a second opening starts again", fresh)
    page.keys(Keys.ENTER)
    page.wait.until(lambda d: page.open_dialog() is None)


# Stored texts and the index each list then starts on (the Weights lists hold 15 units).
STORE_CASES = [
    ("Weights From", " 7", "cbxWeightsFrom", 7),
    ("Weights To", "15", "cbxWeightsTo", -1),
    ("Linear Measure From", "7 ", "cbxLinearMeasureFrom", 0),
    ("Linear Measure To", "+3", "cbxLinearMeasureTo", 3),
    ("Liquid Volume From", "abc", "cbxLiquidVolumeFrom", 0),
    ("Liquid Volume To", "2147483648", "cbxLiquidVolumeTo", 0),
    ("Area Measure From", "", "cbxAreaMeasureFrom", 0),
    ("Area Measure To", "-1", "cbxAreaMeasureTo", -1),
    ("Dry Volume From", None, "cbxDryVolumeFrom", 0),
    ("Dry Volume To", "5", "cbxDryVolumeTo", 5),
    ("Cubic Measure From", "0x2", "cbxCubicMeasureFrom", 2),
    ("Cubic Measure To", "$3", "cbxCubicMeasureTo", 3),
]


def check_store(page):
    """Leaving the page writes the twelve selections; the next load restores them, and stored
    texts restore by the store's rule."""
    picks = [3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 0]
    names = page.js("return [...document.querySelectorAll('select')].map(s => s.id)")
    for control, index in zip(names, picks):
        page.pick(control, index)
    page.reload()
    restored = [page.index(control) for control in names]
    check(restored == picks, "store: the selections restored after a reload", restored, picks)
    stored = page.js("return Object.fromEntries(Object.entries(localStorage))")
    check(len(stored) == 12 and all(re.fullmatch(r"-?\d+", v) for v in stored.values()),
          "store: twelve index texts under the twelve names", stored)
    page.write_store({name: text for name, text, _, _ in STORE_CASES})
    page.reload()
    for name, text, control, index in STORE_CASES:
        check(page.index(control) == index, f"store: {text!r} under {name!r} restores {index}",
              page.index(control))
    # No target unit: the Weights button does nothing.
    page.type_into("edtWeights", "1")
    page.alt("w")
    check(page.open_dialog() is None, "no target unit: no box")
    # A list with no entry is stored as -1 and comes back so.
    page.reload()
    check(page.index("cbxWeightsTo") == -1, "store: -1 comes back as no entry")
    # Close writes them too; a page the browser does not let close stays.
    page.load(page.url + "?again")
    page.pick("cbxWeightsTo", 2)
    page.alt("c")
    check(page.js("return localStorage.getItem('Weights To')") == "2", "Close writes the store")


def check_offline(page, server):
    """The page installs as an app; every request went to the page's origin; with the server
    stopped, the page loads again from its service worker and converts."""
    page.driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        navigator.serviceWorker.ready.then(() => {
          if (navigator.serviceWorker.controller) done();
          else navigator.serviceWorker.addEventListener('controllerchange', () => done());
        });""")
    # The browser would offer to install it: a manifest without faults, a worker, an icon.
    manifest = page.driver.execute_cdp_cmd("Page.getAppManifest", {})
    check(manifest.get("errors") == [], "the manifest has no faults", manifest.get("errors"))
    errors = page.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
    check(errors.get("installabilityErrors") == [], "the page is installable", errors)
    origins = page.js("""
        return [...new Set(performance.getEntriesByType('resource')
                           .map(e => new URL(e.name).origin))];""")
    check(origins in ([], [server.url.rstrip("/")]), "only the page's origin is asked", origins)
    served = set(os.path.relpath(os.path.join(root, name), folder)
                 for root, _, names in os.walk(folder) for name in names)
    asked = set(path.lstrip("/") for path in server.paths) - {""}
    check(asked <= served, "only the folder's files are asked for", sorted(asked - served))
    server.stop()
    page.reload()
    line = convert(page, "Temperature", "F2C", "-", "212")
    check(line == "212.0º F = 100.0º C", "offline: the page converts", line)


def run(lang, checks):
    server = Server(folder)
    driver = browser(lang)
    try:
        page = Page(driver, server.url)
        page.load()
        for step in checks:
            step(page, server)
        # The page says nothing on the console: no error, no preload left unused. (Requests to
        # the stopped server are the offline check's, the refused close the Close check's, the
        # canvas read-backs About's.)
        expected = ("ERR_CONNECTION_REFUSED", "Scripts may close only the windows",
                    "willReadFrequently")
        said = [entry["message"] for entry in driver.get_log("browser")
                if entry["level"] in ("SEVERE", "WARNING")
                and not any(text in entry["message"] for text in expected)]
        check(said == [], f"{lang}: nothing on the browser's console", *said)
    finally:
        driver.quit()
        if server.thread.is_alive():
            server.stop()


def point_locale(page, server):
    separators = page.js("""return (() => {
        const parts = new Intl.NumberFormat().formatToParts(1234567.5);
        return [parts.find(p => p.type === 'decimal').value, parts.find(p => p.type === 'group').value];
        })()""")
    check(separators == [".", ","], "en-US: Intl gives '.' and ','", separators)
    if shots:
        page.driver.save_screenshot(os.path.join(shots, "page-en-US.png"))
    check_first_start(page)
    check_tab_order(page)
    check_filter(page)
    check_boxes(page)
    check_answers(page, read_typed_answers(),
                  lambda pane, source, target, value, answer: answer)
    check_help(page)
    check_about(page)
    check_store(page)
    page.load()
    check_offline(page, server)


def comma_locale(page, server):
    separators = page.js("""return (() => {
        const parts = new Intl.NumberFormat().formatToParts(1234567.5);
        return [parts.find(p => p.type === 'decimal').value, parts.find(p => p.type === 'group').value];
        })()""")
    check(separators == [",", "."], "de-DE: Intl gives ',' and '.'", separators)
    if shots:
        page.driver.save_screenshot(os.path.join(shots, "page-de-DE.png"))
    # Whole values, since the filter lets no comma be typed; a typed point is then no number.
    rows = [row for row in read_typed_answers() if "." not in row[4]]
    rows.append((1, "Temperature", "F2C", "-", "9999999", None))
    rows.append((1, "Temperature", "C2F", "-", "5555555", None))
    check_answers(page, rows, lambda pane, source, target, value, answer:
                  native_line((",", "."), pane, source, target, value))
    line = convert(page, "Weights", "1", "2", "2.5")
    check(line == ENTRY_MESSAGE, "de-DE: a typed point is no number", line)


def main():
    run("en-US", [point_locale])
    run("de-DE", [comma_locale])
    if failures:
        print(f"page_test: {len(failures)} checks failed")
        return 1
    print("page_test: every check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
