#!/usr/bin/env bash
# The manual page renders without a warning and never hyphenates: a name
# such as teklor.txt or --unchecked broken at a line end reads wrongly and
# cannot be searched for.
set -u
command -v groff >/dev/null && command -v preconv >/dev/null || exit 77
fail=0
# The page of every language: doc/teklor.1 (Hungarian), doc/teklor.LANG.1.
for page in "$1"/doc/teklor.1 "$1"/doc/teklor.*.1; do
    warnings=$(preconv "$page" | groff -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || { echo "FAIL: groff warns on $page:"; echo "$warnings"; fail=1; }
    for width in 40 50 60 70 80 100 120; do
        # groff marks a hyphenation with U+2010; the page's own hyphens are "-".
        broken=$(preconv "$page" | groff -man -Tutf8 -rLL=${width}n 2>/dev/null | grep '‐$')
        [ -z "$broken" ] || { echo "FAIL: $page hyphenated at $width columns:"; echo "$broken"; fail=1; }
    done
done
exit $fail
