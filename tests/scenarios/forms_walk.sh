# The three forms typed as a person does, from the start to the check summary
# of the default drive: the power Backspaced away, a refused 600 that beeps
# and stays in the field, 2.2065 typed again; a refused task that beeps and
# gives the old choice back; the hint lines and the standard-value panels
# while their fields are edited; a wheel tooth count whose ratio is too far
# off, sent back to the gear data form; and the four safety factors.
source "$(dirname "$0")/lib.sh" "$1"

BLANK_ROW=$(framed_row)

# ---- Operating data ----------------------------------------------------

start_with "--efficiency earlier"
expect_framed_row 5 3 "Bemenő teljesítmény         [kW] = 2.2065_"
expect_hint 22 "0.1 kW  ≤ bemenő teljesítmény ≤ 500 kW"

clear_field 5
type_text 600
send Enter
expect_bells 1
expect_framed_row 5 3 "Bemenő teljesítmény         [kW] = 600_"
expect_hint 22 "0.1 kW  ≤ bemenő teljesítmény ≤ 500 kW"

retype 5 2.2065
send Enter
expect_bells 1
expect_framed_row 5 3 "Bemenő teljesítmény         [kW] = 2.2065"
expect_framed_row 6 3 "Bemenő fordulatszám         [/s] = 16_"
expect_hint 22 "0.1 /s  ≤ bemenő fordulatszám ≤ 200 /s"

# The ambient hint ends in the maximum oil temperature just entered; at 39
# characters its indent of 19.5 goes to the even 20.
send Enter Enter Enter Enter
expect_framed_row 10 3 "Környezet hőmérséklete      [°C] = 20_"
expect_hint 22 "-20 °C ≤ környezet hőmérséklete ≤ 90 °C"

send Enter Enter Enter
expect_key_bar
expect_work_area \
    5 3 "Bemenő teljesítmény         [kW] = 2.2065" \
    6 3 "Bemenő fordulatszám         [/s] = 16" \
    7 3 "Névleges áttétel                 = 20" \
    8 3 "Névleges élettartam          [h] = 15000" \
    9 3 "Olajfürdő max. hőmérséklete [°C] = 90" \
    10 3 "Környezet hőmérséklete      [°C] = 20" \
    12 3 "Elrendezés:       alsócsigás /1/" \
    13 3 "                 felsőcsigás /2/ : 1" \
    15 3 "Hütés:           természetes /1/" \
    16 3 "            szellőzőszárnyas /2/ : 2"

# ---- Materials and task ------------------------------------------------

next_screen "Csiga anyaga:"
send Enter Enter Enter
expect_framed_row 18 3 "                        Méretezés   /2/ : 2_"
expect_row 24 "$FRAME_BOTTOM"

# A refused choice starts again from the value the field had.
clear_field 18
type_text 3
send Enter
expect_bells 2
expect_framed_row 18 3 "                        Méretezés   /2/ : 2_"

retype 18 1
send Enter
expect_bells 2
expect_key_bar
expect_work_area \
    5 3 "Csiga anyaga:         Edzett, köszörült ACÉL      /1/" \
    6 3 "                      Nemesített, köszörült ACÉL  /2/" \
    7 3 "                      Szürke ÖNTÖTTVAS /Öv 20 /   /3/ : 1" \
    9 3 "Csigakerék anyaga:    BRONZ  /Cu - Sn /           /1/" \
    10 3 "                      ALUMINIUM ötvözet           /2/" \
    11 3 "                      ÖNTÖTTVAS                   /3/ : 1" \
    13 3 "Fogazat típusa:       ARCHIMEDESZI       /ZA/     /1/" \
    14 3 "                      KONVOLUT           /ZN/     /2/" \
    15 3 "                      EVOLVENS           /ZI/     /3/ : 3" \
    17 3 "Az elvégzendő feladat:  Ellenőrzés  /1/" \
    18 3 "                        Méretezés   /2/ : 1"

# ---- Gear data ---------------------------------------------------------

next_screen "Tengelytáv    [mm] ="
expect_framed_row 5 3 "Tengelytáv    [mm] = 100_"
expect_panel 21 "Szabványos tengelytáv:" \
    "$(value_cells 40 45 50 56 63 71 80 90 100)" \
    "$(value_cells 112 125 140 160 180 200 224 250 280)" \
    "$(value_cells 315 355 400 450 500)"

# The panel gone, the frame under it is back; the tooth counts have hints,
# the second one's indent of 24.5 going to the even 24.
send Enter
expect_framed_row 5 3 "Tengelytáv    [mm] = 100"
expect_framed_row 7 3 "Csiga fogszám      = 2_"
for r in 20 21 22 23; do expect_row $r "$BLANK_ROW"; done
expect_hint 30 "1 ≤ csiga fogszám ≤ 10"

send Enter
expect_framed_row 9 3 "Csigakerék fogszám = 40_"
expect_hint 26 "29 ≤ csigakerék fogszám ≤ 200"
retype 9 44
send Enter
expect_bells 2
expect_framed_row 9 3 "Csigakerék fogszám = 44"

expect_framed_row 11 3 "Átmérőhányados     = 11_"
expect_row 21 "$BLANK_ROW"
expect_panel 22 "Szabványos átmérőhányadosok:" \
    "$(value_cells 6.3 7.1 8 9 10 11.2 12.5 14 16)" \
    "$(value_cells 18 20 22.4 25)"

send Enter
expect_framed_row 13 3 "Modul         [mm] = 4_"
expect_panel 21 "Szabványos modulok:" \
    "$(value_cells 1 1.25 1.5 1.6 2 2.5 3 3.15 3.5)" \
    "$(value_cells 4 5 6 6.3 7 8 10 12 12.5)" \
    "$(value_cells 16 20 25)"

send Enter
expect_key_bar
expect_work_area \
    5 3 "Tengelytáv    [mm] = 100" \
    7 3 "Csiga fogszám      = 2" \
    9 3 "Csigakerék fogszám = 44" \
    11 3 "Átmérőhányados     = 11" \
    13 3 "Modul         [mm] = 4"

# 44 teeth on two threads is 10 % off the nominal ratio of 20.
send Enter
wait_for "Áttételeltérés nagy !"
expect_work_area 5 3 "Áttételeltérés nagy !   δi =  10.0%"
expect_key_bar

# Back on the gear data form with the values last entered.
next_screen "Tengelytáv    [mm] = 100_"
send Enter Enter
expect_framed_row 9 3 "Csigakerék fogszám = 44_"
retype 9 40
send Enter Enter Enter
expect_key_bar
expect_framed_row 9 3 "Csigakerék fogszám = 40"

# ---- Check summary -----------------------------------------------------

next_screen "St="
expect_screen hu default.summary
expect_key_bar
expect_bells 2
pass
