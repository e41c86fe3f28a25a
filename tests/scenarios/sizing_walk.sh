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

# The search of the default drive stops at 90 mm with these twelve rows, in
# the order they were found: three threads before two, the quotient rising,
# the wheel teeth rising.
SOLUTION_ROWS=(
    "│  1│   3 │  57 │  5.00 │ 14.00 │  2.50 │ 0.50 │ 75.85 │  1.06 │  1.28 │  1.06 │"
    "│  2│   3 │  58 │  3.33 │ 14.00 │  2.50 │ 0.00 │ 75.78 │  1.05 │  1.26 │  1.07 │"
    "│  3│   3 │  59 │  1.67 │ 14.00 │  2.50 │-0.50 │ 75.70 │  1.05 │  1.24 │  1.08 │"
    "│  4│   3 │  57 │  5.00 │ 16.00 │  2.50 │-0.50 │ 77.53 │  1.13 │  1.34 │  1.02 │"
    "│  5│   2 │  42 │ -5.00 │  9.00 │  3.50 │ 0.21 │ 75.11 │  1.03 │  1.76 │  1.38 │"
    "│  6│   2 │  41 │ -2.50 │ 10.00 │  3.50 │ 0.21 │ 76.59 │  1.09 │  1.85 │  1.32 │"
    "│  7│   2 │  42 │ -5.00 │ 10.00 │  3.50 │-0.29 │ 76.48 │  1.08 │  1.81 │  1.34 │"
    "│  8│   2 │  40 │  0.00 │ 11.20 │  3.50 │ 0.11 │ 78.05 │  1.16 │  1.95 │  1.25 │"
    "│  9│   2 │  41 │ -2.50 │ 11.20 │  3.50 │-0.39 │ 77.96 │  1.15 │  1.90 │  1.27 │"
    "│ 10│   2 │  38 │  5.00 │ 12.50 │  3.50 │ 0.46 │ 79.41 │  1.23 │  2.10 │  1.18 │"
    "│ 11│   2 │  39 │  2.50 │ 12.50 │  3.50 │-0.04 │ 79.35 │  1.23 │  2.05 │  1.19 │"
    "│ 12│   2 │  38 │  5.00 │ 14.00 │  3.50 │-0.29 │ 80.57 │  1.30 │  2.16 │  1.12 │"
)

# expect_solution_list START: the page header, the column head and its rule,
# the twelve rows, one empty row and the prompt with START; the frame closes
# the screen and nothing stands under it: no key bar, no hint.
expect_solution_list() {
    local r
    expect_framed_row 5 5 "Tengelytávolság = 90" 30 "Áttétel = 20" 50 "Javasolt: SB ≥ 1.5  Sk > 1.1"
    expect_framed_row 6
    expect_row 7 "│ Nº│  z1 │  z2 │  δI%  │   q   │   m   │  x   │ éta % │   St  │   SB  │   Sk  │"
    expect_row 8 "│═══╪═════╪═════╪═══════╪═══════╪═══════╪══════╪═══════╪═══════╪═══════╪═══════╡"
    for r in $(seq 9 20); do expect_row $r "${SOLUTION_ROWS[r - 9]}"; done
    expect_framed_row 21
    expect_framed_row 22 3 "Megoldás sorszáma = $1_"
    expect_framed_row 23
    expect_row 24 "$FRAME_BOTTOM"
    expect_row 25 ""
}

# expect_geometry_page_1 A0 Q M: the input summary of the default drive and
# the pair data of a solution at 90 mm.
expect_geometry_page_1() {
    expect_work_area \
        5 3 "Bemenő teljesítmény   [kW] =  2.207" \
        6 3 "Névleges áttétel           = 20.000" \
        7 3 "Bemenő fordulatszám   [/s] = 16.000" \
        8 3 "Névleges élettartam    [h] =  15000" \
        10 3 "Alsócsigás elrendezés, szellőzőszárnyas hütéssel" \
        11 3 "Csiga anyaga          :Edzett, köszörült ACÉL     " \
        12 3 "Csigakerék anyaga     :BRONZ  /Cu - Sn /          " \
        14 3 "EVOLVENS HAJTOPÁR GEOMETRIAI MÉRETEI" \
        16 3 "Tengelytáv       [mm] = 90.000" \
        17 3 "Elemi tengelytáv [mm] =$1" \
        18 3 "Átmérőhányados        =$2" \
        19 3 "Modul            [mm] =$3" \
        20 3 "Fejmagasságtényező    =  1" \
        21 3 "Lábhézagtényező       =  0.2" \
        22 3 "Profilszög        [°] = 20"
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

next_screen "$GEOMETRY"
expect_geometry_page_1 " 88.750" " 14.000" "  2.500"

# x = (90 - 88.75) / 2.5 = 0.5, as in its row.
next_screen "   CSIGA"
expect_work_area \
    5 34 "   CSIGA" 5 50 "CSIGAKERÉK" \
    6 3 "Fogszám                      =" 6 34 "  3" 6 50 " 57" \
    7 3 "Osztókör átmérő         [mm] =" 7 34 " 35.000" 7 50 "142.500" \
    8 3 "Gördülőkör átmérő       [mm] =" 8 34 " 37.500" 8 50 "142.500" \
    9 3 "Fejkör átmérő           [mm] =" 9 34 " 40.000" 9 50 "150.000" \
    10 3 "Lábkör átmérő           [mm] =" 10 34 " 29.000" 10 50 "139.000" \
    12 3 "Minimális hossz         [mm] =" 12 34 " 38.750" \
    13 3 "Emelkedés               [mm] =" 13 34 " 23.562" \
    14 3 "Emelkedési szög          [°] =" 14 34 " 12.095" \
    15 3 "Főmetszeti profilszög    [°] =" 15 34 " 20.417" \
    16 3 "Hézagmentes fogmagasság [mm] =" 16 34 "  5.500" \
    17 3 "Foghúrmélység           [mm] =" 17 34 "  2.505" \
    18 3 "Foghúrméret             [mm] =" 18 34 "  3.840" \
    19 3 "Szélesség               [mm] =" 19 50 " 22.500" \
    20 3 "Profileltolástényező         =" 20 50 "  0.500" \
    21 3 "Maximális átmérő        [mm] =" 21 50 "152.500" \
    22 3 "Külső görbületi sugár   [mm] =" 22 50 " 15.000"
expect_key_bar

# Rated afresh: the efficiency and the factors round to those of its row.
next_screen "ENERGETIKAI JELLEMZÖK"
expect_work_area \
    5 3 "ENERGETIKAI JELLEMZÖK" \
    7 3 "Bemenő teljesítmény     [kW] =  2.207" \
    8 3 "Kimenő teljesítmény     [kW] =  1.674" \
    10 3 "Fogsúrlódási veszteség  [kW] =  0.452" \
    11 3 "Csapágyazási veszteség  [kW] =  0.049" \
    12 3 "Üresjárási veszteség    [kW] =  0.033" \
    14 3 "Hajtómü hatásfok         [%] = 75.845" \
    15 3 "Fogazati hatásfok        [%] = 78.748" \
    17 3 "TERMIKUS JELLEMZÖK" \
    19 3 "Környezeti hőmérséklet  [°C] = 20.000" \
    20 3 "Olajfürdő hőmérséklete  [°C] = 86.301" \
    21 3 "Megengedett hőmérséklet [°C] = 90.000" \
    23 3 "Termikus biztonsági tényező  =  1.056"
expect_key_bar

next_screen "KENÉS"
expect_work_area \
    5 3 "KENÉS" \
    7 3 "Az alkalmazandó olaj viszkozitása:" \
    8 3 "    40 °C-on             [mm²/s] =150.000" \
    9 3 "    üzemi hőmérsékleten  [mm²/s] = 20.274" \
    11 3 "Megfelelő viszkozitású olajok    :  C-90       HY-90       HY-K-90" \
    13 3 "Olajszükséglet merülő kenéshez   =  0.959 dm3 -től    3.198 dm3 -ig" \
    15 3 "Alkalmazhat zsírkenést is ..."
expect_key_bar

next_screen "FELÜLETI TEHERBIRÁS"
expect_work_area \
    5 3 "FELÜLETI TEHERBIRÁS" \
    7 3 "Egyenértékü felületi nyomás        [MPa] =   3.682" \
    8 3 "Megengedett felületi nyomás        [MPa] =   3.887" \
    9 3 "Biztonsági tényező felületi teherbírásra =   1.056" \
    11 3 "FOGTÖFESZÜLTSÉG" \
    13 3 "Egyenértékü fogtőfeszültség        [MPa] =  22.991" \
    14 3 "Megengedett fogtőfeszültség        [MPa] =  29.420" \
    15 3 "Biztonsági tényező fogtőfeszültségre     =   1.280" \
    17 3 "CSIGATENGELY DEFORMÁCIO" \
    19 3 "Csigatengely támaszköz min.- max.   [mm] =  93.9   - 180.2" \
    20 3 "Csigatengely lehajlása min.- max.   [mm] =   0.003 -   0.035" \
    21 3 "Csigatengely megengedett lehajlása  [mm] =   0.035" \
    22 3 "Biztonsági tényező lehajlásra max.-min.  =  11.3   -   1.0"
expect_key_bar

# The input torque is that of the default drive; the wheel turns 57/3 times
# slower.
next_screen "TERHELÉSEK"
expect_work_area \
    5 3 "TERHELÉSEK" \
    8 3 "Erők a csigán:          Kerületi erő [N] = 1254.2" \
    9 27 "Axiális  erő [N] = 4362.6" \
    10 27 "Radiális erő [N] = 1623.9" \
    13 3 "Erők a csigakeréken:    Kerületi erő [N] = 4362.6" \
    14 27 "Axiális  erő [N] = 1254.2" \
    15 27 "Radiális erő [N] = 1623.9" \
    18 3 "Nyomatékok:          Csigatengelyen [Nm] =   21.9" \
    19 3 "               Csigakerék tengelyén [Nm] =  316.3"
expect_key_bar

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
expect_geometry_page_1 " 91.000" " 14.000" "  3.500"

# x = (90 - 91) / 3.5.
next_screen "   CSIGA"
expect_framed_row 6 3 "Fogszám                      =" 34 "  2" 50 " 38"
expect_framed_row 7 3 "Osztókör átmérő         [mm] =" 34 " 49.000" 50 "133.000"
expect_framed_row 20 3 "Profileltolástényező         =" 50 " -0.286"
expect_key_bar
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

# 38 teeth on two threads is exactly 5 % off, which passes: no ratio
# message.  Its factors round to those of its row.
next_screen "St="
expect_work_area \
    5 3 "Termikus biztonsági tényező      St= 1.304" \
    7 3 "Felületi teherbírás biztonsága   Sf= 1.118" \
    9 3 "Fogtő teherbírás biztonsága      Sb= 2.160" \
    11 3 "Csigatengely def. biztonsága     S= 1.000"
expect_key_bar
expect_bells 2
pass
