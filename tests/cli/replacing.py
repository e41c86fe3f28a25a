#!/usr/bin/env python3
"""The rule for a file the program writes by replacing it (--svg FILE):
only a regular file or a name where nothing stands is replaced, through a
temporary file in its folder that the next write of the same file takes
over; anything else is refused with what stands there, and "-" or a name
of standard output writes to standard output.

Usage: replacing.py TEKLOR"""
import glob
import os
import resource
import socket
import stat
import subprocess
import sys
import tempfile

teklor = sys.argv[1]
failed = False
os.umask(0o022)


def fail(what):
    global failed
    print("FAIL:", what)
    failed = True


def run(args, **kw):
    p = subprocess.run([teklor] + args, stdin=subprocess.DEVNULL, capture_output=True,
                       timeout=120, **kw)
    return p.returncode, p.stdout, p.stderr.decode(errors="replace").splitlines()


def is_drawing(data):
    return data.startswith(b"<?xml") and data.rstrip().endswith(b"</svg>")


def leftovers(folder):
    return glob.glob(os.path.join(folder, ".teklor-*.tmp"))


with tempfile.TemporaryDirectory() as work:
    path = lambda name: os.path.join(work, name)

    # A new file, then the same replaced: its mode kept, its content whole.
    status, out, err = run(["check", "--svg", path("new.svg")])
    mode = stat.S_IMODE(os.stat(path("new.svg")).st_mode)
    if status != 0 or out == b"" or mode != 0o644 or not is_drawing(open(path("new.svg"), "rb").read()):
        fail("a new file: status %d, mode %o, %r" % (status, mode, err))
    os.chmod(path("new.svg"), 0o600)
    run(["check", "P1=3", "--svg", path("new.svg")])
    mode = stat.S_IMODE(os.stat(path("new.svg")).st_mode)
    if mode != 0o600:
        fail("a replaced file's mode: %o, not 600" % mode)

    # A link to a regular file: the link is replaced, what it led to kept.
    with open(path("target"), "w") as f:
        f.write("kept")
    os.symlink("target", path("link.svg"))
    run(["check", "--svg", path("link.svg")])
    if os.path.islink(path("link.svg")) or open(path("target")).read() != "kept":
        fail("a link to a regular file was written through, or kept")

    # The longest name the system takes: the temporary file's name does not
    # depend on it.
    longest = path("d" * (os.pathconf(work, "PC_NAME_MAX") - 4) + ".svg")
    status, out, err = run(["check", "--svg", longest])
    if status != 0 or not os.path.isfile(longest):
        fail("a name as long as the system allows: status %d, %r" % (status, err))

    # Anything else is refused with what stands there, and stays.
    os.mkfifo(path("fifo"))
    os.mkdir(path("folder"))
    sock = socket.socket(socket.AF_UNIX)
    sock.bind(path("socket"))
    os.symlink("/dev/null", path("to-null"))
    refused = [("fifo", "cső (FIFO)", stat.S_ISFIFO), ("folder", "könyvtár", stat.S_ISDIR),
               ("socket", "foglalat (socket)", stat.S_ISSOCK),
               ("to-null", "karakteres eszköz", stat.S_ISCHR)]
    if os.geteuid() == 0:
        os.mknod(path("device"), 0o644 | stat.S_IFCHR, os.makedev(1, 3))
        refused.append(("device", "karakteres eszköz", stat.S_ISCHR))
    for name, kind, still in refused:
        status, out, err = run(["check", "--svg", path(name)])
        want = "teklor: %s: a rajz nem írható (%s, nem közönséges fájl)" % (path(name), kind)
        if status != 2 or out != b"" or err != [want] or not still(os.stat(path(name)).st_mode):
            fail("%s: status %d, %r %r" % (name, status, out[:80], err))
    if leftovers(work):
        fail("a refusal left a temporary file: %r" % leftovers(work))

    # Standard output, by "-" or by a name of it: the drawing is the
    # command's output; with another format on standard output, refused.
    # (A link of this folder stands for /dev/stdout, which a faulty build
    # run as root would replace.)
    os.symlink("/proc/self/fd/1", path("to-stdout"))
    for args in (["check", "--svg", "-"], ["check", "--svg", "/proc/self/fd/1"],
                 ["check", "--svg", path("to-stdout")],
                 ["size", "--choose", "1", "--svg", "-"]):
        status, out, err = run(args)
        if status != 0 or not is_drawing(out) or err:
            fail("%s: status %d, %r %r" % (" ".join(args), status, out[:80], err))
    if not os.path.islink(path("to-stdout")):
        fail("a link to standard output was replaced")
    for args in (["check", "--svg", "-", "--json"], ["size", "--choose", "1", "--csv", "--svg", "-"]):
        status, out, err = run(args)
        if status != 2 or out != b"" or len(err) != 1:
            fail("%s: status %d, %r" % (" ".join(args), status, err))

    # A name of another descriptor (here links of this folder standing for
    # /dev/stderr and /dev/stdin, a chain of links and a folder standing for
    # /dev/fd) is refused, whatever the descriptor holds: the link stays a
    # link and nothing is written beside it, nor into the file it holds.
    os.symlink("/proc/self/fd/2", path("to-stderr"))
    os.symlink("to-stderr", path("to-to-stderr"))
    os.symlink("/proc/self/fd/0", path("to-stdin"))
    os.symlink("/proc/self/fd", path("fd"))
    with open(path("input"), "wb") as f:
        f.write(b"P1=3\n")
    for name, number in (("to-stderr", 2), ("to-to-stderr", 2), ("to-stdin", 0), ("fd/2", 2),
                         ("fd/7", 7)):
        with open(path("log"), "wb") as log, open(path("input"), "rb") as given:
            p = subprocess.run([teklor, "check", "--svg", path(name)], stdin=given,
                               stdout=subprocess.PIPE, stderr=log, timeout=60)
        err = open(path("log"), "rb").read().decode()
        want = "teklor: %s: a rajz nem írható (%d. fájlleíró, nem a szabványos kimenet)\n" % (
            path(name), number)
        if p.returncode != 2 or p.stdout or err != want or open(path("input"), "rb").read() != b"P1=3\n":
            fail("%s: status %d, %r" % (name, p.returncode, err))
    for name in ("to-stderr", "to-to-stderr", "to-stdin", "fd"):
        if not os.path.islink(path(name)):
            fail("the link %s was replaced" % name)
    if leftovers(work) or leftovers(os.path.join(work, "fd")):
        fail("a descriptor's name left a temporary file: %r" % leftovers(work))

    # Two outputs to one name of one folder are refused, nothing written;
    # two names of one file through a link are two files, each replaced.
    os.mkdir(path("same"))
    os.symlink("same", path("same-link"))
    for first, second in (("same/a.svg", "same/a.svg"), ("same/a.svg", "same/./a.svg"),
                          ("same/a.svg", "same-link/a.svg")):
        status, out, err = run(["check", "--svg", path(first), "--html", path(second)])
        want = "teklor: --svg %s, --html %s: ugyanaz a fájl, minden kimenetnek saját fájl kell " \
               "(lásd: teklor check --help)" % (path(first), path(second))
        if status != 2 or out or err != [want] or os.listdir(path("same")):
            fail("%s and %s: status %d, %r" % (first, second, status, err))
    status, out, err = run(["check", "--svg", path("same/a.svg"), "--dxf", path("same/b.dxf")])
    if status != 0 or sorted(os.listdir(path("same"))) != ["a.svg", "b.dxf"]:
        fail("two outputs to two files: status %d, %r" % (status, err))

    # Drives from standard input write no one file again and again.
    p = subprocess.run([teklor, "check", "-", "--svg", path("many.svg")], input=b"P1=3\nP1=4\n",
                       capture_output=True, timeout=60)
    if p.returncode != 2 or os.path.exists(path("many.svg")) or p.stdout:
        fail("- with --svg FILE: status %d, %r" % (p.returncode, p.stderr))

    # A run killed while writing (here by the file size limit) leaves its
    # temporary file beside the old drawing; the next write takes it over.
    run(["check", "--svg", path("killed.svg")])
    before = open(path("killed.svg"), "rb").read()
    limit = lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (4096, 4096))
    status, out, err = run(["check", "a=125", "--svg", path("killed.svg")], preexec_fn=limit)
    left = leftovers(work)
    if status != -25 or len(left) != 1 or open(path("killed.svg"), "rb").read() != before:
        fail("a run killed while writing: status %d, left %r" % (status, left))
    status, out, err = run(["check", "a=125", "--svg", path("killed.svg")])
    if status > 1 or leftovers(work) or open(path("killed.svg"), "rb").read() == before:
        fail("the write after a killed one: status %d, left %r" % (status, leftovers(work)))

    # Runs writing the same file at once: each drawing whole, none left over.
    runs = [subprocess.Popen([teklor, "check", "a=%d" % (100 + 25 * (k % 2)), "--svg",
                              path("shared.svg")],
                             stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE) for k in range(12)]
    for r in runs:
        if r.wait(timeout=120) > 1:
            fail("a run writing the shared file: status %d, %r" % (r.returncode, r.stderr.read()))
    if not is_drawing(open(path("shared.svg"), "rb").read()) or leftovers(work):
        fail("runs writing one file at once: %r" % leftovers(work))
    sock.close()

sys.exit(1 if failed else 0)
