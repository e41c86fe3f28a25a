#include "console/text.h"
#include "fields/fields.h"

namespace teklor {

namespace {

constexpr char kBackspaceChar = 8;

// "-" toggles the sign position, except right after a trailing "E", where it
// starts a negative exponent.
void apply_sign(std::string& text) {
    if (!text.empty() && text.back() == 'E') {
        text += '-';
    } else {
        text[0] = text[0] == '-' ? ' ' : '-';
    }
}

// Whether the character is appended to the text in this mode.
bool accepts(const std::string& text, int16_t mode, char ch) {
    if (is_digit(ch)) return true;
    if (mode != kModeReal) return false;
    if (ch == '.' || ch == 'E') return text.find(ch) == std::string::npos;
    return false;
}

}  // namespace

Key edit_line(Console& con, int16_t row, int16_t column, int16_t mode, std::string& text,
              int16_t width) {
    std::string work = text;
    Key key;
    for (;;) {
        con.locate(row, column);
        con.print_line(work + "_ ");

        const Key k = con.read_field_key();
        const bool removal = k == keys::kDel || k == keys::kBackspace;
        if (k.ext == -1 && !removal) {
            key = k;
            break;
        }
        char ch = kBackspaceChar;
        if (!removal) {
            ch = static_cast<char>(k.code);
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        }

        if (static_cast<int>(work.size()) >= width && ch != kBackspaceChar) continue;
        if (work.empty()) work.push_back(' ');  // the sign position
        if (ch == kBackspaceChar) {
            work.pop_back();
            continue;
        }
        if (ch == '-') {
            apply_sign(work);
            continue;
        }
        if (!accepts(work, mode, ch)) continue;
        work += ch;
        // A zero in the first digit position lasts only until the next
        // character replaces it.
        if (work.size() > 1 && work[1] == '0') {
            work[1] = ch;
            work.resize(2);
        }
    }
    text = work;
    con.locate(row, column);
    con.print_line(work + "  ");
    return key;
}

}  // namespace teklor
