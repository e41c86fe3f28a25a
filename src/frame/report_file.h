// The report file: the screens' rows that P copies, appended to one file
// per run (teklor.txt), kept open and locked while the run lasts.
#pragma once

#include <cstdint>
#include <string>

#include "console/console.h"

namespace teklor {

// What a screen leaves for its key bar: the last row of the work area that
// the report file copies (from row 5), and whether the screen ends a report,
// so that a page break follows its rows in the file.
struct Page {
    int16_t last_row = 5;
    bool ends_report = false;
};

// The run's open report file: the descriptor every copy writes through,
// holding an advisory lock that tells other runs the file is in use, and the
// name it was created under.  Closing it gives the lock up.
class ReportFile {
  public:
    ReportFile() = default;
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;
    ~ReportFile() { close(); }

    bool is_open() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const std::string& name() const { return name_; }
    void open(int fd, std::string name);
    void close();

  private:
    int fd_ = -1;
    std::string name_;
};

// Report-file state kept for the whole run, outside the file itself.
struct ReportState {
    bool started = false;  // the run's report file is open
    int16_t lines = 0;     // lines on the current printer page
    std::string path = "teklor.txt";
    ReportFile file;  // the run's report, open from its first copy on
};

// Ends the run's use of its report: the file is closed and its lock given
// up, so that a later run keeps it as an earlier report.
void close_report(ReportState& report);

// Why a run's report went to a name of its own instead of teklor.txt.
enum class OwnName {
    None,
    OtherRun,    // teklor.txt is the open report of another run
    NotAReport,  // a directory, a pipe or a device stands there
    CannotKeep,  // the file there could not be kept under a numbered name
};

// What a copy to the report file did.
struct ReportCopy {
    bool written = false;  // the screen is in the file
    // The copy failed part way, and what of it got into the file could not
    // be taken out again.
    bool part_left = false;
    // The run's file was no longer at its name (deleted, renamed or
    // replaced), so this copy started the report anew.
    bool restarted = false;
    // The name what stood at teklor.txt was kept under when this copy
    // started the run's report (teklor.txt.~1~, ~2~, ...); empty otherwise.
    std::string kept_as;
    // Set when this copy started the report under a name of its own
    // (teklor2.txt, ...), which own_name_as holds.
    OwnName own_name = OwnName::None;
    std::string own_name_as;
    std::string file_name;  // the file the copy went to (or was meant for)
};

// Appends rows 5 to page.last_row of the screen to the report file, then a
// page break when the page ends a report (the mark is used up: a second copy
// of the same screen gets none).  The first copy of a run creates the file
// with the printer set-up and the title box, after keeping a file that
// stands there under the next free numbered name, and keeps it open and
// locked; every later copy appends to that open file, even after one that
// failed.  When the name no longer leads to the open file, the copy starts
// a report again as a first copy does.  When teklor.txt is another live
// run's report, or what stands there cannot be kept, the run writes its
// report under a name of its own.  No link is ever followed, and no open
// can wait.  A copy that fails (the file cannot be created or written)
// leaves the file, the page count and the page as they were.
ReportCopy print_screen(ReportState& report, Console& con, Page& page);

}  // namespace teklor
