#include <optional>
#include <string>
#include <string_view>

#include "frame/frame.h"
#include "frame/work_line.h"
#include "model/reference.h"
#include "rating/rating.h"
#include "screens/result_lines.h"
#include "screens/screens.h"

namespace teklor {

namespace {

using namespace result_lines;

constexpr std::string_view kThree = "###.###";
constexpr int kText = 3;    // column of the labels
constexpr int kWorm = 34;   // column of the worm values on page 2
constexpr int kWheel = 50;  // column of the wheel values on page 2

// The first word of a flank-form name with the blank after it ("EVOLVENS ").
std::string first_word(const std::string& name) {
    const auto blank = name.find(' ');
    return blank == std::string::npos ? name : name.substr(0, blank + 1);
}

}  // namespace

Page show_geometry_summary(const Design& d, Console& con) {
    const ReferenceData& ref = reference_data();
    begin_screen(con);

    labelled(con, 5, kText, "Bemenő teljesítmény   [kW] =", d.P1, kThree);
    labelled(con, 6, kText, "Névleges áttétel           =", d.i_nom, kThree);
    labelled(con, 7, kText, "Bemenő fordulatszám   [/s] =", d.n1, kThree);
    labelled(con, 8, kText, "Névleges élettartam    [h] =", d.life_h, "#######");

    text_at(con, 10, kText, d.layout == 1 ? "Alsócsigás " : "Felsőcsigás ");
    text(con, "elrendezés, ");
    text(con, d.cooling == 1 ? "természetes " : "szellőzőszárnyas ");
    text_end(con, "hütéssel");

    text_at(con, 11, kText, "Csiga anyaga          :");
    text_end(con, ref.mat_name[d.worm_mat][0]);
    text_at(con, 12, kText, "Csigakerék anyaga     :");
    text_end(con, ref.mat_name[d.wheel_mat][1]);

    text_at(con, 14, kText, first_word(ref.mat_name[d.flank_form][2]));
    text_end(con, "HAJTOPÁR GEOMETRIAI MÉRETEI");

    labelled(con, 16, kText, "Tengelytáv       [mm] =", d.a, kThree);
    labelled(con, 17, kText, "Elemi tengelytáv [mm] =", d.a0, kThree);
    labelled(con, 18, kText, "Átmérőhányados        =", d.q, kThree);
    labelled(con, 19, kText, "Modul            [mm] =", d.m, kThree);
    // The reference profile.
    labelled(con, 20, kText, "Fejmagasságtényező    =", d.ha_factor, "###");
    labelled(con, 21, kText, "Lábhézagtényező       =", d.c_factor, "###.#");
    labelled(con, 22, kText, "Profilszög        [°] =", d.alpha_0, "###");
    return Page{23};
}

namespace {

// One row of the dimension table: the label, then the worm and the wheel
// value each at its own column, so a value too wide for its format cannot
// push the next one aside.  The last value printed ends the line.
void dimension(Console& con, int row, std::string_view label, std::optional<double> worm,
               std::optional<double> wheel, std::string_view format = kThree) {
    WorkLine line;
    line.text_utf8(label);
    if (worm) line.to_column(kWorm).number(*worm, format);
    if (wheel) line.to_column(kWheel).number(*wheel, format);
    line.show(con, row, kText);
}

}  // namespace

Page show_geometry_dimensions(const Design& d, Console& con) {
    begin_screen(con);
    text_at(con, 5, kWorm, "   CSIGA");
    text_line(con, 5, kWheel, "CSIGAKERÉK");

    constexpr std::nullopt_t none = std::nullopt;
    dimension(con, 6, "Fogszám                      =", d.z1, d.z2, "###");
    dimension(con, 7, "Osztókör átmérő         [mm] =", d.d1, d.d2);
    dimension(con, 8, "Gördülőkör átmérő       [mm] =", d.dw1, d.dw2);
    dimension(con, 9, "Fejkör átmérő           [mm] =", d.da1, d.da2);
    dimension(con, 10, "Lábkör átmérő           [mm] =", d.df1, d.df2);
    dimension(con, 12, "Minimális hossz         [mm] =", d.b1, none);
    dimension(con, 13, "Emelkedés               [mm] =", d.pz1, none);
    dimension(con, 14, "Emelkedési szög          [°] =", d.gamma_deg, none);
    dimension(con, 15, "Főmetszeti profilszög    [°] =", d.alpha_n_deg, none);
    dimension(con, 16, "Hézagmentes fogmagasság [mm] =", d.h_tooth, none);
    dimension(con, 17, "Foghúrmélység           [mm] =", d.h_chord, none);
    dimension(con, 18, "Foghúrméret             [mm] =", d.s_chord, none);
    dimension(con, 19, "Szélesség               [mm] =", none, d.b2);
    dimension(con, 20, "Profileltolástényező         =", none, d.x);
    dimension(con, 21, "Maximális átmérő        [mm] =", none, d.dae2);
    dimension(con, 22, "Külső görbületi sugár   [mm] =", none, d.rk2);
    return Page{23};
}

}  // namespace teklor
