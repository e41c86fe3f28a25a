#!/usr/bin/env python3
"""The calculation record printed by headless Chromium, driven through its
DevTools protocol on a pipe: laid out for print at the width an A4 page
leaves inside its margins, no element's box crosses the printable area and
no cell's text runs out of its cell, and the drawing's sheet measures its
own size in millimetres, so that it prints at the scale its title block
states; printed to PDF by the record's own page rules, every page is A4,
the drawing's page landscape and the last, and every page k of N says
"k / N" (read back by pdftotext).

Usage: record_print.py TEKLOR.  Exit 77 (skipped) without chromium or
pdftotext."""
import base64
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from chromium_pipe import Browser, find_chromium  # noqa: E402

teklor = sys.argv[1]
chromium = find_chromium()
if chromium is None:
    print("chromium is missing: apt-get install chromium")
    sys.exit(77)
if shutil.which("pdftotext") is None:
    print("pdftotext is missing: apt-get install poppler-utils")
    sys.exit(77)
failed = False


def fail(what):
    global failed
    print("FAIL:", what)
    failed = True


# Every element's box against the printable width, every cell's text
# against its cell; reported as a list of faults.
MEASURE = """
(() => {
  const faults = [];
  const width = document.documentElement.clientWidth;
  for (const e of document.body.querySelectorAll('*')) {
    if (e.closest('section.drawing')) continue;
    const r = e.getBoundingClientRect();
    if (r.width === 0 && r.height === 0) continue;
    if (r.left < -0.5 || r.right > width + 0.5)
      faults.push(`${e.tagName} ${r.left.toFixed(1)}..${r.right.toFixed(1)} of ${width}`);
    if ((e.tagName === 'TD' || e.tagName === 'TH') && e.scrollWidth > e.clientWidth + 1)
      faults.push(`${e.tagName} '${e.textContent}' runs out of its cell`);
  }
  const svg = document.querySelector('section.drawing svg');
  const sheet = svg ? svg.getBoundingClientRect() : null;
  const size = svg ? [svg.viewBox.baseVal.width, svg.viewBox.baseVal.height] : null;
  return JSON.stringify({faults, width, height: document.documentElement.scrollHeight,
                         sheet: sheet && [sheet.width, sheet.height], size});
})()
"""
MM = 96 / 25.4

with tempfile.TemporaryDirectory() as work:
    record = os.path.join(work, "r.html")
    cases = [("default", ["check"]), ("long title", ["check", "--title", ("Hosszú cím " * 22)[:240]]),
             ("size --choose 1", ["size", "--choose", "1"])]
    browser = Browser(chromium, os.path.join(work, "profile"))
    try:
        session = browser.page()
        for name, args in cases:
            r = subprocess.run([teklor, *args, "--html", record], capture_output=True, text=True)
            if r.returncode > 1:
                fail(f"{name}: status {r.returncode}: {r.stderr}")
                continue
            # The portrait pages' printable width: A4 less the margins of
            # the record's @page rule.
            style = open(record, encoding="utf-8").read()
            m = re.search(r"@page \{ size: A4; margin: ([\d.]+)mm ([\d.]+)mm ([\d.]+)mm ([\d.]+)mm", style)
            if not m:
                fail(f"{name}: no A4 page rule with margins")
                continue
            printable = (210 - float(m.group(2)) - float(m.group(4))) * MM
            browser.send("Emulation.setEmulatedMedia", session, media="print")
            browser.send("Emulation.setDeviceMetricsOverride", session,
                         width=int(printable), height=int(297 * MM), deviceScaleFactor=1,
                         mobile=False)
            browser.load(session, "file://" + record)
            result = browser.send("Runtime.evaluate", session, expression=MEASURE,
                                  returnByValue=True)["result"]["value"]
            measured = json.loads(result)
            for f in measured["faults"][:10]:
                fail(f"{name}: {f}")
            # The sheet at full size: its viewBox is in millimetres.
            if measured["sheet"] is None:
                fail(f"{name}: no drawing")
            elif any(abs(px - mm * MM) > 1 for px, mm in zip(measured["sheet"], measured["size"])):
                fail(f"{name}: the sheet prints at {measured['sheet']} px, not its "
                     f"{measured['size']} mm")
            pdf = base64.b64decode(browser.send("Page.printToPDF", session,
                                                preferCSSPageSize=True,
                                                printBackground=True)["data"])
            boxes = re.findall(rb"/MediaBox\s*\[\s*0 0 ([\d.]+) ([\d.]+)\s*\]", pdf)
            pages = len(re.findall(rb"/Type\s*/Page\b", pdf))
            if pages < 2 or len(boxes) != pages:
                fail(f"{name}: {pages} pages, {len(boxes)} page sizes")
            for w, h in boxes:
                size = sorted((float(w) * 25.4 / 72, float(h) * 25.4 / 72))
                if abs(size[0] - 210) > 1 or abs(size[1] - 297) > 1:
                    fail(f"{name}: a page of {size[0]:.1f} x {size[1]:.1f} mm, not A4")
            if boxes and float(boxes[-1][0]) < float(boxes[-1][1]):
                fail(f"{name}: the drawing's page is not landscape")
            if any(float(w) > float(h) for w, h in boxes[:-1]):
                fail(f"{name}: a landscape page before the drawing's")
            # Every page numbered k / N.
            pdf_path = os.path.join(work, "r.pdf")
            with open(pdf_path, "wb") as f:
                f.write(pdf)
            texts = subprocess.run(["pdftotext", "-layout", pdf_path, "-"], capture_output=True,
                                   text=True).stdout.split("\f")
            for k, page in enumerate(texts[:pages], 1):
                if not re.search(rf"(^|\s){k}\s*/\s*{pages}\s*$", page.rstrip()):
                    fail(f"{name}: page {k} does not end with {k} / {pages}")
            if name == "default":
                with open(os.path.join(work, "default.pdf"), "wb") as f:
                    f.write(pdf)
    finally:
        browser.close()

sys.exit(1 if failed else 0)
