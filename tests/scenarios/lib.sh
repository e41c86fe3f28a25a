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
#   framed_row COL TEXT [COL TEXT ...]
#                           an 80-character row of the work area: the frame's
#                           "│" in columns 1 and 80, each TEXT from its column,
#                           blanks elsewhere
#   expect_framed_row N COL TEXT [COL TEXT ...]
#                           row N is that framed row
#   expect_work_area [ROW COL TEXT ...]
#                           rows 5 to 23 are the framed work area holding
#                           just these texts; the rows not named are blank
#   expect_screen LANG NAME the rows the table of screen rows
#                           (tests/support/screen_rows.txt, which the screen
#                           tests read too) holds in its section LANG NAME:
#                           a work area is rows 5 to 23, framed, holding just
#                           its lines; a section of whole rows is each of
#                           its rows as given
#   table_row LANG NAME N   row N as the section holds it, in TABLE_ROW
#   expect_key_bar          rows 24 and 25 are the key bar
#   bells                   the number of beeps teklor has sounded since start
#   expect_bells N          waits briefly, then the number of beeps is N
#   field_text N            what the field being edited on row N shows,
#                           the cursor mark "_" included
#   clear_field N           Backspace until that field is empty
#   retype N TEXT           clear_field N, then type_text TEXT
#   exit_status             waits until teklor has ended; prints its status
#   signal_teklor SIG       sends a signal to teklor
#   terminal_modes_restored the terminal's modes after teklor are the ones
#                           before it
#   fail MESSAGE / pass
#   expect_hint COL TEXT    the hint line is on, its text from COL
#   expect_panel TOP TITLE LINE...
#                           the standard-value panel from row TOP to row 25
#   value_cells V...        values as the panel shows them, 8 columns each
#
# Walking the forms, each from the first field of its form (or the start)
# to the screen that follows, waiting there for a key:
#   through_operating_data  Enter on the eight fields and at the key bar
#   choose_check_task       the materials kept, the task changed to check
#                           (Backspace, 1, Enter), Enter at the key bar
#   through_gear_data       Enter on the five fields and at the key bar;
#                           the ratio message or the check summary follows
#   to_check_summary        from the start, the three forms with the default
#                           drive and the check task
#   next_screen TEXT        Enter at a key bar, then waits for TEXT
#   next_screen_of LANG NAME
#                           the same, waiting for the first text of the
#                           section LANG NAME of the table of screen rows
#
# PANE_TERM, set before start, chooses the terminal type teklor sees;
# PANE_ENV, words for env(1) (-u NAME, NAME=VALUE), changes the rest of
# teklor's environment (the pane's own is LC_ALL=LANG=C.UTF-8, with no
# LANGUAGE or LC_MESSAGES of the caller's to choose another language).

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

# Any tmux command but those that only read may change what teklor does
# (keys, a paste, a new size, a new session): teklor is then no longer known
# to wait for a key.
t() {
    case $1 in
        capture-pane | display-message) ;;
        *) READY_FOR= ;;
    esac
    tmux -u -S "$SOCKET" -f "$WORK/tmux.conf" "$@"
}

# A pause without a process of its own (the polls below take many): a read
# that times out on a pipe nothing writes to.
exec {PAUSE_FD}<> <(:)
pause() { read -r -t "$1" -u "$PAUSE_FD" _ || true; }

# ---- Starting ----------------------------------------------------------

start() { start_with ""; }

start_with() {
    # A second start in the same scenario begins with a new session.
    t kill-server >/dev/null 2>&1 || true
    rm -f "$WORK/pid" "$WORK/status" "$WORK/modes.before" "$WORK/modes.after" "$WORK/bells"
    TEKLOR_PID=
    cat >"$WORK/tmux.conf" <<EOF
set -g status off
set -g remain-on-exit on
set -g default-terminal $PANE_TERM
set -g history-limit 1000
set -s escape-time 0
set-hook -g alert-bell "run-shell 'echo >>$WORK/bells'"
EOF
    # teklor runs as a child of a small shell that records the terminal's
    # modes before and after it and its exit status, and then keeps the
    # pane open, so the screen it leaves behind can still be read.  The
    # status file comes last, each file whole: whoever has waited for the
    # status reads modes that are written.
    cat >"$WORK/run.sh" <<EOF
trap : INT QUIT
export WORK="$WORK"
cd "$WORK"
stty -g >"$WORK/modes.before"
sh -c 'echo \$\$ >"$WORK/pid"; exec env ${PANE_ENV:-} "\$0" $1' "$TEKLOR"
status=\$?
stty -g >"$WORK/modes.part" && mv "$WORK/modes.part" "$WORK/modes.after"
echo \$status >"$WORK/status.part" && mv "$WORK/status.part" "$WORK/status"
exec sleep 100000
EOF
    LC_ALL=C.UTF-8 LANG=C.UTF-8 t new-session -d -x 80 -y 25 -s "$SESSION" -c "$WORK" \
        "exec env -u LANGUAGE -u LC_MESSAGES TERM=$PANE_TERM LC_ALL=C.UTF-8 LANG=C.UTF-8 sh $WORK/run.sh" ||
        skip "tmux cannot start a session here"
    local size
    size=$(t display-message -p -t "$SESSION" '#{pane_width}x#{pane_height}')
    [ "$size" = 80x25 ] || fail "the pane is $size, not 80x25"
    local i
    for ((i = 0; i < 250; i++)); do
        [ -s "$WORK/pid" ] && break
        pause 0.02
    done
    TEKLOR_PID=$(cat "$WORK/pid" 2>/dev/null) || fail "teklor did not start"
    wait_ready
}

# ---- Waiting until teklor waits for a key ----------------------------------

# The system calls in which a process waits for terminal input, each with
# where its time limit is: none (read), an int argument that is -1 for no
# limit (poll), a pointer argument that is null for none (select, pselect6,
# ppoll); the argument's index counts the call's number as 0, as
# /proc/PID/syscall lists them.
declare -A INPUT_WAITS=()
case $(uname -m) in
    x86_64) INPUT_WAITS=([0]=none [7]=3:int [23]=5:pointer [270]=5:pointer [271]=3:pointer) ;;
    aarch64) INPUT_WAITS=([63]=none [72]=5:pointer [73]=3:pointer) ;;
esac

# True while teklor sleeps in a wait for the next key with no time limit (or
# has ended).  A wait with a limit is the Esc delay or the gap allowed inside
# a paste, in which a key sent would join the one before.  True as well
# where the system does not tell, so that readiness rests on a still screen.
waiting_for_input() {
    [ -n "$TEKLOR_PID" ] || return 0
    local stat wait
    local -a call
    read -r stat 2>/dev/null <"/proc/$TEKLOR_PID/stat" || return 0
    stat=${stat##*) }
    [ "${stat%% *}" = S ] || return 1
    ((${#INPUT_WAITS[@]})) || return 0
    read -r -a call 2>/dev/null <"/proc/$TEKLOR_PID/syscall" || return 0
    ((${#call[@]})) || return 0
    [ "${call[0]}" != running ] || return 1
    wait=${INPUT_WAITS[${call[0]}]:-}
    case $wait in
        none) return 0 ;;
        *:int) (((call[${wait%:*}] & 0xffffffff) == 0xffffffff)) ;;
        *:pointer) ((call[${wait%:*}] == 0)) ;;
        *) return 1 ;;
    esac
}

# True where the system says which wait teklor sleeps in: a known machine,
# and teklor's system call readable (a kernel that keeps another process's
# system calls from this user reads as not known, not as always waiting).
input_wait_known() {
    ((${#INPUT_WAITS[@]})) && [ -n "$TEKLOR_PID" ] &&
        read -r _ 2>/dev/null <"/proc/$TEKLOR_PID/syscall"
}

# Waits until teklor waits for a key and the screen shows all it drew.  Once
# teklor sleeps in that wait, everything it drew is written to the terminal;
# the screen is taken only then, and ready when two such captures 20 ms
# apart are the same.  Where the system does not say which wait teklor
# sleeps in, the screen must stay the same for 150 ms.  READY_FOR remembers
# the session and process found waiting, until the next key or signal: a
# second wait before anything was sent returns at once.
READY_FOR=
wait_ready() {
    [ "$READY_FOR" != "$SESSION $TEKLOR_PID" ] || return 0
    local deadline=$((SECONDS + ${1:-15})) previous="" current still=0
    local needed=1 gap=0.02
    input_wait_known || needed=3 gap=0.05
    while ((SECONDS < deadline)); do
        if waiting_for_input; then
            current=$(screen)
            if [ "$current" = "$previous" ]; then
                still=$((still + 1))
                if ((still >= needed)); then
                    READY_FOR="$SESSION $TEKLOR_PID"
                    return 0
                fi
            else
                still=0
            fi
            previous=$current
        else
            still=0 previous=""
        fi
        pause "$gap"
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

# ---- Fields --------------------------------------------------------------

# The field text starts after the prompt's "=" or ":" and a blank.
field_text() { row "$1" | sed 's/.*[=:] //; s/ *│$//'; }

clear_field() {
    local i
    for ((i = 0; i < 12; i++)); do
        [ "$(field_text "$1")" = _ ] && return 0
        send BSpace
    done
    fail "the field on row $1 did not empty: $(field_text "$1")"
}

retype() {
    clear_field "$1"
    type_text "$2"
}

# ---- Walking the forms -------------------------------------------------

through_operating_data() {
    to_first_key_bar
    send Enter
    wait_for "Csiga anyaga:"
}

# The task is the fourth field of the materials form, on row 18.
choose_check_task() {
    send Enter Enter Enter
    retype 18 1
    send Enter
    wait_for "$KEY_BAR_TEXT"
    send Enter
    wait_for "Tengelytáv    [mm] ="
}

through_gear_data() {
    send Enter Enter Enter Enter Enter
    wait_for "$KEY_BAR_TEXT"
    send Enter
}

to_check_summary() {
    through_operating_data
    choose_check_task
    through_gear_data
    wait_for "St="
}

next_screen() {
    send Enter
    wait_for "$1"
}

next_screen_of() {
    local text
    table_section "$1" "$2"
    for text in "${TABLE_LINES[@]}"; do
        [ -z "$text" ] || break
    done
    next_screen "${text#"${text%%[! ]*}"}"
}

# ---- Reading the screen ------------------------------------------------

screen() { t capture-pane -p -t "$SESSION"; }
screen_colours() { t capture-pane -e -N -p -t "$SESSION"; }
row() { screen | sed -n "${1}p"; }

wait_for() {
    local text=$1 deadline=$((SECONDS + ${2:-10}))
    while ((SECONDS < deadline)); do
        screen | grep -qF -- "$text" && return 0
        pause 0.02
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

# Builds the row in FRAMED_ROW, so that a misplaced text fails the scenario
# itself rather than a subshell.
make_framed_row() {
    local col text
    FRAMED_ROW="│                                                                              │"
    while [ $# -ge 2 ]; do
        col=$1 text=$2
        shift 2
        ((col >= 2 && col - 1 + ${#text} <= 79)) ||
            fail "\"$text\" from column $col does not fit in the work area"
        FRAMED_ROW="${FRAMED_ROW:0:col-1}$text${FRAMED_ROW:col-1+${#text}}"
    done
}

framed_row() {
    make_framed_row "$@"
    printf '%s\n' "$FRAMED_ROW"
}

expect_framed_row() {
    local n=$1
    shift
    make_framed_row "$@"
    expect_equal "row $n" "$FRAMED_ROW" "$(row "$n")"
}

# The frame of a screen in another language, around whatever it shows: 25
# rows of 80 columns, the title box's second row as TITLE_ROW_2 gives it, a
# side line at both ends of every work-area row, and none of the letters of
# LETTERS (a bracket expression: the Hungarian letters the language lacks).
# SCREEN_NAME names the language in the failure ("an English screen").
expect_translated_frame() {
    local letters=$1 screen_name=$2
    local -a shown
    local n
    mapfile -t shown < <(screen)
    expect_equal "rows" 25 "${#shown[@]}"
    expect_equal "title box" "$TITLE_ROW_2" "${shown[1]}"
    for n in $(seq 5 23); do
        expect_equal "columns of row $n" 80 "${#shown[n - 1]}"
        [[ ${shown[n - 1]} == │*[│┤╡] || ${shown[n - 1]} == ├*┤ ]] ||
            fail "row $n has lost its side lines: ${shown[n - 1]}"
    done
    if printf '%s\n' "${shown[@]}" | grep -q "$letters"; then
        fail "a Hungarian letter on $screen_name: $(printf '%s\n' "${shown[@]}" | grep "$letters")"
    fi
}

# The texts of a row are kept joined by the unit separator, which no screen
# text holds.
expect_work_area() {
    local -a texts=() shown cells
    local n sep=$'\x1f'
    (($# % 3 == 0)) || fail "expect_work_area takes ROW COL TEXT triples"
    while [ $# -ge 3 ]; do
        ((${1} >= 5 && ${1} <= 23)) || fail "row $1 is not in the work area"
        texts[$1]+="$2$sep$3$sep"
        shift 3
    done
    mapfile -t shown < <(screen)
    for n in $(seq 5 23); do
        cells=()
        [ -z "${texts[n]:-}" ] || IFS=$sep read -r -a cells <<<"${texts[n]%"$sep"}"
        make_framed_row "${cells[@]}"
        expect_equal "row $n" "$FRAMED_ROW" "${shown[n - 1]}"
    done
}

# ---- The table of screen rows -------------------------------------------

SCREEN_ROWS=$LIB_DIR/../support/screen_rows.txt

# table_section LANG NAME: the lines of the section, their trailing blanks
# and the empty lines at its end removed, in TABLE_LINES; its first row in
# TABLE_FIRST; TABLE_WHOLE 1 for whole rows, 0 for the work area.
table_section() {
    local want="$1 $2" line found=0 inside=0
    local -a head
    TABLE_LINES=()
    [ -r "$SCREEN_ROWS" ] || fail "cannot read $SCREEN_ROWS"
    while IFS= read -r line || [ -n "$line" ]; do
        if [[ $line == "== "* ]]; then
            read -r -a head <<<"${line#== }"
            inside=0
            [ "${#head[@]}" -ge 2 ] || fail "not a section header: $line"
            [ "${head[0]} ${head[1]}" = "$want" ] || continue
            ((found == 0)) || fail "the section $want twice in $SCREEN_ROWS"
            found=1 inside=1
            if [ "${#head[@]}" -eq 2 ]; then
                TABLE_FIRST=5 TABLE_WHOLE=0
            elif [ "${#head[@]}" -eq 4 ] && [ "${head[2]}" = rows ]; then
                TABLE_FIRST=${head[3]} TABLE_WHOLE=1
            else
                fail "not a section header: $line"
            fi
        elif ((inside)) && [[ $line != "#"* ]]; then
            TABLE_LINES+=("${line%"${line##*[! ]}"}")
        fi
    done <"$SCREEN_ROWS"
    ((found)) || fail "no section $want in $SCREEN_ROWS"
    while ((${#TABLE_LINES[@]})) && [ -z "${TABLE_LINES[-1]}" ]; do unset 'TABLE_LINES[-1]'; done
    ((TABLE_WHOLE || ${#TABLE_LINES[@]} <= 19)) || fail "$want holds more rows than the work area"
}

# The row N of the section loaded, as the screen shows it, in TABLE_ROW:
# in a work area framed, with the blank rows under its last line.
table_screen_row() {
    local i=$(($1 - TABLE_FIRST))
    if ((TABLE_WHOLE)); then
        ((i >= 0 && i < ${#TABLE_LINES[@]})) || fail "the section holds no row $1"
        TABLE_ROW=${TABLE_LINES[i]}
    else
        ((i >= 0 && $1 <= 23)) || fail "row $1 is not in the work area"
        make_framed_row 2 "${TABLE_LINES[i]:-}"
        TABLE_ROW=$FRAMED_ROW
    fi
}

table_row() {
    table_section "$1" "$2"
    local i=$(($3 - TABLE_FIRST))
    ((i >= 0 && (i < ${#TABLE_LINES[@]} || (!TABLE_WHOLE && $3 <= 23)))) ||
        fail "$1 $2 holds no row $3"
    TABLE_ROW=${TABLE_LINES[i]:-}
}

# Rows are compared without the blanks at their end, which the capture of
# a row whole to its frame does not have anyway.
expect_screen() {
    local -a shown
    local n last got
    table_section "$1" "$2"
    mapfile -t shown < <(screen)
    last=$((TABLE_WHOLE ? TABLE_FIRST + ${#TABLE_LINES[@]} - 1 : 23))
    for ((n = TABLE_FIRST; n <= last; n++)); do
        table_screen_row "$n"
        got=${shown[n - 1]:-}
        expect_equal "$1 $2, row $n" "$TABLE_ROW" "${got%"${got##*[! ]}"}"
    done
}

KEY_BAR_TOP="├──────────────┬───────────────┬─────────────┬───────────────────┬─────────────┤"

expect_key_bar() {
    expect_row 24 "$KEY_BAR_TOP"
    expect_row 25 "$KEY_BAR_TEXT"
}

# Every beep reaches tmux as a bell, and its alert-bell hook adds a line to
# $WORK/bells.  The hook runs a moment after the bell.
bells() {
    if [ -f "$WORK/bells" ]; then
        wc -l <"$WORK/bells" | tr -d ' '
    else
        echo 0
    fi
}

expect_bells() {
    local deadline=$((SECONDS + 3))
    while (($(bells) < $1)) && ((SECONDS < deadline)); do pause 0.02; done
    sleep 0.2
    expect_equal "beeps so far" "$1" "$(bells)"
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
        pause 0.02
    done
    fail "teklor did not end"
}

signal_teklor() {
    READY_FOR=
    kill -s "$1" "$TEKLOR_PID"
}

terminal_modes_restored() {
    exit_status >/dev/null
    expect_equal "terminal modes after teklor" "$(cat "$WORK/modes.before")" \
        "$(cat "$WORK/modes.after")"
}

# ---- the help lines under the work area ----

HINT_TOP="├──────────────────────────────────────────────────────────────────────────────┤"
FRAME_BOTTOM="└──────────────────────────────────────────────────────────────────────────────┘"

# expect_hint COL TEXT: the hint line is on, its text centred from COL.
expect_hint() {
    expect_row 24 "$HINT_TOP"
    expect_framed_row 25 "$1" "$2"
}

# value_cells V...: the values as a panel shows them, 8 columns each.
value_cells() { printf '%8s' "$@"; }

# expect_panel TOP TITLE LINE...: the standard-value panel from row TOP
# down to row 25, its title from column 2, its lines of values from column 3.
expect_panel() {
    local r=$1
    expect_row "$r" "$HINT_TOP"
    expect_framed_row $((r + 1)) 2 "$2"
    shift 2
    r=$((r + 2))
    for line in "$@"; do
        expect_framed_row $r 3 "$line"
        r=$((r + 1))
    done
    expect_equal "last row of the panel" 26 $r
}
