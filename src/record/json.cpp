// The JSON writer: one object per drive, indented for one drive of the
// command line, one line each (JSON Lines) for drives read from standard
// input.
#include "record/json.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "record/json_text.h"
#include "record/record.h"
#include "record/writers.h"

namespace teklor::cli {

std::string json_number(float v) {
    char buf[32];
    return std::string(buf, put_json_number(buf, v));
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

// Through one buffer for every record of the run, so that a stream of
// drives builds no text of its own for each and writes each with one call:
// the record written by write as its values are read, on one line for a
// drive of standard input.
template <class Write>
void print_json(std::ostream& out, LineNumber line, const Write& write) {
    thread_local std::string text;
    text.clear();
    JsonText w(text, line > 0);
    write(w);
    text += '\n';
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

void append_json(std::string& out, const Json& j, bool one_line) {
    JsonText w(out, one_line);
    w.value(j);
}

void write_json(std::ostream& out, const Json& j, bool one_line) {
    if (one_line) {
        dump_line(out, j);
    } else {
        dump(out, j, 0);
    }
}

void write_check_json(std::ostream& out, const CheckOutcome& o) {
    print_json(out, o.line, [&](JsonText& w) { write_check_record(w, o); });
}

void write_size_json(std::ostream& out, const SizeOutcome& o) {
    print_json(out, o.line, [&](JsonText& w) { write_size_record(w, o); });
}

void write_bad_line_json(std::ostream& out, const RunStart& start, const BadLine& b) {
    print_json(out, b.line, [&](JsonText& w) { write_bad_line_record(w, b, start.task); });
}

}  // namespace teklor::cli
