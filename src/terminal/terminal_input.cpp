#include "terminal/terminal_input.h"

#include <span>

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

// Alt with a letter arrives as Esc and then the letter.  Only the Alt keys
// the program acts on are taken as such; before any other character the Esc
// is the Esc key typed quickly before it.
std::optional<Key> decode_alt(char32_t c) {
    switch (c) {
        case 'm':
        case 'M':
            return keys::kAltM;
        case 'r':
        case 'R':
            return keys::kAltR;
        case 's':
        case 'S':
            return keys::kAltS;
        default:
            return std::nullopt;
    }
}

std::optional<Key> decode_single(const Input& in) {
    return in.key != Named::None ? decode_named(in.key) : decode_char(in.ch);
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

// How far a held escape sequence has come.
enum class Seq { Incomplete, Done, Broken };

struct Parsed {
    Seq state = Seq::Incomplete;
    std::optional<Key> key;    // Done: its key, when it is one of the program's
    bool paste_start = false;  // Done: the start marker of a paste
};

// An escape sequence that reached the program undecoded (the terminal's
// description lacks it): the part after "Esc [" (CSI) or "Esc O" (SS3), as
// far as it has arrived.  A CSI sequence is parameter bytes (0x30-0x3F),
// intermediate bytes (0x20-0x2F) and one final byte (0x40-0x7E); it is read
// to its final byte even when it is no key, so that none of it is taken for
// typed characters.  Keys with modifiers (a parameter after ";") are none of
// the program's keys.  Anything else inside a sequence breaks it off.
Parsed parse_sequence(char32_t intro, std::span<const Input> rest) {
    Parsed p;
    if (rest.empty()) return p;
    for (const Input& in : rest) {
        if (in.key != Named::None) {
            p.state = Seq::Broken;
            return p;
        }
    }
    if (intro == 'O') {
        p.state = Seq::Done;
        if (const std::optional<Named> k = letter_key(rest[0].ch)) p.key = decode_named(*k);
        return p;
    }
    // The Linux console's F1 to F5: "Esc [ [ A" to "Esc [ [ E".
    if (rest[0].ch == '[') {
        if (rest.size() < 2) return p;
        p.state = Seq::Done;
        const char32_t c = rest[1].ch;
        if (c >= 'A' && c <= 'E') {
            p.key = decode_named(function_key(static_cast<int>(c - 'A') + 1).key);
        }
        return p;
    }
    int number = 0;
    bool has_number = false;
    bool plain = true;  // only digits before the final byte
    for (const Input& in : rest) {
        const char32_t c = in.ch;
        if (c >= '0' && c <= '9') {
            if (number < 10000) number = number * 10 + static_cast<int>(c - '0');
            has_number = true;
            continue;
        }
        if (c >= 0x20 && c <= 0x3F) {
            plain = false;
            continue;
        }
        if (c < 0x40 || c > 0x7E) {
            p.state = Seq::Broken;
            return p;
        }
        p.state = Seq::Done;
        if (!plain) return p;
        std::optional<Named> k;
        if (c == '~') {
            if (has_number && number == 200) {
                p.paste_start = true;
                return p;
            }
            if (has_number) k = tilde_key(number);
        } else if (!has_number || number == 1) {
            // "Esc [ 1 A" is Up too; "Esc [ M" is a mouse report, not Enter.
            if (c != 'M') k = letter_key(c);
        }
        if (k) p.key = decode_named(*k);
        return p;
    }
    return p;  // the final byte has not arrived yet
}

// A held sequence longer than this is no key of any terminal: it is dropped.
constexpr size_t kSequenceMax = 32;

// The paste's end marker, Esc [ 201 ~.
constexpr char32_t kPasteEnd[] = {kEscChar, '[', '2', '0', '1', '~'};
constexpr int kPasteEndLength = 6;

}  // namespace

void KeyDecoder::key(std::optional<Key> k) {
    if (k) out_.push_back(Event{*k, false, {}});
}

bool KeyDecoder::next(Event& e) {
    if (out_.empty()) return false;
    e = out_.front();
    out_.pop_front();
    return true;
}

void KeyDecoder::feed(const Input& in) {
    if (pasting_) {
        paste_input(in);
        return;
    }
    if (held_.empty()) {
        if (in == chr(kEscChar)) {
            held_.push_back(in);
        } else {
            key(decode_single(in));
        }
        return;
    }
    held_.push_back(in);
    settle();
}

void KeyDecoder::settle() {
    const Input next = held_[1];
    if (held_.size() == 2) {
        if (next.key == Named::None) {
            if (next.ch == '[' || next.ch == 'O') return;  // a sequence may follow
            if (const std::optional<Key> alt = decode_alt(next.ch)) {
                held_.clear();
                key(alt);
                return;
            }
        }
        // Esc, and then another key.
        held_.clear();
        key(keys::kEsc);
        feed(next);
        return;
    }
    const Parsed p = parse_sequence(next.ch, std::span<const Input>(held_).subspan(2));
    if (p.state == Seq::Incomplete) {
        if (held_.size() >= kSequenceMax) held_.clear();
        return;
    }
    if (p.state == Seq::Broken) {
        // The input that broke the sequence off is read on its own.
        const Input last = held_.back();
        held_.clear();
        feed(last);
        return;
    }
    held_.clear();
    if (p.paste_start) {
        pasting_ = true;
        end_matched_ = 0;
        paste_.clear();
        return;
    }
    key(p.key);
}

void KeyDecoder::pause() {
    if (pasting_) {
        // What looked like the start of the end marker was pasted text.
        for (int i = 0; i < end_matched_; ++i) paste_char(chr(kPasteEnd[i]));
        end_paste();
        return;
    }
    if (held_.size() == 1 || held_.size() == 2) {
        // Esc on its own, or Esc and the "[" or "O" typed after it.
        const std::vector<Input> was = held_;
        held_.clear();
        key(keys::kEsc);
        if (was.size() == 2) key(decode_single(was[1]));
        return;
    }
    held_.clear();  // a sequence cut short
}

void KeyDecoder::paste_input(const Input& in) {
    if (in.key == Named::None && in.ch == kPasteEnd[end_matched_]) {
        if (++end_matched_ == kPasteEndLength) end_paste();
        return;
    }
    // What looked like the start of the end marker was pasted text.
    for (int i = 0; i < end_matched_; ++i) paste_char(chr(kPasteEnd[i]));
    end_matched_ = 0;
    if (in == chr(kEscChar)) {
        end_matched_ = 1;
        return;
    }
    paste_char(in);
}

void KeyDecoder::paste_char(const Input& in) {
    constexpr size_t kMax = kPasteMax;
    if (paste_.size() > kMax) return;
    if (paste_.size() == kMax) {
        paste_ += '\0';  // cut: the paste is not all there
        return;
    }
    const std::optional<Key> k = in.key == Named::None ? decode_char(in.ch) : std::nullopt;
    // A control character stays what it is (a line end is part of the text);
    // a key or a character the code page lacks is a 0 byte.
    if (in.key == Named::None && in.ch < 0x20) {
        paste_ += static_cast<char>(in.ch);
    } else if (k && k->ext == 0 && k->code > 0) {
        paste_ += static_cast<char>(k->code);
    } else {
        paste_ += '\0';
    }
}

void KeyDecoder::end_paste() {
    pasting_ = false;
    end_matched_ = 0;
    if (!paste_.empty()) out_.push_back(Event{Key{}, true, paste_});
    paste_.clear();
}

}  // namespace teklor::term
