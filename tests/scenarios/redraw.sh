# Ctrl+L at a key wait draws the whole screen again: text another program
# wrote over the terminal goes, at a key bar and in a field alike.
source "$(dirname "$0")/lib.sh" "$1"

start
pane_tty=$(t display-message -p -t "$SESSION" '#{pane_tty}')
scribble() {
    printf '\033[12;20HSTRAY TEXT\033[2;2HXX' >"$pane_tty"
    wait_for "STRAY TEXT"
}

before=$(screen)
scribble
send C-l
expect_equal "the field's screen after Ctrl+L" "$before" "$(screen)"
expect_equal "the field after Ctrl+L" "2.2065_" "$(row 5 | sed 's/.*\] = //; s/ *│$//')"

to_first_key_bar
before=$(screen)
scribble
send C-l
expect_equal "the key bar's screen after Ctrl+L" "$before" "$(screen)"
expect_colours 12 1 80 15/1
send Enter
wait_for "Csiga anyaga:"
pass
