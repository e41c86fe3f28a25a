#include "cli/cli_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace teklor::cli {

int write_all(int fd, const char* data, std::size_t n) {
    for (std::size_t done = 0; done < n;) {
        const ssize_t w = ::write(fd, data + done, n - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return w < 0 ? errno : EIO;
        done += static_cast<std::size_t>(w);
    }
    return 0;
}

std::string write_file_replacing(const std::string& path, const std::string& text) {
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return std::strerror(errno);
    const mode_t mask = umask(0);
    umask(mask);
    int fault = fchmod(fd, 0666 & ~mask) == 0 ? 0 : errno;
    if (fault == 0) fault = write_all(fd, text.data(), text.size());
    if (close(fd) != 0 && fault == 0) fault = errno;
    if (fault == 0 && std::rename(temp.c_str(), path.c_str()) != 0) fault = errno;
    if (fault == 0) return {};
    unlink(temp.c_str());
    return std::strerror(fault);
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
