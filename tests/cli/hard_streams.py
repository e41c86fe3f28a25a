#!/usr/bin/env python3
"""The command line against the streams a hostile user or a broken pipeline
gives it: outputs that go away, inputs that cannot be read.

Usage: hard_streams.py TEKLOR"""
import os
import subprocess
import sys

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

sys.exit(1 if failed else 0)
