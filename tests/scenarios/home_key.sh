# Home at the key bar starts again at the operating data form, whether the
# terminal's description knows the sequence tmux sends for Home or not
# (xterm's description does not: the key reader decodes it itself).
source "$(dirname "$0")/lib.sh" "$1"

for PANE_TERM in tmux-256color xterm-256color; do
    infocmp "$PANE_TERM" >/dev/null 2>&1 || continue
    start
    to_first_key_bar
    send Home
    wait_for "[kW] = 2.2065_"
    expect_row 25 "│                    0.1 kW  ≤ bemenő teljesítmény ≤ 500 kW                    │"
done
pass
