# The report file under a real run: a link swapped in for teklor.txt after
# the first copy is kept as the link (what it points to is never written)
# and the next copy starts the report again; a second run started in the
# same directory leaves the first run's live report alone and writes its
# own under a name of its own; row 25 says what happened each time.
source "$(dirname "$0")/lib.sh" "$1"

to_materials_key_bar() {
    send Enter Enter Enter Enter
    wait_for "$KEY_BAR_TEXT"
}
title_boxes() { grep -c $'^\033@\r$' "$1"; }

# ---- A link swapped in after the first copy ----
start
echo precious >"$WORK/victim.txt"
to_first_key_bar
send P
wait_for "Csiga anyaga:"
mv "$WORK/teklor.txt" "$WORK/first.txt"
ln -s victim.txt "$WORK/teklor.txt"
to_materials_key_bar
send P
notice=" A teklor.txt helyén más állt, neve teklor.txt.~1~ lett; új jelentés indult !"
wait_for "$notice"
expect_row 25 "$notice"
expect_equal "the file the link points to" precious "$(cat "$WORK/victim.txt")"
[ -L "$WORK/teklor.txt.~1~" ] || fail "the link was not kept as a link"
[ ! -L "$WORK/teklor.txt" ] && [ "$(title_boxes "$WORK/teklor.txt")" = 1 ] ||
    fail "the new teklor.txt is no report started anew"
grep -q "Bemen" <(iconv -f CP437 -t UTF-8 "$WORK/first.txt") ||
    fail "the first copy is not in the renamed file"
rm -f "$WORK"/teklor* "$WORK"/first.txt

# ---- Two runs in one directory ----
start
first_pid=$TEKLOR_PID
to_first_key_bar
send P
wait_for "Csiga anyaga:"
cp "$WORK/teklor.txt" "$WORK/first-copy.txt"

# The second run in a session of its own, in the same directory; its
# window has a name of its own, so that the target "teklor" means only the
# first run.
t new-session -d -x 80 -y 25 -s second -n other -c "$WORK" \
    "exec env TERM=$PANE_TERM LC_ALL=C.UTF-8 LANG=C.UTF-8 $TEKLOR"
SESSION=second
TEKLOR_PID=$(t display-message -p -t second '#{pane_pid}')
wait_ready
to_first_key_bar
send P
notice=" A teklor.txt egy másik futásé, ez a futás a teklor2.txt fájlba ír !"
wait_for "$notice"
expect_row 25 "$notice"
[ ! -e "$WORK/teklor.txt.~1~" ] || fail "the live report of the first run was renamed"
cmp -s "$WORK/first-copy.txt" "$WORK/teklor.txt" || fail "the first run's report was touched"
[ "$(title_boxes "$WORK/teklor2.txt")" = 1 ] || fail "teklor2.txt is no report"
send x
wait_for "Csiga anyaga:"

# The first run's next copy goes on in its own file, under one title box.
SESSION=teklor
TEKLOR_PID=$first_pid
to_materials_key_bar
send P
wait_for "Csigakerék fogszám maximuma"
[ "$(title_boxes "$WORK/teklor.txt")" = 1 ] || fail "a second title box in the first run's report"
cmp -s "$WORK/first-copy.txt" <(head -c "$(stat -c %s "$WORK/first-copy.txt")" "$WORK/teklor.txt") ||
    fail "the first run's earlier copy was lost"
[ "$(stat -c %s "$WORK/teklor.txt")" -gt "$(stat -c %s "$WORK/first-copy.txt")" ] ||
    fail "the first run's second copy is missing"
pass
