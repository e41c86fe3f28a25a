# A terminal that cannot place the cursor (TERM=dumb), or one of a type the
# system does not know, is refused before the program sends it anything: one
# line on standard error, status 2, the screen and the modes untouched.
source "$(dirname "$0")/lib.sh" "$1"

refused() {
    local message=$1
    start_with '2>"$WORK/err"'
    expect_equal "exit status with TERM=$PANE_TERM" 2 "$(exit_status)"
    expect_equal "message with TERM=$PANE_TERM" "$message" "$(cat "$WORK/err")"
    terminal_modes_restored
    expect_equal "the screen with TERM=$PANE_TERM" "" "$(screen | tr -d ' \n')"
}

PANE_TERM=dumb
refused "teklor: ez a terminál (TERM=dumb) nem tudja a kurzort a képernyő tetszőleges helyére vinni; teljes képernyős terminál kell"
PANE_TERM=no-such-terminal
refused "teklor: ismeretlen termináltípus: no-such-terminal"
pass
