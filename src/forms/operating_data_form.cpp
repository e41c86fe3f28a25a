/*
 * Draws the frame, edits the operating inputs in catalogue order and then derives the cooling
 * factor from them.
 */
#include "forms/forms.h"
#include "forms/input_editing.h"
#include "forms/inputs.h"
#include "forms/ranges.h"
#include "frame/frame.h"

namespace teklor {

Page operating_data_form(Design& d, Console& con) {
    draw_title(con);
    draw_work_frame(con);
    const std::span<const InputField> fields = inputs_of(Form::OperatingData);
    for (const InputField& f : fields) edit_input(con, d, f);
    // Has to follow the edits: choice 1 gives 0.14, otherwise 0.8.
    d.k_cool = cooling_factor(d.cooling);
    return Page{fields.back().on_form.row};
}

}  // namespace teklor
