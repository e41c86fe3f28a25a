# The first screen on a real terminal: title box, frame and key bar, drawn
# with the code page's box characters in bright white on blue.
source "$(dirname "$0")/lib.sh" "$1"

start
to_first_key_bar

expect_row 1 "┌───────────────────────────┬────────────────────────────────────────────┬─────┐"
expect_row 4 "├───────────────────────────┴────────────────────────────────────────────┴─────┤"
for r in 2 3; do
    line=$(row $r)
    expect_equal "row $r, box lines in columns 1, 29, 74, 80" "││││" \
        "${line:0:1}${line:28:1}${line:73:1}${line:79:1}"
done
expect_contains "T E K L O R"
for r in $(seq 5 23); do
    line=$(row $r)
    expect_equal "row $r, frame sides" "││" "${line:0:1}${line:79:1}"
done
expect_row 24 "├──────────────┬───────────────┬─────────────┬───────────────────┬─────────────┤"
expect_row 25 "$KEY_BAR_TEXT"
for r in 1 4 24 25; do
    expect_colours $r 1 80 15/1
done
pass
