#include "record/json_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "record/json.h"

namespace teklor::cli {

namespace {

// The length of the UTF-8 sequence that starts at s[k] (1 to 4), or 0 where
// it is not one: as strict as the library's decoder (no overlong forms, no
// surrogates, nothing beyond U+10FFFF).
std::size_t sequence_length(std::string_view s, std::size_t k) {
    const auto byte = [&](std::size_t j) {
        return j < s.size() ? static_cast<unsigned char>(s[j]) : 0u;
    };
    const unsigned c = byte(k);
    const auto follows = [&](std::size_t j, unsigned lo, unsigned hi) {
        const unsigned b = byte(j);
        return j < s.size() && b >= lo && b <= hi;
    };
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return follows(k + 1, 0x80, 0xBF) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        const unsigned lo = c == 0xE0 ? 0xA0 : 0x80;
        const unsigned hi = c == 0xED ? 0x9F : 0xBF;
        return follows(k + 1, lo, hi) && follows(k + 2, 0x80, 0xBF) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const unsigned lo = c == 0xF0 ? 0x90 : 0x80;
        const unsigned hi = c == 0xF4 ? 0x8F : 0xBF;
        return follows(k + 1, lo, hi) && follows(k + 2, 0x80, 0xBF) && follows(k + 3, 0x80, 0xBF)
                   ? 4
                   : 0;
    }
    return 0;
}

// A byte that stands for itself in a JSON string.
bool plain(char b) {
    const auto c = static_cast<unsigned char>(b);
    return c >= 0x20 && c < 0x80 && c != '"' && c != '\\';
}

// Whether every byte of s stands for itself in a JSON string: printable
// ASCII but the quote and the backslash, or a byte of a UTF-8 sequence.
bool verbatim(std::string_view s) {
    for (std::size_t k = 0; k < s.size();) {
        if (plain(s[k])) {
            ++k;
            continue;
        }
        if (static_cast<unsigned char>(s[k]) < 0x80) return false;
        const std::size_t n = sequence_length(s, k);
        if (n == 0) return false;
        k += n;
    }
    return true;
}

// A string whose every byte stands for itself, in quotes: every name and
// text of the records.
void put_verbatim(std::string& out, std::string_view s) {
    char piece[96];
    if (s.size() + 2 <= sizeof piece) {
        piece[0] = '"';
        std::memcpy(piece + 1, s.data(), s.size());
        piece[s.size() + 1] = '"';
        out.append(piece, s.size() + 2);
        return;
    }
    out += '"';
    out.append(s);
    out += '"';
}

// An ASCII byte that does not stand for itself, as the library escapes it.
void put_escape(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
    }
}

// A string in quotes, escaped as the library escapes it; text that is not
// UTF-8 is left to the library, which refuses it as it always has.
void put_string(std::string& out, std::string_view s) {
    if (verbatim(s)) {
        put_verbatim(out, s);
        return;
    }
    const std::size_t start = out.size();
    out += '"';
    for (std::size_t k = 0; k < s.size();) {
        // A run of bytes that stand for themselves, appended at once.
        std::size_t run = k;
        while (run < s.size() && plain(s[run])) ++run;
        if (run > k) {
            out.append(s.data() + k, run - k);
            k = run;
            if (k == s.size()) break;
        }
        const auto c = static_cast<unsigned char>(s[k]);
        if (c >= 0x80) {
            const std::size_t n = sequence_length(s, k);
            if (n == 0) {
                out.resize(start);
                out += Json(std::string(s)).dump();
                return;
            }
            out.append(s.substr(k, n));
            k += n;
            continue;
        }
        put_escape(out, c);
        ++k;
    }
    out += '"';
}

}  // namespace

// A single with the fewest digits that read back to it (the nearest of
// them where several do), a value exactly halfway between two singles
// included where reading rounds it to this one, laid out as the JSON
// library lays out its numbers: fixed-point up to six digits before the
// point (always with a point), the exponent form beyond and below 1e-4.
// NaN and the infinities have no JSON form.
char* put_json_number(char* p, float v) {
    if (!std::isfinite(v)) {
        std::memcpy(p, "null", 4);
        return p + 4;
    }
    // to_chars' scientific form: [-]d[.ddd]e(+|-)dd[d]
    char sci[32];
    const char* const end =
        std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific).ptr;
    const char* c = sci + (sci[0] == '-' ? 1 : 0);
    char digits[16];
    int k = 0;
    digits[k++] = *c++;
    if (*c == '.') {
        for (++c; *c != 'e'; ++c) digits[k++] = *c;
    }
    const bool below_one = c[1] == '-';
    int exponent = 0;
    for (c += 2; c < end; ++c) exponent = 10 * exponent + (*c - '0');
    if (below_one) exponent = -exponent;
    // value = 0.digits times 10^n
    const int n = exponent + 1;
    constexpr int kMinExp = -4;
    constexpr int kMaxExp = std::numeric_limits<float>::digits10;
    if (sci[0] == '-') *p++ = '-';
    const auto put = [&](const char* from, int count) {
        std::memcpy(p, from, static_cast<std::size_t>(count));
        p += count;
    };
    if (k <= n && n <= kMaxExp) {
        put(digits, k);
        for (int z = k; z < n; ++z) *p++ = '0';
        put(".0", 2);
    } else if (0 < n && n <= kMaxExp) {
        put(digits, n);
        *p++ = '.';
        put(digits + n, k - n);
    } else if (kMinExp < n && n <= 0) {
        put("0.", 2);
        for (int z = 0; z < -n; ++z) *p++ = '0';
        put(digits, k);
    } else {
        *p++ = digits[0];
        if (k > 1) {
            *p++ = '.';
            put(digits + 1, k - 1);
        }
        const int x = n - 1;
        put(x < 0 ? "e-" : "e+", 2);
        const int ax = x < 0 ? -x : x;
        if (ax < 10) *p++ = '0';
        p = std::to_chars(p, p + 8, ax).ptr;
    }
    return p;
}

void JsonText::new_line(std::size_t depth) {
    if (one_line_) return;
    out_ += '\n';
    out_.append(2 * depth, ' ');
}

void JsonText::element() {
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (depth_ == 0 || !array_[depth_ - 1]) return;
    if (filled_[depth_ - 1]) out_ += ',';
    filled_[depth_ - 1] = true;
    new_line(depth_);
}

JsonText& JsonText::key(std::string_view k) {
    if (filled_[depth_ - 1]) out_ += ',';
    filled_[depth_ - 1] = true;
    after_key_ = true;
    new_line(depth_);
    put_string(out_, k);
    out_ += one_line_ ? ":" : ": ";
    return *this;
}

std::string JsonText::quoted_key_of(std::string_view k) {
    if (!std::all_of(k.begin(), k.end(), [](char c) { return plain(c); })) return {};
    std::string quoted;
    quoted.reserve(k.size() + 4);
    quoted += ",\"";
    quoted += k;
    quoted += "\":";
    return quoted;
}

JsonText& JsonText::quoted_key(std::string_view quoted) {
    const bool after_another = filled_[depth_ - 1];
    filled_[depth_ - 1] = true;
    after_key_ = true;
    // On one line the key comes with the separator before it, in one piece.
    if (one_line_) {
        out_.append(after_another ? quoted : quoted.substr(1));
        return *this;
    }
    if (after_another) out_ += ',';
    new_line(depth_);
    out_.append(quoted.substr(1));
    out_ += ' ';
    return *this;
}

void JsonText::open(char bracket) {
    element();
    out_ += bracket;
    filled_[depth_] = false;
    array_[depth_] = bracket == '[';
    ++depth_;
}

void JsonText::close(char bracket) {
    --depth_;
    if (filled_[depth_]) new_line(depth_);
    out_ += bracket;
}

namespace {

// The texts of singles written before, by their bits (one slot per hash of
// them): the records of a stream repeat most of their inputs, whose texts
// are then copied instead of converted again.
struct NumberTexts {
    static constexpr int kBits = 10;
    struct Slot {
        std::uint32_t bits = 0;
        std::uint8_t size = 0;  // 0: empty
        char text[23];
    };
    Slot slots[1 << kBits];
};

}  // namespace

void JsonText::number(float v) {
    element();
    thread_local NumberTexts texts;
    const auto bits = std::bit_cast<std::uint32_t>(v);
    NumberTexts::Slot& slot = texts.slots[(bits * 2654435761u) >> (32 - NumberTexts::kBits)];
    if (slot.size == 0 || slot.bits != bits) {
        char buf[32];
        const auto size = static_cast<std::size_t>(put_json_number(buf, v) - buf);
        if (size > sizeof slot.text) {
            out_.append(buf, size);
            return;
        }
        std::memcpy(slot.text, buf, size);
        slot.size = static_cast<std::uint8_t>(size);
        slot.bits = bits;
    }
    out_.append(slot.text, slot.size);
}

void JsonText::integer(std::int64_t v) {
    element();
    char buf[24];
    out_.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

void JsonText::unsigned_integer(std::uint64_t v) {
    element();
    char buf[24];
    out_.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

void JsonText::boolean(bool b) {
    element();
    out_ += b ? "true" : "false";
}

void JsonText::text(std::string_view s) {
    element();
    put_string(out_, s);
}

void JsonText::null() {
    element();
    out_ += "null";
}

void JsonText::value(const Json& j) {
    if (j.is_object()) {
        open_object();
        for (const auto& [k, v] : j.items()) {
            key(k);
            value(v);
        }
        close_object();
    } else if (j.is_array()) {
        open_array();
        for (const Json& v : j) value(v);
        close_array();
    } else if (j.is_number_float()) {
        number(j.get<float>());
    } else if (j.is_number_unsigned()) {
        unsigned_integer(j.get<std::uint64_t>());
    } else if (j.is_number_integer()) {
        integer(j.get<std::int64_t>());
    } else if (j.is_boolean()) {
        boolean(j.get<bool>());
    } else if (j.is_string()) {
        text(j.get_ref<const std::string&>());
    } else {
        null();
    }
}

void JsonText::written(std::string_view text) {
    element();
    out_.append(text);
}

}  // namespace teklor::cli
