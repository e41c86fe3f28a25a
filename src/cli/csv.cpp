#include "cli/csv.h"

namespace teklor::cli {

std::string csv_field(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

void write_csv_row(std::ostream& out, std::span<const std::string> fields) {
    for (size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) out << ',';
        out << csv_field(fields[k]);
    }
    out << '\n';
}

}  // namespace teklor::cli
