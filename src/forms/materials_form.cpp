#include <string>

#include "console/codepage.h"
#include "fields/fields.h"
#include "forms/forms.h"
#include "forms/ranges.h"
#include "frame/frame.h"
#include "model/reference.h"

namespace teklor {

namespace {

constexpr int16_t kColumn = 3;
constexpr int16_t kWidth = field_width::kField;
// Lines the option names up under the captions, from column 25.
constexpr const char* kIndent = "                      ";

// Three lines listing the names of one reference group; the third line is
// the prompt of the choice.
void name_choice(Console& con, int16_t& row, const char* caption, int group, int16_t& value) {
    const ReferenceData& ref = reference_data();
    con.print_at(row, kColumn, cp(caption + ref.mat_name[1][group] + " /1/"));
    ++row;
    con.print_at(row, kColumn, cp(kIndent + ref.mat_name[2][group] + " /2/"));
    ++row;
    int16_t column = kColumn;
    edit_choice(con, row, column, kIndent + ref.mat_name[3][group] + " /3/ :", value,
                input_range::kTableEntry.min, input_range::kTableEntry.max, kWidth);
    row = static_cast<int16_t>(row + 2);
}

}  // namespace

Page materials_form(Design& d, Console& con) {
    draw_title(con);
    draw_work_frame(con);
    int16_t row = 5;

    name_choice(con, row, "Csiga anyaga:         ", 0, d.worm_mat);
    name_choice(con, row, "Csigakerék anyaga:    ", 1, d.wheel_mat);
    name_choice(con, row, "Fogazat típusa:       ", 2, d.flank_form);

    con.print_at(row, kColumn, cp("Az elvégzendő feladat:  Ellenőrzés  /1/"));
    ++row;
    int16_t column = kColumn;
    edit_choice(con, row, column, "                        Méretezés   /2/ :", d.task,
                input_range::kTask.min, input_range::kTask.max, kWidth);
    return Page{row};
}

}  // namespace teklor
