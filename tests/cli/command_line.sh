#!/usr/bin/env bash
# The built program with arguments: no terminal needed (standard input is
# /dev/null here), results on standard output, messages on standard error,
# the exit status for scripts; its JSON read by another JSON reader.
set -u
teklor=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
expect() {  # description, wanted status, then the command's arguments
    local what=$1 want=$2
    shift 2
    "$teklor" "$@" </dev/null >"$work/out" 2>"$work/err"
    local got=$?
    if [ "$got" -ne "$want" ]; then
        echo "FAIL: $what: status $got, not $want"; cat "$work/out" "$work/err"; fail=1
    fi
}
first_line() {  # description, file, wanted first line
    local got
    got=$(head -n 1 "$2")
    [ "$got" = "$3" ] || { echo "FAIL: $1: '$got', not '$3'"; fail=1; }
}
# Row N of the work area LANG NAME of the table of screen rows that the
# screen tests read, as the text writes it: from column 2, without the blanks
# at its end.
rows=$(dirname "$0")/../support/screen_rows.txt
table_row() {  # LANG NAME N
    awk -v want="== $1 $2" -v row="$3" '
        /^== / { inside = $0 == want; n = 5; next }
        inside && !/^#/ && n++ == row { sub(/ +$/, ""); print; found = 1; exit }
        END { exit !found }' "$rows" && return
    echo "FAIL: $rows holds no row $3 of $1 $2" >&2
    return 1
}

expect "version" 0 --version
first_line "version" "$work/out" "teklor $(sed -n 's/^project(teklor VERSION \([^ ]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")"
expect "unknown command" 2 bogus
first_line "unknown command" "$work/err" "teklor: ismeretlen parancs: bogus (lásd: teklor --help)"
[ -s "$work/out" ] && { echo "FAIL: unknown command wrote to standard output"; fail=1; }

expect "default check" 0 check --efficiency earlier
summary_row=$(table_row hu default.summary 5) || fail=1
first_line "default check" "$work/out" "$summary_row"
[ -s "$work/err" ] && { echo "FAIL: the check wrote to standard error"; fail=1; }

expect "default sizing" 0 size --efficiency earlier --json
python3 - "$work/out" <<'PY' || fail=1
import json, re, struct, sys
text = open(sys.argv[1]).read()
j = json.loads(text)
ok = True
def check(what, cond):
    global ok
    if not cond:
        print("FAIL:", what)
        ok = False
check("a = 90", j["a"] == 90)
check("12 solutions", len(j["solutions"]) == 12)
single = lambda x: struct.unpack("f", struct.pack("f", x))[0]
check("P1 reads back to the single of 2.2065", single(j["inputs"]["P1"]) == single(2.2065))
# No number carries more than nine significant digits.
for n in re.findall(r"-?\d+\.\d+(?:e[-+]?\d+)?", text):
    digits = re.sub(r"e.*", "", n).replace("-", "").replace(".", "").lstrip("0")
    check("at most nine digits: " + n, len(digits) <= 9)
sys.exit(0 if ok else 1)
PY

# Text for people carries no blanks at the ends of its lines.
for args in "check" "size --why" "size --choose 1" "size P1=500 --why"; do
    # shellcheck disable=SC2086
    "$teklor" $args </dev/null >"$work/text" 2>/dev/null
    grep -n ' $' "$work/text" && { echo "FAIL: blanks at line ends: teklor $args"; fail=1; }
done

# Every nominal ratio a user can give sizes with the other limits left out:
# a result (solutions or none) for each, never a refusal.
for i in $(seq 7 100); do
    "$teklor" size i_nom=$i --json </dev/null >"$work/ratio-$i.json" 2>"$work/ratio.err"
    status=$?
    [ $status -le 1 ] || { echo "FAIL: size i_nom=$i: status $status: $(cat "$work/ratio.err")"; fail=1; }
done
python3 - "$work" <<'PY' || fail=1
import json, sys
bad = []
for i in range(7, 101):
    try:
        j = json.load(open(f"{sys.argv[1]}/ratio-{i}.json"))
        if j["inputs"]["i_nom"] != i:
            bad.append(i)
    except Exception:
        bad.append(i)
if bad:
    print("FAIL: no JSON result for i_nom =", bad)
sys.exit(1 if bad else 0)
PY

expect "sizing without solution" 1 size P1=500
first_line "sizing without solution" "$work/out" "A megadott határok között nincs megoldás !"

# Without a file name, the report of the current directory.
(cd "$work" && "$teklor" report >/dev/null 2>&1)
[ $? -eq 2 ] || { echo "FAIL: a missing teklor.txt is not refused"; fail=1; }

# Standard output that cannot be written: a full disk (/dev/full) and a pipe
# whose reader has gone, with SIGPIPE ignored, for every command.  Each is
# one line on standard error with the system's reason, and status 2.
python3 - "$teklor" "$work" <<'PY' || fail=1
import os, subprocess, sys
teklor, work = sys.argv[1], sys.argv[2]
report = os.path.join(work, "report.txt")
with open(report, "wb") as f:
    f.write(b"\x1b@\r\n\x1b6\r\n" + (b"=" * 80 + b"\r\n") * 4 + (b"x" * 78 + b"\r\n") * 3000)
commands = [["--help"], ["--version"], ["check"], ["check", "--json"], ["check", "--help"],
            ["size"], ["size", "--json"], ["size", "--why"], ["size", "--choose", "1"],
            ["size", "--json", "--choose", "1"], ["size", "--help"], ["report", report],
            ["report", "--help"]]
ok = True
for args in commands:
    for how, reason in (("/dev/full", "No space left on device"), ("a closed pipe", "Broken pipe")):
        if how == "/dev/full":
            out = os.open("/dev/full", os.O_WRONLY)
        else:
            r, out = os.pipe()
            os.close(r)
        # Python ignores SIGPIPE; the program inherits that.
        p = subprocess.run([teklor] + args, stdin=subprocess.DEVNULL, stdout=out,
                           stderr=subprocess.PIPE, restore_signals=False, timeout=60)
        os.close(out)
        err = p.stderr.decode()
        if p.returncode != 2 or err.count("\n") != 1 or not err.startswith("teklor: ") \
                or reason not in err:
            print("FAIL: teklor %s to %s: status %d, %r" % (" ".join(args), how, p.returncode, err))
            ok = False
sys.exit(0 if ok else 1)
PY

# The report from standard input, "-" or its own name, a file or a pipe;
# a device refused at once; a pipe that ends in the middle of a row.
printf '\033@\r\n\0336\r\n' >"$work/r.txt"
for i in 1 2 3 4; do printf '%080d\r\n' 0 >>"$work/r.txt"; done
printf '%078d\r\n' 0 >>"$work/r.txt"
"$teklor" report "$work/r.txt" >"$work/want" || { echo "FAIL: report of a file"; fail=1; }
for how in "- <" "/dev/stdin <" "- pipe" "/dev/stdin pipe"; do
    set -- $how
    if [ "$2" = "<" ]; then
        "$teklor" report "$1" <"$work/r.txt" >"$work/out" 2>"$work/err"
    else
        cat "$work/r.txt" | "$teklor" report "$1" >"$work/out" 2>"$work/err"
    fi
    st=$?
    if [ $st -ne 0 ] || ! cmp -s "$work/want" "$work/out"; then
        echo "FAIL: report $how: status $st"; cat "$work/err"; fail=1
    fi
done
timeout 10 "$teklor" report /dev/zero </dev/null >"$work/out" 2>"$work/err"
st=$?
[ $st -eq 2 ] || { echo "FAIL: report /dev/zero: status $st"; fail=1; }
first_line "report /dev/zero" "$work/err" "teklor: /dev/zero: nem közönséges fájl, nem jelentésfájl"
{ cat "$work/r.txt"; printf 'cut off'; } | "$teklor" report - >"$work/out" 2>"$work/err"
st=$?
[ $st -eq 2 ] || { echo "FAIL: report of a cut-off pipe: status $st"; fail=1; }
first_line "report of a cut-off pipe" "$work/err" \
    "teklor: -: nem teklor jelentésfájl (a(z) 8. sor nem 78 karakteres képernyősor)"
cmp -s "$work/want" "$work/out" || { echo "FAIL: the rows before the cut are not printed"; fail=1; }

exit $fail
