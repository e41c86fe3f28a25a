# The whole check task of the default drive on a real terminal: the three
# forms, the check summary and the five result screens, every row of each;
# P on the loads screen ends the report page and goes on as the Enter before
# it did, to the gear data form; a second check of the same drive shows the
# same figures, and Enter on its loads screen leads to the gear data form.
source "$(dirname "$0")/lib.sh" "$1"

# A screen of the default drive's check as the table of screen rows holds
# it, under the key bar.
expect_page() {
    expect_screen hu "default.$1"
    expect_key_bar
}

GEAR_DATA_FORM="Tengelytáv    [mm] = 100_"

# ---- The first check -------------------------------------------------------

start_with "--efficiency earlier"
to_check_summary
expect_page summary
for page in geometry_1 geometry_2 energetics lubrication load_capacity loads; do
    next_screen_of hu "default.$page"
    expect_page "$page"
done

# P, the first of the run: the printer set-up and the title box, then rows
# 5 to 19 of the loads screen, then the form feed that ends the report page.
mapfile -t shown < <(screen)
send P
wait_for "$GEAR_DATA_FORM"
expect_framed_row 5 3 "$GEAR_DATA_FORM"
[ -f "$WORK/teklor.txt" ] || fail "P wrote no teklor.txt"
mapfile -t lines < <(python3 "$LIB_DIR/termcheck.py" report "$WORK/teklor.txt")
expect_equal "lines of teklor.txt" 22 "${#lines[@]}"
for r in $(seq 5 19); do
    expect_equal "the line of row $r" "${shown[r - 1]:1:78}" "${lines[r + 1]}"
done
expect_equal "the last line" "<0C>" "${lines[21]}"

# ---- The same drive checked again, from the gear data form ----------------

through_gear_data
wait_for "St="
expect_page summary
for page in geometry_1 geometry_2 energetics lubrication load_capacity loads; do
    next_screen_of hu "default.$page"
    case $page in energetics | loads) expect_page "$page" ;; esac
done
next_screen "$GEAR_DATA_FORM"
expect_framed_row 5 3 "$GEAR_DATA_FORM"
expect_framed_row 22 2 "Szabványos tengelytáv:"
pass
