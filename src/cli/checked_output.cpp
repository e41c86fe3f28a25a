#include "cli/checked_output.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include "console/texts.h"

namespace teklor::cli {

namespace {

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What stands at a name that is not a regular file, as a refusal says it.
std::string not_regular(mode_t mode) {
    const Text kind = S_ISDIR(mode)    ? Text::cli_file_kind_directory
                      : S_ISCHR(mode)  ? Text::cli_file_kind_character_device
                      : S_ISBLK(mode)  ? Text::cli_file_kind_block_device
                      : S_ISFIFO(mode) ? Text::cli_file_kind_fifo
                      : S_ISSOCK(mode) ? Text::cli_file_kind_socket
                                       : Text::cli_file_kind_special;
    return fill(tx_utf8(Text::cli_file_kind_not_regular), {tx_utf8(kind)});
}

// A descriptor closed when the object goes.
struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { reset(-1); }
    void reset(int f) {
        if (fd >= 0) ::close(fd);
        fd = f;
    }
};

// A path's folder and last name, as the system splits them.
std::pair<std::string, std::string> split_path(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Whether a folder is a process's folder of open descriptors (/proc/PID/fd,
// /proc/PID/task/TID/fd, and so /proc/self/fd and /dev/fd): a folder of the
// process file system whose own name is "fd".
bool is_descriptor_folder(int dir) {
    struct statfs fs {};
    if (fstatfs(dir, &fs) != 0 || fs.f_type != PROC_SUPER_MAGIC) return false;
    char where[PATH_MAX];
    const std::string self = "/proc/self/fd/" + std::to_string(dir);
    const ssize_t n = ::readlink(self.c_str(), where, sizeof where);
    if (n <= 0 || static_cast<size_t>(n) >= sizeof where) return false;
    const std::string_view folder(where, static_cast<size_t>(n));
    return folder.size() >= 3 && folder.substr(folder.size() - 3) == "/fd";
}

// The descriptor a name stands for: N where the name, or a link it leads
// through, is the entry N of a descriptor folder (/proc/self/fd/N,
// /dev/fd/N, /dev/stderr); -1 for any other name.  Such an entry is a link
// to whatever the descriptor holds, so it is judged by its number, never by
// what it leads to: a file replaced by its name would put a regular file in
// place of the link (in /dev, for /dev/stderr).  Each link of the chain is
// read, not followed, so that only the entry itself counts.
int descriptor_named(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        const auto [folder, name] = split_path(path);
        const Descriptor dir(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (dir.fd < 0 || name.empty()) return -1;
        if (is_descriptor_folder(dir.fd)) {
            if (name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos) {
                return -1;
            }
            return std::stoi(name);
        }
        struct stat st {};
        if (fstatat(dir.fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(st.st_mode)) {
            return -1;
        }
        char target[PATH_MAX];
        const ssize_t n = readlinkat(dir.fd, name.c_str(), target, sizeof target);
        if (n <= 0 || static_cast<size_t>(n) >= sizeof target) return -1;
        const std::string next(target, static_cast<size_t>(n));
        path = next.front() == '/' ? next : folder + "/" + next;
    }
    return -1;
}

}  // namespace

FileTarget file_target(const std::string& path) {
    if (path == "-") return {true, {}};
    if (path.empty()) return {false, std::strerror(ENOENT)};
    // A descriptor's name: standard output, or refused whatever it holds.
    const int descriptor = descriptor_named(path);
    if (descriptor == STDOUT_FILENO) return {true, {}};
    if (descriptor >= 0) {
        return {false, fill(tx_utf8(Text::cli_file_kind_descriptor), {std::to_string(descriptor)})};
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // Nothing there (or a link that leads nowhere): a new file.
        return {false, errno == ENOENT ? std::string() : std::string(std::strerror(errno))};
    }
    struct stat out {};
    if (fstat(STDOUT_FILENO, &out) == 0 && same_file(st, out)) return {true, {}};
    if (!S_ISREG(st.st_mode)) return {false, not_regular(st.st_mode)};
    return {};
}

bool same_name(const std::string& a, const std::string& b) {
    if (a == b) return true;
    const auto [folder_a, name_a] = split_path(a);
    const auto [folder_b, name_b] = split_path(b);
    if (name_a != name_b) return false;
    struct stat fa {
    }, fb{};
    return ::stat(folder_a.c_str(), &fa) == 0 && ::stat(folder_b.c_str(), &fb) == 0 &&
           same_file(fa, fb);
}

std::string temporary_name(std::string_view name) {
    std::uint64_t h = 0xcbf29ce484222325ULL;  // FNV-1a, the same in every build
    for (const unsigned char c : name) h = (h ^ c) * 0x100000001b3ULL;
    char buf[32];
    std::snprintf(buf, sizeof buf, ".teklor-%016llx.tmp", static_cast<unsigned long long>(h));
    return buf;
}

namespace {

// The mode of the file written at name in the folder dir: the mode of the
// regular file it replaces, or the default for a new file; or the refusal
// of what stands there.
std::string mode_of(int dir, const std::string& name, mode_t& mode) {
    struct stat old {};
    if (fstatat(dir, name.c_str(), &old, 0) == 0) {
        if (!S_ISREG(old.st_mode)) return not_regular(old.st_mode);
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    return {};
}

// The temporary file in the folder dir, open in file and locked: created,
// or a left-over one taken over; or the refusal.  The lock keeps a second
// writer of the same file away until the first has renamed it; the second
// then finds the name gone or new, and opens again.
std::string open_temporary(int dir, const std::string& temp, Descriptor& file) {
    for (;;) {
        // Non-blocking: a FIFO put there is refused, not waited on.
        file.reset(::openat(dir, temp.c_str(),
                            O_WRONLY | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC,
                            0600));
        if (file.fd < 0) return std::strerror(errno);
        struct stat held {};
        if (fstat(file.fd, &held) != 0) return std::strerror(errno);
        if (!S_ISREG(held.st_mode)) return fill(tx_utf8(Text::cli_temp_taken), {temp});
        while (flock(file.fd, LOCK_EX) != 0) {
            if (errno != EINTR) return std::strerror(errno);
        }
        // The file opened may meanwhile have become another writer's
        // finished file: the name must still lead to it.
        struct stat now {};
        if (fstatat(dir, temp.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !same_file(now, held)) {
            continue;
        }
        // Only a file of this user's own, of one name, is taken over.
        if (fstat(file.fd, &held) != 0) return std::strerror(errno);
        if (held.st_uid != geteuid() || held.st_nlink != 1) {
            return fill(tx_utf8(Text::cli_temp_taken), {temp});
        }
        return {};
    }
}

}  // namespace

std::string write_file_replacing(const std::string& path, std::string_view text) {
    const FileTarget target = file_target(path);
    if (target.standard_output) return not_regular(S_IFIFO);  // the caller's to write
    if (!target.refusal.empty()) return target.refusal;
    // The folder is opened once: the temporary file and the replaced name
    // are both taken from it, whatever happens to the path meanwhile.
    const auto [folder, name] = split_path(path);
    if (name.empty() || name == "." || name == "..") return not_regular(S_IFDIR);
    const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0) return std::strerror(errno);

    mode_t mode = 0;
    if (std::string refused = mode_of(dir.fd, name, mode); !refused.empty()) return refused;
    const std::string temp = temporary_name(name);
    Descriptor file;
    if (std::string refused = open_temporary(dir.fd, temp, file); !refused.empty()) return refused;
    int fault = ftruncate(file.fd, 0) == 0 && fchmod(file.fd, mode) == 0 ? 0 : errno;
    if (fault == 0) fault = write_all(file.fd, text.data(), text.size());
    if (fault == 0 && renameat(dir.fd, temp.c_str(), dir.fd, name.c_str()) != 0) fault = errno;
    if (fault != 0) unlinkat(dir.fd, temp.c_str(), 0);
    // Closed only now: the lock stands until the name is free again.
    const int closed = ::close(file.fd);
    file.fd = -1;
    if (fault == 0 && closed != 0) fault = errno;
    return fault == 0 ? std::string() : std::string(std::strerror(fault));
}

CheckedInput::int_type CheckedInput::underflow() {
    for (;;) {
        const ssize_t n = ::read(fd_, buf_, sizeof buf_);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw std::system_error(errno, std::generic_category());
        if (n == 0) return traits_type::eof();
        setg(buf_, buf_, buf_ + n);
        return traits_type::to_int_type(buf_[0]);
    }
}

void hold_standard_descriptors() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is this one: those below are open.
        const int held =
            ::open("/dev/null", (fd == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
        if (held >= 0 && held != fd) ::close(held);
    }
}

bool CheckedOutput::drain() {
    if (error_ == 0) error_ = write_all(fd_, pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(buf_, buf_ + sizeof buf_);
    return error_ == 0;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c) {
    if (!drain() || closed_) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int CheckedOutput::sync() {
    return drain() ? 0 : -1;
}

int CheckedOutput::close() {
    if (closed_) return error_;
    drain();
    closed_ = true;
    if (::close(fd_) != 0 && error_ == 0) error_ = errno;
    return error_;
}

}  // namespace teklor::cli
