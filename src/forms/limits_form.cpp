#include <cstdint>
#include <optional>

#include "console/codepage.h"
#include "console/number_form.h"
#include "forms/forms.h"
#include "forms/input_editing.h"
#include "forms/inputs.h"
#include "forms/ranges.h"
#include "frame/frame.h"
#include "search/preparation.h"

namespace teklor {

namespace {

constexpr int16_t kStdColumn = 40;  // the standard value beside its field

}  // namespace

std::optional<Page> sizing_limits_form(Design& d, Console& con) {
    d.z1_max = limit_start::kZ1Max;
    draw_title(con);
    draw_work_frame(con);

    // Wheel teeth, then the worm threads whose ratio the wheel limits can
    // still meet, the least diameter quotient and the least centre distance.
    for (const InputField& f : inputs_of(Form::SizingLimits)) {
        if (f.number != &Design::q_min) {
            edit_input(con, d, f);
            continue;
        }
        // The quotient raised to the standard series, beside its field.
        edit_input(con, d, f, [&] {
            d.q = d.q_min;
            snap_std_q(d);
            con.print_at(f.on_form.row, kStdColumn,
                         std::string(tx(Text::form_limits_std_q)) + format_number(d.q, "##.##"));
        });
    }

    if (!prepare_search(d)) return std::nullopt;
    con.print_at(inputs_of(Form::SizingLimits).back().on_form.row, kStdColumn,
                 std::string(tx(Text::form_limits_std_a)) + format_number(d.a, "#####"));
    return Page{16};
}

}  // namespace teklor
