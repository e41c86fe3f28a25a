# The sizing task of the default drive on a real terminal.  The limits form
# with its hints and panels: a largest thread count of 5 refused with a beep,
# 3 taken and then bounding the smallest thread count's hint, a quotient and
# a centre distance raised to their standard values; Space shows the form
# again with 4 threads and the other entries kept, and the defaults typed
# back.  Enter searches: twelve solutions at 90 mm on one page, the number
# asked for under them without a key bar.  Solution 1 is chosen and its five
# result screens follow; Enter on the loads screen lists the same table with
# 1 as the start value; 0 lists it again; 13 is refused; 12 ended with Home
# (a key that ends the number field like Enter) shows the geometry of
# solution 12.  Home at the key bar, the task switched to check: the gear
# data form holds solution 12, and the check summary rates it.
source "$(dirname "$0")/lib.sh" "$1"

expect_quotient_panel() {
    expect_panel 22 "Szabványos átmérőhányadosok:" \
        "$(value_cells 6.3 7.1 8 9 10 11.2 12.5 14 16)" \
        "$(value_cells 18 20 22.4 25)"
}

expect_centre_distance_panel() {
    expect_panel 21 "Szabványos tengelytáv:" \
        "$(value_cells 40 45 50 56 63 71 80 90 100)" \
        "$(value_cells 112 125 140 160 180 200 224 250 280)" \
        "$(value_cells 315 355 400 450 500)"
}

Z2_MAX="Csigakerék fogszám maximuma ="
Z2_MIN="Csigakerék fogszám minimuma ="
Z1_MAX="Csigafogszám maximuma       ="
Z1_MIN="Csigafogszám minimuma       ="
Q_MIN="Átmérőhányados minimuma     ="
A_MIN="Minimális tengelytáv   [mm] ="
STD_Q="Szabványos min. átmérőhányados  ="
STD_A="Szabványos tengelytávolság [mm] ="

# The limits form at its key bar with the default limits.
expect_default_limits() {
    expect_work_area \
        5 3 "$Z2_MAX 100" \
        6 3 "$Z2_MIN 29" \
        8 3 "$Z1_MAX 4" \
        9 3 "$Z1_MIN 1" \
        11 3 "$Q_MIN 6.3" 11 40 "$STD_Q 6.30" \
        13 3 "$A_MIN 40" 13 40 "$STD_A   40"
    expect_key_bar
}

# expect_solution_list START: the page header, the column head and its rule
# and the twelve rows of the default drive's search as the table of screen
# rows holds them, one empty row and the prompt with START; the frame closes
# the screen and nothing stands under it: no key bar, no hint.
expect_solution_list() {
    expect_screen hu default.list
    expect_framed_row 21
    expect_framed_row 22 3 "Megoldás sorszáma = $1_"
    expect_framed_row 23
    expect_row 24 "$FRAME_BOTTOM"
    expect_row 25 ""
}

# A result screen of a solution as the table holds it, under the key bar.
expect_page() {
    expect_screen hu "$1"
    expect_key_bar
}

GEOMETRY="EVOLVENS HAJTOPÁR GEOMETRIAI MÉRETEI"
LIST_PROMPT="Megoldás sorszáma ="

# ---- Operating data and materials, the task left at sizing ---------------

start_with "--efficiency earlier"
through_operating_data
send Enter Enter Enter Enter
expect_key_bar
expect_framed_row 17 3 "Az elvégzendő feladat:  Ellenőrzés  /1/"
expect_framed_row 18 3 "                        Méretezés   /2/ : 2"

# ---- Limits form, first showing ------------------------------------------

next_screen "$Z2_MAX"
expect_work_area 5 3 "$Z2_MAX 100_"
expect_hint 26 "100 ≥ Csigakerék fogszám ≥ 70"

send Enter
expect_framed_row 5 3 "$Z2_MAX 100"
expect_framed_row 6 3 "$Z2_MIN 29_"
expect_hint 27 "29 ≤ Csigakerék fogszám ≤ 40"

# ⌊100 / 20⌋ = 5 threads is cut to 4; ⌊29 / 20 + 0.9999⌋ = 2.  Typing 5
# behind the 4 makes 45, refused.
send Enter
expect_framed_row 8 3 "$Z1_MAX 4_"
expect_hint 31 "4 ≥ Csigafogszám ≥ 2"
type_text 5
send Enter
expect_bells 1
expect_framed_row 8 3 "$Z1_MAX 4_"
expect_hint 31 "4 ≥ Csigafogszám ≥ 2"

# The smallest thread count is bounded by the largest just entered.
retype 8 3
send Enter
expect_bells 1
expect_framed_row 8 3 "$Z1_MAX 3"
expect_framed_row 9 3 "$Z1_MIN 1_"
expect_hint 31 "1 ≤ Csigafogszám ≤ 3"

send Enter
expect_framed_row 11 3 "$Q_MIN 6.3_"
expect_quotient_panel
retype 11 11
send Enter
expect_framed_row 11 3 "$Q_MIN 11" 40 "$STD_Q""11.20"
expect_framed_row 13 3 "$A_MIN 40_"
expect_framed_row 20
expect_centre_distance_panel

retype 13 85
send Enter
expect_bells 1
expect_work_area \
    5 3 "$Z2_MAX 100" \
    6 3 "$Z2_MIN 29" \
    8 3 "$Z1_MAX 3" \
    9 3 "$Z1_MIN 1" \
    11 3 "$Q_MIN 11" 11 40 "$STD_Q""11.20" \
    13 3 "$A_MIN 85" 13 40 "$STD_A   90"
expect_key_bar

# ---- Space: the form again, the largest thread count back at 4 ----------

send Space
wait_for "$Z2_MAX 100_"
expect_work_area 5 3 "$Z2_MAX 100_"
send Enter Enter
expect_framed_row 8 3 "$Z1_MAX 4_"
send Enter
expect_framed_row 9 3 "$Z1_MIN 1_"
expect_hint 31 "1 ≤ Csigafogszám ≤ 4"
send Enter
expect_framed_row 11 3 "$Q_MIN 11_"
retype 11 6.3
send Enter
expect_framed_row 11 3 "$Q_MIN 6.3" 40 "$STD_Q 6.30"
expect_framed_row 13 3 "$A_MIN 85_"
retype 13 40
send Enter
expect_default_limits

# ---- The search and the list ----------------------------------------------

# The search sounds its tone after each of the eight centre distances from
# 40 to 90 mm; the terminal has no tone for it, so only the refused 45 has
# beeped.
next_screen "$LIST_PROMPT"
expect_solution_list 0
expect_bells 1

# P is no key of the number field: nothing is printed.
type_text P
expect_framed_row 22 3 "$LIST_PROMPT 0_"
[ ! -e "$WORK/teklor.txt" ] || fail "P at the solution number wrote teklor.txt"

# The 1 replaces the 0 start value.
type_text 1
expect_framed_row 22 3 "$LIST_PROMPT 1_"

# ---- Solution 1: three threads, 57 teeth, q = 14, m = 2.5 ----------------

# Its five result screens, rated afresh.
next_screen "$GEOMETRY"
expect_page solution_1.geometry_1
for page in geometry_2 energetics lubrication load_capacity loads; do
    next_screen_of hu "solution_1.$page"
    expect_page "solution_1.$page"
done

# ---- Back to the list: no new search, the last choice offered -------------

next_screen "$LIST_PROMPT"
expect_solution_list 1

# 0 lists again; the start value stays the last choice.
retype 22 0
expect_framed_row 22 3 "$LIST_PROMPT 0_"
send Enter
wait_for "$LIST_PROMPT 1_"
expect_solution_list 1
expect_bells 1

# A 3 behind the 1 makes 13, beyond the table: a beep, and the field opens
# again from 1.
type_text 3
expect_framed_row 22 3 "$LIST_PROMPT 13_"
send Enter
expect_bells 2
expect_solution_list 1

# ---- Solution 12, taken with Home: two threads, 38 teeth, q = 14, m = 3.5 --

retype 22 12
send Home
wait_for "$GEOMETRY"
expect_page solution_12.geometry_1
next_screen_of hu solution_12.geometry_2
expect_page solution_12.geometry_2
expect_bells 2

# ---- Home, the check task: the gear data of solution 12 -------------------

send Home
wait_for "Bemenő teljesítmény         [kW] = 2.2065_"
through_operating_data
choose_check_task
expect_framed_row 5 3 "Tengelytáv    [mm] = 90_"
send Enter Enter Enter Enter Enter
expect_key_bar
expect_work_area \
    5 3 "Tengelytáv    [mm] = 90" \
    7 3 "Csiga fogszám      = 2" \
    9 3 "Csigakerék fogszám = 38" \
    11 3 "Átmérőhányados     = 14" \
    13 3 "Modul         [mm] = 3.5"

# No ratio message: the check summary follows the gear data.
next_screen "St="
expect_page solution_12.summary
expect_bells 2
pass
