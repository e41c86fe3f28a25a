#include <string>

#include "console/codepage.h"
#include "console/number_form.h"
#include "frame/frame.h"
#include "screens/sizing_screens.h"

namespace teklor {

namespace {

// The progress mark in the bottom right corner, outside the work frame.
constexpr int kMarkRow = 25;
constexpr int kMarkColumn = 78;

const std::string& mark_judging() {
    static const std::string m = cp("▌");
    return m;
}
const std::string& mark_judged() {
    static const std::string m = cp("▐");
    return m;
}

}  // namespace

int16_t solution_list_header(const Design& d, Console& con) {
    draw_title(con);
    draw_work_frame(con);
    con.print_at(5, 5, cp("Tengelytávolság =") + general_form(d.a));
    con.print_at(5, 30, cp("Áttétel =") + general_form(d.i_nom));
    con.print_at(5, 50, cp("Javasolt: SB ≥ 1.5  Sk > 1.1"));
    con.print_at(
        7, 2, cp(" Nº│  z1 │  z2 │  δI%  │   q   │   m   │  x   │ éta % │   St  │   SB  │   Sk  "));
    con.print_at(
        8, 2,
        cp("═══╪═════╪═════╪═══════╪═══════╪═══════╪══════╪═══════╪═══════╪═══════╪═══════╡"));
    return 9;
}

void sizing_tone(Console& con) {
    con.tone(60, 2);
}

void SearchProgress::centre_distance_started(const Design& d) {
    solution_list_header(d, con_);
}

void SearchProgress::candidate_started(const Design&) {
    con_.print_at(kMarkRow, kMarkColumn, mark_judging());
}

void SearchProgress::candidate_judged(const Design&) {
    con_.print_at(kMarkRow, kMarkColumn, mark_judged());
}

void SearchProgress::centre_distance_done(const Design&) {
    sizing_tone(con_);
}

}  // namespace teklor
