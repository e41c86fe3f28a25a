// The report file's format, shared by the writer (P at a key bar) and the
// reader (`teklor report`): the printer set-up, the title box, the screen
// rows in the screen's code page with CR LF line ends, and a page break
// every printer page.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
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

// Reads a report back as a stream, through a small fixed buffer, so that
// neither a large file nor an endless input is ever held whole.
class ReportReader {
  public:
    // Fills buf with up to n bytes: the number read, 0 at the end, -1 on an
    // error (errno tells).
    using Source = std::function<ssize_t(char* buf, size_t n)>;

    explicit ReportReader(Source source) : source_(std::move(source)) {}

    // The next line of the report's text as UTF-8 without a line end: the
    // four lines of the title box, then every screen row, a page break as an
    // empty line; the printer codes are left out, and every byte is shown
    // as the screen shows it.  False at the end of the input, and at bytes
    // that are no report, whose reason fault() then gives.
    bool next(std::string& line);
    const std::optional<std::string>& fault() const { return fault_; }

    // Whether the fault is the input ending inside a line that would be
    // whole with more bytes (a file cut short): the lines before it are
    // the report's, complete.
    bool cut_short() const { return fault_.has_value() && cut_short_; }

    // The bytes of the input taken by the lines next() has given.
    off_t consumed() const { return taken_ - static_cast<off_t>(end_ - pos_); }

  private:
    bool fill();
    int peek();
    bool read_bytes(size_t n, std::string& out);
    bool read_line(size_t width, std::string& line);
    bool fail(std::string reason);

    Source source_;
    char buf_[4096];
    size_t pos_ = 0, end_ = 0;
    bool at_end_ = false;
    bool cut_short_ = false;  // the input ended inside a line
    off_t taken_ = 0;         // bytes read from the source
    bool started_ = false;    // the printer set-up has been read
    size_t number_ = 2;       // lines read so far, the set-up's two included
    std::optional<std::string> fault_;
};

// The whole text of a report at once, as ReportReader gives it line by
// line; the reason when the bytes are not a report.
std::optional<std::string> read_report(std::istream& in, std::vector<std::string>& lines);

}  // namespace teklor::report_format
