#!/usr/bin/env python3
"""Drives read from standard input come out as separate runs would give
them: each JSON line is the object of one `teklor check` or `teklor size`
process with the line's words as arguments, plus its line number, and each
CSV row that process's row.  A drive after a bad line, a cycling heat
balance or a drive without output power is not disturbed by it (fresh
defaults and a fresh start temperature on every line).

Usage: many_drives.py TEKLOR"""
import csv
import io
import json
import subprocess
import sys

teklor = sys.argv[1]
failed = False


def fail(what):
    global failed
    print("FAIL:", what)
    failed = True


def run(args, stdin=""):
    p = subprocess.run([teklor] + args, input=stdin, capture_output=True, text=True)
    return p.returncode, p.stdout


CHECK_LINES = [
    "# a table of drives",
    "P1=3 n1=24",
    "",
    "P1=0.1 n1=200",          # no output power: its settled oil temperature
    "P1=3 n1=24",             # must not be where this one starts
    "P1=0.8 theta_amb=-20",   # cycles
    "i_nom=25 z2=50",
    "z2=50",                  # ratio deviation above 5 %
    "P1=abc",                 # not a number
    "a=60",                   # gear data no rating is defined for
    "  z1=1 z2=20 i_nom=20\t",
    "flank_form=1 worm_mat=2 wheel_mat=3 P1=5",
]
SIZE_LINES = ["i_nom=20", "i_nom=31 z1_max=3", "P1=500", "nosuch=1", "i_nom=10 a_min=125"]


def drives(lines):
    """(line number, words) of the lines that hold a drive."""
    for number, text in enumerate(lines, 1):
        words = text.split()
        if words and not words[0].startswith("#"):
            yield number, words


def compare(command, lines, options):
    stdin = "\n".join(lines) + "\n"
    code, out = run([command, "-", "--json"] + options, stdin)
    many = [json.loads(line) for line in out.splitlines()]
    want_status = 0
    singles = []
    for number, words in drives(lines):
        status, text = run([command] + words + ["--json"] + options)
        want_status = max(want_status, status)
        singles.append((number, status, text))
    if code != want_status:
        fail(f"{command} -: status {code}, the single runs give {want_status}")
    if len(many) != len(singles):
        fail(f"{command} -: {len(many)} objects for {len(singles)} drives")
        return
    for obj, (number, status, text) in zip(many, singles):
        if obj.get("line") != number:
            fail(f"{command} -: object {obj.get('line')} where line {number} was")
        obj.pop("line", None)
        if status == 2 and not text.strip():
            # Refused before anything was computed: the line says why, in
            # the format of the command that read it.
            if set(obj) != {"format", "format_version", "code", "error"}:
                fail(f"{command} - line {number}: {sorted(obj)}, not an error")
            if obj.get("format") != "teklor-" + command or obj.get("format_version") != 1:
                fail(f"{command} - line {number}: format {obj.get('format')!r} "
                     f"version {obj.get('format_version')!r}")
            continue
        if obj != json.loads(text):
            fail(f"{command} - line {number} differs from its own run:\n{obj}\n{text}")

    # The same drives as CSV: one header, and each single run's rows with
    # the line number in the first column.  A single run's table holds only
    # the columns its rows fill, the stream's every column the command can
    # fill: each single column has the stream row's value, and every other
    # column of that row is empty.  A bad line is a row of its number and
    # message.
    code, out = run([command, "-", "--csv"] + options, stdin)
    table = list(csv.reader(io.StringIO(out)))
    if not table:
        fail(f"{command} - --csv: no header")
        return
    header, got = table[0], table[1:]
    want = []
    for number, words in drives(lines):
        _, text = run([command] + words + ["--csv"] + options)
        single = list(csv.reader(io.StringIO(text)))
        if not single:
            want.append(None)
            continue
        for column in single[0]:
            if column not in header:
                fail(f"{command} --csv: line {number} has the column {column}, the stream not")
        want += [dict(zip(single[0], row), line=str(number)) for row in single[1:]]
    if len(got) != len(want):
        fail(f"{command} - --csv: {len(got)} rows, the single runs give {len(want)}")
        return
    for g, w in zip(got, want):
        row = dict(zip(header, g))
        if w is None:
            if not row.get("code") or not row.get("error"):
                fail(f"{command} - --csv: a bad line without its message: {g[:8]}")
            continue
        other = {k: v for k, v in row.items() if k not in w and v}
        if {k: row.get(k) for k in w} != w or other:
            fail(f"{command} - --csv row {row.get('line')} differs from its own run: "
                 f"{ {k: (row.get(k), w[k]) for k in w if row.get(k) != w[k]} } {other}")

compare("check", CHECK_LINES, [])
compare("size", SIZE_LINES, [])
compare("size", SIZE_LINES[:2], ["--choose", "all"])
sys.exit(1 if failed else 0)
