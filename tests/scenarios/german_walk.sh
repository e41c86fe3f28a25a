# The program in German on a real terminal, chosen by LANG=de_DE.UTF-8 with
# no other locale variable set: a whole check of the default drive walked
# with Enter and P, a sizing to its list and its first solution.  Every
# screen keeps the 80 × 25 frame (title box, side lines, key bar where the
# Hungarian has them) and shows no letter of Hungarian that German lacks;
# the report the P keys wrote is read back in German by teklor report.
source "$(dirname "$0")/lib.sh" "$1"

PANE_ENV="-u LC_ALL LANG=de_DE.UTF-8"
KEY_BAR_TEXT="│ Enter:weiter │ Space:Ändern  │ Esc:Beenden │ Home:Neubeginn    │ P:Drucken   │"
TITLE_ROW_2="│ Antriebstechnik-Werkstatt │                T E K L O R                 │1991.│"

# The frame around whatever the screen shows: 25 rows of 80 columns, the
# German title box, a side line at both ends of every work-area row, and no
# letter of Hungarian that German lacks (ä, ö, ü and ß are German's own).
expect_german_frame() {
    expect_translated_frame '[áéíóőúűÁÉÍÓŐÚŰ]' "a German screen"
}

# ---- The check, every screen copied with P ---------------------------------

start_with "--efficiency earlier"
send "${FIRST_KEY_BAR_KEYS[@]}"
wait_for "$KEY_BAR_TEXT"
expect_framed_row 5 3 "Antriebsleistung            [kW] = 2.2065"
expect_german_frame
send Enter
wait_for "Werkstoff Schnecke:   Einsatzgeh., geschl. STAHL  /1/"
send Enter Enter Enter
expect_framed_row 18 3 "                       Auslegung    /2/ : 2_"
retype 18 1
send Enter
wait_for "$KEY_BAR_TEXT"
expect_german_frame
send Enter
wait_for "Achsabstand   [mm] = 100_"
expect_german_frame
send Enter Enter Enter Enter Enter
wait_for "$KEY_BAR_TEXT"
send Enter
wait_for "St="
expect_screen de default.summary
expect_key_bar

# P copies each screen and goes on as the Enter before it did.
screens=(
    "ABMESSUNGEN DES SCHNECKENRADSATZES EVOLVENTISCH ZI"
    "   SCHNECKE"
    "WIRKUNGSGRAD UND VERLUSTE"
    "SCHMIERUNG"
    "FLANKENTRAGFÄHIGKEIT"
    "BELASTUNGEN"
    "Achsabstand   [mm] = 100_"
)
for text in "${screens[@]}"; do
    expect_german_frame
    send P
    wait_for "$text"
done
expect_german_frame

# The report, read back in German: its title box and rows as they were.
report=$(cd "$WORK" && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 "$TEKLOR" report teklor.txt) ||
    fail "teklor report refused the German report"
table_row de default.summary 5
for line in "│ Antriebstechnik-Werkstatt │" "$TABLE_ROW" \
    " Mitten/Teilkreisdurchm. [mm] =  44.000         160.000" \
    " Ölsumpftemperatur       [°C] = 71.197" " Kräfte an der Schnecke: Umfangskraft [N] =  997.7"; do
    grep -qF -- "$line" <<<"$report" || fail "teklor report does not show: $line"
done
if grep -q '[áéíóőúűÁÉÍÓŐÚŰ]' <<<"$report"; then fail "a Hungarian letter in the German report"; fi

# ---- Leaving: the question and the farewell in German ----------------------

send Enter Enter Enter Enter Enter
wait_for "$KEY_BAR_TEXT"
send Escape
wait_for "Wollen Sie wirklich beenden ?"
send j
wait_for "Wir hoffen, Sie haben unser Programm erfolgreich genutzt."
expect_equal "exit status" 0 "$(exit_status)"

# ---- A sizing to its list and its first solution ------------------------------

start_with "--efficiency earlier"
send "${FIRST_KEY_BAR_KEYS[@]}"
wait_for "$KEY_BAR_TEXT"
send Enter
wait_for "Werkstoff Schnecke:"
send Enter Enter Enter Enter
wait_for "$KEY_BAR_TEXT"
send Enter
wait_for "Größte Zähnezahl Rad        = 100_"
wait_for "100 ≥ Zähnezahl des Rades ≥ 70"
expect_german_frame
send Enter Enter Enter Enter Enter Enter
wait_for "Genormter Achsabstand      [mm] =   40"
wait_for "$KEY_BAR_TEXT"
expect_german_frame
send Enter
wait_for "Nummer der Lösung = 0_"
expect_screen de default.list
expect_german_frame
retype 22 1
send Enter
wait_for "ABMESSUNGEN DES SCHNECKENRADSATZES EVOLVENTISCH ZI"
expect_framed_row 16 3 "Achsabstand      [mm] = 90.000"
expect_key_bar
expect_german_frame
pass
