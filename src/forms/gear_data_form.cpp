/*
 * Draws the title and frame, edits the gear inputs one by one in catalogue order and returns the
 * last prompt's row as the page.
 */
#include <span>

#include "forms/forms.h"
#include "forms/input_editing.h"
#include "forms/inputs.h"
#include "frame/frame.h"

namespace teklor {

Page gear_data_form(Design& d, Console& con) {
    draw_title(con);
    draw_work_frame(con);
    const std::span<const InputField> fields = inputs_of(Form::GearData);
    for (const InputField& f : fields) edit_input(con, d, f);
    return Page{fields.back().on_form.row};
}

}  // namespace teklor
