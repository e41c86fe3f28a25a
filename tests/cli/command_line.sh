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

expect "version" 0 --version
first_line "version" "$work/out" "teklor $(sed -n 's/^project(teklor VERSION \([^ ]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")"
expect "unknown command" 2 bogus
first_line "unknown command" "$work/err" "teklor: ismeretlen parancs: bogus (lásd: teklor --help)"
[ -s "$work/out" ] && { echo "FAIL: unknown command wrote to standard output"; fail=1; }

expect "default check" 0 check
first_line "default check" "$work/out" \
    " Termikus biztonsági tényező      St= 1.367                                   "
[ -s "$work/err" ] && { echo "FAIL: the check wrote to standard error"; fail=1; }

expect "default sizing" 0 size --json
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

expect "sizing without solution" 1 size P1=500
first_line "sizing without solution" "$work/out" "A megadott határok között nincs megoldás !"

# Without a file name, the report of the current directory.
(cd "$work" && "$teklor" report >/dev/null 2>&1)
[ $? -eq 2 ] || { echo "FAIL: a missing teklor.txt is not refused"; fail=1; }

exit $fail
