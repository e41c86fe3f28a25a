# Real-terminal scenarios: runs the built teklor in a detached tmux at
# exactly 80 x 25 and talks to it one key at a time.
#
# A scenario is a bash script beside this file, run as
#     bash scenario.sh path/to/teklor
# that starts with
#     source "$(dirname "$0")/lib.sh" "$1"
# and then uses the functions below; it ends with `pass`.  Any failed check
# prints what was expected, the screen, and ends the scenario with status 1.
# Without tmux or python3 the scenario is skipped (status 77).
#
#   start                   teklor in a fresh temporary directory (its
#                           teklor.txt lands in $WORK), waits for the first
#                           screen
#   start_with 'REDIR'      the same with shell redirections after teklor
#                           (they may name files in $WORK);
#                           a later start begins anew
#   send KEY...             tmux key names (Enter Escape Space Home BSpace DC
#                           F1 Up M-m C-h, or a letter), one at a time, each
#                           only once teklor is waiting for a key (keys typed
#                           ahead are discarded by the program)
#   type_text TEXT          the characters of TEXT, as send does
#   to_first_key_bar        the keys from the start up to the key bar of the
#                           first screen
#   wait_for TEXT [SECS]    until the screen shows TEXT
#   screen / row N          the screen as text / its row N
#   screen_colours          the screen with its SGR colour sequences
#   expect_row N TEXT       row N is TEXT (trailing blanks are ignored)
#   expect_contains TEXT    the screen shows TEXT
#   expect_not_contains TEXT
#   row_of TEXT             the number of the first row that shows TEXT
#   expect_colours ROW C1 C2 FG/BG
#                           every cell in columns C1-C2 of ROW shows FG on BG
#                           (PC palette numbers: 15/1 bright white on blue)
#   expect_equal WHAT WANT GOT
#   exit_status             waits until teklor has ended; prints its status
#   signal_teklor SIG       sends a signal to teklor
#   terminal_modes_restored the terminal's modes after teklor are the ones
#                           before it
#   fail MESSAGE / pass
#
# PANE_TERM, set before start, chooses the terminal type teklor sees.

set -euo pipefail
# Scenarios may run from inside a tmux session; theirs is a server of its own.
unset TMUX TMUX_PANE
# The checks count characters, not bytes.
export LC_ALL=C.UTF-8

LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SCENARIO=$(basename "$0" .sh)

skip() {
    echo "SKIP $SCENARIO: $*"
    exit 77
}

[ $# -ge 1 ] || { echo "usage: bash $0 path/to/teklor" >&2; exit 2; }
TEKLOR=$(realpath "$1")
[ -x "$TEKLOR" ] || { echo "$SCENARIO: no program at $1" >&2; exit 2; }
command -v tmux >/dev/null || skip "tmux is not installed"
command -v python3 >/dev/null || skip "python3 is not installed"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/teklor-term.XXXXXX")
SOCKET=$WORK/tmux.socket
SESSION=teklor
TEKLOR_PID=

# The terminal type inside the pane: tmux's own description where the
# machine has it.
PANE_TERM=xterm-256color
for term in tmux-256color screen-256color; do
    if infocmp "$term" >/dev/null 2>&1; then
        PANE_TERM=$term
        break
    fi
done

cleanup() {
    tmux -S "$SOCKET" kill-server >/dev/null 2>&1 || true
    rm -rf "$WORK"
}
trap cleanup EXIT

t() { tmux -u -S "$SOCKET" -f "$WORK/tmux.conf" "$@"; }

# ---- Starting ----------------------------------------------------------

start() { start_with ""; }

start_with() {
    # A second start in the same scenario begins with a new session.
    t kill-server >/dev/null 2>&1 || true
    rm -f "$WORK/pid" "$WORK/status" "$WORK/modes.before" "$WORK/modes.after"
    TEKLOR_PID=
    cat >"$WORK/tmux.conf" <<EOF
set -g status off
set -g remain-on-exit on
set -g default-terminal $PANE_TERM
set -g history-limit 1000
set -s escape-time 0
EOF
    # teklor runs as a child of a small shell that records the terminal's
    # modes before and after it and its exit status, and then keeps the
    # pane open, so the screen it leaves behind can still be read.
    cat >"$WORK/run.sh" <<EOF
trap : INT QUIT
export WORK="$WORK"
cd "$WORK"
stty -g >"$WORK/modes.before"
sh -c 'echo \$\$ >"$WORK/pid"; exec "\$0" $1' "$TEKLOR"
echo \$? >"$WORK/status.part" && mv "$WORK/status.part" "$WORK/status"
stty -g >"$WORK/modes.after"
exec sleep 100000
EOF
    LC_ALL=C.UTF-8 LANG=C.UTF-8 t new-session -d -x 80 -y 25 -s "$SESSION" -c "$WORK" \
        "exec env TERM=$PANE_TERM LC_ALL=C.UTF-8 LANG=C.UTF-8 sh $WORK/run.sh" ||
        skip "tmux cannot start a session here"
    local size
    size=$(t display-message -p -t "$SESSION" '#{pane_width}x#{pane_height}')
    [ "$size" = 80x25 ] || fail "the pane is $size, not 80x25"
    local i
    for ((i = 0; i < 100; i++)); do
        [ -s "$WORK/pid" ] && break
        sleep 0.05
    done
    TEKLOR_PID=$(cat "$WORK/pid" 2>/dev/null) || fail "teklor did not start"
    wait_ready
}

# ---- Waiting until teklor waits for a key ----------------------------------

# System calls in which a process waits for terminal input.
case $(uname -m) in
    x86_64) INPUT_WAITS=" 0 7 23 270 271 " ;;  # read poll select pselect6 ppoll
    aarch64) INPUT_WAITS=" 63 72 73 " ;;       # read pselect6 ppoll
    *) INPUT_WAITS= ;;
esac

# True while teklor sleeps in a wait for input (or has ended); true as well
# where the system does not tell, so that readiness rests on a still screen.
waiting_for_input() {
    [ -n "$TEKLOR_PID" ] || return 0
    local stat call
    stat=$(cut -d' ' -f3 "/proc/$TEKLOR_PID/stat" 2>/dev/null) || return 0
    [ "$stat" = S ] || return 1
    [ -n "$INPUT_WAITS" ] || return 0
    call=$(cut -d' ' -f1 "/proc/$TEKLOR_PID/syscall" 2>/dev/null) || return 0
    [ -n "$call" ] && [ "$call" != running ] || return 0
    [[ $INPUT_WAITS == *" $call "* ]]
}

# Waits until the screen has not changed for 150 ms while teklor waits for
# input: it has then drawn everything and sits in its key reader.
wait_ready() {
    local deadline=$((SECONDS + ${1:-15})) previous="" current still=0
    while ((SECONDS < deadline)); do
        current=$(screen)
        if [ "$current" = "$previous" ] && waiting_for_input; then
            still=$((still + 1))
            ((still >= 3)) && return 0
        else
            still=0
        fi
        previous=$current
        sleep 0.05
    done
    fail "teklor did not settle to wait for a key"
}

# ---- Keys --------------------------------------------------------------

send() {
    local key
    for key in "$@"; do
        wait_ready
        t send-keys -t "$SESSION" "$key"
    done
    wait_ready
}

type_text() {
    local text=$1 i
    for ((i = 0; i < ${#text}; i++)); do
        wait_ready
        t send-keys -t "$SESSION" -l "${text:i:1}"
    done
    wait_ready
}

# The keys that lead from the start to the first key bar: Enter on each of
# the eight fields of the operating data form keeps its default value.
FIRST_KEY_BAR_KEYS=(Enter Enter Enter Enter Enter Enter Enter Enter)
KEY_BAR_TEXT="│ Enter:tovább │ Space:Javítás │ Esc:Kilépés │ Home:Kezdi előről │ P:Nyomtatás │"

to_first_key_bar() {
    send "${FIRST_KEY_BAR_KEYS[@]}"
    wait_for "$KEY_BAR_TEXT"
}

# ---- Reading the screen ------------------------------------------------

screen() { t capture-pane -p -t "$SESSION"; }
screen_colours() { t capture-pane -e -N -p -t "$SESSION"; }
row() { screen | sed -n "${1}p"; }

wait_for() {
    local text=$1 deadline=$((SECONDS + ${2:-10}))
    while ((SECONDS < deadline)); do
        screen | grep -qF -- "$text" && return 0
        sleep 0.05
    done
    fail "the screen did not show: $text"
}

# ---- Checks ------------------------------------------------------------

fail() {
    echo "FAIL $SCENARIO: $*" >&2
    if [ -S "$SOCKET" ]; then
        echo "---- screen ----" >&2
        screen >&2 || true
        echo "----------------" >&2
    fi
    exit 1
}

pass() {
    echo "PASS $SCENARIO"
    exit 0
}

trim() { sed 's/[[:space:]]*$//'; }

expect_equal() {
    [ "$2" = "$3" ] || fail "$1: want [$2], got [$3]"
}

expect_row() {
    local got want
    got=$(row "$1" | trim)
    want=$(printf '%s' "$2" | trim)
    [ "$got" = "$want" ] || fail "row $1: want [$want], got [$got]"
}

expect_contains() {
    screen | grep -qF -- "$1" || fail "the screen does not show: $1"
}

expect_not_contains() {
    ! screen | grep -qF -- "$1" || fail "the screen still shows: $1"
}

row_of() {
    local n
    n=$(screen | grep -nF -- "$1" | head -n 1 | cut -d: -f1)
    [ -n "$n" ] || fail "no row shows: $1"
    echo "$n"
}

expect_colours() {
    local why
    why=$(screen_colours | python3 "$LIB_DIR/termcheck.py" colours "$@") || fail "$why"
}

exit_status() {
    local deadline=$((SECONDS + ${1:-10}))
    while ((SECONDS < deadline)); do
        if [ -s "$WORK/status" ]; then
            cat "$WORK/status"
            return 0
        fi
        sleep 0.05
    done
    fail "teklor did not end"
}

signal_teklor() { kill -s "$1" "$TEKLOR_PID"; }

terminal_modes_restored() {
    exit_status >/dev/null
    expect_equal "terminal modes after teklor" "$(cat "$WORK/modes.before")" \
        "$(cat "$WORK/modes.after")"
}
