# P at the first key bar of the run creates teklor.txt: the printer set-up,
# the title box and rows 5 to 16 of the screen, CR LF ended, in the screen's
# code page; then the flow goes on to the materials form.
source "$(dirname "$0")/lib.sh" "$1"

start
to_first_key_bar
mapfile -t shown < <(screen)
[ ! -e "$WORK/teklor.txt" ] || fail "teklor.txt exists before P"
send P
wait_for "Csiga anyaga:"
[ -f "$WORK/teklor.txt" ] || fail "P wrote no teklor.txt"

mapfile -t lines < <(python3 "$LIB_DIR/termcheck.py" report "$WORK/teklor.txt")
expect_equal "number of lines" 18 "${#lines[@]}"
expect_equal "printer reset" "<1B>@" "${lines[0]}"
expect_equal "upper codes printable" "<1B>6" "${lines[1]}"
expect_equal "title line 1" "${shown[0]}" "${lines[2]}"
expect_equal "title line 2" "${shown[1]}" "${lines[3]}"
expect_equal "title line 3" "${shown[2]}" "${lines[4]}"
expect_equal "title line 4" \
    "└───────────────────────────┴────────────────────────────────────────────┴─────┘" "${lines[5]}"
for r in $(seq 5 16); do
    line=${lines[r + 1]}
    expect_equal "length of the line of row $r" 78 "${#line}"
    expect_equal "the line of row $r" "${shown[r - 1]:1:78}" "$line"
done
pass
