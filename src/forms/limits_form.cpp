#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "console/codepage.h"
#include "console/number_form.h"
#include "forms/forms.h"
#include "forms/input_editing.h"
#include "forms/inputs.h"
#include "forms/ranges.h"
#include "frame/frame.h"
#include "frame/work_line.h"
#include "search/preparation.h"

namespace teklor {

namespace {

constexpr int16_t kStdColumn = 40;  // the standard value beside its field

// The standard value beside a field's value: from kStdColumn, or one blank
// after the value where a value let through with Esc reaches that far, the
// line fitted to the frame (its blanks narrowed first) so that the value
// stays whole.
void show_beside(Console& con, const InputField& f, const std::string& text) {
    const std::string row = con.row_bytes(f.on_form.row);
    size_t end = static_cast<size_t>(kPromptColumn - 1) + tx(f.on_form.prompt).size();
    while (end < row.size() && row[end] == ' ') ++end;
    const size_t longest = end + static_cast<size_t>(f.width) + 1;
    while (end < row.size() && end < longest && row[end] != ' ') ++end;
    // The value's last byte is at index end - 1, so column end; one blank.
    const int from = std::max(int{kStdColumn}, static_cast<int>(end) + 2);
    WorkLine().text(text).show(con, f.on_form.row, from);
}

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
            show_beside(con, f,
                        std::string(tx(Text::form_limits_std_q)) + format_number(d.q, "##.##"));
        });
    }

    if (!prepare_search(d)) return std::nullopt;
    show_beside(con, inputs_of(Form::SizingLimits).back(),
                std::string(tx(Text::form_limits_std_a)) + format_number(d.a, "#####"));
    return Page{16};
}

}  // namespace teklor
