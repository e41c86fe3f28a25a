# The whole check task of the default drive on a real terminal: the three
# forms, the check summary and the five result screens, every row of each;
# P on the loads screen ends the report page and goes on as the Enter before
# it did, to the gear data form; a second check of the same drive shows the
# same figures, and Enter on its loads screen leads to the gear data form.
source "$(dirname "$0")/lib.sh" "$1"

expect_summary() {
    expect_work_area \
        5 3 "Termikus biztonsági tényező      St= 1.367" \
        7 3 "Felületi teherbírás biztonsága   Sf= 1.756" \
        9 3 "Fogtő teherbírás biztonsága      Sb= 2.798" \
        11 3 "Csigatengely def. biztonsága     S= 1.000"
    expect_key_bar
}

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
        16 3 "Tengelytáv       [mm] =100.000" \
        17 3 "Elemi tengelytáv [mm] =102.000" \
        18 3 "Átmérőhányados        = 11.000" \
        19 3 "Modul            [mm] =  4.000" \
        20 3 "Fejmagasságtényező    =  1" \
        21 3 "Lábhézagtényező       =  0.2" \
        22 3 "Profilszög        [°] = 20"
    expect_key_bar
}

# Worm values from column 34, wheel values from column 50.
expect_geometry_page_2() {
    expect_work_area \
        5 34 "   CSIGA" 5 50 "CSIGAKERÉK" \
        6 3 "Fogszám                      =" 6 34 "  2" 6 50 " 40" \
        7 3 "Osztókör átmérő         [mm] =" 7 34 " 44.000" 7 50 "160.000" \
        8 3 "Gördülőkör átmérő       [mm] =" 8 34 " 40.000" 8 50 "160.000" \
        9 3 "Fejkör átmérő           [mm] =" 9 34 " 52.000" 9 50 "164.000" \
        10 3 "Lábkör átmérő           [mm] =" 10 34 " 34.400" 10 50 "146.400" \
        12 3 "Minimális hossz         [mm] =" 12 34 " 58.000" \
        13 3 "Emelkedés               [mm] =" 13 34 " 25.133" \
        14 3 "Emelkedési szög          [°] =" 14 34 " 10.305" \
        15 3 "Főmetszeti profilszög    [°] =" 15 34 " 20.301" \
        16 3 "Hézagmentes fogmagasság [mm] =" 16 34 "  8.800" \
        17 3 "Foghúrmélység           [mm] =" 17 34 "  4.007" \
        18 3 "Foghúrméret             [mm] =" 18 34 "  6.182" \
        19 3 "Szélesség               [mm] =" 19 50 " 30.600" \
        20 3 "Profileltolástényező         =" 20 50 " -0.500" \
        21 3 "Maximális átmérő        [mm] =" 21 50 "168.000" \
        22 3 "Külső görbületi sugár   [mm] =" 22 50 " 18.000"
    expect_key_bar
}

expect_energetics() {
    expect_work_area \
        5 3 "ENERGETIKAI JELLEMZÖK" \
        7 3 "Bemenő teljesítmény     [kW] =  2.207" \
        8 3 "Kimenő teljesítmény     [kW] =  1.713" \
        10 3 "Fogsúrlódási veszteség  [kW] =  0.397" \
        11 3 "Csapágyazási veszteség  [kW] =  0.049" \
        12 3 "Üresjárási veszteség    [kW] =  0.048" \
        14 3 "Hajtómü hatásfok         [%] = 77.627" \
        15 3 "Fogazati hatásfok        [%] = 81.193" \
        17 3 "TERMIKUS JELLEMZÖK" \
        19 3 "Környezeti hőmérséklet  [°C] = 20.000" \
        20 3 "Olajfürdő hőmérséklete  [°C] = 71.197" \
        21 3 "Megengedett hőmérséklet [°C] = 90.000" \
        23 3 "Termikus biztonsági tényező  =  1.367"
    expect_key_bar
}

# The worm runs below the wheel at 2.044 m/s: dip lubrication, and grease
# would do as well.
expect_lubrication() {
    expect_work_area \
        5 3 "KENÉS" \
        7 3 "Az alkalmazandó olaj viszkozitása:" \
        8 3 "    40 °C-on             [mm²/s] =150.000" \
        9 3 "    üzemi hőmérsékleten  [mm²/s] = 34.412" \
        11 3 "Megfelelő viszkozitású olajok    :  C-90       HY-90       HY-K-90" \
        13 3 "Olajszükséglet merülő kenéshez   =  0.889 dm3 -től    2.962 dm3 -ig" \
        15 3 "Alkalmazhat zsírkenést is ..."
    expect_key_bar
}

expect_load_capacity() {
    expect_work_area \
        5 3 "FELÜLETI TEHERBIRÁS" \
        7 3 "Egyenértékü felületi nyomás        [MPa] =   2.163" \
        8 3 "Megengedett felületi nyomás        [MPa] =   3.797" \
        9 3 "Biztonsági tényező felületi teherbírásra =   1.756" \
        11 3 "FOGTÖFESZÜLTSÉG" \
        13 3 "Egyenértékü fogtőfeszültség        [MPa] =  10.515" \
        14 3 "Megengedett fogtőfeszültség        [MPa] =  29.420" \
        15 3 "Biztonsági tényező fogtőfeszültségre     =   2.798" \
        17 3 "CSIGATENGELY DEFORMÁCIO" \
        19 3 "Csigatengely támaszköz min.- max.   [mm] = 122.7   - 250.6" \
        20 3 "Csigatengely lehajlása min.- max.   [mm] =   0.003 -   0.044" \
        21 3 "Csigatengely megengedett lehajlása  [mm] =   0.044" \
        22 3 "Biztonsági tényező lehajlásra max.-min.  =  13.7   -   1.0"
    expect_key_bar
}

# The forces on the wheel are those on the worm with the tangential and the
# axial force swapped.
expect_loads() {
    expect_work_area \
        5 3 "TERHELÉSEK" \
        8 3 "Erők a csigán:          Kerületi erő [N] =  997.7" \
        9 27 "Axiális  erő [N] = 4368.7" \
        10 27 "Radiális erő [N] = 1616.1" \
        13 3 "Erők a csigakeréken:    Kerületi erő [N] = 4368.7" \
        14 27 "Axiális  erő [N] =  997.7" \
        15 27 "Radiális erő [N] = 1616.1" \
        18 3 "Nyomatékok:          Csigatengelyen [Nm] =   21.9" \
        19 3 "               Csigakerék tengelyén [Nm] =  340.8"
    expect_key_bar
}

GEAR_DATA_FORM="Tengelytáv    [mm] = 100_"

# ---- The first check -------------------------------------------------------

start_with "--efficiency earlier"
to_check_summary
expect_summary
next_screen "EVOLVENS HAJTOPÁR GEOMETRIAI MÉRETEI"
expect_geometry_page_1
next_screen "   CSIGA"
expect_geometry_page_2
next_screen "ENERGETIKAI JELLEMZÖK"
expect_energetics
next_screen "KENÉS"
expect_lubrication
next_screen "FELÜLETI TEHERBIRÁS"
expect_load_capacity
next_screen "TERHELÉSEK"
expect_loads

# P, the first of the run: the printer set-up and the title box, then rows
# 5 to 19 of the loads screen, then the form feed that ends the report page.
mapfile -t shown < <(screen)
send P
wait_for "$GEAR_DATA_FORM"
expect_framed_row 5 3 "$GEAR_DATA_FORM"
[ -f "$WORK/teklor.txt" ] || fail "P wrote no teklor.txt"
mapfile -t lines < <(python3 "$LIB_DIR/termcheck.py" report "$WORK/teklor.txt")
expect_equal "lines of teklor.txt" 22 "${#lines[@]}"
for r in $(seq 5 19); do
    expect_equal "the line of row $r" "${shown[r - 1]:1:78}" "${lines[r + 1]}"
done
expect_equal "the last line" "<0C>" "${lines[21]}"

# ---- The same drive checked again, from the gear data form ----------------

through_gear_data
wait_for "St="
expect_summary
next_screen "EVOLVENS HAJTOPÁR GEOMETRIAI MÉRETEI"
next_screen "   CSIGA"
next_screen "ENERGETIKAI JELLEMZÖK"
expect_energetics
next_screen "KENÉS"
next_screen "FELÜLETI TEHERBIRÁS"
next_screen "TERHELÉSEK"
expect_loads
next_screen "$GEAR_DATA_FORM"
expect_framed_row 5 3 "$GEAR_DATA_FORM"
expect_framed_row 22 2 "Szabványos tengelytáv:"
pass
