// Reading back the report file that P writes: the printer set-up, the title
// box, screen rows and page breaks, in the screen's code page with CR LF
// line ends.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace teklor::cli {

// The text of a report as UTF-8 lines without line ends: the four lines of
// the title box and every screen row, a page break as an empty line; the
// printer codes are left out.  Returns the reason when the bytes are not a
// report.
std::optional<std::string> read_report(std::istream& in, std::vector<std::string>& lines);

}  // namespace teklor::cli
