// The report file.  The first copy of a run keeps what an earlier run left
// at the name under the next free numbered name, creates the file anew with
// the printer set-up and the title box, and holds it open, with an advisory
// lock, for the rest of the run; every copy appends to that open file.
// Nothing is ever opened through a link or opened in a way that could wait
// (a pipe, a device): the file is made new, never opened by name to write.
// A copy that fails leaves the file as it was before it.

#include "frame/report_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "console/write_all.h"
#include "frame/report_format.h"
#include "frame/title_box.h"

namespace teklor {

namespace {

namespace fs = std::filesystem;

using report_format::kLineEnd;
using report_format::kPageBreak;
// Another run starting its report in the same directory holds the
// directory's lock for a few file-system calls; it is waited for this many
// times 10 ms at most, then the copy goes on without the lock.
constexpr int kDirLockTries = 200;
// Names of its own a run tries (teklor2.txt, teklor3.txt, ...).
constexpr int kOwnNamesMax = 1000;

bool write_whole(int fd, std::string_view bytes) {
    return write_all(fd, bytes.data(), bytes.size()) == 0;
}

// Cuts the file back to size, the size it had before a write that failed;
// false when part of that write stays in it.
bool cut_back(int fd, off_t size) {
    struct stat st;
    if (fstat(fd, &st) == 0 && st.st_size == size) return true;  // nothing got in
    int r;
    do r = ftruncate(fd, size);
    while (r != 0 && errno == EINTR);
    return r == 0;
}

std::string file_name_of(const std::string& path) {
    return fs::path(path).filename().string();
}

std::string directory_of(const std::string& path) {
    const fs::path p(path);
    return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

// Decimal numbers of any length, as their digits without leading zeros.
std::string_view significant(std::string_view digits) {
    const size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

bool number_below(std::string_view a, std::string_view b) {
    a = significant(a);
    b = significant(b);
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

std::string number_plus_one(std::string_view digits) {
    std::string n(significant(digits));
    size_t i = n.size();
    while (i > 0 && n[i - 1] == '9') n[--i] = '0';
    if (i == 0) return "1" + n;
    ++n[i - 1];
    return n;
}

// The name "path.~N~" with N one above the highest number such names have
// in the file's directory (1 when there is none), the way numbered backup
// copies are named.  The numbers may have any number of digits.
std::string next_kept_name(const std::string& path) {
    const std::string prefix = file_name_of(path) + ".~";
    std::string highest = "0";
    std::error_code ec;
    for (fs::directory_iterator it(directory_of(path), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() < prefix.size() + 2 || name.compare(0, prefix.size(), prefix) != 0 ||
            name.back() != '~') {
            continue;
        }
        const std::string_view digits =
            std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 1);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        if (number_below(highest, digits)) highest = digits;
    }
    return path + ".~" + number_plus_one(highest) + "~";
}

// Renames from to to unless to exists.
bool rename_unless_taken(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without renames that refuse to replace.
    struct stat st;
    if (lstat(to.c_str(), &st) == 0 || errno != ENOENT) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// Keeps the file or the symbolic link at path (the link itself: what it
// points to is never touched) under the next free numbered name, which goes
// to kept.
bool keep_earlier_report(const std::string& path, std::string& kept) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string name = next_kept_name(path);
        if (rename_unless_taken(path, name)) {
            kept = name;
            return true;
        }
        if (errno != EEXIST) return false;  // else another name appeared meanwhile
    }
    return false;
}

// Runs that start their reports in one directory do it one at a time: each
// looks at what stands at the name, keeps it, and creates and locks its own
// file while it holds the directory's lock.  A directory that cannot be
// opened or locked is used without.
class DirectoryLock {
  public:
    explicit DirectoryLock(const std::string& dir)
        : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC)) {
        for (int i = 0; fd_ >= 0 && i < kDirLockTries; ++i) {
            if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
            if (errno != EWOULDBLOCK && errno != EINTR) return;
            usleep(10000);
        }
    }
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock() {
        if (fd_ >= 0) ::close(fd_);
    }

  private:
    int fd_;
};

// True when the regular file at path is the open report of a live run,
// whose lock is held on it.
bool report_of_live_run(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    const bool held = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                      flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// A new file, never one that stands at the name already (nor a link).
int create_new(const std::string& name) {
    return ::open(
        name.c_str(),
        O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
        0666);
}

// "teklor2.txt" for "teklor.txt" and 2.
std::string own_name(const std::string& path, int n) {
    const fs::path p(path);
    return (p.parent_path() / (p.stem().string() + std::to_string(n) + p.extension().string()))
        .string();
}

// True when the name leads to the open file fd (no link, the same file).
bool name_leads_to(const std::string& name, int fd) {
    struct stat at, open;
    return lstat(name.c_str(), &at) == 0 && fstat(fd, &open) == 0 && S_ISREG(at.st_mode) &&
           at.st_dev == open.st_dev && at.st_ino == open.st_ino;
}

std::string report_start() {
    const TitleLines& t = title_lines();
    std::string bytes(report_format::kSetUp);
    for (const std::string* line : {&t.top, &t.line1, &t.line2, &t.bottom}) {
        bytes += *line;
        bytes += kLineEnd;
    }
    return bytes;
}

// Starts the run's report: keeps what stands at the name (unless another
// live run owns it, or it is no file), creates the file, writes the printer
// set-up and the title box, and locks it.  What stood there and a name of
// the run's own go to copy.  On failure nothing of this call remains: the
// new file is removed and the kept one has its name back.
bool start_report(ReportState& rs, ReportCopy& copy) {
    const DirectoryLock lock(directory_of(rs.path));
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string kept;
        OwnName own = OwnName::None;
        struct stat st;
        if (lstat(rs.path.c_str(), &st) == 0) {
            if (S_ISREG(st.st_mode) && report_of_live_run(rs.path)) {
                own = OwnName::OtherRun;
            } else if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) {
                if (!keep_earlier_report(rs.path, kept)) own = OwnName::CannotKeep;
            } else {
                own = OwnName::NotAReport;  // left alone
            }
        } else if (errno != ENOENT) {
            return false;
        }
        const auto give_back = [&] {
            if (!kept.empty()) rename_unless_taken(kept, rs.path);
        };

        std::string name = rs.path;
        int fd = -1;
        if (own == OwnName::None) {
            fd = create_new(name);
            if (fd < 0 && errno == EEXIST) {  // a file appeared meanwhile: look again
                give_back();
                continue;
            }
        } else {
            for (int n = 2; fd < 0 && n < 2 + kOwnNamesMax; ++n) {
                name = own_name(rs.path, n);
                fd = create_new(name);
                if (fd < 0 && errno != EEXIST) break;
            }
        }
        if (fd < 0) {
            give_back();
            return false;
        }
        (void)flock(fd, LOCK_EX | LOCK_NB);  // a file system without locks still takes the file
        if (!write_whole(fd, report_start())) {
            if (name_leads_to(name, fd)) unlink(name.c_str());
            ::close(fd);
            give_back();
            return false;
        }
        rs.file.open(fd, name);
        copy.kept_as = kept.empty() ? std::string() : file_name_of(kept);
        copy.own_name = own;
        if (own != OwnName::None) copy.own_name_as = file_name_of(name);
        return true;
    }
    return false;
}

}  // namespace

void ReportFile::open(int fd, std::string name) {
    close();
    fd_ = fd;
    name_ = std::move(name);
}

void ReportFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    name_.clear();
}

void close_report(ReportState& report) {
    report.file.close();
    report.started = false;
}

ReportCopy print_screen(ReportState& rs, Console& con, Page& page) {
    ReportCopy copy;
    // The open file no longer at its name (deleted, renamed, replaced) gets
    // no more copies: the report starts again where the name leads.
    if (rs.file.is_open() && !name_leads_to(rs.file.name(), rs.file.fd())) rs.file.close();
    if (!rs.file.is_open()) {
        copy.restarted = rs.started;
        if (!start_report(rs, copy)) {
            copy.file_name = file_name_of(rs.path);
            return copy;
        }
        rs.started = true;
        rs.lines = 5;
    }
    copy.file_name = file_name_of(rs.file.name());

    const int16_t lines_given = rs.lines;
    std::string bytes;
    for (int r = report_format::kFirstRow; r <= page.last_row; ++r) {
        bytes += report_format::row_bytes(con, r);
        bytes += kLineEnd;
        ++rs.lines;
        if (rs.lines % report_format::kPageLines == 0) {
            bytes += kPageBreak;
            rs.lines = 1;
        }
    }
    if (page.ends_report) {
        bytes += kPageBreak;
        rs.lines = 1;
    }
    // A copy that did not get into the file whole leaves none of it behind:
    // the file, the page count and the page are as before it.  A file whose
    // size cannot be read is not written, as it could not be cut back.
    struct stat st;
    const int fd = rs.file.fd();
    const bool sized = fstat(fd, &st) == 0;
    if (!sized || !write_whole(fd, bytes)) {
        if (sized) copy.part_left = !cut_back(fd, st.st_size);
        rs.lines = lines_given;
        return copy;
    }
    page.ends_report = false;
    copy.written = true;
    return copy;
}

}  // namespace teklor
