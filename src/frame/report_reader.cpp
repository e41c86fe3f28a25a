// Reading back the report file that P writes: the printer set-up, the title
// box, screen rows and page breaks, as a stream through a fixed buffer.
#include <cerrno>
#include <cstring>
#include <string_view>

#include "console/codepage.h"
#include "console/texts.h"
#include "frame/report_format.h"

namespace teklor::report_format {

namespace {

constexpr size_t kTitleLines = 4;

// Where a fault stands, followed by what it is.
std::string at_line(size_t n, Text what, size_t width = 0) {
    return fill(tx_utf8(Text::cli_report_line), {std::to_string(n)}) +
           fill(tx_utf8(what), {std::to_string(width)});
}

}  // namespace

std::string row_bytes(const Console& con, int row) {
    return con.row_bytes(row).substr(1, kRowWidth);
}

bool ReportReader::fill() {
    if (at_end_) return false;
    for (;;) {
        const ssize_t n = source_(buf_, sizeof buf_);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            fail(teklor::fill(tx_utf8(Text::cli_report_read_error), {std::strerror(errno)}));
            at_end_ = true;
            return false;
        }
        pos_ = 0;
        end_ = static_cast<size_t>(n);
        taken_ += n;
        at_end_ = n == 0;
        return n > 0;
    }
}

int ReportReader::peek() {
    if (pos_ == end_ && !fill()) return -1;
    return static_cast<unsigned char>(buf_[pos_]);
}

// Exactly n bytes; false at the end of the input.
bool ReportReader::read_bytes(size_t n, std::string& out) {
    out.clear();
    while (out.size() < n) {
        if (pos_ == end_ && !fill()) return false;
        const size_t take = std::min(n - out.size(), end_ - pos_);
        out.append(buf_ + pos_, take);
        pos_ += take;
    }
    return true;
}

// One line of the given width followed by CR LF.  A line that runs on past
// it is told apart from one that ends too soon or wrongly.
bool ReportReader::read_line(size_t width, std::string& line) {
    std::string end;
    if (read_bytes(width, line) && read_bytes(kLineEnd.size(), end) && end == kLineEnd) {
        return true;
    }
    const std::string all = line + end;
    if (all.size() == width + kLineEnd.size() && all.find_first_of("\r\n") == std::string::npos) {
        return fail(at_line(number_, Text::cli_report_too_long, width));
    }
    // Ended inside the line, what came of it a start of a whole line.
    const size_t text = std::min(all.size(), width);
    cut_short_ = !fault_ && at_end_ && all.size() < width + kLineEnd.size() &&
                 all.substr(0, text).find_first_of("\r\n") == std::string::npos &&
                 kLineEnd.starts_with(std::string_view(all).substr(text));
    return false;
}

bool ReportReader::fail(std::string reason) {
    if (!fault_) fault_ = std::move(reason);
    return false;
}

bool ReportReader::next(std::string& line) {
    if (fault_) return false;
    std::string bytes;
    if (!started_) {
        started_ = true;
        if (!read_bytes(kSetUp.size(), bytes) || bytes != kSetUp) {
            return fail(std::string(tx_utf8(Text::cli_report_no_set_up)));
        }
    }
    if (number_ < 2 + kTitleLines) {
        ++number_;
        if (!read_line(kTitleWidth, bytes)) {
            return fail(at_line(number_, Text::cli_report_no_title, kTitleWidth));
        }
        line = cp_to_shown_utf8(bytes);
        return true;
    }
    if (peek() < 0) return false;  // the end (or a read error, in fault())
    ++number_;
    if (buf_[pos_] == '\f') {
        if (!read_bytes(kPageBreak.size(), bytes) || bytes != kPageBreak) {
            cut_short_ = !fault_ && at_end_ && bytes.size() < kPageBreak.size() &&
                         kPageBreak.starts_with(bytes);
            return fail(at_line(number_, Text::cli_report_bad_page_break));
        }
        line.clear();
        return true;
    }
    if (!read_line(kRowWidth, bytes)) {
        return fail(at_line(number_, Text::cli_report_no_row, kRowWidth));
    }
    line = cp_to_shown_utf8(bytes);
    return true;
}

std::optional<std::string> read_report(std::istream& in, std::vector<std::string>& lines) {
    lines.clear();
    ReportReader reader([&](char* buf, size_t n) -> ssize_t {
        in.read(buf, static_cast<std::streamsize>(n));
        return in.bad() ? -1 : static_cast<ssize_t>(in.gcount());
    });
    for (std::string line; reader.next(line);) lines.push_back(line);
    return reader.fault();
}

}  // namespace teklor::report_format
