# A paste reaches the open field as typed text: only the characters the
# field takes, up to its width, never a key that ends it; at a key bar a
# paste does nothing.  Keys arriving together outside a paste are still
# typed-ahead keys, of which the first counts.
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
# Markers as the terminal sends them; line ends and letters inside are text.
t send-keys -t "$SESSION" -l $'\e[200~4 kW\r\n\e[A7\e[201~'
wait_ready
expect_equal "a paste with letters and a line end" "47_" "$(field)"
paste_text "1234567890123"
expect_equal "a paste cut at the field's width" "471234567_" "$(field)"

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
