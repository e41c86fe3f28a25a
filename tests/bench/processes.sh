#!/usr/bin/env bash
# Whole processes side by side: teklor --version, --help, check (plain, as
# JSON and as the drawing), size (the default drive and its sizing) and a
# check of 1,000 drives from standard input (as JSON Lines and as CSV)
# against a C program that only starts and exits, linked statically as
# teklor is and dynamically, so that what a process pays beyond its
# calculation shows as the difference; timed
# alternately by process_times (built beside this script's teklor); then
# the dynamic loader's relocations at start-up of each.  Needs a C compiler
# with the static C library.
set -euo pipefail
teklor=$(realpath "$1")
times=$(realpath "${2:-$(dirname "$teklor")/tests/bench/process_times}")
rounds=${TEKLOR_BENCH_RUNS:-500}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A study of 1,000 drives for one check - (the rated sweep of the stream
# benchmark: the default gear pair over power, speed, ambient temperature
# and life, every drive rated).
for k in $(seq 0 999); do
    echo "P1=$((1 + k % 5)) n1=$((8 + k % 17)) theta_amb=$((10 + k % 21))" \
        "life_h=$((5000 + 1000 * (k % 26)))"
done >"$work/drives.txt"
printf 'int main(void) { return 0; }\n' >"$work/empty.c"
cc -O2 -static -o "$work/empty-static" "$work/empty.c"
cc -O2 -o "$work/empty" "$work/empty.c"
"$times" "$rounds" \
    "static C program that only exits=$work/empty-static" \
    "dynamic C program that only exits=$work/empty" \
    "teklor --version=$teklor --version" \
    "teklor --help=$teklor --help" \
    "teklor check=$teklor check" \
    "teklor check --json=$teklor check --json" \
    "teklor check --svg -=$teklor check --svg -" \
    "teklor size=$teklor size" \
    "teklor check - --json (1,000 drives)=$teklor check - --json <$work/drives.txt" \
    "teklor check - --csv (1,000 drives)=$teklor check - --csv <$work/drives.txt"
echo
for cmd in "$work/empty-static" "$work/empty" "$teklor check" "$teklor size"; do
    # A program without the dynamic loader prints no statistics.
    relocations=$(LD_DEBUG=statistics $cmd 2>&1 >/dev/null |
        awk '/ number of relocations:/ { n = $NF } END { print n == "" ? 0 : n }')
    echo "start-up relocations of ${cmd#"$work/"}: $relocations"
done
