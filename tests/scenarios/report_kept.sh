# A second run's first P keeps the first run's teklor.txt as teklor.txt.~1~
# and says so on row 25 until a key is pressed; the new file starts as the
# first one did, byte for byte (both copy the same first screen).
source "$(dirname "$0")/lib.sh" "$1"

start
to_first_key_bar
send P
wait_for "Csiga anyaga:"
[ -f "$WORK/teklor.txt" ] || fail "P wrote no teklor.txt"
cp "$WORK/teklor.txt" "$WORK/first-run.txt"
send Enter Enter Enter Enter
wait_for "$KEY_BAR_TEXT"
send Escape I
expect_equal "exit status of the first run" 0 "$(exit_status)"

start
to_first_key_bar
send P
notice=" A korábbi teklor.txt fájl megmaradt teklor.txt.~1~ néven !"
wait_for "$notice"
expect_row 25 "$notice"
expect_bells 0
cmp -s "$WORK/first-run.txt" "$WORK/teklor.txt.~1~" || fail "teklor.txt.~1~ is not the first run's file"
cmp -s "$WORK/first-run.txt" "$WORK/teklor.txt" || fail "the new teklor.txt does not start as the first one"
expect_not_contains "Csiga anyaga:"

# Any key takes the notice away; the flow goes on as after P.
send x
wait_for "Csiga anyaga:"
expect_not_contains "megmaradt"
[ ! -e "$WORK/teklor.txt.~2~" ] || fail "a second numbered copy was made"
pass
