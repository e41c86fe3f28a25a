// The JSON writer: one object per drive, indented for one drive of the
// command line, one line each (JSON Lines) for drives read from standard
// input.
#include "cli/cli_json.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "cli/cli_writers.h"
#include "cli/record.h"

namespace teklor::cli {

// A single with the fewest digits that read back to it (the nearest of
// them where several do), a value exactly
// halfway between two singles included where reading rounds it to this one,
// laid out as the JSON library lays out its numbers: fixed-point up to six
// digits before the point (always with a point), the exponent form beyond
// and below 1e-4.  NaN and the infinities have no JSON form.
std::string json_number(float v) {
    if (!std::isfinite(v)) return "null";
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const std::string_view sci(buf, static_cast<size_t>(r.ptr - buf));
    const size_t e = sci.find('e');
    const bool negative = sci[0] == '-';
    std::string digits;
    for (char c : sci.substr(0, e)) {
        if (c >= '0' && c <= '9') digits += c;
    }
    // value = 0.digits times 10^n
    const int n = std::stoi(std::string(sci.substr(e + 1))) + 1;
    const int k = static_cast<int>(digits.size());
    constexpr int kMinExp = -4;
    constexpr int kMaxExp = std::numeric_limits<float>::digits10;
    std::string out = negative ? "-" : "";
    if (k <= n && n <= kMaxExp) {
        out += digits + std::string(static_cast<size_t>(n - k), '0') + ".0";
    } else if (0 < n && n <= kMaxExp) {
        out +=
            digits.substr(0, static_cast<size_t>(n)) + "." + digits.substr(static_cast<size_t>(n));
    } else if (kMinExp < n && n <= 0) {
        out += "0." + std::string(static_cast<size_t>(-n), '0') + digits;
    } else {
        out += digits.substr(0, 1);
        if (k > 1) out += "." + digits.substr(1);
        const int x = n - 1;
        out += x < 0 ? "e-" : "e+";
        const std::string ex = std::to_string(x < 0 ? -x : x);
        out += (ex.size() < 2 ? "0" : "") + ex;
    }
    return out;
}

namespace {

// The library's layout of dump(2), with numbers from json_number().
void dump(std::ostream& out, const Json& j, int indent) {
    const std::string pad(static_cast<size_t>(indent + 2), ' ');
    if (j.is_object() && !j.empty()) {
        out << "{\n";
        bool first = true;
        for (const auto& [key, value] : j.items()) {
            out << (first ? "" : ",\n") << pad << Json(key).dump() << ": ";
            dump(out, value, indent + 2);
            first = false;
        }
        out << '\n' << std::string(static_cast<size_t>(indent), ' ') << '}';
    } else if (j.is_array() && !j.empty()) {
        out << "[\n";
        bool first = true;
        for (const Json& value : j) {
            out << (first ? "" : ",\n") << pad;
            dump(out, value, indent + 2);
            first = false;
        }
        out << '\n' << std::string(static_cast<size_t>(indent), ' ') << ']';
    } else if (j.is_number_float()) {
        out << json_number(j.get<float>());
    } else {
        out << j.dump();
    }
}

// A key in quotes: as it is when nothing in it needs escaping (the
// record's names), else as the library escapes it.
void put_key(std::ostream& out, const std::string& key) {
    for (unsigned char c : key) {
        if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) {
            out << Json(key).dump();
            return;
        }
    }
    out << '"' << key << '"';
}

// The library's layout of dump(), with numbers from json_number().
void dump_line(std::ostream& out, const Json& j) {
    if (j.is_object()) {
        out << '{';
        bool first = true;
        for (const auto& [key, value] : j.items()) {
            out << (first ? "" : ",");
            put_key(out, key);
            out << ':';
            dump_line(out, value);
            first = false;
        }
        out << '}';
    } else if (j.is_array()) {
        out << '[';
        bool first = true;
        for (const Json& value : j) {
            out << (first ? "" : ",");
            dump_line(out, value);
            first = false;
        }
        out << ']';
    } else if (j.is_number_float()) {
        out << json_number(j.get<float>());
    } else {
        out << j.dump();
    }
}

void print_json(std::ostream& out, const Json& j, int line) {
    write_json(out, j, line > 0);
    out << '\n';
}

}  // namespace

void write_json(std::ostream& out, const Json& j, bool one_line) {
    if (one_line) {
        dump_line(out, j);
    } else {
        dump(out, j, 0);
    }
}

void write_check_json(std::ostream& out, const CheckOutcome& o) {
    print_json(out, check_record(o), o.line);
}

void write_size_json(std::ostream& out, const SizeOutcome& o) {
    print_json(out, size_record(o), o.line);
}

void write_bad_line_json(std::ostream& out, const RunStart&, const BadLine& b) {
    print_json(out, bad_line_record(b), b.line);
}

}  // namespace teklor::cli
