#!/usr/bin/python3
"""Page load in headless Chromium: from navigation start to the page's `usable` mark (engine
loaded, lists filled, selections restored, focus set), and to its `shown` mark (the first frame
drawn after it), for the page and for its floor. The floor's engine answers at once, so its
`usable` comes before the page is first drawn; the page waits for its module, and the browser
draws the page meanwhile. `shown` includes that frame in both.

The floor is the same assembled folder with the page's engine loader (src/page_engine.js)
replaced by a plain module that hands out the unit lists (taken from orvanta-convert --list) and converts nothing: the same HTML, CSS,
scripts, controls and service worker, and no WebAssembly. Each is served from a localhost server
of its own; after a few warm-up loads (the service worker then serves both), the two are loaded
in turns, and the medians of the times and their ratio are printed, with the load average.

Usage: bench/web_load.py [-n LOADS] [PAGE_FOLDER [ORVANTA_CONVERT]]
  (defaults: 200 loads each, build/wasm/page, build/ci/tools/orvanta-convert)
Run it pinned to cores of its own, e.g. taskset -c 10-12 bench/web_load.py.
"""

import argparse
import functools
import http.server
import json
import os
import shutil
import statistics
import subprocess
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder, host):
    httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                            functools.partial(Quiet, directory=folder))
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    return httpd, f"http://{host}:{httpd.server_port}/"


def unit_lists(convert):
    """The categories and their units as orvanta-convert --list gives them."""
    categories = []
    for line in subprocess.run([convert, "--list"], capture_output=True, text=True,
                               check=True).stdout.splitlines():
        if line and not line[0].isspace():
            categories.append({"title": line, "units": []})
        elif line.strip() and categories:
            categories[-1]["units"].append(line.split(None, 1)[1])
    return [c for c in categories if c["units"] and c["title"] != "Temperature"]


FLOOR_ENGINE = """// The floor's engine: the unit lists, and nothing converted.
const categories = %s;
export async function loadPageEngine() {
  return {
    categories,
    convert: () => null,
    temperature: () => null,
    separators: (decimal, group) => ({ decimal, group }),
    restoreIndex: (text, size) => (text === null ? 0 : Math.min(Number(text) || 0, size - 1)),
    storedText: (index) => String(index),
    selectionNames: categories.flatMap(({ title }) => ["From", "To"].map((end) => ({
      name: `${title} ${end}`, control: `cbx${title.replace(/ /g, "")}${end}` }))),
  };
}
"""


def make_floor(page, convert, folder):
    # The engine's files stay, unused, so that the floor's service worker caches what the
    # page's does; the page does not ask for them.
    shutil.copytree(page, folder)
    index = os.path.join(folder, "index.html")
    with open(index, encoding="utf-8") as html:
        lines = [line for line in html
                 if "orvanta-engine." not in line and '"src/engine.js"' not in line]
    with open(index, "w", encoding="utf-8") as html:
        html.writelines(lines)
    with open(os.path.join(folder, "src", "page_engine.js"), "w", encoding="utf-8") as engine:
        engine.write(FLOOR_ENGINE % json.dumps(unit_lists(convert)))


def load_time(driver, url):
    """The times of the usable and the shown mark. Each load starts on a browser at rest: what
    the last one left behind has a moment to finish."""
    time.sleep(0.1)
    driver.get(url)
    return driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const look = () => {
          const usable = performance.getEntriesByName('usable')[0];
          const shown = performance.getEntriesByName('shown')[0];
          if (usable && shown) done([usable.startTime, shown.startTime]);
          else setTimeout(look, 5);
        };
        look();""")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("-n", type=int, default=200, help="loads of each page")
    parser.add_argument("page", nargs="?", default=os.path.join(root, "build/wasm/page"))
    parser.add_argument("convert", nargs="?",
                        default=os.path.join(root, "build/ci/tools/orvanta-convert"))
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        floor = os.path.join(work, "floor")
        make_floor(args.page, args.convert, floor)
        # Two sites, so two renderer processes: what one leaves running (the module's
        # optimising compilation) is not in the other's page.
        page_server, page_url = serve(args.page, "127.0.0.1")
        floor_server, floor_url = serve(floor, "localhost")
        options = webdriver.ChromeOptions()
        # Chromium runs as root here, where its sandbox cannot start: --no-sandbox.
        for argument in ["--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                         "--disable-extensions", "--disable-background-networking",
                         "--disable-component-update", "--disable-sync",
                         f"--user-data-dir={os.path.join(work, 'profile')}"]:
            options.add_argument(argument)
        driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 571, "height": 402, "deviceScaleFactor": 1,
                                "mobile": False})
        try:
            load_before = os.getloadavg()
            for _ in range(5):
                load_time(driver, page_url)
                load_time(driver, floor_url)
            page_times, floor_times = [], []
            for i in range(args.n):
                # A B B A: neither goes first more often.
                order = [(page_url, page_times), (floor_url, floor_times)]
                for url, times in (order if i % 2 == 0 else order[::-1]):
                    times.append(load_time(driver, url))
            load_after = os.getloadavg()
        finally:
            driver.quit()
            page_server.shutdown()
            floor_server.shutdown()
    for index, mark in enumerate(["usable", "shown"]):
        page_mark = [times[index] for times in page_times]
        floor_mark = [times[index] for times in floor_times]
        page_median = statistics.median(page_mark)
        floor_median = statistics.median(floor_mark)
        print(f"to {mark}: page (WebAssembly engine) median {page_median:.1f} ms "
              f"(min {min(page_mark):.1f}, max {max(page_mark):.1f}), "
              f"floor (no WebAssembly) {floor_median:.1f} ms "
              f"(min {min(floor_mark):.1f}, max {max(floor_mark):.1f}), over {len(page_mark)} "
              f"loads each: {page_median / floor_median:.2f} x (goal: at most 1.2)")
    print("load average before: {:.2f} {:.2f} {:.2f}; after: {:.2f} {:.2f} {:.2f}".format(
        *load_before, *load_after))


if __name__ == "__main__":
    main()
