// The table of expected screen rows (tests/support/screen_rows.txt), which
// the screen tests and the real-terminal scenarios both read: a section per
// language and drive.screen, its lines as the screen shows them in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace teklor::test {

// The work area a section holds, one line per row from row 5, each from
// column 2 with its trailing blanks removed and ended by "\n", without the
// blank rows at the bottom: what work_area() of the screen tests reads
// off a console.  A section missing from the table, or one of whole rows,
// throws.
std::string table_page(std::string_view lang, std::string_view name);

// Whether the table holds the section.
bool table_has(std::string_view lang, std::string_view name);

// Row ROW as the section holds it: in a work-area section from column 2,
// in a section of whole rows from column 1; blanks at the end removed.  A
// row of the work area under the section's last line is blank; a row
// outside the section throws.
std::string table_row(std::string_view lang, std::string_view name, int row);

// The 80-column row of the work area that holds TEXT from column 2 between
// the frame's side lines, as Console::line() gives it.
std::string framed_row(std::string_view text);

}  // namespace teklor::test
