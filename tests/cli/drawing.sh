#!/usr/bin/env bash
# The drawing of --svg read back for a table of drives: well-formed XML, an
# A4 sheet in millimetres, every element inside the frame, every dimension
# figure equal to the JSON's value and its dimension line as long as that
# value at the scale the title block states; ISO 128 line types (a chain of
# long dash and one dot, dashes for the hidden rim); the gear data table with
# the hand of thread and the title block with the title, number and date; the
# picture in doc/ the program's own for the default drive.
set -u
teklor=$(realpath "$1")
doc=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
export SOURCE_DATE_EPOCH=1798156800  # 2026-12-25, the date of doc/drawing.svg

drives=(
    "default|"
    "worm above|layout=2"
    "self-locking z1=1 q=16|a=112 z1=1 q=16 i_nom=40"
    "smallest|a=40 z1=1 z2=29 q=10 m=2 i_nom=29"
    "large|a=500 z1=1 z2=40 q=25 m=20 i_nom=40 P1=20 --unchecked"
    "slim worm, many threads|a=125 z1=4 z2=41 q=8 m=5 i_nom=10.25"
)
for entry in "${drives[@]}"; do
    name=${entry%%|*}
    args=${entry#*|}
    # shellcheck disable=SC2086
    "$teklor" check $args --json --svg "$work/d.svg" --title "Hajtás <$name>" --number "R-1&2" \
        >"$work/d.json" 2>"$work/err"
    status=$?
    if [ "$status" -gt 1 ]; then
        echo "FAIL: $name: status $status"; cat "$work/err"; fail=1; continue
    fi
    python3 - "$name" "$work/d.svg" "$work/d.json" <<'PY' || fail=1
import json, math, re, sys
import xml.etree.ElementTree as ET

name, svg_path, json_path = sys.argv[1:]
ok = True
def check(what, cond):
    global ok
    if not cond:
        print(f"FAIL: {name}: {what}")
        ok = False

ns = "{http://www.w3.org/2000/svg}"
root = ET.parse(svg_path).getroot()          # raises on malformed XML
answer = json.load(open(json_path))
results = answer["results"]
check("A4 landscape in mm", (root.get("width"), root.get("height"), root.get("viewBox")) ==
      ("297mm", "210mm", "0 0 297 210"))

title = "".join(root.itertext())
m = re.search(r"Méretarány: (\d+):(\d+(?:\.\d+)?)", title)
check("scale in the title block", m is not None)
k = int(m.group(1)) / float(m.group(2)) if m else 1

# Every element but the white sheet itself inside the frame (20..287 x 10..200).
def points(e):
    tag = e.tag.replace(ns, "")
    f = lambda a: float(e.get(a))
    if tag == "line":
        return [(f("x1"), f("y1")), (f("x2"), f("y2"))]
    if tag in ("polyline", "polygon"):
        return [tuple(map(float, p.split(","))) for p in e.get("points").split()]
    if tag == "circle":
        x, y, r = f("cx"), f("cy"), f("r")
        return [(x - r, y - r), (x + r, y + r)]
    if tag == "rect":
        x, y = f("x"), f("y")
        return [(x, y), (x + f("width"), y + f("height"))]
    if tag == "text":
        x, y, h = f("x"), f("y"), f("font-size")
        w = 0.6 * h * len(e.text or "")
        anchor = e.get("text-anchor")
        lo = {"start": 0, "middle": -w / 2, "end": -w}[anchor]
        if e.get("transform"):   # rotated a quarter turn about (x, y)
            return [(x - h, y - lo), (x, y - lo - w)]
        return [(x + lo, y - h), (x + lo + w, y)]
    return []
for e in root.iter():
    if e.get("width") == "297":
        continue
    for x, y in points(e):
        if not (20 - 1e-6 <= x <= 287 + 1e-6 and 10 - 1e-6 <= y <= 200 + 1e-6):
            check(f"{e.tag.replace(ns, '')} at ({x:.2f}, {y:.2f}) inside the frame", False)
            break

# Every dimension: its figure the JSON's value, its arrows that value apart
# at the scale (the throat radius is a leader with one arrow).
wanted = {"a", "da1", "d1", "df1", "b1", "da2", "d2", "df2", "dae2", "b2", "rk2", "px1"}
found = set()
for g in root.iter(ns + "g"):
    key = g.get("data-key")
    if key is None:
        continue
    found.add(key)
    text = "".join(t.text for t in g.iter(ns + "text"))
    figure = float(re.sub(r"^[^\d-]+", "", text))
    value = results[key] if key in results else answer["inputs"][key]
    check(f"{key}: figure {text} for {value}", abs(figure - value) <= 0.0005 + 1e-9)
    tips = [tuple(map(float, p.get("points").split()[0].split(",")))
            for p in g.iter(ns + "polygon")]
    if key != "rk2":
        check(f"{key}: two arrows", len(tips) == 2)
        if len(tips) == 2:
            length = math.dist(*tips)
            check(f"{key}: {length:.3f} mm on paper for {value} at {k}",
                  abs(length - value * k) < 0.002)
check(f"dimensions {sorted(wanted - found)} missing", wanted <= found)

# The wheel's outer diameter as a thick circle, or thick arcs where the worm
# hides it, at the scale.
radii = [float(c.get("r")) for c in root.iter(ns + "circle") if c.get("stroke-width") == "0.5"]
radii += [float(re.search(r" A ([\d.]+) ", p.get("d")).group(1))
          for p in root.iter(ns + "path") if p.get("stroke-width") == "0.5"]
check("outer diameter of the wheel at the scale",
      any(abs(r - results["dae2"] / 2 * k) < 0.002 for r in radii))

# Line types: wide 0.5 and narrow 0.25; a dash pattern is the long-dash dot
# chain (four numbers) or the dashed hidden line (two), never the double-dot
# phantom line; the rim hidden by the worm is dashed.
patterns = {e.get("stroke-dasharray") for e in root.iter() if e.get("stroke-dasharray")}
check(f"dash patterns {patterns}", all(len(p.split()) in (2, 4) for p in patterns))
check("no hidden outline in the side view",
      any(len(p.split()) == 2 for p in patterns))
widths = {e.get("stroke-width") for e in root.iter() if e.get("stroke-width")}
check(f"line widths {widths}", widths <= {"0.5", "0.25", "0.7"})

# The gear data table with the hand of thread, the title block with the
# title, number, date, scale and sheet; texts escaped as they were given.
for want in ["Fogazat adatai", "Menetemelkedés iránya", "jobb", "Csiga", "Csigakerék",
             f"Hajtás <{name}>", "R-1&2", "2026-12-25", "Lapméret: A4",
             "Emelkedési szög γ [°]", "Normál profilszög αn [°]", "Axiális profilszög αx [°]", "Tengelytáv a [mm]"]:
    check(f"{want!r} on the sheet", any(t.text == want or (t.text or "").endswith(want)
                                        for t in root.iter(ns + "text")))
table = [t.text for t in root.iter(ns + "text")]
check("the lead angle in the gear data table",
      f"{results['gamma'] / 0.017453292222222222:.3f}".rstrip("0").rstrip(".") in table)
sys.exit(0 if ok else 1)
PY
done

# The part drawings: the worm and the wheel alone, with what the engineer
# decided printed as given (tolerances after their figures, the grade, the
# materials), on either sheet; each dimension as long as its value at the
# scale the title block states; the gear data table with the part's rows.
for entry in "worm|A4|da1=h11" "wheel|A3|da2=h8" "worm|A3|b1=-0.2" "wheel|A4|rk2=±0.1"; do
    IFS='|' read -r part size tolerance <<<"$entry"
    "$teklor" check --part "$part" --sheet "$size" --svg "$work/p.svg" --json \
        --tolerance "a=±0.035" --tolerance "$tolerance" --grade "8-B DIN 3974" \
        --material-worm "16MnCr5, 58 HRC" --material-wheel "CuSn12Ni2-C-GZ" >"$work/p.json" ||
        { echo "FAIL: --part $part --sheet $size: status $?"; fail=1; continue; }
    python3 - "$part" "$size" "$tolerance" "$work/p.svg" "$work/p.json" <<'PY' || fail=1
import json, math, re, sys
import xml.etree.ElementTree as ET

part, size, tolerance, svg_path, json_path = sys.argv[1:]
name = f"--part {part} --sheet {size}"
ok = True
def check(what, cond):
    global ok
    if not cond:
        print(f"FAIL: {name}: {what}")
        ok = False

ns = "{http://www.w3.org/2000/svg}"
root = ET.parse(svg_path).getroot()
answer = json.load(open(json_path))
values = {**answer["inputs"], **answer["results"]}
w, h = {"A4": (297, 210), "A3": (420, 297)}[size]
check("the sheet's size", (root.get("width"), root.get("height")) == (f"{w}mm", f"{h}mm"))
texts = [t.text or "" for t in root.iter(ns + "text")]
m = re.search(r"Méretarány: (\d+):(\d+(?:\.\d+)?)", " ".join(texts))
check("scale in the title block", m is not None)
k = int(m.group(1)) / float(m.group(2)) if m else 1
key, text = tolerance.split("=", 1)
keys = set()
for g in root.iter(ns + "g"):
    dim = g.get("data-key")
    keys.add(dim)
    figure = "".join(t.text for t in g.iter(ns + "text"))
    if dim == key:
        check(f"{dim}: {figure!r} without its tolerance {text}", figure.endswith(text))
    tips = [tuple(map(float, p.get("points").split()[0].split(",")))
            for p in g.iter(ns + "polygon")]
    if dim != "rk2" and len(tips) == 2:
        check(f"{dim}: {math.dist(*tips):.3f} mm on paper for {values[dim]} at {k}",
              abs(math.dist(*tips) - values[dim] * k) < 0.002)
wanted = {"worm": {"da1", "d1", "df1", "b1", "px1"},
          "wheel": {"da2", "d2", "df2", "dae2", "b2", "rk2"}}[part]
check(f"dimensions {sorted(keys)}", wanted <= keys and not keys - wanted - {"pz1"})
material = {"worm": "16MnCr5, 58 HRC", "wheel": "CuSn12Ni2-C-GZ"}[part]
rows = {"worm": ["Csiga", "Bekezdésszám z1", "Normál profilszög αn [°]",
                 "Axiális profilszög αx [°]", "Húr menti menetvastagság s [mm]",
                 "Mérési magasság h [mm]", "Menetemelkedés pz [mm]", "Csigakerék fogszáma z2"],
        "wheel": ["Csigakerék", "Fogszám z2", "Profileltolás-tényező x", "Torokkör sugara rk2 [mm]",
                  "Csiga bekezdésszáma z1", "Csiga átmérőhányadosa q"]}[part]
for want in rows + ["Pontossági fokozat", "8-B DIN 3974", "100±0.035", f"Anyag: {material}",
                    f"Lapméret: {size}", "Változat: "]:
    check(f"{want!r} on the sheet", want in texts)
if part == "worm":
    chord = f"{values['s_chord']:.3f}".rstrip("0").rstrip(".")
    check(f"the chordal thickness {chord}", chord in texts)
sys.exit(0 if ok else 1)
PY
done

# The picture in doc/ is the default drive's drawing as the program makes it.
"$teklor" check --svg "$work/default.svg" >/dev/null
cmp -s "$work/default.svg" "$doc/drawing.svg" ||
    { echo "FAIL: doc/drawing.svg is not the default drive's drawing (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH teklor check --svg doc/drawing.svg)"; fail=1; }

# The hand of thread: right unless hand=left is given; another word refused.
"$teklor" check hand=left --svg "$work/left.svg" >/dev/null
grep -q '>bal</text>' "$work/left.svg" || { echo "FAIL: hand=left not on the sheet"; fail=1; }
grep -q '>jobb</text>' "$work/left.svg" && { echo "FAIL: a right hand on a left-hand sheet"; fail=1; }
"$teklor" check hand=up --svg "$work/up.svg" >/dev/null 2>"$work/err"
[ $? -eq 2 ] && [ ! -e "$work/up.svg" ] || { echo "FAIL: hand=up not refused"; fail=1; }
# A part, a sheet or a tolerance the drawing has not is refused, nothing written.
for bad in "--part gear" "--sheet A5" "--tolerance q=1" "--tolerance a" "--tolerance a=" \
    "--tolerance a=1 --tolerance a=2"; do
    # shellcheck disable=SC2086
    "$teklor" check $bad --svg "$work/bad.svg" >/dev/null 2>"$work/err"
    [ $? -eq 2 ] && [ ! -e "$work/bad.svg" ] && [ -s "$work/err" ] ||
        { echo "FAIL: $bad not refused"; fail=1; }
done
# A date that is not a count of seconds is refused, not guessed.
SOURCE_DATE_EPOCH=yesterday "$teklor" check --svg "$work/bad.svg" >/dev/null 2>"$work/err"
[ $? -eq 2 ] || { echo "FAIL: SOURCE_DATE_EPOCH=yesterday not refused"; fail=1; }
# The last day a date of four digits names is drawn; any later one is
# refused, however large the count (a year past 2^31 overflowed the day).
SOURCE_DATE_EPOCH=253402300799 "$teklor" check --svg "$work/last.svg" >/dev/null 2>"$work/err"
grep -q '>Dátum: 9999-12-31</text>' "$work/last.svg" && [ ! -s "$work/err" ] ||
    { echo "FAIL: the last day of 9999 not drawn"; cat "$work/err"; fail=1; }
for late in 253402300800 67767976233532800 9223372036854775807 99999999999999999999; do
    SOURCE_DATE_EPOCH=$late "$teklor" check --svg "$work/late.svg" >"$work/out" 2>"$work/err"
    status=$?
    [ $status -eq 2 ] && [ ! -e "$work/late.svg" ] && [ ! -s "$work/out" ] &&
        [ "$(cat "$work/err")" = "teklor: SOURCE_DATE_EPOCH=$late: a dátum a 9999. év utáni" ] ||
        { echo "FAIL: SOURCE_DATE_EPOCH=$late: status $status"; cat "$work/err"; fail=1; }
done

# A file that cannot be written is trouble, reported; nothing is printed and
# nothing is left behind.
mkdir "$work/dir"
"$teklor" check --svg "$work/dir" >"$work/out" 2>"$work/err"
[ $? -eq 2 ] || { echo "FAIL: a folder as the drawing: not status 2"; fail=1; }
[ -s "$work/out" ] && { echo "FAIL: a drawing not written, yet results printed"; fail=1; }
grep -q "^teklor: $work/dir: a rajz nem írható" "$work/err" ||
    { echo "FAIL: no message for the drawing not written"; cat "$work/err"; fail=1; }
[ -z "$(ls -A "$work/dir")" ] || { echo "FAIL: a temporary file left behind"; ls "$work/dir"; fail=1; }
for bad in "$work/none/d.svg" ""; do
    "$teklor" check --svg "$bad" >/dev/null 2>&1
    [ $? -eq 2 ] || { echo "FAIL: the drawing to '$bad': not status 2"; fail=1; }
done

# A link at the name is replaced by the drawing, never written through.
echo keep >"$work/target"
ln -s "$work/target" "$work/link.svg"
"$teklor" check --svg "$work/link.svg" >/dev/null
[ "$(cat "$work/target")" = keep ] || { echo "FAIL: the drawing went through a link"; fail=1; }
[ -L "$work/link.svg" ] && { echo "FAIL: the link is still there"; fail=1; }

# The sizing draws the chosen solution only.
"$teklor" size --svg "$work/s.svg" >/dev/null 2>"$work/err"
[ $? -eq 2 ] || { echo "FAIL: size --svg without --choose: not status 2"; fail=1; }
"$teklor" size --choose 1 --svg "$work/s.svg" --json >"$work/s.json"
python3 - "$work/s.svg" "$work/s.json" <<'PY' || fail=1
import json, sys
import xml.etree.ElementTree as ET
svg = ET.parse(sys.argv[1]).getroot()
j = json.load(open(sys.argv[2]))
text = "".join(svg.itertext())
want = "z2 = " + format(j["solutions"][0]["z2"], "g")
if want not in text:
    print("FAIL: the sizing's drawing is not of solution 1:", want)
    sys.exit(1)
PY
# A sizing that finds nothing has no drive to draw: it says so and writes no file.
"$teklor" size P1=500 n1=0.5 --choose 1 --svg "$work/none.svg" >/dev/null 2>"$work/err"
[ $? -eq 1 ] || { echo "FAIL: size without a solution and --svg: not status 1"; fail=1; }
[ -e "$work/none.svg" ] && { echo "FAIL: a drawing written without a solution"; fail=1; }
grep -q "none.svg: a rajz nem készült el" "$work/err" ||
    { echo "FAIL: no word that the drawing was not made: $(cat "$work/err")"; fail=1; }

exit $fail
