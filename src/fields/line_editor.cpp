#include "console/text.h"
#include "fields/fields.h"
#include "fields/reading.h"

namespace teklor {

namespace {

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
bool accepts(const std::string& text, bool real_mode, char ch) {
    if (is_digit(ch)) return true;
    if (!real_mode) return false;
    if (ch == '.' || ch == 'E') return text.find(ch) == std::string::npos;
    return false;
}

}  // namespace

namespace field_text {

Typed type_char(std::string& text, bool real_mode, char ch, int16_t width) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if (static_cast<int>(text.size()) >= width) return Typed::Full;
    if (text.empty()) text.push_back(' ');  // the sign position
    if (ch == '-') {
        apply_sign(text);
        return Typed::Taken;
    }
    if (!accepts(text, real_mode, ch)) return Typed::Ignored;
    text += ch;
    // A zero in the first digit position lasts only until the next
    // character replaces it.
    if (text.size() > 2 && text[1] == '0') {
        text[1] = ch;
        text.resize(2);
    }
    return Typed::Taken;
}

bool type_paste(std::string& text, bool real_mode, std::string_view paste, int16_t width) {
    constexpr std::string_view kAround = " \t\r\n";
    const size_t first = paste.find_first_not_of(kAround);
    if (first == std::string_view::npos) return false;
    paste = paste.substr(first, paste.find_last_not_of(kAround) - first + 1);
    std::string work = text;
    for (size_t i = 0; i < paste.size(); ++i) {
        char ch = paste[i] == ',' ? '.' : paste[i];
        if (ch == '-' || ch == '+') {
            const bool leading = i == 0 && work.find_first_not_of(' ') == std::string::npos;
            const bool exponent = !work.empty() && work.back() == 'E';
            if (!leading && !exponent) return false;
            if (ch == '+') continue;
        }
        if (type_char(work, real_mode, ch, width) != Typed::Taken) return false;
    }
    text = work;
    return true;
}

}  // namespace field_text

Key edit_line(Console& con, int16_t row, int16_t column, EditMode mode, std::string& text,
              int16_t width) {
    std::string work = text;
    Key key;
    for (;;) {
        con.locate(row, column);
        con.print_line(work + "_ ");

        const FieldInput in = con.read_field_input();
        if (in.pasted) {
            if (!field_text::type_paste(work, mode == EditMode::Real, in.text, width)) con.beep();
            continue;
        }
        const Key k = in.key;
        // The backspace character arriving as an ordinary key removes too.
        const bool removal =
            k == keys::kDel || k == keys::kBackspace || (k.ext == 0 && k.code == 8);
        if (k.ext == -1 && !removal) {
            key = k;
            break;
        }
        if (removal) {
            if (!work.empty()) work.pop_back();
            continue;
        }
        field_text::type_char(work, mode == EditMode::Real, static_cast<char>(k.code), width);
    }
    text = work;
    con.locate(row, column);
    con.print_line(work + "  ");
    return key;
}

}  // namespace teklor
