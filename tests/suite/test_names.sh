#!/usr/bin/env bash
# Every test the suite lists keeps its name from one listing to the next.
# GoogleTest names a parameterised case by printing its parameter, and a
# case type without a PrintTo is printed as its object's bytes, pointers
# and padding included ("GetParam() = 88-byte object <...>"), which differ
# from run to run.
# Usage: test_names.sh CTEST BUILD-DIR
set -euo pipefail
list=$(cd "$2" && "$1" -N)
# Something to judge: the parameterised cases are in the list.
grep -q 'GetParam() = ' <<<"$list" || {
    echo "the list holds no parameterised case:" >&2
    echo "$list" | head -5 >&2
    exit 1
}
if grep -- '-byte object' <<<"$list"; then
    echo "these names hold a parameter's bytes: give its case type a PrintTo" >&2
    exit 1
fi
