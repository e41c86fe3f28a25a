// The report file's format, shared by the writer (P at a key bar) and the
// reader (`teklor report`): the printer set-up, the title box, the screen
// rows in the screen's code page with CR LF line ends, and a page break
// every printer page.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace teklor::report_format {

// Printer reset, then the upper half of the code page as characters.
inline constexpr std::string_view kSetUp =
    "\x1B@\r\n\x1B"
    "6\r\n";
inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr std::string_view kPageBreak = "\f\r\n";
// The title box's four lines are the screen's full width.
inline constexpr size_t kTitleWidth = 80;
// A screen row is copied from the first row of the work area on, without
// the frame's side lines in columns 1 and 80.
inline constexpr int kFirstRow = 5;
inline constexpr size_t kRowWidth = 78;
// Lines to a printer page: a page break follows every 60th.
inline constexpr int kPageLines = 60;

// The bytes of a screen row as the report file holds them.
std::string row_bytes(const Console& con, int row);

// The text of a report as UTF-8 lines without line ends: the four lines of
// the title box and every screen row, a page break as an empty line; the
// printer codes are left out.  Returns the reason when the bytes are not a
// report.
std::optional<std::string> read_report(std::istream& in, std::vector<std::string>& lines);

}  // namespace teklor::report_format
