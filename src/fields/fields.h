// Field editing: the line editor, the numeric and the choice field, the hint
// line and the standard-value panel.
//
// Text conventions: prompts, hint texts and panel titles are given as UTF-8
// source text and converted to code-page bytes inside, before anything is
// measured or printed (an unmappable character throws UnmappableText).  The
// text that edit_line edits is code-page bytes; in practice it only ever holds
// a sign position, digits, "." and "E".
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "console/console.h"

namespace teklor {

// Edit modes of the line editor: a whole number, or a real number that may
// take one "." and one "E".
enum class EditMode : int16_t { Integer = 1, Real = 10 };

// Append-only editing of text at (row, column): shows the text with the
// cursor mark "_ ", appends accepted characters (digits, and in real mode one
// "." and one "E"), removes the last one on Backspace or Del, toggles the sign
// position on "-" (or starts a negative exponent right after "E"), drops a
// leading zero when the next character is typed, and ignores everything but
// removal once the text is width characters long.  Any other special key
// (Enter, Esc, cursor keys, F keys...) ends the edit and is returned.  A
// paste is typed whole or, when the field cannot take all of it, refused
// with a beep (field_text::type_paste).
// text is returned as edited, whatever key ended the edit.
Key edit_line(Console& con, int16_t row, int16_t column, EditMode mode, std::string& text,
              int16_t width);

// A real number: prints the prompt at (row, column) once and moves column past
// it, then edits value until it is accepted.  The typed text is read as a
// mantissa in normal form and a power of ten; the mantissa is cut to the room
// the field width leaves beside the exponent, rounding up when the first
// dropped digit is 6 to 9.  value takes the result before the range test, so
// a value outside [min, max] is the start text of the next edit.  Refused
// with a beep and edited again: an exponent above 36 and a value beyond the
// single-precision range (both leaving value unchanged), and a value outside
// [min, max].  Esc skips the exponent limit and the range test.  Returns the
// key that ended the accepted edit.
Key edit_number(Console& con, int16_t row, int16_t& column, std::string_view prompt_utf8,
                float& value, float min, float max, int16_t width);

// A whole-number choice: prints the prompt once and moves column past it,
// then edits value in integer mode until the number lies in [min, max]; a
// refused number beeps and the edit starts again from the old value.  Esc
// skips the range test, but a number beyond the 16-bit range is refused
// either way.  value is written only when a number is accepted.  Returns the
// key that ended the accepted edit.
Key edit_choice(Console& con, int16_t row, int16_t& column, std::string_view prompt_utf8,
                int16_t& value, int16_t min, int16_t max, int16_t width);

// The hint line over the bottom frame edge (row 24) and row 25: show puts
// text centred in the 78 columns between the side lines, keeping row 24 as
// it was; hide blanks row 25 and writes the kept row 24 back.
class HintLine {
  public:
    explicit HintLine(std::string_view text_utf8) : text_(text_utf8) {}
    void show(Console& con);
    void hide(Console& con);

  private:
    std::string text_;
    std::string saved_;
};

// The standard-value panel at the bottom of the screen, from a 1-based table:
// table[1] to table[N] are shown, N = table.size() - 1 (element 0 is unused,
// as in the reference series).  show keeps the rows the panel covers above
// row 25 and draws the title and the values, nine cells of eight characters
// to a line; hide blanks the panel's rows below its top edge and writes the
// kept rows back.
class ValuePanel {
  public:
    ValuePanel(std::string_view title_utf8, std::span<const float> table);
    void show(Console& con);
    void hide(Console& con);

  private:
    std::string title_;
    std::span<const float> table_;
    int top_;
    std::string saved_;
};

}  // namespace teklor
