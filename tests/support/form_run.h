// Running a form on the scripted console: the keys of a script, then the
// beeps, whether the form returned, and the screen as it was left.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "frame/frame.h"
#include "model/design.h"
#include "support/script.h"
#include "support/scripted_console.h"

namespace teklor::test {

using Form = Page (*)(Design&, Console&);

struct FormRun {
    int beeps = 0;
    bool returned = false;  // false: the script ran out inside the form or its key bar
    Page page{0};           // what the form left for its key bar (last row 0: it did not end)
    Nav nav = Nav::None;    // the key bar's answer
};

// The form, then its key bar, as the screen flow runs them.
inline FormRun run_form(Form form, Design& d, ScriptedConsole& con, const Keys& keys) {
    feed(con, keys);
    FormRun run;
    ReportState report;
    try {
        run.page = form(d, con);
        run.nav = key_bar(con, report, run.page);
        run.returned = true;
    } catch (const ScriptEnd&) {
    }
    run.beeps = con.beeps();
    return run;
}

// The fields of a form: the Enter keys that take it through them as the
// record holds them, counted on a copy of the record.
template <class F>
int fields_of(F form, Design d) {
    constexpr int kMost = 100;
    ScriptedConsole con;
    feed(con, enters(kMost));
    form(d, con);
    return kMost - static_cast<int>(con.keys_left());
}

// Confirms the first `fields` fields unchanged, then empties the next one,
// types the text and confirms it.
inline Keys at(int fields, std::string_view utf8) {
    return seq(enters(fields), retype(utf8));
}

// The text of a framed row between its side lines, trailing blanks dropped;
// "?" around the row when a side line is missing.
inline std::string inner(const ScriptedConsole& con, int row) {
    const std::string side = "│";
    std::string line = con.line(row);
    if (line.size() < 2 * side.size() || line.compare(0, side.size(), side) != 0 ||
        line.compare(line.size() - side.size(), side.size(), side) != 0) {
        return "?" + line + "?";
    }
    line = line.substr(side.size(), line.size() - 2 * side.size());
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// Rows first to last as by `inner`, joined by line feeds.
inline std::string work_rows(const ScriptedConsole& con, int first, int last) {
    std::string s;
    for (int r = first; r <= last; ++r) s += inner(con, r) + (r < last ? "\n" : "");
    return s;
}

// A field being edited: the fields confirmed before it, its row, the column
// of its cursor mark, and the help under the work area (the panel's title
// row, or 25 for a hint) with its text.
struct FieldHelp {
    const char* name;
    int confirmed;
    int row;
    int mark;
    int help_row;
    const char* help;
};

inline void PrintTo(const FieldHelp& c, std::ostream* os) {
    *os << c.name;
}

// The field shows its cursor mark, the "=" of its prompt stands in column
// `equals`, and its help stands in its row under the joined frame line.
inline void expect_field_help(const ScriptedConsole& con, const FieldHelp& c, int equals) {
    EXPECT_EQ(con.cell(c.row, c.mark).ch, '_');
    EXPECT_EQ(con.cell(c.row, equals).ch, '=');
    const std::string help = inner(con, c.help_row);
    EXPECT_EQ(help.substr(help.find_first_not_of(' ')), c.help);
    expect_head(con.line(c.help_row - 1), "├──");
}

// A range case: the keys that reach and fill a field, whether the field
// refused the value (one beep), and the value the design record then holds.
struct LimitCase {
    const char* name;
    Keys keys;
    bool refused;
    float Design::*number = nullptr;    // the field, a number ...
    int16_t Design::*choice = nullptr;  // ... or a choice
    double stored = 0;
};

inline void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

inline LimitCase number_case(const char* name, Keys keys, bool refused, float Design::*field,
                             float stored) {
    return LimitCase{name, std::move(keys), refused, field, nullptr, stored};
}

inline LimitCase choice_case(const char* name, Keys keys, bool refused, int16_t Design::*field,
                             int16_t stored) {
    return LimitCase{name, std::move(keys), refused, nullptr, field, static_cast<double>(stored)};
}

// Runs the form on the defaults with the case's keys and checks the beep and
// the stored value.
inline void check_limit(Form form, const LimitCase& c) {
    Design d;
    assign_defaults(d);
    ScriptedConsole con;
    const FormRun run = run_form(form, d, con, c.keys);
    EXPECT_FALSE(run.returned);
    EXPECT_EQ(run.beeps, c.refused ? 1 : 0);
    if (c.number) {
        EXPECT_EQ(d.*c.number, static_cast<float>(c.stored));
    }
    if (c.choice) {
        EXPECT_EQ(d.*c.choice, static_cast<int16_t>(c.stored));
    }
}

}  // namespace teklor::test
