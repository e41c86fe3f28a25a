# An interrupt (Ctrl+C), a termination request, a hang-up, and every other
# signal whose default ends a process, end the program with status 128 + the
# signal's number, out of full-screen mode and with the terminal's modes as
# they were before it.
source "$(dirname "$0")/lib.sh" "$1"

ends_cleanly() {
    local how=$1 want=$2
    expect_equal "exit status after $how" "$want" "$(exit_status)"
    terminal_modes_restored
    wait_ready
    expect_not_contains "T E K L O R"
}

start
send C-c
ends_cleanly "Ctrl+C" 130

start
signal_teklor TERM
ends_cleanly "SIGTERM" 143

for sig in HUP QUIT PIPE USR1 USR2 ALRM VTALRM PROF XCPU XFSZ RTMIN; do
    start
    signal_teklor "$sig"
    ends_cleanly "SIG$sig" $((128 + $(kill -l "$sig")))
done
pass
