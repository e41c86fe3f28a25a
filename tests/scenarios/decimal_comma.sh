# A locale with a decimal comma, the Hungarian one its users have, changes
# no number: whether it comes from LANG, from LC_NUMERIC alone or from
# LC_ALL, the defaults are read as written (P1 2.2065, n1 16, life 15000,
# q 11), the check summary and the first result page are those of the C
# locale, and typed values (3.5 kW, 35 /s) are the drive computed.  Only the
# characters are the locale's: the screen's accented letters still show.  The
# locale is made by localedef in the scenario's own folder.
source "$(dirname "$0")/lib.sh" "$1"

command -v localedef >/dev/null || skip "localedef is not installed"
LOCALES=$WORK/locales
mkdir "$LOCALES"
# localedef exits 1 after mere warnings, with the locale written.
localedef -i hu_HU -f UTF-8 "$LOCALES/hu_HU.UTF-8" >/dev/null 2>&1 || true
[ -s "$LOCALES/hu_HU.UTF-8/LC_NUMERIC" ] ||
    skip "localedef cannot make hu_HU.UTF-8 (the locale sources of /usr/share/i18n are missing)"
[ "$(LOCPATH=$LOCALES LC_ALL=hu_HU.UTF-8 locale decimal_point)" = , ] ||
    skip "the generated hu_HU.UTF-8 locale does not load here"

expect_default_check() {
    expect_screen hu default.summary
    next_screen_of hu default.geometry_1
    expect_screen hu default.geometry_1
}

# From the second geometry page (the first one's key bar always goes on),
# the operating data again with 3.5 kW and 35 /s typed; the materials and
# the check task kept.  The heat balance goes on from the temperature the
# first check left, so St is 1.579 here where a fresh run gives 1.578.
check_typed_values() {
    next_screen "   CSIGA"
    send Home
    wait_for "[kW] = 2.2065_"
    retype 5 3.5
    send Enter
    retype 6 35
    send Enter Enter Enter Enter Enter Enter Enter
    wait_for "$KEY_BAR_TEXT"
    expect_framed_row 5 3 "Bemenő teljesítmény         [kW] = 3.5"
    expect_framed_row 6 3 "Bemenő fordulatszám         [/s] = 35"
    next_screen "Csiga anyaga:"
    send Enter Enter Enter Enter
    wait_for "$KEY_BAR_TEXT"
    send Enter
    through_gear_data
    wait_for "St="
    expect_screen hu typed.summary
}

# Typed values once: every setting reaches the same number conversions.
for setting in "LANG=hu_HU.UTF-8" "LC_NUMERIC=hu_HU.UTF-8" "LC_ALL=hu_HU.UTF-8"; do
    PANE_ENV="-u LC_ALL LANG=C.UTF-8 LOCPATH=$LOCALES $setting"
    start_with "--efficiency earlier"
    to_check_summary
    expect_default_check
    if [ "$setting" = LANG=hu_HU.UTF-8 ]; then check_typed_values; fi
done
pass
