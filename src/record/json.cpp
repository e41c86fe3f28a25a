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
