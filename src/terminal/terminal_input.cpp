#include "terminal/terminal_input.h"

#include "console/codepage.h"

namespace teklor::term {

namespace {

constexpr Key special(int code) {
    return Key{static_cast<int16_t>(code), -1};
}

// The code pair of a named key: the PC scan code of the key, translated by
// the key reader's table (cursor keys become their keypad digits).
std::optional<Key> decode_named(Named k) {
    switch (k) {
        case Named::Up:
            return keys::kUp;
        case Named::Down:
            return keys::kDown;
        case Named::Left:
            return keys::kLeft;
        case Named::Right:
            return keys::kRight;
        case Named::Home:
            return keys::kHome;
        case Named::End:
            return keys::kEnd;
        case Named::PgUp:
            return keys::kPgUp;
        case Named::PgDn:
            return keys::kPgDn;
        case Named::Ins:
            return keys::kIns;
        case Named::Del:
            return keys::kDel;
        case Named::Enter:
            return keys::kEnter;
        case Named::Backspace:
            return keys::kBackspace;
        case Named::BackTab:
            return special(15);  // Shift+Tab's scan code, not in the table
        case Named::None:
            return std::nullopt;
        default:
            return keys::function_key(static_cast<int>(k) - static_cast<int>(Named::F1) + 1);
    }
}

// An ordinary character.  Enter arrives as CR or LF, Backspace as DEL or ^H;
// other control characters (Ctrl+E is 5, Ctrl+G 7) stay ordinary
// characters, so they never pass for Esc or Home.
std::optional<Key> decode_char(char32_t c) {
    if (c == '\r' || c == '\n') return keys::kEnter;
    if (c == 0x7F || c == 0x08) return keys::kBackspace;
    if (c == kEscChar) return keys::kEsc;
    if (c == 0) return std::nullopt;
    if (c < 0x7F) return keys::character(static_cast<unsigned char>(c));
    uint8_t byte = 0;
    if (c >= 0xA0 && unicode_to_cp(c, byte)) return keys::character(byte);
    return std::nullopt;  // a character the screen's code page cannot show
}

// PC scan codes of Alt with a letter (A to Z) or a digit (1 to 9, 0).
constexpr int kAltLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// The key reader's table for the translated Alt scan codes; all other scan
// codes stay as they are.
Key translate_alt_scan(int scan) {
    switch (scan) {
        case 50:
            return keys::kAltM;
        case 19:
            return keys::kAltR;
        case 31:
            return keys::kAltS;
        default:
            return special(scan);
    }
}

// Alt with a character: terminals send Esc and then the character.
std::optional<Key> decode_alt(char32_t c) {
    if (c >= 'a' && c <= 'z') return translate_alt_scan(kAltLetterScan[c - 'a']);
    if (c >= 'A' && c <= 'Z') return translate_alt_scan(kAltLetterScan[c - 'A']);
    if (c >= '1' && c <= '9') return special(120 + static_cast<int>(c - '1'));
    if (c == '0') return special(129);
    return std::nullopt;
}

// "Esc [ n ~" keys by their number n.
std::optional<Named> tilde_key(int n) {
    switch (n) {
        case 1:
        case 7:
            return Named::Home;
        case 2:
            return Named::Ins;
        case 3:
            return Named::Del;
        case 4:
        case 8:
            return Named::End;
        case 5:
            return Named::PgUp;
        case 6:
            return Named::PgDn;
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            return function_key(n - 10).key;
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
            return function_key(n - 11).key;
        case 23:
        case 24:
            return function_key(n - 12).key;
        default:
            return std::nullopt;
    }
}

// The key of a final letter of "Esc [ x" or "Esc O x".
std::optional<Named> letter_key(char32_t c) {
    switch (c) {
        case 'A':
            return Named::Up;
        case 'B':
            return Named::Down;
        case 'C':
            return Named::Right;
        case 'D':
            return Named::Left;
        case 'H':
            return Named::Home;
        case 'F':
            return Named::End;
        case 'M':
            return Named::Enter;
        case 'P':
            return Named::F1;
        case 'Q':
            return Named::F2;
        case 'R':
            return Named::F3;
        case 'S':
            return Named::F4;
        case 'Z':
            return Named::BackTab;
        default:
            return std::nullopt;
    }
}

// An escape sequence that reached the program undecoded (the terminal's
// description lacks it): the part after "Esc [" or "Esc O".  Keys with
// modifiers (a parameter after ";") are none of the program's keys.
std::optional<Key> decode_sequence(char32_t intro, std::span<const Input> rest) {
    if (rest.empty() || rest[0].key != Named::None) return std::nullopt;
    // The Linux console's F1 to F5: "Esc [ [ A" to "Esc [ [ E".
    if (intro == '[' && rest[0].ch == '[') {
        if (rest.size() < 2) return std::nullopt;
        const char32_t c = rest[1].ch;
        if (rest[1].key == Named::None && c >= 'A' && c <= 'E') {
            return decode_named(function_key(static_cast<int>(c - 'A') + 1).key);
        }
        return std::nullopt;
    }
    int number = 0;
    bool has_number = false;
    for (const Input& in : rest) {
        if (in.key != Named::None) return std::nullopt;
        const char32_t c = in.ch;
        if (c >= '0' && c <= '9') {
            number = number * 10 + static_cast<int>(c - '0');
            has_number = true;
            if (number > 999) return std::nullopt;
            continue;
        }
        if (c == ';') return std::nullopt;  // a modifier follows
        std::optional<Named> k;
        if (c == '~') {
            if (intro == '[' && has_number) k = tilde_key(number);
        } else if (!has_number || number == 1) {
            // "Esc [ 1 A" is Up too; "Esc [ M" is a mouse report, not Enter.
            if (!(intro == '[' && c == 'M')) k = letter_key(c);
        }
        if (!k) return std::nullopt;
        return decode_named(*k);
    }
    return std::nullopt;  // the sequence was cut short
}

}  // namespace

std::optional<Key> decode_key(std::span<const Input> burst) {
    if (burst.empty()) return std::nullopt;
    const Input& first = burst[0];
    if (first.key != Named::None) return decode_named(first.key);
    if (first.ch != kEscChar || burst.size() == 1) return decode_char(first.ch);

    const Input& next = burst[1];
    if (next.key != Named::None) return std::nullopt;  // Alt with a named key
    if (next.ch == kEscChar) return keys::kEsc;        // Esc pressed twice
    if ((next.ch == '[' || next.ch == 'O') && burst.size() > 2) {
        return decode_sequence(next.ch, burst.subspan(2));
    }
    return decode_alt(next.ch);
}

}  // namespace teklor::term
