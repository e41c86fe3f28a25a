// Fuzz target: the line editor, the numeric and the choice field driven by
// arbitrary key sequences, and the number forms with arbitrary values.
//
// Input: the first byte chooses what is driven; the bytes after it give the
// values, the field's range and width, and then one key per byte.  Beyond
// what the sanitizers see, each part checks the properties every caller
// relies on; a broken one aborts with a message.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "console/number_form.h"
#include "fields/fields.h"
#include "support/scripted_console.h"

namespace teklor {
namespace {

[[noreturn]] void broken(const std::string& what) {
    std::fprintf(stderr, "property broken: %s\n", what.c_str());
    std::abort();
}

// The input read from the front; missing bytes read as 0.
class Input {
  public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    template <class T>
    T raw() {
        unsigned char bytes[sizeof(T)] = {};
        for (auto& b : bytes) b = byte();
        T v;
        std::memcpy(&v, bytes, sizeof v);
        return v;
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// One key per byte: the low sixteen values are the special keys, every
// other byte an ordinary character of the code page.
Key key_of(uint8_t b) {
    using namespace keys;
    static const Key special[16] = {
        kEnter, kEsc, kBackspace, kDel,  kUp,  kDown, kLeft,           kRight,
        kHome,  kEnd, kPgUp,      kPgDn, kIns, kAltM, function_key(1), function_key(12)};
    return b < 16 ? special[b] : character(b);
}

void feed_keys(ScriptedConsole& con, Input& in) {
    while (!in.empty()) con.press(key_of(in.byte()));
}

// A format of up to seven positions before the point and four after it.
std::string format_of(uint8_t b) {
    const int before = b % 8;
    const int after = (b / 8) % 5;
    std::string f(static_cast<size_t>(before), '#');
    if (after > 0 || (b & 0x80) != 0) f += "." + std::string(static_cast<size_t>(after), '#');
    return f.empty() ? "#" : f;
}

// The general form of a finite single value reads back to a value that has
// the same general form and lies within the rounding to 7 digits.
void check_general_single(float x) {
    const std::string s = general_form(x);
    if (!std::isfinite(x)) {
        if (s != (std::isnan(x) ? " ?" : (x < 0 ? "-\xEC" : " \xEC"))) broken("non-finite " + s);
        return;
    }
    const float y = std::strtof(s.c_str(), nullptr);
    if (general_form(y) != s) broken("general form of " + s + " reads back differently");
    const double tolerance = std::fabs(static_cast<double>(x)) * 5.0000001e-7;
    const double step = std::fabs(std::nextafter(x, INFINITY) - x);
    if (std::fabs(static_cast<double>(y) - x) > tolerance + step) broken("general form " + s);
}

void check_general_double(double x) {
    std::string s = general_form(x);
    if (!std::isfinite(x)) return;
    for (char& c : s) {
        if (c == 'D') c = 'E';
    }
    const double y = std::strtod(s.c_str(), nullptr);
    // Within half a unit of the 16th digit of the largest double, the
    // rounded digits lie beyond it: such a form reads back as infinity.
    if (std::isinf(y) && std::fabs(x) > 1.797693134862315e308) return;
    std::string again = general_form(y);
    for (char& c : again) {
        if (c == 'D') c = 'E';
    }
    if (again != s) broken("double general form of " + s + " reads back differently");
}

void check_formatted(double x, const std::string& format) {
    const std::string s = format_number(x, format);
    if (s.size() != format.size() && (s.empty() || s[0] != '%')) {
        broken("format " + format + " gives " + s);
    }
}

void number_forms(Input& in) {
    const float f = in.raw<float>();
    const double d = in.raw<double>();
    const std::string format = format_of(in.byte());
    check_general_single(f);
    check_general_double(d);
    check_formatted(f, format);
    check_formatted(d, format);
    check_formatted(static_cast<double>(f) * 1e-3, format);
    overflow_form(d, in.byte() % 9);
}

// A field opens with a finite value, as every caller's value is.
float finite_or_zero(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

constexpr int16_t kRow = 12;

// Nothing but the field's row may change on the screen.
void check_other_rows(const ScriptedConsole& con) {
    static const std::string blank(80, ' ');
    for (int r = 1; r <= 25; ++r) {
        if (r != kRow && con.row_bytes(r) != blank) broken("row " + std::to_string(r) + " written");
    }
}

// Runs an edit on a console holding the rest of the input as keys; the key
// that ended it, or nothing when the keys ran out first.  Either way nothing
// but the field's row has changed.
template <class Edit>
std::optional<Key> edited(Input& in, Edit edit) {
    ScriptedConsole con;
    feed_keys(con, in);
    std::optional<Key> key;
    try {
        key = edit(con);
    } catch (const ScriptEnd&) {
    }
    check_other_rows(con);
    return key;
}

void number_field(Input& in) {
    // Ranges are finite, as every form's are.
    float value = finite_or_zero(in.raw<float>());
    const float min = finite_or_zero(in.raw<float>());
    const float max = finite_or_zero(in.raw<float>());
    const int16_t width = static_cast<int16_t>(1 + in.byte() % 16);
    const auto key = edited(in, [&](Console& con) {
        int16_t column = 3;
        return edit_number(con, kRow, column, "", value, min, max, width);
    });
    if (!key) return;
    if (!std::isfinite(value)) broken("numeric field accepted a non-finite value");
    if (*key != keys::kEsc && !(value >= min && value <= max)) broken("numeric field out of range");
}

void choice_field(Input& in) {
    int16_t value = in.raw<int16_t>();
    const int16_t min = in.raw<int16_t>();
    const int16_t max = in.raw<int16_t>();
    const int16_t width = static_cast<int16_t>(1 + in.byte() % 12);
    const auto key = edited(in, [&](Console& con) {
        int16_t column = 3;
        return edit_choice(con, kRow, column, "", value, min, max, width);
    });
    if (!key) return;
    if (*key != keys::kEsc && (value < min || value > max)) broken("choice field out of range");
}

void line_editor(Input& in) {
    const bool real = (in.byte() & 1) != 0;
    const float start = finite_or_zero(in.raw<float>());
    std::string text =
        real ? general_form(start) : general_form(static_cast<float>(in.raw<int16_t>()));
    const std::string given = text;
    // From 2: typing into an empty text puts the sign position back first.
    const int16_t width = static_cast<int16_t>(2 + in.byte() % 15);
    const auto key = edited(in, [&](Console& con) {
        return edit_line(con, kRow, 40, real ? EditMode::Real : EditMode::Integer, text, width);
    });
    if (!key) return;
    if (text.size() > std::max(given.size(), static_cast<size_t>(width))) broken("text too long");
    if (!text.empty() && text[0] != ' ' && text[0] != '-') broken("no sign position: " + text);
    const auto count = [&](char c) { return std::count(text.begin(), text.end(), c); };
    if (count('.') > 1 || count('E') > 1) broken("two points or exponents: " + text);
    if (!real && text.find_first_not_of("0123456789", 1) != std::string::npos) {
        broken("integer text " + text);
    }
}

}  // namespace
}  // namespace teklor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    teklor::Input in(data, size);
    switch (in.byte() % 4) {
        case 0:
            teklor::number_forms(in);
            break;
        case 1:
            teklor::number_field(in);
            break;
        case 2:
            teklor::choice_field(in);
            break;
        default:
            teklor::line_editor(in);
            break;
    }
    return 0;
}
