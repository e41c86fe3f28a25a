# Esc at the key bar asks whether to leave, in a red box over rows 10 to 13;
# only I or N answer it; N gives back the rows under the box and the key bar
# takes keys again.
source "$(dirname "$0")/lib.sh" "$1"

start
to_first_key_bar
before=$(screen)

send Escape
wait_for "Biztos, hogy ki akar lépni ?"
box=("╔═════════════════════════════════╗"
     "║ Biztos, hogy ki akar lépni ?    ║"
     "║                      Igen / Nem ║"
     "╚═════════════════════════════════╝")
check_box() {
    local i line
    for i in 0 1 2 3; do
        line=$(row $((10 + i)))
        expect_equal "row $((10 + i)), columns 24-58" "${box[i]}" "${line:23:35}"
    done
    for r in 10 11 13; do expect_colours $r 24 58 15/4; done
    expect_colours 12 24 46 15/4
    expect_colours 12 47 47 1/7
    expect_colours 12 48 53 15/4
    expect_colours 12 54 54 1/7
    expect_colours 12 55 58 15/4
}
check_box

send Enter Space Escape x
check_box

send n
expect_equal "the screen after N" "$before" "$(screen)"
for r in 10 11 12 13; do expect_colours $r 1 80 15/1; done

send Enter
wait_for "Csiga anyaga:"
pass
