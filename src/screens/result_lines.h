// Line printing shared by the result screens: texts are UTF-8 in the source
// and go to the screen in its code page; values are formatted numbers.
#pragma once

#include <string_view>

#include "console/console.h"
#include "model/design.h"
#include "model/result_fields.h"

namespace teklor::result_lines {

// Title box and empty work-area frame.
void begin_screen(Console& con);

// Text at the cursor, without a line end.
void text(Console& con, std::string_view utf8);

// Text at a row and column, without a line end.
void text_at(Console& con, int row, int col, std::string_view utf8);

// Text at the cursor that ends the line.
void text_end(Console& con, std::string_view utf8);

// A title or other text that ends its line.
void text_line(Console& con, int row, int col, std::string_view utf8);

// A formatted value at the cursor, without a line end.
void value(Console& con, double v, std::string_view format);

// A formatted value at the cursor that ends the line.
void value_end(Console& con, double v, std::string_view format);

// A label followed directly by its value, which ends the line; a value too
// wide for the work area narrows the line's blanks (WorkLine).
void labelled(Console& con, int row, int col, std::string_view label, double v,
              std::string_view format);

// The result field of that name; a name the catalogue lacks is a fault of
// the program and throws.
const ResultField& result_field(std::string_view name);

// A result field's screen label, from the text catalogue.
std::string_view screen_label(const ResultField& f);

// A result field's row: its screen label followed directly by its value in
// its number form.
void labelled(Console& con, int row, int col, const Design& d, std::string_view name);

}  // namespace teklor::result_lines
