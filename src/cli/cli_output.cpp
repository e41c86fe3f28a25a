#include "cli/cli_output.h"

#include <unistd.h>

#include <cerrno>

namespace teklor::cli {

bool CheckedOutput::drain() {
    const char* p = pbase();
    const char* const end = pptr();
    while (error_ == 0 && p < end) {
        const ssize_t n = ::write(fd_, p, static_cast<size_t>(end - p));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_ = n < 0 ? errno : EIO;
            break;
        }
        p += n;
    }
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
