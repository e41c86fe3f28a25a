// Drives read from a stream, one per line, each line written as the
// command line writes a drive's inputs (`P1=3 n1=24 a=125`).
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace teklor::cli {

// The words of a line: runs of characters between blanks and tabs.  A
// carriage return before the line end (a file written with CR LF) is a
// blank too.
std::vector<std::string> words_of(std::string_view line);

struct DriveLine {
    int number = 0;                  // of the line in the input, from 1
    std::vector<std::string> words;  // never empty
};

// The lines of a stream that hold a drive: blank lines and lines whose
// first word starts with `#` are skipped, but counted.
class DriveLines {
  public:
    explicit DriveLines(std::istream& in) : in_(in) {}
    // The next drive; false at the end of the stream.
    bool next(DriveLine& line);

  private:
    std::istream& in_;
    int number_ = 0;
    std::string text_;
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
