# The program in English on a real terminal, chosen by LANG=en_US.UTF-8 with
# no other locale variable set: a whole check of the default drive walked
# with Enter and P, a sizing to its list and its first solution.  Every
# screen keeps the 80 × 25 frame (title box, side lines, key bar where the
# Hungarian has them) and shows no Hungarian letter; the report the P keys
# wrote is read back in English by teklor report.
source "$(dirname "$0")/lib.sh" "$1"

PANE_ENV="-u LC_ALL LANG=en_US.UTF-8"
KEY_BAR_TEXT="│ Enter:next   │ Space:Correct │ Esc:Quit    │ Home:Start again  │ P:Print     │"
TITLE_ROW_2="│ Drive Eng. Workshop       │                T E K L O R                 │1991.│"

# The frame around whatever the screen shows: 25 rows of 80 columns, the
# English title box, a side line at both ends of every work-area row, and no
# accented letter of Hungarian anywhere.
expect_english_frame() {
    expect_translated_frame '[áéíóöőúüűÁÉÍÓÖŐÚÜŰ]' "an English screen"
}

# ---- The check, every screen copied with P ---------------------------------

start_with "--efficiency earlier"
send "${FIRST_KEY_BAR_KEYS[@]}"
wait_for "$KEY_BAR_TEXT"
expect_framed_row 5 3 "Input power                 [kW] = 2.2065"
expect_english_frame
send Enter
wait_for "Worm material:        Case-hardened, ground STEEL /1/"
send Enter Enter Enter
expect_framed_row 18 3 "                        Sizing      /2/ : 2_"
retype 18 1
send Enter
wait_for "$KEY_BAR_TEXT"
expect_english_frame
send Enter
wait_for "Centre dist.  [mm] = 100_"
expect_english_frame
send Enter Enter Enter Enter Enter
wait_for "$KEY_BAR_TEXT"
send Enter
wait_for "St="
expect_screen en default.summary
expect_key_bar

# P copies each screen and goes on as the Enter before it did.
screens=(
    "DIMENSIONS OF THE ZI WORM GEAR PAIR"
    "   WORM"
    "EFFICIENCY AND LOSSES"
    "LUBRICATION"
    "SURFACE LOAD CAPACITY"
    "LOADS"
    "Centre dist.  [mm] = 100_"
)
for text in "${screens[@]}"; do
    expect_english_frame
    send P
    wait_for "$text"
done
expect_english_frame

# The report, read back in English: its title box and rows as they were.
report=$(cd "$WORK" && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 "$TEKLOR" report teklor.txt) ||
    fail "teklor report refused the English report"
table_row en default.summary 5
for line in "│ Drive Eng. Workshop       │" "$TABLE_ROW" \
    " Reference diameter      [mm] =  44.000         160.000" \
    " Oil-bath temperature    [°C] = 71.197" " Forces on the worm:     Tangential   [N] =  997.7"; do
    grep -qF -- "$line" <<<"$report" || fail "teklor report does not show: $line"
done
if grep -q '[áéíóöőúüűÁÉÍÓÖŐÚÜŰ]' <<<"$report"; then fail "a Hungarian letter in the English report"; fi

# ---- Leaving: the question and the farewell in English ----------------------

send Enter Enter Enter Enter Enter
wait_for "$KEY_BAR_TEXT"
send Escape
wait_for "Do you really want to quit ?"
send y
wait_for "We hope you have used our program successfully."
expect_equal "exit status" 0 "$(exit_status)"

# ---- A sizing to its list and its first solution ------------------------------

start_with "--efficiency earlier"
send "${FIRST_KEY_BAR_KEYS[@]}"
wait_for "$KEY_BAR_TEXT"
send Enter
wait_for "Worm material:"
send Enter Enter Enter Enter
wait_for "$KEY_BAR_TEXT"
send Enter
wait_for "Maximum number of teeth     = 100_"
expect_hint 28 "100 ≥ Number of teeth ≥ 70"
expect_english_frame
send Enter Enter Enter Enter Enter Enter
wait_for "Standard centre distance   [mm] =   40"
wait_for "$KEY_BAR_TEXT"
expect_english_frame
send Enter
wait_for "Solution number   = 0_"
expect_screen en default.list
expect_english_frame
retype 22 1
send Enter
wait_for "DIMENSIONS OF THE ZI WORM GEAR PAIR"
expect_framed_row 16 3 "Centre distance  [mm] = 90.000"
expect_key_bar
expect_english_frame
pass
