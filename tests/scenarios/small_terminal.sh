# A terminal smaller than 80 x 25 shows a notice instead of the screen and
# takes no keys; once it is large enough again the screen is back as it was.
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
pass
