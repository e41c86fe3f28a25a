#!/usr/bin/env python3
"""The picture of the first page of a calculation record as Chromium prints
it: the record laid out for print on an A4 sheet at 96 dots per inch, with
the page's margins, up to where the second page begins.

Usage: record_picture.py RECORD.html PICTURE.png"""
import base64
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium_pipe import Browser, find_chromium  # noqa: E402

record, picture = sys.argv[1], sys.argv[2]
chromium = find_chromium()
if chromium is None:
    sys.exit("chromium is missing: apt-get install chromium")
MM = 96 / 25.4
# The page's margins as the record's first page has them, and what starts
# the second page hidden.
FIRST_PAGE = """
(() => {
  const style = document.createElement('style');
  style.textContent = 'html { background: #fff; } body { padding: 12mm 0 0 0; }';
  document.head.appendChild(style);
  let hide = false;
  for (const e of document.body.children) {
    hide = hide || getComputedStyle(e).breakBefore === 'page';
    if (hide) e.style.display = 'none';
  }
})()
"""
with tempfile.TemporaryDirectory() as work:
    browser = Browser(chromium, os.path.join(work, "profile"))
    try:
        session = browser.page()
        browser.send("Emulation.setEmulatedMedia", session, media="print")
        browser.send("Emulation.setDeviceMetricsOverride", session, width=round(210 * MM),
                     height=round(297 * MM), deviceScaleFactor=1, mobile=False)
        browser.load(session, "file://" + os.path.abspath(record))
        browser.send("Runtime.evaluate", session, expression=FIRST_PAGE)
        shot = browser.send("Page.captureScreenshot", session, format="png",
                            clip={"x": 0, "y": 0, "width": round(210 * MM),
                                  "height": round(297 * MM), "scale": 1})
        with open(picture, "wb") as f:
            f.write(base64.b64decode(shot["data"]))
    finally:
        browser.close()
