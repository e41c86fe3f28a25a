# Esc, then I: the program ends with status 0, the farewell text stays in
# view in its colours, and the terminal is back in its original modes.  The
# same when I follows Esc at once, as both keys typed quickly.
source "$(dirname "$0")/lib.sh" "$1"

start
to_first_key_bar
send Escape
wait_for "Biztos, hogy ki akar lépni ?"
send I
expect_equal "exit status" 0 "$(exit_status)"
wait_for "Reméljük sikerrel használta programunkat."
expect_contains "Ne felejtse el munkáját ( TEKLOR.TXT)"
expect_contains "kinyomtatni, vagy átnevezni."
expect_not_contains "Biztos, hogy ki akar lépni ?"
r=$(row_of "Reméljük sikerrel használta programunkat.")
expect_colours "$r" 1 80 15/1
terminal_modes_restored

start
to_first_key_bar
t send-keys -t "$SESSION" Escape I
expect_equal "exit status after Esc and I at once" 0 "$(exit_status)"
wait_for "Reméljük sikerrel használta programunkat."
pass
