#!/usr/bin/env bash
# The drawing opened by a real SVG renderer: rsvg-convert (librsvg2-bin)
# renders the default drive and one with the worm above, and the worm's and
# the wheel's sheets, without a word on standard error, to an A4 (or A3)
# landscape picture.  Skipped where it is missing.
set -u
teklor=$(realpath "$1")
if ! command -v rsvg-convert >/dev/null; then
    echo "rsvg-convert is missing: apt-get install librsvg2-bin"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
for args in "" "layout=2 a=125 z1=4 z2=41 q=8 m=5 i_nom=10.25" "--part worm z1=4 q=8 i_nom=10" \
    "--part wheel --sheet A3"; do
    # shellcheck disable=SC2086
    "$teklor" check $args --svg "$work/d.svg" >/dev/null
    if ! rsvg-convert -d 96 -p 96 -o "$work/d.png" "$work/d.svg" 2>"$work/err" || [ -s "$work/err" ]; then
        echo "FAIL: rsvg-convert on the drawing of '$args':"; cat "$work/err"; fail=1; continue
    fi
    # 297 x 210 mm (A3: 420 x 297 mm) at 96 dots per inch.
    python3 - "$work/d.png" "$args" <<'PY' || fail=1
import struct, sys
head = open(sys.argv[1], "rb").read(24)
w, h = struct.unpack(">II", head[16:24])
want = (1587, 1123) if "A3" in sys.argv[2] else (1123, 794)
if head[:8] != b"\x89PNG\r\n\x1a\n" or abs(w - want[0]) > 1 or abs(h - want[1]) > 1:
    print(f"FAIL: {sys.argv[2]}: picture of {w} x {h}, not {want} (landscape at 96 dpi)")
    sys.exit(1)
PY
done
exit $fail
