/*
 * Takes one catalogue field through its edit on the console and leaves the result in the design
 * record. edit_input works out range and hint from the record before the edit, puts hint and panel
 * up around it, and leaves the edit to edit_value, which picks the editor by which member pointer
 * is set and by the real flag.
 */
#include "forms/input_editing.h"

#include <optional>

#include "console/codepage.h"
#include "fields/fields.h"
#include "forms/ranges.h"

namespace teklor {

namespace {

// The edit itself, by the kind of the field.
void edit_value(Console& con, Design& d, const InputField& f, Range r) {
    const OnForm& on = f.on_form;
    int16_t column = kPromptColumn;
    const auto lo = static_cast<int16_t>(r.min), hi = static_cast<int16_t>(r.max);
    if (f.choice != nullptr) {
        edit_choice(con, on.row, column, tx_utf8(on.prompt), d.*f.choice, lo, hi, f.width);
    } else if (!f.real) {
        // A count held in a float: it opens with its whole value, or its
        // start value while that is 0.
        int16_t value = whole_count(d.*f.number);
        // The edit runs on a 16-bit copy because the field is a float; whole_count floors, so a
        // stored 29.7 would open as 29.
        if (value == 0) value = static_cast<int16_t>(on.start);
        edit_choice(con, on.row, column, tx_utf8(on.prompt), value, lo, hi, f.width);
        d.*f.number = value;
    } else {
        float& value = d.*f.number;
        // value refers to the record itself, so a start value is already stored there before the
        // edit begins.
        if (value == 0) value = on.start;
        edit_number(con, on.row, column, tx_utf8(on.prompt), value, r.min, r.max, f.width);
    }
}

}  // namespace

void edit_input(Console& con, Design& d, const InputField& f,
                const std::function<void()>& before_hide) {
    const OnForm& on = f.on_form;
    if (on.label) con.print_at(static_cast<int16_t>(on.row - 1), kPromptColumn, tx(*on.label));
    const Range r = f.range(d);
    std::optional<HintLine> hint;
    if (const std::string text = f.hint(d); !text.empty()) hint.emplace(text);
    std::optional<ValuePanel> panel;
    if (on.panel_title) panel.emplace(tx_utf8(*on.panel_title), on.panel_values());
    if (hint) hint->show(con);
    if (panel) panel->show(con);
    edit_value(con, d, f, r);
    if (before_hide) before_hide();
    if (panel) panel->hide(con);
    if (hint) hint->hide(con);
}

}  // namespace teklor
