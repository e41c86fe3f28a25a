# Stopped by SIGSTOP, which no program can catch, the program leaves the
# terminal to the shell, which puts it back in line mode with echo and
# writes its prompt.  Continued, the program takes its modes back and draws
# the whole screen again: keys arrive one by one, unechoed, at once.
source "$(dirname "$0")/lib.sh" "$1"

start
pane_tty=$(t display-message -p -t "$SESSION" '#{pane_tty}')
before=$(screen)

# The signal is no longer pending and the program waits for a key again:
# its handler, if it has one, has run to the end.
signal_taken() {
    local bit=$((1 << ($(kill -l "$1") - 1))) pending=0 mask
    for mask in $(sed -n 's/^\(SigPnd\|ShdPnd\):[[:space:]]*//p' "/proc/$TEKLOR_PID/status"); do
        pending=$((pending | 0x$mask))
    done
    ((pending & bit)) && return 1
    waiting_for_input
}

stopped_and_continued() {
    signal_teklor "$1"
    # The shell takes the terminal over once the job has stopped.  The
    # program handles SIGTSTP first (its handler writes to the terminal), and
    # in tmux's orphaned process group the stop it then raises is discarded,
    # so the job never stops: then the shell's turn comes once the handler
    # is done.
    local deadline=$((SECONDS + 10))
    until [ "$(cut -d' ' -f3 "/proc/$TEKLOR_PID/stat" 2>/dev/null)" = T ] || signal_taken "$1"; do
        ((SECONDS < deadline)) || fail "teklor neither stopped nor took SIG$1"
        sleep 0.02
    done
    # What a shell does while its job is stopped.
    stty -F "$pane_tty" sane
    printf '\r\n[1]+  Stopped    teklor\r\n$ ' >"$pane_tty"
    wait_for "Stopped"
    signal_teklor CONT
    wait_ready
}

stopped_and_continued STOP
expect_equal "the screen after SIGCONT" "$before" "$(screen)"
# One key, no Enter after it: the field takes it at once, without an echo.
send 7
expect_equal "the field after a key" "2.20657_" "$(row 5 | sed 's/.*\] = //; s/ *│$//')"

# Again at a key bar, with Ctrl+L still a key that redraws, not "^L".
to_first_key_bar
before=$(screen)
stopped_and_continued STOP
expect_equal "the key bar's screen after SIGCONT" "$before" "$(screen)"
# A stop the program sees (Ctrl+Z sends SIGTSTP) ends the same way.
stopped_and_continued TSTP
expect_equal "the key bar's screen after SIGTSTP and SIGCONT" "$before" "$(screen)"
send C-l
expect_not_contains "^L"
send Enter
wait_for "Csiga anyaga:"
pass
