#!/usr/bin/env python3
"""The command line against the streams a hostile user or a broken pipeline
gives it: outputs that go away, inputs that cannot be read.

Usage: hard_streams.py TEKLOR"""
import json
import os
import subprocess
import sys
import tempfile

teklor = sys.argv[1]
failed = False


def fail(what):
    global failed
    print("FAIL:", what)
    failed = True


def closed_pipe():
    """The writing end of a pipe whose reader has gone."""
    r, w = os.pipe()
    os.close(r)
    return w


# A pipe whose reader has gone, SIGPIPE at its default as a shell leaves it:
# the signal ends the program, silently (the shell shows 141); with SIGPIPE
# ignored the write fails instead, one line and status 2.
for args in (["size"], ["check", "--json"]):
    for default_signal, want in ((True, -13), (False, 2)):
        out = closed_pipe()
        p = subprocess.run([teklor] + args, stdin=subprocess.DEVNULL, stdout=out,
                           stderr=subprocess.PIPE, restore_signals=default_signal, timeout=60)
        os.close(out)
        lines = p.stderr.decode().splitlines()
        if p.returncode != want or len(lines) != (0 if default_signal else 1):
            fail("teklor %s to a closed pipe, SIGPIPE %s: status %d, %r"
                 % (" ".join(args), "default" if default_signal else "ignored", p.returncode,
                    lines))


def run(args, stdin=b"", **kw):
    """Status, standard output and error lines of a run fed stdin (bytes,
    or a file object / descriptor)."""
    if isinstance(stdin, bytes):
        p = subprocess.run([teklor] + args, input=stdin, capture_output=True, timeout=120, **kw)
    else:
        p = subprocess.run([teklor] + args, stdin=stdin, capture_output=True, timeout=120, **kw)
    return p.returncode, p.stdout, p.stderr.decode(errors="replace").splitlines()


def json_lines(out):
    return [json.loads(line) for line in out.decode().splitlines()]


# A line with bytes that are not UTF-8 or controls is that line's error,
# its bytes shown as \xNN in every format; the run goes on to the next line.
for fmt in ("--json", "--csv", None):
    args = ["check", "-"] + ([fmt] if fmt else [])
    status, out, err = run(args, b"P1=3\nP1=\xff\x1b[2J\x07\x00\nP1=4\n")
    text = out.decode()
    shown = "\n".join(err) if fmt is None else \
        json_lines(out)[1].get("error", "") if fmt == "--json" else text
    if status != 2 or "P1=\\xff\\x1b[2J\\x07\\x00" not in shown:
        fail("%s: a bad byte in a line: status %d, %r %r" % (fmt, status, text[-300:], err))
    if any(c in text for c in "\x1b\x07\x00") or "\ufffd" in out.decode(errors="replace"):
        fail("%s: raw control bytes or a bad byte on standard output" % fmt)
    if fmt == "--json":
        lines = json_lines(out)
        if [j.get("line") for j in lines] != [1, 2, 3] or "error" not in lines[1] \
                or lines[2]["inputs"]["P1"] != 4:
            fail("--json: the lines around a bad byte: %r" % lines)
    if fmt is None and "=== 2. sor: P1=\\xff\\x1b[2J\\x07\\x00" not in text:
        fail("text: the header of the bad line: %r" % text[:2000])

# Standard input that cannot be read is an error with the system's reason,
# never an empty stream.
directory = os.open("/", os.O_RDONLY)
status, out, err = run(["check", "-", "--json"], directory)
os.close(directory)
if status != 2 or err != ["teklor: a szabványos bemenet nem olvasható: Is a directory"]:
    fail("standard input a directory: status %d, %r" % (status, err))
p = subprocess.run(["sh", "-c", 'exec "$0" check - <&-', teklor], capture_output=True, timeout=60)
if p.returncode != 2 or p.stderr.decode() != \
        "teklor: a szabványos bemenet nem olvasható: Bad file descriptor\n":
    fail("standard input closed: status %d, %r" % (p.returncode, p.stderr))

# After a write that failed nothing more is computed: an endless stream to a
# full disk or a reader that has gone ends at once, status 2.
for how in ("/dev/full", "a closed pipe"):
    out = os.open("/dev/full", os.O_WRONLY) if how == "/dev/full" else closed_pipe()
    yes = subprocess.Popen(["yes", "P1=3"], stdout=subprocess.PIPE)
    try:
        p = subprocess.run([teklor, "check", "-", "--json"], stdin=yes.stdout, stdout=out,
                           stderr=subprocess.PIPE, restore_signals=False, timeout=60)
        lines = p.stderr.decode().splitlines()
        if p.returncode != 2 or len(lines) != 1 or "a kimenet nem írható" not in lines[0]:
            fail("an endless stream to %s: status %d, %r" % (how, p.returncode, lines))
    except subprocess.TimeoutExpired:
        fail("an endless stream to %s was still computed after its output failed" % how)
    finally:
        yes.kill()
        yes.wait()
        os.close(out)

# A line beyond the limit is refused with its first bytes only, and the run
# goes on: a 20 MB line, an endless one of NUL bytes ended by a line feed.
for name, big in (("a 20 MB line", b"P1=" + b"9" * 20_000_000), ("NUL bytes", b"\0" * 5_000_000)):
    status, out, err = run(["check", "-", "--json"], big + b"\nP1=3\n")
    lines = json_lines(out)
    if status != 2 or len(lines) != 2 or lines[1].get("line") != 2 \
            or not lines[0].get("error", "").startswith("a sor hosszabb 4096 bájtnál") \
            or len(lines[0]["error"]) > 300:
        fail("%s: status %d, %r" % (name, status, [str(j)[:300] for j in lines]))
    status, out, err = run(["check", "-"], big + b"\nP1=3\n")
    if status != 2 or len(err) != 1 or len(err[0]) > 300 or "1. sor" not in err[0]:
        fail("%s, text: status %d, %r" % (name, status, [e[:300] for e in err]))

# A byte-order mark at the start of the stream is no part of the first name.
status, out, err = run(["check", "-", "--json"], b"\xef\xbb\xbfP1=3\n")
if status > 1 or json_lines(out)[0]["inputs"]["P1"] != 3:
    fail("a byte-order mark before the first line: status %d, %r" % (status, err))

# @FILE reads only a regular file, and one of at most 4 MiB.
with tempfile.TemporaryDirectory() as work:
    fifo = os.path.join(work, "fifo")
    os.mkfifo(fifo)
    big = os.path.join(work, "big")
    with open(big, "wb") as f:
        f.write(b"P1=3 " * 900_000)
    cases = [("/dev/urandom", "@/dev/urandom: nem közönséges fájl"),
             (fifo, "@%s: nem közönséges fájl" % fifo),  # a pipe without a writer: no wait
             (work, "@%s: nem közönséges fájl" % work),
             (big, "@%s: a fájl nagyobb 4 MiB-nál" % big)]
    for path, message in cases:
        status, out, err = run(["check", "@" + path])
        if status != 2 or err != ["teklor: %s (lásd: teklor check --help)" % message]:
            fail("@%s: status %d, %r" % (path, status, err))

# The line counter does not wrap after 2**31 lines (blank ones, counted fast).
p = subprocess.Popen([teklor, "check", "-", "--json"], stdin=subprocess.PIPE,
                     stdout=subprocess.PIPE, stderr=subprocess.PIPE)
chunk = b"\n" * (1 << 24)
for _ in range(128):
    p.stdin.write(chunk)
p.stdin.write(b"\nP1=abc\n")
p.stdin.close()
out = p.stdout.read()
p.wait()
if p.returncode != 2 or json_lines(out) != [{"format": "teklor-check", "format_version": 1,
                                                  "line": 2**31 + 2, "code": "not_a_number",
                                                  "error": "P1=abc: nem szám"}]:
    fail("the line after 2**31 + 1 lines: status %d, %r" % (p.returncode, out))

# An option that takes a value names itself when the value is missing.
status, out, err = run(["fields", "--schema"])
if status != 2 or not err or "--schema" not in err[0] or "--choose" in err[0]:
    fail("fields --schema without a value: %r" % err)

sys.exit(1 if failed else 0)
