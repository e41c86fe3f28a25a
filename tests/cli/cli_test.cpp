#include "cli/cli.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "cli/writers.h"
#include "forms/forms.h"
#include "frame/frame.h"
#include "frame/report_format.h"
#include "frame/title_box.h"
#include "model/reference.h"
#include "rating/rating.h"
#include "record/codes.h"
#include "record/json.h"
#include "screens/check_screens.h"
#include "screens/screens.h"
#include "screens/sizing_screens.h"
#include "search/preparation.h"
#include "search/search.h"
#include "support/case_name.h"
#include "support/default_drive.h"
#include "support/rate_all.h"
#include "support/screen_table.h"
#include "support/scripted_console.h"

// The command line: each command line with its exit status and the lines
// that matter on standard output and standard error; the JSON read back;
// the text agreeing with what P writes; the report file read back.
namespace teklor {
namespace {

using test::rate_all;

struct Outcome {
    int status = -1;
    std::string out, err;
};

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> w;
    std::istringstream in(s);
    for (std::string x; in >> x;) w.push_back(x);
    return w;
}

Outcome run(const std::string& command_line) {
    std::ostringstream out, err;
    Outcome r;
    r.status = cli::run_command_line(words(command_line), {out, err, false});
    r.out = out.str();
    r.err = err.str();
    return r;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> v;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}

std::string trimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

bool has_line(const std::string& text, const std::string& line) {
    for (const std::string& l : lines_of(text)) {
        if (trimmed(l) == line) return true;
    }
    return false;
}

// ---- the rows the screens show ----------------------------------------------------

// The text writes the screens' rows: those of the table of screen rows
// (tests/support/screen_rows.txt) that the screen tests read, so that a
// changed label or figure is an edit of that table alone.

// Row N of a section of the default drive's table in Hungarian, as the
// table holds it: a work area's row from column 2, as the text writes it.
std::string screen_row(const std::string& section, int row) {
    return test::table_row("hu", "default." + section, row);
}

// A row of whole rows without the frame's side lines in columns 1 and 80,
// which the text leaves out: the text's own columns may follow it.
std::string inside_frame(const std::string& row) {
    const auto starts_character = [&](size_t i) {
        return (static_cast<unsigned char>(row[i]) & 0xC0) != 0x80;
    };
    size_t from = 1, to = row.size() - 1;
    while (from < row.size() && !starts_character(from)) ++from;
    while (to > from && !starts_character(to)) --to;
    return row.substr(from, to - from);
}

// A row of the table as a line of the text shows it, its figure (the word
// after its last blank) replaced by another drive's where one is given.
struct TableRow {
    const char* section;  // of the default drive, as "summary"
    int row;
    const char* figure = nullptr;
};

std::string text_line(const TableRow& t) {
    std::string row = screen_row(t.section, t.row);
    if (row.starts_with("│")) row = inside_frame(row);
    row.erase(row.find_last_not_of(' ') + 1);
    if (t.figure != nullptr) row = row.substr(0, row.rfind(' ') + 1) + t.figure;
    return row;
}

// ---- the table of command lines ------------------------------------------------

struct CommandCase {
    std::string name;
    std::string args;
    int status;
    // A line of standard output (blanks around it ignored), or a row of the
    // table of screen rows; none where empty.
    std::variant<std::string, TableRow> out_line;
    std::string err;  // the whole of standard error
};

void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << "teklor " << c.args;
}

class CommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLine, StatusAndLines) {
    const CommandCase& c = GetParam();
    const Outcome r = run(c.args);
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    const auto* row = std::get_if<TableRow>(&c.out_line);
    const std::string line = row != nullptr ? trimmed(text_line(*row)) : std::get<0>(c.out_line);
    if (!line.empty()) {
        EXPECT_TRUE(has_line(r.out, line)) << line << "\n" << r.out;
    }
    EXPECT_EQ(r.err, c.err);
    // Messages go to standard error alone.
    if (c.status == 2) {
        EXPECT_EQ(r.out, "");
    }
}

const char* const kUsage = " (lásd: teklor --help)\n";
const char* const kCheckUsage = " (lásd: teklor check --help)\n";

INSTANTIATE_TEST_SUITE_P(
    Cli, CommandLine,
    ::testing::Values(
        // ---- check ----
        CommandCase{"default_check", "check --efficiency earlier", 0, TableRow{"summary", 5}, ""},
        CommandCase{"default_check_deflection", "check", 0, TableRow{"summary", 11, "1.000"}, ""},
        CommandCase{"failing_drive", "check --efficiency earlier cooling=1 P1=9 life_h=500000", 1,
                    "A felületi teherbírás kicsi!     Sf= 0.131", ""},
        CommandCase{"out_of_range", "check P1=600", 2, "",
                    "teklor: P1 = 600 kW nincs a megengedett tartományban: 0.1 … 500 kW (lásd: "
                    "teklor check --help)\n"},
        CommandCase{"out_of_range_unchecked", "check --efficiency earlier P1=600 --unchecked", 1,
                    "A hajtómü túlmelegszik!          St= 0.006", ""},
        CommandCase{"ambient_above_the_oil_limit", "check theta_max=30 theta_amb=35", 2, "",
                    "teklor: theta_amb = 35 °C nincs a megengedett tartományban: -20 … 30 °C "
                    "(lásd: teklor check --help)\n"},
        CommandCase{"no_rating_defined_unchecked", "check P1=0 --unchecked", 2, "",
                    "teklor: Az üzemi adatokkal a hajtás nem számítható !\n"},
        // Within every range, but the wheel is wider than the centre distance.
        CommandCase{"no_rating_defined_in_range", "check a=40 q=25 m=25", 2, "",
                    "teklor: A fogazati adatokkal a hajtás nem számítható ! A csiga osztóköre "
                    "eléri a tengelytáv kétszeresét:  d1= 625  2a= 80 mm !\n"},
        // The wheel wider than twice the centre distance: said which condition failed.
        CommandCase{"wheel_wider_than_the_centre_distance", "check a=40", 2, "",
                    "teklor: A fogazati adatokkal a hajtás nem számítható ! A kerék osztóköre "
                    "nagyobb a tengelytáv kétszeresénél:  d2= 160  2a= 80 mm !\n"},
        CommandCase{"material_unchecked", "check worm_mat=4 --unchecked", 2, "",
                    "teklor: Az anyagválasztással a hajtás nem számítható !\n"},
        CommandCase{"heat_balance_unsettled", "check P1=0.8 theta_amb=-20", 1,
                    "A hőegyensúly nem áll be: az olajhőmérséklet nem számítható !", ""},
        CommandCase{"ratio_above_5_per_cent", "check z2=44", 1,
                    "Áttételeltérés nagy !   δi =  10.0%", ""},
        CommandCase{"ratio_below_minus_5_per_cent", "check z2=37", 1,
                    "Áttételeltérés nagy !   δi =  -7.5%", ""},
        CommandCase{"ratio_exactly_5_per_cent", "check --efficiency earlier z2=42", 0,
                    TableRow{"summary", 5, "1.354"}, ""},
        // ---- size ----
        CommandCase{"default_sizing", "size", 0, TableRow{"list", 5}, ""},
        CommandCase{"sizing_without_solution", "size P1=500", 1,
                    "A megadott határok között nincs megoldás !", ""},
        CommandCase{"sizing_above_the_series_unchecked", "size a_min=600 --unchecked", 1,
                    "A megadott határok között nincs megoldás !", ""},
        CommandCase{"choose", "size --choose 5", 0, "Tengelytáv       [mm] = 90.000", ""},
        // The rejections follow the chosen solution's screens.
        CommandCase{"choose_and_why", "size --efficiency earlier --choose 5 --why", 0,
                    "össz.    45473          0       0     0    353     26      0      0        12",
                    ""},
        // A limit left out takes the nearest value its range allows; given,
        // it is refused.
        CommandCase{"thread_limit_left_out_above_its_range", "size --efficiency earlier i_nom=30",
                    0, "Tengelytávolság = 90     Áttétel = 30        Javasolt: SB ≥ 1.5  Sk > 1.1",
                    ""},
        CommandCase{"thread_limit_given_above_its_range", "size i_nom=30 z1_max=4", 2, "",
                    "teklor: z1_max = 4 nincs a megengedett tartományban: 1 … 3 (lásd: teklor size "
                    "--help)\n"},
        CommandCase{"thread_limit_within_its_range", "size i_nom=30 z1_max=3", 0, "", ""},
        CommandCase{"smallest_threads_above_largest", "size z1_min=3 z1_max=2", 2, "",
                    "teklor: z1_min = 3 nincs a megengedett tartományban: 1 … 2 (lásd: teklor size "
                    "--help)\n"},
        // ---- numbers with a unit after them ----
        CommandCase{"speed_in_rpm", "check n1=1450rpm", 0, "", "teklor: n1=1450rpm: 24.17 1/s\n"},
        CommandCase{"speed_per_minute", "check n1=960/min", 0, "", "teklor: n1=960/min: 16 1/s\n"},
        CommandCase{"unit_quiet", "check n1=1450rpm --quiet", 0, "", ""},
        CommandCase{"value_read_differently_quiet", "check P1=362.127 --quiet", 1, "", ""},
        CommandCase{"quiet_keeps_refusals", "check --quiet n1=1450rpm P1=600", 2, "",
                    "teklor: P1 = 600 kW nincs a megengedett tartományban: 0.1 … 500 kW (lásd: "
                    "teklor check --help)\n"},
        CommandCase{"power_in_watts", "check --efficiency earlier P1=2206.5W", 0,
                    TableRow{"summary", 5}, "teklor: P1=2206.5W: 2.2065 kW\n"},
        CommandCase{"centre_distance_in_cm", "check a=10cm", 0, "", "teklor: a=10cm: 100 mm\n"},
        CommandCase{"unknown_unit", "check n1=1450rps", 2, "",
                    "teklor: n1=1450rps: ismeretlen mértékegység: 'rps' (n1 mértékegységei: /s, "
                    "1/s, rpm, /min, 1/min) (lásd: teklor check --help)\n"},
        CommandCase{"unit_that_does_not_fit", "check P1=2mm", 2, "",
                    "teklor: P1=2mm: ismeretlen mértékegység: 'mm' (P1 mértékegységei: kW, W) "
                    "(lásd: teklor check --help)\n"},
        CommandCase{"unit_on_a_pure_number", "check i_nom=20mm", 2, "",
                    "teklor: i_nom=20mm: a(z) i_nom mértékegység nélküli szám (lásd: teklor "
                    "check --help)\n"},
        CommandCase{"converted_out_of_range", "check n1=20000rpm", 2, "",
                    "teklor: n1 = 333.3 1/s nincs a megengedett tartományban: 0.1 … 200 1/s "
                    "(lásd: teklor check --help)\n"},
        // ---- bearing spans the geometry does not allow ----
        CommandCase{"worm_span_below_l_span", "check l1=100", 2, "",
                    "teklor: l1 = 100 mm: kisebb a tengely legkisebb csapágytávolságánál (l_span "
                    "= 122.6541 mm) (lásd: teklor check --help)\n"},
        CommandCase{"wheel_span_below_the_face_width", "check l1=150 l2=20", 2, "",
                    "teklor: l2 = 20 mm: kisebb a tengely legkisebb csapágytávolságánál (b2 = "
                    "30.6 mm) (lásd: teklor check --help)\n"},
        CommandCase{"span_not_positive", "check l1=-5 --unchecked", 2, "",
                    "teklor: l1 = -5 mm: a csapágytávolság pozitív szám legyen (lásd: teklor "
                    "check --help)\n"},
        // A sizing takes the spans as requirements: a span that fits no
        // candidate leaves the list empty and says so; one no shaft can have
        // is refused as the check refuses it.
        CommandCase{"span_fits_no_candidate", "size --efficiency earlier --choose 1 l1=50", 1,
                    "csapágytávok l1_short 686  S_d_l1_min 0", ""},
        CommandCase{"size_span_not_positive", "size l2=0 --unchecked", 2, "",
                    "teklor: l2 = 0 mm: a csapágytávolság pozitív szám legyen (lásd: teklor "
                    "size --help)\n"},
        // The help of each command says what a span given does there: the
        // check refuses one below the least, the sizing judges it.
        CommandCase{"check_help_of_a_span", "check --help", 0,
                    "l1         mm     nincs     1 … 10000      csigatengely csapágytávolsága "
                    "(alsó határa a legkisebb csapágytáv (l_span))",
                    ""},
        CommandCase{"size_help_of_a_span", "size --help", 0,
                    "l1         mm     nincs     1 … 10000      csigatengely csapágytávolsága "
                    "(követelmény: l_span ≤ l1, S_d_l1 legalább 1 vagy a --min S_d értéke)",
                    ""},
        CommandCase{"bearing_loads_as_text", "check --efficiency earlier l1=150", 0,
                    "A csapágy radiális [N] =  1532.3", ""},
        // ---- requirements and order of a sizing, refused by name ----
        CommandCase{"unknown_requirement", "size --require locks", 2, "",
                    "teklor: --require locks: ismeretlen követelmény (lehet: "
                    "self_locking_static, self_locking_dynamic) (lásd: teklor size --help)\n"},
        CommandCase{"unknown_minimum_factor", "size --min S_x=2", 2, "",
                    "teklor: --min S_x=2: ismeretlen biztonsági tényező (lehet: S_T, S_f, S_b, "
                    "S_d, S_agma) (lásd: teklor size --help)\n"},
        CommandCase{"minimum_below_one", "size --min S_T=0.9", 2, "",
                    "teklor: --min S_T=0.9: a legkisebb biztonsági tényező legalább 1 (lásd: "
                    "teklor size --help)\n"},
        CommandCase{"minimum_not_a_number", "size --min S_T=1,5", 2, "",
                    "teklor: --min S_T=1,5: nem szám (lásd: teklor size --help)\n"},
        CommandCase{
            "minimum_without_value", "size --min S_T", 2, "",
            "teklor: --min S_T: K=V alakú legyen (lehet: S_T, S_f, S_b, S_d, S_agma) (lásd: "
            "teklor size --help)\n"},
        CommandCase{"unknown_sort_key", "size --sort speed", 2, "",
                    "teklor: --sort speed: ismeretlen oszlop (lehet: z1, z2, q, m, x, eta, S_T, "
                    "S_f, S_b, ratio_dev, S_d, self_locking_static, self_locking_dynamic) (lásd: "
                    "teklor size --help)\n"},
        CommandCase{"unknown_sort_direction", "size --sort eta:up", 2, "",
                    "teklor: --sort eta:up: ismeretlen irány (lehet: asc, desc) (lásd: teklor "
                    "size --help)\n"},
        CommandCase{"choose_beyond_the_list", "size --efficiency earlier --choose 13", 2, "",
                    "teklor: --choose 13: csak 12 megoldás van (lásd: teklor size --help)\n"},
        // A number too large for the list, however many digits it has.
        CommandCase{"choose_far_beyond_the_list", "size --efficiency earlier --choose 1000", 2, "",
                    "teklor: --choose 1000: csak 12 megoldás van (lásd: teklor size --help)\n"},
        CommandCase{"choose_beyond_any_number",
                    "size --efficiency earlier --choose 000099999999999999999999", 2, "",
                    "teklor: --choose 000099999999999999999999: csak 12 megoldás van (lásd: "
                    "teklor size --help)\n"},
        // A single-valued option, or a factor's minimum, given twice;
        // --min reads its number as the inputs do.
        CommandCase{"minimum_twice", "size --min S_T=1.5 --min S_T=2", 2, "",
                    "teklor: a --min S_T kapcsoló csak egyszer adható meg (lásd: teklor size "
                    "--help)\n"},
        CommandCase{"minimum_in_hexadecimal", "size --min S_T=0x2", 2, "",
                    "teklor: --min S_T=0x2: nem szám (lásd: teklor size --help)\n"},
        CommandCase{"minimum_as_a_hexadecimal_float", "size --min S_T=0x1p1", 2, "",
                    "teklor: --min S_T=0x1p1: nem szám (lásd: teklor size --help)\n"},
        CommandCase{"minimum_with_an_exponent", "size --min S_T=15E-1", 0, "", ""},
        CommandCase{"sort_twice", "size --sort eta --sort z1", 2, "",
                    "teklor: a --sort kapcsoló csak egyszer adható meg (lásd: teklor size "
                    "--help)\n"},
        CommandCase{"language_twice", "--lang en --lang hu check", 2, "",
                    "teklor: the option --lang can be given only once\n"},
        CommandCase{"choose_twice", "size --choose 1 --choose 2", 2, "",
                    "teklor: a --choose kapcsoló csak egyszer adható meg (lásd: teklor size "
                    "--help)\n"},
        // The drawing's file is named once; a sizing draws its chosen solution.
        CommandCase{"svg_without_file", "check --svg", 2, "",
                    "teklor: hiányzik a kapcsoló értéke: --svg FÁJL (lásd: teklor check --help)\n"},
        CommandCase{"svg_twice", "check --svg a.svg --svg b.svg", 2, "",
                    "teklor: a --svg kapcsoló csak egyszer adható meg (lásd: teklor check "
                    "--help)\n"},
        CommandCase{"svg_of_the_list", "size --svg a.svg", 2, "",
                    "teklor: --svg a.svg: a rajzhoz válasszon megoldást (--choose K) (lásd: "
                    "teklor size --help)\n"},
        CommandCase{"svg_of_every_solution", "size --svg a.svg --choose all", 2, "",
                    "teklor: --svg a.svg: a rajzhoz válasszon megoldást (--choose K) (lásd: "
                    "teklor size --help)\n"},
        CommandCase{"choose_zero", "size --choose 0", 2, "",
                    "teklor: --choose 0: a megoldás sorszáma 1-nél nem kisebb egész szám, vagy "
                    "all (lásd: teklor size --help)\n"},
        CommandCase{
            "choose_empty", "size --choose=", 2, "",
            "teklor: hiányzik a kapcsoló értéke: --choose K|all (lásd: teklor size --help)\n"},
        CommandCase{
            "choose_without_number", "size --choose", 2, "",
            "teklor: hiányzik a kapcsoló értéke: --choose K|all (lásd: teklor size --help)\n"},
        CommandCase{"schema_without_command", "fields --schema", 2, "",
                    "teklor: hiányzik a kapcsoló értéke: --schema PARANCS (lásd: teklor fields "
                    "--help)\n"},
        CommandCase{"gear_data_to_size", "size a=100", 2, "",
                    "teklor: ismeretlen adat: 'a' (lásd: teklor size --help)\n"},
        // ---- reading values as the fields do ----
        CommandCase{"not_a_number", "check P1=1.2.3", 2, "",
                    "teklor: P1=1.2.3: nem szám (lásd: teklor check --help)\n"},
        CommandCase{"letters_after_a_number_are_a_unit", "check P1=1x", 2, "",
                    "teklor: P1=1x: ismeretlen mértékegység: 'x' (P1 mértékegységei: kW, W) "
                    "(lásd: teklor check --help)\n"},
        CommandCase{"not_a_whole_number", "check layout=1.5", 2, "",
                    "teklor: layout=1.5: nem egész szám (lásd: teklor check --help)\n"},
        CommandCase{"too_long_for_the_field", "check P1=2.206500001", 2, "",
                    "teklor: P1=2.206500001: a mező legfeljebb 9 karaktert fogad (lásd: teklor "
                    "check --help)\n"},
        CommandCase{
            "exponent_above_36", "check P1=5E40", 2, "",
            "teklor: P1=5E40: a tízes kitevő legfeljebb 36 lehet (lásd: teklor check --help)\n"},
        CommandCase{"beyond_single_precision", "check P1=5E40 --unchecked", 2, "",
                    "teklor: P1=5E40: a szám túl nagy (lásd: teklor check --help)\n"},
        CommandCase{"empty_value", "check P1=", 2, "",
                    "teklor: P1=: nem szám (lásd: teklor check --help)\n"},
        CommandCase{"twice", "check P1=2 P1=3", 2, "",
                    "teklor: P1 kétszer van megadva (lásd: teklor check --help)\n"},
        CommandCase{"unknown_name", "check Q=3", 2, "",
                    "teklor: ismeretlen adat: 'Q' (lásd: teklor check --help)\n"},
        CommandCase{"no_assignment", "check P1", 2, "",
                    "teklor: érvénytelen argumentum: 'P1' (NÉV=ÉRTÉK alakú adat várható) (lásd: "
                    "teklor check --help)\n"},
        // ---- usage ----
        CommandCase{"help", "--help", 0, "Használat: teklor [KAPCSOLÓK] [PARANCS]", ""},
        CommandCase{"check_help", "check --help", 0,
                    "P1         kW     2.2065    0.1 … 500      bemenő teljesítmény", ""},
        CommandCase{"size_help", "size --help", 0,
                    "a_min      mm     40        0 … 500        minimális tengelytáv "
                    "(szabványosra emelve)",
                    ""},
        CommandCase{"version", "--version", 0, "teklor " TEKLOR_VERSION, ""},
        CommandCase{"version_licence", "--version", 0,
                    "Minden jog fenntartva: a programot a Műhely engedélyével szabad használni és "
                    "terjeszteni.",
                    ""},
        CommandCase{"help_says_where_to_report_faults", "--help", 0,
                    "Hibabejelentés: a Hajtástechnikai Műhelynek (Budapest), a parancssorral, a",
                    ""},
        CommandCase{"unknown_command", "bogus", 2, "",
                    std::string("teklor: ismeretlen parancs: bogus") + kUsage},
        CommandCase{"unknown_option", "--bogus", 2, "",
                    std::string("teklor: ismeretlen kapcsoló: --bogus") + kUsage},
        // An error after a command points to that command's help.
        CommandCase{"unknown_option_of_a_command", "check --bogus", 2, "",
                    "teklor: ismeretlen kapcsoló: --bogus (lásd: teklor check --help)\n"},
        CommandCase{"option_of_another_command", "report --json", 2, "",
                    "teklor: ismeretlen kapcsoló: --json (lásd: teklor report --help)\n"},
        CommandCase{"two_commands", "check size", 2, "",
                    "teklor: érvénytelen argumentum: 'size' (NÉV=ÉRTÉK alakú adat várható) (lásd: "
                    "teklor check --help)\n"},
        CommandCase{"two_report_files", "report a.txt b.txt", 2, "",
                    "teklor: fölösleges argumentum: b.txt (lásd: teklor report --help)\n"},
        // The system's reason why a file cannot be read.
        CommandCase{"missing_report", "report no-such-report.txt", 2, "",
                    "teklor: no-such-report.txt: a fájl nem nyitható meg: No such file or "
                    "directory\n"},
        CommandCase{"missing_input_file", "check @no-such-inputs.txt", 2, "",
                    "teklor: @no-such-inputs.txt: a fájl nem nyitható meg: No such file or "
                    "directory (lásd: teklor check --help)\n"},
        // "--" ends the options: what follows is inputs, or the report file.
        CommandCase{"inputs_after_the_end_of_options", "check --efficiency earlier -- P1=3", 0,
                    TableRow{"summary", 5, "1.042"}, ""},
        CommandCase{"options_before_the_end_of_options",
                    "check --efficiency earlier --json -- P1=3", 0, "\"P1\": 3.0,", ""},
        CommandCase{"an_option_after_the_end_of_options", "check -- --json", 2, "",
                    "teklor: érvénytelen argumentum: '--json' (NÉV=ÉRTÉK alakú adat várható) "
                    "(lásd: teklor check --help)\n"},
        CommandCase{"report_after_the_end_of_options", "report -- -no-such.txt", 2, "",
                    "teklor: -no-such.txt: a fájl nem nyitható meg: No such file or directory\n"},
        CommandCase{"two_report_files_after_the_end", "report a.txt -- b.txt", 2, "",
                    "teklor: fölösleges argumentum: b.txt (lásd: teklor report --help)\n"},
        CommandCase{"command_after_the_end_of_options", "-- check", 2, "",
                    std::string("teklor: a parancsnak a -- előtt kell állnia: check") + kUsage},
        // A value the field reads as another number is named on standard
        // error; the one read is used.
        CommandCase{"read_differently", "check P1=362.127 life_h=130898 --json", 1,
                    "\"P1\": 362.1,",
                    "teklor: P1=362.127 helyett P1=362.1 (a mező szélességére kerekítve, ahogy a "
                    "mező is olvassa)\n"
                    "teklor: life_h=130898 helyett life_h=130900 (a mező szélességére kerekítve, "
                    "ahogy a mező is olvassa)\n"},
        CommandCase{"read_as_typed", "check P1=+02.50 n1=1E1", 1, "", ""}),
    test::CaseName());

// The default format writes every command; every other format is an
// option of exactly the commands it can write, and asking for it writes
// something: on standard output, or to the file its option names (of the
// solution chosen, for a sizing) beside the text.
TEST(CommandLineFormats, EachFormatIsAnOptionOfTheCommandsItWrites) {
    struct Command {
        const char* args;
        bool (*writes)(const cli::Writer&);
    };
    const Command commands[] = {
        {"check", [](const cli::Writer& w) { return w.check != nullptr; }},
        {"size", [](const cli::Writer& w) { return w.size != nullptr; }},
        {"report", [](const cli::Writer& w) { return w.report != nullptr; }},
    };
    const cli::Writer& text = cli::kWriters[0];
    EXPECT_STREQ(text.option, "");
    for (const Command& c : commands) EXPECT_TRUE(c.writes(text)) << c.args;
    for (const cli::Writer& w : std::span(cli::kWriters).subspan(1)) {
        EXPECT_STRNE(w.option, "");
        for (const Command& c : commands) {
            SCOPED_TRACE(std::string(c.args) + " " + w.option);
            const std::string help = run(std::string(c.args) + " --help").out;
            EXPECT_EQ(help.find(w.option) != std::string::npos, c.writes(w)) << help;
            if (c.writes(w) && std::string(c.args) != "report") {
                std::string args = std::string(c.args) + " " + w.option;
                const std::string path = ::testing::TempDir() + "cli_format_file";
                std::remove(path.c_str());
                if (w.to_file()) {
                    args += " " + path + (std::string(c.args) == "size" ? " --choose 1" : "");
                }
                const Outcome r = run(args);
                EXPECT_EQ(r.status, 0) << r.err;
                EXPECT_FALSE(r.out.empty());
                if (w.to_file()) {
                    EXPECT_GT(std::filesystem::file_size(path), 0u);
                    std::remove(path.c_str());
                }
            }
        }
    }
}

// Every row of options and commands in a help has its description in the
// same column on a UTF-8 terminal, a name with accented letters ("--svg
// FÁJL") included; a name too long for the column has it on the next line.
TEST(CommandLineHelp, DescriptionsStandInOneColumn) {
    const auto columns = [](const std::string& s) {
        size_t n = 0;
        for (unsigned char c : s) n += (c & 0xC0) != 0x80;
        return n;
    };
    for (const char* args : {"--help", "check --help", "size --help", "fields --help"}) {
        SCOPED_TRACE(args);
        std::istringstream help(run(args).out);
        size_t rows = 0;
        bool wrapped = false;  // the row before is a name alone
        for (std::string line; std::getline(help, line);) {
            if (line.rfind("Bemenő adatok", 0) == 0) break;  // the table of inputs
            const bool option = line.rfind("  -", 0) == 0 || line.rfind("  adatok", 0) == 0 ||
                                line.rfind("  check", 0) == 0 || line.rfind("  size", 0) == 0;
            if (!option && !wrapped) continue;
            const size_t text = line.find_first_not_of(' ', line.find("  ", 2));
            wrapped = false;
            if (text == std::string::npos) {
                wrapped = true;
                continue;
            }
            EXPECT_EQ(columns(line.substr(0, text)), 24u) << line;
            ++rows;
        }
        EXPECT_GE(rows, 2u);
    }
    EXPECT_NE(run("size --help").out.find("--choose K|all"), std::string::npos);
}

// ---- values as the form's field reads them ---------------------------------------

cli::Json parse(const std::string& text) {
    return cli::Json::parse(text);
}

TEST(CommandLineValues, ReadAsTheFieldReadsTheSameTypedText) {
    struct Case {
        const char* assignment;
        const char* name;
        float value;
    };
    const Case cases[] = {
        {"P1=2.2065", "P1", 2.2065f},
        {"P1=123.456", "P1", 123.4f},  // cut to the field, dropped part from 5
        {"P1=123.467", "P1", 123.5f},  // rounded up
        {"n1=12.3997", "n1", 12.4f},   // rounded up with carry
        {"P1=.5", "P1", 0.5f},
        {"P1=0.5", "P1", 0.5f},
        {"P1=+3", "P1", 3.0f},
        {"life_h=1E5", "life_h", 100000.0f},
        {"life_h=1e+5", "life_h", 100000.0f},
        {"theta_amb=-5", "theta_amb", -5.0f},
        {"P1=1234.567", "P1", 1234.0f},  // with --unchecked below: beyond the range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assignment);
        const Outcome r = run(std::string("check --json --unchecked ") + c.assignment);
        ASSERT_NE(r.status, 2) << r.err;
        EXPECT_EQ(parse(r.out)["inputs"][c.name].get<float>(), c.value);
    }
}

// A line of standard input reads its numbers as the field reads them,
// whatever was read from the same text before in the same process: the
// same lines again, and with --unchecked between, which lifts the exponent
// limit that refuses 1E37 otherwise.
TEST(CommandLineValues, EachLineOfAStreamReadsItsNumbersAfresh) {
    const std::string input = "P1=1E37\nP1=123.467\n";
    const struct {
        const char* options;
        std::optional<float> first;  // P1 of the first line, nothing: refused
    } runs[] = {{"", std::nullopt}, {"--unchecked ", 1e37f}, {"", std::nullopt}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.options);
        std::istringstream in(input);
        std::ostringstream out, err;
        cli::run_command_line(words(std::string("check --json ") + r.options + "-"),
                              {out, err, false, &in});
        const std::vector<std::string> records = lines_of(out.str());
        ASSERT_EQ(records.size(), 2u) << out.str();
        const cli::Json first = parse(records[0]);
        if (r.first) {
            EXPECT_EQ(first["inputs"]["P1"].get<float>(), *r.first) << records[0];
        } else {
            EXPECT_EQ(first.value("code", ""), "too_large") << records[0];
        }
        EXPECT_EQ(parse(records[1])["inputs"]["P1"].get<float>(), 123.5f) << records[1];
    }
}

// A stream of studies repeats its inputs: each note's text is told once in
// the run, at the first line that gives it, and --quiet tells none; a line
// refused is still reported (in the JSON, as a record of its own).
TEST(CommandLineValues, AStreamTellsEachNoteOnce) {
    std::string input;
    for (int i = 1; i <= 200; ++i) input += "n1=1450rpm P1=" + std::to_string(i % 5 + 1) + "\n";
    input += "n1=960/min\nP1=600\n";
    const struct {
        const char* options;
        const char* err;
    } runs[] = {
        {"", "teklor: 1. sor: n1=1450rpm: 24.17 1/s\nteklor: 201. sor: n1=960/min: 16 1/s\n"},
        {"--quiet ", ""},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.options);
        std::istringstream in(input);
        std::ostringstream out, err;
        cli::run_command_line(words(std::string("check --json ") + r.options + "-"),
                              {out, err, false, &in});
        const std::vector<std::string> records = lines_of(out.str());
        ASSERT_EQ(records.size(), 202u);
        EXPECT_EQ(parse(records.back()).value("code", ""), "out_of_range") << records.back();
        EXPECT_EQ(err.str(), r.err);
    }
}

// ---- inputs from a file -----------------------------------------------------------

// @FILE reads NAME=VALUE words on any number of lines, "#" starting a
// comment; an input given after the file overrides the file's, but a name
// twice in the same place is refused.
TEST(CommandLineInputFile, ReadsWordsAndCommentsAndIsOverriddenAfter) {
    const std::string path = ::testing::TempDir() + "cli_inputs.txt";
    const auto file = [&](const char* text) {
        std::ofstream(path) << text;
        return "@" + path;
    };
    const std::string drive = file("# a drive\nP1=3 n1=24   # the input shaft\n\n  z2=41\n");
    Outcome r = run("check --efficiency earlier " + drive + " n1=20 --json");
    EXPECT_EQ(r.err, "");
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["inputs"]["P1"], 3.0);
    EXPECT_EQ(j["inputs"]["n1"], 20.0);
    EXPECT_EQ(j["inputs"]["z2"], 41.0);

    r = run("size --efficiency earlier " + file("i_nom=28\n") + " --json");
    EXPECT_EQ(r.status, 0) << r.err;

    r = run("check --efficiency earlier " + file("P1=3\nP1=4\n"));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "teklor: P1 kétszer van megadva (lásd: teklor check --help)\n");

    r = run("check --efficiency earlier " + file("P1=3 power\n"));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err,
              "teklor: érvénytelen argumentum: 'power' (NÉV=ÉRTÉK alakú adat várható) (lásd: "
              "teklor check --help)\n");

    // A byte-order mark (a file saved by some editors) is no part of the
    // first name; a "#" right after a value ends it.
    r = run("check --efficiency earlier " + file("\xEF\xBB\xBFP1=3#kW\n") + " --json");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["inputs"]["P1"], 3.0);
    std::remove(path.c_str());
}

// Which value of a name given in several places counts: the last place's,
// whatever lies between; twice in that last place it is refused.  Files
// and command line words in every order.
TEST(CommandLineInputFile, TheLastPlaceOfANameCounts) {
    const std::string a = ::testing::TempDir() + "cli_inputs_a.txt";
    const std::string b = ::testing::TempDir() + "cli_inputs_b.txt";
    std::ofstream(a) << "P1=4 n1=20\n";
    std::ofstream(b) << "P1=5\n";
    struct Case {
        std::string args;
        bool refused;
        double P1, n1;
    };
    const Case cases[] = {
        {"P1=3 @" + a, false, 4, 20},
        {"@" + a + " P1=3", false, 3, 20},
        {"P1=3 @" + a + " P1=6", false, 6, 20},
        {"@" + a + " @" + b, false, 5, 20},
        {"@" + b + " @" + a + " n1=24", false, 4, 24},
        {"@" + a + " P1=3 P1=6", true, 0, 0},  // twice on the command line, after the file
        {"P1=3 P1=6 @" + a, false, 4, 20},     // both overridden by the file
    };
    for (const Case& c : cases) {
        const Outcome r = run("check " + c.args + " --json");
        EXPECT_EQ(r.status == 2, c.refused) << c.args << r.err;
        if (c.refused) continue;
        const nlohmann::json j = nlohmann::json::parse(r.out);
        EXPECT_EQ(j["inputs"]["P1"], c.P1) << c.args;
        EXPECT_EQ(j["inputs"]["n1"], c.n1) << c.args;
    }
    std::remove(a.c_str());
    std::remove(b.c_str());
}

// ---- JSON --------------------------------------------------------------------------

// Every number of the JSON reads back to the single the record holds.
TEST(CommandLineJson, CheckReadsBackToTheRecordsSingles) {
    const Outcome r = run("check --json");
    ASSERT_EQ(r.status, 0) << r.err;
    // Read as doubles, as any JSON reader would, then narrowed.
    const nlohmann::json j = nlohmann::json::parse(r.out);

    reference_data();
    Design d = test::default_drive();
    d.task = 1;
    ASSERT_TRUE(rate_all(d));
    calc_chord(d);
    d.ratio_dev = 0;

    const auto single = [&](const char* group, const char* name) {
        return static_cast<float>(j.at(group).at(name).get<double>());
    };
    EXPECT_EQ(single("inputs", "P1"), d.P1);
    EXPECT_EQ(j["inputs"]["layout"].get<int>(), 1);
    EXPECT_EQ(static_cast<float>(j["ratio_dev"].get<double>()), 0.0f);
    EXPECT_TRUE(j["ratio_ok"].get<bool>());
    EXPECT_TRUE(j["thermal_valid"].get<bool>());
    const struct {
        const char* name;
        float Design::*field;
    } results[] = {{"gamma", &Design::gamma},     {"x", &Design::x},
                   {"s_chord", &Design::s_chord}, {"v_s", &Design::v_s},
                   {"mu", &Design::mu},           {"eta", &Design::eta},
                   {"P2", &Design::P2},           {"theta_oil", &Design::theta_oil},
                   {"S_T", &Design::S_T},         {"p_eq", &Design::p_eq},
                   {"S_f", &Design::S_f},         {"sigma_b", &Design::sigma_b},
                   {"S_b", &Design::S_b},         {"f_d", &Design::f_d},
                   {"S_d", &Design::S_d}};
    for (const auto& f : results) EXPECT_EQ(single("results", f.name), d.*f.field) << f.name;
    for (const char* f : {"S_T", "S_f", "S_b", "S_d"}) {
        EXPECT_EQ(single("safety_factors", f), single("results", f)) << f;
        EXPECT_TRUE(j["passes"][f].get<bool>()) << f;
    }
    EXPECT_TRUE(j["all_pass"].get<bool>());
    EXPECT_EQ(j["units"]["P1"], "kW");
    EXPECT_EQ(j["units"]["theta_oil"], "°C");
    // Every number of the inputs and results has its unit; a choice has its
    // name beside its number.
    for (const char* group : {"inputs", "results"}) {
        for (const auto& [key, value] : j[group].items()) {
            if (value.is_number()) {
                EXPECT_TRUE(j["units"].contains(key)) << key;
            }
        }
    }
    EXPECT_EQ(j["inputs"]["flank_form_name"], "EVOLVENS /ZI/");
    EXPECT_EQ(j["inputs"]["cooling_name"], "szellőzőszárnyas");
    // Counts are written as integers.
    EXPECT_NE(r.out.find("\"z1\": 2,"), std::string::npos);
    EXPECT_EQ(j["balance"], "settled");
    EXPECT_EQ(j["thermal_passes"].get<int>(), 3);
    EXPECT_FALSE(j.contains("stop"));
    // Nine significant digits at most: no double's tail on a single.
    EXPECT_EQ(r.out.find("2.2065000"), std::string::npos);
    EXPECT_NE(r.out.find("\"P1\": 2.2065,"), std::string::npos);
}

TEST(CommandLineJson, CheckThatStopsShowsHowFarItGot) {
    const Outcome ratio = run("check --json z2=44");
    EXPECT_EQ(ratio.status, 1);
    const cli::Json rj = parse(ratio.out);
    EXPECT_FALSE(rj["ratio_ok"].get<bool>());
    EXPECT_EQ(rj["ratio_dev"].get<float>(), 0.1f);
    EXPECT_EQ(rj["stop"], "ratio");
    EXPECT_EQ(rj["stop_text"], "Áttételeltérés nagy !   δi =  10.0%");
    // The geometry was computed before the ratio test stopped the check;
    // nothing after it was.
    EXPECT_EQ(rj["results"]["d2"].get<float>(), 176.0f);
    EXPECT_TRUE(rj["results"].contains("s_chord"));
    EXPECT_FALSE(rj["results"].contains("v_s"));
    EXPECT_FALSE(rj.contains("balance"));
    EXPECT_FALSE(rj.contains("safety_factors"));

    const Outcome heat = run("check --json P1=0.8 theta_amb=-20");
    EXPECT_EQ(heat.status, 1);
    const cli::Json hj = parse(heat.out);
    EXPECT_FALSE(hj["thermal_valid"].get<bool>());
    EXPECT_FALSE(hj["passes"]["S_T"].get<bool>());
    EXPECT_FALSE(hj["results"].contains("S_f"));  // nothing after the heat balance is rated
    EXPECT_FALSE(hj["all_pass"].get<bool>());
}

TEST(CommandLineJson, SizeListsTheTableAsStored) {
    const Outcome r = run("size --efficiency earlier --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["a"].get<double>(), 90.0);
    ASSERT_EQ(j["solutions"].size(), 12u);
    EXPECT_EQ(j["inputs"]["z1_max"].get<int>(), 4);
    EXPECT_EQ(static_cast<float>(j["inputs"]["q_min"].get<double>()), 6.3f);

    // The same search run directly.
    reference_data();
    Design d = test::earlier_default_drive();
    d.z2_max = 100;
    d.z2_min = 29;
    d.z1_max = 4;
    d.z1_min = 1;
    d.q = 6.3f;
    snap_std_q(d);
    d.a = 40;
    snap_std_a(d);
    search_standard_series(d);
    ASSERT_EQ(d.sol_count, 12.0f);
    for (size_t k = 1; k <= 12; ++k) {
        const nlohmann::json& s = j["solutions"][k - 1];
        const auto single = [&](const char* key) {
            return static_cast<float>(s[key].get<double>());
        };
        EXPECT_EQ(single("z1"), d.sol_z1[k]) << k;
        EXPECT_EQ(single("z2"), d.sol_z2[k]) << k;
        EXPECT_EQ(single("q"), d.sol_q[k]) << k;
        EXPECT_EQ(single("m"), d.sol_m[k]) << k;
        EXPECT_EQ(single("x"), d.sol_x[k]) << k;
        EXPECT_EQ(single("eta"), d.sol_eta[k]) << k;
        EXPECT_EQ(single("S_T"), d.sol_S_T[k]) << k;
        EXPECT_EQ(single("S_f"), d.sol_S_f[k]) << k;
        EXPECT_EQ(single("S_b"), d.sol_S_b[k]) << k;
        EXPECT_EQ(single("S_d"), d.sol_S_d[k]) << k;
        EXPECT_EQ(s["self_locking_static"].get<bool>(), d.sol_lock_static[k]) << k;
        EXPECT_EQ(s["self_locking_dynamic"].get<bool>(), d.sol_lock_dynamic[k]) << k;
        // The check's ratio deviation, not the table's percentage of the
        // other sign.
        Design c = d;
        c.z1 = d.sol_z1[k];
        c.z2 = d.sol_z2[k];
        calc_ratio_deviation(c);
        EXPECT_EQ(single("ratio_dev"), c.ratio_dev) << k;
        EXPECT_NEAR(-100 * single("ratio_dev"), d.sol_dev[k], 1e-4) << k;
    }

    const Outcome none = run("size --efficiency earlier --json P1=500");
    EXPECT_EQ(none.status, 1);
    const cli::Json nj = parse(none.out);
    EXPECT_EQ(nj["a"].get<float>(), 500.0f);
    EXPECT_TRUE(nj["solutions"].empty());
}

// The bearing loads are in the JSON, with the span among the inputs, only
// when their span is given; the deflection rating's own S_d stays.
TEST(CommandLineJson, BearingLoadsOnlyAtAGivenSpan) {
    const cli::Json none = parse(run("check --efficiency earlier --json").out);
    EXPECT_FALSE(none["inputs"].contains("l1"));
    EXPECT_FALSE(none["results"].contains("F_A1"));
    EXPECT_FALSE(none["results"].contains("F_A2"));
    const cli::Json worm = parse(run("check --efficiency earlier l1=150 --json").out);
    EXPECT_EQ(worm["inputs"]["l1"].get<float>(), 150.0f);
    EXPECT_FALSE(worm["inputs"].contains("l2"));
    EXPECT_NEAR(worm["results"]["F_A1"].get<double>(), 1532.287, 5e-4);
    EXPECT_NEAR(worm["results"]["S_d_l1"].get<double>(), 7.46524, 5e-6);
    EXPECT_FALSE(worm["results"].contains("F_A2"));
    EXPECT_EQ(worm["results"]["S_d"], none["results"]["S_d"]);
    const cli::Json both =
        parse(run("size --efficiency earlier --choose 1 l1=150 l2=120 --json").out);
    EXPECT_TRUE(both["results"].contains("F_B1"));
    EXPECT_TRUE(both["results"].contains("F_B2"));
}

// The text's bearing-load block: the heading, one empty row, then the block
// of each shaft whose span is given, the second after an empty row of its
// own.
TEST(CommandLineText, BearingLoadBlock) {
    const std::vector<std::string> worm = {" Csigatengely:    csapágytávolság [mm] =   150.0",
                                           "                   A csapágy radiális [N] =  1515.3",
                                           "                   B csapágy radiális [N] =   525.5",
                                           "             Vezető csapágy axiális [N] =  4314.6",
                                           "                lehajlás a távon   [mm] =  0.0058",
                                           "      biztonsági tényező lehajlásra    =    7.53"};
    const std::vector<std::string> wheel = {" Keréktengely:    csapágytávolság [mm] =   120.0",
                                            "                   A csapágy radiális [N] =  2606.7",
                                            "                   B csapágy radiális [N] =  2161.4",
                                            "             Vezető csapágy axiális [N] =   997.7"};
    const auto block = [](std::initializer_list<const std::vector<std::string>*> shafts) {
        std::vector<std::string> v = {" CSAPÁGYTERHELÉSEK"};
        for (const std::vector<std::string>* s : shafts) {
            v.emplace_back("");
            v.insert(v.end(), s->begin(), s->end());
        }
        v.emplace_back("");
        return v;
    };
    const struct {
        const char* spans;
        std::vector<std::string> block;
    } cases[] = {
        {"l1=150", block({&worm})},
        {"l2=120", block({&wheel})},
        {"l1=150 l2=120", block({&worm, &wheel})},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = lines_of(run(std::string("check ") + c.spans).out);
        for (std::string& l : lines) l.erase(l.find_last_not_of(' ') + 1);
        const auto at = std::find(lines.begin(), lines.end(), c.block.front());
        ASSERT_NE(at, lines.end()) << c.spans;
        ASSERT_GE(lines.end() - at, static_cast<std::ptrdiff_t>(c.block.size())) << c.spans;
        EXPECT_EQ(std::vector<std::string>(at, at + static_cast<std::ptrdiff_t>(c.block.size())),
                  c.block)
            << c.spans;
    }
}

// With bearing spans given, every drive the sizing lists fits them and bends
// no more than allowed at l1 (S_d_l1 of 1, or the minimum asked of S_d), so
// that choosing each one rates it cleanly; the candidates that do not are
// counted under the spans' own keys, which a sizing without them has not.
// A line of standard input with the spans gives what the command line does.
TEST(CommandLineSize, EverySolutionFitsTheSpansGiven) {
    const struct {
        std::string inputs;
        const char* missed;  // the key that rejected some candidate
        float least_S_d;
    } cases[] = {
        {"l1=100", "l1_short", 1},                         // 8 of the 17 drives at 90 mm
        {"P1=4 n1=24.17 i_nom=40 l1=130", "l1_short", 1},  // 140 mm, not 112
        {"l1=300", "S_d_l1_min", 1},                       // 100 mm, not 90
        {"l2=20", "l2_short", 1},
        {"l1=120 --min S_d=2", "S_d_l1_min", 2},
        {"P1=4 n1=24.17 i_nom=40 l1=150 l2=40 --require self_locking_static", "l1_short", 1},
    };
    const cli::Json plain = parse(run("size --json").out);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inputs);
        const Outcome r = run("size " + c.inputs + " --choose all --json");
        ASSERT_EQ(r.status, 0) << r.err;
        const cli::Json j = parse(r.out);
        const cli::Json& total = j["rejected"]["total"];
        EXPECT_GT(total[c.missed].get<int>(), 0);
        const bool l1 = c.inputs.find("l1=") != std::string::npos;
        const bool l2 = c.inputs.find("l2=") != std::string::npos;
        EXPECT_EQ(total.contains("l1_short"), l1);
        EXPECT_EQ(total.contains("S_d_l1_min"), l1);
        EXPECT_EQ(total.contains("l2_short"), l2);
        // With l1 the minimum of S_d is judged at l1 alone.
        EXPECT_FALSE(total.contains("S_d_min"));
        ASSERT_FALSE(j["solutions"].empty());
        ASSERT_EQ(j["chosen"].size(), j["solutions"].size());
        for (const cli::Json& e : j["chosen"]) {
            SCOPED_TRACE(e["solution"].get<int>());
            const cli::Json& in = e["inputs"];
            const cli::Json& res = e["results"];
            if (l1) {
                EXPECT_LE(res["l_span"].get<float>(), in["l1"].get<float>());
                EXPECT_GE(res["S_d_l1"].get<float>(), c.least_S_d);
            }
            if (l2) {
                EXPECT_LE(res["b2"].get<float>(), in["l2"].get<float>());
            }
        }
        // The same sizing as a line of standard input.
        std::istringstream line(c.inputs + "\n");
        std::ostringstream out, err;
        EXPECT_EQ(cli::run_command_line({"size", "-", "--choose", "all", "--json"},
                                        {out, err, false, &line}),
                  0)
            << err.str();
        cli::Json streamed = parse(out.str());
        streamed.erase("line");
        EXPECT_TRUE(streamed == j);
    }
    EXPECT_FALSE(plain["rejected"]["total"].contains("l1_short"));
    EXPECT_FALSE(plain["rejected"]["total"].contains("l2_short"));
    EXPECT_FALSE(plain["rejected"]["total"].contains("S_d_l1_min"));

    // --why: a column for each span given, after the ratings' columns.
    const auto head = [](const std::string& args) {
        for (const std::string& l : lines_of(run("size --why " + args).out)) {
            if (l.find("megoldás") != std::string::npos && l.find("eltolás") != std::string::npos)
                return l;
        }
        return std::string();
    };
    EXPECT_NE(head("l1=300").find("S  l1_short  S_d_l1_min  megoldás"), std::string::npos);
    EXPECT_NE(head("l2=20").find("S  l2_short  megoldás"), std::string::npos);
    EXPECT_EQ(head("").find("short"), std::string::npos);

    // The record's S_d stands against the rating's own limit: the minimum
    // asked of it held at l1.
    const Outcome record = run("size l1=120 --min S_d=2 --choose 1 --html -");
    ASSERT_EQ(record.status, 0) << record.err;
    EXPECT_NE(record.out.find("deformáció</td><td class=\"num\">1.000</td><td class=\"num\">≥ "
                              "1</td><td class=\"pass\">"),
              std::string::npos);
}

// The hoist that must hold its load: only drives that lock at rest, at a
// centre distance no smaller than without the requirement, the candidates
// that miss it counted under its name (a key that a sizing without it does
// not have); a minimum safety factor likewise.
TEST(CommandLineSize, RequirementsArePartOfPassing) {
    const cli::Json plain = parse(run("size P1=4 n1=24.17 i_nom=40 --json").out);
    const Outcome r = run("size P1=4 n1=24.17 i_nom=40 --require self_locking_static --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const cli::Json locked = parse(r.out);
    EXPECT_GE(locked["a"].get<float>(), plain["a"].get<float>());
    ASSERT_FALSE(locked["solutions"].empty());
    for (const cli::Json& s : locked["solutions"])
        EXPECT_TRUE(s["self_locking_static"].get<bool>());
    EXPECT_GT(locked["rejected"]["total"]["self_locking_static"].get<int>(), 0);
    EXPECT_FALSE(plain["rejected"]["total"].contains("self_locking_static"));

    const cli::Json strong = parse(run("size --min S_T=1.2 --min S_b=1.5 --json").out);
    ASSERT_FALSE(strong["solutions"].empty());
    for (const cli::Json& s : strong["solutions"]) {
        EXPECT_GE(s["S_T"].get<float>(), 1.2f);
        EXPECT_GE(s["S_b"].get<float>(), 1.5f);
    }
    EXPECT_TRUE(strong["rejected"]["total"].contains("S_T_min"));
    EXPECT_FALSE(strong["rejected"]["total"].contains("S_f_min"));
}

// The AGMA rating's minimum sizes under it: every solution chosen meets it,
// the centre distance is no smaller than without it, and the candidates that
// miss it are counted under its own key, which a sizing without it has not.
TEST(CommandLineSize, AgmaMinimumSizesUnderIt) {
    const cli::Json plain = parse(run("size --json").out);
    const Outcome r = run("size --min S_agma=1.2 --json");
    ASSERT_EQ(r.status, 0) << r.err;
    const cli::Json required = parse(r.out);
    EXPECT_GE(required["a"].get<float>(), plain["a"].get<float>());
    EXPECT_TRUE(required["rejected"]["total"].contains("S_agma_min"));
    EXPECT_FALSE(plain["rejected"]["total"].contains("S_agma_min"));
    const size_t n = required["solutions"].size();
    ASSERT_GT(n, 0u);
    for (size_t k = 1; k <= n; ++k) {
        const Outcome chosen =
            run("size --min S_agma=1.2 --choose " + std::to_string(k) + " --json");
        ASSERT_EQ(chosen.status, 0) << chosen.err;
        EXPECT_GE(parse(chosen.out)["agma"]["S_agma"].get<float>(), 1.2f) << k;
    }
    EXPECT_NE(run("size --min S_agma=1.2 --why").out.find("S_agma_min"), std::string::npos);
}

// The hoist that must hold its load, and a conveyor's drive in continuous
// duty: a surface safety of 1.5 on the bearing spans of its housing.
const std::string kHoist = "size P1=4 n1=24.17 i_nom=40 --require self_locking_static";
const std::string kConveyor =
    "size P1=7.5 n1=24.17 i_nom=25 life_h=30000 l1=195 l2=200 --min S_f=1.5";
const std::string kTermsHead = " A méretezés előírásai:";

// A sizing's text begins with what it was told beyond its limits: each
// requirement in the search's order (with the chosen drive's verdict and
// figure), then the spans given, then an empty line; a sizing told none
// begins as it always has, with the list's head.
TEST(CommandLineSize, TextBeginsWithTheRequirementsAndSpansGiven) {
    const struct {
        std::string args;
        std::vector<std::string> head;
    } cases[] = {
        {kHoist, {kTermsHead, "   önzáró álló helyzetben", ""}},
        {kHoist + " --choose 1", {kTermsHead, "   önzáró álló helyzetben: megfelel", ""}},
        // A span given: the least span the geometry allows at most it, the
        // deflection safe at it.
        {"size l1=300", {kTermsHead, "   l_span ≤ l1 = 300 mm", "   S_d_l1 ≥ 1", ""}},
        {"size l1=300 --choose 1",
         {kTermsHead, "   l_span ≤ l1 = 300 mm: megfelel (l_span = 98.6)",
          "   S_d_l1 ≥ 1: megfelel (S_d_l1 = 1.80)", ""}},
        // The search's order, whatever the command line's.
        {"size P1=0.5 n1=2 i_nom=60 --require self_locking_dynamic --min S_agma=1.1 --min "
         "S_b=1.5 --choose 1",
         {kTermsHead, "   S_b ≥ 1.5: megfelel (S_b = 1.559)", "   önzáró mozgás közben: megfelel",
          "   S_agma ≥ 1.1: megfelel (S_agma = 1.324)", ""}},
    };
    for (const auto& c : cases) {
        const Outcome r = run(c.args);
        ASSERT_EQ(r.status, 0) << c.args << r.err;
        const std::vector<std::string> lines = lines_of(r.out);
        ASSERT_GT(lines.size(), c.head.size()) << c.args;
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.head.size()), c.head)
            << c.args;
    }
    // An empty list heads its text as well: the requirements it was sized to
    // found no drive.
    const Outcome none = run("size l1=60");
    EXPECT_EQ(none.status, 1) << none.err;
    EXPECT_TRUE(none.out.starts_with(kTermsHead + "\n   l_span ≤ l1 = 60 mm\n   S_d_l1 ≥ 1\n\n" +
                                     no_solution_text() + "\n"))
        << none.out;
    // The conveyor: the figure is the chosen drive's S_f, at least its limit.
    const std::vector<std::string> conveyor = lines_of(run(kConveyor + " --choose 1").out);
    ASSERT_GE(conveyor.size(), 6u);
    EXPECT_EQ(conveyor[0], kTermsHead);
    const std::string met = "   S_f ≥ 1.5: megfelel (S_f = ";
    ASSERT_TRUE(conveyor[1].starts_with(met)) << conveyor[1];
    EXPECT_GE(std::stod(conveyor[1].substr(met.size())), 1.5);
    EXPECT_TRUE(conveyor[2].starts_with("   l_span ≤ l1 = 195 mm: megfelel")) << conveyor[2];
    EXPECT_TRUE(conveyor[3].starts_with("   b2 ≤ l2 = 200 mm: megfelel")) << conveyor[3];
    EXPECT_TRUE(conveyor[4].starts_with("   S_d_l1 ≥ 1: megfelel")) << conveyor[4];
    EXPECT_EQ(conveyor[5], "");
    // --choose all: every solution under its own, each one meeting them.
    const Outcome all = run(kHoist + " --choose all");
    const std::string each =
        "=== 1. megoldás\n" + kTermsHead + "\n   önzáró álló helyzetben: megfelel\n\n";
    EXPECT_TRUE(all.out.starts_with(each)) << all.out.substr(0, 400);
    const cli::Json list = parse(run(kHoist + " --json").out);
    size_t met_count = 0;
    for (size_t at = 0; (at = all.out.find("helyzetben: megfelel\n", at)) != std::string::npos;
         ++at)
        ++met_count;
    EXPECT_EQ(met_count, list["solutions"].size());
    // Told nothing more: the list's head or the drive's first.
    for (const char* plain : {"size", "size P1=500", "size --choose 1 --why"}) {
        const std::vector<std::string> lines = lines_of(run(plain).out);
        ASSERT_FALSE(lines.empty());
        const std::string head = text_line({"list", 5});
        EXPECT_TRUE(lines[0].starts_with(head.substr(0, head.find('=') + 1)) ||
                    lines[0] == no_solution_text() || lines[0].starts_with(" Bemenő teljesítmény"))
            << plain << ": " << lines[0];
    }
}

// The record states what the sizing was sized to: the requirements with
// the chosen drive's verdicts and that the list met them, the limit applied
// beside S_f, each span beside its shaft's loads, and where no span was
// given, the span the ratings took; a check's record has no requirements.
TEST(CommandLineRecord, StatesTheRequirementsAndSpansItWasSizedTo) {
    const Outcome hoist = run(kHoist + " --choose 1 --html -");
    ASSERT_EQ(hoist.status, 0) << hoist.err;
    EXPECT_NE(hoist.out.find("<h2>A méretezés előírásai</h2>"), std::string::npos);
    EXPECT_NE(
        hoist.out.find("<tr data-requirement=\"self_locking_static\"><td></td><td>Önzáró álló "
                       "helyzetben</td><td class=\"num\">igen</td><td "
                       "class=\"num\">igen</td><td class=\"pass\">megfelel</td></tr>"),
        std::string::npos);
    EXPECT_NE(hoist.out.find("A megoldások listája ezekre az előírásokra készült"),
              std::string::npos);
    EXPECT_NE(hoist.out.find("<p>A csigatengely csapágytávolsága (l1) nincs megadva: a lehajlás a "
                             "legkisebb támaszköznél (l_min = "),
              std::string::npos);

    const Outcome conveyor = run(kConveyor + " --choose 1 --html -");
    ASSERT_EQ(conveyor.status, 0) << conveyor.err;
    const std::regex required(
        "<tr data-requirement=\"S_f_min\"><td>S<sub>f</sub></td><td>Felületi "
        "teherbírás</td><td class=\"num\">([0-9.]+)</td><td class=\"num\">≥ 1.5</td><td "
        "class=\"pass\">megfelel</td></tr>");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(conveyor.out, m, required)) << conveyor.out.substr(0, 6000);
    EXPECT_NE(conveyor.out.find("Felületi teherbírás</td><td class=\"num\">" + m[1].str() +
                                "</td><td class=\"num\">≥ 1.5</td>"),
              std::string::npos);
    for (const std::string& span :
         {std::string("<tr data-input=\"l1\"><td>l<sub>1</sub></td><td>Csigatengely "
                      "csapágytávolsága</td><td class=\"num\">195.0</td><td>mm</td></tr>\n<tr "
                      "data-key=\"F_ax1\">"),
          std::string("<tr data-input=\"l2\"><td>l<sub>2</sub></td><td>Keréktengely "
                      "csapágytávolsága</td><td class=\"num\">200.0</td><td>mm</td></tr>\n<tr "
                      "data-key=\"F_ax2\">")})
        EXPECT_NE(conveyor.out.find(span), std::string::npos) << span;
    EXPECT_EQ(conveyor.out.find("nincs megadva"), std::string::npos);
    // The spans bound the least span and the face width; with l1 given the
    // minimum of S_d holds at the span, and S_d keeps its own limit.
    const Outcome stiff = run(kConveyor + " --min S_d=1.05 --choose 1 --html -");
    ASSERT_EQ(stiff.status, 0) << stiff.err;
    for (const char* want : {"<tr data-requirement=\"l1_short\"><td>l<sub>min</sub></td>",
                             "<td class=\"num\">≤ l<sub>1</sub> = 195.0</td><td class=\"pass\">",
                             "<td class=\"num\">≤ l<sub>2</sub> = 200.0</td><td class=\"pass\">",
                             "<tr data-requirement=\"S_d_l1_min\"><td>S<sub>l1</sub></td>",
                             "<td class=\"num\">≥ 1.05</td><td class=\"pass\">megfelel</td></tr>"})
        EXPECT_NE(stiff.out.find(want), std::string::npos) << want;
    const size_t deflection = stiff.out.find("Csigatengely deformáció</td>");
    ASSERT_NE(deflection, std::string::npos);
    EXPECT_NE(stiff.out.substr(deflection, 120).find("≥ 1</td><td class=\"pass\">"),
              std::string::npos)
        << stiff.out.substr(deflection, 120);
    EXPECT_EQ(stiff.out.find("data-requirement=\"S_d_min\""), std::string::npos);

    const Outcome check = run("check l1=150 --html -");
    EXPECT_EQ(check.out.find("data-requirement"), std::string::npos);
    EXPECT_NE(check.out.find("<tr data-input=\"l1\">"), std::string::npos);
    EXPECT_NE(check.out.find("(l2) nincs megadva"), std::string::npos);
}

// The check's agma object: its keys where the method applies, and only
// applies and reason where it does not (another wheel material).
TEST(CommandLineCheck, AgmaObject) {
    const cli::Json j = parse(run("check --json").out);
    std::set<std::string> keys;
    for (const auto& [k, v] : j["agma"].items()) keys.insert(k);
    EXPECT_EQ(keys, (std::set<std::string>{"applies", "v_s", "f", "eta", "C_s", "C_m", "C_v", "F_e",
                                           "W_t_all", "W_t", "S_agma", "P1_rated", "notes"}));
    EXPECT_TRUE(j["agma"]["applies"].get<bool>());
    // The wheel's tangential load from the program's own wheel torque.
    EXPECT_NEAR(j["agma"]["W_t"].get<double>(),
                2000 * j["results"]["T2"].get<double>() / j["results"]["d2"].get<double>(), 0.01);
    EXPECT_EQ(j["units"]["agma"]["W_t_all"], "N");
    EXPECT_EQ(j["units"]["n_crit"], "1/s");
    EXPECT_GT(j["results"]["n_crit_ratio"].get<double>(), 1.5);
    const cli::Json other = parse(run("check wheel_mat=2 --json").out);
    EXPECT_EQ(other["agma"], (cli::Json{{"applies", false}, {"reason", "material_pair"}}));
    const cli::Json chill = parse(run("check casting=2 --json").out);
    EXPECT_EQ(chill["inputs"]["casting"], 2);
    EXPECT_NE(run("check casting=4").status, 0);
}

// --sort orders the list (efficiency and safety factors the larger first
// unless told), --choose counts in that order, and a drive line of
// standard input gives its own.
TEST(CommandLineSize, SortedListAndChoice) {
    const auto etas = [](const cli::Json& j) {
        std::vector<float> v;
        for (const cli::Json& s : j["solutions"]) v.push_back(s["eta"].get<float>());
        return v;
    };
    const cli::Json table = parse(run("size --json").out);
    const cli::Json down = parse(run("size --sort eta --json").out);
    const cli::Json up = parse(run("size --sort eta:asc --json").out);
    std::vector<float> sorted = etas(table);
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    EXPECT_EQ(etas(down), sorted);
    std::reverse(sorted.begin(), sorted.end());
    EXPECT_EQ(etas(up), sorted);
    EXPECT_EQ(down["solutions"].size(), table["solutions"].size());

    const cli::Json first = down["solutions"][0];
    const cli::Json chosen = parse(run("size --choose 1 --sort eta --json").out);
    EXPECT_EQ(chosen["chosen"][0]["solution"].get<int>(), 1);
    EXPECT_NEAR(chosen["results"]["eta"].get<double>(), first["eta"].get<double>(), 1e-3);
    EXPECT_FLOAT_EQ(chosen["results"]["i_act"].get<float>(),
                    first["z2"].get<float>() / first["z1"].get<float>());

    std::istringstream lines("--sort eta\ni_nom=20\n");
    std::ostringstream out, err;
    EXPECT_EQ(cli::run_command_line({"size", "-", "--json"}, {out, err, false, &lines}), 0)
        << err.str();
    const std::vector<std::string> got = lines_of(out.str());
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(etas(parse(got[0])), etas(down));
    EXPECT_EQ(etas(parse(got[1])), etas(table));
}

// What the search rejected, per centre distance and in total, with or
// without solutions; the nearest miss and the governing rating.
TEST(CommandLineJson, SizeSaysWhatRejectedTheCandidates) {
    const cli::Json found = parse(run("size --efficiency earlier --json").out);
    const cli::Json& rejected = found["rejected"];
    ASSERT_EQ(rejected["by_a"].size(), 8u);
    const cli::Json& at80 = rejected["by_a"][6];
    EXPECT_EQ(at80["a"].get<float>(), 80.0f);
    EXPECT_EQ(at80["S_T"].get<int>(), 37);
    EXPECT_EQ(at80["S_f"].get<int>(), 15);
    EXPECT_EQ(rejected["total"]["shift"].get<int>(), 45473);
    EXPECT_EQ(rejected["total"]["S_T"].get<int>(), 353);
    EXPECT_EQ(rejected["total"]["S_f"].get<int>(), 26);
    for (const char* key : {"undefined", "unsettled", "no_power", "S_b", "S_d"}) {
        EXPECT_EQ(rejected["total"][key].get<int>(), 0) << key;
    }
    int shift = 0;
    for (const cli::Json& a : rejected["by_a"]) shift += a["shift"].get<int>();
    EXPECT_EQ(shift, 45473);
    EXPECT_EQ(found["governing"].get<std::string>(), "S_T");
    const cli::Json& miss = found["nearest_miss"];
    EXPECT_EQ(miss["failed"].get<std::string>(), "S_f");
    EXPECT_GE(miss["S_T"].get<float>(), 1.0f);
    EXPECT_LT(miss["S_f"].get<float>(), 1.0f);
    EXPECT_FALSE(miss.contains("S_b"));

    const cli::Json none = parse(run("size --efficiency earlier --json P1=500").out);
    EXPECT_EQ(none["rejected"]["by_a"].size(), 23u);
    EXPECT_EQ(none["rejected"]["total"]["S_T"].get<int>(), 1250);
    EXPECT_TRUE(none["governing"].is_null());
    const cli::Json& m = none["nearest_miss"];
    EXPECT_EQ(m["a"].get<float>(), 500.0f);
    EXPECT_EQ(m["z1"].get<float>(), 2.0f);
    EXPECT_EQ(m["z2"].get<float>(), 38.0f);
    EXPECT_EQ(m["q"].get<float>(), 25.0f);
    EXPECT_EQ(m["m"].get<float>(), 16.0f);
    EXPECT_EQ(m["failed"].get<std::string>(), "S_T");
    EXPECT_NEAR(m["S_T"].get<float>(), 0.2493f, 0.00005f);
    EXPECT_FALSE(m.contains("S_f"));

    // Above the series no search runs: nothing rejected, no nearest miss.
    const cli::Json no_search =
        parse(run("size --efficiency earlier --json a_min=600 --unchecked").out);
    EXPECT_TRUE(no_search["rejected"]["by_a"].empty());
    EXPECT_TRUE(no_search["nearest_miss"].is_null());
}

TEST(CommandLineJson, ChosenSolutionIsRatedAfresh) {
    const Outcome r = run("size --json --choose 8");
    ASSERT_EQ(r.status, 0) << r.err;
    const cli::Json j = parse(r.out);
    // The one solution chosen, as a check of it, its results at the root
    // as well.
    ASSERT_EQ(j["chosen"].size(), 1u);
    const cli::Json& c = j["chosen"][0];
    EXPECT_EQ(c["solution"].get<int>(), 8);
    EXPECT_EQ(j["results"]["x"].get<float>(), j["solutions"][7]["x"].get<float>());
    EXPECT_EQ(c["inputs"]["z2"], j["solutions"][7]["z2"]);
    EXPECT_EQ(c["results"], j["results"]);
    EXPECT_TRUE(j["all_pass"].get<bool>());
}

// Every key of an object, nested ones as parent.key, array items under
// parent[]: the shape of a JSON value without its figures.
void collect_keys(const cli::Json& j, const std::string& at, std::set<std::string>& keys) {
    if (j.is_object()) {
        for (const auto& [k, v] : j.items()) {
            keys.insert(at + k);
            collect_keys(v, at + k + ".", keys);
        }
    } else if (j.is_array()) {
        for (const cli::Json& v : j) collect_keys(v, at + "[].", keys);
    }
}

// A solution chosen has the shape of the check of that drive: the same
// keys (the inputs of the drive included), beside its number in the list;
// the check of the drive written from the entry's inputs gives them all.
TEST(CommandLineJson, ChosenSolutionsHaveTheShapeOfTheirCheck) {
    for (const std::string& sizing : {std::string("l2=200"), std::string("P1=4 n1=24.17 i_nom=40 "
                                                                         "--require "
                                                                         "self_locking_static")}) {
        const cli::Json j = parse(run("size --json --choose all " + sizing).out);
        ASSERT_FALSE(j["chosen"].empty()) << sizing;
        for (const cli::Json& entry : j["chosen"]) {
            std::string inputs;
            for (const auto& [k, v] : entry["inputs"].items()) {
                if (!v.is_string()) inputs += " " + k + "=" + v.dump();
            }
            cli::Json check = parse(run("check --json" + inputs).out);
            check.erase("format");
            check.erase("format_version");
            cli::Json drive = entry;
            drive.erase("solution");
            std::set<std::string> want, got;
            collect_keys(check, "", want);
            collect_keys(drive, "", got);
            EXPECT_EQ(got, want) << sizing << ":" << inputs;
            EXPECT_EQ(drive["inputs"], check["inputs"]) << sizing;
            EXPECT_EQ(drive["units"], check["units"]) << sizing;
        }
    }
}

// Self-locking in the JSON and in the text after the energetics rows: the
// default drive runs back, one thread on a thick worm holds at rest, and
// turning slowly it holds in motion too.
TEST(CommandLineSelfLocking, VerdictsAndValuesInJsonAndText) {
    struct Case {
        const char* args;
        bool locks_static, locks_dynamic;
        const char* eta_back_row;
    };
    const Case cases[] = {
        {"", false, false, " Visszahajtási fogazati hatásfok [%] = 75.535"},
        {"a=112 z1=1 q=16 i_nom=40", true, false, " Visszahajtási fogazati hatásfok [%] = 45.106"},
        {"a=130 z1=1 q=25 i_nom=40 n1=1", true, true,
         " Visszahajtási fogazati hatásfok [%] =  0.000"},
    };
    const auto yes_no = [](bool v) { return std::string(v ? "igen" : "nem"); };
    for (const Case& c : cases) {
        const Outcome json = run(std::string("check --efficiency earlier --json ") + c.args);
        ASSERT_LE(json.status, 1) << c.args << json.err;
        const cli::Json results = parse(json.out)["results"];
        EXPECT_EQ(results["self_locking_static"].get<bool>(), c.locks_static) << c.args;
        EXPECT_EQ(results["self_locking_dynamic"].get<bool>(), c.locks_dynamic) << c.args;
        EXPECT_EQ(results["eta_z_back"].get<float>() == 0.0f, c.locks_dynamic) << c.args;
        for (const char* key : {"rho_z", "rho_0", "eta_z_back"}) {
            EXPECT_TRUE(parse(json.out)["units"].contains(key)) << key;
        }

        const std::string text = run(std::string("check --efficiency earlier ") + c.args).out;
        const std::vector<std::string> rows = lines_of(text);
        const auto has = [&](const std::string& start) {
            return std::any_of(rows.begin(), rows.end(),
                               [&](const std::string& l) { return l.starts_with(start); });
        };
        // The whole row: the text drops the blanks behind the verdict.
        const auto is_row = [&](const std::string& row) {
            return std::find(rows.begin(), rows.end(), row) != rows.end();
        };
        EXPECT_TRUE(is_row(" Önzáró álló helyzetben: " + yes_no(c.locks_static))) << c.args;
        EXPECT_TRUE(is_row(" Önzáró mozgás közben:   " + yes_no(c.locks_dynamic))) << c.args;
        EXPECT_TRUE(has(c.eta_back_row)) << c.args;
    }
    // The default drive's friction angles, as the rating stores them.
    const cli::Json j = parse(run("check --efficiency earlier --json").out);
    EXPECT_EQ(j["results"]["rho_z"].get<float>(), 0.04337083f);
    EXPECT_EQ(j["units"]["rho_z"], "rad");
    const std::string text = run("check --efficiency earlier").out;
    EXPECT_NE(text.find(" Súrlódási szög álló helyzetben  [°] =  6.086"), std::string::npos);
    EXPECT_NE(text.find(" Súrlódási szög mozgás közben    [°] =  2.485"), std::string::npos);
    // A chosen solution of a sizing shows the block too, after its energetics.
    const std::string chosen = run("size --efficiency earlier --choose 1").out;
    const size_t energetics = chosen.find(" ENERGETIKAI JELLEMZÖK");
    const size_t block = chosen.find(" ÖNZÁRÁS ÉS VISSZAHAJTÁS");
    const size_t lubrication = chosen.find(" KENÉS");
    EXPECT_LT(energetics, block);
    EXPECT_LT(block, lubrication);
}

// --choose all: each solution rated as --choose with its number rates it,
// in JSON and as text.
TEST(CommandLineJson, EverySolutionIsRatedAsChoosingItWould) {
    const Outcome all = run("size --efficiency earlier --json --choose all");
    ASSERT_EQ(all.status, 0) << all.err;
    const cli::Json j = parse(all.out);
    ASSERT_EQ(j["chosen"].size(), 12u);
    const Outcome text = run("size --efficiency earlier --choose all");
    for (int k = 1; k <= 12; ++k) {
        const cli::Json one =
            parse(run("size --efficiency earlier --json --choose " + std::to_string(k)).out);
        const cli::Json& c = j["chosen"][static_cast<size_t>(k - 1)];
        EXPECT_EQ(c["solution"].get<int>(), k);
        EXPECT_EQ(c["results"], one["results"]) << k;
        EXPECT_EQ(c["safety_factors"], one["safety_factors"]) << k;
        EXPECT_EQ(c["inputs"]["z2"], j["solutions"][static_cast<size_t>(k - 1)]["z2"]) << k;
        EXPECT_EQ(c, one["chosen"][0]) << k;
        EXPECT_EQ(c["ratio_dev"], one["ratio_dev"]) << k;
        EXPECT_TRUE(has_line(text.out, "=== " + std::to_string(k) + ". megoldás")) << k;
        const std::string pages =
            run("size --efficiency earlier --choose " + std::to_string(k)).out;
        EXPECT_NE(text.out.find(pages), std::string::npos) << k;
    }
}

// ---- text ----------------------------------------------------------------------------

// The stable code of every kind of fault a drive line can hold, and of
// every stop a record can tell of: a line read by check - or size - gives
// the code in its JSON object and in the code column of its CSV row.
struct CodeCase {
    std::string name;
    std::string command;  // check or size
    std::string line;     // one line of standard input
    std::string code;     // the object's code; empty: none
};

void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << c.line << " | teklor " << c.command << " -";
}

class CommandLineCodes : public ::testing::TestWithParam<CodeCase> {};

Outcome run_line(const std::string& command_line, const std::string& line) {
    std::istringstream in(line + "\n");
    std::ostringstream out, err;
    Outcome r;
    r.status = cli::run_command_line(words(command_line), {out, err, false, &in});
    r.out = out.str();
    r.err = err.str();
    return r;
}

TEST_P(CommandLineCodes, JsonAndCsvCarryTheCode) {
    const CodeCase& c = GetParam();
    const cli::Json j = cli::Json::parse(run_line(c.command + " - --json", c.line).out);
    if (c.code.empty()) {
        EXPECT_FALSE(j.contains("code")) << j.dump();
    } else {
        EXPECT_EQ(j.value("code", ""), c.code) << j.dump();
    }
    const std::vector<std::string> csv = lines_of(run_line(c.command + " - --csv", c.line).out);
    ASSERT_GE(csv.size(), 2u);  // a row per solution of a sizing
    EXPECT_TRUE(csv[0].starts_with("line,code,error,")) << csv[0];
    EXPECT_TRUE(csv[1].starts_with("1," + c.code + ",")) << csv[1];
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CommandLineCodes,
    ::testing::Values(
        // What cannot be read as a drive.
        CodeCase{"not_a_number", "check", "P1=abc", "not_a_number"},
        CodeCase{"not_a_whole_number", "check", "cooling=1.5", "not_a_whole_number"},
        CodeCase{"before_a_unit", "check", "P1=3..5kW", "not_a_number"},
        CodeCase{"too_many_digits", "check", "P1=1.23456789", "too_many_digits"},
        CodeCase{"exponent", "check", "P1=1E99", "too_large"},
        CodeCase{"unknown_input", "check", "bogus=1", "unknown_input"},
        CodeCase{"not_an_assignment", "check", "bogus", "not_an_assignment"},
        CodeCase{"input_twice", "check", "P1=3 P1=4", "input_twice"},
        CodeCase{"unknown_unit", "check", "P1=3kg", "unknown_unit"},
        CodeCase{"unit_of_a_pure_number", "check", "i_nom=20mm", "unknown_unit"},
        CodeCase{"out_of_range", "check", "P1=1000", "out_of_range"},
        CodeCase{"span_too_short", "check", "l1=1", "span_too_short"},
        CodeCase{"unknown_hand", "check", "hand=up", "unknown_hand"},
        CodeCase{"line_too_long", "check", "P1=3 " + std::string(5000, 'x'), "line_too_long"},
        CodeCase{"unknown_requirement", "size", "--require bogus", "unknown_requirement"},
        CodeCase{"unknown_factor", "size", "--min S_x=2", "unknown_factor"},
        CodeCase{"minimum_below_1", "size", "--min S_T=0.5", "out_of_range"},
        CodeCase{"unknown_sort_key", "size", "--sort bogus", "unknown_sort_key"},
        CodeCase{"unknown_sort_direction", "size", "--sort eta:up", "unknown_sort_direction"},
        CodeCase{"missing_value", "size", "--sort", "missing_value"},
        // Where the computation stopped, or gave no load, or found nothing.
        CodeCase{"rated", "check", "P1=3", ""},
        CodeCase{"ratio_deviation", "check", "z2=44", "ratio_deviation"},
        CodeCase{"wheel_diameter", "check", "a=40 q=25 m=25", "worm_diameter"},
        CodeCase{"balance_unsettled", "check", "P1=0.8 theta_amb=-20", "balance_unsettled"},
        CodeCase{"no_output_power", "check", "P1=0.1 n1=200", "no_output_power"},
        CodeCase{"balance_out_of_range", "check", "P1=0.1 theta_amb=-20", "balance_out_of_range"},
        CodeCase{"no_solution", "size", "P1=500", "no_solution"},
        CodeCase{"solutions", "size", "i_nom=20", ""}),
    test::CaseName());

// Each code once, ASCII snake_case, with a meaning for the schemas.
TEST(CommandLineCodes, EachCodeOnceInSnakeCase) {
    const std::regex snake("[a-z][a-z0-9]*(_[a-z0-9]+)*");
    std::set<std::string> seen;
    for (const cli::CodeEntry& c : cli::codes()) {
        EXPECT_TRUE(std::regex_match(c.name, snake)) << c.name;
        EXPECT_TRUE(seen.insert(c.name).second) << c.name << " twice";
        EXPECT_FALSE(tx_utf8(c.meaning).empty()) << c.name;
    }
}

TEST(CommandLineCodes, StopsOfDataNoRatingIsDefinedFor) {
    for (const auto& [args, code] :
         {std::pair{"check --unchecked P1=0", "operating_data_undefined"},
          {"check --unchecked worm_mat=5", "materials_undefined"},
          {"size --unchecked P1=0", "operating_data_undefined"}}) {
        const Outcome r = run(std::string(args) + " --json");
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(cli::Json::parse(r.out).value("code", ""), code) << args;
    }
}

TEST(CommandLineText, SizeListsEveryRowUnderTheHead) {
    const Outcome r = run("size --efficiency earlier");
    const std::vector<std::string> lines = lines_of(r.out);
    // The screen's columns, then the deflection safety and the two
    // self-locking verdicts; the legend of those, the governing rating and
    // the efficiency relation.
    ASSERT_EQ(lines.size(), 4u + 12u + 2u + 2u + 2u);
    EXPECT_EQ(lines[0], text_line({"list", 5}));
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], inside_frame(screen_row("list", 7)) + "│   S   │ álló │ mozgó");
    EXPECT_EQ(lines[3], inside_frame(screen_row("list", 8)) + "╪═══════╪══════╪══════");
    EXPECT_EQ(lines[4], inside_frame(screen_row("list", 9)) + "│  1.00 │  nem │  nem");
    for (int k = 0; k < 12; ++k) {
        EXPECT_TRUE(lines[4 + k].starts_with(inside_frame(screen_row("list", 9 + k))))
            << lines[4 + k];
    }
    EXPECT_EQ(trimmed(lines[15]).substr(0, 5), "12│");
    EXPECT_EQ(lines[16], "");
    EXPECT_EQ(lines[17],
              " S: csigatengely def. biztonsága; álló, mozgó: önzáró álló helyzetben, mozgás "
              "közben");
    EXPECT_EQ(lines[18], "");
    EXPECT_EQ(lines[19], "Mértékadó: St (melegedés); a = 80 mm-nél 37 változatot vetett el.");
}

// Nothing up to 500 mm: the lines of the empty list, and with --why the
// counts of every centre distance searched.
TEST(CommandLineText, SizeWithoutSolutionSaysWhy) {
    const Outcome r = run("size --efficiency earlier P1=500 --why");
    EXPECT_EQ(r.status, 1);
    const std::vector<std::string> lines = lines_of(r.out);
    ASSERT_EQ(lines.size(), 5u + 4u + 23u + 1u + 2u);
    EXPECT_EQ(lines[0], "A megadott határok között nincs megoldás !");
    EXPECT_EQ(lines[1], "Legközelebbi változat:  a= 500  z1= 2  z2= 38  q= 25  m= 16");
    EXPECT_EQ(lines[2], "  nem felel meg:  St= 0.249 (melegedés)");
    EXPECT_EQ(lines[3], "Elvetve: profileltolás 130609  nem számítható 0  hőegyensúly 0");
    EXPECT_EQ(lines[4], "         nincs teljesítmény 0  St 1250  Sf 0  Sb 0  S 0");
    EXPECT_EQ(lines[8],
              "     a  eltolás  nem szám.  hőegy.  P2≤0     St     Sf     Sb      S  megoldás");
    EXPECT_EQ(lines[9],
              "    40     5697          0       0     0     36      0      0      0         0");
    EXPECT_EQ(trimmed(lines[31]).substr(0, 3), "500");
    EXPECT_EQ(lines[32],
              " össz.   130609          0       0     0   1250      0      0      0         0");
}

// Found at the first centre distance searched: nothing smaller was tried,
// so no rating is named.
TEST(CommandLineText, SizeAtTheFirstCentreDistanceNamesNoGoverningRating) {
    const Outcome r = run("size q_min=16 a_min=90");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.find("Mértékadó"), std::string::npos);
}

// The report file that P writes at every screen of a check, read back,
// holds the same rows as the check's text, screen by screen.
TEST(CommandLineText, CheckPrintsTheRowsThatPCopies) {
    const std::string path = ::testing::TempDir() + "cli_check_report.txt";
    std::remove(path.c_str());
    reference_data();
    Design d = test::default_drive();
    d.task = 1;
    ASSERT_EQ(check_stop(d), CheckStop::None);
    rate_drive(d);
    ReportState state;
    state.path = path;
    ScriptedConsole con;
    const auto copy = [&](Page page) { ASSERT_TRUE(print_screen(state, con, page).written); };
    draw_title(con);
    draw_work_frame(con);
    copy(show_check_summary(d, con));
    for (const ResultScreen& screen : kResultScreens) copy(show_result(screen, d, con));

    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> report;
    ASSERT_EQ(report_format::read_report(in, report), std::nullopt);
    // The title box, then the screens' rows; the loads screen ends the page.
    ASSERT_GT(report.size(), 5u);
    EXPECT_EQ(report.back(), "");
    report.pop_back();
    report.erase(report.begin(), report.begin() + 4);
    // A full printer page breaks the rows in between.
    std::vector<std::string> rows;
    for (const std::string& l : report) {
        if (!l.empty()) rows.push_back(l);
    }

    // The text drops the blanks that fill a row, so a blank row is an empty
    // line like the one between two screens: seven screens, six of those.
    std::vector<std::string> text = lines_of(run("check").out);
    for (const std::string& l : text) {
        EXPECT_EQ(l.find_last_not_of(' ') + 1, l.size()) << "a blank at the end of: " << l;
    }
    // The energetics page ends with the self-locking block, which no screen
    // shows: a blank row, its heading and seven rows.
    const auto heading = std::find_if(text.begin(), text.end(), [](const std::string& l) {
        return l.starts_with(" ÖNZÁRÁS ÉS VISSZAHAJTÁS");
    });
    ASSERT_NE(heading, text.end());
    ASSERT_GE(text.end() - heading, 9);
    EXPECT_EQ(*(heading - 1), "");
    EXPECT_EQ(*(heading + 8), "");  // the end of the energetics page
    text.erase(heading - 1, heading + 8);
    // The efficiency relation after the last screen, which the report file
    // does not hold: an empty line and its line.
    ASSERT_GE(text.size(), 2u);
    EXPECT_TRUE(text.back().starts_with(" A fogak hatásfoka: classical")) << text.back();
    text.resize(text.size() - 2);
    // The load capacity page ends with the AGMA block (two blank rows, its
    // heading and source, a blank row, seven rows, a blank row and four),
    // the loads page with the critical speed (two blank rows and two).
    const auto agma = std::find_if(text.begin(), text.end(), [](const std::string& l) {
        return l.starts_with(" AGMA-ÉRTÉKELÉS");
    });
    ASSERT_NE(agma, text.end());
    ASSERT_GE(text.end() - agma, 16);
    EXPECT_EQ(*(agma + 15), "");  // the end of the load capacity page
    text.erase(agma - 2, agma + 15);
    const auto critical = std::find_if(text.begin(), text.end(), [](const std::string& l) {
        return l.starts_with(" A csigatengely kritikus");
    });
    ASSERT_NE(critical, text.end());
    ASSERT_EQ(text.end() - critical, 2);
    text.erase(critical - 2, text.end());
    EXPECT_EQ(text.size(), rows.size() + 6);
    std::vector<std::string> written, copied;
    for (const std::string& l : text) {
        if (!l.empty()) written.push_back(l);
    }
    for (const std::string& l : rows) {
        const std::string r = l.substr(0, l.find_last_not_of(' ') + 1);
        if (!r.empty()) copied.push_back(r);
    }
    ASSERT_EQ(written.size(), copied.size());
    for (size_t at = 0; at < written.size(); ++at) {
        EXPECT_EQ(written[at], copied[at]) << "row " << at;
    }
    std::remove(path.c_str());
}

// A message that echoes what the user gave (an argument, a value, a file
// name) shows every control character and every byte that is not valid
// UTF-8 as \xNN, on one line: nothing of it reaches the terminal raw.
TEST(CommandLineMessages, UserTextIsShownEscaped) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {"a terminal title sequence",
         {"check", "P1=\x1b]0;PWNED\x07"},
         "teklor: P1=\\x1b]0;PWNED\\x07: nem szám" + std::string(kCheckUsage)},
        {"a line feed and a tab",
         {"bogus\nx\ty"},
         "teklor: ismeretlen parancs: bogus\\x0ax\\x09y" + std::string(kUsage)},
        {"invalid UTF-8, a C1 control, DEL",
         {"check", "P1=\xff\xc3(\xc2\x9b\x7f"},
         "teklor: P1=\\xff\\xc3(\\xc2\\x9b\\x7f: nem szám" + std::string(kCheckUsage)},
        {"a surrogate and a cut-off sequence",
         {"check", "P1=\xed\xa0\x80\xe2\x82"},
         "teklor: P1=\\xed\\xa0\\x80\\xe2\\x82: nem szám" + std::string(kCheckUsage)},
        {"bidirectional controls, a line separator, a byte-order mark",
         {"check", "P1=3\u202e\u2066kW\u2028\ufeff"},
         "teklor: P1=3\\xe2\\x80\\xae\\xe2\\x81\\xa6kW\\xe2\\x80\\xa8\\xef\\xbb\\xbf: ismeretlen "
         "mértékegység: '\\xe2\\x80\\xae\\xe2\\x81\\xa6kW\\xe2\\x80\\xa8\\xef\\xbb\\xbf' (P1 "
         "mértékegységei: kW, W)" +
             std::string(kCheckUsage)},
        {"valid text stays, a backslash doubled",
         {"check", "P1=ő\\x1b"},
         "teklor: P1=ő\\\\x1b: nem szám" + std::string(kCheckUsage)},
        {"a file name",
         {"report", "no\x1b[2Jsuch"},
         "teklor: no\\x1b[2Jsuch: a fájl nem nyitható meg: No such file or directory\n"},
        // Characters that show as nothing or as a space would make a name
        // read as a valid one.
        {"a zero-width space before a name",
         {"check", "\u200bn1=20"},
         "teklor: ismeretlen adat: '\\xe2\\x80\\x8bn1'" + std::string(kCheckUsage)},
        {"a zero-width joiner, a word joiner, a combining grapheme joiner, a no-break space",
         {"check", "P\u200d1\u2060=\u034f3\u00a0"},
         "teklor: ismeretlen adat: 'P\\xe2\\x80\\x8d1\\xe2\\x81\\xa0'" + std::string(kCheckUsage)},
        {"a soft hyphen and a noncharacter",
         {"check", "n\u00ad1\ufdd0=2"},
         "teklor: ismeretlen adat: 'n\\xc2\\xad1\\xef\\xb7\\x90'" + std::string(kCheckUsage)},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(cli::run_command_line(c.args, {out, err, false}), 2) << c.what;
        EXPECT_EQ(err.str(), c.err) << c.what;
    }
}

// Values a word of the command line holds and the table above cannot: a
// blank in a value, an empty value, and a stream line's options.
TEST(CommandLineValues, OptionsGivenTwiceOrEmptyAreRefusedByName) {
    const struct {
        std::vector<std::string> args;
        std::string line;  // of standard input, with "-"
        std::string err;
    } cases[] = {
        {{"size", "--min", "S_T= 2"},
         "",
         "teklor: --min S_T= 2: nem szám (lásd: teklor size --help)\n"},
        {{"size", "--sort", ""},
         "",
         "teklor: hiányzik a kapcsoló értéke: --sort KULCS[:asc|:desc] (lásd: teklor size "
         "--help)\n"},
        {{"size", "--sort="},
         "",
         "teklor: hiányzik a kapcsoló értéke: --sort KULCS[:asc|:desc] (lásd: teklor size "
         "--help)\n"},
        {{"size", "-"},
         "P1=3 --sort eta --sort=z1\n",
         "teklor: 1. sor: a --sort kapcsoló csak egyszer adható meg (lásd: teklor size --help)\n"},
        {{"size", "-", "--sort", "eta"},
         "P1=3 --sort z1\n",
         "teklor: 1. sor: a --sort kapcsoló csak egyszer adható meg (lásd: teklor size --help)\n"},
        {{"size", "-", "--min", "S_b=2"},
         "P1=3 --min=S_b=3\n",
         "teklor: 1. sor: a --min S_b kapcsoló csak egyszer adható meg (lásd: teklor size "
         "--help)\n"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.line);
        std::ostringstream out, err;
        EXPECT_EQ(cli::run_command_line(c.args, {out, err, false, &in}), 2) << c.line;
        EXPECT_EQ(err.str(), c.err) << c.line;
    }
}

// The options a drive's words may carry, each case given as the command
// line's arguments and as a line of standard input: the same status, the
// same message (after the line's number) and the same drive or sizing.  An
// option takes the one word after it, so the word after its value is an
// input in both places.
TEST(CommandLineValues, DriveOptionsReadAlikeOnTheCommandLineAndInALine) {
    const struct {
        std::string command, words;
        int status;
        std::string message;  // without "teklor: " and the pointer to the help
    } cases[] = {
        {"size", "--min S_f=1.2 --min S_b=1.6 --require self_locking_static", 0, ""},
        {"size", "--min=S_f=1.2 i_nom=30 --sort=eta:asc", 0, ""},
        {"size", "--efficiency earlier --sort S_T --min S_T=1.1", 0, ""},
        {"size", "--min S_f=2 S_b=1.5", 2, "ismeretlen adat: 'S_b'"},
        {"size", "--min S_T=1.1 P1=3", 0, ""},
        {"size", "--require self_locking_static self_locking_dynamic", 2,
         "érvénytelen argumentum: 'self_locking_dynamic' (NÉV=ÉRTÉK alakú adat várható)"},
        {"size", "--sort eta z1", 2, "érvénytelen argumentum: 'z1' (NÉV=ÉRTÉK alakú adat várható)"},
        {"size", "--sort eta --sort=z1", 2, "a --sort kapcsoló csak egyszer adható meg"},
        {"size", "--min S_T=1.5 --min=S_T=2", 2, "a --min S_T kapcsoló csak egyszer adható meg"},
        {"size", "--sort=", 2, "hiányzik a kapcsoló értéke: --sort KULCS[:asc|:desc]"},
        {"size", "P1=3 --min", 2, "hiányzik a kapcsoló értéke: --min K=V"},
        {"size", "--require=", 2, "hiányzik a kapcsoló értéke: --require NÉV"},
        {"size", "--min S_T=0x2", 2, "--min S_T=0x2: nem szám"},
        {"size", "--require locks", 2,
         "--require locks: ismeretlen követelmény (lehet: self_locking_static, "
         "self_locking_dynamic)"},
        {"check", "--efficiency earlier P1=3", 0, ""},
        {"check", "--efficiency=earlier --efficiency classical", 2,
         "a --efficiency kapcsoló csak egyszer adható meg"},
        {"check", "P1=3 --efficiency", 2,
         "hiányzik a kapcsoló értéke: --efficiency classical|earlier"},
        {"check", "--efficiency newer", 2,
         "--efficiency newer: nincs ilyen összefüggés; lehet: classical|earlier"},
        // An option of the sizing is none of the check's.
        {"check", "--min S_T=2", 2, "ismeretlen kapcsoló: --min"},
        {"check", "--sort=eta", 2, "ismeretlen kapcsoló: --sort=eta"},
    };
    for (const auto& c : cases) {
        const std::string help = " (lásd: teklor " + c.command + " --help)\n";
        const Outcome given = run(c.command + " --json " + c.words);
        const Outcome line = run_line(c.command + " - --json", c.words);
        EXPECT_EQ(given.status, c.status) << c.words << given.err;
        EXPECT_EQ(line.status, c.status) << c.words << line.err;
        EXPECT_EQ(given.err, c.message.empty() ? "" : "teklor: " + c.message + help) << c.words;
        EXPECT_EQ(line.err, "") << c.words;
        // A line refused is an object of its number, code and message.
        cli::Json drive = parse(line.out);
        EXPECT_EQ(drive.value("error", ""), c.message) << c.words;
        if (c.status == 2) continue;
        drive.erase("line");
        EXPECT_EQ(drive, parse(given.out)) << c.words;
    }
}

// "--" ends the options: a drive option after it is an input that is not
// one, refused as such.  An @FILE stands for arguments where it stands:
// before "--" its drive options are read (an option's value in the same
// file), after it every word is an input.  Each passing case gives what
// the same options and inputs on the command line give.
TEST(CommandLineValues, DriveOptionsEndAtTheEndOfOptions) {
    const std::string f = ::testing::TempDir() + "cli_options_f.txt";
    const std::string g = ::testing::TempDir() + "cli_options_g.txt";
    const struct {
        std::string args;  // @F and @G stand for the two files
        std::string f, g;  // their texts
        int status;
        std::string message;  // without "teklor: " and the pointer to the help
        std::string same_as;  // for a case that passes
    } cases[] = {
        {"size -- --min S_T=2", "", "", 2,
         "érvénytelen argumentum: '--min' (NÉV=ÉRTÉK alakú adat várható)", ""},
        {"size -- --min=S_T=2", "", "", 2, "ismeretlen adat: '--min'", ""},
        {"size -- P1=3 --sort eta", "", "", 2,
         "érvénytelen argumentum: '--sort' (NÉV=ÉRTÉK alakú adat várható)", ""},
        {"size -- --require self_locking_static", "", "", 2,
         "érvénytelen argumentum: '--require' (NÉV=ÉRTÉK alakú adat várható)", ""},
        {"check -- --efficiency earlier", "", "", 2,
         "érvénytelen argumentum: '--efficiency' (NÉV=ÉRTÉK alakú adat várható)", ""},
        {"size @F", "--min S_T=2\n", "", 0, "", "size --min S_T=2"},
        {"size @F -- P1=3", "# the requirement\n--min S_T=2 i_nom=30\n", "", 0, "",
         "size --min S_T=2 i_nom=30 P1=3"},
        {"size -- @F", "--min S_T=2\n", "", 2,
         "érvénytelen argumentum: '--min' (NÉV=ÉRTÉK alakú adat várható)", ""},
        // Two files, each with a minimum: both hold, though both words are
        // named "--min" (an input of one name from two places keeps the last).
        {"size @F @G", "--min=S_T=1.2\n", "--min=S_f=1.1\n", 0, "",
         "size --min S_T=1.2 --min S_f=1.1"},
        {"size --efficiency earlier @F", "--efficiency=classical\n", "", 2,
         "a --efficiency kapcsoló csak egyszer adható meg", ""},
        {"size --min S_T=1.5 @F", "--min S_T=2\n", "", 2,
         "a --min S_T kapcsoló csak egyszer adható meg", ""},
        {"size @F S_T=2", "P1=3 --min\n", "", 2, "hiányzik a kapcsoló értéke: --min K=V", ""},
        {"check @F", "--min S_T=2\n", "", 2, "ismeretlen kapcsoló: --min", ""},
        // A file holds no other option: an output format is the command
        // line's.
        {"check @F", "--json\n", "", 2,
         "érvénytelen argumentum: '--json' (NÉV=ÉRTÉK alakú adat várható)", ""},
    };
    for (const auto& c : cases) {
        std::ofstream(f) << c.f;
        std::ofstream(g) << c.g;
        std::string args = std::regex_replace(c.args, std::regex("@F"), "@" + f);
        args = std::regex_replace(args, std::regex("@G"), "@" + g);
        const std::string command = c.args.substr(0, c.args.find(' '));
        const std::string help = " (lásd: teklor " + command + " --help)\n";
        // The format before "--", where it is an option.
        const auto with_json = [](const std::string& a) {
            return a.substr(0, a.find(' ')) + " --json" + a.substr(a.find(' '));
        };
        const Outcome r = run(with_json(args));
        EXPECT_EQ(r.status, c.status) << c.args << r.err;
        EXPECT_EQ(r.err, c.message.empty() ? "" : "teklor: " + c.message + help) << c.args;
        if (c.same_as.empty()) continue;
        const Outcome want = run(with_json(c.same_as));
        EXPECT_EQ(want.status, 0) << c.same_as << want.err;
        EXPECT_EQ(parse(r.out), parse(want.out)) << c.args;
        EXPECT_NE(parse(r.out), parse(run(command + " --json").out)) << c.args;
    }
    std::remove(f.c_str());
    std::remove(g.c_str());
}

// A unit after one space or underscore, which a unit starting with a digit
// needs: never its 1 read as the number's last digit; glued, such a number
// is refused as reading two ways.  A unit of no conversion keeps the
// field's width rule.
TEST(CommandLineValues, AUnitAfterASeparatorAndNeverItsDigitInTheNumber) {
    struct Case {
        std::string input;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {"n1=120 1/min", 0, "teklor: n1=120 1/min: 2 1/s\n"},
        {"n1=120_1/min", 0, "teklor: n1=120_1/min: 2 1/s\n"},
        {"n1=20 1/s", 0, "teklor: n1=20 1/s: 20 1/s\n"},
        {"n1=960 /min", 0, "teklor: n1=960 /min: 16 1/s\n"},
        {"P1=3 kW", 0, "teklor: P1=3 kW: 3 kW\n"},
        {"n1=1/s", 0, "teklor: n1=1/s: 1 1/s\n"},
        {"n1=1201/min", 2,
         "teklor: n1=1201/min: kétféleképpen olvasható: n1=1201 /min vagy n1=120 1/min; a "
         "mértékegység elé tegyen szóközt vagy aláhúzást (lásd: teklor check --help)\n"},
        {"n1=21/s", 2,
         "teklor: n1=21/s: kétféleképpen olvasható: n1=21 /s vagy n1=2 1/s; a mértékegység elé "
         "tegyen szóközt vagy aláhúzást (lásd: teklor check --help)\n"},
        {"n1=120  1/min", 2,
         "teklor: n1=120  1/min: ismeretlen mértékegység: ' 1/min' (n1 mértékegységei: /s, 1/s, "
         "rpm, /min, 1/min) (lásd: teklor check --help)\n"},
        {"m=4.22596855mm", 2,
         "teklor: m=4.22596855mm (4.22596855 mm): a mező legfeljebb 9 karaktert fogad (lásd: "
         "teklor check --help)\n"},
        {"m=4.22596855", 2,
         "teklor: m=4.22596855: a mező legfeljebb 9 karaktert fogad (lásd: teklor check --help)\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        // Read (a drive that passes or fails), or refused.
        const int status = cli::run_command_line({"check", c.input, "--json"}, {out, err, false});
        EXPECT_EQ(status == 2, c.status == 2) << c.input;
        EXPECT_EQ(err.str(), c.err) << c.input;
    }
}

// A free text at most as long as the title block shows in one row in its
// smallest letters (a no-break or zero-width space among its characters, as
// a document carries them); a longer one is refused by its length, however
// long, before anything is drawn.
TEST(CommandLineDocuments, FreeTextsLongerThanTheTitleBlockShowsAreRefused) {
    const struct {
        const char* option;
        std::string text;
        int status;
        std::string err;
    } cases[] = {
        {"--title", std::string(240, 'W'), 0, ""},
        {"--title", "ő" + std::string(239, 'x'), 0, ""},
        {"--title", "zero\u200bwidth\u00a0space", 0, ""},
        {"--title", std::string(241, 'W'), 2,
         "teklor: --title: 241 karakter, legfeljebb 240 lehet (ennyit mutat a szövegmező egy "
         "sorban)\n"},
        {"--author", std::string(100000, 'i'), 2,
         "teklor: --author: 100000 karakter, legfeljebb 240 lehet (ennyit mutat a szövegmező egy "
         "sorban)\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(
            cli::run_command_line({"check", "--svg", "-", c.option, c.text}, {out, err, false}),
            c.status)
            << c.option << " " << c.text.size();
        EXPECT_EQ(err.str(), c.err);
        EXPECT_EQ(out.str().empty(), c.status == 2);
    }
}

// The documents' free texts stand in XML, HTML and DXF as given: a text
// with a byte they cannot carry is refused by its option, the bytes shown
// as \xNN; any other text, however foreign, is taken.
TEST(CommandLineDocuments, FreeTextsADocumentCannotCarryAreRefused) {
    const std::string refused =
        ": a szövegben vezérlő- vagy irányváltó karakter, UTF-8-on kívüli bájt vagy nem-karakter "
        "áll: ";
    const struct {
        const char* what;
        std::string text, shown;
    } bad[] = {
        {"a control byte",
         "a\x01"
         "b",
         "a\\x01b"},
        {"DEL", "a\x7f", "a\\x7f"},
        {"a C1 control", "a\xc2\x85", "a\\xc2\\x85"},
        {"invalid UTF-8", "x\xffy", "x\\xffy"},
        {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"a noncharacter", "\xef\xbf\xbe", "\\xef\\xbf\\xbe"},
        {"a noncharacter of plane 1", "\xf0\x9f\xbf\xbf", "\\xf0\\x9f\\xbf\\xbf"},
        {"U+FDD0", "\xef\xb7\x90", "\\xef\\xb7\\x90"},
        {"a right-to-left override", "x\u202ey", "x\\xe2\\x80\\xaey"},
        {"a bidi isolate", "\u2067x", "\\xe2\\x81\\xa7x"},
    };
    for (const char* option : {"--title", "--number", "--revision", "--author", "--checker",
                               "--approver", "--grade", "--material-worm", "--material-wheel"}) {
        for (const auto& c : bad) {
            std::ostringstream out, err;
            EXPECT_EQ(cli::run_command_line({"check", option, c.text}, {out, err, false}), 2)
                << option << ": " << c.what;
            EXPECT_EQ(err.str(), "teklor: " + std::string(option) + refused + c.shown + "\n")
                << c.what;
            EXPECT_EQ(out.str(), "") << c.what;
        }
        for (const std::string good :
             {"Kovács Ödön", "B.2 \\ \"rev\" <x> & y", "日本 🙂", ""}) {
            std::ostringstream out, err;
            EXPECT_EQ(cli::run_command_line({"check", option, good, "--json"}, {out, err, false}),
                      0)
                << option << " " << good << ": " << err.str();
        }
    }
    // A tolerance is a free text too.
    std::ostringstream out, err;
    EXPECT_EQ(cli::run_command_line({"check", "--tolerance",
                                     "a=\xe2\x80\xae"
                                     "0.1"},
                                    {out, err, false}),
              2);
    EXPECT_EQ(err.str(), "teklor: --tolerance" + refused + "a=\\xe2\\x80\\xae0.1\n");
}

// Numbers in the JSON: the fewest digits that read back to the same
// single (a value halfway between two singles counts where it reads back
// to this one), in the JSON library's layout.
TEST(CommandLineJson, NumbersAreTheShortestThatReadBack) {
    struct Case {
        float v;
        const char* text;
    };
    const Case cases[] = {
        {1.14990144e8f, "1.1499014e+08"},  // 114990140 is halfway, and reads back
        {2.2065f, "2.2065"},
        {90.0f, "90.0"},
        {0.0f, "0.0"},
        {-0.5f, "-0.5"},
        {0.1f, "0.1"},
        {1.0e-5f, "1e-05"},
        {0.0001f, "0.0001"},
        {1234567.0f, "1.234567e+06"},
        {123456.0f, "123456.0"},
        {68739.086f, "68739.086"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cli::json_number(c.v), c.text);
        EXPECT_EQ(std::strtof(c.text, nullptr), c.v) << c.text;
    }
}

// ---- report ------------------------------------------------------------------------

std::string write_file(const std::string& name, const std::string& bytes) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

const std::string kSetUp =
    "\x1B@\r\n\x1B"
    "6\r\n";

std::string title_bytes() {
    const TitleLines& t = title_lines();
    return t.top + "\r\n" + t.line1 + "\r\n" + t.line2 + "\r\n" + t.bottom + "\r\n";
}

TEST(CommandLineReport, PrintsUtf8WithPageBreaksAsBlankLines) {
    // "ő" is 0x93 in the screen's code page, "│" 0xB3.
    const std::string row = std::string(" Fogt\x93 ") + std::string(70, ' ') + "\xB3";
    const std::string path =
        write_file("cli_report.txt", kSetUp + title_bytes() + row + "\r\n\f\r\n" + row + "\r\n");
    const Outcome r = run("report " + path);
    EXPECT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = lines_of(r.out);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].substr(0, 3), "┌");
    EXPECT_EQ(lines[1].substr(0, 3), "│");
    EXPECT_EQ(lines[4], " Fogtő " + std::string(70, ' ') + "│");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], lines[4]);
    EXPECT_EQ(r.out.find('\r'), std::string::npos);
    EXPECT_EQ(r.out.find('\x1B'), std::string::npos);
}

TEST(CommandLineReport, RefusesWhatIsNoReport) {
    const std::string row(78, 'x');
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", "", "nem a nyomtató beállításával kezdődik"},
        {"plain text", "Hello\nworld\n", "nem a nyomtató beállításával kezdődik"},
        {"no title box", kSetUp + row + "\r\n", "a(z) 3. sor nem a fejléc 80 karakteres sora"},
        {"LF line ends", kSetUp + title_bytes() + row + "\n",
         "a(z) 7. sor nem 78 karakteres képernyősor"},
        {"a row cut short inside the set-up", kSetUp.substr(0, 4),
         "nem a nyomtató beállításával kezdődik"},
        {"a line feed inside a row", kSetUp + title_bytes() + row.substr(0, 40) + "\n",
         "a(z) 7. sor nem 78 karakteres képernyősor"},
        {"form feed with text", kSetUp + title_bytes() + "\fx\r\n", "a(z) 7. sor hibás lapdobás"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = write_file("cli_not_a_report.txt", c.bytes);
        const Outcome r = run("report " + path);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "teklor: " + path + ": nem teklor jelentésfájl (" + c.reason + ")\n");
    }
    const Outcome dir = run("report " + ::testing::TempDir());
    EXPECT_EQ(dir.status, 2);
    EXPECT_EQ(dir.err, "teklor: " + ::testing::TempDir() + ": könyvtár, nem jelentésfájl\n");
}

// Memory exhausted in the middle of a run (here the address space limited
// to what the test's process holds already, its heap's free memory given
// back, so that the next mapping fails): one line with the system's reason
// and exit status 2, never a crash or a success, and the next run, with the
// memory back, is whole.
constexpr std::size_t kLargeInputs = 4000 * 1000;

TEST(CommandLineMemory, ExhaustionIsReportedWithStatus2) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory needs the address space";
#endif
    const auto mapped = [] {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
        }
        return 0ull;
    };
    ASSERT_GT(mapped(), 0u);
    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &old), 0);
    // An input file near the largest taken: reading it needs a block of
    // its size, more than the heap holds free.
    const std::string inputs =
        write_file("cli_large_inputs.txt", "# " + std::string(kLargeInputs, 'x') + "\nP1=3\n");
    const std::vector<std::string> args = {"check", "@" + inputs, "--json"};
    std::ostringstream out, err;
    int status = -1;
    {
        // The free memory of the heap given back first, so that the run
        // needs new mappings early.
        malloc_trim(0);
        struct rlimit tight = old;
        tight.rlim_cur = mapped();
        ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
        status = cli::run_command_line(args, {out, err, false});
        setrlimit(RLIMIT_AS, &old);
    }
    EXPECT_EQ(status, 2);
    EXPECT_EQ(err.str(), "teklor: hiba: " + std::string(std::strerror(ENOMEM)) + "\n");
    std::ostringstream again_out, again_err;
    // A verdict on the drive (it passes or fails), no refusal.
    EXPECT_LE(cli::run_command_line(args, {again_out, again_err, false}), 1) << again_err.str();
    EXPECT_EQ(again_err.str(), "");
}

// A report file cut short (a copy that stopped early) gives its complete
// lines, then names the damaged end, exit status 2; wherever the cut falls
// in its last line, row, line end or page break.
TEST(CommandLineReport, AFileCutShortGivesItsWholeLinesAndNamesTheEnd) {
    const std::string row(78, 'x');
    const std::string whole = kSetUp + title_bytes() + row + "\r\n" + row + "\r\n\f\r\n";
    const Outcome all = run("report " + write_file("cli_whole.txt", whole));
    ASSERT_EQ(all.status, 0) << all.err;
    const std::vector<std::string> lines = lines_of(all.out);
    ASSERT_EQ(lines.size(), 7u);
    struct Case {
        size_t cut;   // bytes lost from the end
        size_t kept;  // lines given
        const char* fault;
    };
    const Case cases[] = {
        {1, 6, "a(z) 9. sor hibás lapdobás"},
        {2, 6, "a(z) 9. sor hibás lapdobás"},
        {4, 5, "a(z) 8. sor nem 78 karakteres képernyősor"},
        {5, 5, "a(z) 8. sor nem 78 karakteres képernyősor"},
        {40, 5, "a(z) 8. sor nem 78 karakteres képernyősor"},
        {3 + 80 + 2, 4, "a(z) 7. sor nem 78 karakteres képernyősor"},
        {3 + 2 * 80 + 82 + 70, 2, "a(z) 5. sor nem a fejléc 80 karakteres sora"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        const std::string path = write_file("cli_cut.txt", whole.substr(0, whole.size() - c.cut));
        const Outcome r = run("report " + path);
        EXPECT_EQ(r.status, 2);
        const std::vector<std::string> given = lines_of(r.out);
        EXPECT_EQ(given, std::vector<std::string>(lines.begin(), lines.begin() + c.kept));
        EXPECT_EQ(r.err, "teklor: " + path + ": a jelentésfájl vége sérült (" + c.fault +
                             "); az előtte álló " + std::to_string(c.kept) + " sor ép, kiírva\n");
    }
}

// Every byte of a row comes out as the screen shows it, NUL (a blank there)
// included: no control character reaches the output raw.
TEST(CommandLineReport, ControlBytesComeOutAsTheScreenShowsThem) {
    const std::string row = std::string("a\0b\x01\x1b\x7f", 6) + std::string(72, ' ');
    const Outcome r =
        run("report " + write_file("cli_report_nul.txt", kSetUp + title_bytes() + row + "\r\n"));
    EXPECT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = lines_of(r.out);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4], "a b☺←⌂");  // the blanks that fill the row dropped
}

// A line that runs on is stopped at the row's width and said to be too
// long; a pipe is refused at once, not waited on for a writer.
TEST(CommandLineReport, StopsALineThatRunsOnAndRefusesAPipe) {
    const std::string path =
        write_file("cli_report_long.txt", kSetUp + title_bytes() + std::string(100000, 'x'));
    const Outcome r = run("report " + path);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "teklor: " + path +
                         ": nem teklor jelentésfájl (a(z) 7. sor hosszabb 78 karakternél)\n");

    const std::string fifo = ::testing::TempDir() + "cli_report_fifo";
    std::remove(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const Outcome p = run("report " + fifo);
    EXPECT_EQ(p.status, 2);
    EXPECT_EQ(p.err, "teklor: " + fifo + ": nem közönséges fájl, nem jelentésfájl\n");
    std::remove(fifo.c_str());
}

// Without a file name the report of the current directory is read.
TEST(CommandLineReport, DefaultsToTheReportOfTheCurrentDirectory) {
    const auto before = std::filesystem::current_path();
    const auto dir = std::filesystem::path(::testing::TempDir()) / "cli_report_cwd";
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    std::ofstream("teklor.txt", std::ios::binary) << kSetUp + title_bytes();
    const Outcome r = run("report");
    std::filesystem::current_path(before);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lines_of(r.out).size(), 4u);
}

}  // namespace
}  // namespace teklor

namespace teklor {
namespace {

// The efficiency relation: classical unless asked for, by the option or by
// a drive line's words, named in the JSON and the text; an unknown name is
// refused.
TEST(CommandLineEfficiency, OptionLinesAndRefusal) {
    const cli::Json classical = parse(run("check --json").out);
    const cli::Json earlier = parse(run("check --efficiency earlier --json").out);
    EXPECT_EQ(classical["efficiency"], "classical");
    EXPECT_EQ(earlier["efficiency"], "earlier");
    EXPECT_EQ(classical["results"]["eta_z"].get<float>(), 0.80124485f);
    EXPECT_EQ(earlier["results"]["eta_z"].get<float>(), 0.81192887f);
    EXPECT_EQ(parse(run("check --efficiency=classical --json").out), classical);

    const Outcome lines = run_line("check - --json", "--efficiency earlier P1=3");
    EXPECT_EQ(parse(lines.out)["efficiency"], "earlier") << lines.err;
    const Outcome line_eq = run_line("check - --json", "--efficiency=earlier");
    EXPECT_EQ(parse(line_eq.out)["results"], earlier["results"]) << line_eq.err;

    EXPECT_TRUE(run("check").out.find(" A fogak hatásfoka: classical") != std::string::npos);
    const Outcome bad = run("check --efficiency newer");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err,
              "teklor: --efficiency newer: nincs ilyen összefüggés; lehet: classical|earlier "
              "(lásd: teklor check --help)\n");
}

TEST(CommandLineEfficiency, InteractiveStart) {
    EXPECT_FALSE(cli::interactive_start({"check", "--efficiency", "earlier"}));
    const auto start = cli::interactive_start({"--efficiency", "earlier"});
    ASSERT_TRUE(start);
    EXPECT_EQ(start->efficiency, Efficiency::Earlier);
    EXPECT_EQ(cli::interactive_start({"--efficiency=classical"})->efficiency,
              Efficiency::Classical);
    EXPECT_NE(cli::interactive_start({"--efficiency", "x"})->error, "");
}

}  // namespace
}  // namespace teklor

namespace teklor {
namespace {

// A chosen solution is rated from the oil-bath state its row was rated
// from, so its factors are those of its row to the last bit, also where the
// balance stops within its tolerance at another temperature from another
// start (a drive that turns nearly all its input into idle loss, whose
// output power then moves by per cents).
TEST(CommandLineJson, ChosenSolutionsEqualTheirRows) {
    for (const char* sizing :
         {"P1=0.7 n1=4 i_nom=76.59 life_h=410 theta_max=26 theta_amb=11 layout=2 cooling=2 "
          "worm_mat=2 wheel_mat=1 flank_form=1 z2_max=78 z2_min=34 z1_max=1 z1_min=1 q_min=16.8 "
          "a_min=56 --efficiency earlier",
          "P1=0.11 n1=47.99 a_min=63 i_nom=44.11 life_h=18107 theta_max=75 theta_amb=19 layout=2 "
          "cooling=1 worm_mat=3 wheel_mat=3 flank_form=1 z1_max=1 z1_min=1 --efficiency earlier",
          "P1=0.11 n1=47.99 a_min=63 i_nom=44.11 life_h=18107 theta_max=75 theta_amb=19 layout=2 "
          "cooling=1 worm_mat=3 wheel_mat=3 flank_form=1 z1_max=1 z1_min=1",
          ""}) {
        const cli::Json j = parse(run(std::string("size --json --choose all ") + sizing).out);
        ASSERT_GT(j["solutions"].size(), 0u) << sizing;
        ASSERT_EQ(j["solutions"].size(), j["chosen"].size()) << sizing;
        for (size_t k = 0; k < j["solutions"].size(); ++k) {
            const cli::Json& row = j["solutions"][k];
            const cli::Json& chosen = j["chosen"][k];
            for (const char* f : {"S_T", "S_f", "S_b", "S_d"}) {
                EXPECT_EQ(chosen["safety_factors"][f].get<float>(), row[f].get<float>())
                    << sizing << ", solution " << k + 1 << ", " << f;
            }
            EXPECT_EQ(chosen["results"]["eta"].get<float>(), row["eta"].get<float>());
        }
    }
}

}  // namespace
}  // namespace teklor

namespace teklor {
namespace {

// The record's safety table gives the limit the sizing applied: a --min
// above a rating's own limit stands beside its factor.
TEST(CommandLineRecord, SafetyTableGivesTheMinimumsApplied) {
    const Outcome r = run("size --min S_f=1.02 --choose 1 --html -");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Felületi teherbírás</td><td class=\"num\">1.038</td><td "
                         "class=\"num\">≥ 1.02</td>"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Melegedés</td><td class=\"num\">1.256</td><td class=\"num\">≥ 1</td>"),
              std::string::npos);
}

}  // namespace
}  // namespace teklor
