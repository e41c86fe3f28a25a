#!/usr/bin/env bash
# Whole processes side by side: teklor check and teklor size (the default
# drive and its sizing) against a C program that only starts and exits, so
# that what a process pays beyond its calculation shows as the difference;
# then the dynamic loader's relocations at start-up of each.  Needs
# hyperfine (apt-get install hyperfine) and a C compiler.
set -euo pipefail
teklor=$(realpath "$1")
runs=${TEKLOR_BENCH_RUNS:-500}
command -v hyperfine >/dev/null || { echo "hyperfine is missing: apt-get install hyperfine"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'int main(void) { return 0; }\n' >"$work/empty.c"
cc -O2 -o "$work/empty" "$work/empty.c"
cd "$work"
# -N: no shell in between; the output goes nowhere.
hyperfine -N --warmup 50 --runs "$runs" --style basic --export-markdown "$work/times.md" \
    -n "C program that only exits" "$work/empty" \
    -n "teklor check" "$teklor check" \
    -n "teklor size" "$teklor size" >/dev/null
cat "$work/times.md"
echo
for cmd in "$work/empty" "$teklor check" "$teklor size"; do
    # A program without the dynamic loader prints no statistics.
    relocations=$(LD_DEBUG=statistics $cmd 2>&1 >/dev/null |
        awk '/ number of relocations:/ { n = $NF } END { print n == "" ? 0 : n }')
    echo "start-up relocations of ${cmd#"$work/"}: $relocations"
done
