// Comma-separated values as spreadsheets read them: a field that holds a
// comma, a double quote or a line break is put in double quotes, a double
// quote inside doubled; rows end with a line feed.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace teklor::cli {

std::string csv_field(std::string_view text);

// The fields as one row, separated by commas.
void write_csv_row(std::ostream& out, std::span<const std::string> fields);

}  // namespace teklor::cli
