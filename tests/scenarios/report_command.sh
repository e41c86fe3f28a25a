# P on the check summary and on every result screen of the default drive in
# the terminal, then `teklor report` outside it: the title box and every
# copied row as the screen showed them (without the blanks behind the text),
# a page break as an empty line.
source "$(dirname "$0")/lib.sh" "$1"

start
to_check_summary

# Each screen: the text that shows it is there, and its last copied row.
screens=(
    "St=:13"
    "EVOLVENS HAJTOPÁR GEOMETRIAI MÉRETEI:23"
    "Foghúrméret:23"
    "ENERGETIKAI JELLEMZÖK:23"
    "KENÉS:16"
    "FELÜLETI TEHERBIRÁS:23"
    "TERHELÉSEK:19"
)
expected=()
mapfile -t shown < <(screen)
title=("${shown[@]:0:3}")
for entry in "${screens[@]}"; do
    text=${entry%:*}
    last=${entry##*:}
    wait_for "$text"
    mapfile -t shown < <(screen)
    # teklor report drops the blanks that fill a row to its width.
    for r in $(seq 5 "$last"); do
        row=${shown[r - 1]:1:78}
        expected+=("${row%"${row##*[! ]}"}")
    done
    send P
done
wait_for "Tengelytáv    [mm] ="

# The first printer page takes 55 rows, the loads screen ends the report
# with a page break.
expected=("${expected[@]:0:55}" "" "${expected[@]:55}" "")

out=$WORK/report.out
(cd "$WORK" && "$TEKLOR" report >"$out" 2>"$WORK/report.err") ||
    fail "teklor report ended with status $?: $(cat "$WORK/report.err")"
[ ! -s "$WORK/report.err" ] || fail "teklor report wrote to standard error: $(cat "$WORK/report.err")"
grep -q $'\r' "$out" && fail "CR in the output of teklor report"
mapfile -t lines <"$out"

expect_equal "lines of teklor report" $((4 + ${#expected[@]})) "${#lines[@]}"
for i in 0 1 2; do expect_equal "title line $((i + 1))" "${title[i]}" "${lines[i]}"; done
expect_equal "title line 4" \
    "└───────────────────────────┴────────────────────────────────────────────┴─────┘" "${lines[3]}"
for i in "${!expected[@]}"; do
    expect_equal "report line $((i + 5))" "${expected[i]}" "${lines[i + 4]}"
done
pass
