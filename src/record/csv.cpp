#include "record/csv.h"

namespace teklor::cli {

namespace {

void append_field(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.append(text);
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

std::string csv_field(std::string_view text) {
    std::string out;
    append_field(out, text);
    return out;
}

// The row put together in one buffer that every row reuses, and written
// with one call.
void write_csv_row(std::ostream& out, std::span<const std::string> fields) {
    thread_local std::string row;
    row.clear();
    for (size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) row += ',';
        append_field(row, fields[k]);
    }
    row += '\n';
    out.write(row.data(), static_cast<std::streamsize>(row.size()));
}

}  // namespace teklor::cli
