# On a terminal larger than 80 x 25 the screen stands in the middle, the
# border colour (bright white) around it; back at 80 x 25 it fills the
# terminal again, unchanged.
source "$(dirname "$0")/lib.sh" "$1"

start
to_first_key_bar
before=$(screen)

t resize-window -t "$SESSION" -x 101 -y 32
wait_ready
# 21 columns and 7 rows to spare: 10 columns on the left, 3 rows above.
mapfile -t shown < <(screen)
mapfile -t want <<<"$before"
for r in $(seq 1 25); do
    expect_equal "row $r in the middle" "${want[r - 1]}" "${shown[r + 2]:10:80}"
done
for r in 1 3 29 32; do expect_colours "$r" 1 101 15/15; done
expect_colours 4 1 10 15/15
expect_colours 4 11 90 15/1
expect_colours 4 91 101 15/15

send Escape
wait_for "Biztos, hogy ki akar lépni ?"
expect_colours 13 34 68 15/4
send n

t resize-window -t "$SESSION" -x 80 -y 25
wait_ready
expect_equal "the screen at 80 x 25 again" "$before" "$(screen)"
pass
