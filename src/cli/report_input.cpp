// The report file for `teklor report`: opened safely, and read through
// once before anything is printed where it can be read again.
#include "cli/report_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "console/texts.h"

namespace teklor::cli {

namespace {

// The file a report is read from; closed with the last reader that uses it.
struct InputFile {
    int fd = -1;
    bool owned = false;  // standard input stays open
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    InputFile(int f, bool o) : fd(f), owned(o) {}
    ~InputFile() {
        if (owned) ::close(fd);
    }
};

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens the report: "-" and a name of standard input itself mean standard
// input, whatever it is; any other name must be a regular file.  Nothing
// else is opened (a pipe without a writer or a device could wait for ever).
std::variant<Refusal, std::shared_ptr<InputFile>> open_report(const std::string& path) {
    struct stat in {};
    const bool have_stdin = fstat(STDIN_FILENO, &in) == 0;
    if (path == "-") return std::make_shared<InputFile>(STDIN_FILENO, false);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return Refusal{Code::FileUnreadable, cannot_open(path)};
    if (S_ISDIR(st.st_mode))
        return Refusal{Code::NotARegularFile, fill(tx_utf8(Text::cli_report_directory), {path})};
    if (!S_ISREG(st.st_mode)) {
        if (have_stdin && same_file(st, in)) {
            return std::make_shared<InputFile>(STDIN_FILENO, false);
        }
        return Refusal{Code::NotARegularFile, fill(tx_utf8(Text::cli_report_not_regular), {path})};
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Refusal{Code::FileUnreadable, cannot_open(path)};
    auto file = std::make_shared<InputFile>(fd, true);
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {  // replaced meanwhile
        return Refusal{Code::NotARegularFile, fill(tx_utf8(Text::cli_report_not_regular), {path})};
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return file;
}

// Reads from the file, at most limit bytes in all.
report_format::ReportReader::Source reading(std::shared_ptr<InputFile> file, off_t limit) {
    return [file, limit, done = off_t{0}](char* buf, size_t n) mutable -> ssize_t {
        if (limit >= 0)
            n = static_cast<size_t>(std::min<off_t>(static_cast<off_t>(n), limit - done));
        if (n == 0) return 0;
        const ssize_t got = ::read(file->fd, buf, n);
        if (got > 0) done += got;
        return got;
    };
}

}  // namespace

// A regular file is read through once to see that it is a report to its
// end, so that nothing is printed of one that is not; then it is read again
// for the writer, as far as the first reading went.  Standard input that is
// a pipe or a terminal can be read once only: the writer prints the lines
// as they come, and a fault found later ends the output there.
Outcome read_report(const std::string& path) {
    auto opened = open_report(path);
    if (auto* refusal = std::get_if<Refusal>(&opened)) return *refusal;
    const auto file = std::get<std::shared_ptr<InputFile>>(opened);
    ReportOutcome out;
    out.path = path;
    struct stat st {};
    const off_t start = fstat(file->fd, &st) == 0 && S_ISREG(st.st_mode)
                            ? ::lseek(file->fd, 0, SEEK_CUR)
                            : off_t{-1};
    if (start >= 0) {
        off_t length = 0;
        report_format::ReportReader check(
            [&, inner = reading(file, -1)](char* buf, size_t n) mutable {
                const ssize_t got = inner(buf, n);
                if (got > 0) length += got;
                return got;
            });
        std::size_t lines = 0;
        off_t whole = 0;  // the bytes of the lines read
        for (std::string line; check.next(line); ++lines) whole = check.consumed();
        // A file cut short (a copy that stopped early): its complete lines
        // are the report's, given before the damaged end is told.
        if (check.cut_short() && lines > 0) {
            out.damaged = *check.fault();
            out.whole_lines = lines;
            length = whole;
        } else if (const auto& fault = check.fault()) {
            return Refusal{Code::NotAReport, fill(tx_utf8(Text::cli_not_a_report), {path, *fault})};
        }
        if (::lseek(file->fd, start, SEEK_SET) != start) {
            return Refusal{Code::FileUnreadable,
                           fill(tx_utf8(Text::cli_report_unreadable_again), {path})};
        }
        out.reader = std::make_shared<report_format::ReportReader>(reading(file, length));
    } else {
        out.reader = std::make_shared<report_format::ReportReader>(reading(file, -1));
    }
    return out;
}

}  // namespace teklor::cli
