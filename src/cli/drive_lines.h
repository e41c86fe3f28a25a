// Drives read from a stream, one per line, each line written as the
// command line writes a drive's inputs (`P1=3 n1=24 a=125`).
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"

namespace teklor::cli {

// The longest line of drives read, in bytes without its line end: a drive
// with every input written out takes some 400.
inline constexpr std::size_t kLineLimit = 4096;

// The words of a line: runs of characters between blanks and tabs.  A
// carriage return before the line end (a file written with CR LF) is a
// blank too.
std::vector<std::string> words_of(std::string_view line);

struct DriveLine {
    LineNumber number = 0;           // of the line in the input, from 1
    std::vector<std::string> words;  // never empty, unless too_long
    // The line was longer than kLineLimit: words is empty and start holds
    // its first bytes; the rest of it was skipped.
    bool too_long = false;
    std::string start;
};

// The lines of a stream that hold a drive: blank lines and lines whose
// first word starts with `#` are skipped, but counted.  A UTF-8 byte-order
// mark at the very start of the stream is skipped.  A line is read up to
// kLineLimit bytes; a longer one is given as too long, its first bytes
// kept, and reading goes on after its line end, so that neither memory nor
// a message grows with the input.  A read error of the stream's buffer
// (an exception from it, such as std::system_error) reaches the caller.
class DriveLines {
  public:
    explicit DriveLines(std::istream& in) : in_(*in.rdbuf()) {}
    // The next drive (or a line too long); false at the end of the stream.
    bool next(DriveLine& line);

  private:
    // The next line's bytes into text_, at most kLineLimit + 1 of them
    // (more: too long, its rest skipped by the next call); false at the end
    // of the stream.
    bool read_line();
    // Takes the next bytes of the stream into buf_; false at its end.
    bool fill();

    std::streambuf& in_;
    LineNumber number_ = 0;
    bool skipping_ = false;  // in the rest of a line too long
    std::string text_;
    char buf_[65536];
    size_t pos_ = 0, end_ = 0;
};

// Exit statuses of many drives as one: 2 if any was 2 (a line that could
// not be read or a drive no rating is defined for), else 1 if any was 1 (a
// drive that fails or a search that finds nothing), else 0.
class RunStatus {
  public:
    void add(int status) {
        if (status > status_) status_ = status;
    }
    int status() const { return status_; }

  private:
    int status_ = 0;
};

}  // namespace teklor::cli
