#!/usr/bin/env python3
"""The calculation record of --html parsed by html5lib as a browser parses
it: well-formed HTML5 with no outside file and no script; every figure of its
results, inputs, safety factors and ratio deviation equal to the JSON's (in
degrees and per cent where it shows them so); the user's title and number
escaped; the same file twice under SOURCE_DATE_EPOCH, dated by it; the
sizing's record of the solution chosen, with the requirements and the
bearing spans it was sized to; the file rules of the drawing.

Usage: record_html.py TEKLOR.  Exit 77 (skipped) without python3-html5lib."""
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from system_python import need  # noqa: E402

html5lib = need("html5lib", "python3-html5lib")

teklor = sys.argv[1]
failed = False
NS = "{http://www.w3.org/1999/xhtml}"
DEGREES = 1 / 0.017453292222222222
EPOCH = {"SOURCE_DATE_EPOCH": "1798156800"}  # 2026-12-25
HOSTILE = "<script>alert('x')</script> & \"Ő\""


def fail(what):
    global failed
    print("FAIL:", what)
    failed = True


def run(args, env=None):
    return subprocess.run([teklor] + args, capture_output=True, text=True,
                          env={**os.environ, **EPOCH, **(env or {})})


def parse(path):
    """The document, or None after naming every parse error."""
    parser = html5lib.HTMLParser(strict=False)
    with open(path, "rb") as f:
        doc = parser.parse(f, transport_encoding="utf-8")
    if parser.errors:
        fail(f"{path}: not well-formed: {parser.errors[:5]}")
    return doc


def text(e):
    return "".join(e.itertext()).strip()


def cells(tr):
    return [text(td) for td in tr if td.tag in (NS + "td", NS + "th")]


def rounds_to(shown, value):
    """Whether a figure is the value rounded to the digits it shows."""
    decimals = len(shown.split(".")[1]) if "." in shown else 0
    return abs(float(shown) - value) <= 0.5 * 10 ** -decimals + 1e-9 * max(1, abs(value))


def screen_length(shown):
    """No longer than the screens' figures: three decimals at most, or four
    significant digits where no screen shows the quantity."""
    decimals = len(shown.split(".")[1]) if "." in shown else 0
    significant = len(shown.lstrip("-").replace(".", "").lstrip("0"))
    return decimals <= 3 or significant <= 4


def shown_equals(shown, value, unit, json_unit=None):
    """A figure of the record against the JSON's value: the value (converted
    from radians to degrees or from a fraction to per cent where the record
    shows those) rounded to the digits the figure shows, and those no more
    than the screens give."""
    if isinstance(value, bool):
        return shown == ("igen" if value else "nem")
    shown = shown.replace("%", "").strip()
    if unit == "°" and json_unit == "rad":
        value = value * DEGREES
    elif unit == "%" and json_unit == "-":
        value = value * 100
    elif not (unit == json_unit or (json_unit == "-" and unit == "")):
        return False
    return rounds_to(shown, value) and screen_length(shown)


def input_name(tr):
    """The command-line name an input's row gives in small type."""
    code = tr.find(f".//{NS}code")
    return text(code) if code is not None else None


def tables_of(doc):
    """Each section's table by the section's heading."""
    return {text(s.find(NS + "h2")): s.find(NS + "table") for s in doc.iter(NS + "section")}


def check_record(name, path, answer, results, inputs, safety, extra=None):
    doc = parse(path)
    if doc is None:
        return
    every = list(doc.iter())
    for e in every:
        tag = e.tag.replace(NS, "")
        if tag in ("script", "link", "iframe", "object", "embed", "img"):
            fail(f"{name}: a <{tag}> element")
        for attr, v in e.attrib.items():
            if attr in ("src", "href") or attr.startswith("on") or "url(" in v:
                fail(f"{name}: <{tag} {attr}={v!r}> refers outside or runs a script")
    for style in doc.iter(NS + "style"):
        if "url(" in style.text or "@import" in style.text:
            fail(f"{name}: the style refers to an outside file")
    if doc.find(f".//{NS}head/{NS}meta[@charset='utf-8']") is None:
        fail(f"{name}: no UTF-8 declaration")
    # The results: every row keyed by its record field.
    keyed = [tr for tr in doc.iter(NS + "tr") if tr.get("data-key")]
    if len(keyed) < 60:
        fail(f"{name}: only {len(keyed)} result rows")
    for tr in keyed:
        key = tr.get("data-key")
        c = cells(tr)
        if key.startswith("agma."):
            # The AGMA rating's figures, from its own object and units.
            member = key.split(".", 1)[1]
            value = answer.get("agma", {}).get(member)
            if value is None:
                fail(f"{name}: {key} shown, not in the JSON")
            elif not shown_equals(c[2], value, c[3], answer["units"]["agma"].get(member, "-")):
                fail(f"{name}: {key}: {c[2]} {c[3]} for the JSON's {value}")
            continue
        value = results.get(key, inputs.get(key, (extra or {}).get(key, answer.get(key))))
        if value is None:
            fail(f"{name}: {key} shown, not in the JSON")
        elif key + "_name" in results:
            if c[2] != results[key + "_name"]:
                fail(f"{name}: {key}: {c[2]!r} for {results[key + '_name']!r}")
        elif not shown_equals(c[2], value, c[3],
                              answer["units"].get(key, c[3] if key in (extra or {}) else "-")):
            fail(f"{name}: {key}: {c[2]} {c[3]} for the JSON's {value}")
    # The inputs, the safety factors and the ratio by their tables.
    tables = tables_of(doc)
    shown_inputs = {}
    for tr in tables["Bemenő adatok"].iter(NS + "tr"):
        c, key = cells(tr), input_name(tr)
        if key not in inputs:
            continue
        shown_inputs[key] = c
        if key + "_name" in inputs:
            if c[2] != inputs[key + "_name"]:
                fail(f"{name}: input {key}: {c[2]!r} for its name {inputs[key + '_name']!r}")
        elif float(c[2]) != inputs[key]:
            fail(f"{name}: input {key}: {c[2]} for {inputs[key]}")
        symbol = c[0][:-len(key)]
        if key + "_name" not in inputs and (not symbol or ("_" in key and symbol == key)):
            fail(f"{name}: input {key}: the symbol {symbol!r}")
    missing = set(k for k in inputs if not k.endswith("_name")) - set(shown_inputs)
    if missing:
        fail(f"{name}: inputs not shown: {sorted(missing)}")
    rows = [cells(tr) for tr in tables["Biztonsági tényezők"].iter(NS + "tr")][1:]
    if len(rows) != 4:
        fail(f"{name}: {len(rows)} safety factors")
    for c in rows:
        key = c[0].replace("S", "S_", 1)
        if key in safety:
            if not shown_equals(c[2], safety[key], "", "-") or len(c[2].split(".")[1]) != 3:
                fail(f"{name}: {key}: {c[2]} for {safety[key]}")
            verdict = "megfelel" if safety[key] >= 1 else "NEM FELEL MEG"
            if c[4] != verdict:
                fail(f"{name}: {key} = {c[2]}: {c[4]!r}, not {verdict!r}")
    ratio = [cells(tr) for tr in tables["Áttétel"].iter(NS + "tr")][1]
    if not shown_equals(ratio[2], answer["ratio_dev"], "%", "-"):
        fail(f"{name}: ratio deviation {ratio[2]} for {answer['ratio_dev']}")
    # Engineering symbols, the command-line name beside each input.
    source = open(path, encoding="utf-8").read()
    for want in ['P<sub>1</sub><code class="cli">P1</code>', 'L<sub>h</sub><code class="cli">life_h',
                 'ϑ<sub>max</sub>', "<td>d<sub>a1</sub></td>", "<td>γ</td>"]:
        if want not in source:
            fail(f"{name}: no {want!r} in the record")
    # The drawing inline.
    svg = doc.find(f".//{{http://www.w3.org/2000/svg}}svg")
    if svg is None:
        fail(f"{name}: no drawing")
    return doc


with tempfile.TemporaryDirectory() as work:
    path = os.path.join(work, "r.html")
    for name, args in [("default", []), ("worm above, left hand", ["layout=2", "hand=left"]),
                       ("self-locking", ["a=112", "z1=1", "q=16", "i_nom=40"]),
                       ("a rating fails", ["P1=9"])]:
        r = run(["check", *args, "--json", "--html", path,
                 "--title", HOSTILE, "--number", "<TK-1>"])
        if r.returncode > 1:
            fail(f"{name}: status {r.returncode}: {r.stderr}")
            continue
        answer = json.loads(r.stdout)
        doc = check_record(name, path, answer, answer["results"], answer["inputs"],
                           answer["safety_factors"])
        if doc is None:
            continue
        title = [cells(tr) for tr in doc.iter(NS + "tr") if cells(tr)[:1] == ["Cím"]]
        if title != [["Cím", HOSTILE]]:
            fail(f"{name}: the title as {title}")
        if any(e.tag == NS + "script" for e in doc.iter()):
            fail(f"{name}: the title made a script")
        body = text(doc.find(NS + "body"))
        for want in ["<TK-1>", "2026-12-25", "teklor ",
                     "bal" if "hand=left" in args else "jobb"]:
            if want not in body:
                fail(f"{name}: {want!r} not in the record")
        given = {input_name(tr): cells(tr)[4] for tr in doc.iter(NS + "tr") if len(cells(tr)) == 5}
        for arg in args:
            key = arg.split("=")[0]
            if key in given and given[key] != "megadott":
                fail(f"{name}: {key} given, shown as {given[key]!r}")
        if given.get("n1") != "alapérték":
            fail(f"{name}: n1 not shown as a default")

    # The signature block: each name given escaped in its row, an empty
    # line where none is; the revision in the title table.
    r = run(["check", "--html", path, "--author", "Kiss <Anna>", "--approver", "B & B",
             "--revision", "C\"1"])
    doc = parse(path)
    signatures = tables_of(doc).get("Aláírások")
    rows = [cells(tr) for tr in signatures.iter(NS + "tr")] if signatures is not None else []
    if rows[1:] != [["Készítette", "Kiss <Anna>", "", ""], ["Ellenőrizte", "", "", ""],
                    ["Jóváhagyta", "B & B", "", ""]]:
        fail(f"the signature block as {rows}")
    if ["Változat", 'C"1'] not in [cells(tr) for tr in doc.iter(NS + "tr")]:
        fail("the revision not in the title table")

    # A heat balance that gave no load says why, as the JSON does.
    for args in (["P1=0.8", "theta_amb=-20"], ["P1=0.1", "n1=200"]):
        r = run(["check", *args, "--json", "--html", path])
        answer = json.loads(r.stdout)
        if answer["balance_text"] not in text(parse(path).find(NS + "body")):
            fail(f"{args}: the record does not say {answer['balance_text']!r}")

    # The same drive twice under SOURCE_DATE_EPOCH: the same bytes.
    other = os.path.join(work, "again.html")
    run(["check", "--html", path])
    run(["check", "--html", other])
    if open(path, "rb").read() != open(other, "rb").read():
        fail("two records of the same drive under SOURCE_DATE_EPOCH differ")

    # The sizing's record: the solution chosen, its gear data from the sizing.
    r = run(["size", "--choose", "2", "--json", "--html", path])
    answer = json.loads(r.stdout)
    solution = {**answer["solutions"][1], "a": answer["a"]}
    doc = check_record("size --choose 2", path, answer, answer["results"],
                       answer["inputs"], answer["safety_factors"], solution)
    shown = {input_name(tr): cells(tr) for tr in doc.iter(NS + "tr") if len(cells(tr)) == 5}
    for key in ("a", "z1", "z2", "q", "m"):
        if key not in shown or float(shown[key][2]) != solution[key] or \
                shown[key][4] != "méretezés eredménye":
            fail(f"size --choose 2: {key} as {shown.get(key)} for {solution[key]}")
    if "méretezés, kiválasztott megoldás: 2" not in text(doc.find(NS + "body")):
        fail("size --choose 2: the task not named")

    # What a sizing was sized to: the hoist that must hold its load, and a
    # conveyor's drive with a surface safety of 1.5 on given bearing spans.
    # Each requirement with the chosen drive's figure and the verdict its
    # JSON gives; each span beside its shaft's loads, or what the ratings
    # took where it was not given.
    for name, args, want in [
        ("hoist", ["P1=4", "n1=24.17", "i_nom=40", "--require", "self_locking_static"],
         {"self_locking_static": ("igen", "igen")}),
        ("conveyor", ["P1=7.5", "n1=24.17", "i_nom=25", "life_h=30000", "l1=195", "l2=200",
                      "--min", "S_f=1.5"],
         {"S_f_min": ("S_f", "≥ 1.5"), "l1_short": ("l_span", "≤ l1 = 195.0"),
          "l2_short": ("b2", "≤ l2 = 200.0"), "S_d_l1_min": ("S_d_l1", "≥ 1")}),
    ]:
        r = run(["size", *args, "--choose", "1", "--json", "--html", path])
        if r.returncode != 0:
            fail(f"{name}: status {r.returncode}: {r.stderr}")
            continue
        answer = json.loads(r.stdout)
        solution = {**answer["solutions"][0], "a": answer["a"]}
        doc = check_record(name, path, answer, answer["results"], answer["inputs"],
                           answer["safety_factors"], solution)
        if doc is None:
            continue
        asked = {tr.get("data-requirement"): cells(tr) for tr in doc.iter(NS + "tr")
                 if tr.get("data-requirement")}
        if set(asked) != set(want):
            fail(f"{name}: requirements {sorted(asked)} for {sorted(want)}")
        for key, (value, limit) in want.items():
            c = asked.get(key, ["", "", "", "", ""])
            if key == "S_f_min":
                figure = answer["safety_factors"]["S_f"]
                met = figure >= 1.5 and c[2] == f"{figure:.3f}"
            elif key.endswith("_short"):
                # The figure at most the span given, to the row's decimals.
                span = answer["inputs"]["l1" if key == "l1_short" else "l2"]
                figure = answer["results"][value]
                met = figure <= span and rounds_to(c[2], figure)
            elif key == "S_d_l1_min":
                figure = answer["results"][value]
                met = figure >= 1 and rounds_to(c[2], figure)
            else:
                met = answer["results"][key] and c[2] == value
            if c[3:] != [limit, "megfelel"] or not met:
                fail(f"{name}: {key} as {c}")
        body = text(doc.find(NS + "body"))
        if "A megoldások listája ezekre az előírásokra készült" not in body:
            fail(f"{name}: the record does not say the list was sized to its requirements")
        safety = {c[0]: c for c in (cells(tr) for tr in tables_of(doc)["Biztonsági tényezők"]
                                    .iter(NS + "tr"))}
        if safety["Sf"][3] != ("≥ 1.5" if name == "conveyor" else "≥ 1"):
            fail(f"{name}: the limit beside S_f as {safety['Sf'][3]!r}")
        # The bearing loads: each span's row, then the loads of its shaft.
        section = [s for s in doc.iter(NS + "section") if "bearings" in s.get("class", "")]
        rows = [tr.get("data-input") or tr.get("data-key") for tr in section[0].iter(NS + "tr")
                if tr.get("data-input") or tr.get("data-key")] if section else []
        if name == "conveyor":
            spans = {tr.get("data-input"): cells(tr) for tr in section[0].iter(NS + "tr")
                     if tr.get("data-input")}
            if rows[:2] != ["l1", "F_ax1"] or rows[rows.index("l2") + 1] != "F_ax2" or \
                    spans["l1"][2:] != ["195.0", "mm"] or spans["l2"][2:] != ["200.0", "mm"]:
                fail(f"conveyor: the bearing loads' rows {rows}, spans {spans}")
        else:
            notes = text(section[0]) if section else ""
            least = f"l_min = {answer['results']['l_span']:.1f} mm"
            if rows or "(l1) nincs megadva" not in notes or least not in notes or \
                    "(l2) nincs megadva" not in notes:
                fail(f"hoist: the spans not given as {notes!r}")
        basis = doc.find(f".//{NS}p[@data-key='efficiency']")
        if basis is None or "tan γ / tan(γ + ρ_z)" not in text(basis):
            fail(f"{name}: no efficiency relation in the basis")

    # A record only of a solution chosen; a folder refused with status 2;
    # a link replaced, never written through.
    r = run(["size", "--html", path])
    if r.returncode != 2:
        fail(f"size --html without --choose: status {r.returncode}")
    folder = os.path.join(work, "folder")
    os.mkdir(folder)
    r = run(["check", "--html", folder])
    if r.returncode != 2 or r.stdout or os.listdir(folder) or "teklor: " not in r.stderr:
        fail(f"a folder as the record: status {r.returncode}, {r.stderr!r}")
    target, link = os.path.join(work, "target"), os.path.join(work, "link.html")
    with open(target, "w") as f:
        f.write("keep\n")
    os.symlink(target, link)
    run(["check", "--html", link])
    if open(target).read() != "keep\n" or os.path.islink(link):
        fail("the record went through a link")

sys.exit(1 if failed else 0)
