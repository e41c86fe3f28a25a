/*
 * Repeats edit, read and test until a number is accepted; each refusal returns to the top of the
 * loop, where the text is rebuilt from the still unchanged value.
 */
#include <cstdint>
#include <string>

#include "console/number_form.h"
#include "fields/fields.h"
#include "fields/reading.h"

namespace teklor {

Key edit_choice(Console& con, int16_t row, int16_t& column, std::string_view prompt_utf8,
                int16_t& value, int16_t min, int16_t max, int16_t width) {
    field_text::print_prompt(con, row, column, prompt_utf8);

    std::string text;
    const auto refuse = [&] { field_text::refuse(con, row, column, text.size()); };
    for (;;) {
        text = general_form(static_cast<float>(value));
        const Key key = edit_line(con, row, column, EditMode::Integer, text, width);
        int16_t n = 0;
        if (!field_text::read_count(text, n)) {
            refuse();
            continue;
        }
        // Esc still stores what was typed: an emptied field reads as 0 and sets value to 0 even
        // when min is 1.
        if (key != keys::kEsc && (n < min || n > max)) {
            refuse();
            continue;
        }
        value = n;
        con.print_at(row, column, general_form(static_cast<float>(value)));
        return key;
    }
}

}  // namespace teklor
