# Keys as a real terminal sends them, on the first field of the operating
# data form (it opens with 2.2065): DEL, the Delete key and ^H remove the last
# character, Ctrl+E is an ordinary character (ignored by a number field, not
# Esc), digits are typed, Enter goes on to the next field.
source "$(dirname "$0")/lib.sh" "$1"

start
field() { row 5 | sed 's/.*\] = //; s/ *│$//'; }
expect_equal "first field" "2.2065_" "$(field)"
send BSpace
expect_equal "after Backspace" "2.206_" "$(field)"
send DC
expect_equal "after Delete" "2.20_" "$(field)"
send C-h
expect_equal "after Ctrl+H" "2.2_" "$(field)"
send C-e
expect_equal "after Ctrl+E" "2.2_" "$(field)"
type_text 5
expect_equal "after 5" "2.25_" "$(field)"
send Enter
expect_equal "first field, accepted" "2.25" "$(field)"
expect_contains "[/s] = 16_"
pass
