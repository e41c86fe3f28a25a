# Without a terminal on standard input or output the program says so in one
# line on standard error and ends with status 2.
source "$(dirname "$0")/lib.sh" "$1"

message="teklor: a program csak terminálban fut (a bemenet vagy a kimenet nem terminál)"

status=0
err=$("$TEKLOR" </dev/null 2>&1 >/dev/null) || status=$?
expect_equal "exit status, no terminal at all" 2 "$status"
expect_equal "message" "$message" "$err"

# Input from the terminal, output to a file.
start_with '>"$WORK/out" 2>"$WORK/err"'
expect_equal "exit status, output not a terminal" 2 "$(exit_status)"
expect_equal "message" "$message" "$(cat "$WORK/err")"
[ ! -s "$WORK/out" ] || fail "something was written to standard output"
pass
