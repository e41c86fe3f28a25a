"""The command line in every language of the catalogue list (po/LINGUAS):
the language a run gets from --lang and from the message locale (a table of
environments), the English and German outputs free of Hungarian, each
language's texts its own, the machine outputs the same in all but for the
texts meant for people, and an unknown language refused.

    python3 languages.py path/to/teklor
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from html.parser import HTMLParser

TEKLOR = os.path.realpath(sys.argv[1])
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "po", "LINGUAS"),
          encoding="utf-8") as f:
    LANGUAGES = [l.strip() for l in f if l.strip() and not l.startswith("#")]
HUNGARIAN_LETTERS = re.compile("[áéíóöőúüűÁÉÍÓÖŐÚÜŰ]")
failures = []


def run(args, env=None, stdin=None):
    base = {"PATH": os.environ.get("PATH", "/usr/bin:/bin")}
    base.update(env or {})
    return subprocess.run([TEKLOR] + args, env=base, input=stdin, capture_output=True,
                          text=True, check=False)


def expect(cond, what):
    if not cond:
        failures.append(what)


# ---- The language of a run -------------------------------------------------

HU = run(["check"]).stdout
EN = run(["--lang", "en", "check"]).stdout
DE = run(["--lang", "de", "check"]).stdout
expect("Termikus biztonsági tényező" in HU, "the program's own check is not Hungarian")
expect("Thermal safety factor" in EN, "--lang en check is not English")
expect("Temperatursicherheit" in DE, "--lang de check is not German")
# Every language of the list is chosen by --lang and by LANG, and its check
# is its own text.
CHECKS = {}
for lang in LANGUAGES:
    CHECKS[lang] = run(["--lang", lang, "check"]).stdout
    expect(run(["check"], {"LANG": lang + "_XX.UTF-8"}).stdout == CHECKS[lang],
           "LANG=%s_XX.UTF-8 does not choose %s" % (lang, lang))
for a in LANGUAGES:
    for b in LANGUAGES:
        expect(a == b or CHECKS[a] != CHECKS[b], "the check in %s is the one in %s" % (a, b))

ENVIRONMENTS = [
    ({}, [], HU),
    ({"LANG": "C.UTF-8"}, [], HU),
    ({"LANG": "POSIX"}, [], HU),
    ({"LANG": "hu_HU.UTF-8"}, [], HU),
    ({"LC_ALL": "hu_HU.UTF-8", "LANG": "en_US.UTF-8"}, [], HU),
    ({"LANGUAGE": "hu:en", "LANG": "en_US.UTF-8"}, [], HU),
    ({"LANG": "en_US.UTF-8"}, [], EN),
    ({"LANG": "de_DE.UTF-8"}, [], DE),
    ({"LC_ALL": "de_AT.UTF-8", "LANG": "hu_HU.UTF-8"}, [], DE),
    ({"LANG": "fr_FR.UTF-8"}, [], EN),
    ({"LANG": "de_DE.UTF-8"}, ["--lang", "en"], EN),
    ({"LANGUAGE": "en"}, [], EN),
    ({"LC_MESSAGES": "en_GB.UTF-8", "LANG": "hu_HU.UTF-8"}, [], EN),
    ({"LANG": "hu_HU.UTF-8"}, ["--lang", "en"], EN),
    ({"LANG": "en_US.UTF-8"}, ["--lang=hu"], HU),
]
for env, before, want in ENVIRONMENTS:
    got = run(before + ["check"], env).stdout
    expect(got == want, "check with %s %s is not in the language expected" % (env, before))
# After the command as before it.
expect(run(["check", "--lang", "en"]).stdout == EN, "--lang after the command is not taken")

# ---- An unknown language ---------------------------------------------------

for args in (["--lang", "xx", "check"], ["check", "--lang"], ["--lang=", "check"]):
    r = run(args)
    expect(r.returncode == 2, "%s: status %d, not 2" % (args, r.returncode))
    expect(", ".join(LANGUAGES) in r.stderr,
           "%s does not name the languages: %s" % (args, r.stderr))
    expect(r.stdout == "", "%s wrote to standard output" % args)

# ---- English outputs, no Hungarian in them ---------------------------------

STREAM = "P1=3 n1=24\nz2=44\nP1=x\n\ni_nom=30\n"

SVG = "{http://www.w3.org/2000/svg}"


def svg_text(path):
    """What the drawing writes: its title and every text element."""
    root = ET.parse(path).getroot()
    return "\n".join(e.text or "" for e in root.iter() if e.tag in (SVG + "text", SVG + "title"))


class TextOf(HTMLParser):
    """The text of an HTML document, without its style sheet."""

    def __init__(self):
        super().__init__()
        self.parts, self.skip = [], 0

    def handle_starttag(self, tag, attrs):
        self.skip += tag == "style"

    def handle_endtag(self, tag):
        self.skip -= tag == "style"

    def handle_data(self, data):
        if not self.skip:
            self.parts.append(data)


def html_text(path):
    parser = TextOf()
    with open(path, encoding="utf-8") as f:
        parser.feed(f.read())
    return "\n".join(parser.parts)


def document_texts(tmp, lang):
    """The drawing and record (in lang) of a check and of a chosen solution,
    with the bearing spans given (the record's bearing loads), and the
    texts of the DXF, whose layer names are the same in both languages."""
    out = {}
    for name, args in (("check", ["check", "l1=300", "l2=400"]),
                       ("size --choose", ["size", "--choose", "2"]),
                       ("check worm", ["check", "--part", "worm"]),
                       ("check wheel", ["check", "--part", "wheel", "--sheet", "A3"])):
        files = {ext: os.path.join(tmp, "%s.%s" % (name.split()[0], ext))
                 for ext in ("svg", "html", "dxf")}
        docs = sum((["--" + ext, f] for ext, f in files.items()), [])
        run(["--lang", lang] + args + docs)
        out[name + " --svg"] = svg_text(files["svg"])
        out[name + " --html"] = html_text(files["html"])
        with open(files["html"], encoding="utf-8") as f:
            html = f.read()
        expect('<html lang="%s">' % lang in html, "%s --html is not marked %s" % (name, lang))
        # Symbols whose subscripts are Hungarian words (oil, permitted, bearing).
        worded = re.findall(r"<sub>(?:olaj|meg|b,meg|vz|vcs)</sub>", html)
        expect(not worded, "%s --html has Hungarian subscripts: %s" % (name, worded))
        en_layers, out[name + " --dxf"] = dxf_layers_and_texts(files["dxf"])
        run(args + ["--dxf", files["dxf"]])
        hu_layers, hu_texts = dxf_layers_and_texts(files["dxf"])
        expect(en_layers == hu_layers, "%s --dxf: the layers differ between the languages: %s, %s"
               % (name, sorted(en_layers), sorted(hu_layers)))
        expect(hu_texts != out[name + " --dxf"], "%s --dxf: the same texts in both languages"
               % name)
    return out


def dxf_layers_and_texts(path):
    """The layer names a DXF's entities stand on, and its texts (group 1)
    with their \\U+XXXX characters decoded."""
    with open(path, encoding="ascii") as f:
        lines = f.read().split("\n")
    pairs = list(zip(lines[0::2], lines[1::2]))
    layers = {v for c, v in pairs if c.strip() == "8"}
    texts = [re.sub(r"\\U\+([0-9A-F]{4})", lambda m: chr(int(m.group(1), 16)), v)
             for c, v in pairs if c.strip() == "1"]
    return layers, "\n".join(texts)



def outputs(tmp, lang):
    """Every kind of text the command line writes for people, in lang."""
    out = {
        "check": run(["--lang", lang, "check"]).stdout,
        "size --choose": run(["--lang", lang, "size", "--choose", "3"]).stdout,
        "--help": run(["--lang", lang, "--help"]).stdout,
        "check --help": run(["--lang", lang, "check", "--help"]).stdout,
        "refused input": run(["--lang", lang, "check", "P1=9999"]).stderr,
        "refused option": run(["--lang", lang, "size", "--choose", "x"]).stderr,
        "no solution": run(["--lang", lang, "size", "P1=500", "i_nom=7", "a_min=500"]).stdout,
        "ratio stop": run(["--lang", lang, "check", "z2=44"]).stdout,
        "gear data refused": run(["--lang", lang, "check", "q=2"]).stderr,
        "size --help": run(["--lang", lang, "size", "--help"]).stdout,
        "size --why": run(["--lang", lang, "size", "--why", "--require", "self_locking_static",
                           "--min", "S_f=1.2"]).stdout,
        "size with bearing spans": run(["--lang", lang, "size", "--choose", "1", "l1=300",
                                        "l2=400"]).stdout,
        "fields": run(["--lang", lang, "fields"]).stdout,
        "fields --schema size": run(["--lang", lang, "fields", "--schema", "size"]).stdout,
        "drives of standard input": run(["--lang", lang, "check", "-"], stdin=STREAM).stdout,
        "refused sizing options": "".join(
            run(["--lang", lang, "size"] + args).stderr
            for args in (["--require", "x"], ["--min", "S_f"], ["--min", "X=2"],
                         ["--min", "S_f=0.5"], ["--sort", "eta:up"], ["--sort", "x"])),
        "refused files": "".join(
            run(["--lang", lang, "check"] + args, stdin="").stderr
            for args in (["@/dev/null"], ["-", "--svg", os.path.join(tmp, "d.svg")],
                         ["P1=2kg"], ["l1=1"])),
    }
    out.update(document_texts(tmp, lang))
    return out


# The letters of Hungarian that English and German lack.
NOT_IN = {"en": HUNGARIAN_LETTERS, "de": re.compile("[áéíóőúűÁÉÍÓŐÚŰ]")}
with tempfile.TemporaryDirectory() as tmp:
    texts = {lang: outputs(tmp, lang) for lang in ("en", "de")}
    english = texts["en"]
    for lang, found_in in texts.items():
        for what, text in found_in.items():
            expect(text.strip() != "", "%s %s is empty" % (lang, what))
            found = NOT_IN[lang].findall(text)
            expect(not found, "%s %s holds Hungarian: %s" % (
                lang, what, [l for l in text.splitlines() if NOT_IN[lang].search(l)][:3]))
            expect(lang == "en" or text != english[what],
                   "%s %s is the English text" % (lang, what))
    for what, words in (("check", ["Centre distance", "Efficiency", "safety factor"]),
                        ("check --help", ["centre distance"]),
                        ("check --svg", ["Centre distance", "Lead angle", "Worm material"]),
                        ("check --dxf", ["Centre distance", "Lead angle", "Worm material"]),
                        ("check worm --svg", ["Axial pitch", "Normal pressure angle",
                                              "Chordal thickness", "Material"]),
                        ("check wheel --dxf", ["Throat radius", "Mating worm", "Revision"]),
                        ("drives of standard input", ["=== line 1:", "=== line 2:"]),
                        ("size with bearing spans", ["BEARING LOADS", "Locating bearing"]),
                        ("check --html", ["Centre distance", "Safety factors",
                                          "Efficiency of the drive", "Bearing loads"])):
        for w in words:
            expect(w in english[what], "English %s does not say %s" % (what, w))
    for what, words in (("check", ["Achsabstand", "Gesamtwirkungsgrad", "Sicherheit"]),
                        ("check --help", ["Achsabstand"]),
                        ("check --svg", ["Achsabstand", "Mittensteigungswinkel",
                                         "Werkstoff Schnecke"]),
                        ("drives of standard input", ["=== Zeile 1:", "=== Zeile 2:"]),
                        ("size with bearing spans", ["LAGERKRÄFTE", "Festlager"]),
                        ("check --html", ["Achsabstand", "Sicherheiten", "Gesamtwirkungsgrad",
                                          "Lagerkräfte"])):
        for w in words:
            expect(w in texts["de"][what], "German %s does not say %s" % (what, w))

# ---- Machine outputs: the same keys and numbers in both languages ---------

PEOPLE = re.compile(r"(_name|_text|^stop_reason|^error)$")


def without_texts(value, key=""):
    """The JSON with the values meant for people left out."""
    if isinstance(value, dict):
        return {k: without_texts(v, k) for k, v in value.items() if not PEOPLE.search(k)}
    if isinstance(value, list):
        return [without_texts(v, key) for v in value]
    return value


def documents(out):
    """One JSON document, or one a line (drives from standard input)."""
    try:
        return [json.loads(out)]
    except json.JSONDecodeError:
        return [json.loads(l) for l in out.splitlines() if l.strip()]


# Each language against the program's own: the same keys, numbers, codes
# and statuses, the texts for people their own.
OWN = LANGUAGES[0]
for args, stdin in ((["check", "--json"], None), (["check", "z2=44", "--json"], None),
                    (["check", "l1=150", "l2=120", "--json"], None),
                    (["size", "--json"], None), (["size", "--choose", "3", "--json"], None),
                    (["size", "--choose", "all", "--json"], None),
                    (["size", "P1=500", "i_nom=7", "a_min=500", "--json"], None),
                    (["check", "-", "--json"], STREAM), (["size", "-", "--json"], STREAM)):
    own = run(["--lang", OWN] + args, stdin=stdin)
    own_docs = documents(own.stdout)
    for lang in LANGUAGES[1:]:
        other = run(["--lang", lang] + args, stdin=stdin)
        expect(own.returncode == other.returncode, "%s: status %d in %s, %d in %s"
               % (args, own.returncode, OWN, other.returncode, lang))
        docs = documents(other.stdout)
        expect([without_texts(d) for d in own_docs] == [without_texts(d) for d in docs],
               "%s: the JSON differs beyond its texts between %s and %s" % (args, OWN, lang))
        expect(own_docs != docs or "z2=44" not in " ".join(args),
               "%s: the stop's text did not follow the language %s" % (args, lang))
for args in (["check", "--csv"], ["size", "--csv"], ["size", "-", "--csv"],
             ["size", "--choose", "2", "--csv"]):
    headers = {lang: run(["--lang", lang] + args, stdin=STREAM).stdout.splitlines()[:1]
               for lang in LANGUAGES}
    expect(all(h == headers[OWN] for h in headers.values()),
           "%s: the CSV header differs between the languages" % args)

if failures:
    for f in failures:
        print("FAIL:", f)
    sys.exit(1)
print("languages: every case as expected")
