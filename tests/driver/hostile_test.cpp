// Hostile texts in every field of the forms, each ended by Enter and by
// Esc, then the check or the sizing run on with what the field accepted.
// Each run ends refused (at the field, by the check's input test, by the
// ratio test, by the heat balance, or with an empty solution list) or
// rated, and never with a non-finite value in the design record, a control
// byte, "nan" or "inf" on the screen, or a broken frame.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "console/codepage.h"
#include "driver/flow.h"
#include "model/reference.h"
#include "screens/screens.h"
#include "support/drives.h"
#include "support/script.h"
#include "support/scripted_console.h"

namespace teklor {
namespace {

using test::Keys;
using enum Stage;

// The first result screen, and the last, which a rated drive reaches.
const State kFirstResult{Result, 0};
const State kLastResult{Result, std::size(kResultScreens) - 1};

// Texts every field gets: digit strings longer than any field, magnitudes
// at and beyond single precision, malformed numbers, numbers beyond 16 bits.
const char* const kHostile[] = {"99999999999999999999",
                                "1E38",
                                "1E39",
                                "-1E-45",
                                "1E-45",
                                "..",
                                "E",
                                "-",
                                "1E",
                                ".E5",
                                "-.",
                                "1E-400",
                                "99999",
                                "-99999",
                                "0",
                                "-0"};

enum Form { Operating, Materials_, Gear, Limits };

// A field: its form, its place in the form's order, and its range limits and
// the values just past them as typed.
struct Field {
    const char* name;
    Form form;
    int slot;
    const char* limits[4];
};

const Field kFields[] = {
    {"P1", Operating, 0, {".1", "500", ".09", "500.1"}},
    {"n1", Operating, 1, {".1", "200", ".09", "200.1"}},
    {"i_nom", Operating, 2, {"7", "100", "6.9", "100.1"}},
    {"life_h", Operating, 3, {"100", "500000", "99", "500001"}},
    {"theta_max", Operating, 4, {"20", "95", "19.9", "95.1"}},
    {"theta_amb", Operating, 5, {"-20", "90", "-20.1", "90.1"}},
    {"layout", Operating, 6, {"1", "2", "0", "3"}},
    {"cooling", Operating, 7, {"1", "2", "0", "3"}},
    {"worm_mat", Materials_, 0, {"1", "3", "0", "4"}},
    {"wheel_mat", Materials_, 1, {"1", "3", "0", "4"}},
    {"flank_form", Materials_, 2, {"1", "3", "0", "4"}},
    {"task", Materials_, 3, {"1", "2", "0", "3"}},
    {"a", Gear, 0, {"40", "500", "39.9", "501"}},
    {"z1", Gear, 1, {"1", "10", ".9", "11"}},
    {"z2", Gear, 2, {"29", "200", "28", "201"}},
    {"q", Gear, 3, {"6.3", "25", "6.2", "25.1"}},
    {"m", Gear, 4, {"1", "25", ".9", "25.1"}},
    {"z2_max", Limits, 0, {"70", "100", "69", "101"}},
    {"z2_min", Limits, 1, {"29", "40", "28", "41"}},
    {"z1_max", Limits, 2, {"2", "4", "1", "5"}},
    {"z1_min", Limits, 3, {"1", "4", "0", "5"}},
    {"q_min", Limits, 4, {"6.3", "25", "6.2", "25.1"}},
    {"a_min", Limits, 5, {"0", "500", "-1", "501"}},
};

struct FieldRun {
    const Field* field;
    bool check;  // the check task, else the sizing task
};

std::string name_of(const FieldRun& r) {
    return std::string(r.field->name) + (r.check ? "_check" : "_sizing");
}

void PrintTo(const FieldRun& r, std::ostream* os) {
    *os << name_of(r);
}

std::vector<FieldRun> runs() {
    std::vector<FieldRun> r;
    for (const Field& f : kFields) {
        if (f.form != Limits) r.push_back({&f, true});
        if (f.form != Gear) r.push_back({&f, false});
    }
    return r;
}

// The keys from the start through the forms (the task set beforehand) to
// the end of the task, every field confirmed as it stands but the one that
// gets the text; with whole = false only the keys up to the text's ending.
Keys script(const FieldRun& run, const std::string& text, Key ending, bool whole) {
    Keys k;
    bool typed = false;
    const auto field = [&](Form form, int slot) {
        if (typed && !whole) return;
        if (form == run.field->form && slot == run.field->slot) {
            test::append(k, test::seq(test::clear(), text, ending));
            typed = true;
        } else {
            test::append(k, keys::kEnter);
        }
    };
    for (int i = 0; i < 8; ++i) field(Operating, i);
    field(Operating, -1);  // the key bar
    for (int i = 0; i < 4; ++i) field(Materials_, i);
    field(Materials_, -1);
    for (int i = 0; i < (run.check ? 5 : 6); ++i) field(run.check ? Gear : Limits, i);
    field(Gear, -1);
    if (!whole) return k;
    if (!run.check) test::append(k, test::seq("1", keys::kEnter));  // the first solution, if any
    test::append(k, test::enters(8));  // the summary and the result screens
    return k;
}

bool contains(const std::vector<State>& trace, State s) {
    return std::find(trace.begin(), trace.end(), s) != trace.end();
}

// The state entered after the first entry of s; Start when there is none.
State after(const std::vector<State>& trace, State s) {
    const auto it = std::find(trace.begin(), trace.end(), s);
    return it == trace.end() || it + 1 == trace.end() ? Start : *(it + 1);
}

// How a run that got past the field ended; empty when it ended in none of
// the defined ways.
std::string outcome(const std::vector<State>& trace, const ScriptedConsole& con) {
    if (contains(trace, kLastResult)) return "rated";
    // A later field whose range the accepted value sets (the ambient
    // temperature under a lower maximum) refuses its value.
    const State last = trace.back();
    if (con.beeps() > 0 &&
        (last == OperatingData || last == Materials || last == GearData || last == Sizing)) {
        return "refused later";
    }
    if (contains(trace, RatioTest)) {
        if (after(trace, RatioTest) != CheckSummary) return "refused by the check";
        if (after(trace, CheckSummary) == OperatingData) return "no heat balance";
    }
    if (contains(trace, SolutionList) && after(trace, SolutionList) != kFirstResult) {
        return "no solution";
    }
    // Limits that allow no search end the sizing at once.
    if (contains(trace, Sizing) && !contains(trace, Search)) return "no search";
    return "";
}

// Nothing undefined left behind: every result and every solution finite, no
// control byte, "nan" or "inf" on the screen, the frame's sides whole at a key bar.
void expect_sound(const Design& d, const ScriptedConsole& con, const std::string& what) {
    test::expect_results_finite(d, what);
    for (size_t k = 1; k <= 100 && k <= d.sol_count; ++k) {
        for (float v :
             {d.sol_x[k], d.sol_dev[k], d.sol_eta[k], d.sol_S_T[k], d.sol_S_b[k], d.sol_S_f[k]}) {
            EXPECT_TRUE(std::isfinite(v)) << what << ": solution " << k;
        }
    }
    for (int r = 1; r <= 25; ++r) {
        std::string bytes = con.row_bytes(r);
        for (char& c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            EXPECT_FALSE(b < 0x20 || b == 0x7F) << what << ": row " << r;
            c = static_cast<char>(std::tolower(b));
        }
        EXPECT_EQ(bytes.find("nan"), std::string::npos) << what << ": row " << r;
        EXPECT_EQ(bytes.find("inf"), std::string::npos) << what << ": row " << r;
    }
    // At a key bar (a panel may stand over the frame while a field is open).
    static const std::string bar_top =
        cp("├──────────────┬───────────────┬─────────────┬───────────────────┬─────────────┤");
    if (con.row_bytes(24) != bar_top) return;
    for (int r = 5; r <= 23; ++r) {
        EXPECT_EQ(con.cell(r, 1).ch, 0xB3) << what << ": row " << r;
        // The rule under the solution list's column head joins the side.
        const uint8_t right = con.cell(r, 80).ch;
        EXPECT_TRUE(right == 0xB3 || (r == 8 && right == 0xB5)) << what << ": row " << r;
    }
}

class HostileText : public ::testing::TestWithParam<FieldRun> {};

TEST_P(HostileText, IsRefusedOrRatedNeverUndefined) {
    const FieldRun& run = GetParam();
    std::vector<std::string> texts(std::begin(kHostile), std::end(kHostile));
    texts.insert(texts.end(), std::begin(run.field->limits), std::end(run.field->limits));
    const std::string report =
        ::testing::TempDir() + "/teklor-hostile-" + std::to_string(getpid()) + ".txt";
    reference_data();
    for (const std::string& text : texts) {
        for (const Key ending : {keys::kEnter, keys::kEsc}) {
            const std::string what = std::string(run.field->name) + " = \"" + text + "\" + " +
                                     (ending == keys::kEsc ? "Esc" : "Enter") +
                                     (run.check ? ", check" : ", sizing");
            // Up to the field's end first: a field that refuses the text
            // beeps and opens again.
            bool refused = false;
            for (const bool whole : {false, true}) {
                if (refused) break;
                Design d;
                assign_defaults(d);
                d.task = run.check ? 1 : 2;
                Session session;
                session.report.path = report;
                ScriptedConsole con;
                test::feed(con, script(run, text, ending, whole));
                std::vector<State> trace;
                EXPECT_THROW(run_flow(d, session, con, &trace), ScriptEnd) << what;
                if (!whole) {
                    refused = con.beeps() > 0;
                } else {
                    EXPECT_NE(outcome(trace, con), "") << what << "\n" << con.screen();
                }
                expect_sound(d, con, what);
            }
        }
    }
    std::filesystem::remove(report);
}

INSTANTIATE_TEST_SUITE_P(Fields, HostileText, ::testing::ValuesIn(runs()),
                         [](const ::testing::TestParamInfo<FieldRun>& i) {
                             return name_of(i.param);
                         });

}  // namespace
}  // namespace teklor
