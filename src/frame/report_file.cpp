// The report file: created at the first copy of a run, after the file an
// earlier run left has been kept under the next free numbered name, then
// appended to at every copy.  A copy that fails leaves the file as it was
// before it.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "frame/frame.h"

namespace teklor {

namespace {

constexpr char kCrLf[] = "\r\n";
constexpr char kPageBreak[] = "\x0C\r\n";

bool write_all(std::FILE* f, std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
}

// The name "path.~N~" with N one above the highest number such names have
// in the file's directory (1 when there is none), the way numbered backup
// copies are named.
std::string next_kept_name(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path p(path);
    const fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
    const std::string prefix = p.filename().string() + ".~";
    unsigned long highest = 0;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() < prefix.size() + 2 || name.compare(0, prefix.size(), prefix) != 0 ||
            name.back() != '~') {
            continue;
        }
        const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - 1);
        if (digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        highest = std::max(highest, std::stoul(digits));
    }
    return path + ".~" + std::to_string(highest + 1) + "~";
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

// Keeps what stands at path under the next free numbered name: a file, or
// a symbolic link as the link itself (what it points to is never touched).
// kept is that name, empty when nothing stood there.  A directory, a pipe
// or a device at path is no report: it is left alone and the copy fails.
bool keep_earlier_report(const std::string& path, std::string& kept) {
    kept.clear();
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return false;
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

// Creates the report file with the printer set-up and the title box.  The
// file is made new (never opened through a link or over a file that
// appeared meanwhile); a file an earlier run left is kept first, and its new
// name goes to kept_as.  On failure nothing of this call remains: the new
// file is removed and the kept one has its name back.
bool start_report(const ReportState& rs, std::string& kept_as) {
    std::string kept;
    if (!keep_earlier_report(rs.path, kept)) return false;
    const int fd =
        open(rs.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    std::FILE* f = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    bool ok = f != nullptr;
    if (f != nullptr) {
        const TitleLines& t = title_lines();
        ok = write_all(f, "\x1B@\r\n") && write_all(f,
                                                    "\x1B"
                                                    "6\r\n");
        for (const std::string* line : {&t.top, &t.line1, &t.line2, &t.bottom}) {
            ok = ok && write_all(f, *line) && write_all(f, kCrLf);
        }
        ok = (std::fclose(f) == 0) && ok;
    } else if (fd >= 0) {
        close(fd);
    }
    if (!ok) {
        if (fd >= 0) unlink(rs.path.c_str());
        if (!kept.empty()) rename_unless_taken(kept, rs.path);
        return false;
    }
    kept_as = std::filesystem::path(kept).filename().string();
    return true;
}

}  // namespace

ReportCopy print_screen(ReportState& rs, Console& con, Page& page) {
    ReportCopy copy;
    if (!rs.started) {
        if (!start_report(rs, copy.kept_as)) return copy;
        rs.started = true;
        rs.lines = 5;
    }
    // Once the run has its file, every copy appends to it, whatever copy
    // failed before.
    std::FILE* f = std::fopen(rs.path.c_str(), "ab");
    if (f == nullptr) return copy;
    struct stat st;
    const bool regular = fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode);
    const off_t size_before = regular ? st.st_size : 0;
    const int16_t lines_given = rs.lines;

    bool ok = true;
    for (int r = 5; r <= page.last_row && ok; ++r) {
        ok = write_all(f, con.row_bytes(r).substr(1, 78)) && write_all(f, kCrLf);
        ++rs.lines;
        if (rs.lines % 60 == 0) {
            ok = ok && write_all(f, kPageBreak);
            rs.lines = 1;
        }
    }
    if (page.ends_report) {
        ok = ok && write_all(f, kPageBreak);
        rs.lines = 1;
    }
    ok = (std::fflush(f) == 0) && ok;
    // A copy that did not get into the file whole leaves none of it behind:
    // the file, the page count and the page are as before it.
    if (!ok && regular) (void)ftruncate(fileno(f), size_before);
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) {
        rs.lines = lines_given;
        return copy;
    }
    page.ends_report = false;
    copy.written = true;
    return copy;
}

}  // namespace teklor
