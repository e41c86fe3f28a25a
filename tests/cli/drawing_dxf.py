#!/usr/bin/env python3
"""The DXF of --dxf read by ezdxf for a table of drives from the smallest to
the largest, each as the pair and as the worm and the wheel alone: its
auditor finds no error, its units are millimetres, its entities stand on
the layers of CAD practice with the ISO line types, the part's outline
stands at full size, its DIMENSION entities measure and state the JSON's
values, and its TEXT entities on their own layer are the texts of the SVG's
frame, title block and gear data table.  A file that cannot be written is
refused as the drawing's is.

Usage: drawing_dxf.py TEKLOR.  Exit 77 (skipped) without python3-ezdxf."""
import json
import math
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from system_python import need  # noqa: E402

ezdxf = need("ezdxf", "python3-ezdxf")

teklor = sys.argv[1]
failed = False


def fail(what):
    global failed
    print("FAIL:", what)
    failed = True


DRIVES = [
    ("default", []),
    ("worm above", ["layout=2"]),
    ("smallest, m = 1", ["a=40", "z1=1", "z2=70", "q=10", "m=1", "i_nom=70", "--unchecked"]),
    ("a = 40, m = 2", ["a=40", "z1=1", "z2=29", "q=10", "m=2", "i_nom=29"]),
    ("largest", ["a=500", "z1=1", "z2=40", "q=25", "m=20", "i_nom=40", "P1=20", "--unchecked"]),
    ("slim worm, many threads", ["a=125", "z1=4", "z2=41", "q=8", "m=5", "i_nom=10.25"]),
]
# The dimensions of each part's sheet: record field, and how the figure is
# written (the worm's sheet has its lead too where it has more than one
# thread).
WORM = {"px1": "", "b1": "", "df1": "%%c", "d1": "%%c", "da1": "%%c"}
WHEEL = {"b2": "", "rk2": "R", "df2": "%%c", "d2": "%%c", "da2": "%%c", "dae2": "%%c"}
PARTS = {"pair": {"a": "", **WORM, **WHEEL}, "worm": WORM, "wheel": WHEEL}
# The part's outline at full size: the wheel's outer diameter as a circle
# or arcs, the worm's tip line as long as its thread.
LAYERS = {"OUTLINE", "HIDDEN", "CENTER", "DIMENSION", "TEXT", "FRAME"}
LINE_TYPES = {"CENTER": "ACAD_ISO04W100", "HIDDEN": "ACAD_ISO02W100"}
SVG = "{http://www.w3.org/2000/svg}"


def svg_texts(path):
    """The texts of the SVG outside its dimensions: the sheet's own."""
    import xml.etree.ElementTree as ET
    root = ET.parse(path).getroot()
    inside = {id(t) for g in root.iter(SVG + "g") for t in g.iter(SVG + "text")}
    return sorted(t.text or "" for t in root.iter(SVG + "text") if id(t) not in inside)


def dxf_string(s):
    return re.sub(r"\\U\+([0-9A-F]{4})", lambda m: chr(int(m.group(1), 16)), s)


def figure(v):
    s = f"{v:.3f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def measured(dim):
    """The length a DIMENSION measures, from its definition points."""
    dxf = dim.dxf
    if dxf.dimtype & 7 == 4:  # radius: centre and the point on the arc
        return math.dist((dxf.defpoint.x, dxf.defpoint.y), (dxf.defpoint4.x, dxf.defpoint4.y))
    a = math.radians(dxf.get("angle", 0))
    p, q = dxf.defpoint2, dxf.defpoint3
    return abs((q[0] - p[0]) * math.cos(a) + (q[1] - p[1]) * math.sin(a))


with tempfile.TemporaryDirectory() as work:
    path = os.path.join(work, "d.dxf")
    svg = os.path.join(work, "d.svg")
    for (drive, args), part in [(d, p) for d in DRIVES for p in PARTS]:
        name = f"{drive}, {part}"
        run = subprocess.run([teklor, "check", *args, "--part", part, "--json", "--dxf", path,
                              "--svg", svg, "--title", "Hajtás & <próba>"],
                             capture_output=True, text=True)
        if run.returncode > 1:
            fail(f"{name}: status {run.returncode}: {run.stderr}")
            continue
        answer = json.loads(run.stdout)
        values = {**answer["inputs"], **answer["results"]}
        doc = ezdxf.readfile(path)
        auditor = doc.audit()
        if auditor.has_errors:
            fail(f"{name}: the auditor: {[e.message for e in auditor.errors]}")
        if doc.units != 4:
            fail(f"{name}: units {doc.units}, not millimetres (4)")
        msp = doc.modelspace()
        layers = {e.dxf.layer for e in msp}
        if not layers <= LAYERS or not {"OUTLINE", "CENTER", "DIMENSION", "TEXT", "FRAME"} <= layers:
            fail(f"{name}: entities on the layers {sorted(layers)}")
        for layer, line_type in LINE_TYPES.items():
            if doc.layers.get(layer).dxf.linetype != line_type:
                fail(f"{name}: layer {layer} drawn {doc.layers.get(layer).dxf.linetype}")
        # Full size: the wheel's outer diameter among the outlines' circles
        # and arcs, the worm's thread as long as b1.
        if part != "worm":
            radii = [e.dxf.radius for e in msp.query("CIRCLE ARC[layer=='OUTLINE']")]
            if not any(abs(r - values["dae2"] / 2) < 1e-3 for r in radii):
                fail(f"{name}: no outline of radius {values['dae2'] / 2}")
        else:
            xs = [v.dxf.location.x for p in msp.query("POLYLINE[layer=='OUTLINE']")
                  for v in p.vertices]
            if abs(max(xs) - min(xs) - values["b1"]) > 1e-3:
                fail(f"{name}: the worm's outline {max(xs) - min(xs)} long, not {values['b1']}")
        # The sheet's texts: those of the SVG, on the layer TEXT.
        texts = sorted(dxf_string(e.dxf.text) for e in msp.query("TEXT"))
        if texts != svg_texts(svg):
            fail(f"{name}: the DXF's texts {texts} are not the SVG's {svg_texts(svg)}")
        if {e.dxf.layer for e in msp.query("TEXT")} != {"TEXT"}:
            fail(f"{name}: texts off the layer TEXT")
        dims = list(msp.query("DIMENSION"))
        keys = dict(PARTS[part])
        if part == "worm" and values["z1"] > 1 and any(d.dxf.text == figure(values["pz1"])
                                                       for d in dims):
            keys["pz1"] = ""
        if len(dims) != len(keys):
            fail(f"{name}: {len(dims)} dimensions, not {len(keys)}")
        for key, prefix in keys.items():
            want = prefix + figure(values[key])
            hits = [d for d in dims if d.dxf.text == want
                    and abs(measured(d) - values[key]) <= 1e-4 * max(1, values[key])]
            if not hits:
                fail(f"{name}: no dimension of {key} = {values[key]} stating {want}: "
                     f"{[(d.dxf.text, round(measured(d), 4)) for d in dims]}")
            elif doc.blocks.get(hits[0].dxf.geometry) is None:
                fail(f"{name}: the block of the dimension of {key} is missing")

    # The file rules: a folder refused with status 2 and nothing printed, a
    # link at the name replaced, never written through.
    folder = os.path.join(work, "folder")
    os.mkdir(folder)
    run = subprocess.run([teklor, "check", "--dxf", folder], capture_output=True, text=True)
    if run.returncode != 2 or run.stdout or os.listdir(folder):
        fail(f"a folder as the DXF: status {run.returncode}, {run.stdout!r}, {os.listdir(folder)}")
    target, link = os.path.join(work, "target"), os.path.join(work, "link.dxf")
    with open(target, "w") as f:
        f.write("keep\n")
    os.symlink(target, link)
    subprocess.run([teklor, "check", "--dxf", link], capture_output=True)
    if open(target).read() != "keep\n" or os.path.islink(link):
        fail("the DXF went through a link")
    # The sizing draws the chosen solution.
    run = subprocess.run([teklor, "size", "--choose", "1", "--json", "--dxf", path],
                         capture_output=True, text=True)
    chosen = json.loads(run.stdout)
    doc = ezdxf.readfile(path)
    texts = {d.dxf.text for d in doc.modelspace().query("DIMENSION")}
    if "%%c" + figure(chosen["results"]["d2"]) not in texts:
        fail(f"size --choose 1: the DXF is not of the solution chosen: {texts}")

sys.exit(1 if failed else 0)
