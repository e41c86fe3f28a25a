#!/usr/bin/env python3
"""Real outputs of `teklor check` and `teklor size` against the JSON Schemas
in doc/: single drives of every balance outcome and every stop, drives read
from standard input, every solution rated.  Every property of a schema has a
description, and `teklor fields` lists every property name.

Usage: schema_check.py TEKLOR DOC_DIR.  Exit 77 (skipped) without the
python3-jsonschema package."""
import csv
import io
import json
import subprocess
import sys

try:
    from jsonschema import Draft202012Validator
except ImportError:
    print("python3-jsonschema is missing: apt-get install python3-jsonschema")
    sys.exit(77)

teklor, doc = sys.argv[1], sys.argv[2]
failed = False


def fail(what):
    global failed
    print("FAIL:", what)
    failed = True


def run(args, stdin=""):
    p = subprocess.run([teklor] + args, input=stdin, capture_output=True, text=True)
    return p.returncode, p.stdout


# Drives that reach each outcome of the heat balance and each stop.
CHECKS = [
    "",                                 # settled, every factor passes
    "P1=9",                             # settled, factors fail
    "P1=0.1 n1=200",                    # no output power
    "P1=0.8 theta_amb=-20",             # the balance cycles
    "P1=0.1 theta_amb=-20",             # oil below 0 °C
    "z2=50",                            # ratio deviation above 5 %
    "--unchecked P1=0",                 # operating data no rating is defined for
    "--unchecked worm_mat=4",           # materials outside the tables
    "a=60",                             # gear data no rating is defined for
    "flank_form=1 worm_mat=2 wheel_mat=3",
]
SIZES = ["", "--choose 1", "--choose all", "P1=500", "i_nom=31 z1_max=3"]


def properties(schema, path=""):
    """(path, subschema) of every property, nested ones included."""
    if isinstance(schema, dict):
        for name, sub in schema.get("properties", {}).items():
            yield path + name, sub
            yield from properties(sub, path + name + ".")
        for key in ("items", "additionalProperties"):
            if isinstance(schema.get(key), dict):
                yield from properties(schema[key], path)
        for key in ("$defs", "oneOf", "anyOf", "allOf"):
            subs = schema.get(key, [])
            for sub in subs.values() if isinstance(subs, dict) else subs:
                yield from properties(sub, path)


def load(command):
    with open(f"{doc}/teklor-{command}.schema.json", encoding="utf-8") as f:
        schema = json.load(f)
    Draft202012Validator.check_schema(schema)
    if schema.get("$schema") != "https://json-schema.org/draft/2020-12/schema":
        fail(f"{command}: not a draft 2020-12 schema")
    return schema


# The schemas in doc/ are the ones the program makes from its field lists.
for command in ("check", "size"):
    code, made = run(["fields", "--schema", command])
    with open(f"{doc}/teklor-{command}.schema.json", encoding="utf-8") as f:
        if code != 0 or json.loads(made) != json.load(f):
            fail(f"doc/teklor-{command}.schema.json is not what `teklor fields --schema "
                 f"{command}` prints: run make schema")

code, fields = run(["fields"])
if code != 0:
    fail("teklor fields: status %d" % code)
listed = {line.split()[0].removesuffix("[]") for line in fields.splitlines() if line.strip()}

for command, cases in (("check", CHECKS), ("size", SIZES)):
    schema = load(command)
    validator = Draft202012Validator(schema)
    for path, sub in properties(schema):
        if not sub.get("description"):
            fail(f"{command} schema: {path} has no description")
        if path.split(".")[-1] not in listed:
            fail(f"teklor fields does not list {path} of {command}")
        # One unit for angles: radians.
        if sub.get("description", "").endswith("[°]"):
            fail(f"{command} schema: {path} is an angle in degrees")

    def validate(what, obj):
        for e in validator.iter_errors(obj):
            fail(f"{command} {what}: {'/'.join(map(str, e.absolute_path))}: {e.message}")
        # The format and its version come first, as a reader of a stream
        # meets them.
        if list(obj)[:2] != ["format", "format_version"]:
            fail(f"{command} {what}: the first keys are {list(obj)[:2]}")

    for case in cases:
        code, out = run([command] + case.split() + ["--json"])
        if not out.strip():
            fail(f"{command} {case}: no JSON (status {code})")
            continue
        validate(case, json.loads(out))
    # The same drives from standard input, and a line that is not a drive.
    # (a blank line would be skipped: the defaults are written out instead)
    lines = [c or "i_nom=20" for c in cases if not c.startswith("--")] + ["P1=abc", "nosuch=1"]
    # A sizing's lines with every solution rated too: the chosen entries.
    for options in ([], ["--choose", "all"]) if command == "size" else (["--unchecked"],):
        code, out = run([command, "-", "--json"] + options, "\n".join(lines) + "\n")
        got = [json.loads(line) for line in out.splitlines()]
        if len(got) != len(lines):
            fail(f"{command} -: {len(got)} objects for {len(lines)} lines")
        for obj in got:
            validate(f"- {' '.join(options)} line {obj.get('line')}", obj)
        if code != 2:
            fail(f"{command} - with a bad line: status {code}, not 2")
        if not any(obj.get("code") == "not_a_number" for obj in got):
            fail(f"{command} -: the line P1=abc has no code not_a_number")

    # The CSV of the same outputs: every column is a property of the schema
    # that holds a value (line, code and error those of the drive's object
    # or of the bad line's), and every code one the schema lists.
    paths = {}
    for path, sub in properties(schema):
        paths.setdefault(path, []).append(sub)
    codes = set()
    for sub in paths.get("code", []):
        codes |= {c["const"] for c in sub.get("oneOf", [])}
    scalar = {"number", "integer", "string", "boolean"}

    def holds_value(sub):
        for alt in [sub] + sub.get("anyOf", []):
            t = alt.get("type")
            if t in scalar or (t == "array" and alt.get("items", {}).get("type") in scalar):
                return True
        return False

    for options in ([], ["--choose", "all"]) if command == "size" else ([],):
        code, out = run([command, "-", "--csv"] + options +
                        (["--unchecked"] if command == "check" else []), "\n".join(lines) + "\n")
        rows = list(csv.reader(io.StringIO(out)))
        header = rows[0]
        for column in header:
            if not any(holds_value(sub) for sub in paths.get(column, [])):
                fail(f"{command} --csv {' '.join(options)}: column {column} is no value of the schema")
        at = header.index("code")
        for row in rows[1:]:
            if row[at] and row[at] not in codes:
                fail(f"{command} --csv: code {row[at]!r} is not in the schema")


# The columns of a table are those its command can fill: the ratings of the
# solution chosen (at the top of the sizing's object) only with --choose K,
# and a single drive's or sizing's table (no -) holds no column empty in
# every row; a stream's header, written before its first line, holds them.
def table(args, stdin=""):
    code, out = run(args, stdin)
    rows = list(csv.reader(io.StringIO(out)))
    return rows[0], rows[1:]


def of_chosen(column):
    return column == "ratio_dev" or column.split(".")[0] in (
        "results", "safety_factors", "passes", "all_pass", "balance", "thermal_passes")


for args in (["size"], ["size", "P1=500", "i_nom=7", "a_min=500"], ["size", "--choose", "3"],
             ["size", "--choose", "all"], ["size", "--require", "self_locking_static"],
             ["check"], ["check", "z2=44"], ["check", "l1=150", "l2=120"]):
    header, rows = table(args + ["--csv"])
    empty = [c for i, c in enumerate(header) if all(not r[i] for r in rows)]
    if empty:
        fail(f"{' '.join(args)} --csv: columns empty in every row: {empty}")
    chosen = [c for c in header if of_chosen(c)]
    if args[0] == "size" and ("3" in args) != bool(chosen):
        fail(f"{' '.join(args)} --csv: the chosen solution's columns {chosen[:3]}")
header, _ = table(["size", "-", "--csv"], "i_nom=20\n")
if any(of_chosen(c) for c in header) or "line" not in header or "error" not in header:
    fail(f"size - --csv: header {header[:5]} ...")
header, _ = table(["size", "-", "--csv", "--choose", "2"], "i_nom=20\n")
if not any(of_chosen(c) for c in header):
    fail("size - --csv --choose 2: no column of the chosen solution")

sys.exit(1 if failed else 0)
