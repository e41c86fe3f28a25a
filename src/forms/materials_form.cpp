#include <cstddef>
#include <span>
#include <string>

#include "console/codepage.h"
#include "console/texts.h"
#include "fields/fields.h"
#include "forms/forms.h"
#include "forms/input_editing.h"
#include "forms/inputs.h"
#include "forms/ranges.h"
#include "frame/frame.h"
#include "frame/names.h"

namespace teklor {

namespace {

constexpr int16_t kColumn = kPromptColumn;
constexpr int16_t kWidth = field_width::kField;
// Lines the option names up under the captions, from column 25.
constexpr const char* kIndent = "                      ";

// Three lines listing the names of one reference group after the field's
// caption; the third line, the field's row, is the prompt of the choice.
void name_choice(Console& con, Design& d, const InputField& f, size_t group) {
    const int j = static_cast<int>(group);
    const std::string indent = kIndent;
    auto row = static_cast<int16_t>(f.on_form.row - 2);
    con.print_at(row, kColumn,
                 std::string(tx(f.on_form.prompt)) + std::string(choice_name(1, j)) + " /1/");
    ++row;
    con.print_at(row, kColumn, indent + std::string(choice_name(2, j)) + " /2/");
    ++row;
    int16_t column = kColumn;
    const Range r = f.range(d);
    edit_choice(con, row, column, indent + cp_to_utf8(choice_name(3, j)) + " /3/ :", d.*f.choice,
                static_cast<int16_t>(r.min), static_cast<int16_t>(r.max), kWidth);
}

}  // namespace

Page materials_form(Design& d, Console& con) {
    draw_title(con);
    draw_work_frame(con);
    // Worm material, wheel material and flank form, each from its group of
    // the reference tables.
    const std::span<const InputField> fields = inputs_of(Form::Materials);
    for (size_t group = 0; group < fields.size(); ++group)
        name_choice(con, d, fields[group], group);

    // The task, which the command line takes as its command.
    auto row = static_cast<int16_t>(fields.back().on_form.row + 2);
    con.print_at(row, kColumn, tx(Text::form_materials_task_1));
    ++row;
    int16_t column = kColumn;
    edit_choice(con, row, column, tx_utf8(Text::form_materials_task_2), d.task,
                input_range::kTask.min, input_range::kTask.max, kWidth);
    return Page{row};
}

}  // namespace teklor
