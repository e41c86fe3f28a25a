# A paste reaches the open field as typed text, whole: a number, a decimal
# comma read as a point; anything else the field cannot take (a unit, a line
# end inside, more than its width) beeps and leaves the field as it was,
# never a key that ends it; at a key bar a paste does nothing.  Keys arriving
# together outside a paste are still typed-ahead keys, of which the first
# counts.
source "$(dirname "$0")/lib.sh" "$1"

field() { field_text 5; }
paste_text() {
    t set-buffer -- "$1"
    t paste-buffer -p -d -t "$SESSION"
    wait_ready
}

start
clear_field 5
paste_text "123.5"
expect_equal "the field after a paste" "123.5_" "$(field)"

clear_field 5
paste_text "12,5"
expect_equal "a decimal comma" "12.5_" "$(field)"

clear_field 5
paste_text "4"
# Markers as the terminal sends them; line ends and letters inside are text.
t send-keys -t "$SESSION" -l $'\e[200~4 kW\r\n\e[A7\e[201~'
wait_ready
expect_bells 1
expect_equal "a paste with letters and a line end" "4_" "$(field)"
paste_text "12,5 kW"
expect_bells 2
expect_equal "a paste with a unit" "4_" "$(field)"
paste_text "1234567890123"
expect_bells 3
expect_equal "a paste longer than the field" "4_" "$(field)"
paste_text "7"
expect_equal "the next paste" "47_" "$(field)"

clear_field 5
t send-keys -t "$SESSION" -l "89"
wait_ready
expect_equal "two keys at once, no paste" "8_" "$(field)"
send Enter
expect_contains "[kW] = 8"

send Enter Enter Enter Enter Enter Enter Enter
wait_for "$KEY_BAR_TEXT"
before=$(screen)
paste_text $'P\r '
expect_equal "the key bar after a paste" "$before" "$(screen)"
[ ! -e "$WORK/teklor.txt" ] || fail "a paste at the key bar printed the screen"
send Enter
wait_for "Csiga anyaga:"
pass
