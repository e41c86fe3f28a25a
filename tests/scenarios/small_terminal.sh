# A terminal smaller than 80 x 25 shows a notice instead of the screen and
# takes no keys but Ctrl+C, which leaves; once it is large enough again the
# screen is back as it was.
source "$(dirname "$0")/lib.sh" "$1"

start
before=$(screen)

t resize-window -t "$SESSION" -x 70 -y 20
wait_for "A programhoz legalább 80 × 25 karakteres terminál kell."
expect_contains "70 × 20"
send Enter

t resize-window -t "$SESSION" -x 80 -y 25
wait_for "T E K L O R"
send
expect_equal "the screen after the resize" "$before" "$(screen)"

# 80 x 24, the size most terminals open with: the notice says how to leave.
t resize-window -t "$SESSION" -x 80 -y 24
wait_for "80 × 24"
expect_contains "vagy lépjen ki a Ctrl+C billentyűvel."
send C-c
expect_equal "exit status after Ctrl+C at the notice" 130 "$(exit_status)"
terminal_modes_restored
pass
